// Timing helpers shared by the benchmarks: mean time per call of a loop and one
// report line with the target beside it; the user's data folder of a benchmark.
// The convention of every benchmark: each figure is printed with its target beside it, one
// that misses is marked "** over target **" (Over_Mark counts it), all figures are printed,
// and the benchmark then exits with Exit_Status: 1 when any figure was over (or it could not
// measure: a timed call that fails or gives no result, Measured), else 0. scripts/bench runs
// them all and names those that were not.
#pragma once
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

template <typename Fn> double Microseconds_Per_Call(int n, Fn fn) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        fn(i);
    std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / n;
}

// The figures over their targets so far.
inline int &Figures_Over() {
    static int over = 0;
    return over;
}

// The mark after a figure's target, counting the figure when it is over.
inline const char *Over_Mark(bool over) {
    if (over)
        ++Figures_Over();
    return over ? "   ** over target **" : "";
}

// Set when a timed call failed or gave no result: its figure times something else.
inline bool &Measure_Failed() {
    static bool failed = false;
    return failed;
}

// ok, unchanged. When it is false: "<what>: could not measure" once per benchmark, and the
// benchmark fails whatever its figures are. For the result of every timed call.
inline bool Measured(bool ok, const char *what) {
    if (!ok && !Measure_Failed())
        printf("%s: could not measure\n", what);
    if (!ok)
        Measure_Failed() = true;
    return ok;
}

// 1 when a figure was over its target, a timed call failed or failed is set, else 0.
inline int Exit_Status(bool failed = false) {
    return failed || Measure_Failed() || Figures_Over() > 0 ? 1 : 0;
}

inline void Report(const char *what, double us, double target) {
    printf("%-48s %10.3f us   (target < %g us)%s\n", what, us, target, Over_Mark(!(us < target)));
}

// Points DRAM (the user's data folder) at a fresh temporary folder, removed at exit: the
// national-annex sets look there for their converted copies on first use, and without a
// folder they say so on standard output between the figures.
inline void Use_Private_Data_Folder(void) {
    static std::string folder;
    char pattern[] = "/tmp/stahl_bench_XXXXXX";
    if (!mkdtemp(pattern))
        return;
    folder = pattern;
    setenv("DRAM", folder.c_str(), 1);
    atexit([] {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    });
}

// A stream that takes every write and keeps nothing: the output a measured call writes costs
// its formatting, not a file's growth.
inline FILE *Discarding_Stream(void) {
    cookie_io_functions_t io = {};
    io.write = [](void *, const char *, size_t size) -> ssize_t { return (ssize_t)size; };
    return fopencookie(nullptr, "w", io);
}

} // namespace bench
