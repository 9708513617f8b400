/*
 * Exercises the plain operations on a profile record: initialising, copying, comparing, aligning
 * dimensions, rewriting names and reading off welds, thicknesses and web slope. A test gets its
 * record from the welded I-section helper, from the initialiser or from a deliberate byte pattern,
 * then changes a few fields and asserts on the result. Records are locals, so tests share no
 * record state. Within a test, though, later checks often reuse a record with earlier edits still
 * in it, so reordering steps can change what a check proves.
 */
#include "profile/profile_record.h"

#include <gtest/gtest.h>

#include "tests/support/profile_tables.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Baseline of type 4 with equal flanges but unequal throats, 5 on top and 4 below, so a test can
// tell which weld a result came from.
Profile_Record Welded_I_Section() {
    Profile_Record rec;
    Init_Profile_Record(&rec);
    rec.kind = PROFILE_KIND_PARAMETRISED;
    rec.type = 4;
    rec.h = 300.0;
    rec.t_w = 10.0;
    rec.b_fo = rec.b_fu = 200.0;
    rec.t_fo = rec.t_fu = 15.0;
    rec.rolled = 0;
    rec.a_o = 5.0;
    rec.a_u = 4.0;
    return rec;
}

TEST(ProfileRecord, FreshRecordHasDefaultsAndBlankName) {
    Profile_Record rec;
    // Garbage in every byte first, so the zeros and blanks below must have been written by the
    // initialiser.
    memset(&rec, 0x5a, sizeof rec);
    Init_Profile_Record(&rec);
    EXPECT_EQ(rec.kind, 0);
    EXPECT_EQ(rec.type, 0);
    EXPECT_EQ(rec.h, 0.0);
    EXPECT_EQ(rec.W_pl_z, 0.0);
    EXPECT_EQ(std::string(rec.name), std::string(39, ' '));
    EXPECT_EQ(rec.pm_available, Profile_Manager_Available());
    Steel_Material steel;
    Init_Steel_Material(&steel);
    EXPECT_TRUE(Compare_Steel_Material(&rec.material, &steel));
    Init_Profile_Record(nullptr); // ignored
}

TEST(ProfileRecord, CopyTakesEverythingButTheManagerFlag) {
    Profile_Record src = Welded_I_Section();
    src.A = 1234.0;
    src.pm_available = 1;
    strcpy(src.name, "IPE 300");
    Profile_Record dst;
    Copy_Profile_Record(&src, &dst);
    EXPECT_TRUE(Compare_Profile_Record(&src, &dst));
    EXPECT_EQ(dst.A, 1234.0);
    EXPECT_STREQ(dst.name, "IPE 300");
    EXPECT_EQ(dst.pm_available, Profile_Manager_Available());

    // dst still holds the IPE values here, which shows that they are cleared rather than left
    // standing.
    Copy_Profile_Record(nullptr, &dst); // a missing source leaves a fresh record
    EXPECT_EQ(dst.type, 0);
    EXPECT_EQ(std::string(dst.name), std::string(39, ' '));

    Copy_Profile_Record(&src, &src); // copying onto itself keeps it
    EXPECT_EQ(src.type, 4);
}

// Component records are filled from copies and compared byte for byte by the result memories:
// apart from the manager flag a copy is its source in every byte, the material's included,
// whatever the target held before.
TEST(ProfileRecord, CopyIsTheSourceByteForByte) {
    Profile_Record src;
    memset(static_cast<void *>(&src), 0xa5, sizeof src); // padding too
    Profile_Record given = Welded_I_Section();
    src.kind = given.kind;
    src.type = given.type;
    src.h = 300.0;
    src.t_fo = 15.0;
    src.material.fy = 355.0;
    src.material.alpha_T = 1.1;
    // The bytes behind the terminator stay 0xa5, so a copy that stopped at the end of the string
    // would fail the memcmp.
    strcpy(src.name, "HEB 300");
    // The opposite of the real state, so a flag merely copied along would be noticed.
    src.pm_available = !Profile_Manager_Available();
    Profile_Record dst;
    memset(static_cast<void *>(&dst), 0x3c, sizeof dst);
    Copy_Profile_Record(&src, &dst);
    EXPECT_EQ(dst.pm_available, Profile_Manager_Available());
    // The flag is the one permitted difference; levelling it lets memcmp cover the whole struct,
    // padding included.
    dst.pm_available = src.pm_available;
    EXPECT_EQ(0, memcmp(&src, &dst, sizeof src));
}

TEST(ProfileRecord, CompareUsesTolerancesAndInputOnly) {
    Profile_Record a = Welded_I_Section();
    Profile_Record b = a;
    // 0.005 passes and 0.02 below does not, so the thickness tolerance lies between them.
    b.t_fo += 0.005;
    EXPECT_TRUE(Compare_Profile_Record(&a, &b));
    b.t_fo = a.t_fo + 0.02;
    EXPECT_FALSE(Compare_Profile_Record(&a, &b));

    b = a;
    b.I_y = 99.0; // section values take no part
    b.symmetric = 1;
    EXPECT_TRUE(Compare_Profile_Record(&a, &b));

    b = a;
    b.a_u += 1.0; // the welds count for a welded profile ...
    EXPECT_FALSE(Compare_Profile_Record(&a, &b));
    b = a;
    b.r = 12.0; // ... the radii do not
    EXPECT_TRUE(Compare_Profile_Record(&a, &b));

    // b still carries the differing radius, which was just shown not to count, so the name alone
    // decides.
    strcpy(a.name, "HE280A");
    strcpy(b.name, "HE280A ");
    EXPECT_FALSE(Compare_Profile_Record(&a, &b)); // trailing blanks count

    Profile_Record c = Welded_I_Section(), d = Welded_I_Section();
    // For inert records the heights 300 and 999 compare equal, while the material still counts.
    c.kind = d.kind = PROFILE_KIND_INERT;
    d.h = 999.0;
    EXPECT_TRUE(Compare_Profile_Record(&c, &d));
    d.material.grade = 2;
    EXPECT_FALSE(Compare_Profile_Record(&c, &d));
    EXPECT_FALSE(Compare_Profile_Record(&c, nullptr));
}

TEST(ProfileRecord, SyncAlignsOnlyParametrisedRecords) {
    Profile_Record welded = Welded_I_Section();
    // The top side leads: b_fu goes from 150 to b_fo's 200, and a_u from 4 to a_o's 5.
    welded.b_fu = 150.0;
    Sync_Profile_Dimensions(&welded);
    EXPECT_EQ(welded.b_fu, 200.0);
    EXPECT_EQ(welded.a_u, 5.0);

    Profile_Record rolled = Welded_I_Section();
    rolled.rolled = 1;
    Sync_Profile_Dimensions(&rolled);
    EXPECT_EQ(rolled.a_u, 4.0);

    Profile_Record catalogue = Welded_I_Section();
    catalogue.kind = PROFILE_KIND_CATALOGUE;
    catalogue.b_fu = 150.0;
    Sync_Profile_Dimensions(&catalogue);
    EXPECT_EQ(catalogue.b_fu, 150.0);

    Profile_Record angle = Welded_I_Section();
    // For this type both flange thicknesses, 15 before the call, take the web's 10.
    angle.type = 3;
    Sync_Profile_Dimensions(&angle);
    EXPECT_EQ(angle.t_fo, 10.0);
    EXPECT_EQ(angle.t_fu, 10.0);
}

TEST(ProfileRecord, NormalizeRewritesHeNames) {
    // The letters after HE move behind the number and a blank before it stays. Names with another
    // letter there, with text after the number or without a number are unchanged.
    struct Case {
        const char *stored, *expected;
    } cases[] = {
        {"HEB 300", "HE 300B"}, {"HEA280X", "HEA280X"}, {"HEX280", "HEX280"},
        {"IPE300", "IPE300"},   {"hea280", "HE280A"},   {"HEAA300", "HE300AA"},
        {"HEM 300", "HE 300M"}, {"HE", "HE"},           {"", ""},
    };
    for (const Case &c : cases) {
        char name[PROFILE_NAME_SIZE];
        strcpy(name, c.stored);
        Normalize_Profile_Name(name);
        EXPECT_STREQ(name, c.expected) << c.stored;
    }
    // A stored name keeps its blank filling.
    char padded[PROFILE_NAME_SIZE];
    snprintf(padded, sizeof padded, "%-39s", "HEA280");
    Normalize_Profile_Name(padded);
    EXPECT_EQ(std::string(padded), "HE280A" + std::string(33, ' '));
}

TEST(ProfileRecord, TypeGroups) {
    EXPECT_TRUE(Is_Profile_Type_In_Group(4, 13));
    // A group number is not a type number: 13 is outside group 13, though 16 belongs to group 16.
    EXPECT_FALSE(Is_Profile_Type_In_Group(13, 13));
    EXPECT_TRUE(Is_Profile_Type_In_Group(11, 15));
    EXPECT_TRUE(Is_Profile_Type_In_Group(12, 6));
    EXPECT_TRUE(Is_Profile_Type_In_Group(9, 8));
    EXPECT_TRUE(Is_Profile_Type_In_Group(16, 16));
    EXPECT_FALSE(Is_Profile_Type_In_Group(4, 16));
}

TEST(ProfileRecord, WeldLegs) {
    Profile_Record rec = Welded_I_Section();
    // The flange projects (24.15 - 10) / 2 = 7.075 beyond the web, just enough for the leg of 5 x
    // sqrt(2) = 7.071.
    rec.b_fo = 24.15;
    double top = -1, bottom = -1, toe = -1;
    Get_Profile_Weld_Legs(&rec, &top, &bottom, &toe);
    EXPECT_NEAR(top, 7.0711, 1e-4);
    EXPECT_NEAR(bottom, 4.0 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(toe, 0.0);

    // Now the projection is only 5, less than the leg, so the result is 0 rather than a shortened
    // leg. Unwanted outputs may be null.
    rec.b_fo = 20.0;
    Get_Profile_Weld_Legs(&rec, &top, nullptr, nullptr);
    EXPECT_EQ(top, 0.0);

    // The wide flange is restored so that only the butt weld can explain the zero.
    rec.b_fo = 200.0;
    rec.butt_o = 2;
    Get_Profile_Weld_Legs(&rec, &top, nullptr, nullptr);
    EXPECT_EQ(top, 0.0);

    // bottom still holds about 5.66 from the first call, so the zero sum shows that outputs are
    // overwritten for an inert record.
    rec.kind = PROFILE_KIND_INERT;
    rec.butt_o = 0;
    Get_Profile_Weld_Legs(&rec, &top, &bottom, &toe);
    EXPECT_EQ(top + bottom + toe, 0.0);
}

TEST(ProfileRecord, ThicknessAndWebInclination) {
    Profile_Record flat;
    Init_Profile_Record(&flat);
    flat.type = 1;
    flat.h = 100.0;
    flat.t_w = 10.0;
    EXPECT_EQ(Get_Profile_Max_Thickness(&flat), 10.0);
    EXPECT_EQ(Get_Profile_Min_Thickness(&flat), 10.0);

    Profile_Record bar = flat;
    bar.type = 2;
    // For type 2 the thickness is h; the t_w of 10 taken over from flat is ignored.
    bar.h = 30.0;
    EXPECT_EQ(Get_Profile_Max_Thickness(&bar), 30.0);

    Profile_Record box;
    Init_Profile_Record(&box);
    box.type = 16;
    box.b_fo = 300.0;
    box.b_fu = 400.0;
    box.h = 520.0;
    box.t_fo = box.t_fu = 10.0;
    box.t_w = 12.0;
    // Half the width difference, (400 - 300) / 2 = 50, over the height between the flanges, 520 -
    // 2 x 10 = 500.
    EXPECT_NEAR(Calc_Web_Inclination(&box), std::atan(50.0 / 500.0), 1e-12);
    EXPECT_NEAR(Calc_Web_Inclination(&box), 0.0997, 1e-4);
    EXPECT_EQ(Get_Profile_Max_Thickness(&box), 12.0);
    EXPECT_EQ(Get_Profile_Min_Thickness(&box), 10.0);
    box.type = 4;
    EXPECT_EQ(Calc_Web_Inclination(&box), 0.0);
    box.type = 0;
    EXPECT_EQ(Get_Profile_Max_Thickness(&box), 0.0);
}

TEST(ProfileRecord, DefaultColumnIsNamedHE280A) {
    test_files::Shipped_Profile_Tables tables;
    Profile_Record rec;
    Init_Profile_Record(&rec);
    // A stale height that the table's 270 must replace.
    rec.h = 5.0;
    EXPECT_EQ(Init_Profile_HE280A(&rec), 0);
    EXPECT_EQ(rec.kind, PROFILE_KIND_CATALOGUE);
    EXPECT_EQ(rec.type, 5);
    EXPECT_EQ(rec.rolled, 1);
    EXPECT_STREQ(rec.name, "HE280A"); // without its blank filling
    EXPECT_NEAR(rec.h, 270.0, 1e-4);  // HE 280 A of EN 10365
    EXPECT_EQ(rec.material.fy, 235.0);
}

} // namespace
