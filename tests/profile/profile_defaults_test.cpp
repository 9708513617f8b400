/*
 * Checks how a profile record gets its values from a name, from a ready-made initialiser or from a
 * steel plate, and what a failed lookup leaves behind. Most tests read the shipped tables and
 * compare derived values, held in millimetre units, with published ones in centimetre units. Which
 * source answers is decided once and remembered, so the test that compares the two sources fills
 * its first records, then installs a manager program and resets the modules. The last test writes
 * a small table of its own instead.
 */
#include "profile/profile_defaults.h"

#include <gtest/gtest.h>

#include <string>

#include "profile/profile_catalogue.h"
#include "profile/profile_prepare.h"
#include "profile/profile_table.h"
#include "tests/profile/profile_fixture.h"

namespace {

using profile_test::Profil_Record;
using profile_test::Profile_Data_Test;

// The member is built anew for each test and lives until its end, so every lookup in a test body
// finds the shipped tables in place.
class ProfileDefaults : public ::testing::Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

// Published section values (cm², cm⁴) of three rolled sections, after the name is set
// and the record derived: the closed-form values with the four root fillets agree with
// them within 1 %.
TEST_F(ProfileDefaults, NamedProfilesAgainstPublishedValues) {
    struct Case {
        const char *name;
        double A, I_y, I_z, A_vz;
    } cases[] = {
        {"IPE300", 53.81, 8356.0, 603.8, 25.68},
        {"HE300B", 149.1, 25170.0, 8563.0, 47.43},
        {"HE280A", 97.26, 13670.0, 4763.0, 31.74},
    };
    for (const Case &c : cases) {
        Profile_Record rec;
        Init_Profile_Record(&rec);
        ASSERT_EQ(Set_Profile_From_Name(&rec, c.name), 0) << c.name;
        EXPECT_EQ(rec.kind, PROFILE_KIND_CATALOGUE);
        // The record holds mm² and mm⁴, the published figures cm² and cm⁴, hence the factors 1e-2
        // and 1e-4. For IPE300 an area near 5381 mm² becomes 53.81 cm² and may be off by about
        // 0.54.
        EXPECT_NEAR(rec.A * 1e-2, c.A, 0.01 * c.A) << c.name;
        EXPECT_NEAR(rec.I_y * 1e-4, c.I_y, 0.01 * c.I_y) << c.name;
        EXPECT_NEAR(rec.I_z * 1e-4, c.I_z, 0.01 * c.I_z) << c.name;
        EXPECT_NEAR(rec.A_vz * 1e-2, c.A_vz, 0.01 * c.A_vz) << c.name;
    }
}

// W_pl,y (cm³) and I_T (cm⁴) of the published tables, as the table carries them.
TEST_F(ProfileDefaults, TableCarriesPlasticModulusAndTorsion) {
    struct Case {
        const char *name;
        double W_pl_y, I_T;
    } cases[] = {{"IPE300", 628.4, 20.12}, {"HE300B", 1869.0, 185.0}, {"HE280A", 1112.0, 62.10}};
    for (const Case &c : cases) {
        float values[35];
        char code[8];
        // The lookup returns 0 when a name is not found, so a positive result is required before
        // the array is read. The values come in table units, cm³ and cm⁴, and need no conversion
        // here, unlike the fields of a record.
        ASSERT_GT(Lookup_Profile_Values(c.name, values, code), 0) << c.name;
        EXPECT_NEAR(values[16], c.W_pl_y, 0.01 * c.W_pl_y) << c.name;
        EXPECT_NEAR(values[23], c.I_T, 0.01 * c.I_T) << c.name;
    }
}

TEST_F(ProfileDefaults, DefaultProfiles) {
    Profile_Record rec;
    EXPECT_EQ(Init_Profile_HE280A(&rec), 0);
    EXPECT_EQ(rec.kind, PROFILE_KIND_CATALOGUE);
    EXPECT_EQ(rec.type, 5);
    EXPECT_EQ(rec.rolled, 1);
    EXPECT_STREQ(rec.name, "HE280A");
    Steel_Material steel;
    Reset_Steel_Material(&steel);
    EXPECT_TRUE(Compare_Steel_Material(&rec.material, &steel));
    EXPECT_NEAR(rec.A, 9726.4, 0.5);

    struct Case {
        int (*init)(Profile_Record *);
        int type;
        const char *name;
        double h, b;
    } cases[] = {{Init_Profile_L150X100X10, 3, "L150X100X10", 150, 100},
                 {Init_Profile_L120X10, 3, "L120X10", 120, 120},
                 {Init_Profile_L100X10, 3, "L100X10", 100, 100},
                 {Init_Profile_T100, 11, "T100", 100, 100}};
    // One record serves all the cases, so each initialiser has to replace what the one before it
    // left. For an angle, h is the first leg in the name and b_fo the second, 150 and 100 for
    // L150X100X10.
    for (const Case &c : cases) {
        EXPECT_EQ(c.init(&rec), 0) << c.name;
        EXPECT_EQ(rec.type, c.type);
        EXPECT_STREQ(rec.name, c.name);
        EXPECT_NEAR(rec.h, c.h, 1e-4);
        EXPECT_NEAR(rec.b_fo, c.b, 1e-4);
    }
    // The tube's catalogue name is not a name of the older table.
    EXPECT_EQ(Init_Profile_R88_9x5(&rec), 1);
    // The initialiser sets type 9 even though the lookup failed, so the type alone does not show
    // that a profile was found; the return value and the name do.
    EXPECT_STREQ(rec.name, "???");
    EXPECT_EQ(rec.type, 9);
}

TEST_F(ProfileDefaults, FlatBarsAndUnknownNames) {
    Profile_Record bar;
    // No Init_Profile_Record comes before this call: a record as constructed must already prepare
    // to a flat bar.
    EXPECT_EQ(Prepare_Profile_Silent(&bar), 0);
    EXPECT_EQ(bar.type, 1);
    EXPECT_DOUBLE_EQ(bar.A, 1000.0);
    EXPECT_EQ(bar.material.fy, 235.0);

    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    plate.b = 200.0;
    plate.t = 12.0;
    Reset_Steel_Material(&plate.material);
    plate.material.user_values = 1; // the user's own strengths stay
    plate.material.fy_40 = 300.0;
    // The bar still holds 1000 mm² from the step above; the plate must replace it with 200 * 12 =
    // 2400 mm².
    EXPECT_EQ(Set_Profile_From_Plate(&plate, &bar), 0);
    EXPECT_DOUBLE_EQ(bar.A, 2400.0);
    EXPECT_EQ(bar.material.fy_40, 300.0);

    // A name the tables do not know is a failure, not a profile "???" of zeros.
    Profile_Record rec;
    Init_Profile_Record(&rec);
    EXPECT_EQ(Set_Profile_From_Name(&rec, "IPE299"), 1);
    EXPECT_STREQ(rec.name, ("???" + std::string(36, ' ')).c_str());
    EXPECT_EQ(Set_Profile_From_Name(nullptr, "IPE300"), 1);
}

TEST_F(ProfileDefaults, NetArea) {
    Profile_Record angle;
    ASSERT_EQ(Init_Profile_L150X100X10(&angle), 0);
    // Equal-leg angle 100 x 10 with r 13, r2 6.5: b t + t (h - t) + (1 - pi/4)(r² - 2 r2²).
    double equal = 100 * 10 + 10 * 90 + 0.21460183660255172 * (169.0 - 2 * 42.25);
    // The first flag makes the unequal angle count as one with two legs of 100, its shorter leg:
    // 1000 + 900 + 18.13 = 1918.13 mm². One hole of 22 through 10 mm takes off 220. With the flag
    // at 0 the full area of 2418.13 mm² is the start.
    EXPECT_NEAR(Calc_Profile_Net_Area(&angle, 1, 1, 22.0, 10.0), equal - 220.0, 1e-4);
    EXPECT_NEAR(Calc_Profile_Net_Area(&angle, 0, 1, 22.0, 10.0), angle.A - 220.0, 1e-9);
    EXPECT_NEAR(angle.A, 100 * 10 + 10 * 140 + 0.21460183660255172 * (169.0 - 2 * 42.25), 1e-4);

    Profile_Record column;
    ASSERT_EQ(Init_Profile_HE280A(&column), 0);
    EXPECT_NEAR(Calc_Profile_Net_Area(&column, 1, 2, 22.0, 15.0), column.A - 660.0, 1e-9);
    EXPECT_EQ(Calc_Profile_Net_Area(nullptr, 1, 2, 22.0, 15.0), 0.0);
}

TEST_F(ProfileDefaults, FitTypeToCatalogueName) {
    Profile_Handle handle = {};
    snprintf(handle.name, sizeof handle.name, "%-39s", "U100");
    int type = 11;
    // A type already chosen is a demand: U100 does not fit 11, so the result is 0 and the type
    // stays. Type 0 is open and is filled in from the name.
    EXPECT_EQ(Fit_Profile_Type_To_Catalogue(&handle, &type), 0);
    EXPECT_EQ(type, 11);
    type = 0;
    EXPECT_EQ(Fit_Profile_Type_To_Catalogue(&handle, &type), 1);
    EXPECT_EQ(type, 12);
    // The first letter is not enough to tell the types apart: R88.9X5 gives 9 but RR100X5 gives 8,
    // and 1/2IPE300 gives 15 where IPE300 gives 4.
    struct Case {
        const char *name;
        int type;
    } cases[] = {{"HE300B", 5},  {"IPE300", 4}, {"DIL20", 7},   {"S100", 10},
                 {"W200", 13},   {"C100", 6},   {"T100", 11},   {"1/2IPE300", 15},
                 {"L100X10", 3}, {"Z100", 14},  {"R88.9X5", 9}, {"RR100X5", 8}};
    for (const Case &c : cases) {
        snprintf(handle.name, sizeof handle.name, "%-39s", c.name);
        type = 0;
        EXPECT_EQ(Fit_Profile_Type_To_Catalogue(&handle, &type), 1) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        // The type just filled in must be accepted when it is handed back with the same name.
        EXPECT_EQ(Fit_Profile_Type_To_Catalogue(&handle, &type), 1) << c.name;
    }
    snprintf(handle.name, sizeof handle.name, "%-39s", "F100X10");
    type = 0;
    EXPECT_EQ(Fit_Profile_Type_To_Catalogue(&handle, &type), 0);
    EXPECT_EQ(type, 0);
}

// Both roads, the older table and the catalogue of the profile manager, give one
// profile the same record.
TEST_F(ProfileDefaults, CatalogueRoadAgreesWithTheTable) {
    Profile_Record by_table, by_catalogue;
    Init_Profile_Record(&by_table);
    ASSERT_EQ(Set_Profile_From_Name(&by_table, "HE300B"), 0);
    Profile_Record angle_by_table;
    ASSERT_EQ(Init_Profile_L100X10(&angle_by_table), 0);

    test_files::Temp_Directory exec;
    test_files::Environment_Variable exec_variable("EXEC", exec.Path());
    test_files::Write_File(exec.File(Profile_Manager_Program), "#!/bin/sh\n");
    chmod(exec.File(Profile_Manager_Program).c_str(), 0755);
    // The records above were filled without the manager, and that decision is remembered. Without
    // this reset the program placed in EXEC would go unnoticed and both records would come from
    // the same table.
    test_files::Reset_Profile_Modules();
    Init_Profile_Record(&by_catalogue);
    ASSERT_EQ(by_catalogue.pm_available, 1);
    ASSERT_EQ(Set_Profile_From_Name(&by_catalogue, "HE300B"), 0);
    EXPECT_TRUE(Compare_Profile_Record(&by_table, &by_catalogue));
    EXPECT_DOUBLE_EQ(by_catalogue.A, by_table.A);
    EXPECT_DOUBLE_EQ(by_catalogue.W_pl_y, by_table.W_pl_y);
    EXPECT_DOUBLE_EQ(by_catalogue.I_T, by_table.I_T);

    Profile_Record angle;
    ASSERT_EQ(Init_Profile_L100X10(&angle), 0);
    // The catalogue spells the name with blanks where the older table gives L100X10, so the angle
    // is compared by its values and not by its name.
    EXPECT_STREQ(angle.name, "L 100 X 10");
    EXPECT_DOUBLE_EQ(angle.A, angle_by_table.A);
    EXPECT_NEAR(angle.alpha, 45.0, 1e-4);
    EXPECT_NEAR(angle.I_yz, angle_by_table.I_yz, 1e-6);
    Profile_Record tube;
    EXPECT_EQ(Init_Profile_R88_9x5(&tube), 0);
    EXPECT_EQ(tube.hot_formed, 1);
    // Area of a ring with outer diameter 88.9 and wall 5: pi * (88.9 - 5) * 5 = 1317.898 mm².
    EXPECT_NEAR(tube.A, 1317.898, 0.001);
}

class ProfileNames : public Profile_Data_Test {};

TEST_F(ProfileNames, WNamesAndFamiliesWithoutType) {
    std::vector<float> v(35, 0.0f);
    // Table lengths are in cm, so 20 here is the 200 mm expected of rec.h below.
    v[0] = 20.0f;
    v[1] = 10.0f;
    v[2] = 0.6f;
    v[3] = 1.0f;
    v[25] = 1.2f;
    Write_Data("PROFIL", Profil_Record("F100X10", v, "   F") + Profil_Record("W200X10", v));
    Profile_Record rec;
    Init_Profile_Record(&rec);
    Reset_Steel_Material(&rec.material);
    // Marks the strengths as the user's own, so that setting the profile by name keeps the 275
    // given here.
    rec.material.user_values = 1;
    rec.material.fy_40 = 275.0;
    ASSERT_EQ(Set_Profile_From_Name(&rec, "W200X10"), 0);
    EXPECT_EQ(rec.type, 13);
    EXPECT_EQ(rec.material.fy_40, 275.0);
    EXPECT_NEAR(rec.h, 200.0, 1e-4);
    // The name does stand in the table written above, so this failure comes from the missing type
    // and not from the lookup.
    EXPECT_EQ(Set_Profile_From_Name(&rec, "F100X10"), 1); // flat bars have no catalogue type
}

} // namespace
