/*
 * Exercises a hybrid Powell solver for nonlinear systems in four forms: with the Jacobian supplied
 * by the callback or formed from differences, each through a simple driver and through the full
 * argument list. The callbacks branch on the flag they receive, count the call in one global probe
 * and take their orders from it, such as when to stop or how to scale a step. The fixture resets
 * the probe before each test, so a test that solves more than once and reads the counts has to
 * reset it between solves. Simple_Run holds the simple drivers' arguments: a test changes fields,
 * runs, then reads the results from the same object.
 */
#include "section/hybrid_powell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// What the callbacks saw, and what they are told to do. One solve at a time.
struct Probe {
    int calls[4];                // calls by flag 0..3
    int stop_at_flag1;           // the flag-1 call (1-based) that sets stop_flag1, 0: none
    int stop_flag1;              // flag set at that call
    int flag2_answer;            // flag a difference evaluation sets (0: leave it)
    double step_scale;           // factor the step review applies to v
    std::vector<double> last_x1; // x of the last flag-1 call
    std::vector<double> last_f1; // its values
    std::vector<double> trial_after_review; // x - v after the last review
};
// Global because the callback signatures carry no context pointer through which a test could pass
// its own state.
Probe probe;

void Reset_Probe() {
    // Value initialisation zeroes the counters and orders. The step scale must then go back to 1,
    // since a factor of 0 would wipe out the step in each review.
    probe = Probe{};
    probe.step_scale = 1.;
}

// x^2 + y^2 = 2, x - y = 0: roots (1, 1) and (-1, -1).
void Circle_Values(const double *x, double *f) {
    f[0] = x[0] * x[0] + x[1] * x[1] - 2.;
    f[1] = x[0] - x[1];
}

void Circle(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *flag) {
    ++probe.calls[*flag];
    if (*flag == 1) {
        Circle_Values(x, fvec);
        probe.last_x1.assign(x, x + *n);
        probe.last_f1.assign(fvec, fvec + *n);
        // The counter was raised on entry, so it is at least 1 here and a stop_at_flag1 of 0 never
        // matches.
        if (probe.calls[1] == probe.stop_at_flag1)
            *flag = probe.stop_flag1;
    } else if (*flag == 2) {
        int ld = *ldfjac;
        // The Jacobian is stored by columns, with ldfjac as the distance between them. At the
        // start point (2, 0.5) the first column is (4, 1) and the second (1, -1).
        fjac[0] = 2. * x[0];
        fjac[1] = 1.;
        fjac[0 + ld] = 2. * x[1];
        fjac[1 + ld] = -1.;
    } else if (*flag == 3) {
        // In a review fvec holds the step v, not function values, and the solver goes on to x - v.
        // Scaling it in place therefore changes the next trial point.
        for (int i = 0; i < *n; ++i)
            fvec[i] *= probe.step_scale;
        probe.trial_after_review = {x[0] - fvec[0], x[1] - fvec[1]};
    }
}

void Circle_Diff(int *n, double *x, double *fvec, int *flag) {
    ++probe.calls[*flag];
    // Flag 0 is only a monitoring call: fvec must stay as it is, so return before the values are
    // computed.
    if (*flag == 0)
        return;
    Circle_Values(x, fvec);
    if (*flag == 1) {
        probe.last_x1.assign(x, x + *n);
        if (probe.calls[1] == probe.stop_at_flag1)
            *flag = probe.stop_flag1;
    } else if (probe.flag2_answer != 0) {
        *flag = probe.flag2_answer;
    }
}

// Arguments of the simple drivers with usable defaults. The drivers take pointers and may write
// back, as they do with maxfev and epsfcn. The -99 in info and iter shows whether a result was
// really stored, and 64 work entries cover both drivers, which need 15 and 19 for n = 2.
struct Simple_Run {
    int n = 2;
    double x[2] = {2., 0.5};
    double fvec[2] = {};
    double fjac[4] = {};
    int ldfjac = 2;
    double tol = 1e-10;
    int maxfev = 100;
    int info = -99;
    double wa[64] = {};
    int lwa = 64;
    int iter = -99;
    double epsfcn = 0.;

    void Run() {
        Solve_Hybrid_Powell_Simple(Circle, &n, x, fvec, fjac, &ldfjac, &tol, &maxfev, &info, wa,
                                   &lwa, &iter);
    }
    void Run_Diff() {
        Solve_Hybrid_Powell_Diff_Simple(Circle_Diff, &n, x, fvec, &tol, &maxfev, &epsfcn, &info, wa,
                                        &lwa, &iter);
    }
};

class Hybrid_Powell : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Probe(); }
};

TEST_F(Hybrid_Powell, Both_Forms_Reach_The_Root_Of_Circle_And_Diagonal) {
    Simple_Run run;
    run.Run();
    EXPECT_EQ(run.info, 1);
    EXPECT_NEAR(run.x[0], 1., 1e-8);
    EXPECT_NEAR(run.x[1], 1., 1e-8);
    EXPECT_GT(run.iter, 1);
    EXPECT_LT(run.iter, 100);

    Reset_Probe();
    Simple_Run diff;
    diff.Run_Diff();
    EXPECT_EQ(diff.info, 1);
    EXPECT_NEAR(diff.x[0], 1., 1e-8);
    EXPECT_NEAR(diff.x[1], 1., 1e-8);
}

TEST_F(Hybrid_Powell, Simple_Drivers_Refuse_Bad_Input_Without_Calling_Back) {
    struct Case {
        const char *what;
        int n, ldfjac, lwa;
        double tol;
    };
    // n(n+13)/2 = 15 for n = 2; the difference driver needs n(3n+13)/2 = 19.
    const Case cases[] = {
        {"n = 0", 0, 2, 64, 1e-10},
        {"n < 0", -1, 2, 64, 1e-10},
        {"negative tolerance", 2, 2, 64, -1e-10},
        {"work array one short", 2, 2, 14, 1e-10},
        {"ldfjac < n", 2, 1, 64, 1e-10},
    };
    for (const Case &c : cases) {
        Reset_Probe();
        Simple_Run run;
        run.n = c.n;
        run.ldfjac = c.ldfjac;
        run.lwa = c.lwa;
        run.tol = c.tol;
        // An accepted call would replace a limit of 0 by a default, so finding 0 afterwards shows
        // that the refusal comes before any defaulting.
        run.maxfev = 0;
        run.Run();
        EXPECT_EQ(run.info, 0) << c.what;
        EXPECT_EQ(run.iter, 0) << c.what;
        EXPECT_EQ(run.maxfev, 0) << c.what << ": nothing written back when refused";
        EXPECT_EQ(probe.calls[0] + probe.calls[1] + probe.calls[2] + probe.calls[3], 0) << c.what;
    }
    for (const Case &c : cases) {
        if (c.ldfjac < c.n)
            continue; // the difference driver has no ldfjac
        Reset_Probe();
        Simple_Run run;
        run.n = c.n;
        // One entry short for this driver is 18, not 14, because it needs 19.
        run.lwa = c.lwa == 14 ? 18 : c.lwa;
        run.tol = c.tol;
        run.Run_Diff();
        EXPECT_EQ(run.info, 0) << c.what;
        EXPECT_EQ(run.iter, 0) << c.what;
        EXPECT_EQ(probe.calls[1] + probe.calls[2], 0) << c.what;
    }
}

TEST_F(Hybrid_Powell, Simple_Drivers_Write_Defaulted_Limit_Back) {
    for (int limit : {0, -5}) {
        Simple_Run run;
        run.maxfev = limit;
        run.Run();
        EXPECT_EQ(run.maxfev, 200);
        EXPECT_EQ(run.info, 1);

        Simple_Run diff;
        diff.maxfev = limit;
        // A negative epsfcn is replaced too: the driver writes 0 back.
        diff.epsfcn = -1.;
        diff.Run_Diff();
        EXPECT_EQ(diff.maxfev, 200);
        EXPECT_EQ(diff.epsfcn, 0.);
        EXPECT_EQ(diff.info, 1);
    }
}

TEST_F(Hybrid_Powell, Limit_Counts_Successful_Steps_Only) {
    // From far away the solve takes many steps; with limit 3 it stops after the
    // second successful step (iter 1 after the first evaluation).
    Simple_Run free_run;
    free_run.x[0] = 50.;
    free_run.x[1] = -20.;
    free_run.Run();
    ASSERT_EQ(free_run.info, 1);
    // The unlimited solve must need clearly more steps than the limit below allows, or the limited
    // run would prove nothing.
    ASSERT_GT(free_run.iter, 4);

    // Clears the evaluations of the free run, which alone would satisfy the count checked at the
    // end.
    Reset_Probe();
    Simple_Run run;
    run.x[0] = 50.;
    run.x[1] = -20.;
    run.maxfev = 3;
    run.Run();
    EXPECT_EQ(run.info, 2);
    EXPECT_EQ(run.iter, 3);
    // Failed steps evaluate too: at least as many trial evaluations as steps taken.
    EXPECT_GE(probe.calls[1], 3);
}

TEST_F(Hybrid_Powell, Stop_At_First_Trial_Point_Returns_That_Point) {
    // The full Newton step from (2, 0.5) solves 4a + b = 2.25, a - b = 1.5, so v = (0.75, -0.75)
    // and x - v = (1.25, 1.25).
    probe.stop_at_flag1 = 2; // the first evaluation is the start point
    probe.stop_flag1 = -1;
    Simple_Run run;
    run.Run();
    EXPECT_EQ(run.info, -1);
    ASSERT_EQ(probe.trial_after_review.size(), 2u);
    EXPECT_EQ(run.x[0], probe.trial_after_review[0]);
    EXPECT_EQ(run.x[1], probe.trial_after_review[1]);
    EXPECT_NE(run.x[0], 2.);
    // Recomputed from the returned x, so that fvec is shown to belong to that point and not to the
    // start point.
    double f[2];
    Circle_Values(run.x, f);
    EXPECT_EQ(run.fvec[0], f[0]);
    EXPECT_EQ(run.fvec[1], f[1]);
    EXPECT_EQ(run.iter, 1);
}

TEST_F(Hybrid_Powell, Step_Review_Shortens_The_Step) {
    probe.step_scale = 0.5;
    probe.stop_at_flag1 = 2;
    probe.stop_flag1 = -3;
    Simple_Run run;
    run.Run();
    EXPECT_EQ(run.info, -3);
    ASSERT_EQ(probe.last_x1.size(), 2u);
    // The evaluated trial point is x - v/2, as the review left it.
    EXPECT_EQ(probe.last_x1[0], probe.trial_after_review[0]);
    EXPECT_EQ(probe.last_x1[1], probe.trial_after_review[1]);
    EXPECT_EQ(probe.calls[3], 1);

    // A halving review still converges, only slower.
    Reset_Probe();
    // Has to follow the reset, which puts the factor back to 1.
    probe.step_scale = 0.5;
    Simple_Run slow;
    slow.Run();
    EXPECT_EQ(slow.info, 1);
    EXPECT_NEAR(slow.x[0], 1., 1e-8);
}

TEST_F(Hybrid_Powell, Exact_Root_Converges_After_First_Step) {
    Simple_Run run;
    // Both equations are exactly 0 at (1, 1), so the step is zero and x can be compared without a
    // tolerance.
    run.x[0] = 1.;
    run.x[1] = 1.;
    run.Run();
    EXPECT_EQ(run.info, 1);
    EXPECT_EQ(run.iter, 1);
    EXPECT_EQ(run.x[0], 1.);
    EXPECT_EQ(run.x[1], 1.);
}

TEST_F(Hybrid_Powell, Full_Form_Counts_And_Scales) {
    // lr = 3 is the packed triangle of a 2 x 2 matrix, n(n+1)/2. With nprint = 1 the monitor is
    // called at each step.
    int n = 2, ldfjac = 2, maxfev = 100, mode = 1, nprint = 1, info = -9, nfev = -9, njev = -9,
        lr = 3, iter = -9;
    // Zero scales are accepted here because mode 1 has the solver fill diag itself; mode 2 refuses
    // them.
    double x[2] = {2., 0.5}, fvec[2], fjac[4], xtol = 1e-10, diag[2] = {0., 0.}, factor = 100.,
           r[3], qtf[2], wa1[2], wa2[2], wa3[2], wa4[2];
    Solve_Hybrid_Powell(Circle, &n, x, fvec, fjac, &ldfjac, &xtol, &maxfev, diag, &mode, &factor,
                        &nprint, &info, &nfev, &njev, r, &lr, qtf, wa1, wa2, wa3, wa4, &iter);
    EXPECT_EQ(info, 1);
    EXPECT_NEAR(x[0], 1., 1e-8);
    EXPECT_EQ(nfev, probe.calls[1]);
    EXPECT_EQ(njev, probe.calls[2]);
    EXPECT_GE(probe.calls[3], 1); // reviews are not counted in nfev
    // Each reviewed step is followed by one evaluation, and the start point adds one without a
    // review.
    EXPECT_EQ(nfev, probe.calls[3] + 1);
    // Monitor before every step plus the final call.
    EXPECT_EQ(probe.calls[0], probe.calls[3] + 1);
    // Mode 1 scales by the column norms of the first Jacobian at least.
    EXPECT_GE(diag[0], std::hypot(4., 1.));
    // The first Jacobian has the columns (4, 1) and (1, -1), giving norms of about 4.123 and
    // 1.414. The scales may grow later, hence a lower bound.
    EXPECT_GE(diag[1], std::hypot(1., 1.));
}

TEST_F(Hybrid_Powell, Full_Forms_Refuse_Bad_Input) {
    struct Case {
        const char *what;
        int maxfev, mode, lr;
        double factor, diag1;
    };
    // Each row spoils one argument and keeps the others valid, so a refusal can be traced to that
    // argument.
    const Case cases[] = {
        {"limit 0", 0, 2, 3, 100., 1.},
        {"factor 0", 100, 2, 3, 0., 1.},
        {"lr short", 100, 2, 2, 100., 1.},
        {"mode 2 with a zero scale", 100, 2, 3, 100., 0.},
    };
    for (const Case &c : cases) {
        Reset_Probe();
        int n = 2, ldfjac = 2, maxfev = c.maxfev, mode = c.mode, nprint = 0, info = -9, nfev = -9,
            njev = -9, lr = c.lr, iter = -9, ml = 1, mu = 1;
        double x[2] = {2., 0.5}, fvec[2], fjac[4], xtol = 1e-10, diag[2] = {1., c.diag1},
               factor = c.factor, r[3], qtf[2], wa1[2], wa2[2], wa3[2], wa4[2], epsfcn = 0.;
        Solve_Hybrid_Powell(Circle, &n, x, fvec, fjac, &ldfjac, &xtol, &maxfev, diag, &mode,
                            &factor, &nprint, &info, &nfev, &njev, r, &lr, qtf, wa1, wa2, wa3, wa4,
                            &iter);
        EXPECT_EQ(info, 0) << c.what;
        EXPECT_EQ(iter, 0) << c.what;
        EXPECT_EQ(nfev, 0) << c.what;
        Solve_Hybrid_Powell_Diff(Circle_Diff, &n, x, fvec, &xtol, &maxfev, &ml, &mu, &epsfcn, diag,
                                 &mode, &factor, &nprint, &info, &nfev, fjac, &ldfjac, r, &lr, qtf,
                                 wa1, wa2, wa3, wa4, &iter);
        EXPECT_EQ(info, 0) << c.what;
        EXPECT_EQ(iter, 0) << c.what;
        // The probe is reset once per case, so this sum covers both solves.
        EXPECT_EQ(probe.calls[1] + probe.calls[2], 0) << c.what;
    }
}

TEST_F(Hybrid_Powell, Difference_Form_Ignores_Minus_One_During_Differences) {
    probe.flag2_answer = -1;
    Simple_Run run;
    run.Run_Diff();
    EXPECT_EQ(run.info, 1);
    EXPECT_NEAR(run.x[0], 1., 1e-8);
    EXPECT_GE(probe.calls[2], 2); // one full Jacobian at least

    Reset_Probe();
    probe.flag2_answer = -2;
    Simple_Run stopped;
    stopped.Run_Diff();
    EXPECT_EQ(stopped.info, -2);
    // The stop takes effect at the first difference evaluation, before the second column is tried.
    EXPECT_EQ(probe.calls[2], 1);
    // The difference step is taken back: x is the start point.
    EXPECT_EQ(stopped.x[0], 2.);
    EXPECT_EQ(stopped.x[1], 0.5);
}

TEST_F(Hybrid_Powell, Banded_Difference_Jacobian_Matches_Full) {
    // A tridiagonal system of 5 unknowns: (3 - 2 x_i) x_i - x_{i-1} - 2 x_{i+1} + 1 = 0.
    struct Local {
        // A static member function of a local struct converts to the plain function pointer the
        // solver expects.
        static void Broyden(int *n, double *x, double *f, int *flag) {
            ++probe.calls[*flag];
            if (*flag == 0)
                return;
            for (int i = 0; i < *n; ++i) {
                // Neighbours beyond either end count as 0. At the start, with all x = -1, the
                // first value is -2, the inner ones -1 and the last -3.
                double left = i > 0 ? x[i - 1] : 0., right = i + 1 < *n ? x[i + 1] : 0.;
                f[i] = (3. - 2. * x[i]) * x[i] - left - 2. * right + 1.;
            }
        }
    };
    double solutions[2][5];
    int evaluations[2];
    for (int banded = 0; banded < 2; ++banded) {
        Reset_Probe();
        // With 4 diagonals on each side of the main one the band covers the whole 5 x 5 matrix;
        // with 1 it is tridiagonal. Columns 0 and 3 then share no equation and can be differenced
        // together, as can 1 and 4.
        int n = 5, maxfev = 200, ml = banded ? 1 : 4, mu = banded ? 1 : 4, mode = 2, nprint = 0,
            info, nfev, ldfjac = 5, lr = 15, iter;
        double x[5] = {-1., -1., -1., -1., -1.}, fvec[5], xtol = 1e-12, epsfcn = 0., diag[5],
               factor = 100., fjac[25], r[15], qtf[5], wa1[5], wa2[5], wa3[5], wa4[5];
        // Mode 2 takes the scales from the caller and refuses zeros; ones leave the unknowns
        // unscaled.
        for (double &d : diag)
            d = 1.;
        Solve_Hybrid_Powell_Diff(Local::Broyden, &n, x, fvec, &xtol, &maxfev, &ml, &mu, &epsfcn,
                                 diag, &mode, &factor, &nprint, &info, &nfev, fjac, &ldfjac, r, &lr,
                                 qtf, wa1, wa2, wa3, wa4, &iter);
        EXPECT_EQ(info, 1);
        // In the difference form nfev includes the evaluations spent on Jacobians.
        EXPECT_EQ(nfev, probe.calls[1] + probe.calls[2]);
        for (int i = 0; i < 5; ++i) {
            solutions[banded][i] = x[i];
            EXPECT_NEAR(fvec[i], 0., 1e-10);
        }
        evaluations[banded] = probe.calls[2];
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(solutions[0][i], solutions[1][i], 1e-9);
    // A band of width 3 needs 3 evaluations per Jacobian instead of 5.
    EXPECT_EQ(evaluations[1] % 3, 0);
    // Divisibility is tested, not a fixed count, because the number of Jacobians depends on how
    // the solve runs.
    EXPECT_EQ(evaluations[0] % 5, 0);
}

} // namespace
