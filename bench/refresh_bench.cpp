// A whole refresh of one position in a child process, as the environment runs it:
//   catalogue entry 433 (IPE300 IH3.1 M20) at a stiffened HE280A, S355, bolts 10.9, forces at
//   the connection face, tabular results;
//   one load combination                                                  target < 15 ms, < 12 MB
//   10,000 load combinations (M alternating in sign and size, V varying), the default
//     print options (tabular results)                                     target < 300 ms, < 40 MB
//   the same, every combination printed in full (result detail 2)         target < 1.5 s
// Reported: wall and CPU time of the child, its peak memory (wait4) and the list's size; the
// one-combination refresh, a few milliseconds long, as the median of 21 runs started by
// posix_spawn (21 forked ones beside it, see Refresh), since one run of it on a shared
// machine swings by half its time.
// Printed first: how long /bin/true takes to start and end, the machine's cost of a process
// at that moment, which on a shared virtual machine swings with its neighbours' load.
// The position is written by the program's own writer into a temporary directory; the
// environment is that of scripts/run-example. Needs stahl_ec3 beside this executable.
// REFRESH_BENCH_KEEP=dir copies the lists into dir.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/bench_timer.h"
#include "bench/bench_position.h"

namespace {

namespace fs = std::filesystem;

// The one-combination refresh, a few milliseconds long, is timed this many times.
const int One_Combination_Runs = 21;

const std::string Source = STAHL_SOURCE_DIR;

// The position file and its text; 0 on success.
int Write_Position(const std::string &stem, int combinations, int result_detail) {
    return bench::Write_Bench_Position(stem, combinations, "Refresh-Benchmark", result_detail);
}

struct Run {
    double wall_ms, cpu_ms, peak_mb;
    long list_bytes;
    int status;
};

// Starts path with argv by posix_spawn, or by fork and exec; -1 if it cannot.
pid_t Start(const char *path, char *const argv[], bool spawn) {
    pid_t child = -1;
    if (spawn)
        return posix_spawn(&child, path, nullptr, nullptr, argv, environ) == 0 ? child : -1;
    child = fork();
    if (child == 0) {
        execv(path, argv);
        _exit(127);
    }
    return child;
}

// Started by fork and exec, or by posix_spawn. A fork copies this process's page tables
// first, which on a virtual machine can cost the child milliseconds that are not the
// program's; posix_spawn shares them until the exec, as a shell or a GUI host starts a
// program. Its child reports this process's peak memory as its own, though (the kernel
// keeps the larger of the two at the exec), so the peak is taken from forked runs.
Run Refresh(const std::string &program, const std::string &stem, bool spawn = false) {
    Run run = {0, 0, 0, 0, -1};
    char *const argv[] = {(char *)program.c_str(), (char *)stem.c_str(), (char *)"0",
                          (char *)"1", (char *)"1", (char *)"-refresh", nullptr};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = Start(program.c_str(), argv, spawn);
    if (child < 0)
        return run;
    int status = 0;
    struct rusage usage = {};
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    run.wall_ms = wall.count();
    run.cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    run.peak_mb = usage.ru_maxrss / 1024.0;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::error_code error;
    const auto size = fs::file_size(stem + "_01.OLI", error);
    run.list_bytes = error ? -1 : (long)size;
    return run;
}

// The median wall time of /bin/true started by posix_spawn, One_Combination_Runs times; 0 if
// it cannot be started.
double Trivial_Process_Ms() {
    std::vector<double> times;
    for (int k = 0; k < One_Combination_Runs; k++) {
        char *const argv[] = {(char *)"true", nullptr};
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = Start("/bin/true", argv, true);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            return 0.0;
        const std::chrono::duration<double, std::milli> wall =
            std::chrono::steady_clock::now() - start;
        times.push_back(wall.count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A memory target of 0: none.
void Report(const char *what, const Run &run, double wall_target_ms, double memory_target_mb) {
    const bool over =
        run.wall_ms > wall_target_ms || (memory_target_mb > 0 && run.peak_mb > memory_target_mb);
    char target[64];
    if (memory_target_mb > 0)
        snprintf(target, sizeof target, "target < %g ms, < %g MB", wall_target_ms,
                 memory_target_mb);
    else
        snprintf(target, sizeof target, "target < %g ms", wall_target_ms);
    printf("%-22s wall %9.1f ms  cpu %9.1f ms  peak %7.1f MB  list %9ld bytes  exit %d  (%s)%s\n",
           what, run.wall_ms, run.cpu_ms, run.peak_mb, run.list_bytes, run.status, target,
           bench::Over_Mark(over));
}

} // namespace

int main(int, char **) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::string program = (self.parent_path() / "stahl_ec3").string();
    if (!fs::exists(program)) {
        fprintf(stderr, "refresh_bench: %s not found\n", program.c_str());
        return 1;
    }
    char pattern[] = "/tmp/refresh_bench_XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::string work = pattern;
    bench::Set_Refresh_Environment(Source, work);
    printf("(machine: /bin/true started and ended in %.1f ms, median of %d)\n",
           Trivial_Process_Ms(), One_Combination_Runs);

    struct Case {
        const char *what, *stem;
        int combinations, result_detail;
        double wall_ms, memory_mb;
    };
    // The one-combination case first: after the full form's 250 MB list has been written and
    // removed, the machine's next few refreshes of any size run slower for a while (its
    // page cache and disk settle), which is the benchmark's own doing, not the program's.
    const Case cases[] = {{"one combination", "ONE", 1, 3, 15.0, 12.0},
                          {"10,000 combinations", "MANY", 10000, 3, 300.0, 40.0},
                          {"10,000 in full", "FULL", 10000, 2, 1500.0, 0.0}};
    int failed = 0;
    for (const Case &c : cases) {
        const std::string stem = work + "/" + c.stem;
        if (Write_Position(stem, c.combinations, c.result_detail) != 0) {
            fprintf(stderr, "refresh_bench: the position could not be written\n");
            failed = 1;
            continue;
        }
        // The files written before (the position, the last case's lists) go to disk first:
        // otherwise the refresh's own syncs wait for them.
        sync();
        Run run = Refresh(program, stem);
        if (c.combinations == 1) {
            // The medians of 21 runs by wall time, started each way in turn, each after the
            // files before it are on disk. The figure is the spawned runs' time and the forked
            // runs' peak memory.
            std::vector<Run> forked = {run}, spawned;
            for (int k = 0; k < One_Combination_Runs; k++) {
                if (k > 0) {
                    sync();
                    forked.push_back(Refresh(program, stem));
                }
                sync();
                spawned.push_back(Refresh(program, stem, true));
            }
            const double first_ms = run.wall_ms;
            auto by_wall = [](const Run &a, const Run &b) { return a.wall_ms < b.wall_ms; };
            std::sort(forked.begin(), forked.end(), by_wall);
            std::sort(spawned.begin(), spawned.end(), by_wall);
            const Run &fork_median = forked[forked.size() / 2];
            run = spawned[spawned.size() / 2];
            run.peak_mb = 0; // the spawned run's is this process's
            for (const Run &r : forked)
                run.peak_mb = std::max(run.peak_mb, r.peak_mb);
            for (const std::vector<Run> *runs : {&forked, &spawned})
                for (const Run &r : *runs)
                    if (r.status != 1)
                        run.status = r.status;
            printf("(one combination, %d runs each: spawned fastest %.1f ms, slowest %.1f ms; "
                   "forked median %.1f ms, fastest %.1f ms, first %.1f ms, slowest %.1f ms)\n",
                   One_Combination_Runs, spawned.front().wall_ms, spawned.back().wall_ms,
                   fork_median.wall_ms, forked.front().wall_ms, first_ms, forked.back().wall_ms);
        }
        Report(c.what, run, c.wall_ms, c.memory_mb);
        // REFRESH_BENCH_KEEP=dir keeps the lists, e.g. to compare two builds' lists.
        if (const char *keep = getenv("REFRESH_BENCH_KEEP")) {
            std::error_code error;
            fs::copy_file(stem + "_01.OLI", fs::path(keep) / (std::string(c.stem) + "_01.OLI"),
                          fs::copy_options::overwrite_existing, error);
        }
        // A refresh ends with status 1 and its list written.
        failed |= !bench::Measured(run.status == 1 && run.list_bytes > 0, c.what);
        std::error_code error;
        fs::remove(stem + "_01.OLI", error); // the full form's is 250 MB
    }
    fs::remove_all(work);
    return bench::Exit_Status(failed);
}
