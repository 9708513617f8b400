// Base routines shared by the output-list writers.
#include "base/base_helpers.h"

#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/safe_save.h"
#include "platform/files.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"

// Room of a path: 260 characters and the terminator. Longer names are refused.
static const size_t PATH_ROOM = 261;

// ---------------------------------------------------------------------------
// Optional and debug output

static FILE *values_stream;
static Optional_File_Values values_put;

void Set_Optional_File_Values(FILE *stream, Optional_File_Values put) {
    values_stream = put ? stream : nullptr;
    values_put = stream ? put : nullptr;
}

// The write primitive of the graphic, plot and sketch writers: a writer runs
// with its output switched off by passing a null stream.
int Print_To_Optional_File(FILE *stream, const char *format, ...) {
    if (!stream)
        return 0;
    va_list args;
    va_start(args, format);
    int written =
        stream == values_stream ? values_put(format, args) : vfprintf(stream, format, args);
    va_end(args);
    return written;
}

// Any non-null value switches the debug output on; it starts on.
static int debug_on_marker;
static void *debug_switch = &debug_on_marker;

void *Set_Debug_Output(void *value) {
    debug_switch = value;
    return value;
}

// Flushed at once so that debug lines keep their place among other output.
int Debug_Printf(const char *format, ...) {
    if (!debug_switch)
        return 0;
    va_list args;
    va_start(args, format);
    int written = vprintf(format, args);
    va_end(args);
    fflush(stdout);
    return written;
}

// ---------------------------------------------------------------------------
// Run-time measurement

static const unsigned TIMER_COUNT = 100;
static int timing_on = 0;
static clock_t timer_start[TIMER_COUNT];
static clock_t timer_stop[TIMER_COUNT];
static int timer_first_start = 1;

void Set_Timing(int on) {
    if (on) {
        timing_on = on;
        Debug_Printf("\n>> Rechenzeitmessung aktiviert\n");
    } else {
        if (timing_on)
            Debug_Printf("\n>> Rechenzeitmessung deaktiviert\n");
        timing_on = 0;
    }
}

void Start_Timer(unsigned index) {
    if (!timing_on || index >= TIMER_COUNT)
        return;
    if (timer_first_start) {
        timer_first_start = 0;
        for (unsigned i = 0; i < TIMER_COUNT; i++)
            timer_start[i] = 0;
    }
    timer_start[index] = clock();
}

// Processor time since the timer's start. clock() counts CLOCKS_PER_SEC ticks
// per second (a million on Linux), not milliseconds.
void Stop_Timer(unsigned index, const char *label) {
    if (!timing_on || index >= TIMER_COUNT)
        return;
    timer_stop[index] = clock();
    double seconds = (double)(timer_stop[index] - timer_start[index]) / CLOCKS_PER_SEC;
    if (label)
        printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", (int)index, seconds, label);
    else
        printf(">> Rechenzeit %2d: %10.2f sec\n", (int)index, seconds);
}

// ---------------------------------------------------------------------------
// German number words
//
// Each routine writes into its own static buffer, so a routine may use the
// result of another while building its own; every text is copied before the
// next call of the same routine. The longest text of a 32-bit number is well
// below the buffer size; the appends are bounded all the same.

static const size_t WORD_ROOM = 256;
static const char *const ERROR_WORD = "-Fehler-";

static const char *const WORDS_BELOW_20[20] = {
    "",         "eins",     "zwei",      "drei",     "vier",     "fünf",    "sechs",
    "sieben",   "acht",     "neun",      "zehn",     "elf",      "zwölf",   "dreizehn",
    "vierzehn", "fünfzehn", "sechszehn", "siebzehn", "achtzehn", "neunzehn"};

static const char *const TENS_WORDS[10] = {"",        "",        "zwanzig", "dreissig", "vierzig",
                                           "fünfzig", "sechzig", "siebzig", "achtzig",  "neunzig"};

static void _Word_Copy(char *buffer, const char *text) {
    snprintf(buffer, WORD_ROOM, "%s", text);
}

static void _Word_Append(char *buffer, const char *text) {
    size_t len = strlen(buffer);
    snprintf(buffer + len, WORD_ROOM - len, "%s", text);
}

// 1 is "eins" with the flag and "ein" without it (as in "einhundert").
const char *German_Word_Below_20(int n, int with_s) {
    static char buffer[WORD_ROOM];
    if (n < 1 || n > 19)
        _Word_Copy(buffer, ERROR_WORD);
    else if (n == 1 && !with_s)
        _Word_Copy(buffer, "ein");
    else
        _Word_Copy(buffer, WORDS_BELOW_20[n]);
    return buffer;
}

const char *German_Tens_Word(int n) {
    static char buffer[WORD_ROOM];
    int tens = n / 10;
    if (n < 20 || tens < 2 || tens > 9)
        _Word_Copy(buffer, ERROR_WORD);
    else
        _Word_Copy(buffer, TENS_WORDS[tens]);
    return buffer;
}

// Below 100: the ones word before "und" and the tens word (einundzwanzig).
const char *German_Word_Below_100(int n, int with_s) {
    static char buffer[WORD_ROOM];
    if (n < 20) {
        _Word_Copy(buffer, German_Word_Below_20(n, with_s));
    } else if (n % 10 == 0) {
        _Word_Copy(buffer, German_Tens_Word(n));
    } else {
        _Word_Copy(buffer, German_Word_Below_20(n % 10, 0));
        _Word_Append(buffer, "und");
        _Word_Append(buffer, German_Tens_Word(n));
    }
    return buffer;
}

// 1 to 1999: the hundreds from "ein" up to "neunzehn", then the rest.
const char *German_Word_Below_1000(int n, int with_s) {
    static char buffer[WORD_ROOM];
    if (n < 100) {
        _Word_Copy(buffer, German_Word_Below_100(n, with_s));
        return buffer;
    }
    _Word_Copy(buffer, German_Word_Below_20(n / 100, 0));
    _Word_Append(buffer, "hundert");
    if (n % 100 != 0)
        _Word_Append(buffer, German_Word_Below_100(n % 100, with_s));
    return buffer;
}

const char *German_Word_Below_Million(int n) {
    static char buffer[WORD_ROOM];
    buffer[0] = '\0';
    if (n > 999) {
        _Word_Copy(buffer, German_Word_Below_1000(n / 1000, 0));
        _Word_Append(buffer, "tausend");
    }
    if (n % 1000 != 0)
        _Word_Append(buffer, German_Word_Below_1000(n % 1000, 1));
    return buffer;
}

const char *German_Word_Below_Billion(int n) {
    static char buffer[WORD_ROOM];
    buffer[0] = '\0';
    if (n > 999999) {
        if (n / 1000000 == 1) {
            _Word_Copy(buffer, "einemillion");
        } else {
            _Word_Copy(buffer, German_Word_Below_1000(n / 1000000, 0));
            _Word_Append(buffer, "millionen");
        }
    }
    _Word_Append(buffer, German_Word_Below_Million(n % 1000000));
    return buffer;
}

const char *German_Number_Words(unsigned n) {
    static char buffer[WORD_ROOM];
    buffer[0] = '\0';
    if (n > 999999999u) {
        if (n / 1000000000u == 1) {
            _Word_Copy(buffer, "einemilliarde");
        } else {
            _Word_Copy(buffer, German_Word_Below_1000((int)(n / 1000000000u), 0));
            _Word_Append(buffer, "milliarden");
        }
    }
    _Word_Append(buffer, German_Word_Below_Billion((int)(n % 1000000000u)));
    return buffer;
}

const char *German_Number_Words_Capital(unsigned n) {
    static char buffer[WORD_ROOM];
    if (n == 0) {
        _Word_Copy(buffer, "Null");
        return buffer;
    }
    _Word_Copy(buffer, German_Number_Words(n));
    buffer[0] = (char)toupper((unsigned char)buffer[0]);
    return buffer;
}

const char *Get_German_Count_Word(int n) {
    static const char *const COUNT_WORDS[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                                "fünf",   "sechs", "sieben", "acht", "neun"};
    static char buffer[16];
    if (n >= 0 && n <= 9)
        return COUNT_WORDS[n];
    snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

// ---------------------------------------------------------------------------
// Enumeration text
//
// Items are appended whole or not at all. When an item (with its separator)
// does not fit into the 300 bytes, the list is full: that item and every later
// change are dropped until the list is cleared, so the text holds the leading
// items with their separators, never skips one in the middle, and stays
// terminated.

static const size_t LIST_ROOM = 300;
static char list_text[LIST_ROOM];
static int list_count = 0;
static bool list_full = false;

void Clear_List_Text(void) {
    list_text[0] = '\0';
    list_count = 0;
    list_full = false;
}

// Replaces the last `cut` characters by the texts a and b, when the result fits.
static bool _List_Replace_Tail(size_t cut, const char *a, const char *b) {
    if (list_full)
        return false;
    size_t len = strlen(list_text);
    if (cut > len)
        return false;
    size_t la = strlen(a), lb = strlen(b);
    if (len - cut + la + lb >= LIST_ROOM) {
        list_full = true;
        return false;
    }
    memcpy(list_text + len - cut, a, la);
    memcpy(list_text + len - cut + la, b, lb + 1);
    return true;
}

void Add_List_Item(const char *text) {
    if (_List_Replace_Tail(0, text, ", "))
        list_count++;
}

void Add_List_Number(int n) {
    char number[16];
    snprintf(number, sizeof number, "%d", n);
    Add_List_Item(number);
}

// The ", " of the previous item becomes " und ".
void Add_Last_List_Item(const char *text) {
    bool added;
    if (list_count > 0)
        added = _List_Replace_Tail(2, " und ", text);
    else
        added = _List_Replace_Tail(0, text, "");
    if (added)
        list_count++;
}

void Add_Last_List_Number(int n) {
    char number[16];
    snprintf(number, sizeof number, "%d", n);
    Add_Last_List_Item(number);
}

const char *Get_List_Text(void) {
    return list_text;
}

// Ranges of consecutive values are written "a bis b". A value that follows
// its predecessor by exactly 1 begins or continues a run, except the last
// value, which never joins one: 1, 2, 3, 5 gives "1 bis 3 und 5" and 1, 2, 3
// gives "1 bis 2 und 3".
const char *Build_Number_Ranges(int n, const int *values) {
    Clear_List_Text();
    if (n < 1)
        return list_text;
    Add_List_Number(values[0]);
    bool in_run = false;
    for (int i = 1; i < n; i++) {
        if (i < n - 1 && (long long)values[i] == (long long)values[i - 1] + 1) {
            if (!in_run)
                _List_Replace_Tail(2, " bis ", "");
            in_run = true;
        } else {
            if (in_run)
                Add_List_Number(values[i - 1]);
            in_run = false;
            Add_List_Number(values[i]);
        }
    }
    if (list_full)
        return list_text;
    // The text ends with ", ", which goes; the last inner ", " becomes " und "
    // (3 bytes longer). A list without room for that counts as full and keeps
    // its separators, like any list that ran full.
    size_t len = strlen(list_text);
    const char *last = nullptr;
    for (const char *p = strstr(list_text, ", "); p && p < list_text + len - 2;
         p = strstr(p + 1, ", "))
        last = p;
    if (last && len + 1 >= LIST_ROOM) {
        list_full = true;
        return list_text;
    }
    list_text[len - 2] = '\0';
    if (last) {
        size_t at = (size_t)(last - list_text);
        memmove(list_text + at + 5, last + 2, strlen(last + 2) + 1);
        memcpy(list_text + at, " und ", 5);
    }
    return list_text;
}

// ---------------------------------------------------------------------------
// Trailing date field

// The field after the last blank, such as "21.07.2023": two numbers with a
// separator each and up to four further characters. The numbers are read with
// at most 9 digits (no overflow) and the tail through a 5-byte buffer, of which
// the caller's 4-byte field gets the first four bytes (unterminated when four
// characters were read).
void Parse_Date_Tail(const char *text, int *first, int *second, char *tail) {
    int a = 0, b = 0;
    char field[5] = "???";
    size_t len = strlen(text);
    for (size_t i = len >= 2 ? len - 2 : 0; i >= 1; i--) {
        if (text[i] == ' ') {
            char sep1, sep2;
            sscanf(text + i + 1, "%9d%c%9d%c%4s", &a, &sep1, &b, &sep2, field);
            break;
        }
    }
    if (first)
        *first = a;
    if (second)
        *second = b;
    if (tail)
        memcpy(tail, field, 4);
}

// Ordered by the second number, then the first, then the tail. The tails are
// compared over at most their four bytes, as they need not be terminated.
int Compare_Date_Tails(const char *text1, const char *text2) {
    int a1, b1, a2, b2;
    char tail1[4], tail2[4];
    Parse_Date_Tail(text1, &a1, &b1, tail1);
    Parse_Date_Tail(text2, &a2, &b2, tail2);
    if (b1 != b2)
        return b1 > b2 ? 1 : -1;
    if (a1 != a2)
        return a1 > a2 ? 1 : -1;
    return strncmp(tail1, tail2, 4);
}

// ---------------------------------------------------------------------------
// Text files

// Replaces every occurrence of pattern by replacement, line by line, and
// returns how many were replaced (0 on any failure).
//
// Lines are read whole, whatever their length, so an occurrence is never split
// between two pieces. The search goes on after each inserted replacement, so
// a replacement that contains the pattern is not replaced again. The result
// goes through a safe save: the original is replaced only when every read and
// write succeeded, and keeps its permission bits.
int Replace_In_Text_File(const char *name, const char *pattern, const char *replacement) {
    // An empty pattern would match everywhere without end.
    if (!name || !pattern || !replacement || !*pattern)
        return 0;
    FILE *in = fopen(name, "rb");
    if (!in)
        return 0;
    Safe_Save save;
    FILE *out = Begin_Safe_Save(&save, name);
    if (!out) {
        fclose(in);
        return 0;
    }

    const std::string_view pat(pattern);
    const std::string_view rep(replacement);
    int count = 0;
    char *line = nullptr;
    size_t line_room = 0;
    ssize_t got;
    std::string changed;
    while (!save.failed && (got = getline(&line, &line_room, in)) != -1) {
        std::string_view rest(line, (size_t)got);
        changed.clear();
        for (size_t at = rest.find(pat); at != std::string_view::npos; at = rest.find(pat)) {
            changed.append(rest.substr(0, at));
            changed.append(rep);
            rest.remove_prefix(at + pat.size());
            count++;
        }
        changed.append(rest);
        if (fwrite(changed.data(), 1, changed.size(), out) != changed.size())
            save.failed = 1;
    }
    Mem_Free(__FILE__, __LINE__, "line", line); // taken by getline
    if (ferror(in))
        save.failed = 1;
    fclose(in);
    return Finish_Safe_Save(&save) == 0 ? count : 0;
}

// ---------------------------------------------------------------------------
// Periodic callbacks of nested property sheets
//
// The property-sheet library keeps one registered callback; the stack holds
// the callbacks of the sheets opened inside each other, innermost last, so
// that closing a sheet gives the periodic call back to the one around it.

static PS_Call_Sometimes_Fct *call_stack = nullptr;
static int call_count = 0;
static int call_capacity = 0;

static PS_Call_Sometimes_Fct _Top_Call(void) {
    return call_count > 0 ? call_stack[call_count - 1] : nullptr;
}

void Push_Call_Sometimes(PS_Call_Sometimes_Fct fn) {
    call_count++;
    if (call_count > call_capacity) {
        call_capacity += 10;
        call_stack = (PS_Call_Sometimes_Fct *)Realloc_Tracked(
            call_stack, (size_t)call_capacity * sizeof(PS_Call_Sometimes_Fct), 0);
    }
    call_stack[call_count - 1] = fn;
    Set_CallSometimesFunc_to_PS(fn);
}

void Pop_Call_Sometimes(void) {
    if (call_count > 0)
        call_count--;
    Set_CallSometimesFunc_to_PS(_Top_Call());
}

void Suspend_Call_Sometimes(void) {
    Set_CallSometimesFunc_to_PS(nullptr);
}

void Resume_Call_Sometimes(void) {
    Set_CallSometimesFunc_to_PS(_Top_Call());
}

void Clear_Call_Sometimes(void) {
    call_count = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

// ---------------------------------------------------------------------------
// Small routines

// Cuts the blanks at the end of the text; line feeds at the end are passed
// over, and stay when no blank precedes them. Returns the index of the last
// character that is neither blank nor line feed, -1 when there is none.
int Trim_Trailing_Blanks(char *text) {
    int i = (int)strlen(text) - 1;
    for (; i >= 0; i--) {
        if (text[i] == '\n')
            continue;
        if (text[i] != ' ')
            break;
        text[i] = '\0';
    }
    return i;
}

int Printed_String_Length(const char *text) {
    return MT_String_Length(text);
}

// The family's cross-section program is installed as the executable
// "querschnitt" in its own folder "querschnitt" of the program directory:
// $EXEC/querschnitt/querschnitt. Probed once per run.
static bool cross_section_probe_pending = true;
static int cross_section_installed = 0;

int Cross_Section_Program_Installed(void) {
    bool &probe_pending = cross_section_probe_pending;
    int &installed = cross_section_installed;
    if (probe_pending) {
        probe_pending = false;
        const char *exec_dir = YRDGetEnv("EXEC");
        char folder[PATH_ROOM], path[PATH_ROOM];
        if (exec_dir && *exec_dir &&
            Join_Path(folder, sizeof folder, exec_dir, "querschnitt") == 0 &&
            Join_Path(path, sizeof path, folder, "querschnitt") == 0 && OS_Is_Executable_File(path))
            installed = 1;
    }
    return installed;
}

// Test support: debug output on, timing off, an empty enumeration, no periodic
// callbacks and the cross-section program not yet probed, as at program start.
void Reset_Base_Helpers(void) {
    debug_switch = &debug_on_marker;
    values_stream = nullptr;
    values_put = nullptr;
    timing_on = 0;
    timer_first_start = 1;
    Clear_List_Text();
    Clear_Call_Sometimes();
    Mem_Free(__FILE__, __LINE__, "null", call_stack);
    call_stack = nullptr;
    call_capacity = 0;
    cross_section_probe_pending = true;
    cross_section_installed = 0;
}
