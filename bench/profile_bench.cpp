// Profile look-up and derivation times on the shipped tables (DATA = data/):
//   PROFIL look-up of a new name (open, bisection, close)   target < 100 us
//   the same name again (look-up memory)                      target < 0.5 us
//   Set_Profile_From_Name("HE300B") with derivation           target < 1 ms
//   Prepare_Profile of a filled rolled I section              target < 250 us
//   the same again in a computation (values memory on)        target < 2 us
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/bench_timer.h"
#include <string>

#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "profile/profile_section_values.h"
#include "profile/profile_table.h"

using bench::Microseconds_Per_Call;
using bench::Report;

int main() {
    bench::Use_Private_Data_Folder();
    setenv("DATA", STAHL_SOURCE_DIR "/data", 1);
    unsetenv("EXEC"); // no profile manager: the older table
    const char *names[] = {"IPE300", "HE300B", "HE280A", "HD400X1299", "R88.9X5", "L100X10"};
    float values[35];
    char code[8];
    double fresh = Microseconds_Per_Call(6000, [&](int i) {
        bench::Measured(Lookup_Profile_Values(names[i % 6], values, code) >= 1,
                        "Lookup_Profile_Values");
    });
    Report("PROFIL look-up of a new name", fresh, 100.0);

    double repeated = Microseconds_Per_Call(1000000, [&](int) {
        bench::Measured(Lookup_Profile_Values("HE300B", values, code) >= 1,
                        "Lookup_Profile_Values");
    });
    Report("the same name again", repeated, 0.5);

    Profile_Record rec;
    double named = Microseconds_Per_Call(2000, [&](int) {
        bench::Measured(Set_Profile_From_Name(&rec, "HE300B") == 0, "Set_Profile_From_Name");
    });
    Report("Set_Profile_From_Name(\"HE300B\") with derivation", named, 1000.0);

    // Outside a computation every preparation builds the profile's thin-walled model anew in
    // the section engine and integrates it (its fillets as arcs): about 150,000 instructions
    // (callgrind), 50-120 us on the shared machine. The target is set from that work; the
    // 2 us this figure once had is what a computation's preparations cost, with the values
    // memory on, measured below.
    Profile_Record column;
    Init_Profile_HE280A(&column);
    double prepared = 1e30; // the best of five rounds: the machine is shared
    for (int round = 0; round < 5; ++round) {
        prepared = std::min(prepared, Microseconds_Per_Call(4000, [&](int) {
            bench::Measured(Prepare_Profile(&column, nullptr, 0, "") == 0 && column.A > 0.0,
                            "Prepare_Profile");
        }));
    }
    Report("Prepare_Profile of a filled rolled I section", prepared, 250.0);
    Set_Profile_Values_Memory(1);
    double kept = Microseconds_Per_Call(200000, [&](int) {
        bench::Measured(Prepare_Profile(&column, nullptr, 0, "") == 0 && column.A > 0.0,
                        "Prepare_Profile");
    });
    Set_Profile_Values_Memory(0);
    Report("the same in a computation (values memory on)", kept, 2.0);
    return bench::Exit_Status();
}
