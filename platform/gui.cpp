// GUI library, headless: the window, drawing, colours, fonts, property sheets, help, the
// list viewer and the file selection dialog. Nothing is shown; every call is recorded.
//
// Property sheets. Each Define_Prop_Sheet starts a new sheet on a stack (a dialog opened
// from the main window stands on top of it); controls go to the newest sheet, and
// Edit_Prop_Sheet runs the newest one. A run takes its events from the event script:
//   - a scripted event: Edit_Prop_Sheet returns it (any identifier is accepted);
//   - no event left, and the sheet has a break button (one with the face
//     SYMBOLIC_BREAK_RASTER): the user broke the dialog off, so its identifier is returned;
//   - no event left and no break button (the main window): the user closes the frame. The
//     close callback runs (its question takes the scripted or default answer), and since no
//     further event can ever come, the process ends with status 0, as a run left without
//     saving ends.
// Every outcome is also written to the message log as "SHEET <title> = <identifier>".
#include "platform/platform_internal.h"
#include "platform/ruvowin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Window.

int NPIXEL_X = 0, NPIXEL_Y = 0;
static const int _WINDOW_WIDTH = 1024, _WINDOW_HEIGHT = 768;

void Init_Grafik_Mode(void) {
    Record_Platform_Name("Init_Grafik_Mode");
    NPIXEL_X = _WINDOW_WIDTH;
    NPIXEL_Y = _WINDOW_HEIGHT;
}

void Exit_Grafik_Mode(void) {
    Record_Platform_Name("Exit_Grafik_Mode");
}

void Init_RFont(void) {
    Record_Platform_Name("Init_RFont");
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("Init_Mouse_Move_Restriction", "%d, %d, %d, %d", x1, y1, x2, y2);
}

void Init_Mouse_Position(int x, int y) {
    Record_Platform_Call("Init_Mouse_Position", "%d, %d", x, y);
}

// Drawing.

void pxFgc(int colour) {
    Record_Platform_Call("pxFgc", "%d", colour);
}

void pxRect(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("pxRect", "%d, %d, %d, %d", x1, y1, x2, y2);
}

void pxText(int x, int y, const char *text, int n) {
    std::string shown = text ? text : "";
    if (n >= 0 && (size_t)n < shown.size())
        shown.resize((size_t)n);
    Record_Platform_Call("pxText", "%d, %d, %s, %d", x, y,
                         text ? Quote_Platform_Text(shown.c_str()).c_str() : "null", n);
}

void pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int flag,
                          int r, int g, int b) {
    Record_Platform_Call("pxDrawTransparentDIB", "%s, %d, %d, %d, %d, %d, %d, %d, %d, %d",
                         Quote_Platform_Text(file).c_str(), x1, y1, x2, y2, mode, flag, r, g, b);
}

void pxDrawPartialTransparentDIB(const char *file, int sx, int sy, int sw, int sh, int x1, int y1,
                                 int x2, int y2, int mode, int flag, int r, int g, int b) {
    Record_Platform_Call(
        "pxDrawPartialTransparentDIB", "%s, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d",
        Quote_Platform_Text(file).c_str(), sx, sy, sw, sh, x1, y1, x2, y2, mode, flag, r, g, b);
}

void Draw_RPC_File(const char *file, int x, int y) {
    Record_Platform_Call("Draw_RPC_File", "%s, %d, %d", Quote_Platform_Text(file).c_str(), x, y);
}

// Colours: the index of a colour is its packed RGB value, so every colour has one.

static int _Clamp_Byte(int v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

static int _Pack(int r, int g, int b) {
    return _Clamp_Byte(r) + 256 * _Clamp_Byte(g) + 65536 * _Clamp_Byte(b);
}

int WHITE_CI = 0xFFFFFF;
int BLACK_CI = 0;
int BUTTON_CI = 0xC0C0C0;

int Nearest_Color_Index(int r, int g, int b) {
    Record_Platform_Call("Nearest_Color_Index", "%d, %d, %d", r, g, b);
    return _Pack(r, g, b);
}

int Nearest_RGB_Color(int r, int g, int b) {
    Record_Platform_Call("Nearest_RGB_Color", "%d, %d, %d", r, g, b);
    return _Pack(r, g, b);
}

int GetYRDColor(int code) {
    Record_Platform_Call("GetYRDColor", "%d", code);
    return _Pack(192, 192, 192);
}

// Raster fonts.

void Pop_RFont(int font) {
    Record_Platform_Call("Pop_RFont", "%d", font);
}

void Push_RFont(void) {
    Record_Platform_Name("Push_RFont");
}

// Property sheets.

static Button_Face_Raster _break_face = {32, 21, 0, nullptr, 0};
static Button_Face_Raster _ok_face = {32, 21, 0, nullptr, 0};
Button_Face_Raster *const SYMBOLIC_BREAK_RASTER = &_break_face;
Button_Face_Raster *const SYMBOLIC_OK_RASTER = &_ok_face;

enum _Control_Kind { _REGISTER, _MEMBER, _ESCAPE_AREA, _BUTTON, _HELP, _TEXT };

struct _Control {
    int handle;       // what the Add_ call returned
    int kind;         // _Control_Kind
    int id;           // identifier that ends the edit (0 for registers, help and texts)
    int active;       // 1 on, 0 off
    int is_break;     // a button with the break face
    std::string text; // help key, text or tooltip
};

struct _Sheet {
    std::string title;
    std::vector<_Control> controls;
};

static std::vector<_Sheet> _sheets;
// Handles start far above the small numbers callers use as markers (-1, 9999).
static int _next_handle = 100000;
static PS_Call_Sometimes_Fct _call_sometimes = nullptr;

void Init_Prop_Sheets(void) {
    Record_Platform_Name("Init_Prop_Sheets");
}

void Exit_Prop_Sheets(void) {
    Record_Platform_Name("Exit_Prop_Sheets");
    _sheets.clear();
}

void Set_NoFrameFlag_to_Next_PropSheet(void) {
    Record_Platform_Name("Set_NoFrameFlag_to_Next_PropSheet");
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("Set_Prop_Sheet_Screen_Base", "%d, %d, %d, %d", x1, y1, x2, y2);
}

// The rectangle keeps its size and is shifted left/up when it sticks out at the right or
// bottom, then right/down when it sticks out at the left or top.
void Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2) {
    if (!x1 || !y1 || !x2 || !y2)
        return;
    Record_Platform_Call("Check_Prop_Sheet_Frames", "%d, %d, %d, %d", *x1, *y1, *x2, *y2);
    int width = NPIXEL_X > 0 ? NPIXEL_X : _WINDOW_WIDTH;
    int height = NPIXEL_Y > 0 ? NPIXEL_Y : _WINDOW_HEIGHT;
    int dx = 0, dy = 0;
    if (*x2 > width - 1)
        dx = width - 1 - *x2;
    if (*x1 + dx < 0)
        dx = -*x1;
    if (*y2 > height - 1)
        dy = height - 1 - *y2;
    if (*y1 + dy < 0)
        dy = -*y1;
    *x1 += dx;
    *x2 += dx;
    *y1 += dy;
    *y2 += dy;
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int flags, const char *title,
                      int controls, int mode) {
    Record_Platform_Call("Define_Prop_Sheet", "%d, %d, %d, %d, %d, %d, %s, %d, %d", x1, y1, x2, y2,
                         frame, flags, Quote_Platform_Text(title).c_str(), controls, mode);
    _Sheet sheet;
    sheet.title = title ? title : "";
    _sheets.push_back(sheet);
    return 0;
}

// Adds a control to the newest sheet; -1 when no sheet is defined.
static int _Add_Control(int kind, int id, int is_break, const char *text) {
    if (_sheets.empty())
        return -1;
    _Control control = {_next_handle++, kind, id, 1, is_break, text ? text : ""};
    _sheets.back().controls.push_back(control);
    return control.handle;
}

static _Control *_Find_Control(int handle) {
    for (_Sheet &sheet : _sheets)
        for (_Control &control : sheet.controls)
            if (control.handle == handle)
                return &control;
    return nullptr;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int height) {
    Record_Platform_Call("Add_Register_to_PS", "%d, %d, %d, %d, %d", x1, y1, x2, y2, height);
    return _Add_Control(_REGISTER, 0, 0, nullptr);
}

int Add_Member_to_Register(int reg, int x1, int x2, int mode, int id) {
    Record_Platform_Call("Add_Member_to_Register", "%d, %d, %d, %d, %d", reg, x1, x2, mode, id);
    return _Add_Control(_MEMBER, id, 0, nullptr);
}

void Set_Selected_Register_Member(int member) {
    _Control *control = _Find_Control(member);
    Record_Platform_Call("Set_Selected_Register_Member", "%d", control ? control->id : -1);
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int mode, int id) {
    Record_Platform_Call("Add_Escape_Area_to_PS", "%d, %d, %d, %d, %d, %d", x1, y1, x2, y2, mode,
                         id);
    return _Add_Control(_ESCAPE_AREA, id, 0, nullptr);
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    _Control *control = _Find_Control(area);
    Record_Platform_Call("Set_Escape_Area_to_MouseMoveEvent", "%d, %d", control ? control->id : -1,
                         on);
}

int Add_Single_Button_to_PS(int x, int y, int mode, int id, int flags,
                            const Button_Face_Raster *face, int extra) {
    const char *face_name = face == SYMBOLIC_BREAK_RASTER ? "SYMBOLIC_BREAK_RASTER"
                            : face == SYMBOLIC_OK_RASTER  ? "SYMBOLIC_OK_RASTER"
                            : face                        ? "face"
                                                          : "null";
    Record_Platform_Call("Add_Single_Button_to_PS", "%d, %d, %d, %d, %d, %s, %d", x, y, mode, id,
                         flags, face_name, extra);
    return _Add_Control(_BUTTON, id, face == SYMBOLIC_BREAK_RASTER, nullptr);
}

int Add_Help_to_PS(int x, int y, const char *key) {
    Record_Platform_Call("Add_Help_to_PS", "%d, %d, %s", x, y, Quote_Platform_Text(key).c_str());
    return _Add_Control(_HELP, 0, 0, key);
}

void Fill_Stringlist_of_PS(int list, int colour, const char *text) {
    Record_Platform_Call("Fill_Stringlist_of_PS", "%d, %d, %s", list, colour,
                         Quote_Platform_Text(text).c_str());
}

int Add_Text_to_PS(int x, int y, const char *text) {
    Record_Platform_Call("Add_Text_to_PS", "%d, %d, %s", x, y, Quote_Platform_Text(text).c_str());
    return _Add_Control(_TEXT, 0, 0, text);
}

void Set_Comment_to_Button_PS(int button, const char *text) {
    _Control *control = _Find_Control(button);
    Record_Platform_Call("Set_Comment_to_Button_PS", "%d, %s", control ? control->id : -1,
                         Quote_Platform_Text(text).c_str());
    if (control)
        control->text = text ? text : "";
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
    _Control *control = _Find_Control(button);
    Record_Platform_Call("Move_Mouse_Cursor_to_Button_of_PS", "%d, %d, %d",
                         control ? control->id : -1, dx, dy);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) {
    Record_Platform_Call("Set_Prop_Sheet_Edit_Float_Auto_Mode", "%d", on);
}

// Records the identifier of the control (-1 for an unknown handle), not the handle.
void Change_Activity_PS(int handle, int state) {
    _Control *control = _Find_Control(handle);
    Record_Platform_Call("Change_Activity_PS", "%d, %d", control ? control->id : -1, state);
    if (control)
        control->active = state > 0;
}

void Activate_Prop_Sheet(void) {
    Record_Platform_Name("Activate_Prop_Sheet");
}

void Prop_Sheet_Displacement(int *dx, int *dy) {
    Record_Platform_Name("Prop_Sheet_Displacement");
    if (dx)
        *dx = 0;
    if (dy)
        *dy = 0;
}

static void _Log_Sheet_Event(const std::string &title, int event, const char *why) {
    char line[64];
    snprintf(line, sizeof line, " = %d%s\n", event, why);
    Append_Message_Log("SHEET " + title + line);
}

int Edit_Prop_Sheet(void) {
    std::string title = _sheets.empty() ? "" : _sheets.back().title;
    Record_Platform_Call("Edit_Prop_Sheet", "%s", Quote_Platform_Text(title.c_str()).c_str());
    if (_sheets.empty())
        return -1;
    if (_call_sometimes)
        _call_sometimes();
    int event;
    if (Take_Scripted_Event(&event)) {
        _Log_Sheet_Event(title, event, "");
        return event;
    }
    for (const _Control &control : _sheets.back().controls) {
        if (control.kind == _BUTTON && control.is_break) {
            _Log_Sheet_Event(title, control.id, " (no more events: break)");
            return control.id;
        }
    }
    Append_Message_Log("SHEET " + title + " = no more events: frame closed\n");
    int answer;
    if (Run_Frame_Close_Function(&answer)) {
        char line[64];
        snprintf(line, sizeof line, "CLOSE = %d\n", answer);
        Append_Message_Log(line);
    }
    Append_Message_Log("END no more events, left without saving\n");
    exit(0);
}

void Undefine_Prop_Sheet(void) {
    Record_Platform_Name("Undefine_Prop_Sheet");
    if (!_sheets.empty())
        _sheets.pop_back();
}

void Set_CallSometimesFunc_to_PS(PS_Call_Sometimes_Fct fn) {
    Record_Platform_Call("Set_CallSometimesFunc_to_PS", "%s", fn ? "function" : "null");
    _call_sometimes = fn;
}

PS_Call_Sometimes_Fct Get_CallSometimesFunc_of_PS(void) {
    return _call_sometimes;
}

// Help and lists.

void Init_Helpview(const char *dir, const char *file) {
    Record_Platform_Call("Init_Helpview", "%s, %s", Quote_Platform_Text(dir).c_str(),
                         Quote_Platform_Text(file).c_str());
}

void Helpview(const char *topic) {
    Record_Platform_Call("Helpview", "%s", Quote_Platform_Text(topic).c_str());
}

void Quick_OLI_View(const char *component, const char *list) {
    Record_Platform_Call("Quick_OLI_View", "%s, %s", Quote_Platform_Text(component).c_str(),
                         Quote_Platform_Text(list).c_str());
}

void Quick_OLI_Print(const char *component, const char *list) {
    Record_Platform_Call("Quick_OLI_Print", "%s, %s", Quote_Platform_Text(component).c_str(),
                         Quote_Platform_Text(list).c_str());
}

// File selection.

void InitYRDGetFileNameEx(YRD_File_Dialog *dialog, const char *title, const char *dir,
                          const char *filter, const char *pattern, char *name, int size,
                          int flags) {
    Record_Platform_Call("InitYRDGetFileNameEx", "%s, %s, %s, %s, %d, %d",
                         Quote_Platform_Text(title).c_str(), Quote_Platform_Text(dir).c_str(),
                         Quote_Platform_Text(filter).c_str(), Quote_Platform_Text(pattern).c_str(),
                         size, flags);
    if (!dialog)
        return;
    *dialog = YRD_File_Dialog{title, dir, filter, pattern, name, size, flags};
}

// A scripted path that does not fit the caller's buffer is not cut: the dialog counts as
// cancelled.
int YRDGetFileNameEx(YRD_File_Dialog *dialog) {
    Record_Platform_Call("YRDGetFileNameEx", "%s",
                         dialog ? Quote_Platform_Text(dialog->title).c_str() : "null");
    std::string path;
    if (!dialog || !dialog->name || dialog->size < 1 || !Take_Scripted_File(&path) ||
        path.empty() || path.size() >= (size_t)dialog->size) {
        Append_Message_Log("FILE = cancel\n");
        return 1;
    }
    memcpy(dialog->name, path.c_str(), path.size() + 1);
    Append_Message_Log("FILE = " + path + "\n");
    return 0;
}

void _Reset_Gui_State(void) {
    NPIXEL_X = NPIXEL_Y = 0;
    WHITE_CI = 0xFFFFFF;
    BLACK_CI = 0;
    BUTTON_CI = 0xC0C0C0;
    _sheets.clear();
    _next_handle = 100000;
    _call_sometimes = nullptr;
}

// Section sketches and the wait box of the cross-section program.

void pxFill(int n, const int *xs, const int *ys) {
    std::string points;
    for (int i = 0; xs && ys && i < n; ++i) {
        char pair[48];
        snprintf(pair, sizeof pair, "%s%d %d", i ? ", " : "", xs[i], ys[i]);
        points += pair;
    }
    Record_Platform_Call("pxFill", "%d, [%s]", n, points.c_str());
}

void pxLine(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("pxLine", "%d, %d, %d, %d", x1, y1, x2, y2);
}

void pxQVwp(int *x1, int *y1, int *x2, int *y2) {
    Record_Platform_Name("pxQVwp");
    if (x1)
        *x1 = 0;
    if (y1)
        *y1 = 0;
    if (x2)
        *x2 = NPIXEL_X > 0 ? NPIXEL_X - 1 : 1023;
    if (y2)
        *y2 = NPIXEL_Y > 0 ? NPIXEL_Y - 1 : 767;
}

void pxView(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("pxView", "%d, %d, %d, %d", x1, y1, x2, y2);
}

void Set_Lineal_Type(int type) {
    Record_Platform_Call("Set_Lineal_Type", "%d", type);
}

void Set_Lineal_Color(int colour1, int colour2, int mode) {
    Record_Platform_Call("Set_Lineal_Color", "%d, %d, %d", colour1, colour2, mode);
}

void Set_Lineal_Viewport(int kind, int x1, int y1, int x2, int y2) {
    Record_Platform_Call("Set_Lineal_Viewport", "%d, %d, %d, %d, %d", kind, x1, y1, x2, y2);
}

static Lineal_To_Pixel_Fct _lineal_to_x, _lineal_to_y;
static Lineal_From_Pixel_Fct _lineal_from_x, _lineal_from_y;

void Set_Lineal_Transform(Lineal_To_Pixel_Fct across_to_x, Lineal_To_Pixel_Fct height_to_y,
                          Lineal_From_Pixel_Fct x_to_across, Lineal_From_Pixel_Fct y_to_height) {
    Record_Platform_Name("Set_Lineal_Transform");
    _lineal_to_x = across_to_x;
    _lineal_to_y = height_to_y;
    _lineal_from_x = x_to_across;
    _lineal_from_y = y_to_height;
}

// The ruler asks the four conversions for the corners of its viewport; the record shows
// what they gave, so a test sees the transform the caller installed.
void Draw_Lineal(void) {
    if (_lineal_to_x && _lineal_to_y && _lineal_from_x && _lineal_from_y)
        Record_Platform_Call("Draw_Lineal", "%d, %d, %g, %g", _lineal_to_x(0.0f),
                             _lineal_to_y(0.0f), (double)_lineal_from_x(0),
                             (double)_lineal_from_y(0));
    else
        Record_Platform_Name("Draw_Lineal");
}

void Show_Message(void) {
    Record_Platform_Name("Show_Message");
}

void Quit_Message(void) {
    Record_Platform_Name("Quit_Message");
}
