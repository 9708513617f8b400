// The instructions of a whole refresh of the column example (examples/ih-column-joint: entry 9,
// IPE300 IH1.1 M20 at a stiffened HE300B, three combinations), counted by valgrind's
// callgrind in a child process, as the environment runs it:
//   the refresh                                                  target <= 13.7 M instructions
// Instruction counts do not swing with the machine's load, so the figure compares builds. The
// refresh reads the catalogue of typified connections only up to the entry its position names
// (here its tenth line): reading all 250 entries, to compare the one stored connection, made
// it 14.58 M against 13.56 M before the comparison was built; read so, it is about 13.6 M.
// Needs valgrind on the path and stahl_ec3 beside this executable; without valgrind the
// figure cannot be measured and the benchmark fails. REFRESH_INSTRUCTIONS_KEEP=dir keeps the
// callgrind file there (callgrind.out), for callgrind_annotate.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_position.h"
#include "bench/bench_timer.h"

namespace {

namespace fs = std::filesystem;

const std::string Source = STAHL_SOURCE_DIR;

// The column example's refresh may take this many instructions (millions).
const double Target_Million = 13.7;

// The total of a callgrind file ("summary:" or "totals:" line); -1 when there is none.
long long Callgrind_Total(const std::string &path) {
    std::ifstream file(path);
    std::string line;
    long long total = -1;
    while (std::getline(file, line)) {
        for (const char *key : {"summary:", "totals:"}) {
            const size_t length = strlen(key);
            if (line.compare(0, length, key) == 0)
                total = atoll(line.c_str() + length);
        }
    }
    return total;
}

// Runs the refresh of stem under callgrind into out; the refresh's exit status (1 for a
// refresh that wrote its list), or -1 when valgrind cannot be started.
int Count_Refresh(const std::string &program, const std::string &stem, const std::string &out) {
    const std::string out_option = "--callgrind-out-file=" + out;
    char *const argv[] = {(char *)"valgrind",      (char *)"--tool=callgrind",
                          (char *)"--quiet",       (char *)out_option.c_str(),
                          (char *)program.c_str(), (char *)stem.c_str(),
                          (char *)"0",             (char *)"1",
                          (char *)"1",             (char *)"-refresh",
                          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int started = posix_spawnp(&child, "valgrind", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int main(int, char **) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::string program = (self.parent_path() / "stahl_ec3").string();
    if (!fs::exists(program)) {
        fprintf(stderr, "refresh_instructions_bench: %s not found\n", program.c_str());
        return 1;
    }
    char pattern[] = "/tmp/refresh_instructions_bench_XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::string work = pattern;
    bench::Set_Refresh_Environment(Source, work);
    const std::string example = Source + "/examples/ih-column-joint/POS1_01.";
    std::error_code error;
    for (const char *suffix : {"INP", "TXT"})
        fs::copy_file(example + suffix, work + "/POS1_01." + suffix, error);
    const std::string out = work + "/callgrind.out";
    // The refresh ends with status 1 and its list written.
    const int status = Count_Refresh(program, work + "/POS1", out);
    const long long total = status == 1 ? Callgrind_Total(out) : -1;
    const bool measured = bench::Measured(
        total > 0 && fs::exists(work + "/POS1_01.OLI"),
        status < 0 ? "column example's refresh (valgrind not started)" : "column example's refresh");
    if (measured) {
        const double million = total * 1e-6;
        printf("%-48s %10.2f M instructions   (target <= %g M)%s\n",
               "column example's refresh (callgrind)", million, Target_Million,
               bench::Over_Mark(!(million <= Target_Million)));
    }
    if (const char *keep = getenv("REFRESH_INSTRUCTIONS_KEEP"))
        fs::copy_file(out, fs::path(keep) / "callgrind.out", fs::copy_options::overwrite_existing,
                      error);
    fs::remove_all(work, error);
    return bench::Exit_Status();
}
