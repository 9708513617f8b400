// Timing helpers shared by the benchmarks: mean time per call of a loop and one
// report line with the target beside it; the user's data folder of a benchmark.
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

inline void Report(const char *what, double us, double target) {
    printf("%-48s %10.3f us   (target < %g us)%s\n", what, us, target,
           us < target ? "" : "   ** over target **");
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

} // namespace bench
