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

#include "frame/catalogue.h"
#include "frame/position.h"
#include "material/nad_active.h"
#include "platform/layout/page_layout.h"
#include "profile/profile_defaults.h"

namespace {

namespace fs = std::filesystem;

const std::string Source = STAHL_SOURCE_DIR;

// A position with the given load combinations and the full result form; 0 on success.
int Write_Position(const std::string &stem, int combinations) {
    static Typified_Connection record;
    Free_Typified_Connection(&record);
    memset(&record, 0, sizeof record);
    Set_Typified_Connection_Defaults(&record);
    if (Read_Connection_Catalogue() != 0)
        return 1;
    record.entry.id = 433;
    if (Copy_Catalogue_Entry_By_Id(&record.entry) != 0)
        return 1;
    record.kind = JOINT_BEAM_TO_COLUMN;
    record.steel_grade = 2;
    record.bolt_class = 6;
    record.column_stiffeners = 1;
    Init_Profile_HE280A(&record.column);
    Resize_Load_Table(&record.loads, combinations, LOAD_KIND_FACE_EC3);
    for (int i = 0; i < combinations; ++i) {
        Load_Record *c = &record.loads.face_loads_ec3[i];
        snprintf(c->name, sizeof c->name, "Kombination %d", i + 1);
        const double size = 20.0 + 80.0 * std::fabs(std::sin(0.37 * i)); // kNm
        c->values[M_b1] = (i % 2 ? -size : size) * 1e6;
        c->values[V_b1] = (10.0 + 90.0 * std::fabs(std::cos(0.23 * i))) * 1e3;
    }
    record.options.result_detail = 3;
    FILE *file = fopen((stem + "_01.INP").c_str(), "wb");
    if (!file)
        return 1;
    int failed = Write_Typified_Connection(file, &record);
    Save_Active_NAD_Name(file, 0);
    failed |= fclose(file) != 0;
    FILE *text = fopen((stem + "_01.TXT").c_str(), "wb");
    if (!text)
        return 1;
    fputs("Position\n99\nLayout-Benchmark\n", text);
    failed |= fclose(text) != 0;
    return failed;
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
    for (const char *name : {"example_column_joint", "example_beam_splice", "example_resistances"}) {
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
    fs::create_directories(work + "/temp");
    fs::create_directories(work + "/dram");
    setenv("EXEC", (Source + "/data/exec").c_str(), 1);
    setenv("DATA", (Source + "/data").c_str(), 1);
    setenv("DRAM", (work + "/dram").c_str(), 1);
    setenv("TEMP", (work + "/temp").c_str(), 1);
    setenv("YRD_PRIVAT_DATAPATH", (Source + "/data/private").c_str(), 1);
    setenv("YRD_MESSAGE_LOG", (work + "/messages.log").c_str(), 1);
    unsetenv("YRD_EVENT_SCRIPT");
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
