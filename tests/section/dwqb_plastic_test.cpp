// Plastic values of the thin-walled model through the mask, the strain-iteration mask and
// the group array of the lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "section/dwqb_plastic.h"
#include "section/mask.h"
#include "section/mask_laws.h"
#include "section/mask_state.h"
#include "tests/section/section_fixture.h"

namespace {

class DWQB_Plastic : public Engine_Test {
  protected:
    void SetUp() override {
        Engine_Test::SetUp();
        Reset_Mask_Settings();
    }
    void TearDown() override {
        Engine_Test::TearDown();
        Reset_Mask_Settings();
    }
};

// IPE 300 on mid-plane lines with its root fillets: the plastic moduli of the published
// table (628.4 and 125.2 cm^3) within 1 %, from both search modes.
TEST_F(DWQB_Plastic, IPE300PlasticModuli) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Plastic_Values v;
    ASSERT_EQ(Calc_DWQB_Plastic_Values(&v), 1);
    for (int mode = 0; mode < 2; mode++) {
        const double *y = v.record[4 * mode], *z = v.record[4 * mode + 1];
        EXPECT_GT(y[DWQB_PL_LIMIT], 0.0) << mode;
        EXPECT_NEAR(y[DWQB_PL_W], 628.4, 6.284) << mode;
        EXPECT_NEAR(std::fabs(z[DWQB_PL_W]), 125.2, 1.252) << mode;
        // The plastic neutral axis of the doubly symmetric section passes the centroid.
        EXPECT_NEAR(y[5], Values()[DWQB_V_ZC], 0.05) << mode;
    }
    EXPECT_NEAR(v.record[0][DWQB_PL_W], v.record[4][DWQB_PL_W], 0.001 * 628.4);
    EXPECT_NEAR(v.record[1][DWQB_PL_W], v.record[5][DWQB_PL_W], 0.001 * 125.2);
    // Principal axes of the I section are y and z.
    EXPECT_NEAR(v.record[2][DWQB_PL_W], v.record[0][DWQB_PL_W], 0.001 * 628.4);

    // A second call uses the same mask.
    const void *mask = DWQB_State.plastic_mask;
    ASSERT_NE(mask, nullptr);
    DWQB_Plastic_Values again;
    ASSERT_EQ(Calc_DWQB_Plastic_Values(&again), 1);
    EXPECT_EQ(DWQB_State.plastic_mask, mask);
    EXPECT_NEAR(again.record[0][DWQB_PL_W], v.record[0][DWQB_PL_W], 1e-9);
    // Mode word, law options and factors are as before.
    EXPECT_EQ(Get_Mask_Mode(), 0u);
    EXPECT_EQ(Get_Resultant_Factors(nullptr), nullptr);
}

// The two moduli alone, as a profile's section values take them: the published 628.4 and
// 125.2 cm^3 within 1 %, the same as records 0 and 1 of the full set, whichever runs first.
TEST_F(DWQB_Plastic, IPE300ModuliAloneAgreeWithTheFullSet) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double W_y = 0, W_z = 0;
    ASSERT_EQ(Calc_DWQB_Plastic_Moduli(&W_y, &W_z), 1);
    EXPECT_NEAR(W_y, 628.4, 6.284);
    EXPECT_NEAR(std::fabs(W_z), 125.2, 1.252);
    DWQB_Plastic_Values v;
    ASSERT_EQ(Calc_DWQB_Plastic_Values(&v), 1);
    EXPECT_NEAR(W_y, v.record[0][DWQB_PL_W], 1e-9);
    EXPECT_NEAR(W_z, v.record[1][DWQB_PL_W], 1e-9);
    double again_y = 0, again_z = 0;
    ASSERT_EQ(Calc_DWQB_Plastic_Moduli(&again_y, &again_z), 1);
    EXPECT_NEAR(again_y, W_y, 1e-9);
    EXPECT_NEAR(again_z, W_z, 1e-9);
    EXPECT_EQ(Get_Mask_Mode(), 0u);
    EXPECT_EQ(Get_Resultant_Factors(nullptr), nullptr);
    // Either output may be left out.
    double only_z = 0;
    ASSERT_EQ(Calc_DWQB_Plastic_Moduli(nullptr, &only_z), 1);
    EXPECT_NEAR(only_z, W_z, 1e-9);
}

TEST_F(DWQB_Plastic, ExtendedCalculationOffGivesNoValues) {
    Build_IPE_300();
    DWQB_Definition.flags &= ~DWQB_DEF_OUTLINE_PATH;
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    DWQB_Plastic_Values v;
    EXPECT_EQ(Calc_DWQB_Plastic_Values(&v), 0);
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(v.record[k][DWQB_PL_LIMIT], -1.0);
        EXPECT_EQ(v.record[k][DWQB_PL_W], 0.0);
    }
    EXPECT_EQ(Calc_DWQB_Plastic_Values(nullptr), 0);
    double W_y = -1, W_z = -1;
    EXPECT_EQ(Calc_DWQB_Plastic_Moduli(&W_y, &W_z), 0);
    EXPECT_EQ(W_y, 0.0);
    EXPECT_EQ(W_z, 0.0);
    const double params[5] = {23.5, 21000, 150, 0, 0};
    EXPECT_EQ(Get_DWQB_Strain_Iteration_Mask(params), nullptr);
    EXPECT_EQ(Get_Current_Strain_Iteration_Mask(), nullptr);
}

TEST_F(DWQB_Plastic, StrainIterationMaskCachedByParameters) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const double params[5] = {23.5, 21000, 150, 0.001, 0};
    Cross_Section_Mask *mask = Get_DWQB_Strain_Iteration_Mask(params);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(Count_Mask_Groups(mask), 5);
    EXPECT_EQ(Get_Current_Strain_Iteration_Mask(), mask);
    const double close[5] = {23.5 + 1e-9, 21000, 150, 0.001, 0};
    EXPECT_EQ(Get_DWQB_Strain_Iteration_Mask(close), mask);
    // Every line is an area group numbered with the line's id, with a warping plane on the
    // flanges (linear warping) and none worth the name on the web.
    for (int id = 1; id <= 5; id++) {
        Mask_Group *g = Find_Mask_Group_Of_Line(mask, id);
        ASSERT_NE(g, nullptr) << id;
        EXPECT_EQ(g->kind, MASK_AREA);
        EXPECT_GT(Count_Group_Edges(g), 3) << id;
        EXPECT_EQ(Get_Element_Number(g->material), id);
    }
    EXPECT_NE(Find_Mask_Group_Of_Line(mask, 1)->warping.flags & WARPING_PLANE_PRESENT, 0u);
    EXPECT_EQ(Find_Mask_Group_Of_Line(nullptr, 1), nullptr);
    // f_y 23.5 kN/cm2 is 235000 kN/m2 in the mask; the hardening slope is 0.001 of the
    // secant 235000/150 per mille.
    const Stress_Strain_Parameters &p = Find_Mask_Group_Of_Line(mask, 1)->material->p;
    EXPECT_NEAR(p.betaZ + (150 - p.epsZ) * p.steigung, 235000.0, 1e-6);
    EXPECT_NEAR(p.steigung, 0.001 * 235000.0 / 150, 1e-9);
    const double other[5] = {35.5, 21000, 150, 0, 0};
    Cross_Section_Mask *second = Get_DWQB_Strain_Iteration_Mask(other);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(Find_Mask_Group_Of_Line(second, 1)->material->p.betaZ, 355000.0, 1e-6);
}

TEST_F(DWQB_Plastic, GroupArrayCarriesTheUnitShearForces) {
    Build_IPE_300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    TSG_Group_List *a = nullptr;
    ASSERT_EQ(Build_DWQB_TSG_Group_Array(&a, 0), 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 5);
    EXPECT_EQ(Sort_DWQB_TSG_Group_Array(a), 5);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(a->items[i].number, i + 1);
    // After the residual spread the groups carry V_y and V_z exactly.
    EXPECT_NEAR(a->sums[0], 1.0, 1e-9);
    EXPECT_NEAR(a->sums[1], 0.0, 1e-9);
    EXPECT_NEAR(a->sums[4], 0.0, 1e-9);
    EXPECT_NEAR(a->sums[5], 1.0, 1e-9);
    // The web takes most of V_z.
    EXPECT_GT(a->items[4].c[3], 0.9);
    // A larger minimum reallocates; a smaller one reuses.
    TSG_Group_List *first = a;
    ASSERT_EQ(Build_DWQB_TSG_Group_Array(&a, 3), 1);
    EXPECT_EQ(a, first);
    ASSERT_EQ(Build_DWQB_TSG_Group_Array(&a, 40), 1);
    EXPECT_EQ(a->capacity, 40);
    EXPECT_EQ(a->count, 5);
    Free_DWQB_TSG_Group_Array(a);
    Free_DWQB_TSG_Group_Array(nullptr);
    EXPECT_EQ(Sort_DWQB_TSG_Group_Array(nullptr), 0);
    EXPECT_EQ(Build_DWQB_TSG_Group_Array(nullptr, 0), 0);
}

} // namespace

namespace {

// A weld line (kind 1) becomes an area group without edges and without warping.
TEST_F(DWQB_Plastic, WeldLineGetsAnEmptyGroup) {
    Build_Flat_Plate(10, 1);
    Add_DWQB_Node(3, 0, 3);
    Line_Plate_Data w = {};
    w.t_start = w.t_end = 0.5;
    Add_DWQB_Line(2, 1, 2, 3, &w);
    Console_Of([] { ASSERT_EQ(Calc_DWQB_Section(), 0); });
    const double params[5] = {23.5, 21000, 150, 0, 0};
    Cross_Section_Mask *mask = Get_DWQB_Strain_Iteration_Mask(params);
    ASSERT_NE(mask, nullptr);
    Mask_Group *weld = Find_Mask_Group_Of_Line(mask, 2);
    ASSERT_NE(weld, nullptr);
    EXPECT_EQ(Count_Group_Edges(weld), 0);
    EXPECT_EQ(weld->warping.flags, 0u);
    EXPECT_GT(Count_Group_Edges(Find_Mask_Group_Of_Line(mask, 1)), 3);
}

} // namespace

namespace {

// The warping correction of a built mask. With M = [[A, Sy, Sz], [Sy, Syy, Syz],
// [Sz, Syz, Szz]] = diag(2, 3, 5) and r = (2, 3, 5), M x = -r gives x = (-1, -1, -1):
// every plane moves by (-1e-4, -0.01, -0.01) and c' = 14 + r.x = 4 equals the engine's 4,
// so nothing is rescaled. A singular M (all integrals 0) only rescales, by
// sqrt(4/1) = 2; a constant already equal within 1e-8 leaves the planes alone.
TEST_F(DWQB_Plastic, WarpingCorrectionShiftsThenRescales) {
    // As while a mask is built: warping planes count.
    Set_Mask_Mode(Get_Mask_Mode() | MASK_MODE_WARPING);
    Cross_Section_Mask *mask = New_Mask(1, 0);
    ASSERT_NE(mask, nullptr);
    Stress_Strain_Parameters steel;
    ASSERT_EQ(Make_Bilinear_Steel_Parameters(210000, 235, 150, 0, &steel), 1);
    Stress_Strain_Line *line = New_Stress_Strain_Line(1, 2, "DWQB", &steel);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(Add_Mask_Material(mask, line), 0);
    Mask_Group *g = New_Mask_Area(1, line);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(Add_Mask_Group(mask, g), 0);
    const Group_Warping_Plane start = {0.5, 2.0, 3.0, WARPING_PLANE_PRESENT};
    DWQB_Group_Result section = {};
    DWQB_Mask_Holder h = {};
    h.mask = mask;

    Set_Group_Warping_Plane(g, &start);
    section.integrals[DWQB_I_A] = 2;
    section.integrals[DWQB_I_YY] = 3;
    section.integrals[DWQB_I_ZZ] = 5;
    const double shifted[5] = {4, 14, 2, 3, 5};
    memcpy(h.sums, shifted, sizeof h.sums);
    EXPECT_EQ(_Mask_Warping_Callback(&section, &h), 1);
    EXPECT_NEAR(g->warping.eps0, 0.5 - 1e-4, 1e-15);
    EXPECT_NEAR(g->warping.ky, 2.0 - 0.01, 1e-15);
    EXPECT_NEAR(g->warping.kz, 3.0 - 0.01, 1e-15);

    Set_Group_Warping_Plane(g, &start);
    memset(section.integrals, 0, sizeof section.integrals);
    const double singular[5] = {4, 1, 2, 3, 5};
    memcpy(h.sums, singular, sizeof h.sums);
    EXPECT_EQ(_Mask_Warping_Callback(&section, &h), 1);
    EXPECT_NEAR(g->warping.eps0, 1.0, 1e-15);
    EXPECT_NEAR(g->warping.ky, 4.0, 1e-15);
    EXPECT_NEAR(g->warping.kz, 6.0, 1e-15);

    Set_Group_Warping_Plane(g, &start);
    const double equal[5] = {4, 4 * (1 + 1e-10), 2, 3, 5};
    memcpy(h.sums, equal, sizeof h.sums);
    EXPECT_EQ(_Mask_Warping_Callback(&section, &h), 1);
    EXPECT_EQ(g->warping.eps0, 0.5);
    EXPECT_EQ(g->warping.ky, 2.0);
    EXPECT_EQ(g->warping.kz, 3.0);
    Delete_Mask(mask);
}

} // namespace
