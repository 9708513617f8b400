// The blocks of the national-annex set: one conformance test (defaults written,
// read back, compared, written again byte for byte) for every block, the text
// forms the files hold, and the older versions the readers accept.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "material/nad_record.h"
#include "nad_test_env.h"

namespace {

// Each block type with its defaults, writer, reader and "equal" test.
struct EC0_Ops {
    using Block = EC0_Parameters;
    static void Init(Block *b) { Set_EC0_Defaults(b); }
    static void Write(FILE *f, const Block *b) { Write_EC0_Section(f, b); }
    // The last argument 1 tells the reader that the stream already stands at the record; with 0,
    // as in the old-form tests below, the reader first searches for the title line.
    static void Read(FILE *f, Block *b) { Read_EC0_Section(f, b, 1); }
    static bool Equal(const Block *a, const Block *b) { return Compare_EC0_Parameters(a, b) == 0; }
    static void Change(Block *b) { b->psi_railway_bridge[30][2] = 0.55; }
};
struct EC2_Ops {
    using Block = EC2_Parameters;
    static void Init(Block *b) { Init_EC2_Parameters(b); }
    static void Write(FILE *f, const Block *b) { Write_EC2_Parameters(f, b); }
    // The reader's result is checked here, so a round trip that fails inside the reader is
    // reported even if the values happen to match afterwards. This reader takes no position
    // argument.
    static void Read(FILE *f, Block *b) { EXPECT_EQ(Read_EC2_Parameters(f, b), 0); }
    static bool Equal(const Block *a, const Block *b) { return Compare_EC2_Parameters(a, b) == 0; }
    static void Change(Block *b) { b->theta_0_denominator = 300; }
};
struct EC3_Ops {
    using Block = EC3_Parameters;
    static void Init(Block *b) { Init_EC3_Parameters(b); }
    static void Write(FILE *f, const Block *b) { Write_EC3_Parameters(f, b); }
    static void Read(FILE *f, Block *b) { EXPECT_EQ(Read_EC3_Parameters(f, b, 1), 0); }
    // The EC0, EC2, EC3 and EC5 compares return 0 for equal blocks and 1 for different ones; Equal
    // turns that into a plain true or false for the typed tests.
    static bool Equal(const Block *a, const Block *b) { return Compare_EC3_Parameters(a, b) == 0; }
    static void Change(Block *b) { b->ec3_8.gamma_M_ser = 1.05; }
};
struct EC5_Ops {
    using Block = EC5_Parameters;
    static void Init(Block *b) { Init_EC5_Parameters(b); }
    static void Write(FILE *f, const Block *b) { Write_EC5_Parameters(f, b); }
    static void Read(FILE *f, Block *b) { EXPECT_EQ(Read_EC5_Parameters(f, b, 1), 0); }
    static bool Equal(const Block *a, const Block *b) { return Compare_EC5_Parameters(a, b) == 0; }
    static void Change(Block *b) { b->gamma_M_clt = 1.25; }
};
struct EC6_Ops {
    using Block = EC6_Parameters;
    static void Init(Block *b) { Init_EC6_Parameters(b); }
    static void Write(FILE *f, const Block *b) { Write_EC6_Parameters(f, b); }
    static void Read(FILE *f, Block *b) { EXPECT_EQ(Read_EC6_Parameters(f, b), 0); }
    // The sense is reversed here: this compare returns 1 when the blocks are equal, as does the
    // EC9 one. Copying the "== 0" of the structs above would turn both typed tests round.
    static bool Equal(const Block *a, const Block *b) { return Compare_EC6_Parameters(a, b) == 1; }
    static void Change(Block *b) { b->gamma_M_ser = 1.1; }
};
struct EC9_Ops {
    using Block = EC9_Parameters;
    static void Init(Block *b) { Init_EC9_Parameters(b); }
    static void Write(FILE *f, const Block *b) { Write_EC9_Parameters(f, b); }
    static void Read(FILE *f, Block *b) { EXPECT_EQ(Read_EC9_Parameters(f, b), 0); }
    static bool Equal(const Block *a, const Block *b) { return Compare_EC9_Parameters(a, b) == 1; }
    // The value has to lie outside the tolerance of the compare. The default of C is 1.2, so 1.3
    // counts as a change.
    static void Change(Block *b) { b->C = 1.3; }
};

// The fixture is empty; it only carries the Ops type, which the test bodies reach as TypeParam. A
// new block joins both tests by getting an Ops struct with the same six members and a place in
// Block_Types.
template <typename Ops> class Block_Conformance : public ::testing::Test {};
using Block_Types = ::testing::Types<EC0_Ops, EC2_Ops, EC3_Ops, EC5_Ops, EC6_Ops, EC9_Ops>;
TYPED_TEST_SUITE(Block_Conformance, Block_Types);

TYPED_TEST(Block_Conformance, DefaultsRoundTripByteForByte) {
    using Block = typename TypeParam::Block;
    // Being static, the blocks stay off the stack, and each Ops type gets its own pair because the
    // test body is a template.
    static Block a, b;
    // Garbage goes in first, so a field the reader leaves alone cannot pass for a default: eight
    // bytes of 0x55 read as a double of about 1.2e103, and four of them as the int 1431655765.
    memset(&b, 0x55, sizeof b);
    TypeParam::Init(&a);
    FILE *f = tmpfile();
    TypeParam::Write(f, &a);
    std::string first = Text_Of(f);
    // The stream was written last, and C requires a repositioning before it may be read. The
    // rewind also puts the reader back at the first line of the record.
    rewind(f);
    TypeParam::Read(f, &b);
    fclose(f);
    EXPECT_TRUE(TypeParam::Equal(&a, &b));

    FILE *g = tmpfile();
    TypeParam::Write(g, &b);
    // The text is compared as well because Equal has a tolerance and skips some fields, such as
    // gamma_M_fire in EC5. A field that is written but read wrongly shows up here even if Equal
    // passes it.
    EXPECT_EQ(Text_Of(g), first);
    fclose(g);
}

TYPED_TEST(Block_Conformance, ChangedValueCompares) {
    using Block = typename TypeParam::Block;
    static Block a, b;
    TypeParam::Init(&a);
    TypeParam::Init(&b);
    // The two fresh blocks must be equal first, so that the inequality after Change can come from
    // that one value alone.
    EXPECT_TRUE(TypeParam::Equal(&a, &b));
    TypeParam::Change(&b);
    EXPECT_FALSE(TypeParam::Equal(&a, &b));
}

// ---- EN 1993 ----

TEST(NadEN1993, DefaultTextForm) {
    EC3_Parameters b;
    Init_EC3_Parameters(&b);
    FILE *f = tmpfile();
    Write_EC3_Parameters(f, &b);
    // The text pins the exact layout: a leading blank on each line, six decimals for factors,
    // plain integers for versions and switches. Both records carry version 4. In the EC3-8 part, "
    // 3 1.200000" holds shear_lag_note and eta.
    EXPECT_EQ(Text_Of(f), " EC3-1 Parameter\n"
                          " 4 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
                          " 0.400000 0.750000 0 1.000000 1 1.000000\n"
                          " EC3-8 Parameter\n"
                          " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
                          " 3 1.200000\n"
                          " 1.000000 1.150000 1.150000 1.350000\n"
                          " 1.000000\n");
    fclose(f);
}

TEST(NadEN1993, Version1RecordsKeepTheDefaultsOfLaterFields) {
    // The record is deliberately left uninitialised: the reader itself has to supply the defaults
    // for the fields that a version 1 line does not hold.
    EC3_1_Parameters r;
    FILE *f = Stream_Of(" 1 1.05 1.15 1.3 1.01 1.02 1.2\n");
    EXPECT_EQ(Read_EC3_1_Parameters(f, &r), 0);
    fclose(f);
    // The block keeps the version it was read with, here 1, while the writer below puts out 4. The
    // version in memory therefore tells where the values came from, not how they will be written.
    EXPECT_EQ(r.version, 1);
    EXPECT_DOUBLE_EQ(r.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(r.gamma_M2_acc, 1.2);
    EXPECT_EQ(r.modification_general, 0);
    EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(r.lambda_LT_0, 0.4);
    EXPECT_DOUBLE_EQ(r.beta, 0.75);
    EXPECT_EQ(r.f_given, 0);
    EXPECT_EQ(r.k_c_from_table, 1);
    FILE *g = tmpfile();
    Write_EC3_1_Parameters(g, &r);
    EXPECT_EQ(Text_Of(g).substr(0, 3), " 4 "); // written back as the current version
    fclose(g);

    EC3_8_Parameters s;
    // The second line, \" 2 1.0\", is there but is not taken in version 1: shear_lag_note stays at
    // its default 3 and eta at 1.2.
    f = Stream_Of(" 1 1.3 1.1 1.1 1.1 1.2 1.2\n 2 1.0\n");
    EXPECT_EQ(Read_EC3_8_Parameters(f, &s), 0);
    fclose(f);
    EXPECT_EQ(s.version, 1);
    EXPECT_DOUBLE_EQ(s.gamma_M3_ser, 1.2);
    EXPECT_EQ(s.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(s.eta, 1.2);
}

TEST(NadEN1993, FailedRecordsAndOldVersionsCompare) {
    EC3_8_Parameters s;
    FILE *f = Stream_Of(" 4 1.3 1.1 x");
    // The third factor is no number, so the read returns 1 and sets the version to 0. Values read
    // before the stop remain in the block, so gamma_M3 is 1.3 and not its default 1.25.
    EXPECT_EQ(Read_EC3_8_Parameters(f, &s), 1);
    fclose(f);
    EXPECT_EQ(s.version, 0);
    EXPECT_DOUBLE_EQ(s.gamma_M3, 1.3);

    EC3_1_Parameters a, b;
    Init_EC3_1_Parameters(&a);
    Init_EC3_1_Parameters(&b);
    b.gamma_M0 = 2.0;
    EXPECT_EQ(Compare_EC3_1_Parameters(&a, &b), 1);
    // An old version in one block makes the compare report equality whatever the values are:
    // gamma_M0 is still 2.0 against 1.0 here, and the result changes from 1 to 0.
    b.version = 1;
    EXPECT_EQ(Compare_EC3_1_Parameters(&a, &b), 0);
    // The current version has to be restored first, otherwise the two tolerance checks below would
    // compare nothing. A difference of 0.0001 still counts as equal, one of 0.00011 does not.
    b.version = 4;
    b.gamma_M0 = 1.0001;
    EXPECT_EQ(Compare_EC3_1_Parameters(&a, &b), 0);
    b.gamma_M0 = 1.00011;
    EXPECT_EQ(Compare_EC3_1_Parameters(&a, &b), 1);
}

TEST(NadEN1993, OlderDataFileForms) {
    EC3_Parameters b;
    // The form with its own title line and the variant.
    FILE *f =
        Stream_Of("#NAD 3\n EC3 Parameter\n 1\n EC3-1 Parameter\n 4 1.0 1.1 1.25 1 1 1.15 1 1\n"
                  " 0.4 0.75 0 1 1 1\n EC3-8 Parameter\n 4 1.25 1 1 1 1.1 1.1\n 3 1.2\n"
                  " 1 1.15 1.15 1.35\n 1\n#NAD 4\n");
    rewind(f);
    char line[20];
    // This takes the \"#NAD 3\" line off the stream, so the search for the title starts inside the
    // record. The next \"#NAD\" line marks its end.
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_EQ(Read_EC3_Parameters(f, &b, 0), 0);
    fclose(f);
    EXPECT_EQ(b.variant, 1);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(b.ec3_8.version, 4);

    // The oldest form: variant, the EN 1993-1-1 record, six EN 1993-1-8 factors.
    f = Stream_Of(
        " EC3-8 Parameter\n 0\n 1 1.0 1.1 1.25 1 1 1.15\n 1.3 1.0 1.0 1.0 1.2 1.15\n#NAD\n");
    // The result 1 does not mean that nothing was read: it stands for the oldest form, whose
    // values are taken over. 0 is the form with titles, and 2 means that no title was found before
    // the next record.
    EXPECT_EQ(Read_EC3_Parameters(f, &b, 0), 1);
    fclose(f);
    EXPECT_EQ(b.ec3_1.version, 1);
    // Of the six factors the first, 1.3, goes to gamma_M3 and the last, 1.15, to gamma_M3_ser. eta
    // is not among them and gets its default 1.2.
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3_ser, 1.15);
    EXPECT_DOUBLE_EQ(b.ec3_8.eta, 1.2);

    // Neither title before the next record.
    f = Stream_Of(" other\n#NAD 5\n");
    EXPECT_EQ(Read_EC3_Parameters(f, &b, 0), 2);
    fclose(f);
}

// ---- EN 1999 and EN 1996 ----

TEST(NadEN1999, OlderVersions) {
    EC9_Parameters b;
    FILE *f = Stream_Of(" 3\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0\n");
    Read_EC9_Parameters(f, &b);
    fclose(f);
    // Version 3 holds nine factors for ten fields. The first fills both gamma_M0 and gamma_M1, so
    // the rest move up by one: 1.3 goes to gamma_M2, 1.4 to gamma_Mp, and the ninth, 2.0, to C.
    EXPECT_DOUBLE_EQ(b.gamma_M0, 1.2);
    EXPECT_DOUBLE_EQ(b.gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(b.gamma_M2, 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_Mp, 1.4);
    EXPECT_DOUBLE_EQ(b.gamma_Mp_ser, 1.9);
    EXPECT_DOUBLE_EQ(b.C, 2.0);

    // Version 1 holds just three factors. The block still has the version 3 values from above, so
    // C falling from 2.0 to 1.2 shows that the reader restores the defaults before it takes over a
    // record.
    f = Stream_Of(" 1\n 1\n 1.2 1.3 1.4\n");
    Read_EC9_Parameters(f, &b);
    fclose(f);
    EXPECT_EQ(b.variant, 1);
    EXPECT_DOUBLE_EQ(b.gamma_Mp, 1.4);
    EXPECT_DOUBLE_EQ(b.gamma_Mw, 1.25);
    EXPECT_DOUBLE_EQ(b.gamma_Ma, 3.0);
    EXPECT_DOUBLE_EQ(b.C, 1.2);

    Init_EC9_Parameters(&b);
    f = tmpfile();
    Write_EC9_Parameters(f, &b);
    // The current form gives gamma_M0 and gamma_M1 a value each and puts C on a line of its own,
    // which makes nine factors on the third line and one on the fourth.
    EXPECT_EQ(Text_Of(f), " 4\n 0\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 "
                          "3.000000 1.000000\n 1.200000\n");
    fclose(f);
}

TEST(NadEN1996, VersionZeroLeavesZerosAndDefaultsText) {
    EC6_Parameters b;
    FILE *f = Stream_Of(" 0\n 1\n 1.5 1.3 1.2 1.0\n");
    Read_EC6_Parameters(f, &b);
    fclose(f);
    // Version 0 gives zeros, neither the factors on the third line nor the defaults of the block.
    // The variant is still taken from the record, so code using such a block must expect a gamma_M
    // of 0.
    EXPECT_EQ(b.gamma_M, 0.0);
    EXPECT_EQ(b.gamma_M_ser, 0.0);
    EXPECT_EQ(b.variant, 1);

    Init_EC6_Parameters(&b);
    f = tmpfile();
    Write_EC6_Parameters(f, &b);
    // The first line is the version, 1, and the second the variant, 0, the same order as in the
    // version 0 record above.
    EXPECT_EQ(Text_Of(f), " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n");
    fclose(f);
}

// ---- EN 1995 ----

std::string Sample(const char *name) {
    return Read_Whole_File(std::string(STAHL_TEST_DATA) + "/" + name);
}

TEST(NadEN1995, Version7WithVariant1) {
    EC5_Parameters b;
    FILE *f = Stream_Of(Sample("ec5_version7_variant1.txt"));
    // The sample is read with 1 as the last argument, so it must begin with the record itself and
    // not with a title line to search for.
    EXPECT_EQ(Read_EC5_Parameters(f, &b, 1), 0);
    fclose(f);
    EXPECT_EQ(b.version, 7);
    EXPECT_EQ(b.variant, 1);
    EXPECT_EQ(b.k_cr_rule, 1);
    EXPECT_EQ(b.na20_reduction, 1);
    EXPECT_EQ(b.na21_increase, 1);
    EXPECT_EQ(b.na816_tension, 1);
    EXPECT_EQ(b.na7_hole, 1);
    // The factor is 0.05 in this sample, while the version 3 record below ends up with 0.15; the
    // two tests together keep the two cases apart.
    EXPECT_DOUBLE_EQ(b.k_shape_factor, 0.05);
    EXPECT_DOUBLE_EQ(b.k_shape_max, 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_M_solid, 1.25); // from line 13 from version 7 on
    EXPECT_DOUBLE_EQ(b.k_mod[4][2], 0.95);
    EXPECT_DOUBLE_EQ(b.w_fin_limit_cant, 125);
    EXPECT_DOUBLE_EQ(b.gamma_M_clt, 1.3);
}

TEST(NadEN1995, Version3KeepsTheRepeatedFactorsAtTheirDefaults) {
    EC5_Parameters b;
    // The factors all differ from one another, so a value that lands in the wrong field is
    // noticed. The first two, 1.5 and 1.6, and the 1.7 at the end of their line must not reach the
    // solid, glulam and accidental factors.
    FILE *f = Stream_Of(" 3\n 0\n 1\n 1 0.67 0.67 1.0\n 1\n 1.5 1.6 1.21 1.31 1.32 1.33\n"
                        " 1.34 1.35 1.36 1.37 1.7\n 1.38 1.39\n 1\n");
    EXPECT_EQ(Read_EC5_Parameters(f, &b, 1), 0);
    fclose(f);
    EXPECT_DOUBLE_EQ(b.gamma_M_solid, 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_M_glulam, 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_M_acc, 1.0);
    // The third factor, 1.21, is the first one to be used. If the reader did not step over the two
    // before it, gamma_M_lvl would be 1.5.
    EXPECT_DOUBLE_EQ(b.gamma_M_lvl, 1.21);
    EXPECT_DOUBLE_EQ(b.gamma_M_gypsum, 1.39);
    EXPECT_EQ(b.na4_kmod, 1);
    EXPECT_EQ(b.na1_load_duration, 1);
    EXPECT_DOUBLE_EQ(b.k_shape_factor, 0.15);
}

TEST(NadEN1995, OldVersionsCompareEqualAndPositionedSearch) {
    EC5_Parameters a, b;
    Init_EC5_Parameters(&a);
    Init_EC5_Parameters(&b);
    b.k_mod[0][0] = 0.61;
    EXPECT_EQ(Compare_EC5_Parameters(&a, &b), 1);
    // With version 9 in one block the values no longer count, so the 0.61 against 0.6 that gave 1
    // a moment ago now gives 0.
    b.version = 9;
    EXPECT_EQ(Compare_EC5_Parameters(&a, &b), 0);
    // Both the current version and the default 0.6 are put back, so that gamma_M_fire is the one
    // difference left for the next compare.
    b.version = 17;
    b.k_mod[0][0] = 0.6;
    b.gamma_M_fire = 2.0; // not compared
    EXPECT_EQ(Compare_EC5_Parameters(&a, &b), 0);

    // With 0 as the last argument the reader passes over the foreign EC3 title and starts after
    // its own. A version 2 record may end this early and still gives 0.
    FILE *f = Stream_Of(" EC3 Parameter\n EC5 Parameter\n 2\n 0\n 1\n 1 0.67 0.67 1.0\n 1\n#NAD\n");
    EXPECT_EQ(Read_EC5_Parameters(f, &b, 0), 0);
    fclose(f);
    EXPECT_EQ(b.na11_penetration, 1);
    // The title stands behind the next \"#NAD\" line, so the search ends before reaching it and
    // returns 1.
    f = Stream_Of(" nothing\n#NAD\n EC5 Parameter\n 2\n");
    EXPECT_EQ(Read_EC5_Parameters(f, &b, 0), 1);
    fclose(f);
    // A version 2 record was read into this block just before. Finding 17 here shows that a failed
    // search leaves the block with the current version rather than with the old one.
    EXPECT_EQ(b.version, 17);
}

// ---- EN 1990 ----

// The rows take every form of number fscanf takes; a value that is no number stops the
// reading there: the values before it read, it and every later one as the block had them.
TEST(NadEN1990, RowsReadAsScanfReadsThem) {
    // A marker that none of the texts contains, so a value that was left alone can be told from
    // one that was read.
    const double kept = -7.0;
    struct Case {
        const char *text;
        double row_1[2], row_2_first;
    } cases[] = {
        {" +1.25 125e-2\n 2.5 3.5\n", {1.25, 1.25}, 2.5},
        {" .5 5.\n 2.5 3.5\n", {0.5, 5.0}, 2.5},
        {" 0x1p1 -0\n 2.5 3.5\n", {2.0, -0.0}, 2.5},
        {" 1.5 x\n 2.5 3.5\n", {1.5, kept}, kept},
        {" 1.5 -x\n 2.5 3.5\n", {1.5, kept}, kept},
        {" x 1.5\n 2.5 3.5\n", {kept, kept}, kept},
        {" 1.5", {1.5, kept}, kept},
    };
    for (const Case &c : cases) {
        EC0_Parameters b;
        Set_EC0_Defaults(&b);
        // The list holds pointers to the two rows inside b, so the assignment writes the marker
        // into the block itself.
        for (double *row : {b.gamma_persistent[0], b.gamma_persistent[1]})
            row[0] = row[1] = kept;
        // The texts end after two rows at most, so this value from a later table must stay the
        // same in the successful cases too.
        const double later = b.psi_building[0][0];
        FILE *f = Stream_Of(c.text);
        Read_EC0_Section(f, &b, 1);
        fclose(f);
        // Exact equality is right here because the expected numbers, such as 1.25, 0.5 and 2.0 for
        // 0x1p1, have exact binary forms.
        EXPECT_EQ(b.gamma_persistent[0][0], c.row_1[0]) << c.text;
        EXPECT_EQ(b.gamma_persistent[0][1], c.row_1[1]) << c.text;
        // -0.0 and 0.0 compare as equal, so the check above would not notice a lost sign in the
        // \"-0\" case; signbit does.
        EXPECT_EQ(std::signbit(b.gamma_persistent[0][1]), std::signbit(c.row_1[1])) << c.text;
        // After a bad value the reader does not pick up again on the next line: for \" 1.5 x\" the
        // 2.5 in the second row is ready to be read, yet the field keeps -7.
        EXPECT_EQ(b.gamma_persistent[1][0], c.row_2_first) << c.text;
        EXPECT_EQ(b.psi_building[0][0], later) << c.text;
    }
}

TEST(NadEN1990, Version3TakesTheFootbridgeRowFromTheRoadRow) {
    EC0_Parameters b;
    Set_EC0_Defaults(&b);
    FILE *f = Stream_Of(Sample("ec0_version3.txt"));
    Read_EC0_Section(f, &b, 1);
    fclose(f);
    EXPECT_EQ(b.version, 3);
    // Each array in the list decays to a pointer to its first row, so group[7] is row 7 of the
    // table in b and not of a copy.
    for (auto *group : {b.gamma_bridge_persistent, b.gamma_bridge_accidental,
                        b.gamma_bridge_seismic, b.gamma_bridge_sls}) {
        EXPECT_DOUBLE_EQ(group[7][0], group[6][0]);
        EXPECT_DOUBLE_EQ(group[7][1], group[6][1]);
    }
    EXPECT_DOUBLE_EQ(b.gamma_bridge_persistent[6][0], 1.35);
    // Row 6 has 1.35 and row 8 has 1.45, so the filling of row 7 from row 6 must not run on into
    // the row after it.
    EXPECT_DOUBLE_EQ(b.gamma_bridge_persistent[8][0], 1.45);
    EXPECT_DOUBLE_EQ(b.psi_building[6][3], 0.5); // default psi2,E kept
    EXPECT_DOUBLE_EQ(b.alpha_tracks[2], 0.55);
}

// Every field equal, exactly (compared value by value: the padding after the version
// holds no value).
static void Expect_Same_EC0(const EC0_Parameters &a, const EC0_Parameters &b) {
    EXPECT_EQ(a.version, b.version);
    // The tables come in by reference so that sizeof x is the size of the whole table; 12 rows of
    // 4 doubles are 384 bytes, which makes n 48. Passed by value they would decay to pointers and
    // n would be wrong.
    auto same = [](const auto &x, const auto &y, const char *name) {
        const double *p = &x[0][0], *q = &y[0][0];
        size_t n = sizeof x / sizeof(double);
        for (size_t i = 0; i < n; i++)
            EXPECT_EQ(p[i], q[i]) << name << " value " << i;
    };
    same(a.gamma_persistent, b.gamma_persistent, "gamma_persistent");
    same(a.gamma_accidental, b.gamma_accidental, "gamma_accidental");
    same(a.gamma_seismic, b.gamma_seismic, "gamma_seismic");
    same(a.gamma_sls, b.gamma_sls, "gamma_sls");
    same(a.psi_building, b.psi_building, "psi_building");
    same(a.gamma_bridge_persistent, b.gamma_bridge_persistent, "gamma_bridge_persistent");
    same(a.gamma_bridge_accidental, b.gamma_bridge_accidental, "gamma_bridge_accidental");
    same(a.gamma_bridge_seismic, b.gamma_bridge_seismic, "gamma_bridge_seismic");
    same(a.gamma_bridge_sls, b.gamma_bridge_sls, "gamma_bridge_sls");
    same(a.psi_road_bridge, b.psi_road_bridge, "psi_road_bridge");
    same(a.psi_footbridge, b.psi_footbridge, "psi_footbridge");
    same(a.psi_railway_bridge, b.psi_railway_bridge, "psi_railway_bridge");
    // alpha_tracks has one dimension, so the lambda with its x[0][0] does not fit and the three
    // values get a loop of their own.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(a.alpha_tracks[i], b.alpha_tracks[i]) << "alpha_tracks " << i;
}

TEST(NadEN1990, OldListBodyWithOuterVersion0) {
    EC0_Parameters a, b;
    Set_EC0_Defaults(&a);
    Set_EC0_Defaults(&b);
    std::string body = "#NAD\n Lastfaktoren 0\n";
    // The old list has seven rows of two factors, all for gamma_persistent, then twelve rows of
    // three for psi_building: 14 + 36 = 50 values. The other tables have no rows in it.
    for (int i = 0; i < 7; i++)
        body += " 1.40 0.90\n";
    for (int i = 0; i < 12; i++)
        body += " 0.11 0.22 0.33\n";
    body += "#NAD\n";
    FILE *f = Stream_Of(body);
    char line[20];
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    Read_EC0_Section(f, &b, 0);
    fclose(f);
    // The title line says 0, but the block is marked as version 2 after this form has been read.
    EXPECT_EQ(b.version, 2);
    EXPECT_DOUBLE_EQ(b.gamma_persistent[3][0], 1.4);
    EXPECT_DOUBLE_EQ(b.psi_building[11][2], 0.33);
    // The list has three columns for psi_building, so the fourth keeps its default of 0.5.
    EXPECT_DOUBLE_EQ(b.psi_building[11][3], 0.5);
    // Nothing else changed.
    b.version = a.version;
    // What the list was meant to change is set back to the defaults, and nothing more. Whatever
    // still differs after that is a field the reader should have left alone.
    memcpy(b.gamma_persistent, a.gamma_persistent, sizeof a.gamma_persistent);
    // Column 3 is left out on purpose: copying it as well would hide a reader that overwrites it.
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 3; j++)
            b.psi_building[i][j] = a.psi_building[i][j];
    EXPECT_EQ(Compare_EC0_Parameters(&a, &b), 0);
    // The compare above allows a tolerance, so this exact check follows it; it also needs the
    // version that was set back above.
    Expect_Same_EC0(a, b);
}

// The labels of the factor tables name one action with the same words wherever it
// stands: the accidental row of the bridges as that of the buildings, the lateral
// impact of the railway as in its load group gr14.
TEST(NadEN1990, OneActionOneSpelling) {
    EXPECT_STREQ(EC0_Building_Labels[5], EC0_Bridge_Labels[13]);
    // strstr returns null unless the whole text of label 5 occurs in the longer label, so a single
    // differing letter fails the test. The indices are row numbers and have to move with the rows.
    EXPECT_NE(nullptr, std::strstr(EC0_Railway_Bridge_Labels[13], EC0_Railway_Bridge_Labels[5]))
        << EC0_Railway_Bridge_Labels[5];
    EXPECT_NE(nullptr, std::strstr(EC0_Railway_Bridge_Labels[20], EC0_Railway_Bridge_Labels[5]));
}

TEST(NadEN1990, ToleranceOfTheCompare) {
    EC0_Parameters a, b;
    Set_EC0_Defaults(&a);
    Set_EC0_Defaults(&b);
    // Measured from the default 1.35, a difference of 0.0001 is still equal and 0.00011 is not,
    // the same limit as in the EN 1993 compare.
    b.gamma_persistent[0][0] = 1.3501;
    EXPECT_EQ(Compare_EC0_Parameters(&a, &b), 0);
    b.gamma_persistent[0][0] = 1.35011;
    EXPECT_EQ(Compare_EC0_Parameters(&a, &b), 1);
}

// ---- EN 1992 ----

struct EC2_Version_Case {
    const char *file;
    int version;
    double v_min, nu_torsion, gamma_c_sls, r_sup_0, cot_theta_max_bridge, k_hsc_column;
    // The variant also selects the expected r_inf[1], k_m_hsc and gamma_c_bridge[3] in the loop
    // below, which have no column of their own.
    int variant;
};

TEST(NadEN1992, OlderVersions) {
    const EC2_Version_Case cases[] = {
        // Version 0: v_min x 1.5, torsion nu from shear, version stays 0.
        {"ec2_version0.txt", 0, 0.0525 * 1.5, 0.62, 1.0, 1.0, 2.5, 1.1, 0},
        // Version 12: the three non-numeric positions are skipped.
        {"ec2_version12.txt", 12, 0.0525, 0.61, 1.0, 1.0, 2.5, 1.1, 0},
        // Version 14 under the German variant: German bridge values and factors.
        {"ec2_version14.txt", 14, 0.0525, 0.6, 1.0, 1.05, 1.75, 1.0, 1},
        // Version 16 with variant 0: r values all 1.0.
        {"ec2_version16.txt", 16, 0.0525, 0.6, 1.0, 1.0, 2.5, 1.1, 0},
    };
    for (const EC2_Version_Case &c : cases) {
        EC2_Parameters b;
        FILE *f = Stream_Of(Sample(c.file));
        EXPECT_EQ(Read_EC2_Parameters(f, &b), 0) << c.file;
        fclose(f);
        EXPECT_EQ(b.version, c.version) << c.file;
        // The expected value for version 0 is a product, 0.0525 * 1.5 = 0.07875, so a small
        // tolerance is used instead of the near-exact compare.
        EXPECT_NEAR(b.v_min, c.v_min, 1e-9) << c.file;
        EXPECT_DOUBLE_EQ(b.nu_torsion, c.nu_torsion) << c.file;
        EXPECT_DOUBLE_EQ(b.gamma_c_sls, c.gamma_c_sls) << c.file;
        EXPECT_DOUBLE_EQ(b.r_sup[0], c.r_sup_0) << c.file;
        // The default of r_inf[1] is 0.90, so the 1.0 for variant 0 shows that the reader replaces
        // the default in these older versions and does not merely leave it.
        EXPECT_DOUBLE_EQ(b.r_inf[1], c.variant ? 0.90 : 1.0) << c.file;
        EXPECT_DOUBLE_EQ(b.cot_theta_max_bridge, c.cot_theta_max_bridge) << c.file;
        EXPECT_DOUBLE_EQ(b.k_hsc_column, c.k_hsc_column) << c.file;
        EXPECT_DOUBLE_EQ(b.k_m_hsc, c.variant ? 1.0 : 0.95) << c.file;
        EXPECT_EQ(b.variant, c.variant) << c.file;
        EXPECT_DOUBLE_EQ(b.gamma_c_bridge[3], c.variant ? 1.3 : 1.2) << c.file;
    }
}

TEST(NadEN1992, Version0TakesExtraValue2AndVersion12SkipsIt) {
    EC2_Parameters b;
    FILE *f = Stream_Of(Sample("ec2_version0.txt"));
    Read_EC2_Parameters(f, &b);
    fclose(f);
    EXPECT_DOUBLE_EQ(b.extra_value_2, 7.5);
    EXPECT_DOUBLE_EQ(b.nu_l_torsion, b.nu_l_shear);
    f = Stream_Of(Sample("ec2_version12.txt"));
    Read_EC2_Parameters(f, &b);
    fclose(f);
    // The block still holds 7.5 from the version 0 sample, so the zero shows that the reader
    // clears the extra values and does not just pass over their positions.
    EXPECT_EQ(b.extra_value_2, 0.0);
    EXPECT_EQ(b.extra_value_1, 0.0);
    EXPECT_DOUBLE_EQ(b.extra_factor, 0.75);
}

TEST(NadEN1992, BrokenContent) {
    EC2_Parameters b;
    // Content that ends after line 3 keeps the defaults from line 4 on.
    FILE *f = Stream_Of(" 2 2 2 2 2 2 2 2 2 1.1 0 0 1 1\n 0.26 0.08 1 1.2 0.44 1.25 0.54 1.25\n"
                        " 0.7 0.8 0.6 0.2 0.0525 0.15 0.6 0.15 0.042 0.15\n");
    EXPECT_EQ(Read_EC2_Parameters(f, &b), 1);
    fclose(f);
    EXPECT_EQ(b.version, 0);
    EXPECT_DOUBLE_EQ(b.delta_c_dev, 1.1);
    EXPECT_DOUBLE_EQ(b.c_rd_c, 0.2);
    EXPECT_DOUBLE_EQ(b.cot_theta_max, 2.5);

    // A word too long for the scratch buffer at the extra_value_2 position fails the read.
    std::string text =
        " 2 2 2 2 2 2 2 2 2 1 0 0 1 1\n 0 0 1 1 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n 0 0 2.5 ";
    // The word consists of digits alone, so it cannot be rejected for a wrong character; its
    // length makes the read fail.
    text += std::string(600, '9') + " 0 0 0 0 0 0\n";
    f = Stream_Of(text);
    EXPECT_EQ(Read_EC2_Parameters(f, &b), 1);
    fclose(f);

    // A non-numeric word there is accepted only in version 12.
    std::string v11 = Sample("ec2_version12.txt");
    // The line ends on both sides make sure that a line holding just the version is found, not a
    // 12 inside some value. The assertion stops the test before replace would throw on npos.
    size_t at = v11.find("\n 12\n");
    ASSERT_NE(at, std::string::npos);
    v11.replace(at, 5, "\n 11\n");
    f = Stream_Of(v11);
    EXPECT_EQ(Read_EC2_Parameters(f, &b), 1);
    fclose(f);
}

// The text form carries no name tables: a block read into garbage gets the default
// names, and the version the writer wrote.
TEST(NadEN1992, ReadBackHasTheCurrentVersionAndTheDefaultNames) {
    static EC2_Parameters a, b;
    Init_EC2_Parameters(&a);
    a.gamma_c[3] = 1.3;
    FILE *f = tmpfile();
    Write_EC2_Parameters(f, &a);
    rewind(f);
    // The name arrays hold no terminating zero after this, so the string checks below depend on
    // the reader writing whole names.
    memset(&b, 0x55, sizeof b);
    EXPECT_EQ(Read_EC2_Parameters(f, &b), 0);
    fclose(f);
    EXPECT_EQ(b.version, 18);
    EXPECT_EQ(Compare_EC2_Parameters(&a, &b), 0);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
    // The names need checks of their own, since the compare above does not look at them.
    for (int i = 0; i < 12; i++)
        EXPECT_STREQ(b.exposure_class_names[i], a.exposure_class_names[i]) << i;
    for (int i = 0; i < 4; i++) {
        EXPECT_STREQ(b.joint_surface_names[i], a.joint_surface_names[i]) << i;
        EXPECT_STREQ(b.design_situation_names[i], a.design_situation_names[i]) << i;
    }
}

TEST(NadEN1992, DefaultsByStandardAndCopy) {
    EC2_Parameters a, b;
    Init_EC2_Parameters(&a);
    EXPECT_DOUBLE_EQ(a.r_sup[0], 1.05);
    EXPECT_DOUBLE_EQ(a.r_sup[1], 1.10);
    EXPECT_DOUBLE_EQ(a.r_inf[0], 0.95);
    EXPECT_DOUBLE_EQ(a.r_inf[1], 0.90);
    // Zeroing the block makes fields that the next call does not set visible: r_sup[0] is still
    // 0.0 after standard 1 below, where a fresh default block has 1.05.
    memset(&b, 0, sizeof b);
    Init_EC2_Parameters_For_Standard(4, &b);
    EXPECT_EQ(Compare_EC2_Parameters(&a, &b), 0);
    memset(&b, 0, sizeof b);
    Init_EC2_Parameters_For_Standard(21, &b);
    EXPECT_EQ(Compare_EC2_Parameters(&a, &b), 0);
    memset(&b, 0, sizeof b);
    Init_EC2_Parameters_For_Standard(1, &b);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_c[0], 1.5);
    EXPECT_DOUBLE_EQ(b.lambda_lim, 16.0);
    EXPECT_DOUBLE_EQ(b.joint_c[0], 2.4); // older edition at start
    EXPECT_STREQ(b.joint_surface_names[3], "sehr glatt");
    EXPECT_EQ(b.r_sup[0], 0.0); // not set by the translation

    // Names, version and extra values are not compared; version 0 equals anything.
    b = a;
    strcpy(b.exposure_class_names[1], "Y0 ");
    b.version = 7;
    b.extra_value_1 = 3;
    EXPECT_EQ(Compare_EC2_Parameters(&a, &b), 0);
    b.gamma_s[3] = 1.1;
    EXPECT_EQ(Compare_EC2_Parameters(&a, &b), 1);
    b.version = 0;
    EXPECT_EQ(Compare_EC2_Parameters(&a, &b), 0);
    // A missing second block counts as different and gives 1.
    EXPECT_EQ(Compare_EC2_Parameters(&a, nullptr), 1);

    b.version = 9;
    // The destination comes first. The values are copied, so gamma_s[3] goes from 1.1 back to 1.0,
    // but the version and the extra values of the destination stay as they were.
    Copy_EC2_Parameters(&b, &a);
    EXPECT_EQ(b.version, 9);
    EXPECT_DOUBLE_EQ(b.gamma_s[3], 1.0);
    EXPECT_EQ(b.extra_value_1, 3.0);
}

TEST(NadEN1992, SwitchCheck) {
    EC2_Parameters b;
    Init_EC2_Parameters(&b);
    b.nu_mode = 3;
    b.hsc_fire_class = 0;
    // With 0 the function just counts the switches that are out of range, here nu_mode and
    // hsc_fire_class, and changes nothing. With 1 it returns the same count and also corrects
    // them, 3 to 2 and 0 to 1.
    EXPECT_EQ(Check_EC2_Switches(&b, 0), 2);
    EXPECT_EQ(b.nu_mode, 3);
    EXPECT_EQ(Check_EC2_Switches(&b, 1), 2);
    EXPECT_EQ(b.nu_mode, 2);
    EXPECT_EQ(b.hsc_fire_class, 1);
    b.extra_switch = 5;
    b.thermal_conductivity_mode = 7; // not tested
    // The count of 1 covers extra_switch alone: the two switches corrected above are in range
    // again, and the 7 is not looked at.
    EXPECT_EQ(Check_EC2_Switches(&b, 1), 1);
    EXPECT_EQ(b.extra_switch, 1);
    EXPECT_EQ(Check_EC2_Switches(nullptr, 1), 0);
}

} // namespace
