/*
 * Checks the life of a joint record: its defaults, its copies, and the text it is written to and
 * read from. Most tests initialise a record, change some fields, write it with Text_Of() and read
 * the text into a second record with Read_Into(), comparing either single fields or the two texts.
 * Older file versions are imitated by editing the current text, so these tests depend on its exact
 * layout. The application number in the environment, the import mode and the recorded message
 * boxes are shared by the whole process and are set, cleared or restored around the calls that use
 * them.
 */
#include "joint/joint_record.h"

#include <gtest/gtest.h>

#include <string>

#include "base/application_numbers.h"
#include "joint/joint_check.h"
#include "joint/joint_example.h"
#include "joint/joint_text.h"
#include "platform/recording.h"
#include "profile/profile_text.h"
#include "tests/support/message_boxes.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using test_files::Text_Stream;
using test_files::Written;

// A record as its owner holds it: zeroed, initialised, released at the end.
struct Owned_Joint {
    // Zeroed before the constructor body calls Init_Joint(). The destructor also releases the
    // record when an ASSERT leaves the test early. Do not copy an Owned_Joint: both objects would
    // release the same contents.
    Joint_Record record = {};
    Owned_Joint() { Init_Joint(&record); }
    ~Owned_Joint() { Release_Joint(&record); }
};

std::string Text_Of(Joint_Record &record, int *result = nullptr) {
    // The text comes back even when writing fails, so a test that expects a refusal has to look at
    // the status.
    return Written([&](FILE *file) {
        int status = Write_Joint_Record(file, &record);
        if (result)
            *result = status;
    });
}

int Read_Into(const std::string &text, Joint_Record &record) {
    Text_Stream stream(text);
    return Read_Joint_Record(stream.file, &record);
}

// Replaces the count-th whitespace-separated token (from 0) in the text.
std::string Replace_Token(const std::string &text, size_t index, const std::string &value) {
    // With index 0, " 18\n 790271" has its token from 1 up to 3, and the value "19" gives " 19\n
    // 790271". The token must exist and be followed by a blank or newline; otherwise the last
    // substr() starts at npos and throws std::out_of_range.
    size_t at = 0, n = 0;
    while (true) {
        at = text.find_first_not_of(" \n", at);
        size_t end = text.find_first_of(" \n", at);
        if (n == index)
            return text.substr(0, at) + value + text.substr(end);
        at = end;
        n++;
    }
}

TEST(JointRecord, InitGivesThisProgramsDefaults) {
    Owned_Joint joint;
    const Joint_Record &r = joint.record;
    const Joint_Geometry &g = r.geometry;
    EXPECT_EQ(0, g.kind);
    EXPECT_EQ(0, g.sides);
    EXPECT_EQ(0xC0EFF, r.component_set);
    // The same number as above in decimal, the form in which it stands in the second line of the
    // record's text.
    EXPECT_EQ(790271, r.component_set);
    EXPECT_EQ(6, r.fastener.size_index); // M20
    EXPECT_EQ(6, r.fastener.grade_index); // 10.9
    EXPECT_EQ(1, g.bolt_arrangement_check);
    EXPECT_EQ(2, g.end_plate_method);
    EXPECT_EQ(1, r.column_web_panel);
    EXPECT_EQ(1, r.loads.count);
    EXPECT_EQ(LOAD_KIND_NODE, r.loads.kind);
    EXPECT_EQ(0, r.options.print_additional_info);
    EXPECT_EQ(0, r.options.print_annex_parameters);
    EXPECT_EQ(0, r.options.print_intermediate_results);
    for (const Beam_Side_Data &s : g.side) {
        EXPECT_EQ(0, s.connection_type);
        EXPECT_EQ(1, s.bolt_rows);
        EXPECT_EQ(2, s.bolts_per_row);
        EXPECT_EQ(1, s.tension_rows_top);
        EXPECT_EQ(1, s.tension_rows_bottom);
        EXPECT_EQ(1, s.shear_rows_top);
        EXPECT_EQ(1, s.shear_rows_bottom);
        EXPECT_DOUBLE_EQ(1.0, s.gamma_e);
        EXPECT_DOUBLE_EQ(10.0, s.u_e);
        EXPECT_DOUBLE_EQ(0.0, s.beta_j);
        // Covers the whole arrays, not just the one row in use, since raising bolt_rows later
        // brings the other entries into play.
        for (int i = 0; i < JOINT_MAX_BOLT_ROWS; i++) {
            EXPECT_EQ(1, s.bolt_kind[i]);
            EXPECT_EQ(0, s.bolts_in_row[i]);
        }
    }
    for (const Splice_Plate_Set &set : g.splice)
        EXPECT_EQ(0, set.has_outer_plate);
}

// The family's programs adjust the joint kind and the header switches of a fresh record; this
// program keeps the defaults. A cover-plate splice program starts with M16 bolts in beam side 1
// and in the six bolt groups of the three splice sets.
TEST(JointRecord, InitFollowsTheCallingProgram) {
    struct Case {
        int program;
        int kind, sides, connection, thermal;
        int advanced, haunch, stiffener, buckling, weld, switch_12, size_index;
    };
    // The empty comment in each row separates the geometry's values from the switches of the
    // record and the bolt size index.
    const Case cases[] = {
        {0, 0, 0, 0, 0, /**/ 0, 0, 1, 1, 1, 1, 6},
        {Frame_Corner_Application_Number, 2, 0, 0, 0, /**/ 0, 0, 1, 1, 1, 1, 6},
        {Thermal_Layer_Application_Number, 1, 0, 1, 1, /**/ 0, 1, 0, 0, 1, 1, 6},
        {Cover_Plate_Application_Number, 1, 0, 3, 0, /**/ 1, 0, 0, 0, 0, 0, 5},
        {Cover_Plate_Single_Application_Number, 1, 0, 3, 0, /**/ 1, 0, 0, 0, 0, 0, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        // Must be set before the Owned_Joint below, whose constructor already picks the defaults
        // by this number. Being declared first, it also outlives the record.
        test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                                 std::to_string(c.program)};
        Owned_Joint joint;
        const Joint_Record &r = joint.record;
        const Joint_Geometry &g = r.geometry;
        EXPECT_EQ(c.kind, g.kind);
        EXPECT_EQ(c.sides, g.sides);
        EXPECT_EQ(c.connection, g.side[0].connection_type);
        EXPECT_EQ(c.thermal, g.side[0].thermal_layer);
        EXPECT_EQ(c.advanced, r.advanced_settings);
        EXPECT_EQ(c.haunch, r.haunch_check);
        EXPECT_EQ(c.stiffener, r.stiffener_check);
        EXPECT_EQ(c.buckling, r.buckling_check);
        EXPECT_EQ(c.weld, r.weld_check);
        EXPECT_EQ(c.switch_12, r.switch_12);
        EXPECT_EQ(1, r.column_web_panel);
        EXPECT_EQ(c.size_index, r.fastener.size_index);
        // The remaining checks concern the M16 bolts, which only the two cover-plate programs
        // start with.
        if (c.connection != CONNECTION_COVER_PLATES)
            continue;
        // M16 (EN ISO 898-1): d = 16 mm, A_s = 157 mm².
        EXPECT_DOUBLE_EQ(16.0, r.fastener.d);
        // The tolerance admits both the tabulated 157 and the value of about 156.7 calculated from
        // the thread diameters.
        EXPECT_NEAR(157.0, r.fastener.A_s, 0.5);
        EXPECT_EQ(0, r.options.print_sketches);
        EXPECT_EQ(1, Compare_Fastener(&r.fastener, &g.side[0].fastener));
        for (const Splice_Plate_Set &set : g.splice) {
            EXPECT_EQ(1, Compare_Fastener(&r.fastener, &set.left_bolts.fastener));
            EXPECT_EQ(1, Compare_Fastener(&r.fastener, &set.right_bolts.fastener));
        }
    }
}

TEST(JointRecord, InitTwiceGivesTheSameText) {
    Owned_Joint joint;
    const std::string once = Text_Of(joint.record);
    // This call meets a record that is already filled, unlike the one in the constructor, which
    // starts from zeros.
    Init_Joint(&joint.record);
    EXPECT_EQ(once, Text_Of(joint.record));
    Init_Joint(nullptr); // ignored
}

TEST(JointRecord, CopiesOntoThemselvesKeepTheSource) {
    test_files::Shipped_Profile_Tables tables;
    Owned_Joint joint;
    Set_Example_Joint_Geometry(&joint.record.geometry);
    Joint_Geometry &g = joint.record.geometry;
    const std::string before = Text_Of(joint.record);
    // Three rows differ from the default of one. A copy that resets its target before reading the
    // source would therefore change the text compared below.
    ASSERT_EQ(3, g.side[0].bolt_rows);
    Copy_Joint_Geometry(&g, &g);
    Copy_Beam_Side_Data(&g.side[0], &g.side[0]);
    Copy_Beam_Side_For_Calculation(&g.side[0], &g.side[0]);
    Init_Beam_Side_Data(&g.side[0], &g.side[0]);
    EXPECT_EQ(before, Text_Of(joint.record));
    EXPECT_EQ(3, g.side[0].bolt_rows);
    EXPECT_DOUBLE_EQ(270.0, g.side[0].member.profile.h);
}

TEST(JointRecord, CopiesCarryEveryFieldAndAllTwentySpacings) {
    Owned_Joint joint;
    Beam_Side_Data &s = joint.record.geometry.side[0];
    s.bolt_rows = 20;
    // Values that vary with the index reveal a copy that stops short or shifts entries: the last
    // elements are p[19] = 50 + 19 = 69, bolts_in_row[19] = 19 % 5 = 4 and bolt_kind[19] = 19 % 3
    // = 1.
    for (int i = 0; i < JOINT_MAX_BOLT_ROWS; i++) {
        s.p[i] = 50.0 + i;
        s.bolts_in_row[i] = i % 5;
        s.bolt_kind[i] = i % 3;
    }
    s.member.alpha_b = 5.0;
    s.member.section_angle = 2.5; // derived, copied too
    s.e_u = 44.0;
    Beam_Side_Data copy = {};
    _Init_Beam_Side(&copy);
    Copy_Beam_Side_Data(&s, &copy);
    EXPECT_DOUBLE_EQ(69.0, copy.p[19]);
    EXPECT_EQ(4, copy.bolts_in_row[19]);
    EXPECT_EQ(1, copy.bolt_kind[19]);
    EXPECT_DOUBLE_EQ(2.5, copy.member.section_angle);
    EXPECT_DOUBLE_EQ(44.0, copy.e_u);
    // Only the member part: the connection keeps its defaults.
    Beam_Side_Data member_only = {};
    _Init_Beam_Side(&member_only);
    // Takes alpha_b from the source but leaves the target's row count at its default 1 instead of
    // the source's 20.
    Init_Beam_Side_Data(&s, &member_only);
    EXPECT_DOUBLE_EQ(5.0, member_only.member.alpha_b);
    EXPECT_EQ(1, member_only.bolt_rows);
    // A null source is refused with 0.
    EXPECT_EQ(0, Copy_Beam_Side_For_Calculation(nullptr, &copy));
    EXPECT_EQ(0, Copy_Joint_Geometry(nullptr, &joint.record.geometry));
}

TEST(JointText, BeginsWithTheVersionsAndWritesOneRowWithoutSpacings) {
    Owned_Joint joint;
    // These literal pieces fix the layout of the text. Tests further down search for some of the
    // same pieces to find the place they edit, so a change of format has to be followed there too.
    const std::string text = Text_Of(joint.record);
    EXPECT_EQ(0u, text.find(" 18\n 790271 1 1\n")) << text.substr(0, 40);
    EXPECT_NE(std::string::npos, text.find("\n 43\n"));
    // Item 15 ends with the row count 1, followed by an empty spacing line.
    EXPECT_NE(std::string::npos, text.find(" 0 0.000000 0.000000 0 1 1\n\n"));
    // Item 28: one pair, bolts in row 0, kind 1.
    EXPECT_NE(std::string::npos, text.find("\n 0 1\n 0.000000\n"));
    // The member line with M15 ends with a blank before the next number.
    EXPECT_NE(std::string::npos, text.find(" 0 0.000000 0.000000 0.000000  0.000000"));
}

TEST(JointText, WriteReadWriteIsByteIdentical) {
    test_files::Shipped_Profile_Tables tables;
    Owned_Joint fresh;
    Owned_Joint example;
    Set_Example_Joint(&example.record);
    // One record with nothing but defaults and one with real profiles, plates and bolts, so that
    // both sparse and filled items pass through the reader.
    for (Joint_Record *r : {&fresh.record, &example.record}) {
        const std::string text = Text_Of(*r);
        Owned_Joint back;
        ASSERT_EQ(0, Read_Into(text, back.record));
        // Comparing texts covers each item the writer puts out without listing the fields. A field
        // that is never written would go unnoticed here.
        EXPECT_EQ(text, Text_Of(back.record));
    }
}

TEST(JointText, ExampleJointHasItsBoltsAndOverhangs) {
    test_files::Shipped_Profile_Tables tables;
    Owned_Joint joint;
    Set_Example_Joint(&joint.record);
    const Joint_Geometry &g = joint.record.geometry;
    EXPECT_EQ(1, joint.record.example_marker);
    EXPECT_EQ(0, g.kind);
    const Beam_Side_Data &s = g.side[0];
    EXPECT_EQ(CONNECTION_END_PLATE, s.connection_type);
    EXPECT_EQ(3, s.bolt_rows);
    EXPECT_DOUBLE_EQ(80.0, s.h_p_o);
    EXPECT_DOUBLE_EQ(20.0, s.h_p_u);
    EXPECT_DOUBLE_EQ(90.0, s.p[0]);
    EXPECT_DOUBLE_EQ(170.0, s.p[1]);
    EXPECT_DOUBLE_EQ(270.0, s.member.profile.h);
    EXPECT_EQ(1, g.splice[1].has_outer_plate);
    EXPECT_DOUBLE_EQ(190.0, g.splice[1].outer_plate.b);
}

// In the frame-corner program the example is a corner: two rows, 20 mm overhang at the top and
// column stiffeners as thick as the beam's top flange (13 mm of the HE 280 A); its data check
// runs without message boxes.
TEST(JointText, ExampleFrameCorner) {
    test_files::Shipped_Profile_Tables tables;
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Frame_Corner_Application_Number)};
    Owned_Joint joint;
    // Cleared after the record is set up, so the empty message at the end speaks for
    // Set_Example_Joint() alone.
    Clear_Platform_Calls();
    Set_Example_Joint(&joint.record);
    const Joint_Geometry &g = joint.record.geometry;
    EXPECT_EQ(JOINT_KIND_FRAME_CORNER, g.kind);
    const Beam_Side_Data &s = g.side[0];
    EXPECT_EQ(2, s.bolt_rows);
    EXPECT_DOUBLE_EQ(20.0, s.h_p_o);
    EXPECT_DOUBLE_EQ(70.0, s.e_o);
    EXPECT_DOUBLE_EQ(170.0, s.p[0]);
    EXPECT_EQ(2, s.shear_rows_top);
    EXPECT_EQ(1, g.column.stiffeners);
    EXPECT_NEAR(13.0, g.column.stiffener.t, 1e-4);
    EXPECT_DOUBLE_EQ(4.0, g.column.a_st_f);
    EXPECT_EQ("", test_files::Last_Message_Box());
}

TEST(JointText, NegativeRecordVersionGivesTheExampleJoint) {
    test_files::Shipped_Profile_Tables tables;
    Owned_Joint joint;
    // The result 2 tells the example joint apart from a record that was read (0) and from one that
    // was refused (1).
    EXPECT_EQ(2, Read_Into(" -1\n", joint.record));
    EXPECT_EQ(1, joint.record.example_marker);
    EXPECT_EQ(3, joint.record.geometry.side[0].bolt_rows);
}

TEST(JointText, RefusesNewerVersionsAndRowCountsBeyondTheArrays) {
    Owned_Joint joint;
    const std::string text = Text_Of(joint.record);
    Owned_Joint back;
    // The writer puts out version 18 as the first token, so 19 is the nearest version the reader
    // must turn down.
    EXPECT_EQ(1, Read_Into(Replace_Token(text, 0, "19"), back.record));
    // The side-1 row count (item 15's last value) set to 21 and to -1.
    const size_t at = text.find(" 0 0.000000 0.000000 0 1 1\n\n");
    ASSERT_NE(std::string::npos, at);
    for (const char *bad : {" 0 0.000000 0.000000 0 1 21\n\n", " 0 0.000000 0.000000 0 1 -1\n\n"}) {
        std::string changed = text;
        // Only the row count changes. The empty spacing line stays as it was, because the count
        // has to be refused before it is used as an index into arrays of 20 entries.
        changed.replace(at, std::string(" 0 0.000000 0.000000 0 1 1\n\n").size(), bad);
        Owned_Joint refused;
        EXPECT_EQ(1, Read_Into(changed, refused.record)) << bad;
    }
    int result = 0;
    // The writer keeps the same limit, tried here on the second side: 21 rows are refused, 20 are
    // still accepted.
    joint.record.geometry.side[1].bolt_rows = 21;
    Text_Of(joint.record, &result);
    EXPECT_EQ(1, result);
    joint.record.geometry.side[1].bolt_rows = 20;
    Text_Of(joint.record, &result);
    EXPECT_EQ(0, result);
}

TEST(JointText, ImportRefusesACoverPlateSpliceOfTheFamilysSpliceProgram) {
    Owned_Joint joint;
    joint.record.geometry.kind = JOINT_KIND_BEAM_SPLICE;
    joint.record.geometry.side[0].connection_type = CONNECTION_COVER_PLATES;
    const std::string text = Text_Of(joint.record);
    Owned_Joint plain;
    EXPECT_EQ(0, Read_Into(text, plain.record)); // not an import: read as it stands
    // A global switch that later tests in this process would inherit. The checks up to its reset
    // are EXPECTs, because a failing ASSERT would return and leave it on.
    Joint_Import_Mode = 1;
    Clear_Platform_Calls();
    Owned_Joint imported;
    EXPECT_EQ(1, Read_Into(text, imported.record));
    EXPECT_NE(std::string::npos,
              test_files::Last_Message_Box().find("nicht aus dem Programm Q9-LASKO"));
    Joint_Import_Mode = 0;
}

TEST(JointText, GeometryVersion37MakesSideTwoACopyOfSideOne) {
    Owned_Joint joint;
    Joint_Geometry &g = joint.record.geometry;
    Beam_Side_Data &s1 = g.side[0];
    s1.connection_type = CONNECTION_END_PLATE;
    s1.bolt_rows = 2;
    s1.p[0] = 123.0;
    s1.e_o = 45.0;
    // 6.66, 7.77 and 8.88 are chosen to be unmistakable in the text, where they serve as markers
    // for the cuts below.
    s1.beta_j = 6.66; // read from 41 on
    g.side_offset = 7.77;
    // Side 2 differs from side 1 on purpose. The reader has to replace it by a copy, and 45
    // instead of 99 will show that it did.
    g.side[1].e_o = 99.0;
    g.side[1].beta_j = 8.88;
    joint.record.advanced_settings = 1;
    std::string text = Text_Of(joint.record);
    // Cut the current form back to what geometry version 37 held.
    const size_t v = text.find("\n 43\n");
    ASSERT_NE(std::string::npos, v);
    // Old and new version lines are both five characters long, so v stays valid as the start of
    // the searches below.
    text.replace(v, 5, "\n 37\n");
    // The column's last integer becomes the one 37 skipped; three skipped reals follow C8.
    const std::string c8 = Written([&](FILE *f) { Write_Steel_Plate(f, &g.column.diagonal); });
    // Searching from v on skips everything before the geometry part, where a similar run of zeros
    // could match.
    const size_t column_line = text.find(" 0 0 0.000000 0.000000 0.000000 0.000000 0\n", v);
    ASSERT_NE(std::string::npos, column_line);
    const size_t after_c8 = text.find(c8, column_line) + c8.size();
    text.insert(after_c8, " 0.0 0.0 0.0\n");
    // Side 1's member part ends with a dropped profile record instead of M11 and M17.
    const std::string tail =
        " 0\n" + Written([&](FILE *f) { Write_Steel_Plate(f, &s1.member.diagonal); });
    Profile_Record dropped;
    Init_Profile_Record(&dropped);
    const std::string profile = Written([&](FILE *f) { Write_Profile_Record(f, &dropped); });
    // M12 and M14 come right before it.
    const size_t member_tail = text.find(" 0 0.000000" + tail, after_c8);
    ASSERT_NE(std::string::npos, member_tail);
    // The 11 is the length of " 0 0.000000", the two items that version 37 has as well; only what
    // follows them is exchanged for the profile record.
    text.replace(member_tail + 11, tail.size(), profile);
    // The marker line is ten characters long: a blank, eight for the number and the newline.
    // Versions before 41 do not hold this value.
    text.erase(text.find(" 6.660000\n"), 10);
    // No G3, no side-1 intermediate stiffeners, no side 2.
    const size_t from = text.find(" 7.770000\n");
    const size_t to = text.find(" 8.880000\n");
    ASSERT_NE(std::string::npos, from);
    ASSERT_NE(std::string::npos, to);
    // Removes everything from the side offset up to and including the line with side 2's 8.88; the
    // 10 is again the length of such a marker line.
    text.erase(from, to + 10 - from);

    Owned_Joint back;
    ASSERT_EQ(0, Read_Into(text, back.record)) << text;
    const Joint_Geometry &b = back.record.geometry;
    // The offset was 7.77 in the source record but is no longer in the text, so it keeps its
    // default.
    EXPECT_DOUBLE_EQ(0.0, b.side_offset);
    EXPECT_DOUBLE_EQ(45.0, b.side[1].e_o);
    EXPECT_DOUBLE_EQ(123.0, b.side[1].p[0]);
    EXPECT_EQ(2, b.side[1].bolt_rows);
    EXPECT_EQ(CONNECTION_END_PLATE, b.side[1].connection_type);
    EXPECT_EQ(0, b.side[0].intermediate_stiffeners);
}

// Geometry version 42 still allowed intermediate stiffeners and short column stiffeners in a
// two-sided joint with column stiffeners; the reader clears them and says so. Version 43 has
// nothing to convert (its data check drops them silently).
TEST(JointText, GeometryVersion42ClearsIntermediateStiffenersOfATwoSidedJoint) {
    Owned_Joint joint;
    Joint_Geometry &g = joint.record.geometry;
    g.sides = JOINT_SIDE_BOTH;
    g.column.stiffeners = 1;
    g.side[0].connection_type = CONNECTION_END_PLATE;
    g.side[0].intermediate_stiffeners = 1;
    g.side[0].d_st_z = 50.0;
    const std::string text = Text_Of(joint.record);
    Clear_Platform_Calls();
    Owned_Joint current;
    // The unchanged text is the counter-check: it is read without a message about intermediate
    // stiffeners, so the later message must stem from the version number.
    ASSERT_EQ(0, Read_Into(text, current.record));
    EXPECT_EQ(std::string::npos, test_files::Last_Message_Box().find("Zwischensteifen"));

    std::string old = text;
    const size_t v = old.find("\n 43\n");
    ASSERT_NE(std::string::npos, v);
    old.replace(v, 5, "\n 42\n");
    // Version 42 has no C6 at the end of the column line.
    const std::string column = " 0 1 0.000000 0.000000 0.000000 0.000000 0\n";
    const size_t at = old.find(column, v);
    ASSERT_NE(std::string::npos, at) << old.substr(v, 400);
    // Replaces the final " 0\n" by a bare newline. If that number stayed, the older reader would
    // take it for the next item and all later ones would be shifted.
    old.replace(at + column.size() - 3, 3, "\n");
    // Forgets the messages of the first read, so the text found below can only come from the
    // version 42 record.
    Clear_Platform_Calls();
    Owned_Joint back;
    ASSERT_EQ(0, Read_Into(old, back.record)) << old;
    EXPECT_EQ(0, back.record.geometry.side[0].intermediate_stiffeners);
    EXPECT_DOUBLE_EQ(0.0, back.record.geometry.side[0].d_st_z);
    EXPECT_NE(std::string::npos,
              test_files::Last_Message_Box().find("Zwischensteifen nicht berücksichtigt werden!"));
    // rfind() with position 0 matches only at the very start, where the box's title stands before
    // the first bar.
    EXPECT_EQ(0u, test_files::Last_Message_Box().rfind("Eingabeprüfung|", 0));
}

} // namespace
