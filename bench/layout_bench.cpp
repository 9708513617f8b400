// The list laid out as a PDF (platform/layout), each in a child process for its peak memory:
//   the three shipped examples' lists (tests/frame/data)              target < 1 s each
//   the full-form list (result detail 2: every combination printed    target >= 150 pages/s
//     in full) of 100 load combinations, some 460 pages
//   the same of 1,000 load combinations, some 4,600 pages             target >= 150 pages/s,
//     (both refreshed by stahl_ec3 beside this executable)            peak memory < the
//                                                                     100's + 20 MB
// Reported: wall and processor time, pages, pages a second of each, peak memory (wait4); a
// layout's start (fonts, the PDF's end) takes about 0.1 s whatever the length, so the long
// list also reports the rate of its pages beyond the short one's. LAYOUT_BENCH_KEEP=dir
// copies the lists into dir. Exits 1 when a figure is over its target (after all are printed).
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

#include "bench/bench_timer.h"
#include "bench/bench_position.h"
#include "platform/layout/page_layout.h"

namespace {

namespace fs = std::filesystem;

const std::string Source = STAHL_SOURCE_DIR;

// The position's print option that writes every load combination's checks in full.
const int Full_Form_Detail = 2;

int Write_Position(const std::string &stem, int combinations) {
    return bench::Write_Bench_Position(stem, combinations, "Layout-Benchmark", Full_Form_Detail);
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
    double wall_ms = 0, cpu_ms = 0, peak_mb = 0;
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
    run.cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.peak_mb = usage.ru_maxrss / 1024.0;
    run.pages = pages;
    return run;
}

// The rate per second of processor time beside the wall's: on a shared machine the wall's
// swings with the neighbours' load.
void Report(const std::string &what, const Run &run, const char *target, bool over) {
    printf("%-30s wall %8.1f ms  cpu %8.1f ms  %5d pages  %6.1f pages/s (cpu %6.1f)  peak %5.1f MB  "
           "(%s)%s\n",
           what.c_str(), run.wall_ms, run.cpu_ms, run.pages,
           run.pages * 1000.0 / std::max(run.wall_ms, 1e-3),
           run.pages * 1000.0 / std::max(run.cpu_ms, 1e-3), run.peak_mb, target,
           bench::Over_Mark(over));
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
        failed |= !bench::Measured(run.pages >= 1, name);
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
    const char *keep = getenv("LAYOUT_BENCH_KEEP");
    for (int combinations : {100, 1000}) {
        const std::string stem = work + "/L" + std::to_string(combinations);
        if (Write_Position(stem, combinations) != 0 || Refresh(program, stem) != 1) {
            fprintf(stderr, "layout_bench: no list of %d combinations\n", combinations);
            failed = 1;
            continue;
        }
        if (keep) {
            std::error_code error;
            const fs::path list = stem + "_01.OLI";
            fs::copy_file(list, fs::path(keep) / list.filename(),
                          fs::copy_options::overwrite_existing, error);
        }
        Run run = Lay_Out(stem + "_01.OLI", stem + "_01.pdf");
        double rate = run.pages * 1000.0 / std::max(run.wall_ms, 1e-3);
        bool over = run.pages < 1 || rate < 150;
        if (combinations == 100) {
            short_peak = run.peak_mb;
            short_run = run;
        } else {
            over = over || run.peak_mb > short_peak + 20;
        }
        Report(std::to_string(combinations) + " combinations, full form", run,
               combinations == 100 ? "target >= 150 pages/s"
                                   : "target >= 150 pages/s, peak < 100's + 20 MB",
               over);
        failed |= !bench::Measured(run.pages >= 1, "the full form's layout");
        // The pages beyond the short list's, without the start (fonts, the PDF's end).
        if (combinations == 1000 && run.pages > short_run.pages && run.wall_ms > short_run.wall_ms)
            printf("%-34s %8.1f pages/s\n", "  pages beyond the 100's",
                   (run.pages - short_run.pages) * 1000.0 / (run.wall_ms - short_run.wall_ms));
    }
    fs::remove_all(work);
    return bench::Exit_Status(failed);
}
