// Input of the GUI library: the one event queue (the script's identifiers and input lines,
// then the window's real input), the mouse state, keys, the timer and the virtual clock,
// the field editors, pop-up menus, the special-character picker and the clipboard.
//
// Headless, once the queue is used up, every wait gets in turn all buttons up with the
// pointer at (-1, -1), then a click outside the window and Esc, over and over; after 10000
// such events the run cannot be going anywhere: "END input exhausted" is logged and the
// process ends with status 0, so no loop of the toolkit hangs a test.
#include "platform/kernel.h"
#include "platform/platform_internal.h"
#include "platform/presenter.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iconv.h>
#include <string>
#include <vector>

int M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0, M_XPOS = -1, M_YPOS = -1;
int LAST_SHEET_EDIT_KEY = 0;

static const int _EXHAUSTED_LIMIT = 10000;

namespace {

struct Input_State {
    int left, right, x, y;
    int timer_on;
    int wheel_on;
    unsigned clock_ms;
    int pending_ticks;
    int tick_ms;
    int exhausted_count;
    int exhausted_phase;
    int saved_x, saved_y;
    int cursor;
    int text_scroll_max;
    std::vector<int> restrictions;
    std::string clipboard;
};

Input_State input;

void Fresh_Input(void) {
    input = Input_State{};
    input.x = input.y = -1;
    input.saved_x = input.saved_y = -1;
}

} // namespace

static const Window_Presenter *_installed = nullptr;
static const Window_Presenter *_active = nullptr;

void Install_Window_Presenter(const Window_Presenter *presenter) {
    _installed = presenter;
}

const Window_Presenter *Active_Window_Presenter(void) {
    return _active;
}

const Window_Presenter *_Load_Window_Module(int wanted);
void _Reset_Window_Module(void);

// Chooses the presenter: YRD_GUI=headless or window; unset, a window when a display is
// named and the presenter opens it.
int _Choose_Presenter(int width, int height) {
    _active = nullptr;
    const char *choice = getenv("YRD_GUI");
    if (choice && strcmp(choice, "headless") == 0)
        return 0;
    const char *x11 = getenv("DISPLAY"), *wayland = getenv("WAYLAND_DISPLAY");
    int display = (x11 && *x11) || (wayland && *wayland);
    int wanted = choice && strcmp(choice, "window") == 0;
    if (!display) {
        if (wanted)
            fprintf(stderr, "YRD_GUI=window: no display, running headless\n");
        return 0;
    }
    if (!_installed)
        _installed = _Load_Window_Module(wanted);
    if (!_installed || _installed->open(width, height, "") != 0) {
        if (wanted)
            fprintf(stderr, "YRD_GUI=window: the window cannot be opened, running headless\n");
        return 0;
    }
    _active = _installed;
    return 1;
}

void _Close_Presenter(void) {
    if (_active)
        _active->close();
    _active = nullptr;
}

// Clock.

static unsigned _Real_Milliseconds(void) {
    static struct timespec start = [] {
        struct timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t;
    }();
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (unsigned)((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000);
}

unsigned GetTickCount(void) {
    return _active ? _Real_Milliseconds() : input.clock_ms;
}

void _Advance_Virtual_Clock(int ms) {
    if (ms > 0)
        input.clock_ms += (unsigned)ms;
}

// A scripted wait in a window takes its time, the window kept painted.
static void _Real_Sleep(int ms) {
    if (ms <= 0 || !_active)
        return;
    _active->flush();
    struct timespec wait = {ms / 1000, (long)(ms % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

int _Spawned_Child_Running(void);
static void _Sleep_While_Child_Runs(int ms);

void YRDSleep(int ms) {
    Record_Platform_Call("YRDSleep", "%d", ms);
    if (ms <= 0)
        return;
    if (!_active) {
        _Sleep_While_Child_Runs(ms);
        _Advance_Virtual_Clock(ms);
        return;
    }
    struct timespec wait = {ms / 1000, (long)(ms % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

void Wait_Seconds(double s) {
    Record_Platform_Call("Wait_Seconds", "%.3f", s);
    int ms = (int)(s * 1000.0 + 0.5);
    if (ms <= 0)
        return;
    if (!_active) {
        _Advance_Virtual_Clock(ms);
        return;
    }
    struct timespec wait = {ms / 1000, (long)(ms % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

int YRDSetTimer(int on) {
    Record_Platform_Call("YRDSetTimer", "%d", on);
    int former = input.timer_on;
    input.timer_on = on != 0;
    return former;
}

void Set_MouseWheel_Activity(int on) {
    Record_Platform_Call("Set_MouseWheel_Activity", "%d", on);
    input.wheel_on = on != 0;
}

// Script lines.

struct Key_Name {
    const char *name;
    int code;
};

static const Key_Name _key_names[] = {
    {"Esc", 27},    {"Enter", 13},      {"Tab", 9},        {"Backspace", 8}, {"Space", 32},
    {"Up", 328},    {"Down", 336},      {"Left", 331},     {"Right", 333},   {"Home", 327},
    {"End", 335},   {"PgUp", 329},      {"PgDn", 337},     {"Delete", 339},  {"Del", 339},
    {"F1", 315},    {"Ctrl+Home", 375}, {"Ctrl+End", 373}, {"Ctrl+A", 1},    {"Ctrl+C", 3},
    {"Ctrl+V", 22}, {"Ctrl+X", 24},
};

static int _Same_Word(const char *a, const char *b) {
    for (; *a && *b; a++, b++)
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b))
            return 0;
    return *a == 0 && *b == 0;
}

// A whole decimal number (sign allowed); 0 when the word is none.
static int _Read_Int(const char *word, int *value) {
    if (!word || !*word)
        return 0;
    char *end;
    long v = strtol(word, &end, 10);
    if (*end != 0 || v < -1000000 || v > 1000000)
        return 0;
    *value = (int)v;
    return 1;
}

static std::vector<std::string> _Words(const char *text) {
    std::vector<std::string> words;
    const char *p = text;
    while (*p) {
        while (*p == ' ' || *p == '\t')
            p++;
        if (!*p)
            break;
        const char *start = p;
        while (*p && *p != ' ' && *p != '\t')
            p++;
        words.emplace_back(start, (size_t)(p - start));
    }
    return words;
}

static void _Queue(int kind, int x, int y, int value, const std::string &text = "") {
    Input_Event event = {kind, x, y, value, text, 0};
    Queue_Scripted_Input(event);
}

// UTF-8 into code-page-850 bytes; characters that code page lacks are dropped.
static std::string _Utf8_To_850(const std::string &text) {
    std::string out;
    iconv_t cd = iconv_open("CP850//IGNORE", "UTF-8");
    if (cd == (iconv_t)-1)
        return text;
    std::vector<char> in(text.begin(), text.end()), buffer(text.size() * 2 + 8);
    char *src = in.data(), *dst = buffer.data();
    size_t left = in.size(), room = buffer.size();
    iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    out.assign(buffer.data(), (size_t)(dst - buffer.data()));
    return out;
}

int Parse_Input_Line(const char *line) {
    std::vector<std::string> w = _Words(line);
    if (w.empty())
        return 0;
    const std::string &verb = w[0];
    int x, y, v;
    if (verb == "move" || verb == "press" || verb == "click" || verb == "rclick") {
        if (w.size() != 3 || !_Read_Int(w[1].c_str(), &x) || !_Read_Int(w[2].c_str(), &y))
            return -1;
        _Queue(INPUT_MOVE, x, y, 0);
        if (verb == "press" || verb == "click")
            _Queue(INPUT_PRESS, x, y, 0);
        if (verb == "click")
            _Queue(INPUT_RELEASE, x, y, 0);
        if (verb == "rclick") {
            _Queue(INPUT_RPRESS, x, y, 0);
            _Queue(INPUT_RRELEASE, x, y, 0);
        }
        return 1;
    }
    if (verb == "release") {
        if (w.size() != 1)
            return -1;
        _Queue(INPUT_RELEASE, 0, 0, 0);
        return 1;
    }
    if (verb == "wheel" || verb == "wait") {
        if (w.size() != 2 || !_Read_Int(w[1].c_str(), &v) || (verb == "wait" && v < 0))
            return -1;
        _Queue(verb == "wheel" ? INPUT_WHEEL : INPUT_WAIT, 0, 0, v);
        return 1;
    }
    if (verb == "key") {
        if (w.size() != 2)
            return -1;
        if (!_Read_Int(w[1].c_str(), &v)) {
            v = -1;
            for (const Key_Name &k : _key_names)
                if (_Same_Word(w[1].c_str(), k.name))
                    v = k.code;
            if (v < 0)
                return -1;
        }
        if (v < 0 || v > 511)
            return -1;
        _Queue(INPUT_KEY, 0, 0, v);
        return 1;
    }
    if (verb == "type") {
        const char *rest = strstr(line, "type") + 4;
        if (*rest != ' ' && *rest != '\t')
            return -1;
        rest++;
        for (unsigned char c : _Utf8_To_850(rest))
            _Queue(INPUT_KEY, 0, 0, c);
        return 1;
    }
    if (verb == "screenshot") {
        if (w.size() != 2)
            return -1;
        _Queue(INPUT_SCREENSHOT, 0, 0, 0, w[1]);
        return 1;
    }
    if (verb == "menu") {
        if (w.size() < 2)
            return -1;
        const char *rest = strstr(line, "menu") + 5;
        Queue_Scripted_Menu(_Same_Word(rest, "none") ? "" : _Utf8_To_850(rest));
        return 1;
    }
    if (verb == "char") {
        if (w.size() != 2 || !_Read_Int(w[1].c_str(), &v) || v > 255)
            return -1;
        Queue_Scripted_Char(v);
        return 1;
    }
    return 0;
}

// Events.

static int _Inside_Window(int x, int y) {
    int w = NPIXEL_X > 0 ? NPIXEL_X : 1024, h = NPIXEL_Y > 0 ? NPIXEL_Y : 768;
    return x >= 0 && y >= 0 && x < w && y < h;
}

static void _Publish_Mouse(void) {
    M_LEFT = input.left;
    M_RIGHT = input.right;
    M_XPOS = input.x;
    M_YPOS = input.y;
}

static void _Take_Screenshot(const std::string &file) {
    if (_active && _active->screenshot(file.c_str()) == 0)
        return;
    Append_Message_Log("SCREENSHOT unavailable\n");
}

// Applies an event to the mouse state; the message bits it stands for.
int _Apply_Input(const Input_Event &e) {
    int bits = 0;
    M_SCROLL = 0;
    switch (e.kind) {
    case INPUT_MOVE: {
        int was_inside = _Inside_Window(input.x, input.y);
        input.x = e.x;
        input.y = e.y;
        bits = YRD_MOVE;
        if (was_inside && !_Inside_Window(e.x, e.y))
            bits |= YRD_LEFT_WINDOW;
        break;
    }
    case INPUT_LEAVE:
        input.x = input.y = -1;
        bits = YRD_LEFT_WINDOW | YRD_MOVE;
        break;
    case INPUT_PRESS:
        input.left = 1;
        bits = YRD_LEFT_DOWN;
        break;
    case INPUT_RELEASE:
        input.left = 0;
        bits = YRD_LEFT_UP;
        break;
    case INPUT_RPRESS:
        input.right = 1;
        bits = YRD_RIGHT_DOWN;
        break;
    case INPUT_RRELEASE:
        input.right = 0;
        break;
    case INPUT_WHEEL:
        if (input.wheel_on) {
            M_SCROLL = e.value;
            bits = YRD_WHEEL;
        }
        break;
    case INPUT_KEY:
        bits = YRD_KEY;
        break;
    case INPUT_SCREENSHOT:
        _Take_Screenshot(e.text);
        break;
    default:
        break;
    }
    _Publish_Mouse();
    return bits;
}

// Picks the one bit to deliver: the rarer condition first.
static int _Deliver(int bits, int mask) {
    static const int order[] = {YRD_LEFT_WINDOW, YRD_LEFT_DOWN, YRD_LEFT_UP, YRD_RIGHT_DOWN,
                                YRD_WHEEL,       YRD_KEY,       YRD_MOVE,    YRD_TIMER_TICK};
    for (int bit : order)
        if ((bits & bit) && (mask == 0 || (mask & bit)))
            return bit;
    return 0;
}

static int _Tick_Interval(const int *buffer) {
    if (buffer && buffer[6] > 0)
        return buffer[6];
    return input.timer_on ? 100 : 0;
}

// A sheet answered from the used-up input counts against the same budget.
void _Count_Exhausted_Sheet_Event(void) {
    if (++input.exhausted_count > _EXHAUSTED_LIMIT) {
        Append_Message_Log("END input exhausted\n");
        exit(0);
    }
}

// Headless end of the script: buttons up and the pointer outside, then a click outside and
// Esc by turns.
static Input_Event _Exhausted_Event(void) {
    if (++input.exhausted_count > _EXHAUSTED_LIMIT) {
        Append_Message_Log("END input exhausted\n");
        exit(0);
    }
    Input_Event e = {INPUT_MOVE, -1, -1, 0, "", 0};
    if (input.left) {
        e.kind = INPUT_RELEASE;
        return e;
    }
    if (input.right) {
        e.kind = INPUT_RRELEASE;
        return e;
    }
    if (input.x != -1 || input.y != -1)
        return e;
    // The release after the press comes from the rule above.
    e.kind = input.exhausted_phase % 2 == 0 ? INPUT_PRESS : INPUT_KEY;
    e.value = 27;
    input.exhausted_phase++;
    return e;
}

// The next event for a wait: the queue's first event past the keys reported already (a key
// is reported once and stays for hitkey and getkey), real input, or the exhausted sequence.
// An identifier belongs to the sheet: waits of the toolkit see the end sequence until a sheet
// takes it. *keep is set for a key, which stays queued.
static Input_Event _Next_Input(int tick_interval, int *keep) {
    Input_Event e;
    *keep = 0;
    size_t i = 0;
    while (Peek_Scripted_Input_At(i, &e) && e.kind == INPUT_KEY && e.reported)
        i++;
    int queued = Peek_Scripted_Input_At(i, &e);
    if (queued && e.kind != INPUT_ID) {
        input.exhausted_count = 0;
        input.exhausted_phase = 0;
        if (e.kind == INPUT_KEY) {
            Mark_Scripted_Key_Reported(i);
            *keep = 1;
        } else {
            Take_Scripted_Input_At(i);
        }
        return e;
    }
    if (_active && !queued) {
        Input_Event real;
        int timeout = tick_interval > 0 ? tick_interval : 200;
        while (!_active->next_input(&real, timeout)) {
            if (tick_interval > 0) {
                real.kind = INPUT_WAIT;
                real.value = 0;
                real.reported = 1; // marks the window's own wait
                return real;
            }
        }
        if (real.kind == INPUT_KEY) {
            real.reported = 1;
            Queue_Scripted_Input(real);
            *keep = 1;
        }
        return real;
    }
    return _Exhausted_Event();
}

// Real input for a running sheet once the script is used up; 0 headless.
int _Wait_Real_Sheet_Input(Input_Event *event) {
    if (!_active)
        return 0;
    while (!_active->next_input(event, 1000)) {
    }
    input.exhausted_count = 0;
    return 1;
}

// The last key marked reported (the one just looked at) leaves the queue.
static void _Drop_Reported_Key(void) {
    Input_Event e;
    size_t last = 0;
    int found = 0;
    for (size_t i = 0; Peek_Scripted_Input_At(i, &e) && e.kind == INPUT_KEY && e.reported; i++) {
        last = i;
        found = 1;
    }
    if (found)
        Take_Scripted_Input_At(last);
}

int _Is_Script_Used_Up(void) {
    Input_Event e;
    return !Peek_Scripted_Input(&e);
}

void InitYRDMessage(int *buffer) {
    if (buffer)
        memset(buffer, 0, sizeof(int) * YRD_MESSAGE_INTS);
}

int GetYRDMessage(int mask, int *buffer) {
    // Waiting for the left button's release while it is up: nothing is pending (the palette
    // fetches the environment's message so after its sheet); a wait would take other input.
    if (mask == YRD_LEFT_UP && !input.left) {
        Record_Platform_Call("GetYRDMessage", "%d, %s", mask, buffer ? "buffer" : "0");
        return 0;
    }
    for (;;) {
        int interval = _Tick_Interval(buffer);
        if (input.pending_ticks > 0) {
            input.pending_ticks--;
            _Advance_Virtual_Clock(input.tick_ms);
            if (_active)
                _Real_Sleep(input.tick_ms);
            if (interval > 0 && (mask == 0 || (mask & YRD_TIMER_TICK))) {
                _Publish_Mouse();
                M_SCROLL = 0;
                return YRD_TIMER_TICK;
            }
            continue;
        }
        int keep;
        Input_Event e = _Next_Input(interval, &keep);
        if (e.kind == INPUT_WAIT) {
            if (_active && e.reported) {
                // The window's own wait without input: one tick.
                if (interval > 0 && (mask == 0 || (mask & YRD_TIMER_TICK)))
                    return YRD_TIMER_TICK;
                continue;
            }
            if (interval > 0) {
                int n = e.value / interval;
                input.pending_ticks = n > 1 ? n : 1;
                input.tick_ms = e.value / input.pending_ticks;
                _Advance_Virtual_Clock(e.value - input.tick_ms * input.pending_ticks);
            } else {
                _Advance_Virtual_Clock(e.value);
                _Real_Sleep(e.value);
            }
            continue;
        }
        if (e.kind == INPUT_KEY) {
            if (mask == 0 || (mask & YRD_KEY)) {
                _Publish_Mouse();
                M_SCROLL = 0;
                return YRD_KEY;
            }
            // A key nobody waits for is dropped.
            if (keep)
                _Drop_Reported_Key();
            continue;
        }
        int bit = _Deliver(_Apply_Input(e), mask);
        if (bit)
            return bit;
    }
}

void msVisi(int state) {
    Record_Platform_Call("msVisi", "%d", state);
}

void msStat(int *x, int *y, int *buttons) {
    Record_Platform_Name("msStat");
    if (x)
        *x = input.x;
    if (y)
        *y = input.y;
    if (buttons)
        *buttons = (input.left ? 1 : 0) | (input.right ? 2 : 0);
}

void Get_Mouse_Event(void) {
    _Publish_Mouse();
}

int hitkey(void) {
    Input_Event e;
    if (Peek_Scripted_Input(&e) && e.kind == INPUT_KEY)
        return e.value;
    return -1;
}

int getkey(void) {
    for (;;) {
        Input_Event e;
        if (Peek_Scripted_Input(&e) && e.kind == INPUT_KEY) {
            Take_Scripted_Input(&e);
            return e.value;
        }
        if (GetYRDMessage(YRD_KEY, nullptr) == YRD_KEY &&
            !(Peek_Scripted_Input(&e) && e.kind == INPUT_KEY))
            return 27; // the exhausted sequence's Esc
    }
}

int getkeymask(void) {
    return 0;
}

int currentMouseCursor(void) {
    Record_Platform_Name("currentMouseCursor");
    return input.cursor;
}

void setMouseCursor(int shape) {
    Record_Platform_Call("setMouseCursor", "%d", shape);
    input.cursor = shape;
}

void msStCu(int x, int y) {
    Record_Platform_Call("msStCu", "%d, %d", x, y);
    input.x = x;
    input.y = y;
    _Publish_Mouse();
}

void Save_Mouse_Position(void) {
    Record_Platform_Name("Save_Mouse_Position");
    input.saved_x = input.x;
    input.saved_y = input.y;
}

void Restore_Mouse_Position(void) {
    Record_Platform_Name("Restore_Mouse_Position");
    input.x = input.saved_x;
    input.y = input.saved_y;
    _Publish_Mouse();
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("Pop_Mouse_Move_Restriction", "%d, %d, %d, %d", x1, y1, x2, y2);
    input.restrictions.push_back(1);
}

void Push_Mouse_Move_Restriction(void) {
    Record_Platform_Name("Push_Mouse_Move_Restriction");
    if (!input.restrictions.empty())
        input.restrictions.pop_back();
}

// The waiting key is taken (a key heads the queue after GetYRDMessage reported one), or the
// exhausted sequence's Esc.
static int _Take_Reported_Key(void) {
    Input_Event e;
    if (Peek_Scripted_Input(&e) && e.kind == INPUT_KEY) {
        Take_Scripted_Input(&e);
        return e.value;
    }
    return 27;
}

// The selection's background (packed RGB).
static const int Selection_Colour = 51 + 256 * 102 + 65536 * 204;

// The field being edited: the text, white on the selection's blue while it is selected, else
// black with the caret, a line before the character it stands at (where the window's font
// puts that character, which need not be the fixed pitch).
static void _Draw_Edit_Line(int x, int y, const std::string &text, int visible, int selected,
                            size_t caret) {
    int shown = visible > 0 ? visible : 1;
    // The field's box is cleared within its own clip: what stood there is replaced, not
    // covered.
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const int right = x + shown * _Font_Cell() + 4;
    pxView(std::max(x, vx1), std::max(y, vy1), std::min(right, vx2), std::min(y + 18, vy2));
    pxFgc(0xFFFFFF);
    pxRect(x, y, right, y + 18);
    pxView(vx1, vy1, vx2, vy2);
    const Window_Presenter *presenter = Active_Window_Presenter();
    int font = _Current_Font();
    int width = Presenter_Text_Width(presenter, text.c_str(), -1, font);
    if (selected && !text.empty()) {
        pxFgc(Selection_Colour);
        pxRect(x + 1, y + 2, x + 3 + width, y + 16);
        pxFgc(0xFFFFFF);
    } else {
        pxFgc(0);
    }
    pxText(x + 2, y + 14, text.c_str(), -1);
    if (!selected || text.empty()) {
        // In the gap after the characters before it.
        int before = Presenter_Text_Width(presenter, text.c_str(), (int)caret, font);
        int at = x + 2 + (caret > 0 ? before + 1 : 0);
        pxFgc(0);
        pxRect(at, y + 2, at, y + 16);
    }
}

// A click ends the edit and does what it clicks (a button, a tab, another field): its press
// goes back to the head of the queue, the button up again, for the waits after the edit to
// take as if it came now. The used-up input's click outside the window does nothing there.
static void _Put_Back_Press(void) {
    if (!_Inside_Window(input.x, input.y))
        return;
    Put_Back_Scripted_Input(Input_Event{INPUT_PRESS, input.x, input.y, 0, "", 1});
    Put_Back_Scripted_Input(Input_Event{INPUT_MOVE, input.x, input.y, 0, "", 1});
    input.left = 0;
    _Publish_Mouse();
}

// A box the edit brings (a refused text) waits for the user and takes the release of the
// click that ended the edit: the release goes behind the press put back, so that what was
// clicked acts after the box as without it, and no later click anywhere is taken for the
// release it waits for. 0 when no put-back press waits without its release.
int _Release_Put_Back_Press(void) {
    Input_Event e;
    size_t at = 0;
    int found = 0, x = 0, y = 0;
    for (size_t i = 0; Peek_Scripted_Input_At(i, &e); i++) {
        if (e.kind == INPUT_PRESS && e.reported) {
            at = i;
            x = e.x;
            y = e.y;
            found = 1;
        } else if (e.kind == INPUT_RELEASE) {
            found = 0;
        }
    }
    if (!found)
        return 0;
    Insert_Scripted_Input_At(at + 1, Input_Event{INPUT_RELEASE, x, y, 0, "", 1});
    return 1;
}

// The line editor behind both field editors: the text starts selected; typing replaces the
// selection; the caret moves with Left, Right, Home and End. 1 for Enter and Tab, 0 for Up,
// Down, Esc (text restored) and a click.
static int _Edit_Line(int x, int y, std::string *text, int visible, int limit) {
    std::string old = *text;
    int selected = 1;
    size_t caret = text->size();
    for (;;) {
        _Draw_Edit_Line(x, y, *text, visible, selected, caret);
        // A key waiting already is taken first.
        int key = hitkey();
        if (key >= 0) {
            getkey();
        } else {
            if (GetYRDMessage(YRD_LEFT_DOWN | YRD_KEY, nullptr) == YRD_LEFT_DOWN) {
                LAST_SHEET_EDIT_KEY = 0;
                _Put_Back_Press();
                return 0;
            }
            key = _Take_Reported_Key();
        }
        LAST_SHEET_EDIT_KEY = key;
        switch (key) {
        case 13:
        case 9:
            return 1;
        case 27:
            *text = old;
            return 0;
        case 328:
        case 336:
            return 0;
        case 331:
            if (caret > 0)
                caret--;
            selected = 0;
            break;
        case 333:
            if (caret < text->size())
                caret++;
            selected = 0;
            break;
        case 327:
            caret = 0;
            selected = 0;
            break;
        case 335:
            caret = text->size();
            selected = 0;
            break;
        case 8:
            if (selected) {
                text->clear();
                caret = 0;
            } else if (caret > 0) {
                text->erase(--caret, 1);
            }
            selected = 0;
            break;
        case 339:
            if (selected) {
                text->clear();
                caret = 0;
            } else if (caret < text->size()) {
                text->erase(caret, 1);
            }
            selected = 0;
            break;
        default:
            if (key >= 32 && key <= 255) {
                if (selected) {
                    text->clear();
                    caret = 0;
                    selected = 0;
                }
                if ((int)text->size() < limit)
                    text->insert(caret++, 1, (char)key);
            }
            break;
        }
    }
}

int Short_Edit_Float(int x, int y, const char *format, double *value) {
    return Short_Edit_Float(x, y, format, value, nullptr);
}

int Short_Edit_Float(int x, int y, const char *format, double *value, Float_Edit_Text *typed) {
    Record_Platform_Call("Short_Edit_Float", "%d, %d, %s", x, y,
                         Quote_Platform_Text(format).c_str());
    if (typed)
        *typed = Float_Edit_Text{};
    if (!value)
        return 0;
    char shown[128];
    snprintf(shown, sizeof shown, format ? format : "%g", *value);
    std::string text = shown;
    size_t start = text.find_first_not_of(' ');
    text = start == std::string::npos ? "" : text.substr(start);
    int visible = (int)strlen(shown);
    int result = _Edit_Line(x, y, &text, visible, 64);
    if (LAST_SHEET_EDIT_KEY == 27)
        return result;
    char *end;
    double v = strtod(text.c_str(), &end);
    while (*end == ' ')
        end++;
    // "nan" reads as a double but as no number a field could hold.
    if (!text.empty() && *end == 0 && !std::isnan(v)) {
        *value = v;
    } else if (typed) {
        typed->refused = 1;
        snprintf(typed->text, sizeof typed->text, "%s", text.c_str());
    }
    return result;
}

void Set_Short_Edit_Text_Scrollmode(int max) {
    Record_Platform_Call("Set_Short_Edit_Text_Scrollmode", "%d", max);
    input.text_scroll_max = max;
}

int Short_Edit_Text(int x, int y, char *text, int visible, int flags) {
    Record_Platform_Call("Short_Edit_Text", "%d, %d, %s, %d, %d", x, y,
                         Quote_Platform_Text(text).c_str(), visible, flags);
    int limit = visible > input.text_scroll_max ? visible : input.text_scroll_max;
    input.text_scroll_max = 0;
    if (!text || limit <= 0)
        return 0;
    std::string line(text, strnlen(text, (size_t)limit));
    int result = _Edit_Line(x, y, &line, visible, limit);
    memcpy(text, line.c_str(), line.size() + 1);
    return result;
}

// Menus.

static Menue_Entry *_Find_Entry(Menue_Record *menu, const std::string &text) {
    if (!menu || !menu->entries)
        return nullptr;
    for (int i = 0; i < menu->count; i++)
        if (menu->entries[i].text && text == menu->entries[i].text)
            return &menu->entries[i];
    return nullptr;
}

int Menue_Manager(Menue_Record *menu) {
    Record_Platform_Call("Menue_Manager", "%d", menu ? menu->count : 0);
    std::string choice;
    if (!Take_Scripted_Menu(&choice) || choice.empty()) {
        Append_Message_Log("MENU = none\n");
        return 0;
    }
    Append_Message_Log("MENU = " + choice + "\n");
    size_t slash = choice.find('/');
    Menue_Entry *entry = _Find_Entry(menu, choice.substr(0, slash));
    if (entry && entry->enabled && slash != std::string::npos)
        entry = _Find_Entry(entry->submenu, choice.substr(slash + 1));
    if (!entry || !entry->enabled || !entry->command)
        return 0;
    entry->command();
    return 1;
}

int Get_UserSelected_SpecialCharacter(void) {
    int code;
    if (!Take_Scripted_Char(&code))
        code = -1;
    Record_Platform_Call("Get_UserSelected_SpecialCharacter", "%d", code);
    return code;
}

// Clipboard.

int YRDGetClipboardText(char *buf, int size) {
    Record_Platform_Call("YRDGetClipboardText", "%d", size);
    if (!buf || size <= 0)
        return 0;
    size_t n =
        input.clipboard.size() < (size_t)size - 1 ? input.clipboard.size() : (size_t)size - 1;
    memcpy(buf, input.clipboard.data(), n);
    buf[n] = 0;
    return (int)n;
}

void YRDSetClipboardText(const char *text) {
    Record_Platform_Call("YRDSetClipboardText", "%s", Quote_Platform_Text(text).c_str());
    input.clipboard = text ? text : "";
}

void _Reset_Input_State(void) {
    // A fresh process has no window and no presenter made available.
    _Close_Presenter();
    _installed = nullptr;
    _Reset_Window_Module();
    Fresh_Input();
    M_LEFT = M_RIGHT = M_SCROLL = 0;
    M_XPOS = M_YPOS = -1;
    LAST_SHEET_EDIT_KEY = 0;
}

// ---- Sleeping beside a tool ------------------------------------------------------------------
// Headless sleeps are virtual, but a tool started without waiting lives in real time: while
// one runs, a sleep takes its time in short steps, up to the tool's end.
static void _Sleep_While_Child_Runs(int ms) {
    while (ms > 0 && _Spawned_Child_Running()) {
        int step = ms < 10 ? ms : 10;
        struct timespec wait = {0, (long)step * 1000000L};
        while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
        }
        ms -= step;
    }
}
