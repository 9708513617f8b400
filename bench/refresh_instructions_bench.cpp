// The instructions of whole refreshes, counted by valgrind's callgrind in a child process as
// the environment runs it:
//   the column example's refresh (examples/ih-column-joint: entry 9, IPE300 IH1.1 M20 at a
//   stiffened HE300B, three combinations)                       target <= 13.7 M instructions
//   each of the three examples with its drawing's scale chosen at 1:10, 1:20 and 1:100:
//     drawn at the scale chosen (or coarser, where the page
//     does not take it)                                         target <= 29.5 M instructions
//     drawn finer, the scale chosen too small for its labels    target <= 63.6 M instructions
//   (which of the two the list's scale line says; the scale is decided by drawing the joint in
//   memory at other scales and placing its labels each time)
//   connections of the catalogue in the beam splice example's place, with their scale chosen
//   (each line set on the dearest reading found then; the placer has since found readable
//   places at other scales, and the scales they are drawn at now follow in brackets):
//   entry 109 (IPEV600 IH4.1 M22) at 1:20, set drawn finer at a scale of the net after the
//   most readings of the catalogue's (1:20 to 1:50 read too small, 1:15 read; now drawn as
//   chosen, "Beschriftung gedrängt")                            target <= 80.5 M instructions
//   entry 54 (IPEA400 IH4.1 M16) at 1:20, set drawn as chosen after the most readings of the
//   catalogue's (1:20 to 1:30 read too small, 1:40 read; now drawn at 1:15)
//                                                               target <= 67 M instructions
//   entry 109 at 1:10, too large for the page, set drawn at 1:15 after the most readings of
//   all (seven; now drawn at 1:20, "gedrängt")                  target <= 93.3 M instructions
//   entry 248 (HEM500 IH4.1 M27) at 1:20, drawn as chosen       target <= 40.2 M instructions
//   entry 29 (IPE500 IH4.1 M22) at 1:5, too large for the page up to 1:20 and drawn at 1:11:
//   the dearest of the catalogue's refreshes found (every connection as a splice chosen at 1:5
//   and 1:10 sampled in memory, the dearest twenty refreshed; 1:5 to 1:9 cost it the same)
//                                                               target <= 105 M instructions
//   entry 54 at 1:18, set drawn as chosen though its labels did not read there ("Beschriftung
//   gedrängt"): the net read from 1:20 up, 1:40 read, and 1:18 read after them, the dearest
//   such reading found (33 catalogue refreshes sampled; now drawn at 1:15)
//                                                               target <= 74 M instructions
//   a refresh of a position of the catalogue's last entry (the beam splice example with entry
//   249, HEM500 IH4.1 M30, on the file's last line)           target <= 15.5 M instructions
//   the catalogue's read for the last entry                      target <= 200 K instructions
// Instruction counts do not swing with the machine's load, so the figures compare builds. They
// do swing with the lengths of the paths the child is given (its data folder's, its own, its
// working folder's, the environment's): glibc's malloc consolidates its free chunks at other
// points when the strings it holds are longer, some 16 K instructions in the column example.
// So the child runs in a temporary folder of fixed name length, with the data linked into it,
// the program copied into it, and no environment but the refresh's: the figures are the same
// wherever the project is checked out and whoever runs it.
// The refresh compares one stored connection with its catalogue entry, but must see a damage
// anywhere in the file: taking all 250 entries apart made the column example 14.58 M against
// 13.56 M before the comparison was built, and taking them apart up to the entry cost about
// 4,060 instructions an entry before it (1.02 M for the last one). Checking every entry by its
// characters and taking apart only the one compared costs about the same wherever it stands.
// The read is counted as the difference of two runs of this benchmark under callgrind, each
// in the refresh's environment, one of which reads the catalogue up to entry 249 and one not:
// it holds what a first read costs a process (its stream, its buffers).
// Needs valgrind on the path and stahl_ec3 beside this executable; without valgrind the
// figures cannot be measured and the benchmark fails. REFRESH_INSTRUCTIONS_KEEP=dir keeps the
// refreshes' callgrind files there (callgrind_<stem>.out, for callgrind_annotate).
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
#include "material/nad_active.h"

namespace {

namespace fs = std::filesystem;

const std::string Source = STAHL_SOURCE_DIR;

// The column example's refresh may take this many instructions (millions).
const double Target_Million = 13.7;
// A refresh with its drawing's scale chosen may take this many (millions): drawn as chosen,
// and drawn finer because its labels do not read at the scale chosen. The lines stand some
// 2 M above the dearest of the nine when they were set (the release build scripts/bench
// makes: 24.2 M drawn as chosen, the beam splice at 1:20; 56.9 M drawn finer, the third
// example at 1:100), below the cheapest reading of either: one reading more fails them.
// The first was re-set 3.3 M up, less than a reading, when the placer's last resorts (a
// throat led to its own mark, a short span's number condensed) took the beam splice at 1:20
// to 27.4 M. The second was re-set 4.6 M up, less than the cheapest of the third example's
// six readings (5.9 M, at 1:8): a scale chosen too small is now drawn finer only where no
// coarser scale of the net reads either (the third example reads 1:15 to 1:30 for that, none
// of which reads), and with the placer made cheaper since, it took 61.6 M when re-set.
const double Target_Chosen_Drawn_Million = 29.5;
const double Target_Chosen_Finer_Million = 63.6;
// Refreshes of catalogue connections with their scale chosen may take this many (millions):
// the one drawn finer at a scale of the net after the most readings, the one drawn as chosen
// after the most, the one too large for the page after the most of all, and entry 248 drawn
// as chosen. The lines stand some 2 M above what they took when they were set (78.6 M,
// 65.0 M, 91.3 M and 38.2 M, the release build scripts/bench makes), below the cheapest
// reading of any (some 3 M): one reading more fails them.
const double Target_Catalogue_Finer_Million = 80.5;
const double Target_Catalogue_Chosen_Million = 67.0;
const double Target_Catalogue_Large_Million = 93.3;
const double Target_Catalogue_248_Million = 40.2;
// No refresh of a catalogue connection may take more than this (millions): the dearest found,
// entry 29 at 1:5, took 101.2 M when the line was set.
const double Target_Catalogue_Dearest_Million = 105.0;
// A refresh drawn as chosen whose scale the search did not read, read once more to tell whether
// its labels read there: some 2 M above what it took when set (71.8 M).
const double Target_Catalogue_Crowded_Million = 74.0;
// The refresh of a position of the catalogue's last entry may take this many (millions): it
// took 14.95 M when this line was set.
const double Target_Last_Entry_Million = 15.5;

// The catalogue's read for a position of its last entry may take this many (thousands).
const double Target_Last_Entry_Read_Thousand = 200.0;

// The catalogue's last entry.
const int Last_Entry_Id = 249;

// The child's option: read the catalogue up to the last entry as often as its word says.
const char *const Read_Option = "--read-catalogue";

// The child's environment: the refresh's variables alone, their paths in the working folder.
std::vector<std::string> Child_Environment;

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

// Runs the command under callgrind into out, in the folder at, with the child's environment;
// the command's exit status, or -1 when valgrind cannot be started.
int Count_Run(const std::vector<std::string> &command, const std::string &out,
              const std::string &at) {
    const std::string out_option = "--callgrind-out-file=" + out;
    std::vector<char *> argv = {(char *)"valgrind", (char *)"--tool=callgrind", (char *)"--quiet",
                                (char *)out_option.c_str()};
    for (const std::string &word : command)
        argv.push_back((char *)word.c_str());
    argv.push_back(nullptr);
    std::vector<char *> environment;
    for (const std::string &variable : Child_Environment)
        environment.push_back((char *)variable.c_str());
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the run says goes beside its counts.
    const std::string log = out + ".log";
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, at.c_str());
    pid_t child = -1;
    // Found on this process's path; valgrind itself needs no variable.
    const int started =
        posix_spawnp(&child, "valgrind", &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read_Text(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The instructions of the refresh of stem (its list written), -1 when it could not be counted.
long long Count_Refresh(const std::string &program, const std::string &stem,
                        const std::string &out, const std::string &at) {
    // The refresh ends with status 1 and its list written.
    const int status = Count_Run({program, stem, "0", "1", "1", "-refresh"}, out, at);
    return status == 1 && fs::exists(stem + "_01.OLI") ? Callgrind_Total(out) : -1;
}

// The beam splice example's input with its connection, entry 17 (IPE400 IH2.1 M20), made
// the last entry (HEM500 IH4.1 M30) as the window stores it; "" when the example is not as
// expected.
std::string Last_Entry_Input(const std::string &example) {
    std::string text = Read_Text(example);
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

// The beam splice example's input with its connection made catalogue entry id and its
// drawing's scale chosen at 1:scale, written by the program's own writer; "" when the example
// or the catalogue cannot be read, or the catalogue lacks the entry.
std::string Catalogue_Entry_Input(const std::string &example, int id, double scale) {
    Typified_Connection record = {};
    FILE *in = fopen(example.c_str(), "rb");
    int failed = !in || Read_Typified_Connection(in, &record);
    if (in) {
        failed |= Read_Old_EC2_NAD(in);
        Read_Active_NAD_Name(in);
        fclose(in);
    }
    record.entry.id = id;
    failed |= failed || Read_Connection_Catalogue() != 0 ||
              Copy_Catalogue_Entry_By_Id(&record.entry) != 0;
    record.options.graphics_scale = scale;
    char *bytes = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&bytes, &size);
    if (out) {
        failed |= failed || Write_Typified_Connection(out, &record);
        Save_Active_NAD_Name(out, 0);
        fclose(out);
    }
    std::string text = !out || failed ? "" : std::string(bytes, size);
    free(bytes);
    Free_Typified_Connection(&record);
    return text;
}

// The example's input with the graphics scale of its options chosen at 1:scale, as the window
// stores it (the options' line: " 1 0 0 0 <views> <scale> 0 0 1 0 0 1 0 0 <...>", its scale
// 0 for the program's own); "" when the example is not as expected.
std::string Chosen_Scale_Input(const std::string &example, double scale) {
    std::string text = Read_Text(example);
    const std::string head = "\n 1 0 0 0 ", tail = " 0.000000 0 0 1 0 0 1 0 0 ";
    for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
        const size_t views = at + head.size(), space = text.find(' ', views);
        if (space == std::string::npos || space == views ||
            text.find_first_not_of("0123456789", views) != space ||
            text.compare(space, tail.size(), tail) != 0)
            continue;
        char field[32];
        snprintf(field, sizeof field, " %f", scale);
        return text.replace(space, strlen(" 0.000000"), field);
    }
    return "";
}

// The scale the list's drawing is drawn at and the one chosen (0 when its line names none):
// "Maßstab 1:20.0 (gewählt 1:100.0, zu klein für die Beschriftung)". false without the line.
bool Drawn_Scale(const std::string &list, double *drawn, double *chosen) {
    const size_t at = list.find("Ma\xe1stab 1:");
    *chosen = 0;
    if (at == std::string::npos || sscanf(list.c_str() + at, "Ma\xe1stab 1:%lf", drawn) != 1)
        return false;
    const size_t end = list.find('\n', at);
    const size_t chosen_at = list.find("(gew\x84hlt 1:", at);
    if (chosen_at != std::string::npos && chosen_at < end)
        sscanf(list.c_str() + chosen_at, "(gew\x84hlt 1:%lf", chosen);
    return true;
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

void Print_Figure(const std::string &what, double million, double target) {
    printf("%-52s %10.2f M instructions   (target <= %g M)%s\n", what.c_str(), million, target,
           bench::Over_Mark(!(million <= target)));
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && strcmp(argv[1], Read_Option) == 0)
        return Read_Catalogue(atoi(argv[2]));
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::string built = (self.parent_path() / "stahl_ec3").string();
    if (!fs::exists(built)) {
        fprintf(stderr, "refresh_instructions_bench: %s not found\n", built.c_str());
        return 1;
    }
    char pattern[] = "/tmp/refresh_instructions_bench_XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::string work = pattern;
    std::error_code error;
    // The data, the program and this benchmark (the catalogue's reader) under the working
    // folder, whose name has the same length wherever the project is.
    fs::create_directory_symlink(Source + "/data", work + "/data", error);
    const std::string program = work + "/stahl_ec3", reader = work + "/reader";
    fs::copy_file(built, program, error);
    fs::copy_file(self, reader, error);
    bench::Set_Refresh_Environment(work, work);
    for (const char *name :
         {"EXEC", "DATA", "DRAM", "TEMP", "YRD_PRIVAT_DATAPATH", "YRD_MESSAGE_LOG"})
        if (const char *value = getenv(name))
            Child_Environment.push_back(std::string(name) + "=" + value);
    std::vector<std::string> kept;

    const std::string column = Source + "/examples/ih-column-joint/POS1_01.";
    for (const char *suffix : {"INP", "TXT"})
        fs::copy_file(column + suffix, work + "/POS1_01." + suffix, error);
    kept.push_back(work + "/callgrind_POS1.out");
    const long long total = Count_Refresh(program, work + "/POS1", kept.back(), work);
    if (bench::Measured(total > 0, "column example's refresh"))
        Print_Figure("column example's refresh (callgrind)", total * 1e-6, Target_Million);

    // The examples with their scale chosen: each in a position of its own, POS<n>.
    const struct {
        const char *name, *folder, *stem;
    } examples[] = {
        {"column example", "ih-column-joint", "POS1"},
        {"beam splice", "beam-splice", "POS2"},
        {"third example", "ih-resistances", "POS3"},
    };
    int position = 3;
    for (const auto &e : examples)
        for (double scale : {10.0, 20.0, 100.0}) {
            const std::string example =
                Source + "/examples/" + e.folder + "/" + e.stem + "_01.";
            const std::string stem = work + "/POS" + std::to_string(++position);
            const std::string input = Chosen_Scale_Input(example + "INP", scale);
            {
                std::ofstream file(stem + "_01.INP", std::ios::binary);
                file << input;
            }
            fs::copy_file(example + "TXT", stem + "_01.TXT", error);
            kept.push_back(work + "/callgrind_POS" + std::to_string(position) + ".out");
            char what[96];
            snprintf(what, sizeof what, "%s chosen at 1:%g", e.name, scale);
            const long long count =
                input.empty() ? -1 : Count_Refresh(program, stem, kept.back(), work);
            double drawn = 0, chosen = 0;
            const bool line =
                count > 0 && Drawn_Scale(Read_Text(stem + "_01.OLI"), &drawn, &chosen);
            if (!bench::Measured(line, what))
                continue;
            // Drawn finer than chosen: the scale chosen was tried and found too small.
            const bool finer = chosen > 0 && drawn < chosen;
            char drawn_at[32];
            snprintf(drawn_at, sizeof drawn_at, " (drawn 1:%g)", drawn);
            Print_Figure(what + std::string(drawn_at), count * 1e-6,
                         finer ? Target_Chosen_Finer_Million : Target_Chosen_Drawn_Million);
        }

    // Connections of the catalogue with their scale chosen, in the splice example's place.
    const struct {
        int id;
        double scale;
        const char *what;
        double target;
    } entries[] = {
        {109, 20, "entry 109 as a splice chosen at 1:20", Target_Catalogue_Finer_Million},
        {54, 20, "entry 54 as a splice chosen at 1:20", Target_Catalogue_Chosen_Million},
        {109, 10, "entry 109 as a splice chosen at 1:10", Target_Catalogue_Large_Million},
        {248, 20, "entry 248 as a splice chosen at 1:20", Target_Catalogue_248_Million},
        {54, 18, "entry 54 as a splice chosen at 1:18", Target_Catalogue_Crowded_Million},
        {29, 5, "entry 29 as a splice chosen at 1:5", Target_Catalogue_Dearest_Million},
    };
    for (const auto &e : entries) {
        const std::string stem = work + "/POS" + std::to_string(++position);
        const std::string input = Catalogue_Entry_Input(
            Source + "/examples/beam-splice/POS2_01.INP", e.id, e.scale);
        {
            std::ofstream file(stem + "_01.INP", std::ios::binary);
            file << input;
        }
        fs::copy_file(Source + "/examples/beam-splice/POS2_01.TXT", stem + "_01.TXT", error);
        kept.push_back(work + "/callgrind_POS" + std::to_string(position) + ".out");
        const long long count =
            input.empty() ? -1 : Count_Refresh(program, stem, kept.back(), work);
        double drawn = 0, chosen = 0;
        const bool line = count > 0 && Drawn_Scale(Read_Text(stem + "_01.OLI"), &drawn, &chosen);
        if (!bench::Measured(line, e.what))
            continue;
        char drawn_at[32];
        snprintf(drawn_at, sizeof drawn_at, " (drawn 1:%g)", drawn);
        Print_Figure(e.what + std::string(drawn_at), count * 1e-6, e.target);
    }

    // The last entry: its position's refresh, and the catalogue's read in it.
    const std::string splice = Source + "/examples/beam-splice/POS2_01.";
    const std::string input = Last_Entry_Input(splice + "INP");
    {
        std::ofstream file(work + "/POS2_01.INP", std::ios::binary);
        file << input;
    }
    fs::copy_file(splice + "TXT", work + "/POS2_01.TXT", error);
    kept.push_back(work + "/callgrind_POS2.out");
    const long long last_total =
        input.empty() ? -1 : Count_Refresh(program, work + "/POS2", kept.back(), work);
    if (bench::Measured(last_total > 0, "last entry's refresh"))
        Print_Figure("last entry's refresh (callgrind)", last_total * 1e-6,
                     Target_Last_Entry_Million);
    long long runs[2] = {-1, -1};
    for (int times = 0; times < 2; times++) {
        const std::string read_out = work + "/callgrind_read_" + std::to_string(times) + ".out";
        if (Count_Run({reader, Read_Option, std::to_string(times)}, read_out, work) == 0)
            runs[times] = Callgrind_Total(read_out);
    }
    if (bench::Measured(runs[0] > 0 && runs[1] > runs[0], "catalogue's read for the last entry")) {
        const double thousand = (runs[1] - runs[0]) * 1e-3;
        printf("%-52s %10.1f K instructions   (target <= %g K)%s\n",
               "catalogue's read for the last entry (callgrind)", thousand,
               Target_Last_Entry_Read_Thousand,
               bench::Over_Mark(!(thousand <= Target_Last_Entry_Read_Thousand)));
    }
    if (const char *keep = getenv("REFRESH_INSTRUCTIONS_KEEP"))
        for (const std::string &out : kept)
            fs::copy_file(out, fs::path(keep) / fs::path(out).filename(),
                          fs::copy_options::overwrite_existing, error);
    fs::remove_all(work, error);
    return bench::Exit_Status();
}
