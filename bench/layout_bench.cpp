// The list laid out as a PDF (platform/layout), each in a child process for its peak memory:
//   the three shipped examples' lists (tests/frame/data)              target < 1 s each
//   the full-form list of 100 load combinations                       target < 1 s
//   the full-form list of 1,000 load combinations                     target >= 100 pages/s,
//     (both refreshed by stahl_ec3 beside this executable)            peak memory < the
//                                                                     100's + 20 MB
// Reported: wall time, pages, pages a second, peak memory (wait4); a layout's start (fonts,
// the PDF's end) takes about 0.1 s whatever the length, so the long list also reports the
// rate of its pages beyond the short one's.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/bench_position.h"
#include "platform/layout/page_layout.h"

namespace {

namespace fs = std::filesystem;

const std::string Source = STAHL_SOURCE_DIR;

int Write_Position(const std::string &stem, int combinations) {
    return bench::Write_Bench_Position(stem, combinations, "Layout-Benchmark");
}

int Refresh(const std::string &program, const std::string &stem) {
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), stem.c_str(), "0", "1", "1", "-refresh",
              (char *)nullptr);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Run {
    double wall_ms = 0, peak_mb = 0;
    int pages = -1;
};

// The layout in a child; its page count comes back through a pipe.
Run Lay_Out(const std::string &list, const std::string &pdf) {
    Run run;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        oli_layout::Layout_Result result;
        int pages = oli_layout::Layout_List_File(list, pdf, &result) == 0 ? result.pages : -1;
        if (write(pipe_ends[1], &pages, sizeof pages) != sizeof pages)
            _exit(2);
        _exit(0);
    }
    close(pipe_ends[1]);
    int pages = -1;
    if (child > 0 && read(pipe_ends[0], &pages, sizeof pages) != sizeof pages)
        pages = -1;
    close(pipe_ends[0]);
    int status = 0;
    struct rusage usage = {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return run;
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    run.wall_ms = wall.count();
    run.peak_mb = usage.ru_maxrss / 1024.0;
    run.pages = pages;
    return run;
}

void Report(const std::string &what, const Run &run, const char *target, bool over) {
    printf("%-34s wall %8.1f ms  %5d pages  %7.1f pages/s  peak %6.1f MB  (%s)%s\n", what.c_str(),
           run.wall_ms, run.pages, run.pages * 1000.0 / std::max(run.wall_ms, 1e-3), run.peak_mb,
           target, over ? "   ** over target **" : "");
}

} // namespace

int main(int, char **) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::string program = (self.parent_path() / "stahl_ec3").string();
    char pattern[] = "/tmp/layout_bench_XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::string work = pattern;
    int failed = 0;
    for (const char *name :
         {"example_column_joint", "example_beam_splice", "example_resistances"}) {
        Run run = Lay_Out(Source + "/tests/frame/data/" + name + ".oli", work + "/example.pdf");
        bool over = run.pages < 1 || run.wall_ms >= 1000;
        Report(name, run, "target < 1000 ms", over);
        failed |= run.pages < 1;
    }
    if (!fs::exists(program)) {
        fprintf(stderr, "layout_bench: %s not found; the long lists are left out\n",
                program.c_str());
        fs::remove_all(work);
        return 1;
    }
    bench::Set_Refresh_Environment(Source, work);
    unsetenv("STAHL_LIST_PDF");
    double short_peak = 0;
    Run short_run;
    for (int combinations : {100, 1000}) {
        const std::string stem = work + "/L" + std::to_string(combinations);
        if (Write_Position(stem, combinations) != 0 || Refresh(program, stem) != 1) {
            fprintf(stderr, "layout_bench: no list of %d combinations\n", combinations);
            failed = 1;
            continue;
        }
        Run run = Lay_Out(stem + "_01.OLI", stem + "_01.pdf");
        double rate = run.pages * 1000.0 / std::max(run.wall_ms, 1e-3);
        bool over = run.pages < 1 || (combinations == 100 ? run.wall_ms >= 1000 : rate < 100);
        if (combinations == 100) {
            short_peak = run.peak_mb;
            short_run = run;
        } else {
            over = over || run.peak_mb > short_peak + 20;
        }
        Report(std::to_string(combinations) + " combinations, full form", run,
               combinations == 100 ? "target < 1000 ms"
                                   : "target >= 100 pages/s, peak < 100's + 20 MB",
               over);
        failed |= run.pages < 1;
        // The pages beyond the short list's, without the start (fonts, the PDF's end).
        if (combinations == 1000 && run.pages > short_run.pages && run.wall_ms > short_run.wall_ms)
            printf("%-34s %8.1f pages/s\n", "  pages beyond the 100's",
                   (run.pages - short_run.pages) * 1000.0 / (run.wall_ms - short_run.wall_ms));
    }
    fs::remove_all(work);
    return failed;
}
