// Check-record key accessors, the stresses of a partial-section group and grade keys.
#include "model/check_records.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section/tsg_group.h"

namespace {

TEST(Check_Records, KeysAndBlocksOfTheThreeRecords) {
    TSV_Check_Record tsv = {};
    Set_TSV_Profile_Key(nullptr, &tsv, 0x1000013);
    EXPECT_EQ(Get_TSV_Profile_Key(nullptr, &tsv), 0x1000013);
    EXPECT_EQ(Get_TSV_Profile_Dims(nullptr, &tsv), &tsv.dims[0]);
    PLO_Check_Record plo = {};
    Set_PLO_Profile_Key(nullptr, &plo, 5);
    EXPECT_EQ(Get_PLO_Profile_Key(nullptr, &plo), 5);
    EXPECT_EQ(Get_PLO_Profile_Dims(nullptr, &plo), &plo.settings);
    Line_TSV_Check_Record line = {};
    Set_Line_TSV_Profile_Key(nullptr, &line, -1);
    EXPECT_EQ(Get_Line_TSV_Profile_Key(nullptr, &line), -1);
    EXPECT_EQ(Get_Line_TSV_Profile_Dims(nullptr, &line), &line.settings[0]);
}

TEST(Check_Records, GroupStresses) {
    TSG_Group g = {};
    g.number = 7;
    g.y = 1;
    g.z = 2;
    g.angle = 0.5;
    const double forces[8] = {1, 10, 20, 30, 4, 5, 40, 6}; // N V_y V_z T_t M_y M_z T_w B
    TSG_Group_Result r;
    // Only c and g_t: tau = g_t |c T_t|, no shear forces.
    g.c[6] = 0.25;
    g.stress[2] = 2;
    ASSERT_EQ(Calc_TSG_Group_Stresses(forces, &g, 23.5, &r), 1);
    EXPECT_EQ(r.number, 7);
    EXPECT_EQ(r.third, 0.5);
    EXPECT_EQ(r.F_y, 0.0);
    EXPECT_EQ(r.F_z, 0.0);
    EXPECT_NEAR(r.tau, 2 * 0.25 * 30, 1e-12);
    EXPECT_NEAR(r.U, 15 * std::sqrt(3.0) / 23.5, 1e-12);
    // Shear shares: F_y = a11 V_y + a12 V_z + a13 T_w + a14 T_t, likewise F_z.
    g = TSG_Group{};
    const double c[9] = {0.5, 0.1, 0.2, 0.3, 0.01, 0.02, 0, 0.03, 0.04};
    for (int i = 0; i < 9; ++i)
        g.c[i] = c[i];
    g.stress[0] = 0.1;
    g.stress[1] = 0.2;
    ASSERT_EQ(Calc_TSG_Group_Stresses(forces, &g, 0, &r), 1);
    EXPECT_NEAR(r.F_y, 5 + 2 + 0.4 + 0.9, 1e-12);
    EXPECT_NEAR(r.F_z, 2 + 6 + 0.8 + 1.2, 1e-12);
    EXPECT_NEAR(r.tau, std::hypot(0.1 * 8.3, 0.2 * 10.0), 1e-12);
    EXPECT_EQ(r.U, 0.0); // f = 0
    r.number = 99;
    EXPECT_EQ(Calc_TSG_Group_Stresses(nullptr, &g, 1, &r), 0);
    EXPECT_EQ(Calc_TSG_Group_Stresses(forces, nullptr, 1, &r), 0);
    EXPECT_EQ(r.number, 99);
    EXPECT_EQ(Calc_TSG_Group_Stresses(forces, &g, 1, nullptr), 0);
}

TEST(Check_Records, GradeKeys) {
    Member_Material_Record steel = {1}, alu = {2};
    EXPECT_EQ(Make_Grade_Key(nullptr, 5), 0x10005);
    EXPECT_EQ(Make_Grade_Key(&steel, 0x12345), 0x12345);
    EXPECT_EQ(Make_Grade_Key(&alu, 0x12345), 0x2345);
    EXPECT_EQ(Make_Grade_Key(&alu, 0x8003), 0x8003);
}

} // namespace
