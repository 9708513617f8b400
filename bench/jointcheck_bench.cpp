// Joint checks per run (release build), null list, result detail 3:
//   one combination's check after the one-off work, (T(10,000) - T(1)) / 9,999   target < 5 us
//     (T(10,000) the median of three runs, T(1) the mean of 20)
//   a run with 10,000 combinations (the whole refresh stays under 1 s)           target < 1 s
//   results kept of a 10,000-combination run (summaries, one array) and the work record
//                                                                                 target < 64 MB
// on the example's IH1.1 joint and on the IH3.1 joint without column stiffeners.
// JC_BENCH_COUNT=n runs n combinations instead of 10,000 and scales the time up;
// JC_BENCH_NO_MEMORY=1 computes every component afresh (no result memory), for the ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_timer.h"

#include "base/memory.h"
#include "base/run_mode.h"
#include "component/result_memory.h"
#include "joint/joint_record.h"
#include "joint/joint_text.h"
#include "joint/load_case_result.h"
#include "joint/load_table.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/joint_checks.h"

using bench::Report;

namespace {

int Read_Joint(const char *name, Joint_Record *r) {
    const std::string path = std::string(STAHL_SOURCE_DIR) + "/tests/jointcheck/data/" + name;
    FILE *f = fopen(path.c_str(), "r");
    if (!f)
        return 1;
    Init_Joint(r);
    const int failed = Read_Joint_Record(f, r);
    fclose(f);
    return failed;
}

// The joint's combinations repeated up to count, handed over as a refresh hands them to the
// checks: a copy holding the array in force alone.
void Repeat_Combinations(const Joint_Record *source, Joint_Record *r, int count) {
    const int given = source->loads.count;
    Load_Table all{};
    Resize_Load_Table(&all, count, source->loads.kind);
    Load_Record *to[3] = {all.face_loads_system, all.node_loads, all.face_loads_ec3};
    Load_Record *from[3] = {source->loads.face_loads_system, source->loads.node_loads,
                            source->loads.face_loads_ec3};
    for (int a = 0; a < 3; a++)
        for (int i = 0; i < count; i++)
            to[a][i] = from[a][i % given];
    Copy_Load_Table_In_Force(&all, &r->loads);
    for (Load_Record *array : to)
        Mem_Free(__FILE__, __LINE__, "load table", array);
}

// Mean time of Run_Joint_Checks on the joint read afresh with count combinations.
double Milliseconds_Of_Run(const char *name, int count, int repeats) {
    double total = 0.0;
    for (int k = 0; k < repeats; k++) {
        static Joint_Record given, record;
        Read_Joint(name, &given);
        Read_Joint(name, &record);
        record.options.result_detail = 3;
        Repeat_Combinations(&given, &record, count);
        auto start = std::chrono::steady_clock::now();
        Run_Joint_Checks(&record, nullptr);
        std::chrono::duration<double, std::milli> t = std::chrono::steady_clock::now() - start;
        total += t.count();
        bench::Measured(record.results && record.results[0].U_max > 0.0 &&
                            record.results[count - 1].U_max > 0.0,
                        "Run_Joint_Checks");
        Release_Joint(&given);
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        given = Joint_Record{};
        record = Joint_Record{};
    }
    return total / repeats;
}

} // namespace

int main() {
    bench::Use_Private_Data_Folder();
    Refresh_Mode = 1;
    if (getenv("JC_BENCH_NO_MEMORY") && atoi(getenv("JC_BENCH_NO_MEMORY")))
        Allow_Component_Result_Memory(0);
    setenv("DATA", (std::string(STAHL_SOURCE_DIR) + "/data").c_str(), 1);
    // The program folder, as every refresh has it: without it the national annex's getters
    // look for the application table in the environment again at every call, which no real
    // run does.
    setenv("EXEC", (std::string(STAHL_SOURCE_DIR) + "/data/exec").c_str(), 1);
    for (const char *name : {"ih11_example.joint", "ih31_no_stiffeners.joint"}) {
        printf("%s\n", name);
        const double t1 = Milliseconds_Of_Run(name, 1, 20);
        const int big = getenv("JC_BENCH_COUNT") ? atoi(getenv("JC_BENCH_COUNT")) : 10000;
        // One run of 10,000 swings with the machine by a fifth: the median of three.
        double runs[3];
        for (double &t : runs)
            t = Milliseconds_Of_Run(name, big, 1);
        std::sort(runs, runs + 3);
        const double t10000 = runs[1] * (10000.0 / big);
        const double per_case = (t10000 - t1) / 9999.0;
        Report("one combination after the one-off work", per_case * 1000.0, 5.0);
        Report("run with 10,000 combinations", t10000 * 1000.0, 1e6);
        const double megabytes =
            (10000.0 * sizeof(Load_Case_Summary) + sizeof(Load_Case_Result)) / (1024.0 * 1024.0);
        printf("%-48s %10.1f MB   (target < 64 MB)%s\n", "results of 10,000 combinations",
               megabytes, bench::Over_Mark(!(megabytes < 64.0)));
    }
    return bench::Exit_Status();
}
