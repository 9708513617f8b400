// The check-section builder: key cache, solid and value tables, standard models, the user
// section reader, and the stresses at the check points.
#include "member/check_section_build.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "section/check_section_tables.h"
#include "section/section_cache.h"
#include "member/solid_sections.h"
#include "member/standard_models.h"
#include "section/dwqb_model.h"
#include "section/dwqb_switches.h"
#include "tests/support/test_files.h"

namespace {

class Check_Build : public ::testing::Test {
  protected:
    void SetUp() override { Reset_All(); }
    void TearDown() override { Reset_All(); }
    static void Reset_All() {
        Reset_Check_Section_Build();
        Reset_Check_Section_Tables();
        Reset_Section_Cache();
        Reset_DWQB_Engine();
        Reset_DWQB_Switches();
    }
};

struct Request {
    int32_t key[CHECK_KEY_WORDS] = {};
    float slots[CHECK_SLOT_COUNT] = {};
    char name[CHECK_NAME_SIZE] = "    ";
    Request(int type, std::initializer_list<float> values) {
        key[CHECK_KEY_TYPE] = type;
        int k = 0;
        for (float v : values)
            slots[CHECK_VALUE_FIRST + k++] = v;
    }
    int Build(int kind, FILE *file = nullptr, FILE *messages = nullptr) {
        return Build_Check_Section(nullptr, key, name, slots, kind, file, messages);
    }
};

TEST_F(Check_Build, Same_Key_Reuses_The_Section_And_Invalidation_Rebuilds) {
    Request r(1, {30, 15, 0.71f, 1.07f});
    ASSERT_LT(r.Build(2), 1);
    EXPECT_EQ(Check_Tables.section_kind, 2);
    EXPECT_EQ(Check_Tables.n_points, 5 * 33);
    // A mark in the engine's values survives a repeated request: nothing was computed.
    DWQB_Values.value[DWQB_V_A] = -1;
    ASSERT_EQ(r.Build(3), 0);
    EXPECT_EQ(Check_Tables.section_kind, 3);
    EXPECT_EQ(DWQB_Values.value[DWQB_V_A], -1);
    Invalidate_Section_Cache();
    ASSERT_LT(r.Build(3), 1);
    EXPECT_NEAR(DWQB_Values.value[DWQB_V_A], 2 * 15 * 1.07 + (30 - 1.07) * 0.71, 0.05);
}

// The engine's generation: a repeated request keeps it (the section stays); a new section, an
// invalidation and a reset each change it, so that what was noted under one number still
// belongs to the section held while the number stays.
TEST_F(Check_Build, Generation_Changes_With_The_Held_Section_Only) {
    Request r(1, {30, 15, 0.71f, 1.07f}), other(1, {40, 15, 0.71f, 1.07f});
    ASSERT_LT(r.Build(2), 1);
    const unsigned built = Section_Cache_Generation();
    ASSERT_EQ(r.Build(4), 0);
    EXPECT_EQ(Section_Cache_Generation(), built);
    ASSERT_LT(other.Build(4), 1);
    const unsigned rebuilt = Section_Cache_Generation();
    EXPECT_NE(rebuilt, built);
    Invalidate_Section_Cache();
    const unsigned invalidated = Section_Cache_Generation();
    EXPECT_NE(invalidated, rebuilt);
    Reset_Section_Cache();
    EXPECT_NE(Section_Cache_Generation(), invalidated);
}

// The builder's memory of its last key serves only the very same request on the section it
// built: a repeated request keeps the engine's values (nothing computed) and takes its own kind
// (a solid bar's kind 1 becomes 5, kind 2 becomes 6), while other dimensions, a turned name, a
// placement, an invalidation or a new epoch build again. Each step gives with the memory what it
// gives without it.
TEST_F(Check_Build, Kept_Key_Serves_Only_The_Same_Request_On_The_Same_Section) {
    Request i_section(1, {30, 15, 0.71f, 1.07f}), deeper(1, {40, 15, 0.71f, 1.07f});
    Request turned(1, {30, 15, 0.71f, 1.07f}), bar(11, {10, 1});
    turned.name[0] = '-';
    const double placement[3] = {5, 0, 0};
    enum Before { NONE, INVALIDATE, NEW_EPOCH };
    struct Step {
        Request *r;
        int kind;
        const double *placement;
        Before before;
        int kind_after;
    } steps[] = {
        {&i_section, 2, nullptr, NONE, 2}, {&i_section, 3, nullptr, NONE, 3},
        {&i_section, 3, nullptr, NONE, 3}, {&deeper, 3, nullptr, NONE, 3},
        {&i_section, 4, nullptr, NONE, 4}, {&turned, 4, nullptr, NONE, 4},
        {&turned, 4, nullptr, NONE, 4},    {&i_section, 4, placement, NONE, 4},
        {&i_section, 4, nullptr, NONE, 4}, {&i_section, 4, nullptr, INVALIDATE, 4},
        {&i_section, 4, nullptr, NEW_EPOCH, 4}, {&bar, 1, nullptr, NONE, 5},
        {&bar, 1, nullptr, NONE, 5},       {&bar, 2, nullptr, NONE, 6},
        {&bar, 2, nullptr, NONE, 6},       {&i_section, 2, nullptr, NONE, 2},
    };
    struct Outcome {
        int result, kind, n_points;
        double A, y0, z0;
        bool computed;
    };
    auto run = [&](int keep) {
        Reset_All();
        unsigned epoch = 5;
        Keep_Check_Section_Keys(keep, epoch);
        std::vector<Outcome> out;
        for (const Step &step : steps) {
            if (step.before == INVALIDATE)
                Invalidate_Section_Cache();
            if (step.before == NEW_EPOCH)
                Keep_Check_Section_Keys(keep, ++epoch);
            DWQB_Values.value[DWQB_V_A] = -1; // kept unless the section is computed again
            const Request &r = *step.r;
            const int result = Build_Check_Section(step.placement, r.key, r.name, r.slots,
                                                   step.kind, nullptr, nullptr);
            out.push_back({result, Check_Tables.section_kind, Check_Tables.n_points,
                           DWQB_Values.value[DWQB_V_A], Check_Tables.point_y[0],
                           Check_Tables.point_z[0], DWQB_Values.value[DWQB_V_A] != -1});
        }
        Keep_Check_Section_Keys(0, epoch);
        return out;
    };
    const std::vector<Outcome> kept = run(1), fresh = run(0);
    const bool computed[] = {true,  false, false, true, true,  true,  false, true,
                             true,  true,  false, true, false, false, false, true};
    ASSERT_EQ(kept.size(), std::size(steps));
    for (size_t i = 0; i < kept.size(); i++) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        EXPECT_LT(kept[i].result, 1);
        EXPECT_EQ(kept[i].kind, steps[i].kind_after);
        EXPECT_EQ(kept[i].computed, computed[i]);
        EXPECT_EQ(kept[i].result, fresh[i].result);
        EXPECT_EQ(kept[i].kind, fresh[i].kind);
        EXPECT_EQ(kept[i].n_points, fresh[i].n_points);
        EXPECT_EQ(kept[i].computed, fresh[i].computed);
        EXPECT_EQ(memcmp(&kept[i].A, &fresh[i].A, sizeof(double)), 0);
        EXPECT_EQ(memcmp(&kept[i].y0, &fresh[i].y0, sizeof(double)), 0);
        EXPECT_EQ(memcmp(&kept[i].z0, &fresh[i].z0, sizeof(double)), 0);
    }
}

// Parametrised I: the model on the centre lines, c/t of the flanges (b/2 - t_w/2 - m)/t_f with
// m = min(t_w, t_f), of the web (h - 2 t_f - 2 m)/t_w.
TEST_F(Check_Build, Standard_I_Model_Fills_The_Part_Table) {
    Request r(1, {30, 15, 0.71f, 1.07f});
    ASSERT_LT(r.Build(2), 1);
    ASSERT_EQ(Check_Tables.n_parts, 5);
    const double m = 0.71;
    EXPECT_EQ(Check_Tables.part_support[0], PART_OUTSTAND_FREE_AT_START);
    EXPECT_NEAR(Check_Tables.part_c_t[0], (7.5 - 0.355 - m) / 1.07, 1e-5);
    EXPECT_EQ(Check_Tables.part_support[2], PART_INTERNAL);
    EXPECT_NEAR(Check_Tables.part_c_t[2], (30 - 2 * 1.07 - 2 * m) / 0.71, 1e-4);
    EXPECT_EQ(Check_Tables.part_ends[2][0], 66);
    EXPECT_EQ(Check_Tables.part_ends[2][1], 96);
    // Centred on its outline box.
    double ymin = 1e9, ymax = -1e9;
    for (int i = 0; i < DWQB_Definition.n_nodes; i++) {
        ymin = std::fmin(ymin, DWQB_Definition.node_y[i]);
        ymax = std::fmax(ymax, DWQB_Definition.node_y[i]);
    }
    EXPECT_NEAR(ymin, -7.5, 1e-5);
    EXPECT_NEAR(ymax, 7.5, 1e-5);

    // Type 14: the same I turned by +90 degrees: the web lies along y.
    Request t(14, {30, 15, 0.71f, 1.07f});
    ASSERT_LT(t.Build(2), 1);
    const int a = DWQB_Definition.line_start[2], b = DWQB_Definition.line_end[2];
    EXPECT_NEAR(DWQB_Definition.node_z[a], DWQB_Definition.node_z[b], 1e-5);
    EXPECT_NEAR(std::fabs(DWQB_Definition.node_y[a] - DWQB_Definition.node_y[b]), 30 - 1.07, 1e-4);
}

// The shape by the name's characters (no catalogue count): lines of each shape, the circular
// wall's c/t D/t = 16 / 0.8 = 20, the U's bottom flange free at its end, an L whose second
// thickness is missing, and an unknown name with no model at all.
TEST_F(Check_Build, Standard_Model_Shape_By_Name) {
    struct Case {
        const char *name;
        int lines;
    } cases[] = {{"HEA 200", 5}, {"TB 100", 3}, {"\xABIPE 200", 3}, {"1/2IPE 200", 3},
                 {"MSH 100", 4}, {"QR 100", 4}, {"RR 100", 4},      {"RO 160x8", 16},
                 {"U 200", 3},   {"L 100", 2},  {"X 100", 0}};
    const float d[26] = {16, 8, 0.8f, 0.005f};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All();
        int table = 0;
        EXPECT_EQ(Build_Standard_Profile_Model(0, c.name, d, &table), 0);
        EXPECT_EQ(table, 1);
        EXPECT_EQ(DWQB_Definition.n_lines, c.lines);
        EXPECT_EQ(Check_Tables.n_parts, c.lines);
        if (c.name[0] == 'R' && c.name[1] == 'O') {
            for (int i = 0; i < 16; i++) {
                EXPECT_EQ(Check_Tables.part_support[i], PART_CIRCULAR_WALL) << i;
                EXPECT_NEAR(Check_Tables.part_c_t[i], 20, 1e-5) << i;
            }
        }
        if (c.name[0] == 'U') {
            EXPECT_EQ(Check_Tables.part_support[2], PART_OUTSTAND_FREE_AT_END);
        }
        if (c.name[0] == 'L') { // d3 below 0.01: both legs 0.8 thick
            EXPECT_NEAR(DWQB_Definition.line_t[0], 0.8, 1e-6);
            EXPECT_NEAR(DWQB_Definition.line_t[1], 0.8, 1e-6);
        }
    }
}

TEST_F(Check_Build, Flat_Bar_Becomes_A_Four_Point_Table) {
    // Width value 1 = 1 cm, height value 0 = 10 cm; kind 1 becomes 5.
    Request r(11, {10, 1});
    ASSERT_EQ(r.Build(1), 0);
    EXPECT_EQ(Check_Tables.section_kind, 5);
    ASSERT_EQ(Check_Tables.n_points, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(Check_Tables.point_t[i], 1.0, 1e-6);
    // M_y 100 kNcm: W = 1 * 10^2 / 6 = 16.67 cm3, 6 kN/cm2 at the fibres, opposite signs.
    Calc_Check_Point_Stresses(0, 0, 0, 0, 100, 0, 0, 0);
    EXPECT_NEAR(Check_Tables.sigma[0], 6.0, 1e-4);
    EXPECT_NEAR(Check_Tables.sigma[1], 6.0, 1e-4);
    EXPECT_NEAR(Check_Tables.sigma[2], -6.0, 1e-4);
    // V_z 10 kN: 1.5 V / A = 1.5 kN/cm2 (kinds 5 to 7 take one resultant).
    Calc_Check_Point_Stresses(0, 0, 10, 0, 0, 0, 0, 0);
    EXPECT_NEAR(Check_Tables.tau[0], 1.5, 1e-5);
}

// A section given by values: area, I_y, the two moduli; two points on the z axis (kind 3).
TEST_F(Check_Build, Section_Given_By_Values_Takes_Two_Points) {
    Request r(-1, {0.002f, 2e-5f, 2e-4f, 2e-4f}); // 20 cm2, 2000 cm4, W 200 cm3
    ASSERT_EQ(r.Build(3), 0);
    ASSERT_EQ(Check_Tables.n_points, 2);
    Calc_Check_Point_Stresses(10, 0, 0, 0, 100, 0, 0, 0);
    EXPECT_NEAR(Check_Tables.sigma[0], 0.5 + 0.5, 1e-5);
    EXPECT_NEAR(Check_Tables.sigma[1], 0.5 - 0.5, 1e-5);
    EXPECT_NEAR(Check_Tables.extreme_value[6], 1.0, 1e-5);
}

// A placement of dy 5 cm with angle 0 moves the points, the centroid and the extents of a
// section given by values by 5 cm in y and leaves z.
TEST_F(Check_Build, Placement_Moves_Points_And_Centroid) {
    Request r(-1, {0.002f, 2e-5f, 2e-4f, 2e-4f});
    ASSERT_EQ(r.Build(3), 0);
    ASSERT_EQ(Check_Tables.n_points, 2);
    const double y0[2] = {Check_Tables.point_y[0], Check_Tables.point_y[1]};
    const double z0[2] = {Check_Tables.point_z[0], Check_Tables.point_z[1]};
    const double *v = DWQB_Values.value;
    const double c0[2] = {v[DWQB_V_YC], v[DWQB_V_ZC]};
    const double y_min = v[DWQB_V_Y_MIN], y_max = v[DWQB_V_Y_MAX];
    const double placement[3] = {5, 0, 0};
    ASSERT_EQ(Build_Check_Section(placement, r.key, r.name, r.slots, 3, nullptr, nullptr), 0);
    for (int i = 0; i < 2; i++) {
        EXPECT_NEAR(Check_Tables.point_y[i], y0[i] + 5, 1e-9) << i;
        EXPECT_NEAR(Check_Tables.point_z[i], z0[i], 1e-9) << i;
    }
    EXPECT_NEAR(v[DWQB_V_YC], c0[0] + 5, 1e-9);
    EXPECT_NEAR(v[DWQB_V_ZC], c0[1], 1e-9);
    EXPECT_NEAR(v[DWQB_V_Y_MIN], y_min + 5, 1e-9);
    EXPECT_NEAR(v[DWQB_V_Y_MAX], y_max + 5, 1e-9);
}

const char profa_head[] = "\n#Q000001\n 7 0 /\n 'Blech 100x10' /\n";

std::string Profa_Block(int nodes, int edges, int bad_node = 0) {
    std::string s = profa_head;
    char line[80];
    snprintf(line, sizeof line, " %d\n", nodes);
    s += line;
    for (int i = 1; i <= nodes; i++) {
        snprintf(line, sizeof line, " %d %d.0 0.0\n", i, i - 1);
        s += line;
    }
    snprintf(line, sizeof line, " %d\n", edges);
    s += line;
    for (int i = 1; i <= edges; i++) {
        snprintf(line, sizeof line, " %d %d %d 1.0\n", i, i, bad_node && i == edges ? bad_node : i + 1);
        s += line;
    }
    return s;
}

TEST_F(Check_Build, User_Section_Is_Read_Behind_Its_Marker) {
    test_files::Temp_Directory dir;
    std::string path = dir.File("sections.txt");
    test_files::Write_File(path, Profa_Block(11, 10));
    FILE *f = fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    Request r(99, {});
    snprintf(r.name, sizeof r.name, "    #Q000001");
    ASSERT_EQ(r.Build(2, f), 0);
    EXPECT_EQ(DWQB_Definition.header[0], 7);
    EXPECT_STREQ(DWQB_Definition.name, "Blech 100x10");
    EXPECT_EQ(DWQB_Definition.n_lines, 10);
    EXPECT_NEAR(DWQB_Values.value[DWQB_V_A], 10.0, 1e-6);
    fclose(f);
}

struct Bad_Profa {
    const char *what;
    std::string text;
    const char *message;
};

TEST_F(Check_Build, Broken_User_Sections_Fail_With_99_And_Stay_Failed) {
    std::string long_line = profa_head + std::string(" 2\n 1 0 0 ") + std::string(120, '0') +
                            "\n 2 1 0\n 1\n 1 1 2 1.0\n";
    const Bad_Profa cases[] = {
        {"101 nodes", Profa_Block(101, 1), "Es sind zuviele Knoten im Q9-PROFA-Profil vorhanden."},
        {"101 edges", Profa_Block(2, 101), "Es sind zuviele Kanten im Q9-PROFA-Profil vorhanden."},
        {"unknown node", Profa_Block(3, 2, 9), ""},
        {"negative count", std::string(profa_head) + " -2\n", ""},
        {"long line", long_line, ""},
        {"no marker", "\n#Q000002\n 1 0\n", ""},
    };
    for (const Bad_Profa &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All();
        test_files::Temp_Directory dir;
        std::string path = dir.File("sections.txt");
        test_files::Write_File(path, c.text);
        FILE *f = fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        std::string messages_path = dir.File("messages.txt");
        FILE *messages = fopen(messages_path.c_str(), "w");
        Request r(99, {});
        snprintf(r.name, sizeof r.name, "    #Q000001");
        EXPECT_EQ(r.Build(2, f, messages), 99);
        EXPECT_EQ(Check_Tables.section_kind, 0);
        // The same request again is not read again.
        EXPECT_EQ(r.Build(2, f, messages), 1);
        fclose(messages);
        fclose(f);
        std::string written = test_files::Read_File(messages_path);
        EXPECT_EQ(written, c.message[0] ? " " + std::string(c.message) + "\n" : "");
    }
    Reset_All();
    Request none(99, {});
    snprintf(none.name, sizeof none.name, "    #Q000001");
    EXPECT_EQ(none.Build(2, nullptr), 99);
}

// Square 10 x 10 cm: I_T = 0.1406 a^4 = 1405.8 cm4, W_T = 0.208 a^3 = 208.2 cm3 (series
// stops at n = 11); flat 20 x 1: I_T = W_T = 6.457.
TEST_F(Check_Build, Rectangle_Torsion_By_Its_Series) {
    double it = 0;
    EXPECT_NEAR(Calc_Rectangle_Torsion(&it, 10, 10), 208.2, 0.1);
    EXPECT_NEAR(it, 1405.8, 0.1);
    EXPECT_NEAR(Calc_Rectangle_Torsion(&it, 1, 20), 6.457, 0.001);
    EXPECT_NEAR(it, 6.457, 0.001);
    EXPECT_NEAR(Calc_Rectangle_Torsion(&it, 20, 1), 6.457, 0.001);
    EXPECT_EQ(Calc_Rectangle_Torsion(&it, 0, 5), 0.0);
    EXPECT_EQ(it, 0.0);
    // Circular bar D 4 cm: A = 12.566, I = 12.566, I_T = 25.13, W_T = 12.566, A_v = 0.75 A.
    const float p[2] = {4, 0};
    double v[17];
    Calc_Solid_Section_Values(4, p, v, 17);
    EXPECT_NEAR(v[0], 12.566, 0.001);
    EXPECT_NEAR(v[8], 12.566, 0.001);
    EXPECT_NEAR(v[10], 25.133, 0.001);
    EXPECT_NEAR(v[1], 12.566, 0.001);
    EXPECT_NEAR(v[6], 9.425, 0.001);
    const float tube[2] = {4, 3};
    Calc_Solid_Section_Values(4, tube, v, 17);
    EXPECT_NEAR(v[6], v[0] / 2, 1e-9);
}

// Solid T, stem 10 x 1 cm under a flange 10 x 1 cm: A = 20, z_s = (10 x 5 + 10 x 10.5) / 20
// = 7.75 cm from the stem's end (in the stem), I_y = 10 (100/12 + 2.75^2) + 10 (1/12 + 2.75^2)
// = 235.42 cm4; S at the axis = 1 x 7.75^2 / 2 = 30.03 cm3 (from above: 10 x 2.75 + 2.25^2 / 2,
// the same), so tau_max = V S / (I t) and the shear area I t / S = 7.839 cm2 (the
// older 2 I / (h - z_s)^2 gave 44.6 cm2, more than the whole area).
TEST_F(Check_Build, Solid_T_Shear_Area_From_The_First_Moment) {
    const float t[4] = {1, 1, 10, 10};
    double v[17];
    Calc_Solid_Section_Values(2, t, v, 17);
    EXPECT_NEAR(v[0], 20, 1e-9);
    EXPECT_NEAR(v[12], 7.75, 1e-9);
    EXPECT_NEAR(v[8], 235.417, 0.001);
    EXPECT_NEAR(v[6], 7.839, 0.001);
    // The axis in the flange: stem 2 x 1, flange 20 x 2: A = 42, z_s = (2 + 40 x 3) / 42
    // = 2.905 cm, I_y = 2 (4/12 + 1.905^2) + 40 (4/12 + 0.095^2) = 21.62 cm4,
    // S = 2 x 1.905 + 20 x 0.905^2 / 2 = 11.995 cm3 (from above 20 x 1.095^2 / 2, the same),
    // shear area 21.62 x 20 / 11.995 = 36.05 cm2.
    const float f[4] = {1, 2, 20, 2};
    Calc_Solid_Section_Values(2, f, v, 17);
    EXPECT_NEAR(v[12], 122.0 / 42, 1e-6);
    EXPECT_NEAR(v[8], 21.619, 0.001);
    EXPECT_NEAR(v[6], 36.05, 0.01);
}

// A rectangle 10 cm wide and 20 cm high given by its values, kind 1: four corner points,
// each 10 cm thick (the smaller extent). M_y 100 kNcm over W = 10 x 20^2 / 6 = 666.7 cm3 gives
// 0.15 kN/cm2, tension at the points of the largest z (0, 1); M_z over 20 x 10^2 / 6 = 333.3
// cm3 gives 0.30, tension at the largest y (0, 2). Without a shear area for V_z there is no
// shear stress from V_z.
TEST_F(Check_Build, Rectangle_Given_By_Values_Takes_Four_Corners) {
    const float D[17] = {200,      6666.667f, 666.667f, -666.667f, 0,   1666.667f,
                         333.333f, -333.333f, 133.333f, 50,        400, 0,
                         0,        -5,        5,        -10,       10};
    Fill_Check_Value_Table(1, D);
    Check_Tables.section_kind = 1;
    ASSERT_EQ(Check_Tables.n_points, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(Check_Tables.point_t[i], 10, 1e-6) << i;
    Calc_Check_Point_Stresses(0, 0, 0, 0, 100, 0, 0, 0);
    const double s_my[4] = {0.15, 0.15, -0.15, -0.15};
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(Check_Tables.sigma[i], s_my[i], 1e-5) << i;
    Calc_Check_Point_Stresses(0, 0, 0, 0, 0, 100, 0, 0);
    const double s_mz[4] = {0.30, -0.30, 0.30, -0.30};
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(Check_Tables.sigma[i], s_mz[i], 1e-5) << i;
    Calc_Check_Point_Stresses(0, 0, 10, 0, 0, 0, 0, 0);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Check_Tables.tau[i], 0.0) << i;
    // V_y over its shear area 133.3 cm2: 0.075 kN/cm2.
    Calc_Check_Point_Stresses(0, 10, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(Check_Tables.tau[0], 0.075, 1e-5);
}

TEST_F(Check_Build, Check_Part_Query) {
    Check_Tables.n_parts = 2;
    Check_Tables.part_support[0] = PART_INTERNAL;
    Check_Tables.part_c_t[0] = 0.4;
    Check_Tables.part_ends[0][0] = 0;
    Check_Tables.part_ends[0][1] = 30;
    Check_Tables.sigma[0] = 10;
    Check_Tables.sigma[30] = 20;
    Check_Tables.part_end_shift[0][0] = 0.25;
    Check_Tables.part_support[1] = PART_NOT_CLASSIFIED;
    double ct, s0, s1;
    EXPECT_EQ(Get_Check_Part(0, &ct, &s0, &s1), PART_INTERNAL);
    EXPECT_EQ(ct, 1.0);
    EXPECT_NEAR(s0, 125.0, 1e-9);
    EXPECT_NEAR(s1, 200.0, 1e-9);
    EXPECT_EQ(Get_Check_Part(1, &ct, &s0, &s1), PART_NOT_CLASSIFIED);
    EXPECT_EQ(ct, 0.0);
    EXPECT_EQ(Get_Check_Part(2, &ct, nullptr, nullptr), PART_NOT_CLASSIFIED);
    EXPECT_EQ(Get_Check_Part(-1, nullptr, nullptr, nullptr), PART_NOT_CLASSIFIED);
}

TEST_F(Check_Build, Force_Adaptation_By_Section_Kind) {
    // Kind 2 with alpha 90 degrees: V_y' = V_z, V_z' = -V_y, M_y' = M_z, M_z' = -M_y.
    double N = 1, Vy = 2, Vz = 3, T = 4, My = 5, Mz = 6, Tw = 7, B = 8;
    Transform_Forces_To_Principal_Axes(&N, &Vy, &Vz, &T, &My, &Mz, &Tw, &B, M_PI / 2, 2);
    EXPECT_NEAR(Vy, 3, 1e-12);
    EXPECT_NEAR(Vz, -2, 1e-12);
    EXPECT_NEAR(My, 6, 1e-12);
    EXPECT_NEAR(Mz, -5, 1e-12);
    EXPECT_EQ(Tw, 7);
    EXPECT_EQ(B, 8);
    // Kind 7: one resultant moment of 5 from 3 and 4; kind 0 clears.
    N = 1, Vy = 2, Vz = 3, T = -4, My = 3, Mz = 4, Tw = 7, B = 8;
    Transform_Forces_To_Principal_Axes(&N, &Vy, &Vz, &T, &My, &Mz, &Tw, &B, 0, 7);
    EXPECT_NEAR(My, 5, 1e-12);
    EXPECT_EQ(Mz, 0);
    EXPECT_EQ(T, 4);
    Transform_Forces_To_Principal_Axes(&N, &Vy, &Vz, &T, &My, &Mz, &Tw, &B, 0, 0);
    EXPECT_EQ(N, 0);
    EXPECT_EQ(B, 0);
    // Moving forces there and back gives them back.
    double f[8] = {10, 2, 3, 0, 50, 60, 7, 80}, g[8];
    memcpy(g, f, sizeof f);
    Move_Section_Forces(1, 2, 0.5, 0.3, 3, 4, 5, 6, g);
    Move_Section_Forces_Back(0, 1, 2, 0.5, 0.3, 3, 4, 5, 6, g);
    for (int k = 0; k < 8; k++)
        EXPECT_NEAR(g[k], f[k], 1e-9) << k;
}

TEST_F(Check_Build, Empty_Table_Gives_Zero_Extremes) {
    Check_Tables.extreme_value[3] = 5;
    Check_Tables.extreme_index[3] = 7;
    EXPECT_EQ(Calc_Check_Point_Stresses(1, 1, 1, 1, 1, 1, 1, 1), 0);
    EXPECT_EQ(Check_Tables.extreme_value[3], 0);
    EXPECT_EQ(Check_Tables.extreme_index[3], 0);
}

} // namespace

namespace {

// With the options of the profile hand-over a parametrised I takes its closed-form values
// (A 72, I 10786.5 cm4 of the gross rectangles), and its fibre stresses follow them:
// M_y 1000 kNcm over W 719.1 cm3.
TEST_F(Check_Build, Parametrised_Shape_Takes_Closed_Form_Values) {
    Check_Section_Value_Options = 0x1E01E;
    Request r(1, {30, 15, 1, 1.5f});
    ASSERT_LT(r.Build(1), 1);
    EXPECT_NEAR(DWQB_Values.value[DWQB_V_A], 72, 1e-6);
    EXPECT_NEAR(DWQB_Values.value[DWQB_V_I1], 10786.5, 1e-3);
    EXPECT_NEAR(DWQB_Values.value[DWQB_V_IT], 42.1155, 1e-3);
    Calc_Check_Point_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(Check_Tables.extreme_value[6], 1000 / 719.1, 0.001);
}

} // namespace
