// Plastic checks of an IPE 300 under N 300 kN, V_z 100 kN, M_y 10000 kNcm, one check per
// cut and load combination: the partial-internal-forces method with its load-increase
// search on the record's plate model (target under 20 us per check), and the plastic limit
// state by strain iteration with the mask kept between calls (target under 5 ms per check;
// the first call, which builds the mask, is reported apart; under M_y alone its U is checked
// against the hand value M_y / M_pl,y).
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>

#include "bench/bench_timer.h"
#include "member/check_selection.h"
#include "member/tsv_profile.h"
#include "model/check_records.h"
#include "section/dwqb_model.h"
#include "section/dwqb_results.h"
#include "section/plo.h"

// IPE 300 on mid-plane lines, centred at mid-height (cm).
static void Build_IPE_300(void) {
    Reset_DWQB_Section();
    const double z = 14.465;
    Line_Plate_Data f = {};
    f.t_start = f.t_end = 1.07;
    Add_DWQB_Node(1, 7.5, -z);
    Add_DWQB_Node(2, 0, -z);
    f.r_right_end = 1.5;
    Add_DWQB_Line(1, 0, 1, 2, &f);
    Add_DWQB_Node(3, -7.5, -z);
    f.r_right_end = 0;
    f.r_left_end = 1.5;
    Add_DWQB_Line(2, 0, 3, 2, &f);
    Add_DWQB_Node(4, 7.5, z);
    Add_DWQB_Node(5, 0, z);
    Add_DWQB_Line(3, 0, 4, 5, &f);
    Add_DWQB_Node(6, -7.5, z);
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
        printf("section not computed\n");
        return 1;
    }

    // Partial internal forces: the parametrised I of the profile.
    Section_Selection sel = {0, 0, 1};
    TSV_Check_Record check = {};
    const float p[8] = {30, 15, 0.71f, 1.07f, 0, 0, 0, 0};
    for (int i = 0; i < 8; i++)
        check.p[i] = p[i];
    if (Check_TSV_Resistance(1, &sel, &check, "    IPE300") != 3) {
        printf("no plate model\n");
        return 1;
    }
    const TSV_Material material = {23.5, 23.5};
    TSV_Result tsv;
    double sink = 0.0;
    const double us_tsv = bench::Microseconds_Per_Call(20000, [&](int i) {
        TSV_Forces f = {300, 0, 100, 0, 10000 + 0.01 * (i % 7), 0, 0, 0};
        bench::Measured(Calc_TSV_I_Section(&f, &material, &sel, &check, "    IPE300", &tsv) == 1 &&
                            tsv.U > 0.0,
                        "Calc_TSV_I_Section");
        sink += tsv.U;
    });
    printf("partial internal forces: U = %.4f, alpha_pl,y = %.4f\n", tsv.U, check.dims[14]);
    bench::Report("Calc_TSV_I_Section per check", us_tsv, 20.0);

    // Strain iteration. The partial-internal-forces check builds its plate model in the same
    // engine: the IPE 300 is built again, before each first call.
    const PLO_Material steel = {0, 23.5, 21000, 150, 0.001, 0, 1.0};
    PLO_Result plo;
    PLO_Line_Result_List *lines = nullptr;
    // The first call on a section built afresh, the best of five: one call swings with the
    // shared machine's load.
    double us_first = 1e30;
    for (int round = 0; round < 5; ++round) {
        Build_IPE_300();
        if (Calc_DWQB_Section() != 0) {
            printf("section not computed again\n");
            return 1;
        }
        us_first = std::min(us_first, bench::Microseconds_Per_Call(1, [&](int) {
            PLO_Forces f = {300, 0, 100, 0, 10000, 0, 0, 0};
            bench::Measured(Calc_DWQB_PLO(&f, &steel, nullptr, &plo, &lines) == 1 && plo.U > 0.0,
                            "Calc_DWQB_PLO");
        }));
    }
    printf("strain iteration: U = %.4f, f_tau = %.4f, f_sigma = %.4f\n", plo.U, plo.f_tau,
           plo.f_sigma);
    // The first check, mask built, is still one check: the same bound.
    bench::Report("Calc_DWQB_PLO first call (builds the mask)", us_first, 5000.0);
    const double us_plo = bench::Microseconds_Per_Call(200, [&](int i) {
        PLO_Forces f = {300, 0, 100, 0, 10000 + 0.01 * (i % 7), 0, 0, 0};
        bench::Measured(Calc_DWQB_PLO(&f, &steel, nullptr, &plo, &lines) == 1 && plo.U > 0.0,
                        "Calc_DWQB_PLO");
        sink += plo.U;
    });
    bench::Report("Calc_DWQB_PLO per check, mask kept", us_plo, 5000.0);
    // What is timed is the limit state: under M_y alone it is M_y / (W_pl,y f_y), W_pl,y of
    // the IPE 300 with its root radii 628.4 cm3 (flanges 2 x 15 x 1.07 x 14.465 = 464.3, web
    // 0.71 x 27.86^2 / 4 = 137.8, fillets 4 x 0.2146 x 1.5^2 x 13.595 = 26.3).
    PLO_Forces bending = {0, 0, 0, 0, 10000, 0, 0, 0};
    const double hand = 10000.0 / (628.4 * 23.5);
    const bool pure = Calc_DWQB_PLO(&bending, &steel, nullptr, &plo, &lines) == 1;
    printf("strain iteration under M_y alone: U = %.4f (by hand %.4f)\n", plo.U, hand);
    bench::Measured(pure && std::fabs(plo.U - hand) < 0.01 * hand, "Calc_DWQB_PLO under M_y");
    Free_PLO_Line_Results(lines);
    printf("(checksum %.3f)\n", sink);
    Reset_DWQB_Engine();
    return bench::Exit_Status();
}
