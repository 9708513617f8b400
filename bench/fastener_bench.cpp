// Fastener and weld times per call (release build, no output list):
//   Prepare_Fastener of the default HV M20 10.9 bolt              target < 1 us
//   Check_Weld_Connection of a fillet weld (a 4 mm, 2 x 100 mm,
//   N_Ed 100 kN, directional method)                              target < 5 us
//   Check_Weld_Group of the HE400A example (shipped tables)       target < 200 us
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/bench_timer.h"

#include "base/run_mode.h"
#include "fastener/fastener_prepare.h"
#include "fastener/weld_connection.h"
#include "fastener/weld_group.h"

using bench::Microseconds_Per_Call;
using bench::Report;

int main() {
    bench::Use_Private_Data_Folder();
    Refresh_Mode = 1;
    Fastener bolt;
    Set_Default_Fastener(&bolt);
    volatile double sink = 0;
    double prepare = Microseconds_Per_Call(2000000, [&](int) {
        bench::Measured(Prepare_Fastener(&bolt, nullptr, 0) == 0, "Prepare_Fastener");
        sink = sink + bolt.f_ub;
    });
    Report("Prepare_Fastener of the default HV M20", prepare, 1.0);

    Partial_Factors factors;
    Init_Partial_Factors(&factors);
    factors.gamma_M0 = 1.0;
    factors.gamma_M2 = 1.25;
    Weld_Connection k;
    Init_Weld_Connection(&k);
    Set_Default_Weld(&k.weld);
    k.weld.l_w = 100;
    k.plate_1.t = k.plate_2.t = 10;
    Prepare_Steel_Plate(&k.plate_1, nullptr, 0, 0x41, nullptr);
    Prepare_Steel_Plate(&k.plate_2, nullptr, 0, 0x41, nullptr);
    k.method = WELD_DIRECTIONAL;
    k.N_Ed = 100000;
    k.checks = k.summary = 1;
    k.factors = &factors;
    if (Check_Weld_Connection(&k, nullptr, 0, 0, "") != 0)
        abort();
    double weld = Microseconds_Per_Call(500000, [&](int) {
        bench::Measured(Check_Weld_Connection(&k, nullptr, 0, 0, "") == 0, "Check_Weld_Connection");
        sink = sink + k.U_max;
    });
    Report("Check_Weld_Connection of the fillet weld", weld, 5.0);

    setenv("DATA", STAHL_SOURCE_DIR "/data", 1);
    unsetenv("EXEC"); // no profile manager: the older table
    Weld_Group_Check example;
    if (Init_Weld_Group_Check_Example(&example) != 0 || example.profile.h < 1.0)
        abort();
    Weld_Group_Check group;
    memcpy(&group, &example, sizeof group);
    if (Check_Weld_Group(&group, nullptr, 0, 0, 0, 0) != 0)
        abort();
    double check = Microseconds_Per_Call(100000, [&](int) {
        // Each check starts from the caller's record, as the joint checks fill it.
        memcpy(&group, &example, sizeof group);
        bench::Measured(Check_Weld_Group(&group, nullptr, 0, 0, 0, 0) == 0, "Check_Weld_Group");
        sink = sink + group.U_max;
    });
    Report("Check_Weld_Group of the HE400A example", check, 200.0);
    return bench::Exit_Status();
}
