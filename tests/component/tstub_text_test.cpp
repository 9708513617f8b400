// Text form of the T-stub: version 8 written, read and written again byte for byte, and
// the older versions as they were stored.
#include <gtest/gtest.h>

#include <string>

#include "tests/component/component_fixture.h"

// Checks the stored text of the T-stub by sending records through Write_Tstub and Read_Tstub and
// comparing fields or whole texts. Texts of older versions are put together by hand, with the
// plate and fastener parts taken from the present writers. Reading changes only some of the
// fields, so each target record is initialised first, and some tests plant a value beforehand to
// see whether it survives. The last test covers copying, the option query and linking, which work
// on the record without any text.
class Tstub_Text_Test : public Component_Fixture {
  protected:
    static Tstub Filled() {
        Tstub t;
        Init_Tstub(&t);
        t.bolts_per_row = 4;
        t.n_rows = 3;
        t.single_row = 1;
        t.inner_row = 1;
        t.next_to_stiffener = 1;
        t.stiffened_extension = 1;
        t.e = 41;
        t.p = 82;
        t.m = 43.5;
        t.m2 = 51;
        t.e1 = 60;
        t.m_x = 38;
        t.w = 120;
        t.b_p = 300;
        t.w2 = 55;
        t.b_st = 200;
        t.a_st = 6;
        t.four_bolt_method = 1;
        t.leff_given = 1;
        t.l_eff_1 = 210.5;
        t.l_eff_2 = 250.25;
        t.flange_plate.t = 20;
        t.flange_plate.l = 400;
        t.stiffener_plate.t = 15;
        t.stiffener_plate.l = 200;
        t.backing_plates = 1;
        t.t_bp = 8;
        Set_M20_10_9_HV(&t.fastener);
        t.kind = 1;
        t.alternative_method = 1;
        t.t_c = 12;
        t.t_w = 9.5;
        t.stiffener_moments = 1;
        // Stored as 0 on purpose: only then does the 1 found after reading show that the reader
        // sets it itself.
        t.welds_ignored = 0;
        t.half_tstub = 1;
        t.one_bolt_extension = 1;
        t.row_forces[0] = 1000;
        t.row_forces[1] = 2000.5;
        t.row_forces[2] = 3000;
        return t;
    }

    // A failed write is reported as a test failure, but the text produced so far is still returned
    // to the caller.
    static std::string Text_Of(const Tstub &t) {
        return test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Tstub(f, &t)); });
    }
};

TEST_F(Tstub_Text_Test, WrittenReadAndWrittenAgainIdentically) {
    Tstub t = Filled();
    std::string first = Text_Of(t);
    Tstub once;
    Init_Tstub(&once);
    {
        test_files::Text_Stream in(first);
        ASSERT_EQ(0, Read_Tstub(in.file, &once));
    }
    EXPECT_EQ(1, once.welds_ignored); // always, whatever was stored
    EXPECT_EQ(3, once.n_rows);
    EXPECT_DOUBLE_EQ(2000.5, once.row_forces[1]);
    EXPECT_DOUBLE_EQ(9.5, once.t_w);
    EXPECT_DOUBLE_EQ(8.0, once.t_bp);
    EXPECT_EQ(1, once.one_bolt_extension);
    // distance_check is not stored: it keeps the initialised 1.
    EXPECT_EQ(1, once.distance_check);
    // The second text is compared with the third, not with the first: reading turned welds_ignored
    // from 0 into 1, so the source and the record read from it already differ.
    std::string second = Text_Of(once);
    Tstub twice;
    Init_Tstub(&twice);
    test_files::Text_Stream in(second);
    ASSERT_EQ(0, Read_Tstub(in.file, &twice));
    EXPECT_EQ(second, Text_Of(twice));
}

TEST_F(Tstub_Text_Test, OneRowWritesOneForceAndTheLineBreak) {
    Tstub t = Filled();
    t.n_rows = 1;
    std::string text = Text_Of(t);
    // The line break right after the first force shows that n_rows limits the output: 2000.5 and
    // 3000 are still in row_forces but are not written.
    EXPECT_TRUE(Contains(text, " 1 1 1000.000000\n")) << text;
}

TEST_F(Tstub_Text_Test, RowCountOutsideTheArrayIsRefused) {
    for (int rows : {0, 21, -3, 1000000}) {
        Tstub t = Filled();
        t.n_rows = 1;
        std::string text = Text_Of(t);
        // The row count stands directly before p = 82, which makes it easy to find. The bad count
        // is put into the finished text, so the writer itself only gets a valid record with one
        // row.
        std::string marker = " 1 82.000000";
        size_t at = text.find(marker);
        ASSERT_NE(std::string::npos, at);
        char replacement[40];
        snprintf(replacement, sizeof replacement, " %d 82.000000", rows);
        text = text.substr(0, at) + replacement + text.substr(at + marker.size());
        Tstub r;
        Init_Tstub(&r);
        test_files::Text_Stream in(text);
        EXPECT_EQ(1, Read_Tstub(in.file, &r)) << rows;
        // Even after a refusal the count must stay between 1 and TSTUB_MAX_ROWS, because it serves
        // as the bound for row_forces.
        EXPECT_LE(r.n_rows, TSTUB_MAX_ROWS);
        EXPECT_GE(r.n_rows, 1);
    }
}

TEST_F(Tstub_Text_Test, VersionOneKeepsTheFlangeLengthInTheBreadth) {
    // Version 1, row-layout group 1: single_row only; no backing flag, no t_c, no
    // stiffener plate, no later flags.
    Tstub t = Filled();
    t.n_rows = 2;
    std::string plate = test_files::Written([&](FILE *f) {
        Steel_Plate p;
        Init_Steel_Plate(&p);
        p.t = 20;
        p.b = 380; // the flange length of the old files
        Write_Steel_Plate(f, &p);
    });
    // With no backing flag in this version, the reader derives it from the plate thickness: 0.1 mm
    // still means no backing plate, 0.2 mm means there is one.
    for (double t_bp : {0.1, 0.2}) {
        std::string backing = test_files::Written([&](FILE *f) {
            Steel_Plate p;
            Init_Steel_Plate(&p);
            p.t = t_bp;
            Write_Steel_Plate(f, &p);
        });
        std::string fastener =
            test_files::Written([&](FILE *f) { Write_Fastener(f, &t.fastener); });
        // The 2 before 82 is the row count, so exactly two forces, 1000 and 2000, must close the
        // text.
        std::string text = " 1\n 1\n 0 1 0\n 0.0 0.0 41 60 2 82 43.5 300 51 38\n 1\n" + plate +
                           backing + fastener + " 1 0 1000 2000\n";
        Tstub r;
        Init_Tstub(&r);
        r.t_w = 7.0;
        test_files::Text_Stream in(text);
        ASSERT_EQ(0, Read_Tstub(in.file, &r));
        EXPECT_DOUBLE_EQ(380.0, r.flange_plate.l);
        EXPECT_DOUBLE_EQ(0.0, r.flange_plate.b);
        EXPECT_EQ(t_bp > 0.1 ? 1 : 0, r.backing_plates);
        EXPECT_DOUBLE_EQ(2000.0, r.row_forces[1]);
        EXPECT_DOUBLE_EQ(0.0, r.t_c);
        EXPECT_DOUBLE_EQ(7.0, r.t_w); // version 4 and older keep t_w
        EXPECT_EQ(0, r.stiffener_moments);
        EXPECT_EQ(2, r.four_bolt_method); // group 1 leaves the later fields
        EXPECT_EQ(1, r.welds_ignored);
    }
}

TEST_F(Tstub_Text_Test, VersionFourTakesTheStiffenerLengthFromItsWidth) {
    // Version 4, row-layout group 2: backing flag and t_c stored, no stiffener plate yet;
    // the group stops after b_st and a_st.
    Tstub t = Filled();
    std::string plate =
        test_files::Written([&](FILE *f) { Write_Steel_Plate(f, &t.flange_plate); });
    std::string backing = test_files::Written([&](FILE *f) {
        Steel_Plate p;
        Init_Steel_Plate(&p);
        p.t = 8;
        Write_Steel_Plate(f, &p);
    });
    std::string fastener = test_files::Written([&](FILE *f) { Write_Fastener(f, &t.fastener); });
    std::string text = " 4\n 2\n 0 1 0\n 0.0 0.0 41 60 1 82 43.5 300 51 38\n 1 4 55 180 6\n" +
                       plate + backing + fastener + " 1 0 1000\n 1 12.5\n";
    Tstub r;
    Init_Tstub(&r);
    // Planted values of two sorts: four_bolt_method, w, stiffened_extension and t_w must survive
    // the reading, while stiffener_moments must fall back from 1 to 0.
    r.four_bolt_method = 1;
    r.w = 77;
    r.stiffened_extension = 1;
    r.t_w = 7.0;
    r.stiffener_moments = 1;
    test_files::Text_Stream in(text);
    ASSERT_EQ(0, Read_Tstub(in.file, &r));
    EXPECT_EQ(4, r.bolts_per_row);
    EXPECT_DOUBLE_EQ(180.0, r.b_st);
    EXPECT_DOUBLE_EQ(180.0, r.stiffener_plate.l);
    EXPECT_EQ(0, r.stiffener_moments);
    EXPECT_DOUBLE_EQ(7.0, r.t_w);
    EXPECT_EQ(1, r.backing_plates);
    EXPECT_DOUBLE_EQ(12.5, r.t_c);
    // Fields of the later group versions keep what the record held.
    EXPECT_EQ(1, r.four_bolt_method);
    EXPECT_DOUBLE_EQ(77.0, r.w);
    EXPECT_EQ(1, r.stiffened_extension);
    EXPECT_EQ(1, r.welds_ignored);
}

TEST_F(Tstub_Text_Test, NewerVersionsAreRefused) {
    Tstub r;
    Init_Tstub(&r);
    Refresh_Mode = 1;
    // Two version numbers are tested one after the other: 9 is one above the current record
    // version 8, and in the next text a valid 8 is followed by the unknown group version 6.
    test_files::Text_Stream record(" 9\n 5\n");
    EXPECT_EQ(1, Read_Tstub(record.file, &r));
    test_files::Text_Stream group(" 8\n 6\n");
    EXPECT_EQ(1, Read_Tstub(group.file, &r));
    // Version 0 stands for an empty record: nothing follows it, and reading still succeeds.
    test_files::Text_Stream empty(" 0\n");
    EXPECT_EQ(0, Read_Tstub(empty.file, &r));
}

TEST_F(Tstub_Text_Test, CopyAndOption) {
    Tstub source = Filled();
    source.weld_method = 0;
    Tstub copy;
    // The computed lengths are dropped even though Filled() marks them as given, and weld_method
    // goes from 0 to 1; the forces and the four-bolt method are carried over.
    Copy_Tstub(&source, &copy);
    EXPECT_DOUBLE_EQ(0.0, copy.l_eff_1);
    EXPECT_DOUBLE_EQ(0.0, copy.l_eff_2);
    EXPECT_EQ(1, copy.weld_method);
    EXPECT_DOUBLE_EQ(2000.5, copy.row_forces[1]);
    EXPECT_EQ(1, copy.four_bolt_method);
    Tstub empty;
    // A null source leaves the target with the initial values, one row and four-bolt method 2.
    Copy_Tstub(nullptr, &empty);
    EXPECT_EQ(1, empty.n_rows);
    EXPECT_EQ(2, empty.four_bolt_method);

    Tstub half;
    Init_Tstub(&half);
    half.half_tstub = 1;
    half.kind = TSTUB_END_PLATE;
    // For an end plate the half T-stub counts only with given lengths, in line with the resistance
    // test where the force is halved only then; for an extension it counts without them too.
    EXPECT_EQ(0, Is_Tstub_Option_Active(&half));
    half.leff_given = 1;
    EXPECT_EQ(1, Is_Tstub_Option_Active(&half));
    half.leff_given = 0;
    half.kind = TSTUB_EXTENSION;
    EXPECT_EQ(1, Is_Tstub_Option_Active(&half));

    Partial_Factors head = factors;
    half.ultimate_option = 1;
    half.weld_method = 0;
    Link_Tstub_Subrecord(&half, &head, 1, 1);
    // The address itself is compared: the record points to the caller's factors and holds no copy,
    // so head must live as long as half uses them.
    EXPECT_EQ(&head, half.partial_factors);
    EXPECT_EQ(1, half.summary_switch);
    EXPECT_EQ(1, half.forces_switch);
    EXPECT_EQ(1, half.material_print);
    EXPECT_EQ(0, half.ultimate_option); // a linked T-stub computes with f_y
    EXPECT_EQ(1, half.weld_method);
}
