// Message boxes: a box is built with Init_Message, Set_Message_Title and Fill_Message and
// then shown; every box is written to the message log (the file named by YRD_MESSAGE_LOG,
// appended, or stderr). Questions take their answer from the event script and log it; without
// a scripted answer the answer is no.
//
// In a real window the box is also drawn, modal, over the window: its title band, its lines
// and its buttons (OK; Ja and Nein for a question). The box grows with its lines up to the
// window's width; a line wider than that is wrapped, never cut: at the last blank that leaves
// a part that fits, else after the last '/' (a long path), else where the part is full. The
// log keeps each line as the program filled it. Once the event script is used up (or
// there is none) it waits for the user: Enter takes the focused button, Esc takes OK or Nein,
// the arrows and Tab move the focus, a click on a button takes it. While the script still has
// input, or a question has its scripted answer, the box does not wait, so a scripted run goes
// on as headless; screenshots the script queues right behind the box picture it.
//
// Log form, one box:
//   MESSAGE <title>          (QUESTION for Answer_is_Yes)
//   | <line>                 (one per line of the box)
//   = OK                     (= yes / = no for a question)
#include "platform/platform_internal.h"
#include "platform/presenter.h"
#include "platform/ruvowin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static std::string _title;
static std::vector<std::string> _lines;
// The box shown without waiting (Show_Message) and its saved pixels.
static int _shown_handle = 0, _shown = 0;

void Init_Message(void) {
    Record_Platform_Name("Init_Message");
    _title.clear();
    _lines.clear();
}

void Set_Message_Title(const char *title) {
    Record_Platform_Call("Set_Message_Title", "%s", Quote_Platform_Text(title).c_str());
    _title = title ? title : "";
}

void Fill_Message(const char *line) {
    Record_Platform_Call("Fill_Message", "%s", Quote_Platform_Text(line).c_str());
    _lines.push_back(line ? line : "");
}

// The log file is opened for each entry, so it is complete whenever the program ends; a
// log file that cannot be opened falls back to stderr.
void Append_Message_Log(const std::string &text) {
    const char *name = getenv("YRD_MESSAGE_LOG");
    FILE *log = name && *name ? fopen(name, "a") : nullptr;
    FILE *out = log ? log : stderr;
    fputs(text.c_str(), out);
    if (log)
        fclose(log);
    else
        fflush(stderr);
}

static void _Log_Box(const char *kind, const std::string &title,
                     const std::vector<std::string> &lines, const char *result) {
    std::string text = std::string(kind) + " " + title + "\n";
    for (const std::string &line : lines)
        text += "| " + line + "\n";
    text += std::string("= ") + result + "\n";
    Append_Message_Log(text);
}

void Set_Message_Symbol(int symbol, int value1, int value2, int value3) {
    Record_Platform_Call("Set_Message_Symbol", "%d, %d, %d, %d", symbol, value1, value2, value3);
}

int _Pack_Colour(int r, int g, int b);
int _Apply_Input(const Input_Event &e);
int _Release_Put_Back_Press(void);

namespace {

// The modal box in a window, in window pixels.
const int CELL = 8, LINE = 16, BAND = 22, MARGIN = 20, BUTTON_W = 80, BUTTON_H = 24,
          BUTTON_GAP = 12;

struct Modal_Box {
    int x1, y1, x2, y2;
    int count;       // buttons: 1 (OK) or 2 (Ja, Nein)
    const char *names[2];
    int bx[2], by;   // top left corners of the buttons
    int focus;
};

int Text_Width(const std::string &text) {
    return (int)text.size() * CELL;
}

int Screen_Width(void) {
    return NPIXEL_X > 0 ? NPIXEL_X : 1024;
}

// The lines as a box at most width pixels wide shows them (margin pixels each side of its
// text): each wider line wrapped into parts that fit.
std::vector<std::string> Wrap_Lines(const std::vector<std::string> &lines, int width, int margin) {
    const size_t most = (size_t)std::max(1, (width - 2 * margin) / CELL);
    std::vector<std::string> shown;
    for (const std::string &line : lines) {
        const size_t first = shown.size();
        std::string rest = line;
        while (rest.size() > most) {
            // A blank after the line's indentation, with the part before it fitting.
            const size_t indent = std::min(rest.find_first_not_of(' '), rest.size());
            const size_t blank = rest.rfind(' ', most);
            size_t end, next;
            if (blank != std::string::npos && blank > indent) {
                end = rest.find_last_not_of(' ', blank) + 1;
                next = rest.find_first_not_of(' ', blank);
            } else {
                const size_t slash = rest.rfind('/', most - 1);
                end = next = slash != std::string::npos && slash > 0 ? slash + 1 : most;
            }
            shown.push_back(rest.substr(0, end));
            rest = next == std::string::npos ? std::string() : rest.substr(next);
        }
        // An empty line stays; blanks after the last part are no part.
        if (!rest.empty() || shown.size() == first)
            shown.push_back(rest);
    }
    return shown;
}

Modal_Box Place_Box(const std::string &title, const std::vector<std::string> &lines,
                    int question, int focus) {
    Modal_Box box{};
    box.count = question ? 2 : 1;
    box.names[0] = question ? "Ja" : "OK";
    box.names[1] = "Nein";
    box.focus = focus;
    int buttons = box.count * BUTTON_W + (box.count - 1) * BUTTON_GAP;
    int width = std::max(260, buttons + 2 * MARGIN);
    width = std::max(width, Text_Width(title) + 2 * MARGIN);
    for (const std::string &line : lines)
        width = std::max(width, Text_Width(line) + 2 * MARGIN);
    int height = BAND + 14 + LINE * (int)lines.size() + 14 + BUTTON_H + 14;
    int screen_w = Screen_Width(), screen_h = NPIXEL_Y > 0 ? NPIXEL_Y : 768;
    width = std::min(width, screen_w);
    height = std::min(height, screen_h);
    box.x1 = (screen_w - width) / 2;
    box.y1 = (screen_h - height) / 2;
    box.x2 = box.x1 + width - 1;
    box.y2 = box.y1 + height - 1;
    box.by = box.y2 - 14 - BUTTON_H + 1;
    int left = box.x1 + (width - buttons) / 2;
    for (int i = 0; i < box.count; i++)
        box.bx[i] = left + i * (BUTTON_W + BUTTON_GAP);
    return box;
}

void Frame(const Window_Presenter *w, int x1, int y1, int x2, int y2, int colour) {
    w->line(x1, y1, x2, y1, colour, 0);
    w->line(x2, y1, x2, y2, colour, 0);
    w->line(x2, y2, x1, y2, colour, 0);
    w->line(x1, y2, x1, y1, colour, 0);
}

void Draw_Buttons(const Window_Presenter *w, const Modal_Box &box) {
    const int black = 0, face = _Pack_Colour(250, 250, 250);
    for (int i = 0; i < box.count; i++) {
        int x1 = box.bx[i], y1 = box.by, x2 = x1 + BUTTON_W - 1, y2 = y1 + BUTTON_H - 1;
        w->rect(x1, y1, x2, y2, face);
        Frame(w, x1, y1, x2, y2, black);
        if (i == box.focus) {
            // The focused button: a second frame and a dotted one inside.
            Frame(w, x1 + 1, y1 + 1, x2 - 1, y2 - 1, black);
            Frame(w, x1 + 4, y1 + 4, x2 - 4, y2 - 4, black);
            w->line(x1 + 4, y1 + 4, x2 - 4, y1 + 4, face, 0);
            w->line(x1 + 4, y1 + 4, x2 - 4, y1 + 4, black, 1);
            w->line(x1 + 4, y2 - 4, x2 - 4, y2 - 4, face, 0);
            w->line(x1 + 4, y2 - 4, x2 - 4, y2 - 4, black, 1);
            w->line(x1 + 4, y1 + 4, x1 + 4, y2 - 4, face, 0);
            w->line(x1 + 4, y1 + 4, x1 + 4, y2 - 4, black, 1);
            w->line(x2 - 4, y1 + 4, x2 - 4, y2 - 4, face, 0);
            w->line(x2 - 4, y1 + 4, x2 - 4, y2 - 4, black, 1);
        }
        int n = (int)strlen(box.names[i]);
        int width = Presenter_Text_Width(w, box.names[i], n, 4096);
        w->text(x1 + (BUTTON_W - width) / 2, y1 + 16, box.names[i], n, 4096, black, 0);
    }
}

void Draw_Box(const Window_Presenter *w, const Modal_Box &box, const std::string &title,
              const std::vector<std::string> &lines) {
    const int black = 0, white = _Pack_Colour(255, 255, 255);
    w->rect(box.x1, box.y1, box.x2, box.y2, _Pack_Colour(236, 233, 216));
    w->rect(box.x1, box.y1, box.x2, box.y1 + BAND - 1, _Pack_Colour(10, 36, 106));
    Frame(w, box.x1, box.y1, box.x2, box.y2, black);
    w->text(box.x1 + 8, box.y1 + 16, title.c_str(), (int)title.size(), 4096, white, 0);
    int y = box.y1 + BAND + 14 + 12;
    for (const std::string &line : lines) {
        w->text(box.x1 + MARGIN, y, line.c_str(), (int)line.size(), 4096, black, 0);
        y += LINE;
    }
    Draw_Buttons(w, box);
}

int Hit_Button(const Modal_Box &box, int x, int y) {
    for (int i = 0; i < box.count; i++)
        if (x >= box.bx[i] && x < box.bx[i] + BUTTON_W && y >= box.by && y < box.by + BUTTON_H)
            return i;
    return -1;
}

// The script still runs while its queue holds input not yet reported (keys a wait has
// reported stay queued for getkey; a click a field editor put back is the user's own).
int Script_Has_Input(void) {
    Input_Event e;
    for (size_t i = 0; Peek_Scripted_Input_At(i, &e); i++)
        if (!e.reported)
            return 1;
    return 0;
}

// A screenshot (with the waits before it) queued right behind the box is taken while it
// shows; the next box takes the next one.
void Take_Queued_Screenshot(const Window_Presenter *w) {
    Input_Event e;
    size_t i = 0;
    while (Peek_Scripted_Input_At(i, &e) && e.kind == INPUT_KEY && e.reported)
        i++;
    size_t first = i;
    while (Peek_Scripted_Input_At(i, &e) && e.kind == INPUT_WAIT)
        i++;
    if (!Peek_Scripted_Input_At(i, &e) || e.kind != INPUT_SCREENSHOT)
        return;
    for (size_t k = first; k <= i; k++)
        Take_Scripted_Input_At(first);
    if (w->screenshot(e.text.c_str()) != 0)
        Append_Message_Log("SCREENSHOT unavailable\n");
}

// The user's answer: the index of the button taken.
int Wait_For_Button(const Window_Presenter *w, Modal_Box *box, int escape) {
    int pressed = -1, pressed_here = 0;
    for (;;) {
        Input_Event e;
        if (!w->next_input(&e, 200))
            continue;
        if (e.kind == INPUT_KEY) {
            int focus = box->focus;
            if (e.value == 13)
                return box->focus;
            if (e.value == 27)
                return escape;
            if (e.value == 9 || e.value == 333 || e.value == 336)
                focus = (focus + 1) % box->count;
            else if (e.value == 331 || e.value == 328)
                focus = (focus + box->count - 1) % box->count;
            if (focus != box->focus) {
                box->focus = focus;
                Draw_Buttons(w, *box);
                w->flush();
            }
            continue;
        }
        // The mouse stays known to the program (a release after the press that opened the
        // box must not leave the button down).
        if (e.kind == INPUT_MOVE || e.kind == INPUT_PRESS || e.kind == INPUT_RELEASE ||
            e.kind == INPUT_RPRESS || e.kind == INPUT_RRELEASE || e.kind == INPUT_LEAVE)
            _Apply_Input(e);
        if (e.kind == INPUT_PRESS) {
            pressed = Hit_Button(*box, e.x, e.y);
            pressed_here = 1;
        } else if (e.kind == INPUT_RELEASE && !pressed_here) {
            // The release of the click that brought the box: its press may wait for it.
            _Release_Put_Back_Press();
        } else if (e.kind == INPUT_RELEASE) {
            int hit = Hit_Button(*box, e.x, e.y);
            if (hit >= 0 && hit == pressed)
                return hit;
            pressed = -1;
        }
    }
}

} // namespace

int Event_Script_Running(void) {
    return Script_Has_Input();
}

// Shows the box in the window when one is open: the button the user took (0 OK or Ja, 1
// Nein), or -1 when it did not wait (headless, a running script, a scripted answer).
static int _Show_In_Window(const std::string &title, const std::vector<std::string> &lines,
                           int question, int focus, int scripted) {
    const Window_Presenter *w = Active_Window_Presenter();
    if (!w)
        return -1;
    int wait = !scripted && !Script_Has_Input();
    const std::vector<std::string> shown = Wrap_Lines(lines, Screen_Width(), MARGIN);
    Modal_Box box = Place_Box(title, shown, question, focus);
    int cx1, cy1, cx2, cy2, buffered = _Drawing_Buffered();
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    Lock_Platform_Drawing();
    if (buffered)
        w->buffer(0);
    w->set_clip(0, 0, (NPIXEL_X > 0 ? NPIXEL_X : 1024) - 1, (NPIXEL_Y > 0 ? NPIXEL_Y : 768) - 1);
    int saved = w->save_rect(box.x1, box.y1, box.x2, box.y2);
    Draw_Box(w, box, title, shown);
    Unlock_Platform_Drawing();
    w->flush();
    int answer = -1;
    if (wait)
        answer = Wait_For_Button(w, &box, question ? 1 : 0);
    else
        Take_Queued_Screenshot(w);
    Lock_Platform_Drawing();
    if (saved)
        w->restore_rect(saved);
    w->set_clip(cx1, cy1, cx2, cy2);
    if (buffered)
        w->buffer(1);
    Unlock_Platform_Drawing();
    w->flush();
    return answer;
}

void Draw_Message(void) {
    Record_Platform_Name("Draw_Message");
    _Show_In_Window(_title, _lines, 0, 0, 0);
    _Log_Box("MESSAGE", _title, _lines, "OK");
}

// preselect: the button focused first (non-zero Ja, 0 Nein).
static int _Ask(int preselect) {
    int yes = 0;
    int scripted = Take_Scripted_Answer(&yes);
    int taken = _Show_In_Window(_title, _lines, 1, preselect ? 0 : 1, scripted);
    if (taken >= 0)
        yes = taken == 0;
    _Log_Box("QUESTION", _title, _lines, yes ? "yes" : "no");
    return yes;
}

int Answer_is_Yes(void) {
    Record_Platform_Name("Answer_is_Yes");
    return _Ask(1);
}

int Answer_is_Yes(int preselect) {
    Record_Platform_Call("Answer_is_Yes", "%d", preselect);
    return _Ask(preselect);
}

// The text is split at its line feeds; a final line feed gives no empty last line.
void PrintMessage(const char *text) {
    Record_Platform_Call("PrintMessage", "%s", Quote_Platform_Text(text).c_str());
    std::vector<std::string> lines;
    std::string rest = text ? text : "";
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find('\n', start);
        if (end == std::string::npos)
            end = rest.size();
        lines.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    _Show_In_Window("", lines, 0, 0, 0);
    _Log_Box("MESSAGE", "", lines, "OK");
}

void _Reset_Message_State(void) {
    _title.clear();
    _lines.clear();
    _shown_handle = 0;
    _shown = 0;
}

// A box that does not wait (the wait box): logged when shown; in a window it is drawn centred
// over what is there, and Quit_Message puts the pixels back.

void Show_Message(void) {
    Record_Platform_Name("Show_Message");
    _Log_Box("MESSAGE SHOWN", _title, _lines, "(no wait)");
    const Window_Presenter *window = Active_Window_Presenter();
    if (window && !_shown) {
        const std::vector<std::string> shown = Wrap_Lines(_lines, Screen_Width(), 20);
        int width = 40, height = 20 + 14 * (int)shown.size();
        for (const std::string &line : shown)
            if ((int)line.size() * 8 + 40 > width)
                width = (int)line.size() * 8 + 40;
        int x1 = (NPIXEL_X - width) / 2, y1 = (NPIXEL_Y - height) / 2;
        int x2 = x1 + width - 1, y2 = y1 + height - 1;
        _shown_handle = window->save_rect(x1, y1, x2, y2);
        window->rect(x1, y1, x2, y2, _Pack_Colour(236, 233, 216));
        window->line(x1, y1, x2, y1, 0, 0);
        window->line(x2, y1, x2, y2, 0, 0);
        window->line(x2, y2, x1, y2, 0, 0);
        window->line(x1, y2, x1, y1, 0, 0);
        int y = y1 + 20;
        for (const std::string &line : shown) {
            window->text(x1 + 20, y, line.c_str(), (int)line.size(), 4096, 0, 0);
            y += 14;
        }
        window->flush();
    }
    _shown = 1;
}

void Quit_Message(void) {
    Record_Platform_Name("Quit_Message");
    const Window_Presenter *window = Active_Window_Presenter();
    if (window && _shown && _shown_handle) {
        window->restore_rect(_shown_handle);
        window->flush();
    }
    if (_shown)
        Append_Message_Log("MESSAGE SHOWN = quit\n");
    _shown_handle = 0;
    _shown = 0;
}
