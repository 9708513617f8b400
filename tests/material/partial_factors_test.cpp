/*
 * Checks how a block of eleven partial factors is filled from the annex parameters, copied,
 * compared, written as text, read back and printed. Nad_Environment resets the shared parameters
 * around each test, so a test may alter them or install annex files without disturbing the next.
 * Refresh_Partial_Factors overwrites a block when use_nad is set, with source choosing the table,
 * while Get_Partial_Factors gives the first nine factors as an array. Text forms go through
 * temporary streams, and the print is held against a golden file.
 */
#include "material/partial_factors.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

#include "nad_test_env.h"
#include "oli/paragraph.h"

namespace {

class PartialFactors : public Nad_Environment {
  protected:
    // Starts from Init_Partial_Factors, so that no field is left undefined before
    // Refresh_Partial_Factors or a comparison reads it.
    static Partial_Factors Set(int use_nad, int source) {
        Partial_Factors p;
        Init_Partial_Factors(&p);
        p.use_nad = use_nad;
        p.source = source;
        return p;
    }
    // Gives each factor a value of its own, so that a swapped, skipped or overwritten factor
    // shows. From 2.0 on, gamma_M0 is 2.00, gamma_M2 2.10, gamma_M3_ser 2.40 and gamma_M_fi 2.50.
    static Partial_Factors Filled(double start) {
        Partial_Factors p = Set(0, 0);
        // The order is that of the text form, and its first nine entries are those of the array
        // from Get_Partial_Factors. The loop below counts to 11 and must follow any change here.
        double *v[] = {&p.gamma_M0,     &p.gamma_M1,    &p.gamma_M2,     &p.gamma_M3,
                       &p.gamma_M4,     &p.gamma_M5,    &p.gamma_M6_ser, &p.gamma_M7,
                       &p.gamma_M3_ser, &p.gamma_M_ser, &p.gamma_M_fi};
        for (int i = 0; i < 11; i++)
            *v[i] = start + 0.05 * i;
        return p;
    }
};

// No annex file is installed here, so the expected numbers are those the parameters hold after the
// reset.
TEST_F(PartialFactors, SteelSetFollowsTheRecommendedValues) {
    Partial_Factors p = Set(1, PARTIAL_FACTORS_STEEL);
    Refresh_Partial_Factors(&p);
    EXPECT_DOUBLE_EQ(1.0, p.gamma_M0);
    EXPECT_DOUBLE_EQ(1.0, p.gamma_M1);
    EXPECT_DOUBLE_EQ(1.25, p.gamma_M2);
    EXPECT_DOUBLE_EQ(1.25, p.gamma_M3);
    EXPECT_DOUBLE_EQ(1.0, p.gamma_M4);
    EXPECT_DOUBLE_EQ(1.0, p.gamma_M5);
    EXPECT_DOUBLE_EQ(1.0, p.gamma_M6_ser);
    EXPECT_DOUBLE_EQ(1.1, p.gamma_M7);
    EXPECT_DOUBLE_EQ(1.1, p.gamma_M3_ser);
    EXPECT_DOUBLE_EQ(1.0, p.gamma_M_ser);
    EXPECT_DOUBLE_EQ(1.0, p.gamma_M_fi);
}

TEST_F(PartialFactors, SteelSetFollowsTheActiveAnnex) {
    Install_Shipped_Sets(); // "Deutschland" is active
    Partial_Factors p = Set(1, PARTIAL_FACTORS_STEEL);
    Refresh_Partial_Factors(&p);
    // DIN EN 1993-1-1/NA 6.1(1): gamma_M1 1.1, the others as recommended;
    // DIN EN 1993-1-8/NA 2.2(2) keeps Table 2.1; DIN EN 1993-1-2/NA and 1993-6/NA 1.0.
    const double published[11] = {1.0, 1.1, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0};
    const double got[11] = {p.gamma_M0,     p.gamma_M1,    p.gamma_M2,     p.gamma_M3,
                            p.gamma_M4,     p.gamma_M5,    p.gamma_M6_ser, p.gamma_M7,
                            p.gamma_M3_ser, p.gamma_M_ser, p.gamma_M_fi};
    for (int i = 0; i < 11; i++)
        EXPECT_DOUBLE_EQ(published[i], got[i]) << "factor " << i;
    // The array form has no room for gamma_M_ser and gamma_M_fi, so only the first nine published
    // values are compared. The result is the address of the parameter block the values came from.
    double f[9];
    EXPECT_EQ(static_cast<const void *>(Get_EC3_Parameters()),
              Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f));
    for (int i = 0; i < 9; i++)
        EXPECT_DOUBLE_EQ(published[i], f[i]) << "factor " << i;
}

// Starting from 2.0 tells the three origins apart: gamma_M0 and gamma_M1 become 1.1 from EN 1999,
// the connection factors checked keep their start values, and gamma_M_ser and gamma_M_fi come from
// the EN 1993 block.
TEST_F(PartialFactors, AluminiumTakesOnlyTheMemberFactorsFromEN1999) {
    Partial_Factors p = Filled(2.0);
    p.use_nad = 1;
    p.source = PARTIAL_FACTORS_ALUMINIUM;
    Get_EC3_Parameters()->ec3_1.gamma_M_fi = 1.3; // to tell where gamma_M,fi comes from
    Refresh_Partial_Factors(&p);
    EXPECT_DOUBLE_EQ(1.1, p.gamma_M0);
    EXPECT_DOUBLE_EQ(1.1, p.gamma_M1);
    EXPECT_DOUBLE_EQ(2.10, p.gamma_M2); // kept
    EXPECT_DOUBLE_EQ(2.40, p.gamma_M3_ser);
    EXPECT_DOUBLE_EQ(1.0, p.gamma_M_ser);
    EXPECT_DOUBLE_EQ(1.3, p.gamma_M_fi);
    // The nines mark entries that the call leaves alone: f[0] is replaced, f[2] is not.
    double f[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(static_cast<const void *>(Get_EC9_Parameters()),
              Get_Partial_Factors(PARTIAL_FACTORS_ALUMINIUM, f));
    EXPECT_DOUBLE_EQ(1.1, f[0]);
    EXPECT_DOUBLE_EQ(9.0, f[2]);
}

TEST_F(PartialFactors, OtherSourceGivesZeros) {
    Partial_Factors p = Filled(2.0);
    p.use_nad = 1;
    // A source with no table of its own: the factors must not keep their old values.
    p.source = 1;
    Refresh_Partial_Factors(&p);
    EXPECT_DOUBLE_EQ(0.0, p.gamma_M0);
    EXPECT_DOUBLE_EQ(0.0, p.gamma_M3_ser);
    EXPECT_DOUBLE_EQ(1.0, p.gamma_M_ser); // still from EN 1993
    double f[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(nullptr, Get_Partial_Factors(5, f));
    for (double v : f)
        EXPECT_DOUBLE_EQ(0.0, v);
    // A null array is allowed when only the parameter block is wanted.
    EXPECT_NE(nullptr, Get_Partial_Factors(0, nullptr));
}

// With use_nad 0 the refresh must not touch the block. The null call at the end has no expectation
// beyond returning.
TEST_F(PartialFactors, UserValuesStayUnchanged) {
    Partial_Factors p = Filled(2.0);
    Partial_Factors before = p;
    Refresh_Partial_Factors(&p);
    EXPECT_EQ(1, Compare_Partial_Factors(&before, &p));
    EXPECT_DOUBLE_EQ(2.0, p.gamma_M0);
    Refresh_Partial_Factors(nullptr);
}

// Compare_Partial_Factors gives 1 for equal and 0 for different blocks, and a null block counts as
// different. Copying from null clears the target, as seen at gamma_M0.
TEST_F(PartialFactors, CopyAndCompare) {
    Partial_Factors a = Filled(1.0), b;
    Copy_Partial_Factors(&a, &b);
    EXPECT_EQ(1, Compare_Partial_Factors(&a, &b));
    b.source = 2; // not compared
    EXPECT_EQ(1, Compare_Partial_Factors(&a, &b));
    b.gamma_M_fi += 0.02;
    EXPECT_EQ(0, Compare_Partial_Factors(&a, &b));
    Copy_Partial_Factors(&a, &b);
    b.use_nad = 1;
    EXPECT_EQ(0, Compare_Partial_Factors(&a, &b));
    Copy_Partial_Factors(nullptr, &b);
    EXPECT_DOUBLE_EQ(0.0, b.gamma_M0);
    EXPECT_EQ(0, Compare_Partial_Factors(&a, nullptr));
}

// Version 2 writes the version, use_nad and all eleven factors with six decimals; source is not
// part of the text.
TEST_F(PartialFactors, Version2TextFormRoundTrip) {
    Partial_Factors p = Filled(1.0);
    p.use_nad = 1;
    FILE *f = tmpfile();
    EXPECT_EQ(0, Write_Partial_Factors(f, &p));
    const std::string text = Text_Of(f);
    EXPECT_EQ(" 2\n 1\n 1.000000 1.050000 1.100000 1.150000 1.200000 1.250000 1.300000 1.350000 "
              "1.400000 1.450000 1.500000\n",
              text);
    // Text_Of has read to the end of the stream, so it must go back before the block can be read.
    rewind(f);
    Partial_Factors back;
    Init_Partial_Factors(&back);
    EXPECT_EQ(0, Read_Partial_Factors(f, &back));
    fclose(f);
    EXPECT_EQ(1, Compare_Partial_Factors(&p, &back));
    f = tmpfile();
    Write_Partial_Factors(f, &back);
    EXPECT_EQ(text, Text_Of(f));
    fclose(f);
}

// Version 0 holds nine factors, version 1 adds gamma_M_ser and version 2 gamma_M_fi. The same
// block is read into twice, so 3.5 must survive both reads.
TEST_F(PartialFactors, OlderVersionsKeepWhatTheyLack) {
    Partial_Factors p = Filled(3.0); // gamma_M_ser 3.45, gamma_M_fi 3.5
    FILE *f = Stream_Of(" 0\n 1\n 1 1.1 1.25 1.25 1 1 1 1.1 1.1\n");
    EXPECT_EQ(0, Read_Partial_Factors(f, &p));
    fclose(f);
    EXPECT_EQ(1, p.use_nad);
    EXPECT_DOUBLE_EQ(1.1, p.gamma_M1);
    EXPECT_DOUBLE_EQ(3.45, p.gamma_M_ser);
    EXPECT_DOUBLE_EQ(3.5, p.gamma_M_fi);
    f = Stream_Of(" 1\n 0\n 1 1.1 1.25 1.25 1 1 1 1.1 1.1 1.05\n");
    EXPECT_EQ(0, Read_Partial_Factors(f, &p));
    fclose(f);
    EXPECT_DOUBLE_EQ(1.05, p.gamma_M_ser);
    EXPECT_DOUBLE_EQ(3.5, p.gamma_M_fi);
}

TEST_F(PartialFactors, MalformedTextForms) {
    Refresh_Mode = 1;
    // In order: empty text, an unknown version, a use_nad that is no number, three factors of
    // eleven, ten of the eleven of version 2, and nine of the ten of version 1.
    for (const char *text : {"", " 3\n 1\n 1 1 1 1 1 1 1 1 1 1 1\n", " 2\n x", " 2\n 1\n 1 1 1",
                             " 2\n 1\n 1 1 1 1 1 1 1 1 1 1", " 1\n 1\n 1 1 1 1 1 1 1 1 1"}) {
        FILE *f = Stream_Of(text);
        Partial_Factors p;
        Init_Partial_Factors(&p);
        EXPECT_EQ(1, Read_Partial_Factors(f, &p)) << text;
        fclose(f);
    }
    Partial_Factors p;
    Init_Partial_Factors(&p);
    EXPECT_EQ(1, Read_Partial_Factors(nullptr, &p));
    EXPECT_EQ(1, Write_Partial_Factors(nullptr, &p));
}

// The prints of the partial factors as the joint checks ask for them (masks 14 and
// 0x20D), all lines (0), gamma_M5 alone, and the user's own values. Regenerate the
// golden file after a reviewed change with
//   STAHL_REGEN_GOLDEN=1 build/<dir>/material_test --gtest_filter='PartialFactors.Print*'
TEST_F(PartialFactors, PrintByMask) {
    Partial_Factors p = Set(1, PARTIAL_FACTORS_STEEL);
    Refresh_Partial_Factors(&p);
    Partial_Factors own = Filled(1.0);
    // Closes and resets the paragraph first, so that the golden text does not depend on what ran
    // earlier.
    Close_Oli_Paragraph(nullptr);
    Reset_Oli_Paragraph_Format();
    FILE *list = tmpfile();
    for (unsigned mask : {14u, 0x20Du, 0u, 0x1000u})
        Print_Partial_Factors(&p, list, mask);
    Print_Partial_Factors(&own, list, 0x0E);
    Print_Partial_Factors(nullptr, list, 0);
    Print_Partial_Factors(&p, nullptr, 0);
    // The paragraph is closed before the text is read, so that the golden file also covers what
    // closing writes.
    Close_Oli_Paragraph(list);
    std::string text = Text_Of(list);
    fclose(list);

    test_files::Expect_Golden("partial_factors_print.txt", text);
}

} // namespace
