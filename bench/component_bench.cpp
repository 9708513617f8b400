// Component times per call (release build, no output list):
//   Calc_Tstub_Resistance of the hand-check T-stub (kind 1, M20 10.9 HV)   target < 2 us
//   Calc_End_Plate_Bending of the IH2.1 end plate (rows of four)           target < 20 us
//   Calc_End_Plate_Bending, three rows of two with automatic groups         target < 50 us
//   Calc_Column_Flange_Bending of the Gk 4 defaults (two rows of two)       target < 20 us
//   Calc_Alpha_Factor by bisection (30, 40, 30)                             target < 1 us
//   Calc_Alpha_Factor by the search (15, 85, 150)                           target < 5000 us
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run_mode.h"
#include "bench/bench_timer.h"
#include "component/column_flange.h"
#include "component/end_plate.h"
#include "component/tstub.h"
#include "fastener/fastener_prepare.h"
#include "profile/profile_defaults.h"

namespace {

using Clock = std::chrono::steady_clock;

// The mean covers the whole callback, so record copies, result checks and loop overhead are in the
// figure too. n must be above zero, as the elapsed time is divided by it.
template <typename Fn> double Microseconds_Per_Call(int n, Fn fn) {
    auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        fn(i);
    std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    return elapsed.count() / n;
}

// Like bench::Report but with a 58-column label, because the longest label here has 56 characters
// and would break the 48-column layout. The negated comparison makes a time equal to the target,
// or NaN, count as over.
void Report(const char *what, double us, double target) {
    printf("%-58s %10.3f us   (target < %g us)%s\n", what, us, target,
           bench::Over_Mark(!(us < target)));
}

Partial_Factors Factors() {
    Partial_Factors f;
    Init_Partial_Factors(&f);
    f.gamma_M0 = 1.0;
    f.gamma_M1 = 1.1;
    f.gamma_M2 = 1.25;
    f.gamma_M7 = 1.1;
    return f;
}

// Builds the T-stub once, outside the timing. The fastener is prepared before its d_p is handed to
// Calc_Tstub_Leff, so these steps must keep their order.
void Hand_Check_Tstub(Tstub *t, const Partial_Factors *factors) {
    Init_Tstub(t);
    t->kind = TSTUB_END_PLATE;
    t->bolts_per_row = 2;
    t->single_row = 1;
    t->inner_row = 1;
    t->e = 45.0;
    t->m = 40.0;
    t->flange_plate.t = 20.0;
    Init_Fastener(&t->fastener);
    t->fastener.size_index = 6;
    t->fastener.grade_index = BOLT_GRADE_10_9;
    t->fastener.hv = 1;
    Prepare_Fastener(&t->fastener, nullptr, 0);
    t->welds_ignored = 1;
    // Only the pointer is stored, so the caller's factors must outlive this T-stub and each copy
    // made of it.
    t->partial_factors = factors;
    t->e_min = 45.0;
    t->m_resistance = 40.0;
    Calc_Tstub_Leff(t, TSTUB_END_PLATE, t->fastener.d_p, nullptr, 0, 0);
}

End_Plate_Bending_Record IH2_1() {
    End_Plate_Bending_Record r;
    Init_End_Plate_Bending(&r);
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.beam_from_profile = 1;
    Set_Profile_From_Name(&r.beam, "IPE400");
    r.beam.material.grade = 2;
    r.end_plate.t = 20;
    r.end_plate.b = 240;
    r.end_plate.l = 430;
    r.end_plate.material.grade = 2;
    r.h_pu = 15;
    r.e1 = 64;
    r.p[0] = 302;
    r.e2 = 30;
    r.w2 = 55;
    r.a_f = 7;
    r.a_w = 5;
    r.n = r.n_g = 2;
    r.bolts_per_row = 4;
    r.row_bolts[0] = r.row_bolts[1] = 4;
    r.four_bolt_method = 0;
    r.alternative_method = 1;
    Init_Fastener(&r.fastener);
    r.fastener.size_index = 6;
    r.fastener.grade_index = BOLT_GRADE_8_8;
    r.fastener.hv = 1;
    // Runs last, when all inputs are set, and once per record, so the timed loop pays for the
    // calculation and not for the input check.
    Check_End_Plate_Bending_Input(&r, nullptr, 0, 0);
    return r;
}

} // namespace

int main() {
    bench::Use_Private_Data_Folder();
    Refresh_Mode = 1;
    std::string data = std::string(STAHL_SOURCE_DIR) + "/data";
    setenv("DATA", data.c_str(), 1);
    // Volatile, so the compiler has to keep each addition and cannot drop the calculations as
    // unused. The sum also decides the exit status at the end.
    volatile double sink = 0;
    Partial_Factors factors = Factors();

    Tstub hand;
    Hand_Check_Tstub(&hand, &factors);
    Tstub t;
    double tstub = Microseconds_Per_Call(200000, [&](int) {
        // The calculation writes into the record it is given, so each call starts from a fresh
        // copy of the prepared one. The copy is part of the measured time.
        t = hand;
        Calc_Tstub_Resistance(&t, nullptr, 0, 1);
        bench::Measured(t.F_T_Rd > 0.0, "Calc_Tstub_Resistance");
        sink = sink + t.F_T_Rd;
    });
    Report("Calc_Tstub_Resistance of the hand-check T-stub", tstub, 2.0);

    End_Plate_Bending_Record ih2 = IH2_1();
    End_Plate_Bending_Record e;
    double ih2_us = Microseconds_Per_Call(5000, [&](int) {
        e = ih2;
        bench::Measured(Calc_End_Plate_Bending(&e, nullptr, 0) == 0 && e.F_row[0] > 0.0,
                        "Calc_End_Plate_Bending of the IH2.1 end plate");
        sink = sink + e.F_row[0];
    });
    Report("Calc_End_Plate_Bending of the IH2.1 end plate", ih2_us, 20.0);

    End_Plate_Bending_Record three;
    Set_End_Plate_Bending_Defaults(&three);
    // The row counts replace the defaults before the input check, so the check already sees three
    // rows.
    three.n = three.n_g = 3;
    three.automatic_groups = 1;
    Check_End_Plate_Bending_Input(&three, nullptr, 0, 0);
    double groups_us = Microseconds_Per_Call(20000, [&](int) {
        e = three;
        bench::Measured(Calc_End_Plate_Bending(&e, nullptr, 0) == 0 && e.F_governing > 0.0,
                        "Calc_End_Plate_Bending, three rows");
        sink = sink + e.F_governing;
    });
    Report("Calc_End_Plate_Bending, three rows with automatic groups", groups_us, 50.0);

    Column_Flange_Bending_Record cf;
    Set_Column_Flange_Bending_Defaults(&cf);
    cf.row_bolts[0] = cf.row_bolts[1] = 2;
    Check_Column_Flange_Bending_Input(&cf, nullptr, 0, 0);
    Column_Flange_Bending_Record c;
    double cf_us = Microseconds_Per_Call(20000, [&](int) {
        c = cf;
        bench::Measured(Calc_Column_Flange_Bending(&c, nullptr, 0) == 0 && c.F_row[0] > 0.0,
                        "Calc_Column_Flange_Bending");
        sink = sink + c.F_row[0];
    });
    Report("Calc_Column_Flange_Bending of the Gk 4 defaults", cf_us, 20.0);

    // The index shifts the first argument from 30 to just under 30.001 over the million calls, so
    // no two calls are identical and none can be replaced by an earlier result, while the case
    // stays practically the same.
    double bisection = Microseconds_Per_Call(1000000, [&](int i) {
        sink = sink + Calc_Alpha_Factor(nullptr, 0, 30.0 + 1e-9 * i, 40.0, 30.0);
    });
    Report("Calc_Alpha_Factor by bisection (30, 40, 30)", bisection, 1.0);
    // Far fewer calls than above: at the 5000 us target, 2000 calls already take 10 s.
    double search = Microseconds_Per_Call(2000, [&](int i) {
        sink = sink + Calc_Alpha_Factor(nullptr, 0, 15.0 + 1e-9 * i, 85.0, 150.0);
    });
    Report("Calc_Alpha_Factor by the search (15, 85, 150)", search, 5000.0);
    // The alpha factor loops have no Measured check of their own. A single NaN from them makes the
    // sum NaN, the comparison false and the exit status 1, even with all times on target.
    return bench::Exit_Status(!(sink > 0));
}
