// One solve of the N-M-V interaction of an end-plate side with three bolt rows (two in
// tension, one in shear), both flanges as compression centres, one group, under N, M and V:
// once per joint side and load case.
#include "bench_timer.h"
#include "platform/memory_pages.h"
#include "resistance/joint_nmv.h"

#include <cstdio>

namespace {

NMV_Model *Three_Row_Model(void) {
    NMV_Model *m = New_NMV_Model(3, 2, 1, 0);
    if (!m)
        return nullptr;
    // kN and m, as the joint resistance assembly passes them.
    const double resistance[3] = {190.0, 190.0, 0.0}, shear[3] = {0.0, 98.0, 98.0};
    const double z[3] = {0.1793, 0.0983, -0.1097};
    for (int i = 0; i < 3; ++i) {
        m->tension_rows[i].resistance = resistance[i];
        m->tension_rows[i].shear_resistance = shear[i];
        m->tension_rows[i].z = z[i];
    }
    m->compression_rows[0] = NMV_Row{380.0, 0.0, 0.1393, 100000.0, 0};
    m->compression_rows[1] = NMV_Row{400.0, 0.0, -0.1393, 100000.0, 0};
    m->tension_groups[0] = NMV_Group{352.8, 0, 1, 0};
    m->dN = -20.0;
    m->dM = 85.4;
    m->dV = 71.2;
    return m;
}

} // namespace

int main() {
    OS_Keep_Heap_Memory(); // as the program's start
    NMV_Model *model = Three_Row_Model();
    NMV_Result *result = New_NMV_Result(3, 2, 1, 0);
    if (!model || !result || !Solve_NMV_Interaction(model, result)) {
        std::printf("nmv_bench: the three-row model does not solve\n");
        return 1;
    }
    std::printf("three-row model: U = %.4f\n", result->U);
    const int n = 20000;
    auto solved = [&] {
        bench::Measured(Solve_NMV_Interaction(model, result) == 1 && result->U > 0.0 &&
                            result->U < 1e10,
                        "Solve_NMV_Interaction");
    };
    double us = bench::Microseconds_Per_Call(n, [&](int) { solved(); });
    bench::Report("Solve_NMV_Interaction, three rows", us, 1000.0);
    model->mode = NMV_LINEARISE;
    model->lin_row = 0;
    model->lin_z0 = -0.1393;
    us = bench::Microseconds_Per_Call(n, [&](int) { solved(); });
    bench::Report("Solve_NMV_Interaction, three rows, linearised", us, 1000.0);
    Free_NMV_Result(result);
    Free_NMV_Model(model);
    us = bench::Microseconds_Per_Call(n, [&](int) {
        NMV_Model *m = Three_Row_Model();
        NMV_Result *r = New_NMV_Result(3, 2, 1, 0);
        bench::Measured(m && r && Solve_NMV_Interaction(m, r) == 1 && r->U > 0.0 && r->U < 1e10,
                        "Solve_NMV_Interaction of a new model");
        Free_NMV_Result(r);
        Free_NMV_Model(m);
    });
    bench::Report("new model and result, solve, free", us, 1000.0);
    return bench::Exit_Status();
}
