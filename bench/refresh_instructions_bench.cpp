// The instructions of a whole refresh of the column example (examples/ih-column-joint: entry 9,
// IPE300 IH1.1 M20 at a stiffened HE300B, three combinations), of the same with its drawing's
// scale chosen at 1:100 (too coarse for its labels: the drawing is drawn in memory at the
// program's own scale and at the scales of the series up to the first that reads worse, and
// its labels placed each time), and of a refresh of a position of the catalogue's last entry
// (the beam splice example with entry 249, HEM500 IH4.1 M30, on the file's last line) and of
// the catalogue's read in it, counted by valgrind's callgrind in a child process, as the
// environment runs it:
//   the column example's refresh                                 target <= 13.7 M instructions
//   the column example's refresh, its scale chosen at 1:100      target <= 1,100 M instructions
//   the catalogue's read for the last entry                      target <= 200 K instructions
// Instruction counts do not swing with the machine's load, so the figures compare builds. The
// refresh compares one stored connection with its catalogue entry, but must see a damage
// anywhere in the file: taking all 250 entries apart made the column example 14.58 M against
// 13.56 M before the comparison was built, and taking them apart up to the entry cost about
// 4,060 instructions an entry before it (1.02 M for the last one). Checking every entry by its
// characters and taking apart only the one compared costs about the same wherever it stands.
// The read is counted as the difference of two runs of this benchmark under callgrind, each
// in the refresh's environment, one of which reads the catalogue up to entry 249 and one not:
// it holds what a first read costs a process (its stream, its buffers).
// Needs valgrind on the path and stahl_ec3 beside this executable; without valgrind the
// figures cannot be measured and the benchmark fails. REFRESH_INSTRUCTIONS_KEEP=dir keeps the
// refreshes' callgrind files there (callgrind.out, callgrind_chosen_scale.out,
// callgrind_last_entry.out), for callgrind_annotate.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_position.h"
#include "bench/bench_timer.h"

namespace {

namespace fs = std::filesystem;

const std::string Source = STAHL_SOURCE_DIR;

// The column example's refresh may take this many instructions (millions).
const double Target_Million = 13.7;
// The column example's refresh with its scale chosen at 1:100 may take this many (millions):
// its labels read worse than at its own scale from 1:25 on, and it is drawn at 1:20 (1,192 M
// before the reading tried only the lines that reach a label).
const double Target_Chosen_Scale_Million = 1100.0;

// The catalogue's read for a position of its last entry may take this many (thousands).
const double Target_Last_Entry_Read_Thousand = 200.0;

// The catalogue's last entry.
const int Last_Entry_Id = 249;

// The child's option: read the catalogue up to the last entry as often as its word says.
const char *const Read_Option = "--read-catalogue";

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

// Runs the command under callgrind into out; the command's exit status, or -1 when valgrind
// cannot be started.
int Count_Run(const std::vector<std::string> &command, const std::string &out) {
    const std::string out_option = "--callgrind-out-file=" + out;
    std::vector<char *> argv = {(char *)"valgrind", (char *)"--tool=callgrind", (char *)"--quiet",
                                (char *)out_option.c_str()};
    for (const std::string &word : command)
        argv.push_back((char *)word.c_str());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the run says goes beside its counts.
    const std::string log = out + ".log";
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = -1;
    const int started = posix_spawnp(&child, "valgrind", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The instructions of the refresh of stem (its list written), -1 when it could not be counted.
long long Count_Refresh(const std::string &program, const std::string &stem,
                        const std::string &out) {
    // The refresh ends with status 1 and its list written.
    const int status = Count_Run({program, stem, "0", "1", "1", "-refresh"}, out);
    return status == 1 && fs::exists(stem + "_01.OLI") ? Callgrind_Total(out) : -1;
}

// The beam splice example's input with its connection, entry 17 (IPE400 IH2.1 M20), made
// the last entry (HEM500 IH4.1 M30) as the window stores it; "" when the example is not as
// expected.
std::string Last_Entry_Input(const std::string &example) {
    std::ifstream file(example, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const struct {
        const char *from, *to;
    } changes[] = {
        {"\n 17\n IPE400~", "\n 249\n HEM500~"},
        {" IH2.1 M20~\n", " IH4.1 M30~\n"},
        {"\n 20.000000 240.000000 430.000000 64.000000 302.000000 0.000000 64.000000\n"
         " 15.000000 15.000000 70.000000 55.000000 30.000000 5.000000 7.000000\n",
         "\n 40.000000 360.000000 664.000000 40.000000 170.000000 314.000000 140.000000\n"
         " 105.000000 35.000000 120.000000 80.000000 40.000000 11.000000 20.000000\n"},
    };
    for (const auto &change : changes) {
        const size_t at = text.find(change.from);
        if (at == std::string::npos)
            return "";
        text.replace(at, strlen(change.from), change.to);
    }
    return text;
}

// The column example's input with the graphics scale of its options chosen at 1:scale, as the
// window stores it; "" when the example is not as expected.
std::string Chosen_Scale_Input(const std::string &example, double scale) {
    std::ifstream file(example, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string from = "\n 1 0 0 0 1 0.000000 0 0 1 0 0 1 0 0 0.000000\n";
    char to[80];
    snprintf(to, sizeof to, "\n 1 0 0 0 1 %f 0 0 1 0 0 1 0 0 0.000000\n", scale);
    const size_t at = text.find(from);
    if (at == std::string::npos)
        return "";
    return text.replace(at, from.size(), to);
}

// The child: reads the catalogue up to the last entry times times, in the environment the
// parent set; 0 when every read held the entry.
int Read_Catalogue(int times) {
    Catalogue_Entry sought = {};
    sought.id = Last_Entry_Id;
    for (int i = 0; i < times; i++) {
        Catalogue_Entry entry = {};
        entry.id = Last_Entry_Id;
        if (Read_Connection_Catalogue_Until(&sought) != 0 || Copy_Catalogue_Entry_By_Id(&entry))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && strcmp(argv[1], Read_Option) == 0)
        return Read_Catalogue(atoi(argv[2]));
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
    std::error_code error;

    const std::string example = Source + "/examples/ih-column-joint/POS1_01.";
    for (const char *suffix : {"INP", "TXT"})
        fs::copy_file(example + suffix, work + "/POS1_01." + suffix, error);
    const std::string out = work + "/callgrind.out";
    const long long total = Count_Refresh(program, work + "/POS1", out);
    if (bench::Measured(total > 0, "column example's refresh")) {
        const double million = total * 1e-6;
        printf("%-48s %10.2f M instructions   (target <= %g M)%s\n",
               "column example's refresh (callgrind)", million, Target_Million,
               bench::Over_Mark(!(million <= Target_Million)));
    }

    // The column example with its scale chosen at 1:100.
    const std::string chosen_input = Chosen_Scale_Input(example + "INP", 100);
    {
        std::ofstream file(work + "/POS5_01.INP", std::ios::binary);
        file << chosen_input;
    }
    fs::copy_file(example + "TXT", work + "/POS5_01.TXT", error);
    const std::string chosen_out = work + "/callgrind_chosen_scale.out";
    const long long chosen_total =
        chosen_input.empty() ? -1 : Count_Refresh(program, work + "/POS5", chosen_out);
    if (bench::Measured(chosen_total > 0, "column example's refresh chosen at 1:100")) {
        const double million = chosen_total * 1e-6;
        printf("%-48s %10.2f M instructions   (target <= %g M)%s\n",
               "column example chosen at 1:100 (callgrind)", million, Target_Chosen_Scale_Million,
               bench::Over_Mark(!(million <= Target_Chosen_Scale_Million)));
    }

    // The last entry: its position's refresh, and the catalogue's read in it.
    const std::string splice = Source + "/examples/beam-splice/POS2_01.";
    const std::string input = Last_Entry_Input(splice + "INP");
    {
        std::ofstream file(work + "/POS2_01.INP", std::ios::binary);
        file << input;
    }
    fs::copy_file(splice + "TXT", work + "/POS2_01.TXT", error);
    const std::string last_out = work + "/callgrind_last_entry.out";
    const long long last_total =
        input.empty() ? -1 : Count_Refresh(program, work + "/POS2", last_out);
    if (bench::Measured(last_total > 0, "last entry's refresh"))
        printf("%-48s %10.2f M instructions\n", "last entry's refresh (callgrind)",
               last_total * 1e-6);
    long long runs[2] = {-1, -1};
    for (int times = 0; times < 2; times++) {
        const std::string read_out = work + "/callgrind_read_" + std::to_string(times) + ".out";
        if (Count_Run({self.string(), Read_Option, std::to_string(times)}, read_out) == 0)
            runs[times] = Callgrind_Total(read_out);
    }
    if (bench::Measured(runs[0] > 0 && runs[1] > runs[0], "catalogue's read for the last entry")) {
        const double thousand = (runs[1] - runs[0]) * 1e-3;
        printf("%-48s %10.1f K instructions   (target <= %g K)%s\n",
               "catalogue's read for the last entry (callgrind)", thousand,
               Target_Last_Entry_Read_Thousand,
               bench::Over_Mark(!(thousand <= Target_Last_Entry_Read_Thousand)));
    }
    if (const char *keep = getenv("REFRESH_INSTRUCTIONS_KEEP")) {
        fs::copy_file(out, fs::path(keep) / "callgrind.out", fs::copy_options::overwrite_existing,
                      error);
        fs::copy_file(chosen_out, fs::path(keep) / "callgrind_chosen_scale.out",
                      fs::copy_options::overwrite_existing, error);
        fs::copy_file(last_out, fs::path(keep) / "callgrind_last_entry.out",
                      fs::copy_options::overwrite_existing, error);
    }
    fs::remove_all(work, error);
    return bench::Exit_Status();
}
