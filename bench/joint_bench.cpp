// Joint model times per call (release build):
//   Init_Beam_Side_Data: the per-combination copy of a side's member data
//   (HE 280 A beam with stiffeners and web plates)               target < 2 us, no allocation
#include <cstdio>
#include <cstdlib>

#include "bench/bench_timer.h"

#include "base/memory.h"
#include "base/run_mode.h"
#include "joint/joint_example.h"
#include "joint/joint_record.h"
#include "profile/profile_record.h"

using bench::Microseconds_Per_Call;
using bench::Report;

int main() {
    bench::Use_Private_Data_Folder();
    Refresh_Mode = 1;
    static Joint_Geometry geometry;
    Init_Joint_Geometry(&geometry);
    Beam_Side_Data &source = geometry.side[0];
    Init_Profile_HE280A(&source.member.profile);
    source.member.stiffeners = 1;
    source.member.stiffener.t = 12.0;
    source.member.web_plates = 1;
    source.member.web_plate.t = 8.0;
    static Beam_Side_Data target;
    _Init_Beam_Side(&target);
    volatile double sink = 0;
    Reset_Allocation_Count();
    double copy = Microseconds_Per_Call(1000000, [&](int) {
        Init_Beam_Side_Data(&source, &target);
        sink = sink + target.member.profile.h;
    });
    const int allocations = Get_Allocation_Count();
    Report("Init_Beam_Side_Data of an HE 280 A side", copy, 2.0);
    printf("%-48s %10d      (target 0)%s\n", "allocations in the loop", allocations,
           bench::Over_Mark(allocations != 0));
    return bench::Exit_Status();
}
