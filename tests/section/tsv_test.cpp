// Partial-internal-forces method: the plate, ring and rectangle models against hand
// values from the plastic interaction formulas and the worked I-section example, the
// load-increase search and the list text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>

#include "section/tsv.h"
#include "section/tsv_internal.h"
#include "tests/support/test_files.h"

namespace {

// Worked example: O at the web centre, flanges 15 x 1.07 at z -+14.465, web 28.93 x 0.71.
TSV_Section Worked_I(void) {
    TSV_Section s = {};
    s.kind = TSV_KIND_I;
    s.z_o = -14.465;
    s.b_o = 15.0;
    s.t_o = 1.07;
    s.z_u = 14.465;
    s.b_u = 15.0;
    s.t_u = 1.07;
    s.h_s = 28.93;
    s.t_s = 0.71;
    return s;
}

const TSV_Material STEEL = {23.5, 23.5};

TSV_Forces Forces(double N, double V_y, double V_z, double M_xp, double M_y, double M_z,
                  double M_xs = 0.0, double M_w = 0.0) {
    return TSV_Forces{N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w};
}

TSV_Result Evaluate(const TSV_Forces &f, const TSV_Section &s, const TSV_Material &m = STEEL) {
    TSV_Result r;
    EXPECT_TRUE(_Evaluate_TSV(&f, &m, &s, &r));
    return r;
}

TEST(TSV_Evaluate, WorkedISectionUnderMomentAlone) {
    TSV_Section s = Worked_I();
    TSV_Result r = Evaluate(Forces(0, 0, 0, 0, 10000, 0), s);
    EXPECT_EQ(r.flags, 0x170001fu);
    EXPECT_NEAR(r.N_o_max, 377.175, 1e-3);
    EXPECT_NEAR(r.N_u_max, 377.175, 1e-3);
    EXPECT_NEAR(r.N_o_min, -377.175, 1e-3);
    EXPECT_NEAR(r.N_s_max, 482.697, 1e-3);
    EXPECT_NEAR(r.M_max, 14402.78, 0.01);
    EXPECT_NEAR(r.M_min, -14402.78, 0.01);
    EXPECT_NEAR(r.U, 0.694310, 1e-6);
    EXPECT_NEAR(r.U_My, 0.694310, 1e-6);
    // Doubly symmetric, M_y only: no flange shear or bending, no reduction.
    EXPECT_EQ(r.V_o, 0.0);
    EXPECT_EQ(r.V_u, 0.0);
    EXPECT_EQ(r.M_Sa_o, 0.0);
    EXPECT_EQ(r.U_MS, 0.0);
    EXPECT_EQ(r.rho_o, 1.0);
    EXPECT_EQ(r.rho_s, 1.0);
    EXPECT_NEAR(r.tau_R, 23.5 / std::sqrt(3.0), 1e-12);
}

TEST(TSV_Evaluate, WorkedISectionWithNormalForce) {
    TSV_Result r = Evaluate(Forces(300, 0, 0, 0, 10000, 0), Worked_I());
    EXPECT_NEAR(r.U_N, 0.242513, 1e-6);
    EXPECT_NEAR(r.M_max, 13054.26, 0.01);
    EXPECT_NEAR(r.U, 0.766033, 1e-6);
    EXPECT_NEAR(r.U_My, 0.766033, 1e-6);
    // Hand value of the web taking N: M_max = 2 * 14.465 * 377.175 + h/4 (P^2 - N^2)/P.
    const double P = 28.93 * 0.71 * 23.5;
    EXPECT_NEAR(r.M_max, 28.93 * 377.175 + 28.93 / 4 * (P * P - 300.0 * 300.0) / P, 1e-6);
}

TEST(TSV_Evaluate, NormalForceUtilisationByMidRange) {
    const TSV_Section s = Worked_I();
    const double N_pl = 2 * 377.175 + 482.697;
    struct {
        double N, U_N;
    } cases[] = {{0, 0}, {N_pl, 1}, {-N_pl, 1}, {0.5 * N_pl, 0.5}};
    for (auto c : cases) {
        TSV_Result r = Evaluate(Forces(c.N, 0, 0, 0, 0, 0), s);
        EXPECT_NEAR(r.U_N, c.U_N, 1e-5) << c.N;
    }
    TSV_Result r = Evaluate(Forces(1.01 * N_pl, 0, 0, 0, 0, 0), s);
    EXPECT_EQ(r.flags & 0xf, 0x3u); // stopped at the normal force
    EXPECT_EQ(r.U_My, -1.0);
    EXPECT_NEAR(Get_TSV_Governing_Utilisation(&r), 1.01, 1e-4);
}

TEST(TSV_Evaluate, TurnedAxesSwapShearForces) {
    TSV_Section s = Worked_I();
    s.alpha = M_PI / 2;
    TSV_Result r = Evaluate(Forces(0, 50, 0, 0, 0, 0), s);
    EXPECT_NEAR(r.V_s, 50.0, 1e-12); // V_y acts as V_z' in the web
    EXPECT_NEAR(r.V_o, 0.0, 1e-12);
    s.alpha = 0;
    r = Evaluate(Forces(0, 50, 0, 0, 0, 0), s);
    EXPECT_EQ(r.V_s, 0.0);
    EXPECT_NEAR(r.V_o, 25.0, 1e-12);
    EXPECT_NEAR(r.V_u, 25.0, 1e-12);
}

TEST(TSV_Evaluate, FlangeBendingFollowsRectangleInteraction) {
    // M_z alone on the symmetric I: each flange gets M_z/2; with m = 0.36 the flange
    // normal-force limits are +-0.8 N_pl (n^2 + m = 1).
    const TSV_Section s = Worked_I();
    const double N_pl = 377.175, M_pl = 15.0 * N_pl / 4;
    TSV_Result r = Evaluate(Forces(0, 0, 0, 0, 0, 2 * 0.36 * M_pl), s);
    EXPECT_NEAR(r.M_Sa_o, 0.36 * M_pl, 1e-9);
    EXPECT_NEAR(r.M_Sa_u, 0.36 * M_pl, 1e-9);
    EXPECT_NEAR(r.U_MS, 0.36, 1e-12);
    EXPECT_NEAR(r.N_o_max, 0.8 * N_pl, 1e-9);
    EXPECT_NEAR(r.N_o_min, -0.8 * N_pl, 1e-9);
    EXPECT_NEAR(r.N_u_max, 0.8 * N_pl, 1e-9);
    r = Evaluate(Forces(0, 0, 0, 0, 0, 2.02 * M_pl), s);
    EXPECT_EQ(r.flags & 0xf, 0x1u);
    EXPECT_NEAR(r.U_MS, 1.01, 1e-12);
    EXPECT_EQ(r.U_N, -1.0);
}

TEST(TSV_Evaluate, ShearReducesYieldStrength) {
    // Web V_z only: tau = V/A_s, U = tau*sqrt3/f_yd, rho = sqrt(1 - U^2).
    const TSV_Section s = Worked_I();
    const double A_s = 28.93 * 0.71, V = 0.6 * A_s * 23.5 / std::sqrt(3.0);
    TSV_Result r = Evaluate(Forces(0, 0, V, 0, 0, 0), s);
    EXPECT_NEAR(r.U_tau_s, 0.6, 1e-12);
    EXPECT_NEAR(r.rho_s, 0.8, 1e-12);
    EXPECT_NEAR(r.N_s_max, 0.8 * A_s * 23.5, 1e-9);
    r = Evaluate(Forces(0, 0, 1.001 * V / 0.6, 0, 0, 0), s);
    EXPECT_EQ(r.flags, 0x700010u); // stopped at shear: partial forces and presence only
    EXPECT_NEAR(r.U_tau, 1.001, 1e-9);
    EXPECT_EQ(r.U_MS, -1.0);
    EXPECT_EQ(r.U_N, -1.0);
    EXPECT_EQ(r.U_My, -1.0);
}

// Pure St Venant torsion is shared by b t^3/3; a flange whose torsion stress
// 2 M_xp,i/((2b - t) t^2) reaches tau_R/2 is fully used (U = 2 tau_T sqrt3/f_yd = 1,
// rho = 0); the thinner web, with tau_T in proportion to its t, is less used.
TEST(TSV_Evaluate, PureTorsionSharedByTheTorsionConstants) {
    const TSV_Section s = Worked_I();
    const double IT_o = 15 * pow(1.07, 3) / 3, IT_s = 28.93 * pow(0.71, 3) / 3;
    const double IT = 2 * IT_o + IT_s;
    const double tau_R = 23.5 / std::sqrt(3.0);
    const double M_o = tau_R / 2 * (2 * 15 - 1.07) * 1.07 * 1.07 / 2;
    const double T = M_o * IT / IT_o;
    TSV_Result r = Evaluate(Forces(0, 0, 0, T, 0, 0), s);
    EXPECT_NEAR(r.M_xp_o, M_o, 1e-9);
    EXPECT_NEAR(r.M_xp_u, M_o, 1e-9);
    EXPECT_NEAR(r.M_xp_s, T * IT_s / IT, 1e-9);
    EXPECT_NEAR(r.M_xp_o + r.M_xp_u + r.M_xp_s, T, 1e-9);
    EXPECT_NEAR(r.U_tau_o, 1.0, 1e-12);
    EXPECT_NEAR(r.U_tau_u, 1.0, 1e-12);
    EXPECT_NEAR(r.U_tau, 1.0, 1e-12);
    EXPECT_NEAR(r.rho_o, 0.0, 1e-6);
    const double tau_s = 2 * r.M_xp_s / ((2 * 28.93 - 0.71) * 0.71 * 0.71);
    EXPECT_NEAR(r.U_tau_s, 2 * tau_s / tau_R, 1e-12);
    EXPECT_LT(r.U_tau_s, 0.7);
}

TEST(TSV_Evaluate, TeeModelFlangeTakesLateralForces) {
    TSV_Section s = {};
    s.kind = TSV_KIND_T;
    s.z_o = -10;
    s.b_o = 20;
    s.t_o = 1;
    s.h_s = 20;
    s.t_s = 1;
    TSV_Result r = Evaluate(Forces(0, 30, 0, 0, 0, 500, 77, 999), s);
    EXPECT_EQ(r.flags & 0x700000u, 0x500000u);
    EXPECT_NEAR(r.V_o, 30.0, 1e-12);
    EXPECT_NEAR(r.M_Sa_o, 500.0, 1e-12); // secondary torsion and bimoment ignored
    EXPECT_EQ(r.V_u, 0.0);
    EXPECT_EQ(r.M_Sa_u, 0.0);
}

// A flange at the middle of the web (a cross, flange 20 x 1 at z = 0, web 20 x 1): the
// flange gives no moment about y, so the plastic moment is the web's, P h_s/4 with
// P = 20 * 1 * 23.5 = 470 kN, i.e. 2350 kNcm; with N = 300 kN the flange takes N whole
// (N_pl,o = 470) and the web keeps its full moment. Only the flange-inside-the-web
// candidates reach it: the start values alone give 0.
TEST(TSV_Evaluate, FlangeInsideTheWebKeepsTheWebMoment) {
    TSV_Section s = {};
    s.kind = TSV_KIND_T;
    s.b_o = 20;
    s.t_o = 1;
    s.h_s = 20;
    s.t_s = 1;
    for (double N : {0.0, 300.0, -300.0}) {
        TSV_Result r = Evaluate(Forces(N, 0, 0, 0, 1000, 0), s);
        EXPECT_EQ(r.flags & 0xfu, 0xfu) << N;
        EXPECT_NEAR(r.M_max, 2350.0, 1e-9) << N;
        EXPECT_NEAR(r.M_min, -2350.0, 1e-9) << N;
        EXPECT_NEAR(r.U_N, std::fabs(N) / 940.0, 1e-12) << N;
        EXPECT_NEAR(r.U_My, 1000.0 / 2350.0, 1e-12) << N;
    }
}

TEST(TSV_Evaluate, FlangesAtOneHeightCarryNoLateralForces) {
    TSV_Section s = Worked_I();
    s.z_u = s.z_o;
    TSV_Result r = Evaluate(Forces(0, 30, 0, 0, 0, 500, 10, 100), s);
    EXPECT_EQ(r.V_o, 0.0);
    EXPECT_EQ(r.V_u, 0.0);
    EXPECT_EQ(r.M_Sa_o, 0.0);
    EXPECT_EQ(r.M_Sa_u, 0.0);
}

TEST(TSV_Evaluate, CircleAndDiscAgainstRingInteraction) {
    TSV_Section s = {};
    s.kind = TSV_KIND_RING;
    s.h_s = 20;
    s.t_s = 1;
    const double M_pl = 4.0 / 3.0 * 23.5 * (1000.0 - 729.0);
    const double N_pl = 23.5 * M_PI * (100.0 - 81.0);
    TSV_Result r = Evaluate(Forces(0, 0, 0, 0, 0.5 * M_pl, 0), s);
    EXPECT_EQ(r.flags, 0x1c0001fu);
    EXPECT_NEAR(r.U_My, 0.5, 1e-12); // max(m, 2/pi asin m) = m for a small moment
    EXPECT_NEAR(r.M_max, M_pl, 1e-9);
    r = Evaluate(Forces(N_pl, 0, 0, 0, 0.3 * M_pl, 0.4 * M_pl), s);
    EXPECT_NEAR(r.M, 0.5 * M_pl, 1e-9); // resultant of both moments
    EXPECT_NEAR(r.M_max, 0.0, 1e-9);
    EXPECT_NEAR(r.U_My, 2.0 / M_PI * std::asin(0.5) + 1.0, 1e-12);
    // Solid disc: r_i = 0.
    s.kind = TSV_KIND_DISC;
    s.t_s = 10;
    r = Evaluate(Forces(0, 0, 0, 0, 0.5 * 4.0 / 3.0 * 23.5 * 1000.0, 0), s);
    EXPECT_NEAR(r.U_My, 0.5, 1e-12);
    EXPECT_NEAR(r.N_max, 23.5 * M_PI * 100.0, 1e-9);
}

TEST(TSV_Evaluate, RectangleInteractionReachesOneOnTheCurve) {
    TSV_Section s = {};
    s.kind = TSV_KIND_RECTANGLE;
    s.h_s = 20;
    s.t_s = 2;
    const double N_pl = 23.5 * 40.0, M_pl = N_pl * 20.0 / 4.0;
    TSV_Result r = Evaluate(Forces(0.6 * N_pl, 0, 0, 0, 0.64 * M_pl, 0), s);
    EXPECT_EQ(r.flags, 0x148001fu);
    EXPECT_NEAR(r.U, 1.0, 1e-12);
    EXPECT_NEAR(r.U_My, 1.0, 1e-12);
    EXPECT_EQ(r.rho_s, 1.0);
    // Lying rectangle: the moment about z is the strong-axis one.
    s.h_s = 2;
    s.t_s = 20;
    r = Evaluate(Forces(0.6 * N_pl, 0, 0, 0, 0, 0.64 * M_pl), s);
    EXPECT_NEAR(r.U, 1.0, 1e-12);
    EXPECT_NEAR(r.U_MS, 1.0, 1e-12);
}

// Resistances that become 0 fail their stage with a finite utilisation, never NaN or inf.
TEST(TSV_Evaluate, ZeroResistanceFailsTheStage) {
    const double sqrt3 = 1.732050807568877; // f_yd with tau_R = 1 exactly
    const TSV_Material unit = {sqrt3, sqrt3}, none = {0, 0};
    struct Case {
        const char *what;
        TSV_Section section;
        TSV_Forces forces;
        TSV_Material material;
    };
    TSV_Section web_sheared = Worked_I();
    web_sheared.h_s = 10;
    web_sheared.t_s = 1; // V_z 10 gives U_tau,s = 1 exactly: rho_s = 0
    TSV_Section ring = {};
    ring.kind = TSV_KIND_RING;
    ring.h_s = 4;
    ring.t_s = 1; // B = 3: V 6 gives U_tau = 1
    TSV_Section rect = {};
    rect.kind = TSV_KIND_RECTANGLE;
    rect.h_s = 10;
    rect.t_s = 1;
    TSV_Section flange_sheared = Worked_I();
    flange_sheared.t_o = flange_sheared.t_u = 1;
    flange_sheared.b_o = flange_sheared.b_u = 10;
    Case cases[] = {
        {"I, f_yd 0", Worked_I(), Forces(0, 0, 0, 0, 1000, 0), none},
        {"I, web rho 0", web_sheared, Forces(0, 0, 10, 0, 100, 0), unit},
        {"I, flange rho 0 with flange moment", flange_sheared, Forces(0, 20, 0, 0, 0, 10), unit},
        {"ring, rho 0", ring, Forces(0, 0, 6, 0, 10, 0), unit},
        {"ring, f_yd 0", ring, Forces(0, 0, 0, 0, 10, 0), none},
        {"rectangle, f_yd 0", rect, Forces(1, 0, 0, 0, 10, 0), none},
    };
    for (const Case &c : cases) {
        TSV_Result r = Evaluate(c.forces, c.section, c.material);
        const double g = Get_TSV_Governing_Utilisation(&r);
        EXPECT_TRUE(std::isfinite(g)) << c.what;
        EXPECT_GE(g, 1000.0) << c.what;
        EXPECT_NE(r.flags & 0xf, 0xfu) << c.what;
        const double *v = &r.V_o;
        for (int i = 0; i < 38; ++i)
            EXPECT_TRUE(std::isfinite(v[i])) << c.what << " value " << i;
        TSV_Result solved;
        Solve_TSV(&c.forces, &c.material, &c.section, &solved);
        EXPECT_TRUE(std::isfinite(solved.U)) << c.what;
    }
}

TEST(TSV_Evaluate, MissingInputsKeepInitialValues) {
    TSV_Result r;
    const TSV_Forces f = Forces(0, 0, 0, 0, 1, 0);
    TSV_Section s = Worked_I();
    EXPECT_FALSE(_Evaluate_TSV(&f, &STEEL, &s, nullptr));
    EXPECT_TRUE(_Evaluate_TSV(&f, nullptr, &s, &r));
    EXPECT_EQ(r.flags, 0u);
    EXPECT_EQ(r.rho_s, -1.0);
    EXPECT_EQ(r.U, 0.0);
    struct {
        int kind;
        double b_o, b_u, h_s;
        uint32_t flags;
    } cases[] = {
        {7, 15, 15, 28.93, 0},               // unknown kind
        {TSV_KIND_I, 0, 0, 28.93, 0x400000}, // no flange
        {TSV_KIND_I, 15, 15, 0, 0x300000},   // no web
    };
    for (auto c : cases) {
        s = Worked_I();
        s.kind = c.kind;
        s.b_o = c.b_o;
        s.b_u = c.b_u;
        s.h_s = c.h_s;
        r = Evaluate(f, s);
        EXPECT_EQ(r.flags, c.flags) << c.kind;
        EXPECT_EQ(r.U_tau, -1.0);
    }
}

TEST(TSV_Solve, LoadIncreaseOfTheWorkedExample) {
    const TSV_Section s = Worked_I();
    struct {
        double N, U;
    } cases[] = {{0, 0.696051}, {300, 0.811403}};
    for (auto c : cases) {
        TSV_Forces f = Forces(c.N, 0, 0, 0, 10000, 0);
        TSV_Result r;
        ASSERT_EQ(Solve_TSV(&f, &STEEL, &s, &r), 1);
        EXPECT_NEAR(r.U, c.U, 1e-6) << c.N;
        EXPECT_EQ(r.flags & TSV_HAS_U, (uint32_t)TSV_HAS_U);
        EXPECT_NEAR(r.N, c.N, 0.0); // the record shows the real load
    }
}

TEST(TSV_Solve, SearchStartsAndSkips) {
    const TSV_Section s = Worked_I();
    const double M_max = 14402.78;
    struct {
        const char *what;
        double G0;
        double first_step; // 0: no search
    } cases[] = {
        {"G0 0.5", 0.5, 2.2}, {"G0 2", 2.0, 0.45}, {"G0 0.998", 0.998, 0}, {"G0 0.004", 0.004, 0}};
    for (auto c : cases) {
        TSV_Forces f = Forces(0, 0, 0, 0, c.G0 * M_max, 0);
        TSV_Result r;
        double trace[8] = {};
        int count = 0;
        _Solve_TSV_Traced(&f, &STEEL, &s, &r, trace, 8, &count);
        EXPECT_EQ(trace[0], 1.0) << c.what;
        if (c.first_step == 0) {
            EXPECT_EQ(count, 1) << c.what;
            continue;
        }
        EXPECT_NEAR(trace[1], c.first_step, 1e-4) << c.what;
        EXPECT_NEAR(r.U, c.G0 / 0.9975, 1e-3) << c.what;
    }
    TSV_Section rect = {};
    rect.kind = TSV_KIND_RECTANGLE;
    rect.h_s = 10;
    rect.t_s = 1;
    TSV_Forces f = Forces(0, 0, 0, 0, 100, 0);
    TSV_Result r;
    int count = 0;
    _Solve_TSV_Traced(&f, &STEEL, &rect, &r, nullptr, 0, &count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Solve_TSV(&f, &STEEL, &rect, nullptr), 0);
}

// N alone on the doubly symmetric plates: U_N = N/N_pl is linear in the load, so
// lambda* N ends in [0.995, 1] N_pl and U = 1/lambda* is N/N_pl raised by at most 0.5 %
// (N_pl = 2 * 377.175 + 482.697 = 1237.047 kN).
TEST(TSV_Solve, NormalForceAloneEndsInTheWindow) {
    const TSV_Section s = Worked_I();
    const double N_pl = 2 * 15 * 1.07 * 23.5 + 28.93 * 0.71 * 23.5;
    EXPECT_NEAR(N_pl, 1237.047, 1e-3);
    for (double N : {300.0, -600.0, 1500.0}) {
        TSV_Forces f = Forces(N, 0, 0, 0, 0, 0);
        TSV_Result r;
        ASSERT_EQ(Solve_TSV(&f, &STEEL, &s, &r), 1);
        const double n = std::fabs(N) / N_pl;
        EXPECT_GE(r.U, n * (1 - 1e-9)) << N;
        EXPECT_LE(r.U, n / 0.995 * (1 + 1e-9)) << N;
        EXPECT_NE(r.flags & TSV_HAS_U, 0u) << N;
    }
}

TEST(TSV_Solve, FailedStageAtRealLoadKeepsItsFlags) {
    // Shear above the limit: the decrease phase finds 1/lambda*, the flags still show
    // the shear stage.
    const TSV_Section s = Worked_I();
    const double V = 1.2 * 28.93 * 0.71 * 23.5 / std::sqrt(3.0);
    TSV_Forces f = Forces(0, 0, V, 0, 0, 0);
    TSV_Result r;
    Solve_TSV(&f, &STEEL, &s, &r);
    EXPECT_EQ(r.flags & 0xf, 0u);
    EXPECT_NE(r.flags & TSV_HAS_U, 0u);
    EXPECT_NEAR(r.U_tau, 1.2, 1e-9);
    EXPECT_NEAR(r.U, 1.2, 0.006);
    EXPECT_GE(r.U, 1.2);
}

// After a search of either direction, with a stage failing at the real load or not, the record
// holds the real load's evaluation to the bit; only U (and its flag) come from the search.
TEST(TSV_Solve, RecordAfterTheSearchIsTheRealLoadsEvaluation) {
    const TSV_Section s = Worked_I();
    TSV_Section turned = s;
    turned.alpha = 0.2;
    turned.b_u = 12.0;
    const double V_pl = 28.93 * 0.71 * 23.5 / std::sqrt(3.0);
    struct {
        const char *what;
        TSV_Forces f;
        const TSV_Section *s;
    } cases[] = {
        {"increase", Forces(120, 0, 40, 0, 5000, 0), &s},
        {"decrease", Forces(-300, 10, 90, 20, 25000, 400, 30, 900), &s},
        {"shear failing at the real load", Forces(0, 0, 1.2 * V_pl, 0, 0, 0), &s},
        {"turned, unequal flanges, every force", Forces(200, 15, 60, 40, -12000, 800, 20, 1500),
         &turned},
        {"turned, hogging with compression", Forces(-450, 0, -70, 0, -9000, 0), &turned},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TSV_Result solved;
        int count = 0;
        _Solve_TSV_Traced(&c.f, &STEEL, c.s, &solved, nullptr, 0, &count);
        EXPECT_GT(count, 1); // a search was made
        TSV_Result real = Evaluate(c.f, *c.s);
        real.U = solved.U;
        real.flags |= solved.flags & TSV_HAS_U;
        EXPECT_EQ(solved.flags, real.flags);
        EXPECT_EQ(memcmp(&solved.V_o, &real.V_o, sizeof real - offsetof(TSV_Result, V_o)), 0);
    }
}

std::string Written_Result(const TSV_Result &r, const char *prefix = "  ") {
    return test_files::Written([&](FILE *f) { Write_TSV_Result(f, 0, prefix, &r); });
}

TEST(TSV_Write, WorkedExampleList) {
    const TSV_Section s = Worked_I();
    TSV_Forces f = Forces(0, 0, 0, 0, -10000, 0);
    TSV_Result r;
    Solve_TSV(&f, &STEEL, &s, &r);
    const std::string text = Written_Result(r, "");
    EXPECT_NE(text.find("Ausnutzung y-Moment (Schwerpunkt):  -144.03 kNm \xF3 M\xCE\\y,s\xCEr "
                        "\xF3 144.03 kNm  \x88  U\xCE\\My\xCEr = 0.694\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1"
                        "en:  "
                        "U\xCE\\\xCC,pl\xCEr = 0.696\n"),
              std::string::npos)
        << text;
    f = Forces(300, 20, 80, 150, 10000, 300, 50, 2000);
    Solve_TSV(&f, &STEEL, &s, &r);
    test_files::Expect_Golden("tsv_i_section.txt", text + "\n" + Written_Result(r));
}

int Count_Lines(const std::string &text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

TEST(TSV_Write, LinesChosenByFlags) {
    TSV_Result r;
    TSV_Section rect = {};
    rect.kind = TSV_KIND_RECTANGLE;
    rect.h_s = 10;
    rect.t_s = 1;
    TSV_Forces f = Forces(10, 0, 0, 0, 150, 0);
    Solve_TSV(&f, &STEEL, &rect, &r);
    std::string text = Written_Result(r);
    EXPECT_EQ(Count_Lines(text), 4) << text;
    EXPECT_EQ(text.find("Laststeigerung"), std::string::npos);
    EXPECT_NE(text.find("M\xCE\\y\xCEr = 1.50 kNm"), std::string::npos) << text;

    // Tee: the comma precedes the web's item only; flange bending lists the top flange.
    TSV_Section tee = {};
    tee.kind = TSV_KIND_T;
    tee.z_o = -10;
    tee.b_o = 20;
    tee.t_o = 1;
    tee.h_s = 20;
    tee.t_s = 1;
    f = Forces(0, 0, 0, 0, 1000, 0);
    Solve_TSV(&f, &STEEL, &tee, &r);
    text = Written_Result(r, "");
    EXPECT_NE(
        text.find(
            "Ausnutzung aus Schub:  U\xCE\\\xD6,o\xCEr = 0.000,  U\xCE\\\xD6,s\xCEr = 0.000  "),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("Ausnutzung aus Gurtbiegung M\xCE\\Sa\xCEr:   U\xCE\\MS,o\xCEr = 0.000  \x88"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("Gurt unten"), std::string::npos);

    // Stopped at shear: partial forces, main bending, shear line, then the last line only.
    const double V = 1.2 * 28.93 * 0.71 * 23.5 / std::sqrt(3.0);
    f = Forces(0, 0, V, 0, 0, 0);
    const TSV_Section s = Worked_I();
    Solve_TSV(&f, &STEEL, &s, &r);
    text = Written_Result(r, "");
    EXPECT_EQ(Count_Lines(text), 6) << text;
    EXPECT_NE(text.find("Laststeigerung"), std::string::npos);
    EXPECT_EQ(text.find("Reduktionsfaktoren"), std::string::npos);

    // Ring: shear, reduction, normal force, moment, the method's own U and the load increase,
    // both with the same U.
    TSV_Section ring = {};
    ring.kind = TSV_KIND_RING;
    ring.h_s = 20;
    ring.t_s = 1;
    f = Forces(100, 0, 50, 0, 3000, 0);
    Solve_TSV(&f, &STEEL, &ring, &r);
    text = Written_Result(r, "");
    EXPECT_EQ(Count_Lines(text), 6) << text;
    char own[80], increase[80];
    snprintf(own, sizeof own, "verfahren:  U\xCE\\\xCC\xCEr = %.3f\n", r.U);
    snprintf(increase, sizeof increase, "U\xCE\\\xCC,pl\xCEr = %.3f\n", r.U);
    EXPECT_NE(text.find(own), std::string::npos) << text;
    EXPECT_NE(text.find(increase), std::string::npos) << text;

    // Without partial forces: at most the load-increase line.
    Init_TSV_Result(&r);
    EXPECT_EQ(Written_Result(r), "");
    r.flags = TSV_HAS_U;
    r.U = 0.5;
    EXPECT_EQ(Count_Lines(Written_Result(r)), 1);
    EXPECT_EQ(Write_TSV_Result(nullptr, 0, "", &r), 0);
    EXPECT_EQ(test_files::Written(
                  [&](FILE *file) { EXPECT_EQ(Write_TSV_Result(file, 0, nullptr, nullptr), 0); }),
              "");
}

// A plate's shear stress without torsion is |tau_V|, not the root of its square: the two are
// one double wherever the square is a normal number. Checked on mantissas at both ends of a
// binade and in between, over exponents across that range and at its edges.
TEST(TSV_Evaluate, RootOfASquareIsTheValueItself) {
    const double mantissas[] = {1.0,
                                std::nextafter(1.0, 2.0),
                                std::nextafter(2.0, 1.0),
                                std::nextafter(std::nextafter(2.0, 1.0), 1.0),
                                1.4142135623730951,
                                1.4142135623730949,
                                1.7320508075688772,
                                1.5,
                                1.9999999999999996};
    int checked = 0;
    for (double m : mantissas)
        for (int e = -510; e <= 509; e += 7)
            for (double sign : {1.0, -1.0}) {
                const double x = sign * std::ldexp(m, e);
                ASSERT_EQ(std::sqrt(x * x), std::fabs(x)) << m << " 2^" << e;
                checked++;
            }
    // A pseudo-random sweep of mantissas.
    uint64_t state = 88172645463325252ull;
    for (int i = 0; i < 200000; i++) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        const double m = 1.0 + (double)(state >> 12) * 0x1p-52;
        const double x = std::ldexp(m, (int)(state % 1019) - 510);
        ASSERT_EQ(std::sqrt(x * x), std::fabs(x)) << x;
        checked++;
    }
    EXPECT_GT(checked, 200000);
}

// The records of the evaluations and of the load-increase search, to the bit: every field of
// every record over a grid of forces (each sign, zeros, shear, torsion, bimoment) on plate
// models of different kinds (doubly symmetric, unequal flanges away from the reference point
// with the shear centre off the web, a flange inside the web height, tees of either flange)
// hashes to what the plain evaluation gave; so does every load factor the search tries. Any
// change of the arithmetic that moves a bit (another order of operations, a fused multiply-add,
// a value kept from an other section) shows. Principal angles are left out: their sine and
// cosine are the library's.
TEST(TSV_Solve, RecordsAndSearchToTheBit) {
    TSV_Section unequal = {};
    unequal.kind = TSV_KIND_I;
    unequal.y_S = 0.4, unequal.z_S = -2.1, unequal.y_M = 0.9, unequal.z_M = -6.3;
    unequal.y_0 = 0.2, unequal.z_0 = 0.5;
    unequal.y_o = 0.7, unequal.z_o = -19.4, unequal.b_o = 22.0, unequal.t_o = 1.6;
    unequal.y_u = -0.3, unequal.z_u = 17.9, unequal.b_u = 14.0, unequal.t_u = 1.1;
    unequal.y_w = 0.2, unequal.z_w = 0.5, unequal.h_s = 36.2, unequal.t_s = 0.85;
    TSV_Section inside = Worked_I();
    inside.z_o = -3.5;
    TSV_Section top_tee = Worked_I();
    top_tee.kind = TSV_KIND_T;
    top_tee.b_u = top_tee.t_u = 0.0;
    TSV_Section bottom_tee = top_tee;
    bottom_tee.b_u = 12.0, bottom_tee.t_u = 1.3, bottom_tee.b_o = bottom_tee.t_o = 0.0;
    const TSV_Section sections[] = {Worked_I(), unequal, inside, top_tee, bottom_tee};
    const TSV_Material materials[] = {STEEL, {35.5, 32.27}};
    uint64_t hash = 14695981039346656037ull;
    auto add = [&](const void *data, size_t n) {
        const unsigned char *b = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < n; ++i)
            hash = (hash ^ b[i]) * 1099511628211ull;
    };
    auto add_record = [&](const TSV_Result &r) {
        add(&r.flags, sizeof r.flags);
        add(&r.V_o, 38 * sizeof(double));
    };
    int records = 0, searched = 0;
    for (const TSV_Section &s : sections)
        for (const TSV_Material &m : materials)
            for (double N : {0.0, 250.0, -400.0})
                for (double V_y : {0.0, -30.0})
                    for (double V_z : {0.0, 60.0, -150.0})
                        for (double M_xp : {0.0, 40.0})
                            for (double M_y : {0.0, 9000.0, -14000.0})
                                for (double M_z : {0.0, 900.0})
                                    for (double M_xs : {0.0, 25.0})
                                        for (double M_w : {0.0, -3000.0}) {
                                            const TSV_Forces f =
                                                Forces(N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w);
                                            TSV_Result r;
                                            ASSERT_TRUE(_Evaluate_TSV(&f, &m, &s, &r));
                                            add_record(r);
                                            double trace[128] = {};
                                            int count = 0;
                                            ASSERT_EQ(_Solve_TSV_Traced(&f, &m, &s, &r, trace,
                                                                        128, &count),
                                                      1);
                                            add_record(r);
                                            add(&count, sizeof count);
                                            add(trace, sizeof trace);
                                            records++;
                                            searched += count > 1;
                                        }
    EXPECT_EQ(records, 8640);
    EXPECT_GT(searched, records / 2);
    EXPECT_EQ(hash, 0x39cc4a2dd6ed5925ull) << std::hex << hash;
}

} // namespace
