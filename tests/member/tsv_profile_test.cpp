// Partial-internal-forces check of a profile: the plate models of catalogue profiles and
// parametrised shapes in the check record, and the plastic shape factors against the
// plastic moduli of the plates and the published elastic moduli.
#include <gtest/gtest.h>

#include <cmath>

#include "member/check_selection.h"
#include "member/tsv_profile.h"
#include "model/check_records.h"
#include "profile/profile_table.h"
#include "tests/section/section_fixture.h"
#include "tests/support/profile_tables.h"

namespace {

class TSV_Profile : public Engine_Test {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

// I section of the member check, centred at mid-height (cm): flange halves from the
// tips to the web, the web last.
void Build_Centred_I(double h, double b, double tw, double tf, double r) {
    Reset_DWQB_Section();
    const double z = (h - tf) / 2;
    Add_DWQB_Node(1, b / 2, -z);
    Add_DWQB_Node(2, 0, -z);
    Line_Plate_Data p = {};
    p.t_start = p.t_end = tf;
    p.r_right_end = r;
    Add_DWQB_Line(1, 0, 1, 2, &p);
    Add_DWQB_Node(3, -b / 2, -z);
    p.r_right_end = 0;
    p.r_left_end = r;
    Add_DWQB_Line(2, 0, 3, 2, &p);
    Add_DWQB_Node(4, b / 2, z);
    Add_DWQB_Node(5, 0, z);
    Add_DWQB_Line(3, 0, 4, 5, &p);
    Add_DWQB_Node(6, -b / 2, z);
    p.r_left_end = 0;
    p.r_right_end = r;
    Add_DWQB_Line(4, 0, 6, 5, &p);
    Line_Plate_Data w = {};
    w.t_start = w.t_end = tw;
    w.r_left_start = w.r_right_start = w.r_left_end = w.r_right_end = r;
    Add_DWQB_Line(5, 0, 2, 5, &w);
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
}

// Vertical flat bar h x b centred on the origin.
void Build_Flat_Bar(double h, double b) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, -h / 2);
    Add_DWQB_Node(2, 0, h / 2);
    Add_DWQB_Line_Uniform(1, 1, 2, b);
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
}

Section_Selection Catalogue(const char *name) {
    float values[PROFILE_TABLE_VALUES];
    char code[16];
    return Section_Selection{0, Lookup_Profile_Values(name, values, code), 1};
}

TEST_F(TSV_Profile, RolledISectionPlatesAndShapeFactors) {
    Build_Centred_I(30, 15, 0.71, 1.07, 1.5);
    Section_Selection sel = Catalogue("IPE300");
    ASSERT_GT(sel.source_code, 0);
    TSV_Check_Record check = {};
    ASSERT_EQ(Check_TSV_Resistance(1, &sel, &check, "    IPE300"), 3);
    EXPECT_EQ(check.key, 0x1000013);
    const float *d = check.dims;
    EXPECT_NEAR(d[3], -14.465, 1e-4); // z_o
    EXPECT_NEAR(d[7], 14.465, 1e-4);  // z_u
    EXPECT_NEAR(d[10], 28.93, 1e-4);  // h_s = h - t_f: the web reaches the flange planes
    EXPECT_NEAR(d[11], 0.71, 1e-6);
    EXPECT_NEAR(d[8], 15.0, 1e-6);
    // Plastic moduli of the three plates over the published elastic moduli (557.1 and
    // 80.5 cm^3); the search stops inside its window 0.995..1, so the factor is up to
    // 0.5 % low.
    const double W_pl_y = 2 * 15 * 1.07 * 14.465 + 0.71 * 28.93 * 28.93 / 4;
    const double W_pl_z = 2 * 1.07 * 15 * 15 / 4;
    EXPECT_NEAR(d[14], W_pl_y / 557.1, 0.01 * W_pl_y / 557.1);
    EXPECT_NEAR(d[15], W_pl_z / 80.5, 0.01 * W_pl_z / 80.5);
    EXPECT_LE(d[14], W_pl_y / 557.1 * 1.001);

    // Turned without the orientation option: the same standard model.
    TSV_Check_Record turned = {};
    ASSERT_EQ(Check_TSV_Resistance(5, &sel, &turned, "-   IPE300"), 3);
    EXPECT_EQ(turned.key, 0x1000053);
    EXPECT_NEAR(turned.dims[10], 28.93, 1e-4);

    // The check of a load: the same as the method on the stored plates.
    TSV_Forces f = {0, 0, 0, 0, 10000, 0, 0, 0};
    TSV_Material m = {23.5, 23.5};
    TSV_Result r;
    EXPECT_EQ(Calc_TSV_I_Section(&f, &m, &sel, &check, "ignored", &r), 1);
    EXPECT_NEAR(r.M_max, 14402.78, 0.01);
    EXPECT_NEAR(r.U, 0.696051, 1e-5);
}

TEST_F(TSV_Profile, CatalogueLookUpMustMatchTheSelection) {
    Build_Centred_I(30, 15, 0.71, 1.07, 1.5);
    Section_Selection sel = Catalogue("IPE300");
    sel.source_code += 1;
    TSV_Check_Record check = {};
    check.key = 77;
    check.dims[14] = 9;
    EXPECT_EQ(Check_TSV_Resistance(1, &sel, &check, "    IPE300"), 2);
    EXPECT_EQ(check.key, 0);
    EXPECT_EQ(check.dims[14], 0.0f);
    EXPECT_EQ(Check_TSV_Resistance(1, nullptr, &check, "    IPE300"), 2);
    EXPECT_EQ(Check_TSV_Resistance(1, &sel, nullptr, "    IPE300"), 2);
    EXPECT_EQ(Check_TSV_Resistance(1, &sel, &check, nullptr), 2);
}

TEST_F(TSV_Profile, FlatBarShapeFactorsOfTheRectangle) {
    Build_Flat_Bar(10, 2);
    Section_Selection sel = {0, 0, 11};
    TSV_Check_Record check = {};
    check.p[0] = 10;
    check.p[1] = 2;
    ASSERT_EQ(Check_TSV_Resistance(1, &sel, &check, "    FL"), 3);
    EXPECT_EQ(check.key & 0xF, TSV_KIND_RECTANGLE);
    EXPECT_NEAR(check.dims[14], 1.5, 1e-5);
    EXPECT_NEAR(check.dims[15], 1.5, 1e-5);
}

// A round bar (disc, kind 14): the ring interaction with r_i = 0 gives
// M_pl = 4/3 f_y r^3 = f_y D^3/6; over W = pi D^3/32 that is 16/(3 pi) = 1.698.
TEST_F(TSV_Profile, RoundBarShapeFactorOfTheDisc) {
    Section_Selection sel = {0, 0, 12};
    TSV_Check_Record check = {};
    check.p[0] = 10;
    ASSERT_EQ(Check_TSV_Resistance(1, &sel, &check, "    RD"), 3);
    EXPECT_EQ(check.key & 0xF, TSV_KIND_DISC);
    EXPECT_NEAR(check.dims[10], 10, 1e-6);
    EXPECT_NEAR(check.dims[11], 5, 1e-6);
    EXPECT_NEAR(Values()[DWQB_V_W1_MAX], M_PI * 1000 / 32, 1e-3);
    // The load-increase search stops inside 0.995..1 of the limit: up to 0.5 % low.
    EXPECT_NEAR(check.dims[14], 16 / (3 * M_PI), 0.01 * 16 / (3 * M_PI));
    EXPECT_NEAR(check.dims[15], 16 / (3 * M_PI), 0.01 * 16 / (3 * M_PI));
}

TEST_F(TSV_Profile, ParametricModels) {
    struct Case {
        int type, options, result, kind;
        int dim; // an entry to check, -1 none
        double expected;
    } cases[] = {
        {1, 0, 3, TSV_KIND_I, 10, 30 - 2 * 1.07},  // h_s = p0 - 2 p3
        {3, 0, 3, TSV_KIND_I, 4, (15 - 0.71) / 2}, // channel: y_w = (p1 - p2)/2
        {2, 0, 3, TSV_KIND_T, 3, (1.07 - 30) / 2},
        {4, 0, 2, 0, -1, 0},
        {4, 1, 3, TSV_KIND_I, 11, 2 * 0.71},
        {5, 1, 2, 0, -1, 0},
        {0, 0, 2, 0, -1, 0},
        {99, 0, 2, 0, -1, 0},
        {12, 0, 3, TSV_KIND_DISC, 11, (30 - 0.71) / 2},
    };
    for (const Case &c : cases) {
        Build_Centred_I(30, 15, 0.71, 1.07, 1.5);
        Section_Selection sel = {0, 0, c.type};
        TSV_Check_Record check = {};
        const float p[8] = {30, 15, 0.71f, 1.07f, 0, 0, 0, 0};
        for (int i = 0; i < 8; ++i)
            check.p[i] = p[i];
        EXPECT_EQ(Check_TSV_Resistance_With_Options(2, &sel, &check, "    X", c.options), c.result)
            << c.type;
        EXPECT_EQ(check.key & 0xF, c.kind) << c.type;
        EXPECT_EQ(check.key != 0, c.result == 3) << c.type;
        if (c.dim >= 0) {
            EXPECT_NEAR(check.dims[c.dim], c.expected, 1e-5) << c.type;
            EXPECT_EQ(check.dims[0], check.dims[4]) << c.type; // O at the web centre
            EXPECT_EQ(check.dims[1], check.dims[5]) << c.type;
        }
    }
}

TEST_F(TSV_Profile, Applicability) {
    Section_Selection sel = {0, 0, 0};
    TSV_Check_Record check = {};
    struct {
        int type, options, expected;
    } cases[] = {{1, 0, 1}, {2, 0, 1},  {2, 1, 0}, {4, 0, 0}, {4, 1, 1},
                 {6, 1, 1}, {14, 1, 1}, {0, 0, 0}, {99, 0, 0}};
    for (auto c : cases) {
        sel.type = c.type;
        EXPECT_EQ(Is_TSV_Applicable(&sel, &check, "    X", c.options), c.expected) << c.type;
    }
    sel = Catalogue("IPE300");
    EXPECT_EQ(Is_TSV_Applicable_Plain(&sel, &check, "    IPE300"), 1);
    EXPECT_EQ(Is_TSV_Applicable_Plain(&sel, nullptr, "    IPE300"), 0);
}

} // namespace
