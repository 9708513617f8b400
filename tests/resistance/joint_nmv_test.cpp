/*
 * Exercises the joint N-M-V solver through its public calls: record creation and reset, solving,
 * the elastic neutral axis, the M-N limit polygon, variable names and the printers. Most solver
 * tests fill a model's rows and loads, solve into a result of the same size, and compare it with
 * values worked out by hand. Loads are split into a constant part (N0, M0, V0) and a direction
 * (dN, dM, dV), and the solve finds the largest factor, scale, by which the direction can be
 * multiplied. Tests share no records; each builds its own, held by owning pointers.
 */
#include "resistance/joint_nmv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A model from New_NMV_Model has to go back through Free_NMV_Model, not through delete. Holding it
// in a unique_ptr also releases it when a failed ASSERT returns from the test early.
struct Model_Deleter {
    void operator()(NMV_Model *m) const { Free_NMV_Model(m); }
};
struct Result_Deleter {
    void operator()(NMV_Result *r) const { Free_NMV_Result(r); }
};
struct Limits_Deleter {
    void operator()(NMV_Limits *l) const { Free_NMV_Limits(l); }
};
using Model_Ptr = std::unique_ptr<NMV_Model, Model_Deleter>;
using Result_Ptr = std::unique_ptr<NMV_Result, Result_Deleter>;
using Limits_Ptr = std::unique_ptr<NMV_Limits, Limits_Deleter>;

// A model and a result that fit it.
struct Pair {
    Model_Ptr model;
    Result_Ptr result;
    // Both records get the same four counts, because the solve refuses a result sized differently
    // from its model. A test that wants a misfit builds the two records separately.
    Pair(int nt, int nc, int gt, int gc)
        : model(New_NMV_Model(nt, nc, gt, gc)), result(New_NMV_Result(nt, nc, gt, gc)) {}
    // T and C hand out references into the model's own arrays without a range check, so the index
    // must lie below the count given to the constructor.
    NMV_Row &T(int i) { return model->tension_rows[i]; }
    NMV_Row &C(int i) { return model->compression_rows[i]; }
    // Returns 1 when a solution was found and 0 when the input was refused or the programme is
    // infeasible. Solving again overwrites the same result, so a pointer to it then shows the
    // later solve.
    int Solve() { return Solve_NMV_Interaction(model.get(), result.get()); }
};

// Stiffness and flags stay as they are: a fresh row keeps its default stiffness of 100000, and
// flags set before or after this call survive.
void Set_Row(NMV_Row &row, double resistance, double shear_resistance, double z) {
    row.resistance = resistance;
    row.shear_resistance = shear_resistance;
    row.z = z;
}

// Runs a printer against an in-memory stream and returns what it wrote. The printer is a plain
// function pointer, so callers pass a lambda without captures and hand their data over through the
// context pointer.
std::string Capture(void (*print)(FILE *, const void *), const void *context) {
    char *text = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&text, &size);
    print(f, context);
    // Closing the stream flushes it and brings text and size up to date, so the string may only be
    // built afterwards. The buffer is malloc memory that belongs to the caller, hence the free
    // once it has been copied.
    std::fclose(f);
    std::string s(text, size);
    std::free(text);
    return s;
}

// No value of a result may be NaN or infinite, whatever the solve ended with.
void Expect_Finite(const NMV_Result *r) {
    // The scalar fields are checked together; the per-row arrays follow with the result's own
    // counts, so the check also works on results without rows and on failed solves.
    const double heads[] = {r->axis_z, r->N_lim, r->M_lim, r->V_lim, r->V_zug,  r->V_max,
                            r->V_min,  r->eq_N,  r->eq_M,  r->eq_V,  r->Ft_sum, r->Fc_sum,
                            r->z_t,    r->z_c,   r->z,     r->U,     r->scale};
    for (double v : heads)
        EXPECT_TRUE(std::isfinite(v));
    for (int i = 0; i < r->n_tension_rows; ++i) {
        EXPECT_TRUE(std::isfinite(r->Ft[i]) && std::isfinite(r->V[i]) && std::isfinite(r->U_t[i]) &&
                    std::isfinite(r->U_v[i]) && std::isfinite(r->U_nmv[i]));
    }
    for (int i = 0; i < r->n_compression_rows; ++i) {
        EXPECT_TRUE(std::isfinite(r->Fc[i]) && std::isfinite(r->U_c[i]));
    }
}

TEST(NmvRecords, NewModelHoldsTheDefaults) {
    Model_Ptr m(New_NMV_Model(3, 2, 1, 0));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->n_tension_rows, 3);
    EXPECT_EQ(m->n_compression_rows, 2);
    EXPECT_EQ(m->n_tension_groups, 1);
    EXPECT_EQ(m->n_compression_groups, 0);
    // The default tension factor is 1/1.4, the weight of the tension term in the bolt interaction:
    // Ft / (1.4 FtR) + V / FvR <= 1.
    EXPECT_DOUBLE_EQ(m->tension_factor, 0.7142857142857143);
    EXPECT_DOUBLE_EQ(m->shear_factor, 1.0);
    EXPECT_DOUBLE_EQ(m->tolerance, 1e-6);
    EXPECT_EQ(m->mode, 0);
    EXPECT_EQ(m->axis_dir, 1);
    EXPECT_EQ(m->lin_row, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m->tension_rows[i].stiffness, 100000.0);
        EXPECT_EQ(m->tension_rows[i].resistance, 0.0);
        EXPECT_EQ(m->tension_rows[i].flags, 0);
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(m->compression_rows[i].stiffness, 100000.0);
    EXPECT_EQ(m->tension_groups[0].resistance, 0.0);
    EXPECT_EQ(m->dN, 0.0);
    EXPECT_EQ(m->V0, 0.0);
}

// Negative counts are clipped to zero in both constructors. Model (-2, 1, -1, -5) and result (-1,
// 1, 0, -3) therefore both end up as (0, 1, 0, 0), fit each other, and the solve accepts them.
TEST(NmvRecords, NegativeCountsCountAsZero) {
    Model_Ptr a(New_NMV_Model(-2, 1, -1, -5));
    Model_Ptr b(New_NMV_Model(0, 1, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->n_tension_rows, 0);
    EXPECT_EQ(a->n_tension_groups, 0);
    EXPECT_EQ(a->n_compression_groups, 0);
    // The one valid count must survive next to the clipped ones, so the compression row has to
    // carry the same default as in a model built with zeros.
    EXPECT_EQ(a->compression_rows[0].stiffness, b->compression_rows[0].stiffness);
    Result_Ptr r(New_NMV_Result(-1, 1, 0, -3));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->n_tension_rows, 0);
    EXPECT_EQ(r->n_compression_groups, 0);
    EXPECT_EQ(r->axis_dir, 1);
    EXPECT_EQ(Solve_NMV_Interaction(a.get(), r.get()), 1);
}

TEST(NmvRecords, ResetBringsBackTheDefaultsAndKeepsTheArrays) {
    Model_Ptr m(New_NMV_Model(2, 1, 1, 0));
    // Kept to show that the reset rewrites the rows in place: pointers and references to them stay
    // valid, and the counts do not change.
    NMV_Row *rows = m->tension_rows;
    m->tension_factor = 0.5;
    m->shear_factor = 2.0;
    m->tolerance = 0.1;
    m->mode = NMV_AXIS;
    m->axis_dir = -1;
    m->lin_row = 1;
    // Every field of the row is moved off its default, so a field the reset forgot would show up.
    m->tension_rows[1] = NMV_Row{5.0, 6.0, 7.0, 8.0, NMV_INACTIVE};
    m->tension_groups[0].resistance = 3.0;
    m->dM = 4.0;
    Reset_NMV_Model(m.get());
    EXPECT_DOUBLE_EQ(m->tension_factor, 1.0 / 1.4);
    EXPECT_EQ(m->shear_factor, 1.0);
    EXPECT_EQ(m->tolerance, 1e-6);
    EXPECT_EQ(m->mode, 0);
    EXPECT_EQ(m->axis_dir, 1);
    EXPECT_EQ(m->lin_row, 0);
    EXPECT_EQ(m->tension_rows, rows);
    EXPECT_EQ(m->n_tension_rows, 2);
    EXPECT_EQ(m->tension_rows[1].resistance, 0.0);
    EXPECT_EQ(m->tension_rows[1].stiffness, 100000.0);
    EXPECT_EQ(m->tension_rows[1].flags, 0);
    EXPECT_EQ(m->tension_groups[0].resistance, 0.0);
    EXPECT_EQ(m->dM, 0.0);
    m->N0 = 1.0;
    m->dV = 2.0;
    // Clear_NMV_Loads returns the model it was given, null included.
    EXPECT_EQ(Clear_NMV_Loads(m.get()), m.get());
    EXPECT_EQ(m->N0, 0.0);
    EXPECT_EQ(m->dV, 0.0);
    // Null records are ignored.
    Reset_NMV_Model(nullptr);
    EXPECT_EQ(Clear_NMV_Loads(nullptr), nullptr);
    Reset_NMV_Result(nullptr);
    Free_NMV_Model(nullptr);
    Free_NMV_Result(nullptr);
    Free_NMV_Limits(nullptr);
}

TEST(NmvSolve, RefusesAResultThatDoesNotFitTheModel) {
    Model_Ptr m(New_NMV_Model(3, 2, 1, 0));
    // Only the number of tension groups differs, 0 against 1; the row counts match. One wrong
    // count is enough for a refusal.
    Result_Ptr r(New_NMV_Result(3, 2, 0, 0));
    Set_Row(m->tension_rows[0], 100.0, 50.0, 0.2);
    m->dM = 1.0;
    m->mode = NMV_LINEARISE;
    EXPECT_EQ(Solve_NMV_Interaction(m.get(), r.get()), 0);
    EXPECT_EQ(r->status, NMV_STATUS_INVALID);
    // The model is only read.
    EXPECT_EQ(m->mode, NMV_LINEARISE);
    EXPECT_EQ(m->dM, 1.0);
    EXPECT_EQ(m->tension_rows[0].resistance, 100.0);
    EXPECT_EQ(m->n_tension_groups, 1);

    // Without a model the result is still marked invalid; without a result the return value is the
    // only sign of the refusal.
    EXPECT_EQ(Solve_NMV_Interaction(nullptr, r.get()), 0);
    EXPECT_EQ(r->status, NMV_STATUS_INVALID);
    EXPECT_EQ(Solve_NMV_Interaction(m.get(), nullptr), 0);
}

// A NaN in the input would come back as a NaN force; the solve refuses it as invalid input.
TEST(NmvSolve, RefusesNonFiniteInput) {
    // Each case spoils one value of an otherwise valid model. The lambdas capture nothing, so they
    // convert to plain function pointers.
    struct Case {
        const char *what;
        void (*spoil)(NMV_Model *);
    };
    const Case cases[] = {
        {"dM", [](NMV_Model *m) { m->dM = NAN; }},
        {"N0", [](NMV_Model *m) { m->N0 = INFINITY; }},
        {"row z", [](NMV_Model *m) { m->tension_rows[0].z = NAN; }},
        {"shear resistance", [](NMV_Model *m) { m->tension_rows[0].shear_resistance = INFINITY; }},
        {"group", [](NMV_Model *m) { m->tension_groups[0].resistance = NAN; }},
    };
    for (const Case &c : cases) {
        // A new pair for each case keeps a spoiled value from leaking into the next one, where it
        // would cause the refusal in place of the value under test.
        Pair p(1, 1, 1, 0);
        Set_Row(p.T(0), 100.0, 50.0, 0.2);
        Set_Row(p.C(0), 100.0, 0.0, -0.1);
        p.model->tension_groups[0] = NMV_Group{100.0, 0, 0, 0};
        p.model->dM = 1.0;
        c.spoil(p.model.get());
        EXPECT_EQ(p.Solve(), 0) << c.what;
        EXPECT_EQ(p.result->status, NMV_STATUS_INVALID) << c.what;
    }
}

// Pure shear: the optimum is the sum of the shear resistances over dV.
TEST(NmvSolve, PureShearCarriesTheSumOfTheShearResistances) {
    // Both signs of the load have to give the same positive scale and utilisation; the sign shows
    // up in the row forces and in V_lim only.
    for (double dV : {20.0, -20.0}) {
        Pair p(3, 2, 0, 0);
        Set_Row(p.T(0), 150.0, 100.0, 0.3);
        Set_Row(p.T(1), 150.0, 80.0, 0.2);
        // A row without tension resistance still counts in shear: 100 + 80 + 60 = 240.
        Set_Row(p.T(2), 0.0, 60.0, 0.1);
        Set_Row(p.C(0), 500.0, 0.0, -0.1);
        p.model->dV = dV;
        ASSERT_EQ(p.Solve(), 1);
        const NMV_Result *r = p.result.get();
        EXPECT_EQ(r->status, 0);
        EXPECT_TRUE(r->mode & NMV_NO_NM);
        EXPECT_TRUE(r->mode & NMV_NO_INTERACTION);
        // The scale is 240 / 20 = 12 and the utilisation its reciprocal, 1/12. At the limit each
        // row is used to its full shear resistance, so U_v is 1.
        EXPECT_NEAR(r->scale, 240.0 / 20.0, 1e-9);
        EXPECT_NEAR(r->U, 20.0 / 240.0, 1e-12);
        double sign = dV < 0 ? -1.0 : 1.0;
        EXPECT_NEAR(r->V[0], sign * 100.0, 1e-9);
        EXPECT_NEAR(r->V[2], sign * 60.0, 1e-9);
        EXPECT_NEAR(r->V_lim, sign * 240.0, 1e-9);
        EXPECT_NEAR(r->U_v[1], 1.0, 1e-12);
        EXPECT_NEAR(r->eq_V, 0.0, 1e-9);
        EXPECT_EQ(r->dV, dV);
        EXPECT_EQ(r->active_shear, 3);
        // Without the N-M part every row adds its full shear resistance.
        EXPECT_NEAR(r->V_zug, 240.0, 1e-9);
        EXPECT_NEAR(r->V_min, 240.0, 1e-9);
        Expect_Finite(r);
    }
}

// dN = 0, dM > 0 and no shear: N is held at N0 and the scale is M_lim/dM.
// Tension row at 0.25 (200), bottom flange at -0.25 (500): Ft = Fc = 200, M = 100.
TEST(NmvSolve, PureMomentScaleIsTheMomentOfTheLimitOverDm) {
    Pair p(1, 1, 0, 0);
    Set_Row(p.T(0), 200.0, 0.0, 0.25);
    Set_Row(p.C(0), 500.0, 0.0, -0.25);
    p.model->dM = 50.0;
    ASSERT_EQ(p.Solve(), 1);
    const NMV_Result *r = p.result.get();
    // The solve reports in the mode which loads were zero and which parts of the problem dropped
    // out. The row has no shear resistance, so the V part is missing altogether, not merely
    // unloaded.
    EXPECT_TRUE(r->mode & NMV_DN_ZERO);
    EXPECT_TRUE(r->mode & NMV_NO_V);
    EXPECT_TRUE(r->mode & NMV_DV_ZERO);
    // With N held at zero the flange can only match the tension of 200, so M = 200 * 0.25 + 200 *
    // 0.25 = 100 and the scale is 100 / 50 = 2.
    EXPECT_NEAR(r->M_lim, 100.0, 1e-9);
    EXPECT_NEAR(r->scale, r->M_lim / 50.0, 1e-12);
    EXPECT_NEAR(r->scale, 2.0, 1e-9);
    EXPECT_NEAR(r->U, 0.5, 1e-12);
    EXPECT_NEAR(r->N_lim, 0.0, 1e-9);
    EXPECT_NEAR(r->Ft[0], 200.0, 1e-9);
    EXPECT_NEAR(r->Fc[0], 200.0, 1e-9);
    EXPECT_NEAR(r->U_t[0], 1.0, 1e-12);
    // The flange takes 200 of its 500, so the tension row governs and the flange is at 0.4.
    EXPECT_NEAR(r->U_c[0], 0.4, 1e-12);
    EXPECT_NEAR(r->z_t, 0.25, 1e-12);
    EXPECT_NEAR(r->z_c, -0.25, 1e-12);
    EXPECT_NEAR(r->z, 0.5, 1e-12);
}

// A side under compression, bending and a negative shear force: N_d = 100 kN compression,
// M_d = 50 kNm, V_d = -20 kN, so dN = -100, dM = 50, dV = -20 in the programme's direction
// and a shear force of 20 per unit.
// Tension row at 0.2 (300), flanges at -0.15 and +0.15 (400 each), a shear row of 200.
// By hand: with Ft = 300 and Fc,bottom = 400 both at their bounds,
//   300 - 400 - Fc,top = -100 l,  0.2*300 + 0.15*400 - 0.15 Fc,top = 50 l  =>  l = 27/13.
TEST(NmvSolve, AxialForceMomentAndShearOnTheLoadRay) {
    Pair p(2, 2, 0, 0);
    Set_Row(p.T(0), 300.0, 0.0, 0.2);
    // Tension and shear resistance sit in different rows, so no row needs an interaction condition
    // and the solve reports NMV_NO_INTERACTION.
    Set_Row(p.T(1), 0.0, 200.0, -0.1);
    Set_Row(p.C(0), 400.0, 0.0, 0.15);
    Set_Row(p.C(1), 400.0, 0.0, -0.15);
    p.model->dN = -100.0;
    p.model->dM = 50.0;
    p.model->dV = -20.0;
    ASSERT_EQ(p.Solve(), 1);
    const NMV_Result *r = p.result.get();
    const double l = 27.0 / 13.0;
    EXPECT_NEAR(r->scale, l, 1e-9);
    EXPECT_NEAR(r->U, 13.0 / 27.0, 1e-9);
    EXPECT_NEAR(r->Ft[0], 300.0, 1e-7);
    EXPECT_NEAR(r->Fc[1], 400.0, 1e-7);
    // The upper flange is the one force between its bounds and it closes the equilibrium: 100 *
    // 27/13 - 100 = 107.69, well below 400.
    EXPECT_NEAR(r->Fc[0], 100.0 * l - 100.0, 1e-7);
    EXPECT_NEAR(r->N_lim, -100.0 * l, 1e-7);
    EXPECT_NEAR(r->M_lim, 50.0 * l, 1e-7);
    EXPECT_NEAR(r->V_lim, -20.0 * l, 1e-7);
    // The shear row has to follow the load ray as well. It takes 20 * 27/13 = 41.5 of its 200, so
    // shear does not govern, and the force keeps the negative sign of dV.
    EXPECT_NEAR(r->V[1], -20.0 * l, 1e-7);
    EXPECT_NEAR(r->eq_N, 0.0, 1e-7);
    EXPECT_NEAR(r->eq_M, 0.0, 1e-7);
    EXPECT_NEAR(r->eq_V, 0.0, 1e-7);
    EXPECT_EQ(r->active_tension, 1);
    EXPECT_EQ(r->active_shear, 1);
    EXPECT_EQ(r->active_interaction, 0);
    EXPECT_TRUE(r->mode & NMV_NO_INTERACTION);
    EXPECT_FALSE(r->mode & (NMV_NO_NM | NMV_NO_V));
    Expect_Finite(r);
}

// EN 1993-1-8 Table 3.4 in one bolt row: N = 100 l, V = 50 l,
// 100 l / (1.4 * 140) + 50 l / 100 = 1  =>  l = 98/99.
TEST(NmvSolve, BoltRowInteractionOfTensionAndShear) {
    Pair p(1, 0, 0, 0);
    // The row lies at z = 0, so its tension makes no moment and the zero dM is met without a
    // compression row.
    Set_Row(p.T(0), 140.0, 100.0, 0.0);
    p.model->dN = 100.0;
    p.model->dV = 50.0;
    ASSERT_EQ(p.Solve(), 1);
    const NMV_Result *r = p.result.get();
    EXPECT_TRUE(r->mode & NMV_DM_ZERO);
    EXPECT_FALSE(r->mode & NMV_NO_INTERACTION);
    EXPECT_EQ(r->active_interaction, 1);
    // 100/196 + 50/100 = 1.0102 exceeds 1, so the loads must shrink to 98/99 of their size.
    // Tension alone would allow 1.4 and shear alone 2.
    EXPECT_NEAR(r->scale, 98.0 / 99.0, 1e-9);
    EXPECT_NEAR(r->U, 99.0 / 98.0, 1e-9);
    EXPECT_NEAR(r->Ft[0], 9800.0 / 99.0, 1e-7);
    EXPECT_NEAR(r->V[0], 4900.0 / 99.0, 1e-7);
    EXPECT_NEAR(r->U_nmv[0], 1.0, 1e-9);
    // Shear resistance left beside the tension: (1 - Ft/(1.4 F_t,Rd)) F_v,Rd.
    EXPECT_NEAR(r->V_zug, 100.0 * (1.0 - (9800.0 / 99.0) / 196.0), 1e-7);
    EXPECT_NEAR(r->V_min, 100.0 * (1.0 - 1.0 / 1.4), 1e-9);
}

// Two rows at 0.3 and 0.2 of 200 each, bottom flange at 0: M = 0.3 F1 + 0.2 F2.
TEST(NmvSolve, GroupsLimitTheSumOfTheirRows) {
    struct Case {
        double group;
        double M;
    };
    // 1000 does not bind: 0.3 * 200 + 0.2 * 200 = 100. With 300 the upper row stays full and the
    // lower gets the remaining 100: 60 + 20 = 80. With 150 the upper row alone takes it all: 0.3 *
    // 150 = 45.
    const Case cases[] = {{1000.0, 100.0}, {300.0, 80.0}, {150.0, 45.0}};
    for (const Case &c : cases) {
        Pair p(2, 1, 1, 0);
        Set_Row(p.T(0), 200.0, 0.0, 0.3);
        Set_Row(p.T(1), 200.0, 0.0, 0.2);
        // At z = 0 the flange balances the tension without adding to the moment, and its 1000
        // exceeds the 400 the rows can bring, so it never governs.
        Set_Row(p.C(0), 1000.0, 0.0, 0.0);
        // The two numbers after the resistance are the first and last row of the group, counted
        // from 0 and both included.
        p.model->tension_groups[0] = NMV_Group{c.group, 0, 1, 0};
        p.model->dM = 1.0;
        ASSERT_EQ(p.Solve(), 1) << c.group;
        EXPECT_NEAR(p.result->M_lim, c.M, 1e-7) << c.group;
        EXPECT_NEAR(p.result->scale, c.M, 1e-7) << c.group;
        // The utilisation is the sum of the row forces over the group resistance: 400 / 1000 = 0.4
        // in the first case, 1 in the other two.
        EXPECT_NEAR(p.result->U_tg[0], std::fmin(400.0, c.group) / c.group, 1e-9) << c.group;
    }
}

// A group without resistance takes its rows' tension parts out and leaves their shear parts;
// with no tension left, no moment can be carried: scale 0 and U 1e10, nothing infinite.
TEST(NmvSolve, GroupWithoutResistanceLeavesTheShearParts) {
    Pair p(2, 1, 1, 0);
    Set_Row(p.T(0), 200.0, 90.0, 0.3);
    Set_Row(p.T(1), 200.0, 90.0, 0.2);
    Set_Row(p.C(0), 1000.0, 0.0, 0.0);
    p.model->tension_groups[0] = NMV_Group{0.0, 0, 1, 0};
    p.model->dM = 1.0;
    ASSERT_EQ(p.Solve(), 1);
    const NMV_Result *r = p.result.get();
    // The group takes the tension parts out through the flags in the result, while the shear parts
    // stay active. The row flags in the model are not what is tested here.
    EXPECT_EQ(r->tension_flags[0], NMV_INACTIVE);
    EXPECT_EQ(r->tension_flags[1], NMV_INACTIVE);
    EXPECT_EQ(r->shear_flags[0], 0);
    EXPECT_EQ(r->tension_group_flags[0], NMV_INACTIVE);
    EXPECT_EQ(r->active_tension, 0);
    EXPECT_EQ(r->active_shear, 2);
    EXPECT_EQ(r->scale, 0.0);
    // The reciprocal of a zero scale is replaced by 1e10. This differs from a model with no
    // resistance at all, which ends with U = 0.
    EXPECT_EQ(r->U, 1e10);
    Expect_Finite(r);
}

// Rows at 0.3, 0.2, 0.1 (200 each) about a rotation centre at 0 from the top row:
// F2 <= 0.2/0.3 F1, F3 <= 0.1/0.3 F1, so M = 60 + 0.2*133.33 + 0.1*66.67 = 93.33.
TEST(NmvSolve, LinearisationDistributesTheRowForcesLinearly) {
    Pair p(3, 1, 0, 0);
    Set_Row(p.T(0), 200.0, 0.0, 0.3);
    Set_Row(p.T(1), 200.0, 0.0, 0.2);
    Set_Row(p.T(2), 200.0, 0.0, 0.1);
    Set_Row(p.C(0), 1000.0, 0.0, 0.0);
    p.model->dM = 1.0;
    ASSERT_EQ(p.Solve(), 1);
    // The same model without linearisation, for comparison: every row reaches 200, so M = 60 + 40
    // + 20 = 120.
    EXPECT_NEAR(p.result->M_lim, 120.0, 1e-7);
    p.model->mode = NMV_LINEARISE;
    // lin_row counts from 0 and names the reference row whose force bounds the others; lin_z0 is
    // the height at which the linear distribution reaches zero.
    p.model->lin_row = 0;
    p.model->lin_z0 = 0.0;
    ASSERT_EQ(p.Solve(), 1);
    const NMV_Result *r = p.result.get();
    EXPECT_TRUE(r->mode & NMV_LINEARISE);
    EXPECT_NEAR(r->M_lim, 60.0 + 0.2 * 400.0 / 3.0 + 0.1 * 200.0 / 3.0, 1e-7);
    EXPECT_NEAR(r->Ft[1], 400.0 / 3.0, 1e-7);
    EXPECT_NEAR(r->Ft[2], 200.0 / 3.0, 1e-7);
    char names[64];
    // The name lists what governs: T1 is the top row at its resistance, L2 and L3 are the linear
    // bounds of the other two. The 1 passed in is the number given to the first row.
    EXPECT_EQ(Get_NMV_Variable_Name(p.model.get(), r, 1, names, sizeof names, 1e-4), 0);
    EXPECT_STREQ(names, "T1 L2 L3");

    // Stiffness-weighted: h0 K1 F2 <= h2 K2 F1 with K2 = K1/2 halves the second row's share.
    p.model->mode = NMV_LINEARISE | NMV_LIN_STIFFNESS;
    // The second row falls to 200 * (0.2 / 0.3) * 0.5 = 66.67. The third keeps its default
    // stiffness and with it the share of 200 * 0.1 / 0.3 = 66.67.
    p.T(1).stiffness = 50000.0;
    ASSERT_EQ(p.Solve(), 1);
    EXPECT_NEAR(p.result->Ft[1], 200.0 / 3.0, 1e-7);
    EXPECT_NEAR(p.result->Ft[2], 200.0 / 3.0, 1e-7);
}

TEST(NmvSolve, LinearisationWithoutConstrainedRowsIsDropped) {
    struct Case {
        const char *what;
        int lin_row;
        double lin_z0;
        int row0_tension_flags;
        double M;
    };
    // Linearisation needs at least one row to constrain. When none is left the solve still
    // succeeds, now with unbound rows.
    const Case cases[] = {
        // z0 at the reference row: the row above it goes off, no row is left to constrain.
        {"z0 at the reference row", 1, 0.2, NMV_INACTIVE, 0.2 * 200.0 + 0.1 * 200.0},
        // The lowest row as reference: no row lies between it and z0.
        {"no row towards z0", 2, 0.0, 0, 120.0},
        {"reference row out of range", 7, 0.0, 0, 120.0},
    };
    for (const Case &c : cases) {
        Pair p(3, 1, 0, 0);
        Set_Row(p.T(0), 200.0, 0.0, 0.3);
        Set_Row(p.T(1), 200.0, 0.0, 0.2);
        Set_Row(p.T(2), 200.0, 0.0, 0.1);
        Set_Row(p.C(0), 1000.0, 0.0, 0.0);
        p.model->dM = 1.0;
        p.model->mode = NMV_LINEARISE | NMV_LIN_STIFFNESS;
        p.model->lin_row = c.lin_row;
        p.model->lin_z0 = c.lin_z0;
        ASSERT_EQ(p.Solve(), 1) << c.what;
        // Both bits must go together, since the stiffness weighting has no meaning without the
        // linearisation. The mode in the result tells what was really solved; the request stays in
        // the model.
        EXPECT_FALSE(p.result->mode & (NMV_LINEARISE | NMV_LIN_STIFFNESS)) << c.what;
        // Only the first case switches row 0 off, which leaves 0.2 * 200 + 0.1 * 200 = 60. The
        // other two keep all rows and reach 120.
        EXPECT_EQ(p.result->tension_flags[0] & NMV_INACTIVE, c.row0_tension_flags) << c.what;
        EXPECT_NEAR(p.result->M_lim, c.M, 1e-7) << c.what;
    }
}

// A given axis at 0.2: rows above are in tension, rows below in compression, rows on it
// in neither.
TEST(NmvSolve, RowsOnTheGivenNeutralAxisTakeNoPart) {
    Pair p(3, 2, 0, 0);
    Set_Row(p.T(0), 200.0, 50.0, 0.3);
    Set_Row(p.T(1), 200.0, 50.0, 0.2);
    Set_Row(p.T(2), 200.0, 50.0, 0.1);
    // A row below the axis normally loses only its tension part. With this flag the shear part
    // goes with it, while row 1, without the flag, keeps its shear part.
    p.T(2).flags = NMV_SHEAR_WITH_TENSION;
    Set_Row(p.C(0), 500.0, 0.0, 0.2);
    Set_Row(p.C(1), 500.0, 0.0, 0.0);
    p.model->mode = NMV_AXIS;
    p.model->axis_z = 0.2;
    p.model->dM = 1.0;
    ASSERT_EQ(p.Solve(), 1);
    const NMV_Result *r = p.result.get();
    EXPECT_EQ(r->axis_z, 0.2);
    EXPECT_EQ(r->tension_flags[0], 0);
    // The result flags join the model's own flags with those set by the solve, which is why row 2
    // shows two bits.
    EXPECT_EQ(r->tension_flags[1], NMV_INACTIVE);
    EXPECT_EQ(r->shear_flags[1], 0);
    EXPECT_EQ(r->tension_flags[2], NMV_INACTIVE | NMV_SHEAR_WITH_TENSION);
    EXPECT_EQ(r->shear_flags[2], NMV_INACTIVE);
    EXPECT_EQ(r->compression_flags[0], NMV_INACTIVE);
    EXPECT_EQ(r->compression_flags[1], 0);
    // One tension row is left, and the active flange at z = 0 balances it without a lever arm, so
    // M = 200 * 0.3 = 60.
    EXPECT_NEAR(r->M_lim, 200.0 * 0.3, 1e-7);
}

// The elastic axis of a pure moment at (0.3 + 0.2 - 0.1)/3 takes the upper flange out; the
// automatic request without NMV_AXIS is dropped.
TEST(NmvSolve, AutomaticNeutralAxis) {
    for (int32_t mode : {int32_t(NMV_AXIS | NMV_AXIS_AUTO), int32_t(NMV_AXIS_AUTO)}) {
        Pair p(2, 2, 0, 0);
        Set_Row(p.T(0), 100.0, 0.0, 0.3);
        Set_Row(p.T(1), 100.0, 0.0, 0.2);
        Set_Row(p.C(0), 500.0, 0.0, -0.1);
        Set_Row(p.C(1), 500.0, 0.0, 0.35);
        p.model->mode = mode;
        p.model->dM = 1.0;
        ASSERT_EQ(p.Solve(), 1);
        const NMV_Result *r = p.result.get();
        // The moment is 30 + 20 + 0.1 * 200 = 70 in both modes: a push at 0.35 would only reduce
        // it, so the upper flange stays unloaded even where it is allowed. The modes are told
        // apart by the flags and the axis.
        EXPECT_NEAR(r->M_lim, 0.3 * 100.0 + 0.2 * 100.0 + 0.1 * 200.0, 1e-7);
        if (mode & NMV_AXIS) {
            EXPECT_EQ(r->mode & (NMV_AXIS | NMV_AXIS_AUTO), NMV_AXIS | NMV_AXIS_AUTO);
            EXPECT_NEAR(r->axis_z, 0.4 / 3.0, 1e-12);
            EXPECT_EQ(r->compression_flags[1], NMV_INACTIVE);
        } else {
            EXPECT_EQ(r->mode & (NMV_AXIS | NMV_AXIS_AUTO), 0);
            EXPECT_EQ(r->compression_flags[1], 0);
        }
    }
}

// With no tension, compression or shear resistance anywhere, the solve reports success with scale
// and U both 0, even though a moment was asked for.
TEST(NmvSolve, NothingToCarryEndsAtOnce) {
    Pair p(2, 1, 0, 0);
    Set_Row(p.T(0), 0.0, 0.0, 0.3);
    p.T(1).flags = NMV_INACTIVE;
    Set_Row(p.C(0), 0.0, 0.0, 0.0);
    p.model->dM = 1.0;
    ASSERT_EQ(p.Solve(), 1);
    EXPECT_EQ(p.result->status, 0);
    EXPECT_EQ(p.result->scale, 0.0);
    EXPECT_EQ(p.result->U, 0.0);
    EXPECT_TRUE(p.result->mode & NMV_NO_NM);
    EXPECT_TRUE(p.result->mode & NMV_NO_V);
    EXPECT_EQ(p.result->active_tension, 0);
}

// Constant forces the rows cannot reach make the programme infeasible.
TEST(NmvSolve, InfeasibleProgrammeFails) {
    Pair p(1, 1, 0, 0);
    Set_Row(p.T(0), 200.0, 0.0, 0.25);
    Set_Row(p.C(0), 500.0, 0.0, -0.25);
    p.model->dM = 1.0;
    // The single row can pull with 200 at most, so a constant N0 of 10000 cannot be balanced at
    // any scale, not even at zero.
    p.model->N0 = 10000.0;
    EXPECT_EQ(p.Solve(), 0);
    EXPECT_EQ(p.result->status, NMV_STATUS_INFEASIBLE);
    EXPECT_EQ(p.result->Ft[0], 0.0);
    // Mode and active counts are set even when the solve fails, while the forces stay zero.
    EXPECT_TRUE(p.result->mode & NMV_DN_ZERO);
    EXPECT_EQ(p.result->active_tension, 1);
    Expect_Finite(p.result.get());
}

// Pure moment: the elastic axis is the stiffness-weighted mean of the rows on their sides.
TEST(NmvNeutralAxis, ElasticAxisOfAPureMoment) {
    Model_Ptr m(New_NMV_Model(2, 2, 0, 0));
    m->tension_rows[0].z = 0.3;
    m->tension_rows[1].z = 0.2;
    m->compression_rows[0].z = -0.1;
    m->compression_rows[1].z = 0.35;
    m->dM = 1.0;
    double z = 0.0;
    // The outputs start at values other than the expected ones, so the checks prove that the call
    // wrote them.
    int dir = 0, diag = -1;
    // Each capture has to be closed by GetCapturedStdout before another one starts. An axis that
    // fits its rows must print nothing.
    testing::internal::CaptureStdout();
    EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(m.get(), 1e-6, &z, &dir, &diag), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // All stiffnesses are equal, so the weighted mean is the plain one, 0.4 / 3 = 0.1333. The
    // compression row at 0.35 lies above that axis, on the tension side, and is left out.
    EXPECT_NEAR(z, (0.3 + 0.2 - 0.1) / 3.0, 1e-12);
    EXPECT_EQ(dir, 1);
    EXPECT_EQ(diag, 0);
    EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(nullptr, 1e-6, &z, &dir, &diag), 0);
    // Each output pointer is optional; only a missing model makes the call fail.
    EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(m.get(), 1e-6, nullptr, nullptr, nullptr), 1);
}

// A lone compression row fits no axis: the diagnostic goes to standard output.
TEST(NmvNeutralAxis, AxisThatFitsNoRowIsReported) {
    Model_Ptr m(New_NMV_Model(0, 1, 0, 0));
    m->compression_rows[0].z = 0.1;
    m->dM = 1.0;
    double z = 0.0;
    int dir = 0, diag = 0;
    testing::internal::CaptureStdout();
    jointNMV_Neutral_Axis_Elastic(m.get(), 1e-6, &z, &dir, &diag);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "jointNMV_Neutral_Axis_Elastic: M0 = 0.0000, N0 = 0.0000, dM = 1.0000, "
              "dN = 0.0000, h = 0.1000, dir = 1, wrong = 1, same = 1\n");
    EXPECT_EQ(diag, 3);
    // The height is written even when the diagnostic is raised, so a caller has to look at diag
    // before using it.
    EXPECT_NEAR(z, 0.1, 1e-12);
}

// Tension rows at +-0.25 (200 each), compression rows at +-0.25 (500 each): the M-N polygon
// is the parallelogram of the segments u (1, 0.25), v (1, -0.25), u and v from -500 to 200,
// with the corners (400, 0), (-300, 175), (-1000, 0), (-300, -175).
struct Parallelogram : public ::testing::Test {
    // The framework builds a new fixture for each test, so one test's solves cannot influence the
    // next.
    Pair p{2, 2, 0, 0};
    void SetUp() override {
        Set_Row(p.T(0), 200.0, 0.0, 0.25);
        Set_Row(p.T(1), 200.0, 0.0, -0.25);
        Set_Row(p.C(0), 500.0, 0.0, 0.25);
        Set_Row(p.C(1), 500.0, 0.0, -0.25);
    }
};

TEST_F(Parallelogram, AxisPointsOnly) {
    Limits_Ptr l(Calc_NMV_Limits_Axes(p.model.get(), p.result.get(), 1e-6));
    ASSERT_TRUE(l);
    ASSERT_EQ(l->count, 4);
    // At N = 0 the two levels carry u and -u, so M = 0.5 u with u at most 200, which gives 100.
    // The larger moment of 175 needs N = -300 and is missed by the axis points.
    const double expected[4][2] = {{0.0, 100.0}, {400.0, 0.0}, {0.0, -100.0}, {-1000.0, 0.0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(l->points[k][0], expected[k][0], 1e-7) << k;
        EXPECT_NEAR(l->points[k][1], expected[k][1], 1e-7) << k;
    }
    EXPECT_NEAR(l->min_N, -1000.0, 1e-7);
    EXPECT_NEAR(l->max_N, 400.0, 1e-7);
    EXPECT_NEAR(l->max_M, 100.0, 1e-7);
    // The limit calculation sets loads of its own for each direction; afterwards the model must
    // look as it did before.
    EXPECT_EQ(p.model->dV, 0.0);
    EXPECT_EQ(p.model->mode, 0);
}

TEST_F(Parallelogram, RefinedPolygonFindsTheCorners) {
    Limits_Ptr l(Calc_NMV_Limits_Refined(p.model.get(), p.result.get(), 1e-6));
    ASSERT_TRUE(l);
    ASSERT_EQ(l->count, 4);
    const double corners[4][2] = {{400.0, 0.0}, {-300.0, 175.0}, {-1000.0, 0.0}, {-300.0, -175.0}};
    // The corners in polygon order, from wherever the ring starts.
    int start = -1;
    for (int k = 0; k < 4; ++k) {
        if (std::fabs(l->points[k][0] - 400.0) < 1e-6)
            start = k;
    }
    ASSERT_GE(start, 0);
    // A next point with positive M means the ring runs in the order of the corners array.
    // Otherwise step 3 is used, which modulo 4 goes back by one without a negative index.
    int step = l->points[(start + 1) % 4][1] > 0.0 ? 1 : 3;
    for (int k = 0; k < 4; ++k) {
        const double *pt = l->points[(start + k * step) % 4];
        EXPECT_NEAR(pt[0], corners[k][0], 1e-6) << k;
        EXPECT_NEAR(pt[1], corners[k][1], 1e-6) << k;
    }
    EXPECT_NEAR(l->max_M, 175.0, 1e-6);
    EXPECT_NEAR(l->min_M, -175.0, 1e-6);
}

// Directions of equal answers give one point: rows only above the origin carry no negative
// moment and no force at M = 0, so three of the four axis points coincide.
TEST(NmvLimits, RepeatedAxisPointsAreMerged) {
    Pair p(1, 1, 0, 0);
    Set_Row(p.T(0), 200.0, 0.0, 0.25);
    Set_Row(p.C(0), 500.0, 0.0, -0.25);
    Limits_Ptr l(Calc_NMV_Limits_Axes(p.model.get(), p.result.get(), 1e-6));
    ASSERT_TRUE(l);
    // The moment is 0.25 (Ft + Fc) and cannot be negative. At M = 0 both forces vanish, so the
    // directions -M, +N and -N all end at (0, 0) and only (0, 100) stays apart.
    ASSERT_EQ(l->count, 2);
    EXPECT_NEAR(l->points[0][1], 100.0, 1e-7);
    EXPECT_NEAR(l->points[1][1], 0.0, 1e-7);
}

TEST(NmvLimits, RingInsertsRemovesAndGrows) {
    // The ring starts without entries, and -1 stands for no entry in its two index fields. The
    // entries are allocated on insertion and released by Free_NMV_Limit_Ring, not by the struct
    // itself.
    NMV_Limit_Ring ring{nullptr, 0, 0, -1, -1};
    Result_Ptr r(New_NMV_Result(0, 0, 0, 0));
    EXPECT_EQ(Insert_NMV_Limit_Point(&ring, nullptr, -1), 0);
    EXPECT_EQ(Remove_NMV_Limit_Point(&ring, 0), 0); // empty ring
    int last = -1;
    for (int k = 0; k < 45; ++k) {
        r->N_lim = k;
        // Insert returns the index of the new entry plus one, so that 0 can mean failure. The
        // index to insert after is therefore e - 1, and -1 is used while the ring is empty.
        int e = Insert_NMV_Limit_Point(&ring, r.get(), last);
        ASSERT_GT(e, 0);
        last = e - 1;
    }
    EXPECT_EQ(ring.live, 45);
    // Capacity grows in steps ahead of the live count, so entries may move in memory. Positions
    // are kept as indices, not as pointers.
    EXPECT_EQ(ring.capacity, 60);
    EXPECT_EQ(Remove_NMV_Limit_Point(&ring, 10), 1);
    EXPECT_EQ(Remove_NMV_Limit_Point(&ring, 10), 0); // already vacant
    // A vacant entry is no place to insert after, and the refused call leaves the live count
    // unchanged.
    EXPECT_EQ(Insert_NMV_Limit_Point(&ring, r.get(), 10), 0);
    EXPECT_EQ(ring.live, 44);
    std::vector<double> order;
    // The walk follows the next links and stops by the live count, since entry numbers have gaps
    // after a removal. Entry 10 held N = 10, so position 10 now holds 11.
    for (int k = 0, e = ring.first; k < ring.live; ++k, e = ring.entries[e].next) {
        order.push_back(ring.entries[e].N);
    }
    EXPECT_EQ(order.front(), 0.0);
    EXPECT_EQ(order[10], 11.0);
    EXPECT_EQ(order.back(), 44.0);
    Free_NMV_Limit_Ring(&ring);
    EXPECT_EQ(ring.entries, nullptr);
}

TEST(NmvHelpers, SideSignAndAxisSums) {
    // The sign tells on which side of the third argument the first one lies, and the last value is
    // cut towards zero: 5.7 gives 5. A second argument of 2 swaps the sides, so -3.2 above the
    // axis gives 3.
    EXPECT_EQ(Get_NMV_Side_Sign(1.0, 1, 1.0, 5.7), 0);
    EXPECT_EQ(Get_NMV_Side_Sign(2.0, 1, 1.0, 5.7), 5);
    EXPECT_EQ(Get_NMV_Side_Sign(0.0, 1, 1.0, 5.7), -5);
    EXPECT_EQ(Get_NMV_Side_Sign(0.0, 2, 1.0, 5.7), 5);
    EXPECT_EQ(Get_NMV_Side_Sign(2.0, 2, 1.0, -3.2), 3);

    Model_Ptr m(New_NMV_Model(2, 1, 0, 0));
    m->tension_rows[0].z = 0.3;
    m->tension_rows[1].z = -0.2; // below the axis: not on the tension side
    m->compression_rows[0].z = -0.1;
    double s1 = 0.0, s2 = 0.0, ratio = 0.0;
    // The axis is at 0.1, so the upper tension row is 0.2 above it and the compression row 0.2
    // below. The equal stiffnesses make the distances cancel in the ratio.
    EXPECT_EQ(Calc_NMV_Axis_Sums(m.get(), 0.1, 1, &s1, &s2, &ratio), 0);
    // k (0.2^2 + 0.2^2), k (0.3*0.2 + (-0.1)(-0.2)), -(0.2 - 0.2) / s1
    EXPECT_NEAR(s1, 1e5 * 0.08, 1e-9);
    EXPECT_NEAR(s2, 1e5 * 0.08, 1e-9);
    EXPECT_NEAR(ratio, 0.0, 1e-12);
}

TEST(NmvNames, GuardedFormAndCutText) {
    Pair p(1, 1, 0, 0);
    Set_Row(p.T(0), 200.0, 0.0, 0.25);
    Set_Row(p.C(0), 500.0, 0.0, -0.25);
    p.model->dM = 1.0;
    ASSERT_EQ(p.Solve(), 1);
    // One byte has room for the terminator only. The text is cut to an empty string, and 1 reports
    // the cut.
    char one[1] = {'x'};
    EXPECT_EQ(Get_NMV_Variable_Name(p.model.get(), p.result.get(), 1, one, 1, 0.0), 1);
    EXPECT_EQ(one[0], '\0');
    // The old content shows that a call without a result still clears the buffer, and reports 0
    // because nothing was cut.
    char buf[8] = "garbage";
    EXPECT_EQ(Get_NMV_Variable_Name(p.model.get(), nullptr, 1, buf, sizeof buf, 0.0), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Get_NMV_Variable_Name(p.model.get(), p.result.get(), 1, nullptr, 8, 0.0), 0);
    EXPECT_EQ(Get_NMV_Variable_Name(p.model.get(), p.result.get(), 1, buf, sizeof buf, 0.0), 0);
    EXPECT_STREQ(buf, "T1");
    // Exactly enough for "T0" and its terminator. Numbering from 0 instead of 1 changes the name
    // of the same row.
    char three[3];
    EXPECT_EQ(Get_NMV_Variable_Name(p.model.get(), p.result.get(), 0, three, 3, 0.0), 0);
    EXPECT_STREQ(three, "T0");
    p.model->dN = 1.0; // pure tension at M = 0 leaves both rows free: "-T1 -C1"
    p.model->dM = 0.0;
    ASSERT_EQ(p.Solve(), 1);
    EXPECT_EQ(Get_NMV_Variable_Name(p.model.get(), p.result.get(), 1, buf, sizeof buf, 0.0), 0);
    EXPECT_STREQ(buf, "-T1 -C1");
    // Five bytes hold four characters and the terminator, so the text ends in the middle of the
    // list, trailing blank included. The full text needs all eight bytes of the buffer.
    EXPECT_EQ(Get_NMV_Variable_Name(p.model.get(), p.result.get(), 1, buf, 5, 0.0), 1);
    EXPECT_STREQ(buf, "-T1 ");
}

// The printers, byte for byte, on programmes whose numbers are exact in binary.
TEST(NmvPrint, ResultOfAMomentSolve) {
    Pair p(2, 1, 1, 0);
    Set_Row(p.T(0), 200.0, 0.0, 0.25);
    Set_Row(p.T(1), 100.0, 0.0, 0.125);
    p.T(1).flags = NMV_INACTIVE;
    Set_Row(p.C(0), 500.0, 0.0, -0.25);
    p.model->tension_groups[0] = NMV_Group{400.0, 0, 1, 0};
    // 100 / 64 = 1.5625 and 64 / 100 = 0.64 fit into four decimals, so rounding cannot disturb the
    // comparison.
    p.model->dM = 64.0;
    ASSERT_EQ(p.Solve(), 1);
    // Bundles both records, because the printing lambda receives a single pointer.
    struct Ctx {
        const NMV_Model *m;
        const NMV_Result *r;
    } ctx{p.model.get(), p.result.get()};
    std::string text = Capture(
        [](FILE *f, const void *c) {
            auto *x = static_cast<const Ctx *>(c);
            Print_NMV_Result(f, "Seite 1:", x->m, x->r);
        },
        &ctx);
    // An inactive row is printed with its resistance but without force and utilisation. The group
    // still names rows 0 to 1, and only the active row loads it: 200 / 400 = 0.5.
    EXPECT_EQ(text, "\n"
                    "\n Seite 1: konstante Schnittgroessen: N0 = 0.0000, M0 = 0.0000, V0 = 0.0000\n"
                    " veraenderliche Schnittgroessen: dN = 0.0000, dM = 64.0000, dV = 0.0000\n"
                    " Ausnutzung: U = 0.6400\n"
                    " Laststeigerungsfaktor: scale = 1.5625\n"
                    " Grenzschnittgroessen: N = 0.0000, M = 100.0000, V = 0.0000, Vzug = 0.0000, "
                    "Vmax = 0.0000, Vmin = 0.0000\n"
                    " Zugkraft: Ft = 200.0000 bei zt = 0.2500\n"
                    " Druckkraft: Fc = 200.0000 bei zc = -0.2500\n"
                    " Hebelarm: z = 0.5000\n"
                    " Gleichgewicht: N = 0, M = 0, V = 0\n"
                    " Zug[0]: Ft = 200.0000, FtR = 200.0000, z = 0.2500, U = 1.0000\n"
                    " Zug[1]: FtR = 100.0000, z = 0.1250 *** inaktiv ***\n"
                    " Druck[0]: Fc = 200.0000, FcR = 500.0000, z = -0.2500, U = 0.4000\n"
                    " *** keine V-Ergebnisse ***\n"
                    " Zuggruppe[0]: von 0 bis 1: FtR = 400.0000, U = 0.5000\n");
}

TEST(NmvPrint, ResultOfAShearSolveAndOfAFailure) {
    Pair p(2, 0, 0, 0);
    Set_Row(p.T(0), 0.0, 100.0, 0.25);
    Set_Row(p.T(1), 0.0, 0.0, 0.125);
    p.model->dV = -16.0;
    p.model->mode = NMV_AXIS;
    // Both rows lie above -1, so the given axis switches neither off. It is there to bring the
    // line with the neutral axis into the output.
    p.model->axis_z = -1.0;
    ASSERT_EQ(p.Solve(), 1);
    struct Ctx {
        const NMV_Model *m;
        const NMV_Result *r;
    } ctx{p.model.get(), p.result.get()};
    // Kept in a variable because two outputs are compared. The lambda reads the result through
    // ctx, so changing ctx.r is enough to print another one.
    auto print = [](FILE *f, const void *c) {
        auto *x = static_cast<const Ctx *>(c);
        Print_NMV_Result(f, nullptr, x->m, x->r);
    };
    // The null title drops the prefix and the extra line break of the titled form. The limit is
    // 100 / 16 = 6.25 times the load, and the second row is inactive because it has no shear
    // resistance.
    EXPECT_EQ(Capture(print, &ctx),
              "\n"
              " konstante Schnittgroessen: N0 = 0.0000, M0 = 0.0000, V0 = 0.0000\n"
              " veraenderliche Schnittgroessen: dN = 0.0000, dM = 0.0000, dV = -16.0000\n"
              " Ausnutzung: U = 0.1600\n"
              " Laststeigerungsfaktor: scale = 6.2500\n"
              " Grenzschnittgroessen: N = 0.0000, M = 0.0000, V = -100.0000, Vzug = 100.0000, "
              "Vmax = 100.0000, Vmin = 100.0000\n"
              " Zugkraft: Ft = 0.0000 bei zt = 0.0000\n"
              " Druckkraft: Fc = 0.0000 bei zc = 0.0000\n"
              " Hebelarm: z = 0.0000\n"
              " Gleichgewicht: N = 0, M = 0, V = 0\n"
              " neutrale Achse: z = -1.0000, dir = 1\n"
              " *** keine N/M-Ergebnisse ***\n"
              " Schub[0]: V = -100.0000, FvR = 100.0000, U = 1.0000, UNMV = 1.0000\n"
              " Schub[1]: FvR = 0.0000 *** inaktiv ***\n");
    // One tension row against the model's two makes the solve fail as invalid, which the printer
    // reports as error 2. The printed dV is then 0 although the model still holds -16.
    Result_Ptr wrong(New_NMV_Result(1, 0, 0, 0));
    Solve_NMV_Interaction(p.model.get(), wrong.get());
    ctx.r = wrong.get();
    EXPECT_EQ(Capture(print, &ctx),
              "\n"
              " konstante Schnittgroessen: N0 = 0.0000, M0 = 0.0000, V0 = 0.0000\n"
              " veraenderliche Schnittgroessen: dN = 0.0000, dM = 0.0000, dV = 0.0000\n"
              "*** Fehler 2 ***\n");
}

TEST_F(Parallelogram, PrintsThePolygonAndItsGoverningRows) {
    Limits_Ptr l(Calc_NMV_Limits_Axes(p.model.get(), p.result.get(), 1e-6));
    ASSERT_TRUE(l);
    // The cast in the lambdas makes only the Ctx const, not the records its pointers lead to, so
    // these can be passed on as modifiable.
    struct Ctx {
        NMV_Limits *l;
        NMV_Model *m;
        NMV_Result *r;
    } ctx{l.get(), p.model.get(), p.result.get()};
    std::string polygon = Capture(
        [](FILE *f, const void *c) {
            // The last argument is the number printed for the first point, here 1. Vzug is 0
            // throughout because no row has shear resistance.
            Print_NMV_Interaction(f, "Test", static_cast<const Ctx *>(c)->l, 1);
        },
        &ctx);
    EXPECT_EQ(polygon, "\n Test M/N-Interaktion:\n"
                       " minN = -1000.0000, minM = -100.0000, minVzug = 0.0000\n"
                       " maxN = 400.0000, maxM = 100.0000, maxVzug = 0.0000\n"
                       "   1: N = 0.0000, M = 100.0000, Vzug = 0.0000\n"
                       "   2: N = 400.0000, M = 0.0000, Vzug = 0.0000\n"
                       "   3: N = 0.0000, M = -100.0000, Vzug = 0.0000\n"
                       "   4: N = -1000.0000, M = 0.0000, Vzug = 0.0000\n");
    std::string edges = Capture(
        [](FILE *f, const void *c) {
            auto *x = static_cast<const Ctx *>(c);
            Print_NMV_Interaction_Limits(f, nullptr, x->l, x->m, x->r, 1);
        },
        &ctx);
    // Edge 1-2 in the direction (400, 100) meets the edge of the corners (400, 0) and
    // (-300, 175), where the upper tension row is at its resistance and the upper flange free.
    EXPECT_EQ(edges.substr(0, 26), "\n M/N-Interaktion-Limits:\n");
    // Only parts of the edge lines are compared. The line "4-  1" shows that the polygon is closed
    // back to its first point, and six line breaks mean two for the heading and one for each of
    // the four edges.
    EXPECT_NE(edges.find("   1-  2: T1 "), std::string::npos) << edges;
    EXPECT_NE(edges.find("-C1"), std::string::npos) << edges;
    EXPECT_NE(edges.find("   4-  1: "), std::string::npos) << edges;
    EXPECT_EQ(std::count(edges.begin(), edges.end(), '\n'), 6);
}

} // namespace
