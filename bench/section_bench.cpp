// Thin-walled section engine: reset, the IPE 300 model and its computation,
// repeated; prints the section values beside the published table and the time
// per section (target: under 1 ms on one core).
#include <chrono>
#include <clocale>
#include <cstdio>

#include "section/dwqb_model.h"
#include "section/dwqb_results.h"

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
    const double *v = DWQB_Values.value;
    printf("IPE 300 (cm)      engine     published\n");
    printf("A        %12.3f %12.2f\n", v[DWQB_V_A], 53.81);
    printf("I_y      %12.1f %12.0f\n", v[DWQB_V_IY], 8356.0);
    printf("I_z      %12.2f %12.1f\n", v[DWQB_V_IZ], 603.8);
    printf("W_el,y   %12.2f %12.1f\n", v[DWQB_V_W1_MAX], 557.1);
    printf("W_pl,y   %12.2f %12.1f  (centre lines; the mask with fillets comes later)\n",
           v[DWQB_V_WPL_Y], 628.4);
    printf("I_T      %12.4f %12.2f  (plates without fillets)\n", v[DWQB_V_IT], 20.12);

    const int runs = 20000;
    auto t0 = std::chrono::steady_clock::now();
    double sink = 0;
    for (int i = 0; i < runs; i++) {
        Build_IPE_300();
        Calc_DWQB_Section();
        sink += v[DWQB_V_A];
    }
    auto t1 = std::chrono::steady_clock::now();
    double us = std::chrono::duration<double, std::micro>(t1 - t0).count() / runs;
    printf("reset + model + Calc_DWQB_Section: %.1f us per section (%d runs, target < 1000 us)%s\n",
           us, runs, sink > 0 ? "" : " ?");
    return 0;
}
