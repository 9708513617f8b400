// Shared inside the platform layer only: the call recorder, injected failures and the
// event-script queues the stand-ins draw their answers from.
#pragma once
#include <cstdio>
#include <string>

// Recording. Record_Platform_Call forms its arguments (quoted texts, lengths) only while the
// call log is kept: a list's thousands of layout commands would otherwise format them for
// nothing.
void Keep_Platform_Call(const char *name, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
#define Record_Platform_Call(...)                                                                  \
    do {                                                                                           \
        if (Platform_Calls_Kept())                                                                 \
            Keep_Platform_Call(__VA_ARGS__);                                                       \
    } while (0)
// Non-zero while the call log is kept.
int Platform_Calls_Kept(void);
// Records a call without arguments.
void Record_Platform_Name(const char *name);
// Quotes a text for a record: "text" with \ and " escaped, or null.
std::string Quote_Platform_Text(const char *text);

// Injected failures: non-zero (and one failure used up) when the call is to fail.
int Take_Platform_Failure(const char *name);
// Runs the hook set for the named call (Hook_Next_Platform_Call), once: the one set for
// "<name> <detail>" first, else the one for the name.
void Run_Platform_Hook(const char *name, const char *detail = nullptr);

// Event script. Sheet identifiers and input lines share one queue.
enum Input_Kind {
    INPUT_ID,         // value: what Edit_Prop_Sheet returns
    INPUT_MOVE,       // x, y
    INPUT_PRESS,      // left button down
    INPUT_RELEASE,    // left button up
    INPUT_RPRESS,     // right button down
    INPUT_RRELEASE,   // right button up
    INPUT_WHEEL,      // value: signed count
    INPUT_KEY,        // value: key code
    INPUT_WAIT,       // value: milliseconds
    INPUT_SCREENSHOT, // text: PNG file
    INPUT_LEAVE       // the pointer left the window (real input only)
};
struct Input_Event {
    int kind;
    int x, y, value;
    std::string text;
    // A key a wait has reported once: later waits look past it. Also the press a field
    // editor put back: input the user gave already, which is no script still running.
    int reported;
};
// The event heading the queue without taking it; 0 when none is queued.
int Peek_Scripted_Input(Input_Event *event);
// Takes the event heading the queue; 0 when none is queued.
int Take_Scripted_Input(Input_Event *event);
// The same at a place of the queue, and marking a key there as reported.
int Peek_Scripted_Input_At(size_t index, Input_Event *event);
void Take_Scripted_Input_At(size_t index);
void Mark_Scripted_Key_Reported(size_t index);
// Puts an event into the queue before the one at index (at the end past the last).
void Insert_Scripted_Input_At(size_t index, const Input_Event &event);
// Puts an event back at the head of the queue, to be taken next.
void Put_Back_Scripted_Input(const Input_Event &event);
// 1 while the event script still holds input not yet reported: a window then does not wait
// for the user (message boxes, the list viewer).
int Event_Script_Running(void);
// Next scripted sheet event; 0 with *event unchanged when none is queued.
int Take_Scripted_Event(int *event);
// Next scripted menu choice ("" for none) and special character; 0 when none is queued.
int Take_Scripted_Menu(std::string *choice);
int Take_Scripted_Char(int *code);
// An input line of the script ("move", "click", "key", ...): 1 understood and queued through
// Queue_Scripted_Input, -1 a known word with bad arguments, 0 not an input line.
int Parse_Input_Line(const char *line);
void Queue_Scripted_Input(const Input_Event &event);
void Queue_Scripted_Menu(const std::string &choice);
void Queue_Scripted_Char(int code);
// Splits an event-script file into lines of any length (up to 65,536 characters; a longer one
// is not understood) and queues each; name is the file's name in the stderr reports.
void _Read_Event_Script(FILE *script, const char *name);
// Next scripted answer; 0 with *yes unchanged when none is queued.
int Take_Scripted_Answer(int *yes);
// Next scripted file choice; 0 when none is queued, else 1 with *path set ("" = cancelled).
int Take_Scripted_File(std::string *path);

// Message log (YRD_MESSAGE_LOG, or stderr): appends the text as it is.
void Append_Message_Log(const std::string &text);

// Frame: runs the close callback; 0 when none is set, else 1 with *result its answer.
int Run_Frame_Close_Function(int *result);

// Parts of Reset_Platform_State kept by the stand-in files.
void _Reset_Env_State(void);
void _Reset_Gui_State(void);
void _Reset_Message_State(void);
void _Reset_Oli_State(void);
void _Reset_Input_State(void);

// Sheet controls the input side hit-tests: the identifier of the newest control of the newest
// sheet under (x, y) that ends the edit on a click (button, register member, escape area), or
// on a move for an escape area with the mouse-move flag; 0 when none.
int _Hit_Sheet_Control(int x, int y, int on_move);
// Identifier of the break (Esc) or OK (Enter) button of the newest sheet; 0 when none.
int _Sheet_Break_Button(void);
int _Sheet_Ok_Button(void);
// Runs the draw callback of a scrollable area control when it is on; 0 when handle is none.
int _Area_Change_Activity(int handle, int state);
// Non-zero while pxBuff has the drawing off-screen.
int _Drawing_Buffered(void);
// Current font's cell and glyph width.
int _Font_Cell(void);
// The font pxText draws in now.
int _Current_Font(void);

// Review canvas of the screen pictures (review_canvas.cpp): the drawing calls paint into it.
void _Reset_Canvas(void);
void _Canvas_Rect(int x1, int y1, int x2, int y2, int colour);
void _Canvas_Polygon(int n, const int *xs, const int *ys, int colour);
void _Canvas_Line(int x1, int y1, int x2, int y2, int width, int colour);
void _Canvas_Circle(int x, int y, int r, int colour);
void _Canvas_Mask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row,
                  int colour);
