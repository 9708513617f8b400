// Message boxes, headless: a box is built with Init_Message, Set_Message_Title and
// Fill_Message and then "shown" by writing it to the message log (the file named by
// YRD_MESSAGE_LOG, appended, or stderr). Questions take their answer from the event script
// and log it; without a scripted answer the answer is no.
//
// Log form, one box:
//   MESSAGE <title>          (QUESTION for Answer_is_Yes)
//   | <line>                 (one per line of the box)
//   = OK                     (= yes / = no for a question)
#include "platform/platform_internal.h"
#include "platform/presenter.h"
#include "platform/ruvowin.h"

#include <cstdio>
#include <cstdlib>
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

void Draw_Message(void) {
    Record_Platform_Name("Draw_Message");
    _Log_Box("MESSAGE", _title, _lines, "OK");
}

static int _Ask(void) {
    int yes = 0;
    Take_Scripted_Answer(&yes);
    _Log_Box("QUESTION", _title, _lines, yes ? "yes" : "no");
    return yes;
}

int Answer_is_Yes(void) {
    Record_Platform_Name("Answer_is_Yes");
    return _Ask();
}

int Answer_is_Yes(int preselect) {
    Record_Platform_Call("Answer_is_Yes", "%d", preselect);
    return _Ask();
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
int _Pack_Colour(int r, int g, int b);

void Show_Message(void) {
    Record_Platform_Name("Show_Message");
    _Log_Box("MESSAGE SHOWN", _title, _lines, "(no wait)");
    const Window_Presenter *window = Active_Window_Presenter();
    if (window && !_shown) {
        int width = 40, height = 20 + 14 * (int)_lines.size();
        for (const std::string &line : _lines)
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
        for (const std::string &line : _lines) {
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
