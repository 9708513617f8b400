// A standalone main for a fuzz target, for the g++ sanitizer build (build/test) where there is
// no libFuzzer: it links with one fuzz/<name>_fuzz.cpp and feeds its LLVMFuzzerTestOneInput.
//
//   <name>_replay [-max_total_time=S] [-timeout=S] [-dict=FILE] [-artifact_prefix=DIR/]
//                 [-seed=N] [-close_fd_mask=M] folder-or-file...
//
// The flags mean what libFuzzer's of the same name mean. Every file named or found in a
// named folder (its first 64 KiB) runs once; with a time given, mutations of those inputs run
// until it is up. Without coverage feedback the mutations are blind: bit flips, random
// bytes, ranges inserted, erased and duplicated, cuts, two inputs spliced, dictionary tokens
// and numbers at the edges of their types written as text, each input at most 64 KiB. The
// run is the same for the same -seed (the number of inputs within the time aside).
//
// Whatever ends the process while an input runs leaves that input in the artifact folder
// (default the working folder): a sanitizer report through the death callbacks of both
// runtimes (g++ links AddressSanitizer and UBSan as separate libraries, each with its own
// callback and report stream), a fatal signal through the handler here, an input running
// longer than -timeout through alarm() as timeout-<n>. A leak is looked for after an input
// that left more allocations than frees. The last line before the seed is scripts/fuzz's
// "stat::number_of_executed_units: N".
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Where one executable holds every target (the sanitizer build), the name it was called by
// chooses one; 0 when it names a target.
extern "C" int Replay_Select_Target(const char *program) __attribute__((weak));
// AddressSanitizer's allocation hooks (g++'s sanitizer headers lack the declaration).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void *, size_t),
                                                         void (*on_free)(const volatile void *));

namespace {

constexpr size_t Max_Input = 64 * 1024;

// What the handlers need, set before any input runs: plain data, as a signal handler may only
// read memory and call write(2).
const uint8_t *Current_Data = nullptr;
size_t Current_Size = 0;
volatile sig_atomic_t Input_Running = 0;
uint64_t Executions = 0;
const int Out_Fd = 2; // the driver's own lines, written with write(2)
char Artifact_Prefix[4096] = "./";
unsigned Timeout_Seconds = 0;

void _Write_All(int fd, const char *text, size_t length) {
    while (length > 0) {
        ssize_t written = write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= (size_t)written;
    }
}

void _Say(const char *text) {
    _Write_All(Out_Fd, text, strlen(text));
}

// Appends to buffer (of capacity) what fits, signal-safe.
void _Append(char *buffer, size_t capacity, const char *text) {
    size_t used = strlen(buffer);
    while (*text && used + 1 < capacity)
        buffer[used++] = *text++;
    buffer[used] = '\0';
}

void _Append_Number(char *buffer, size_t capacity, uint64_t value, int base) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value % (uint64_t)base];
        value /= (uint64_t)base;
    } while (value > 0);
    char text[24];
    for (int i = 0; i < n; i++)
        text[i] = digits[n - 1 - i];
    text[n] = '\0';
    _Append(buffer, capacity, text);
}

// Writes the running input as <prefix><kind>-<suffix> and says where; signal-safe. The suffix
// is the input's FNV-1a hash, so that the same fault found twice leaves one file.
void _Leave_Input(const char *kind, uint64_t number, bool number_is_hash) {
    if (!Input_Running)
        return;
    Input_Running = 0; // a second report of the same death writes nothing more
    if (number_is_hash) {
        number = 14695981039346656037ull;
        for (size_t i = 0; i < Current_Size; i++)
            number = (number ^ Current_Data[i]) * 1099511628211ull;
    }
    char path[4200] = "";
    _Append(path, sizeof path, Artifact_Prefix);
    _Append(path, sizeof path, kind);
    _Append(path, sizeof path, "-");
    _Append_Number(path, sizeof path, number, number_is_hash ? 16 : 10);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        _Write_All(fd, (const char *)Current_Data, Current_Size);
        close(fd);
    }
    char line[4400] = "";
    _Append(line, sizeof line, "artifact_prefix='");
    _Append(line, sizeof line, Artifact_Prefix);
    _Append(line, sizeof line, "'; Test unit written to ");
    _Append(line, sizeof line, path);
    _Append(line, sizeof line, fd >= 0 ? "\n" : " (could not be written)\n");
    _Say(line);
}

void _Print_Executions(void) {
    char line[96] = "stat::number_of_executed_units: ";
    _Append_Number(line, sizeof line, Executions, 10);
    _Append(line, sizeof line, "\n");
    _Say(line);
}

void _On_Sanitizer_Death(void) {
    _Leave_Input("crash", 0, true);
    _Print_Executions();
}

void _On_Fatal_Signal(int signal_number) {
    char line[128] = "==";
    _Append_Number(line, sizeof line, (uint64_t)getpid(), 10);
    _Append(line, sizeof line, "== ERROR: replay driver: deadly signal ");
    _Append_Number(line, sizeof line, (uint64_t)signal_number, 10);
    _Append(line, sizeof line, "\n");
    _Say(line);
    _Leave_Input("crash", 0, true);
    _Print_Executions();
    // The default action ends the process with the signal's status (and a core where wanted).
    signal(signal_number, SIG_DFL);
    raise(signal_number);
    _exit(1);
}

void _On_Alarm(int) {
    if (!Input_Running)
        return;
    char line[128] = "==";
    _Append_Number(line, sizeof line, (uint64_t)getpid(), 10);
    _Append(line, sizeof line, "== ERROR: replay driver: timeout after ");
    _Append_Number(line, sizeof line, Timeout_Seconds, 10);
    _Append(line, sizeof line, " seconds\n");
    _Say(line);
    _Leave_Input("timeout", Executions, false);
    _Print_Executions();
    _exit(70);
}

// g++ links UBSan as a library of its own beside AddressSanitizer's: the interface call the
// program links reaches the first only, so UBSan's copy is looked up in its library.
template <typename Function> Function _UBSan_Call(const char *name) {
    void *library = dlopen("libubsan.so.1", RTLD_NOLOAD | RTLD_LAZY);
    if (!library)
        return nullptr;
    return (Function)dlsym(library, name);
}

void _Catch_Deaths(void) {
    __sanitizer_set_death_callback(_On_Sanitizer_Death);
    if (auto set = _UBSan_Call<void (*)(void (*)(void))>("__sanitizer_set_death_callback"))
        set(_On_Sanitizer_Death);
    // A stack overflow must still find a stack for the handler.
    static std::vector<char> alternate(1 << 16);
    stack_t stack = {};
    stack.ss_sp = alternate.data();
    stack.ss_size = alternate.size();
    stack_t old = {};
    if (sigaltstack(nullptr, &old) == 0 && (old.ss_flags & SS_DISABLE))
        sigaltstack(&stack, nullptr);
    struct sigaction action = {};
    action.sa_handler = _On_Fatal_Signal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // A signal the sanitizer handles itself (SIGSEGV, SIGBUS, SIGFPE as AddressSanitizer is
    // set up by default) stays its own: its report, with the stack, ends in the death
    // callback. SIGILL is what the targets' __builtin_trap() raises.
    for (int signal_number : {SIGABRT, SIGSEGV, SIGFPE, SIGBUS, SIGILL}) {
        struct sigaction current = {};
        if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
            !(current.sa_flags & SA_SIGINFO))
            sigaction(signal_number, &action, nullptr);
    }
    struct sigaction alarm_action = {};
    alarm_action.sa_handler = _On_Alarm;
    sigemptyset(&alarm_action.sa_mask);
    sigaction(SIGALRM, &alarm_action, nullptr);
}

// As libFuzzer's -close_fd_mask: 1 silences the target's standard output, 2 its standard
// error. The program writes only through the C streams, so those are pointed at a stream
// that keeps nothing and the descriptors stay open: the sanitizers' reports and the driver's
// lines go on to them. (Closing descriptor 2 would lose UBSan's report: its runtime, set up
// lazily at the first report, takes descriptor 2 then, whatever it was told before.)
void _Close_Fds(int mask) {
    fflush(nullptr);
    if (mask & 1)
        if (FILE *none = Discarding_Stream())
            stdout = none;
    if (mask & 2)
        if (FILE *none = Discarding_Stream())
            stderr = none;
}

// Allocations and frees while an input runs: an input that leaves more of the first is
// looked at by the leak check.
std::atomic<uint64_t> Mallocs{0}, Frees{0};
void _Count_Malloc(const volatile void *, size_t) {
    Mallocs.fetch_add(1, std::memory_order_relaxed);
}
void _Count_Free(const volatile void *) {
    Frees.fetch_add(1, std::memory_order_relaxed);
}

// The driver's random numbers: the same -seed gives the same inputs on every machine.
struct Random {
    uint64_t state;
    uint64_t Next(void) {
        // splitmix64
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    size_t Below(size_t n) { return n == 0 ? 0 : (size_t)(Next() % n); }
};

using Bytes = std::vector<uint8_t>;

// One line of a libFuzzer dictionary: "token" or name="token", with \\, \" and \xNN; false
// for a line that holds none.
bool _Parse_Dictionary_Line(const std::string &line, Bytes *token) {
    size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#')
        return false;
    size_t open = line.find('"', start);
    size_t close = line.find_last_of('"');
    if (open == std::string::npos || close <= open)
        return false;
    token->clear();
    for (size_t i = open + 1; i < close; i++) {
        if (line[i] != '\\') {
            token->push_back((uint8_t)line[i]);
            continue;
        }
        if (i + 1 >= close)
            return false;
        char next = line[++i];
        if (next == '\\' || next == '"') {
            token->push_back((uint8_t)next);
        } else if (next == 'x' && i + 2 < close && isxdigit((unsigned char)line[i + 1]) &&
                   isxdigit((unsigned char)line[i + 2])) {
            token->push_back((uint8_t)std::stoi(line.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

bool _Read_Dictionary(const char *path, std::vector<Bytes> *tokens) {
    FILE *file = fopen(path, "r");
    if (!file)
        return false;
    std::string line;
    int c;
    int number = 0;
    bool sound = true;
    while (sound) {
        line.clear();
        while ((c = fgetc(file)) != EOF && c != '\n')
            line.push_back((char)c);
        if (line.empty() && c == EOF)
            break;
        number++;
        Bytes token;
        if (_Parse_Dictionary_Line(line, &token))
            tokens->push_back(token);
        else if (line.find_first_not_of(" \t\r") != std::string::npos &&
                 line[line.find_first_not_of(" \t\r")] != '#') {
            fprintf(stderr, "replay driver: %s line %d is no dictionary entry\n", path, number);
            sound = false;
        }
    }
    fclose(file);
    return sound;
}

// The first 64 KiB of a file; false when it cannot be read.
bool _Read_Input(const std::string &path, Bytes *bytes) {
    FILE *file = fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bytes->resize(Max_Input);
    size_t got = fread(bytes->data(), 1, Max_Input, file);
    bool sound = !ferror(file);
    fclose(file);
    bytes->resize(got);
    return sound;
}

// The regular files of a folder, in name order (for a run that repeats).
std::vector<std::string> _Folder_Files(const std::string &folder) {
    std::vector<std::string> files;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return files;
    while (struct dirent *entry = readdir(dir)) {
        std::string path = folder + "/" + entry->d_name;
        struct stat info;
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            files.push_back(path);
    }
    closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

// Numbers where readers go wrong, written as text: the edges of int, unsigned, long, the
// doubles that overflow or are not numbers at all.
const char *const Interesting_Numbers[] = {
    "-1", "0", "1", "-0", "2147483647", "2147483648", "-2147483648", "-2147483649",
    "4294967295", "4294967296", "4294967298", "9223372036854775807", "9223372036854775808",
    "18446744073709551616", "255", "256", "65535", "65536", "10000", "10001", "1e308",
    "-1e308", "1e309", "1e-308", "4.9e-324", "nan", "-nan", "inf", "-inf", "0.0", "1e300",
    "99999999999999999999", "0x7fffffff", "1.#INF", ""};

// One change of the input; the caller caps it at 64 KiB.
void _Mutate_Once(Bytes &input, const std::vector<Bytes> &pool, const std::vector<Bytes> &tokens,
                  Random &random) {
    size_t size = input.size();
    switch (random.Below(12)) {
    case 0: // flip a bit
        if (size > 0)
            input[random.Below(size)] ^= (uint8_t)(1u << random.Below(8));
        break;
    case 1: // a random byte
        if (size > 0)
            input[random.Below(size)] = (uint8_t)random.Next();
        break;
    case 2: { // random bytes inserted
        size_t count = 1 + random.Below(8), at = random.Below(size + 1);
        Bytes added(count);
        for (auto &b : added)
            b = (uint8_t)random.Next();
        input.insert(input.begin() + (ptrdiff_t)at, added.begin(), added.end());
        break;
    }
    case 3: { // a range erased
        if (size == 0)
            break;
        size_t at = random.Below(size), count = 1 + random.Below(std::min<size_t>(size - at, 64));
        input.erase(input.begin() + (ptrdiff_t)at, input.begin() + (ptrdiff_t)(at + count));
        break;
    }
    case 4: { // a range duplicated elsewhere
        if (size == 0)
            break;
        size_t from = random.Below(size), count = 1 + random.Below(std::min<size_t>(size - from, 256));
        Bytes range(input.begin() + (ptrdiff_t)from, input.begin() + (ptrdiff_t)(from + count));
        size_t repeat = random.Below(4) == 0 ? 1 + random.Below(64) : 1;
        size_t at = random.Below(size + 1);
        for (size_t i = 0; i < repeat; i++)
            input.insert(input.begin() + (ptrdiff_t)at, range.begin(), range.end());
        break;
    }
    case 5: // cut
        input.resize(random.Below(size + 1));
        break;
    case 6: { // spliced: the head of this one, the tail of another
        const Bytes &other = pool[random.Below(pool.size())];
        size_t head = random.Below(size + 1), tail = random.Below(other.size() + 1);
        input.resize(head);
        input.insert(input.end(), other.begin() + (ptrdiff_t)tail, other.end());
        break;
    }
    case 7: // a dictionary token inserted
    case 8: { // or written over
        if (tokens.empty())
            break;
        const Bytes &token = tokens[random.Below(tokens.size())];
        size_t at = random.Below(size + 1);
        if (random.Below(2) == 0 || at + token.size() > size)
            input.insert(input.begin() + (ptrdiff_t)at, token.begin(), token.end());
        else
            std::copy(token.begin(), token.end(), input.begin() + (ptrdiff_t)at);
        break;
    }
    case 9:
    case 10: { // a number replaced by one at an edge, or such a number inserted
        const char *number = Interesting_Numbers[random.Below(std::size(Interesting_Numbers))];
        size_t at = random.Below(size + 1);
        size_t digit = at;
        while (digit < size && !isdigit(input[digit]))
            digit++;
        if (digit < size) {
            size_t begin = digit, end = digit;
            while (begin > 0 && (isdigit(input[begin - 1]) || input[begin - 1] == '-' ||
                                 input[begin - 1] == '.'))
                begin--;
            while (end < size && (isdigit(input[end]) || input[end] == '.' || input[end] == 'e' ||
                                  input[end] == 'E' || input[end] == '+' || input[end] == '-'))
                end++;
            input.erase(input.begin() + (ptrdiff_t)begin, input.begin() + (ptrdiff_t)end);
            at = begin;
        }
        input.insert(input.begin() + (ptrdiff_t)at, number, number + strlen(number));
        break;
    }
    default: { // a byte at an edge of its type: 0, 0x7f, 0x80, 0xff, a line end
        static const uint8_t edges[] = {0, 0x7f, 0x80, 0xff, '\n', '\r', ' ', '"', '\\'};
        if (size > 0)
            input[random.Below(size)] = edges[random.Below(std::size(edges))];
        break;
    }
    }
}

// Leak checks cost a scan of the heap: they take at most a tenth of the run.
double Leak_Check_Seconds = 0;

void _Run_One(const Bytes &input, double elapsed_seconds) {
    // A buffer of the input's own size, so that a read past its end is caught.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[input.size() + (input.empty() ? 1 : 0)]);
    if (!input.empty())
        memcpy(copy.get(), input.data(), input.size());
    Current_Data = input.data();
    Current_Size = input.size();
    uint64_t mallocs = Mallocs.load(), frees = Frees.load();
    Input_Running = 1;
    if (Timeout_Seconds > 0)
        alarm(Timeout_Seconds);
    LLVMFuzzerTestOneInput(copy.get(), input.size());
    if (Timeout_Seconds > 0)
        alarm(0);
    Executions++;
    bool unbalanced = Mallocs.load() - mallocs != Frees.load() - frees;
    if (unbalanced && Leak_Check_Seconds <= 0.1 * elapsed_seconds + 0.05) {
        auto start = std::chrono::steady_clock::now();
        if (__lsan_do_recoverable_leak_check() != 0) {
            _Say("==ERROR: replay driver: the input leaked memory (report above)\n");
            _Leave_Input("leak", 0, true);
            _Print_Executions();
            _exit(1);
        }
        Leak_Check_Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Input_Running = 0;
}

bool _Flag(const char *argument, const char *name, const char **value) {
    size_t length = strlen(name);
    if (strncmp(argument, name, length) != 0 || argument[length] != '=')
        return false;
    *value = argument + length + 1;
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (Replay_Select_Target && Replay_Select_Target(argv[0]) != 0) {
        fprintf(stderr, "replay driver: %s names no fuzz target (call it as <name>_replay)\n", argv[0]);
        return 1;
    }
    double max_total_time = 0;
    uint64_t seed = 0;
    int close_fd_mask = 0;
    std::vector<Bytes> tokens;
    std::vector<std::string> paths;
    bool any_folder = false;
    for (int i = 1; i < argc; i++) {
        const char *value = nullptr;
        if (_Flag(argv[i], "-max_total_time", &value)) {
            max_total_time = atof(value);
        } else if (_Flag(argv[i], "-timeout", &value)) {
            Timeout_Seconds = (unsigned)strtoul(value, nullptr, 10);
        } else if (_Flag(argv[i], "-seed", &value)) {
            seed = strtoull(value, nullptr, 10);
        } else if (_Flag(argv[i], "-close_fd_mask", &value)) {
            close_fd_mask = atoi(value);
        } else if (_Flag(argv[i], "-artifact_prefix", &value)) {
            Artifact_Prefix[0] = '\0';
            _Append(Artifact_Prefix, sizeof Artifact_Prefix, value);
        } else if (_Flag(argv[i], "-dict", &value)) {
            if (!_Read_Dictionary(value, &tokens)) {
                fprintf(stderr, "replay driver: the dictionary %s cannot be read\n", value);
                return 1;
            }
        } else if (argv[i][0] == '-') {
            fprintf(stderr, "replay driver: WARNING: flag %s is not known here, ignored\n", argv[i]);
        } else {
            struct stat info;
            if (stat(argv[i], &info) != 0) {
                fprintf(stderr, "replay driver: %s: %s\n", argv[i], strerror(errno));
                return 1;
            }
            if (S_ISDIR(info.st_mode)) {
                any_folder = true;
                for (const std::string &file : _Folder_Files(argv[i]))
                    paths.push_back(file);
            } else {
                paths.push_back(argv[i]);
            }
        }
    }
    if (seed == 0)
        seed = (uint64_t)std::chrono::system_clock::now().time_since_epoch().count() ^
               ((uint64_t)getpid() << 32);
    std::vector<Bytes> pool;
    for (const std::string &path : paths) {
        Bytes bytes;
        if (!_Read_Input(path, &bytes)) {
            fprintf(stderr, "replay driver: %s cannot be read\n", path.c_str());
            return 1;
        }
        pool.push_back(std::move(bytes));
    }
    bool fuzzing = max_total_time > 0;
    fprintf(stderr, "INFO: replay driver, seed %llu, %zu inputs%s, %zu dictionary tokens\n",
            (unsigned long long)seed, pool.size(), any_folder ? " from folders and files" : "",
            tokens.size());
    fflush(stderr);
    _Close_Fds(close_fd_mask);
    _Catch_Deaths();
    __sanitizer_install_malloc_and_free_hooks(_Count_Malloc, _Count_Free);

    auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    for (const Bytes &input : pool) {
        // A replay names the file that runs, so a report can be told from the next.
        if (!fuzzing && pool.size() > 1)
            _Say(("Running: " + paths[(size_t)(&input - pool.data())] + "\n").c_str());
        _Run_One(input, elapsed());
    }
    if (fuzzing) {
        if (pool.empty())
            pool.emplace_back();
        Random random{seed};
        Bytes input;
        while (elapsed() < max_total_time) {
            input = pool[random.Below(pool.size())];
            size_t changes = 1 + random.Below(5);
            for (size_t i = 0; i < changes; i++) {
                _Mutate_Once(input, pool, tokens, random);
                if (input.size() > Max_Input)
                    input.resize(Max_Input);
            }
            _Run_One(input, elapsed());
        }
    }
    Current_Data = nullptr;
    Current_Size = 0;
    char line[160];
    snprintf(line, sizeof line, "Done %llu runs in %.0f second(s)\n", (unsigned long long)Executions,
             elapsed());
    _Say(line);
    _Print_Executions();
    snprintf(line, sizeof line, "INFO: seed %llu (-seed=%llu repeats this run)\n",
             (unsigned long long)seed, (unsigned long long)seed);
    _Say(line);
    return 0;
}
