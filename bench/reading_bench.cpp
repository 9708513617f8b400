// Reading a position's input file (release build), in this process, the median of 7 reads
// (processor time of this process, which a loaded machine swings less than wall time):
//   the benchmarks' position with 10,000 load combinations (4.7 MB, 390,000 numbers),
//     Read_Typified_Connection                                          target < 20 ms
//     (9 to 12 ms on the shared machine; the field-by-field reader took 30 to 53 ms there)
//   the same position with one combination                             target < 0.2 ms
// Instruction counts, which do not swing with the machine's load, are the figures to compare:
// valgrind --tool=callgrind of a refresh of the kept 10,000-combination position,
// Read_Input_File inclusive (the record and the two searches for the annex's keywords):
//   field by field (each character through getc and ungetc, each number through strtod,
//   the keyword searches line by line through getline)                     368 M
//   the load table's lines through a buffer of their own, numbers scanned in memory, the
//   keyword searches by memchr over blocks                                  56 M  (target 60 M)
// and the whole refresh of examples/ih-column-joint, against the build before the annex sets'
// line check on the same machine: 13.96 M before, 13.90 M now (Read_Input_File 0.74 M and
// 0.69 M, of which Read_NAD_File 0.43 M and 0.46 M: its blocks read by the stream's number
// reader instead of fscanf, the file split and compared with the values read in memory).
// READING_BENCH_KEEP=dir writes the positions there (POS10000_01.INP, POS1_01.INP) and keeps
// them, for such a run.
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_position.h"
#include "bench/bench_timer.h"

#include "base/run_mode.h"
#include "frame/position.h"

namespace {

const std::string Source = STAHL_SOURCE_DIR;

double Cpu_Ms() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

// The median time of 7 reads of the file, ms; a negative time when a read fails.
double Read_Ms(const std::string &path) {
    std::vector<double> times;
    static Typified_Connection record;
    for (int run = 0; run < 7; run++) {
        FILE *file = fopen(path.c_str(), "rb");
        if (!file)
            return -1.0;
        const double start = Cpu_Ms();
        const int failed = Read_Typified_Connection(file, &record);
        const double elapsed = Cpu_Ms() - start;
        fclose(file);
        if (failed) {
            fprintf(stderr, "%s: %s\n", path.c_str(), Get_Position_Read_Failure());
            return -1.0;
        }
        times.push_back(elapsed);
    }
    Free_Typified_Connection(&record);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    const char *keep = getenv("READING_BENCH_KEEP");
    char pattern[] = "/tmp/stahl_reading_XXXXXX";
    const std::string work = keep ? std::string(keep) : std::string(mkdtemp(pattern));
    bench::Set_Refresh_Environment(Source, work);
    Refresh_Mode = 1;
    bool failed = false;
    struct Case {
        int combinations;
        const char *what;
        double target_ms;
    } cases[] = {
        {10000, "reading 10,000 load combinations", 20.0},
        {1, "reading one load combination", 0.2},
    };
    for (const Case &c : cases) {
        const std::string stem = work + "/POS" + std::to_string(c.combinations);
        if (bench::Write_Bench_Position(stem, c.combinations, "Lese-Benchmark") != 0) {
            printf("%-48s could not measure: the position cannot be written\n", c.what);
            failed = true;
            continue;
        }
        const double ms = Read_Ms(stem + "_01.INP");
        if (ms < 0) {
            printf("%-48s could not measure: the position cannot be read\n", c.what);
            failed = true;
            continue;
        }
        printf("%-48s %10.3f ms   (target < %g ms)%s\n", c.what, ms, c.target_ms,
               bench::Over_Mark(!(ms < c.target_ms)));
    }
    if (!keep) {
        std::error_code error;
        std::filesystem::remove_all(work, error);
    }
    return bench::Exit_Status(failed);
}
