// The recording fake behind every stand-in call, and the event script that scripted
// answers come from.
//
// While the log is switched on, every stand-in records itself as one text "Name(arg, arg,
// ...)" (texts quoted, numbers in C-locale form). The log is bounded: a whole program run
// draws thousands of pixels, so past 100000 records the oldest half is dropped. Off, as in a
// fresh process, nothing is formed or kept: the program never reads the log, only tests do.
//
// Answers are kept in three queues (sheet events, yes/no answers, file choices). The event
// script named by YRD_EVENT_SCRIPT is read into them on first use; answers pushed by tests
// queue behind what the script holds. The syntax is documented in docs/platform.md.
#include "platform/recording.h"
#include "platform/platform_internal.h"
#include "platform/ruvowin.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

static const size_t _MAX_RECORDS = 100000;

static std::vector<std::string> _calls;
static std::mutex _calls_lock;
static std::atomic<bool> _calls_kept{false};
static std::map<std::string, int> _failures;
static std::map<std::string, std::function<void()>> _hooks;
static std::deque<Input_Event> _events;
static std::deque<std::string> _menus;
static std::deque<int> _chars;
static std::deque<int> _answers;
static std::deque<std::string> _files;
static int _script_read = 0;

int Platform_Calls_Kept(void) {
    return _calls_kept.load(std::memory_order_relaxed) ? 1 : 0;
}

// The lock guards the log only: a drawing thread (a busy animation) may record while the
// main thread does.
void Keep_Platform_Call(const char *name, const char *format, ...) {
    if (!_calls_kept.load(std::memory_order_relaxed))
        return;
    va_list ap, again;
    va_start(ap, format);
    va_copy(again, ap);
    int length = vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    std::string args(length > 0 ? (size_t)length : 0, '\0');
    if (length > 0)
        vsnprintf(args.data(), args.size() + 1, format, again);
    va_end(again);
    std::string record = name;
    record += '(';
    record += args;
    record += ')';
    std::lock_guard<std::mutex> hold(_calls_lock);
    if (_calls.size() >= _MAX_RECORDS)
        _calls.erase(_calls.begin(), _calls.begin() + _MAX_RECORDS / 2);
    _calls.push_back(std::move(record));
}

void Record_Platform_Name(const char *name) {
    Record_Platform_Call(name, "%s", "");
}

std::string Quote_Platform_Text(const char *text) {
    if (!text)
        return "null";
    std::string quoted = "\"";
    for (const char *p = text; *p; p++) {
        if (*p == '"' || *p == '\\')
            quoted += '\\';
        if (*p == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += *p;
    }
    return quoted + "\"";
}

std::vector<std::string> Platform_Calls(void) {
    std::lock_guard<std::mutex> hold(_calls_lock);
    return _calls;
}

void Clear_Platform_Calls(void) {
    std::lock_guard<std::mutex> hold(_calls_lock);
    _calls.clear();
}

void Keep_Platform_Calls(int on) {
    _calls_kept = on != 0;
    if (!on) {
        std::lock_guard<std::mutex> hold(_calls_lock);
        std::vector<std::string>().swap(_calls);
    }
}

// The call name of a record is everything before its opening bracket.
static int _Is_Call(const std::string &record, const char *name) {
    size_t n = strlen(name);
    return record.compare(0, n, name) == 0 && record.size() > n && record[n] == '(';
}

int Count_Platform_Calls(const char *name) {
    int count = 0;
    for (const std::string &record : _calls)
        count += _Is_Call(record, name);
    return count;
}

std::string Last_Platform_Call(const char *name) {
    for (size_t i = _calls.size(); i-- > 0;)
        if (_Is_Call(_calls[i], name))
            return _calls[i];
    return "";
}

void Fail_Next_Platform_Calls(const char *name, int count) {
    if (count > 0)
        _failures[name] = count;
    else
        _failures.erase(name);
}

void Hook_Next_Platform_Call(const char *name, std::function<void()> hook) {
    if (hook)
        _hooks[name] = std::move(hook);
    else
        _hooks.erase(name);
}

void Run_Platform_Hook(const char *name, const char *detail) {
    if (_hooks.empty())
        return;
    auto it = detail ? _hooks.find(std::string(name) + " " + detail) : _hooks.end();
    if (it == _hooks.end())
        it = _hooks.find(name);
    if (it == _hooks.end())
        return;
    std::function<void()> hook = std::move(it->second);
    _hooks.erase(it);
    hook();
}

int Take_Platform_Failure(const char *name) {
    auto it = _failures.find(name);
    if (it == _failures.end())
        return 0;
    if (--it->second <= 0)
        _failures.erase(it);
    return 1;
}

// Case-insensitive comparison of a word with a keyword.
static int _Is_Word(const char *word, const char *keyword) {
    for (; *word && *keyword; word++, keyword++)
        if (tolower((unsigned char)*word) != *keyword)
            return 0;
    return *word == 0 && *keyword == 0;
}

// Yes/no word: 1 yes, 0 no, -1 neither.
static int _Answer_Word(const char *word) {
    if (_Is_Word(word, "yes") || _Is_Word(word, "y") || _Is_Word(word, "ja") || _Is_Word(word, "j"))
        return 1;
    if (_Is_Word(word, "no") || _Is_Word(word, "n") || _Is_Word(word, "nein"))
        return 0;
    return -1;
}

// One script line; returns 0 when understood. The line has no line feed.
static int _Parse_Script_Line(char *line) {
    char *p = line;
    while (*p == ' ' || *p == '\t')
        p++;
    size_t n = strlen(p);
    while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\t' || p[n - 1] == '\r'))
        p[--n] = 0;
    if (*p == 0 || *p == '#')
        return 0;
    if (strncmp(p, "file", 4) == 0 && (p[4] == ' ' || p[4] == '\t')) {
        p += 4;
        while (*p == ' ' || *p == '\t')
            p++;
        _files.push_back(p);
        return 0;
    }
    if (_Is_Word(p, "cancel")) {
        _files.push_back("");
        return 0;
    }
    int input = Parse_Input_Line(p);
    if (input != 0)
        return input > 0 ? 0 : -1;
    // "<event> [answer ...]" or "answer ...": words separated by blanks.
    char *word = strtok(p, " \t");
    if (word && (isdigit((unsigned char)word[0]) || word[0] == '-' || word[0] == '+')) {
        // Decimal, or hexadecimal with 0x; a leading zero does not mean octal.
        const char *digits = word + (word[0] == '-' || word[0] == '+');
        int base = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') ? 16 : 10;
        char *end;
        long event = strtol(word, &end, base);
        if (*end != 0)
            return -1;
        Input_Event id = {INPUT_ID, 0, 0, (int)event, "", 0};
        _events.push_back(id);
        word = strtok(nullptr, " \t");
    }
    for (; word; word = strtok(nullptr, " \t")) {
        int yes = _Answer_Word(word);
        if (yes < 0)
            return -1;
        _answers.push_back(yes);
    }
    return 0;
}

// Splits a script file into lines and queues each; a line not understood is reported on
// stderr and skipped (what it held before the fault stays queued). A line is read whole
// (fgets into a fixed buffer cut long lines and parsed their rest as a line of its own), up
// to SCRIPT_LINE_MAX characters; a longer one is not understood.
enum { SCRIPT_LINE_MAX = 65536 };

void _Read_Event_Script(FILE *script, const char *name) {
    std::string line;
    int number = 0;
    for (;;) {
        line.clear();
        bool too_long = false;
        int c;
        while ((c = fgetc(script)) != EOF && c != '\n') {
            if (line.size() < SCRIPT_LINE_MAX)
                line.push_back((char)c);
            else
                too_long = true;
        }
        if (c == EOF && line.empty() && !too_long)
            break;
        number++;
        if (too_long || _Parse_Script_Line(line.data()) != 0)
            fprintf(stderr, "event script %s, line %d not understood\n", name, number);
        if (c == EOF)
            break;
    }
}

// Reads the event script into the queues once.
static void _Read_Script_Once(void) {
    if (_script_read)
        return;
    _script_read = 1;
    const char *name = getenv("YRD_EVENT_SCRIPT");
    if (!name || !*name)
        return;
    FILE *script = fopen(name, "r");
    if (!script) {
        fprintf(stderr, "event script %s cannot be opened\n", name);
        return;
    }
    _Read_Event_Script(script, name);
    fclose(script);
}

void Push_Scripted_Event(int event) {
    _Read_Script_Once();
    Input_Event id = {INPUT_ID, 0, 0, event, "", 0};
    _events.push_back(id);
}

void Queue_Scripted_Input(const Input_Event &event) {
    _events.push_back(event);
}

void Put_Back_Scripted_Input(const Input_Event &event) {
    _Read_Script_Once();
    _events.push_front(event);
}

void Queue_Scripted_Menu(const std::string &choice) {
    _menus.push_back(choice);
}

void Queue_Scripted_Char(int code) {
    _chars.push_back(code);
}

int Push_Scripted_Line(const char *line) {
    _Read_Script_Once();
    std::string copy = line ? line : "";
    return _Parse_Script_Line(copy.data());
}

void Push_Scripted_Answer(int yes) {
    _Read_Script_Once();
    _answers.push_back(yes != 0);
}

void Push_Scripted_File(const char *path) {
    _Read_Script_Once();
    _files.push_back(path ? path : "");
}

void Reset_Platform_Script(void) {
    _events.clear();
    _menus.clear();
    _chars.clear();
    _answers.clear();
    _files.clear();
    _failures.clear();
    _hooks.clear();
    _script_read = 0;
}

// Only an identifier at the head is a sheet event.
int Take_Scripted_Event(int *event) {
    _Read_Script_Once();
    if (_events.empty() || _events.front().kind != INPUT_ID)
        return 0;
    *event = _events.front().value;
    _events.pop_front();
    return 1;
}

int Peek_Scripted_Input(Input_Event *event) {
    _Read_Script_Once();
    if (_events.empty())
        return 0;
    *event = _events.front();
    return 1;
}

int Take_Scripted_Input(Input_Event *event) {
    if (!Peek_Scripted_Input(event))
        return 0;
    _events.pop_front();
    return 1;
}

int Peek_Scripted_Input_At(size_t index, Input_Event *event) {
    _Read_Script_Once();
    if (index >= _events.size())
        return 0;
    *event = _events[index];
    return 1;
}

void Take_Scripted_Input_At(size_t index) {
    if (index < _events.size())
        _events.erase(_events.begin() + (long)index);
}

void Insert_Scripted_Input_At(size_t index, const Input_Event &event) {
    _events.insert(_events.begin() + (long)std::min(index, _events.size()), event);
}

void Mark_Scripted_Key_Reported(size_t index) {
    if (index < _events.size())
        _events[index].reported = 1;
}

int Take_Scripted_Menu(std::string *choice) {
    _Read_Script_Once();
    if (_menus.empty())
        return 0;
    *choice = _menus.front();
    _menus.pop_front();
    return 1;
}

int Take_Scripted_Char(int *code) {
    _Read_Script_Once();
    if (_chars.empty())
        return 0;
    *code = _chars.front();
    _chars.pop_front();
    return 1;
}

int Take_Scripted_Answer(int *yes) {
    _Read_Script_Once();
    if (_answers.empty())
        return 0;
    *yes = _answers.front();
    _answers.pop_front();
    return 1;
}

int Take_Scripted_File(std::string *path) {
    _Read_Script_Once();
    if (_files.empty())
        return 0;
    *path = _files.front();
    _files.pop_front();
    return 1;
}

void Reset_Platform_State(void) {
    Reset_Platform_Script();
    Clear_Platform_Calls();
    _Reset_Env_State();
    _Reset_Gui_State();
    _Reset_Message_State();
    _Reset_Oli_State();
    _Reset_Input_State();
}
