// Timing helpers shared by the benchmarks: mean time per call of a loop and one
// report line with the target beside it.
#pragma once
#include <chrono>
#include <cstdio>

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

} // namespace bench
