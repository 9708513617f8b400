// Thin-walled section engine: reset, the IPE 300 model, its computation with
// the shear-flow and warping passes and the member check's table fill,
// repeated; then 50 stress points set up and evaluated for one set of forces.
// Prints the section values beside the published table and hand values and the
// times (targets: under 1 ms per section, under 50 us per 50 stress points).
#include <chrono>
#include <clocale>
#include <cstdio>

#include "section/dwqb_model.h"
#include "section/dwqb_results.h"
#include "section/stress_points.h"
#include "bench/bench_timer.h"

// Computes an I-section modelled as five centre-line plates, prints the results beside reference
// figures, then times the same path. The builder resets the global section state and describes the
// section anew; the calculation leaves its results in a global array that the printing and the
// first timing loop read. A model is therefore built before each calculation, and calculated
// before stress points are set up on it. The flange lines lie at z = 1.07 / 2 = 0.535 and 30 -
// 0.535 = 29.465, each flange split at the web node.
static void Build_IPE_300(void) {
    Reset_DWQB_Section();
    Line_Plate_Data f = {};
    f.t_start = f.t_end = 1.07;
    Add_DWQB_Node(1, 7.5, 0.535);
    Add_DWQB_Node(2, 0, 0.535);
    f.r_right_end = 1.5;
    Add_DWQB_Line(1, 0, 1, 2, &f);
    Add_DWQB_Node(3, -7.5, 0.535);
    f.r_right_end = 0;
    f.r_left_end = 1.5;
    Add_DWQB_Line(2, 0, 3, 2, &f);
    Add_DWQB_Node(4, 7.5, 29.465);
    Add_DWQB_Node(5, 0, 29.465);
    Add_DWQB_Line(3, 0, 4, 5, &f);
    Add_DWQB_Node(6, -7.5, 29.465);
    f.r_left_end = 0;
    f.r_right_end = 1.5;
    Add_DWQB_Line(4, 0, 6, 5, &f);
    Line_Plate_Data w = {};
    w.t_start = w.t_end = 0.71;
    w.r_left_start = w.r_right_start = w.r_left_end = w.r_right_end = 1.5;
    Add_DWQB_Line(5, 0, 2, 5, &w);
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
}

int main() {
    setlocale(LC_NUMERIC, "C");
    Build_IPE_300();
    if (Calc_DWQB_Section() != 0) {
        printf("IPE 300: computation failed\n");
        return 1;
    }
    // Points into the global results, so after a later calculation the same pointer reads the new
    // values.
    const double *v = DWQB_Values.value;
    printf("IPE 300 (cm)      engine     published\n");
    printf("A        %12.3f %12.2f\n", v[DWQB_V_A], 53.81);
    printf("I_y      %12.1f %12.0f\n", v[DWQB_V_IY], 8356.0);
    printf("I_z      %12.2f %12.1f\n", v[DWQB_V_IZ], 603.8);
    printf("W_el,y   %12.2f %12.1f\n", v[DWQB_V_W1_MAX], 557.1);
    printf("W_pl,y   %12.2f %12.1f  (centre lines; the mask with fillets comes later)\n",
           v[DWQB_V_WPL_Y], 628.4);
    printf("I_T      %12.4f %12.2f  (plates without fillets)\n", v[DWQB_V_IT], 20.12);
    printf("y_M, z_M %8.4f %8.4f %8.4f %8.4f  (the centroid)\n", v[DWQB_V_YM], v[DWQB_V_ZM],
           v[DWQB_V_YC], v[DWQB_V_ZC]);
    // 28.93 is the distance of the flange centre lines, 29.465 - 0.535. The hand formula gives
    // about 125934 beside the rounded 125900.
    printf("I_w      %12.0f %12.0f  (t_f b^3 h_m^2 / 24: %.0f)\n", v[DWQB_V_IW], 125.9e3,
           1.07 * 15 * 15 * 15 * 28.93 * 28.93 / 24);
    DWQB_Stress_Point sp;
    // Mid-depth of the web, where bending adds nothing: 100 / 53.81 = 1.858 normal stress and
    // about 2.58 shear stress combine as sqrt(1.858^2 + 3 * 2.58^2), about 4.84.
    Init_DWQB_Stress_Point(5, 0, 15, 0, 1, 0, 0, 0, 0, 2, 0, 0, &sp);
    double forces[DWQB_N_FORCES] = {100, 0, 0, 0, 50, 0, 0, 0}, res[3];
    Calc_DWQB_Stress_Point_Stresses(&sp, forces, res);
    printf("web at the centroid, N 100 kN, V_z 50 kN: sigma_v %.4f kN/cm2 (hand: 4.8438)\n",
           res[2]);

    const int runs = 20000;
    auto t0 = std::chrono::steady_clock::now();
    double sink = 0;
    for (int i = 0; i < runs; i++) {
        Build_IPE_300();
        bench::Measured(Calc_DWQB_Section() == 0, "Calc_DWQB_Section");
        Fill_Check_Stress_Point_Table();
        Fill_Check_Part_Table();
        sink += v[DWQB_V_A];
    }
    auto t1 = std::chrono::steady_clock::now();
    double us = std::chrono::duration<double, std::micro>(t1 - t0).count() / runs;
    // The negated comparison counts a time of exactly 1000 us as over the target.
    printf("reset + model + Calc_DWQB_Section + table fill: %.1f us per section (%d runs, target "
           "< 1000 us)%s%s\n",
           us, runs, bench::Measured(sink > 0, "Calc_DWQB_Section") ? "" : " ?",
           bench::Over_Mark(!(us < 1000)));

    // 50 stress points along the five lines, set up and evaluated for one set of forces.
    Build_IPE_300();
    Calc_DWQB_Section();
    const int point_runs = 20000;
    DWQB_Stress_Point points[50];
    double f8[DWQB_N_FORCES] = {100, 10000, 500, 20, 50, 30, 1000, 10};
    t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < point_runs; r++) {
        for (int i = 0; i < 50; i++) {
            int line = 1 + i % 5;
            double f = (i / 5) / 9.0;
            double y = line <= 4 ? (line % 2 ? 7.5 * (1 - f) : -7.5 * (1 - f)) : 0;
            double z = line <= 2 ? 0.535 : line <= 4 ? 29.465 : 0.535 + 28.93 * f;
            Init_DWQB_Stress_Point(line, y, z, 0, 1, 0, 0, 0, 0, 2, 0, 0, &points[i]);
            Calc_DWQB_Stress_Point_Stresses(&points[i], f8, res);
            sink += res[2];
        }
    }
    t1 = std::chrono::steady_clock::now();
    us = std::chrono::duration<double, std::micro>(t1 - t0).count() / point_runs;
    printf("50 stress points set up and evaluated: %.1f us (%d runs, target < 50 us)%s%s\n", us,
           point_runs, bench::Measured(sink > 0, "Calc_DWQB_Stress_Point_Stresses") ? "" : " ?",
           bench::Over_Mark(!(us < 50)));
    return bench::Exit_Status();
}
