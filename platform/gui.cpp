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
#include "platform/presenter.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Window.

int NPIXEL_X = 0, NPIXEL_Y = 0;
static const int _WINDOW_WIDTH = 1024, _WINDOW_HEIGHT = 768;

int _Choose_Presenter(int width, int height);
void _Close_Presenter(void);

// The presenter is chosen here and nowhere before: a refresh never opens the window.
void Init_Grafik_Mode(void) {
    Record_Platform_Name("Init_Grafik_Mode");
    NPIXEL_X = _WINDOW_WIDTH;
    NPIXEL_Y = _WINDOW_HEIGHT;
    if (_Choose_Presenter(_WINDOW_WIDTH, _WINDOW_HEIGHT))
        Append_Message_Log("WINDOW 1024x768 mapped\n");
}

void Exit_Grafik_Mode(void) {
    Record_Platform_Name("Exit_Grafik_Mode");
    _Close_Presenter();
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

// Drawing. The core keeps the drawing state (colour, clip, line style, off-screen flag) and
// hands resolved calls to the presenter when a window is open.

namespace {

struct Draw_State {
    int colour;
    int cx1, cy1, cx2, cy2; // clip, inclusive
    int dotted;
    int buffered;
    int next_save;
};

Draw_State draw = {0, 0, 0, 1023, 767, 0, 0, 0};

struct Graphic_Text {
    double height, expansion, spacing, angle;
};

Graphic_Text _graphic_text = {12.0, 1.0, 0.0, 0.0};

} // namespace

// The busy animation draws from a second thread: the calls it shares with the GUI thread
// (off-screen state, saved rectangles, bitmaps, flushes) take this lock, and a whole frame
// of the animation holds it.
static std::recursive_mutex _drawing_lock;

void Lock_Platform_Drawing(void) {
    _drawing_lock.lock();
}

void Unlock_Platform_Drawing(void) {
    _drawing_lock.unlock();
}

static const Window_Presenter *_Presenter(void) {
    return Active_Window_Presenter();
}

int Presenter_Text_Width(const Window_Presenter *presenter, const char *text, int n, int font) {
    if (presenter && presenter->text_width)
        return presenter->text_width(text, n, font);
    int length = text ? (int)strlen(text) : 0;
    if (n < 0 || n > length)
        n = length;
    int small = (font & 0xFFFF) == 4098;
    return n > 0 ? n * (small ? 6 : 8) - (small ? 2 : 3) : 0;
}

int _Resolve_Colour(int colour);
int _Pack_Colour(int r, int g, int b);

void pxFgc(int colour) {
    Record_Platform_Call("pxFgc", "%d", colour);
    draw.colour = colour;
}

int pxQFgc(void) {
    return draw.colour;
}

void pxView(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("pxView", "%d, %d, %d, %d", x1, y1, x2, y2);
    draw.cx1 = x1 < x2 ? x1 : x2;
    draw.cx2 = x1 < x2 ? x2 : x1;
    draw.cy1 = y1 < y2 ? y1 : y2;
    draw.cy2 = y1 < y2 ? y2 : y1;
    if (_Presenter())
        _Presenter()->set_clip(draw.cx1, draw.cy1, draw.cx2, draw.cy2);
}

void pxQVwp(int *x1, int *y1, int *x2, int *y2) {
    if (x1)
        *x1 = draw.cx1;
    if (y1)
        *y1 = draw.cy1;
    if (x2)
        *x2 = draw.cx2;
    if (y2)
        *y2 = draw.cy2;
}

void pxRect(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("pxRect", "%d, %d, %d, %d", x1, y1, x2, y2);
    _Canvas_Rect(x1, y1, x2, y2, draw.colour);
    if (_Presenter())
        _Presenter()->rect(x1, y1, x2, y2, _Resolve_Colour(draw.colour));
}

void pxSULn(int pattern) {
    Record_Platform_Call("pxSULn", "%d", pattern);
    draw.dotted = 1;
}

// Style 0 solid; the patterns (2, 4 hidden edges, 5) are drawn dashed in the window.
void pxSLn(int style) {
    Record_Platform_Call("pxSLn", "%d", style);
    draw.dotted = style > 0 ? (style == 1 ? 3 : style) : 0;
}

void pxLine(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("pxLine", "%d, %d, %d, %d", x1, y1, x2, y2);
    if (_Presenter())
        _Presenter()->line(x1, y1, x2, y2, _Resolve_Colour(draw.colour), draw.dotted);
}

static std::string _Shown_Text(const char *text, int n) {
    std::string shown = text ? text : "";
    if (n >= 0 && (size_t)n < shown.size())
        shown.resize((size_t)n);
    return shown;
}

int _Current_Font(void);

void pxText(int x, int y, const char *text, int n) {
    std::string shown = _Shown_Text(text, n);
    Record_Platform_Call("pxText", "%d, %d, %s, %d", x, y,
                         text ? Quote_Platform_Text(shown.c_str()).c_str() : "null", n);
    if (_Presenter() && text)
        _Presenter()->text(x, y, shown.c_str(), (int)shown.size(), _Current_Font(),
                           _Resolve_Colour(draw.colour), 0);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int n, int flags) {
    std::string shown = _Shown_Text(text, n);
    Record_Platform_Call("pxBTxt", "%d, %d, %d, %d, %s, %d, %d", x1, y1, x2, y2,
                         text ? Quote_Platform_Text(shown.c_str()).c_str() : "null", n, flags);
    if (!_Presenter() || !text)
        return;
    int turn = flags & (256 | 512 | 1024);
    int x = x1, y = y1;
    if (turn == 0 && x2 > x1 + 4) {
        // Unturned in a wider box: centred, the baseline a third up from the bottom.
        int width = 0, left = 0;
        pxQTxX(shown.c_str(), (int)shown.size(), &left, &width);
        x = x1 + (x2 - x1 - width) / 2;
        y = y2 - (y2 - y1) / 3;
    }
    _Presenter()->text(x, y, shown.c_str(), (int)shown.size(), _Current_Font(),
                       _Resolve_Colour(draw.colour), turn);
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row) {
    std::string rows;
    int height = y2 - y1 + 1;
    for (int r = 0; bits && r < height && bytes_per_row > 0; r++) {
        char hex[8];
        if (r)
            rows += ' ';
        for (int b = 0; b < bytes_per_row; b++) {
            snprintf(hex, sizeof hex, "%02X", bits[r * bytes_per_row + b]);
            rows += hex;
        }
    }
    Record_Platform_Call("pxMask", "%d, %d, %d, %d, %s, %d", x1, y1, x2, y2, rows.c_str(),
                         bytes_per_row);
    _Canvas_Mask(x1, y1, x2, y2, bits, bytes_per_row, draw.colour);
    if (_Presenter() && bits)
        _Presenter()->mask(x1, y1, x2, y2, bits, bytes_per_row, _Resolve_Colour(draw.colour));
}

int pxBuff(int state) {
    std::lock_guard<std::recursive_mutex> hold(_drawing_lock);
    Record_Platform_Call("pxBuff", "%d", state);
    int former = draw.buffered ? -1 : 0;
    int now = state == -1;
    if (now != draw.buffered && _Presenter())
        _Presenter()->buffer(now);
    draw.buffered = now;
    return former;
}

int _Drawing_Buffered(void) {
    return draw.buffered;
}

void pxFlush(void) {
    std::lock_guard<std::recursive_mutex> hold(_drawing_lock);
    Record_Platform_Name("pxFlush");
    if (_Presenter())
        _Presenter()->flush();
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag) {
    Record_Platform_Call("Draw_Funny_Area_to_PS", "%d, %d, %d, %d, %d, %d", style, x1, y1, x2, y2,
                         flag);
    if (!_Presenter())
        return;
    int dark = 0x808080, light = 0xFFFFFF;
    if (style == 1 || style == 3)
        std::swap(dark, light); // raised
    _Presenter()->line(x1, y1, x2, y1, dark, 0);
    _Presenter()->line(x1, y1, x1, y2, dark, 0);
    _Presenter()->line(x1, y2, x2, y2, light, 0);
    _Presenter()->line(x2, y1, x2, y2, light, 0);
}

int Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    std::lock_guard<std::recursive_mutex> hold(_drawing_lock);
    Record_Platform_Call("Save_Screen_Rectangle", "%d, %d, %d, %d", x1, y1, x2, y2);
    if (_Presenter())
        return _Presenter()->save_rect(x1, y1, x2, y2);
    return ++draw.next_save;
}

void Restore_Screen_Rectangle(int handle) {
    std::lock_guard<std::recursive_mutex> hold(_drawing_lock);
    Record_Platform_Call("Restore_Screen_Rectangle", "%d", handle ? 1 : 0);
    if (_Presenter() && handle)
        _Presenter()->restore_rect(handle);
}

void pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int flag,
                          int r, int g, int b) {
    Record_Platform_Call("pxDrawTransparentDIB", "%s, %d, %d, %d, %d, %d, %d, %d, %d, %d",
                         Quote_Platform_Text(file).c_str(), x1, y1, x2, y2, mode, flag, r, g, b);
    if (_Presenter() && file)
        _Presenter()->bitmap(file, 0, 0, -1, -1, x1, y1, x2, y2, _Pack_Colour(r, g, b));
}

void pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int x1,
                                 int y1, int x2, int y2, int mode, int flag, int r, int g, int b) {
    std::lock_guard<std::recursive_mutex> hold(_drawing_lock);
    Record_Platform_Call(
        "pxDrawPartialTransparentDIB", "%s, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d",
        Quote_Platform_Text(file).c_str(), sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, flag, r, g, b);
    if (_Presenter() && file)
        _Presenter()->bitmap(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, _Pack_Colour(r, g, b));
}

// One bit plane per palette colour; colour -1 paints each plane in its palette colour, any
// other colour paints every set pixel in it.
void Draw_TreeViewImage(const TreeView_Image *image, int x, int y, int colour) {
    Record_Platform_Call("Draw_TreeViewImage", "%s, %d, %d, %d", image ? "image" : "null", x, y,
                         colour);
    if (!image || !image->planes || image->width <= 0 || image->height <= 0 || !_Presenter())
        return;
    int row_bytes = (image->width + 7) / 8;
    int x1 = x - image->width / 2, y1 = y - image->height / 2;
    for (int plane = 0; plane < image->colours; plane++) {
        int c = colour == -1 ? (image->palette ? image->palette[plane] : 0) : colour;
        _Presenter()->mask(x1, y1, x1 + image->width - 1, y1 + image->height - 1,
                           image->planes + (size_t)plane * row_bytes * image->height, row_bytes,
                           _Resolve_Colour(c));
    }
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

int _Pack_Colour(int r, int g, int b) {
    return _Pack(r, g, b);
}

// The theme codes of the frame resolve to greys; an index is its packed RGB.
int _Resolve_Colour(int colour) {
    switch (colour) {
    case -1:
    case -15:
        return _Pack(192, 192, 192);
    case -2:
        return _Pack(255, 255, 255);
    case -3:
        return _Pack(128, 128, 128);
    case -6: // disabled text
        return _Pack(128, 128, 128);
    case -9: // caption text
        return _Pack(0, 0, 0);
    default:
        return colour < 0 ? _Pack(192, 192, 192) : colour & 0xFFFFFF;
    }
}

void pxQCR(int colour, int *r, int *g, int *b) {
    int c = _Resolve_Colour(colour);
    if (r)
        *r = c & 255;
    if (g)
        *g = (c >> 8) & 255;
    if (b)
        *b = (c >> 16) & 255;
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

// Raster fonts: one metric table, the style bits above the font number keep it.

int RFONT_HEIGHT = 14, RFONT_WIDTH = 5, RFONT_SPACE = 3;
static int _font = 4096;
static std::vector<int> _font_stack;

static void _Select_Font(int font) {
    _font = font;
    int number = font & 0xFFFF;
    if (number == 4098) {
        RFONT_WIDTH = 4;
        RFONT_SPACE = 2;
        RFONT_HEIGHT = 10;
    } else {
        RFONT_WIDTH = 5;
        RFONT_SPACE = 3;
        RFONT_HEIGHT = 14;
    }
}

int _Current_Font(void) {
    return _font;
}

int _Font_Cell(void) {
    return RFONT_WIDTH + RFONT_SPACE;
}

void Pop_RFont(int font) {
    Record_Platform_Call("Pop_RFont", "%d", font);
    _font_stack.push_back(_font);
    _Select_Font(font);
}

void Push_RFont(void) {
    Record_Platform_Name("Push_RFont");
    if (_font_stack.empty())
        return;
    _Select_Font(_font_stack.back());
    _font_stack.pop_back();
}

void Set_RFont(int font) {
    Record_Platform_Call("Set_RFont", "%d", font);
    _Select_Font(font);
}

// Fixed pitch: n characters are n cells less the space after the last one.
void pxQTxX(const char *text, int n, int *left, int *right) {
    int length = text ? (int)strlen(text) : 0;
    if (n < 0 || n > length)
        n = length;
    if (left)
        *left = 0;
    if (right)
        *right = n > 0 ? n * _Font_Cell() - RFONT_SPACE : 0;
}

// Property sheets.

static Button_Face_Raster _break_face = {32, 21, 0, nullptr, 0};
static Button_Face_Raster _ok_face = {32, 21, 0, nullptr, 0};
Button_Face_Raster *const SYMBOLIC_BREAK_RASTER = &_break_face;
Button_Face_Raster *const SYMBOLIC_OK_RASTER = &_ok_face;
// Square: beside a list it must leave room for the list's scroll bar.
static Button_Face_Raster _more_face = {21, 21, 0, nullptr, 0};
Button_Face_Raster *const SYMBOLIC_MORE_RASTER = &_more_face;

enum _Control_Kind {
    _REGISTER,
    _MEMBER,
    _ESCAPE_AREA,
    _BUTTON,
    _HELP,
    _TEXT,
    _AREA,
    _SLIDER,
    _RADIO, // fill-sheet controls (own block at the end of the file)
    _FLOAT,
    _STEP
};

struct _Control {
    int handle;       // what the Add_ call returned
    int kind;         // _Control_Kind
    int id;           // identifier that ends the edit (0 for registers, help and texts)
    int active;       // 1 on, 0 off
    int is_break;     // a button with the break face
    std::string text; // help key, text or tooltip
    int x1, y1, x2, y2; // sheet rectangle (buttons, members, escape and scrollable areas)
    int on_move;        // escape area: a move into it ends the edit too
    int is_ok;          // a button with the OK face
    int is_text_button; // a button showing its text
    int is_more;        // a button with the "more" face
    std::string comment; // the tooltip (Set_Comment_to_Button_PS)
    // Scrollable areas: content size, offsets, draw callback; sliders: their area.
    int width, height, sx, sy, frame;
    PS_Scroll_Draw_Fct draw;
    void *user;
    int area;
    // Radio buttons: the caller's int and this button's value; number fields: the
    // caller's double, its format and width in characters.
    int *choice;
    int choice_value;
    double *number;
    std::string format;
    int width_chars;
    // Step buttons of a number field: the field's handle, the range and the step (negative
    // for the down button).
    int field;
    double minimum, maximum, step;
    int vertical; // sliders: 1 vertical, 0 horizontal
};

struct _Sheet {
    std::string title;
    std::vector<_Control> controls;
    int x1, y1; // top left on the screen: the fill-sheet controls are placed relative to it
    int x2 = 0, y2 = 0;
    int click_outside = 0; // event of a click beside every control (0: none)
    // Keys that end the edit with an identifier (Set_Key_Event_to_PS).
    std::vector<std::pair<int, int>> key_events;
    // In a real window: a framed sheet draws its frame and title band, and the pixels it
    // covers are kept to be put back when it goes.
    int framed = 0;
    int saved = 0;
};

static std::vector<_Sheet> _sheets;
// Handles start far above the small numbers callers use as markers (-1, 9999).
static int _next_handle = 100000;
static PS_Call_Sometimes_Fct _call_sometimes = nullptr;

namespace {
const int SHEET_TITLE_BAND = 24;

struct Full_Clip {
    // Sheet chrome is drawn over the whole window; the caller's clip comes back after.
    int x1, y1, x2, y2;
    const Window_Presenter *w;
    explicit Full_Clip(const Window_Presenter *presenter) : w(presenter) {
        Lock_Platform_Drawing();
        pxQVwp(&x1, &y1, &x2, &y2);
        w->set_clip(0, 0, (NPIXEL_X > 0 ? NPIXEL_X : _WINDOW_WIDTH) - 1,
                    (NPIXEL_Y > 0 ? NPIXEL_Y : _WINDOW_HEIGHT) - 1);
    }
    ~Full_Clip() {
        w->set_clip(x1, y1, x2, y2);
        Unlock_Platform_Drawing();
    }
    Full_Clip(const Full_Clip &) = delete;
    Full_Clip &operator=(const Full_Clip &) = delete;
};

void Box_Lines(const Window_Presenter *w, int x1, int y1, int x2, int y2, int colour) {
    w->line(x1, y1, x2, y1, colour, 0);
    w->line(x2, y1, x2, y2, colour, 0);
    w->line(x2, y2, x1, y2, colour, 0);
    w->line(x1, y2, x1, y1, colour, 0);
}

// A raised face: light top and left, dark bottom and right, black outline.
void Raised_Face(const Window_Presenter *w, int x1, int y1, int x2, int y2) {
    w->rect(x1, y1, x2, y2, _Pack_Colour(236, 233, 216));
    Box_Lines(w, x1, y1, x2, y2, 0);
    w->line(x1 + 1, y1 + 1, x2 - 1, y1 + 1, 0xFFFFFF, 0);
    w->line(x1 + 1, y1 + 1, x1 + 1, y2 - 1, 0xFFFFFF, 0);
    w->line(x1 + 1, y2 - 1, x2 - 1, y2 - 1, _Pack_Colour(128, 128, 128), 0);
    w->line(x2 - 1, y1 + 1, x2 - 1, y2 - 1, _Pack_Colour(128, 128, 128), 0);
}

int Text_Width_In_Window(const std::string &text) {
    return Presenter_Text_Width(Active_Window_Presenter(), text.c_str(), (int)text.size(), 4096);
}

} // namespace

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

static void _Open_Sheet_Frame(_Sheet &sheet);
static void _Close_Sheet_Frame(_Sheet &sheet);
static void _Draw_Sheet_Control(const _Control &control);
static void _Draw_Sheet_Chrome(const _Sheet &sheet);
static void _Draw_Slider(const _Control &slider);
static void _Draw_Sliders_Of(int area);

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int flags, const char *title,
                      int controls, int mode) {
    Record_Platform_Call("Define_Prop_Sheet", "%d, %d, %d, %d, %d, %d, %s, %d, %d", x1, y1, x2, y2,
                         frame, flags, Quote_Platform_Text(title).c_str(), controls, mode);
    _Sheet sheet;
    sheet.title = title ? title : "";
    sheet.x1 = x1;
    sheet.y1 = y1;
    sheet.x2 = x2;
    sheet.y2 = y2;
    sheet.framed = frame != 0 && x2 > x1 + 8 && y2 > y1 + 8;
    _sheets.push_back(sheet);
    _Open_Sheet_Frame(_sheets.back());
    return 0;
}

// Adds a control to the newest sheet; -1 when no sheet is defined.
static int _Add_Control(int kind, int id, int is_break, const char *text, int x1 = 0, int y1 = 0,
                        int x2 = -1, int y2 = -1) {
    if (_sheets.empty())
        return -1;
    _Control control{};
    control.handle = _next_handle++;
    control.kind = kind;
    control.id = id;
    control.active = 1;
    control.is_break = is_break;
    control.text = text ? text : "";
    control.x1 = x1;
    control.y1 = y1;
    control.x2 = x2;
    control.y2 = y2;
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
    return _Add_Control(_REGISTER, 0, 0, nullptr, x1, y1, x2, y1 + height);
}

int Add_Member_to_Register(int reg, int x1, int x2, int mode, int id) {
    Record_Platform_Call("Add_Member_to_Register", "%d, %d, %d, %d, %d", reg, x1, x2, mode, id);
    _Control *strip = _Find_Control(reg);
    return _Add_Control(_MEMBER, id, 0, nullptr, x1, strip ? strip->y1 : 0, x2,
                        strip ? strip->y2 : -1);
}

void Set_Selected_Register_Member(int member) {
    _Control *control = _Find_Control(member);
    Record_Platform_Call("Set_Selected_Register_Member", "%d", control ? control->id : -1);
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int mode, int id) {
    Record_Platform_Call("Add_Escape_Area_to_PS", "%d, %d, %d, %d, %d, %d", x1, y1, x2, y2, mode,
                         id);
    return _Add_Control(_ESCAPE_AREA, id, 0, nullptr, x1, y1, x2, y2);
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    _Control *control = _Find_Control(area);
    Record_Platform_Call("Set_Escape_Area_to_MouseMoveEvent", "%d, %d", control ? control->id : -1,
                         on);
    if (control)
        control->on_move = on != 0;
}

int Add_Single_Button_to_PS(int x, int y, int mode, int id, int flags,
                            const Button_Face_Raster *face, int extra) {
    const char *face_name = face == SYMBOLIC_BREAK_RASTER ? "SYMBOLIC_BREAK_RASTER"
                            : face == SYMBOLIC_OK_RASTER  ? "SYMBOLIC_OK_RASTER"
                            : face == SYMBOLIC_MORE_RASTER ? "SYMBOLIC_MORE_RASTER"
                            : face                        ? "face"
                                                          : "null";
    Record_Platform_Call("Add_Single_Button_to_PS", "%d, %d, %d, %d, %d, %s, %d", x, y, mode, id,
                         flags, face_name, extra);
    int w = face ? face->width : 32, h = face ? face->height : 21;
    int handle = _Add_Control(_BUTTON, id, face == SYMBOLIC_BREAK_RASTER, nullptr, x, y, x + w - 1,
                              y + h - 1);
    _Control *control = _Find_Control(handle);
    if (control) {
        control->is_ok = face == SYMBOLIC_OK_RASTER;
        control->is_more = face == SYMBOLIC_MORE_RASTER;
        _Draw_Sheet_Control(*control);
    }
    return handle;
}

// The help button has the size of a single button; a press shows its topic (Helpview).
int Add_Help_to_PS(int x, int y, const char *key) {
    Record_Platform_Call("Add_Help_to_PS", "%d, %d, %s", x, y, Quote_Platform_Text(key).c_str());
    int handle = _Add_Control(_HELP, 0, 0, key, x, y, x + 31, y + 20);
    if (_Control *control = _Find_Control(handle))
        _Draw_Sheet_Control(*control);
    return handle;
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
        control->comment = text ? text : "";
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
    _Control *control = _Find_Control(button);
    Record_Platform_Call("Move_Mouse_Cursor_to_Button_of_PS", "%d, %d, %d",
                         control ? control->id : -1, dx, dy);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) {
    Record_Platform_Call("Set_Prop_Sheet_Edit_Float_Auto_Mode", "%d", on);
}

static void _Draw_Float_Field(const _Control &control);

// Records the identifier of the control (-1 for an unknown handle), not the handle.
void Change_Activity_PS(int handle, int state) {
    _Control *control = _Find_Control(handle);
    Record_Platform_Call("Change_Activity_PS", "%d, %d", control ? control->id : -1, state);
    if (control)
        control->active = state > 0;
    if (control && control->kind == _FLOAT)
        _Draw_Float_Field(*control);
    if (control && (control->kind == _BUTTON || control->kind == _HELP))
        _Draw_Sheet_Control(*control);
    if (control && control->kind == _SLIDER)
        _Draw_Slider(*control);
    if (control && control->kind == _AREA && state == 1 && control->draw)
        control->draw(control->handle, control->sx, control->sy, control->x1, control->y1,
                      control->x2, control->y2, control->user);
}

// Scrollable areas.

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int mode, int flags, int step_x,
                              int step_y, PS_Scroll_Draw_Fct draw, void *user, int frame) {
    Record_Platform_Call("Add_Scrollable_Area_to_PS", "%d, %d, %d, %d, %d, %d, %d, %d, %d", x1, y1,
                         x2, y2, mode, flags, step_x, step_y, frame);
    int handle = _Add_Control(_AREA, 0, 0, nullptr, x1, y1, x2, y2);
    _Control *control = _Find_Control(handle);
    if (control) {
        control->draw = draw;
        control->user = user;
        control->frame = frame;
        control->step = step_y > 0 ? step_y : 10;
    }
    return handle;
}

// A slider lies beside its area: a vertical one in the 17 pixels right of it, a horizontal
// one in the 17 pixels below.
static int _Add_Slider(int area, const char *name, int vertical) {
    Record_Platform_Call(name, "%s", _Find_Control(area) ? "area" : "none");
    if (!_Find_Control(area))
        return -1;
    int handle = _Add_Control(_SLIDER, 0, 0, nullptr);
    _Control *control = _Find_Control(handle);
    if (control) {
        control->area = area;
        control->vertical = vertical;
    }
    return handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) {
    return _Add_Slider(area, "Add_VSlider_to_Scrollable_Area", 1);
}

int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) {
    return _Add_Slider(area, "Add_HSlider_to_Scrollable_Area", 0);
}

void Set_VSlider_Speed(int, double speed, double acceleration) {
    Record_Platform_Call("Set_VSlider_Speed", "%.2f, %.2f", speed, acceleration);
}

void Set_HSlider_Speed(int, double speed, double acceleration) {
    Record_Platform_Call("Set_HSlider_Speed", "%.2f, %.2f", speed, acceleration);
}

static _Control *_Find_Area(int handle) {
    _Control *control = _Find_Control(handle);
    return control && control->kind == _AREA ? control : nullptr;
}

// Offsets stay within 0 .. content - visible.
static void _Clamp_Offsets(_Control *a) {
    int max_x = a->width - (a->x2 - a->x1), max_y = a->height - (a->y2 - a->y1);
    if (a->sx > max_x)
        a->sx = max_x;
    if (a->sy > max_y)
        a->sy = max_y;
    if (a->sx < 0)
        a->sx = 0;
    if (a->sy < 0)
        a->sy = 0;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
    Record_Platform_Call("Resize_Origin_of_Scrollable_Area_PS", "%d, %d", width, height);
    _Control *a = _Find_Area(area);
    if (!a)
        return;
    a->width = width;
    a->height = height;
    _Clamp_Offsets(a);
    _Draw_Sliders_Of(area);
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
    Record_Platform_Call("Set_Scrollable_Area_PS", "%d, %d", x, y);
    _Control *a = _Find_Area(area);
    if (!a)
        return;
    a->sx = x;
    a->sy = y;
    _Clamp_Offsets(a);
    _Draw_Sliders_Of(area);
}

void Inquire_Scrollable_Area_PS(int area, int *x, int *y) {
    _Control *a = _Find_Area(area);
    if (!a)
        return;
    if (x)
        *x = a->sx;
    if (y)
        *y = a->sy;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    Record_Platform_Call("Set_Scrollable_Area_PS_Frameflag", "%d", flag);
    _Control *a = _Find_Area(area);
    if (a)
        a->frame = flag;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
    Record_Platform_Call("Reshape_Scrollable_Area_PS", "%d, %d, %d, %d", x1, y1, x2, y2);
    _Control *a = _Find_Area(area);
    if (!a)
        return;
    a->x1 = x1;
    a->y1 = y1;
    a->x2 = x2;
    a->y2 = y2;
    _Clamp_Offsets(a);
}

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy) {
    if (dx)
        *dx = 0;
    if (dy)
        *dy = 0;
}

int _Hit_Sheet_Control(int x, int y, int on_move) {
    if (_sheets.empty())
        return 0;
    const std::vector<_Control> &controls = _sheets.back().controls;
    // Buttons and tabs lie above an escape area that covers them (a palette's whole sheet).
    int escape = 0;
    for (size_t i = controls.size(); i-- > 0;) {
        const _Control &c = controls[i];
        if (!c.active || c.id == 0 || x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2)
            continue;
        if (c.kind == _ESCAPE_AREA && (!on_move || c.on_move) && !escape)
            escape = c.id;
        if (!on_move && (c.kind == _BUTTON || c.kind == _MEMBER))
            return c.id;
    }
    return escape;
}

int _Sheet_Break_Button(void) {
    if (!_sheets.empty())
        for (const _Control &c : _sheets.back().controls)
            if (c.kind == _BUTTON && c.is_break)
                return c.id;
    return 0;
}

int _Sheet_Ok_Button(void) {
    if (!_sheets.empty())
        for (const _Control &c : _sheets.back().controls)
            if (c.kind == _BUTTON && c.is_ok)
                return c.id;
    return 0;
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

int _Apply_Input(const Input_Event &e);
void _Count_Exhausted_Sheet_Event(void);
int Has_Frame_Close_Function(void);
void _Advance_Virtual_Clock(int ms);
int _Wait_Real_Sheet_Input(Input_Event *event);

static int _Press_Sheet_Choice(int x, int y, int *id);
static void _Run_Call_Allways(void);

// A press on an active help button of the newest sheet shows its topic; the sheet runs on.
static int _Press_Help(int x, int y) {
    if (_sheets.empty())
        return 0;
    for (const _Control &c : _sheets.back().controls)
        if (c.kind == _HELP && c.active && c.x2 > c.x1 && x >= c.x1 && x <= c.x2 && y >= c.y1 &&
            y <= c.y2) {
            std::string topic = c.text;
            Helpview(topic.c_str());
            return 1;
        }
    return 0;
}

// Moves an area to the offsets (clamped) and redraws it and its sliders when they changed.
static void _Scroll_Area_To(_Control &a, int sx, int sy) {
    int old_x = a.sx, old_y = a.sy;
    a.sx = sx;
    a.sy = sy;
    _Clamp_Offsets(&a);
    if (a.sx == old_x && a.sy == old_y)
        return;
    if (a.draw)
        a.draw(a.handle, a.sx, a.sy, a.x1, a.y1, a.x2, a.y2, a.user);
    _Draw_Sliders_Of(a.handle);
}

// The wheel scrolls the newest sheet's active scrollable area under the pointer, three steps
// a notch (a negative value scrolls down), and redraws it at the new offset.
static void _Wheel_Scroll_Area(int x, int y, int notches) {
    if (_sheets.empty() || notches == 0)
        return;
    for (_Control &a : _sheets.back().controls) {
        if (a.kind != _AREA || !a.active || x < a.x1 || x > a.x2 || y < a.y1 || y > a.y2)
            continue;
        _Scroll_Area_To(a, a.sx, a.sy - notches * 3 * (int)a.step);
        return;
    }
}

// The scroll keys move the newest sheet's first active area that has an active vertical
// slider: Page Up and Page Down by its height less a step, Home and End (also with Ctrl) to
// the top and the bottom. 1 when the key is one of them.
static int _Key_Scroll_Area(int key) {
    if (_sheets.empty() || (key != 329 && key != 337 && key != 327 && key != 335 && key != 375 &&
                            key != 373))
        return 0;
    std::vector<_Control> &controls = _sheets.back().controls;
    for (const _Control &slider : controls) {
        if (slider.kind != _SLIDER || !slider.vertical || !slider.active)
            continue;
        _Control *a = _Find_Area(slider.area);
        if (!a || !a->active)
            continue;
        int page = (a->y2 - a->y1) - (int)a->step;
        int sy = key == 329 ? a->sy - page : key == 337 ? a->sy + page
                 : key == 327 || key == 375 ? 0
                                            : a->height;
        _Scroll_Area_To(*a, a->sx, sy);
        return 1;
    }
    return 0;
}

// The part of a slider's track the thumb covers, for content of `content` pixels shown
// `visible` at a time from offset `at`: its start and end from the track's start.
static void _Thumb(int track, int content, int visible, int at, int *from, int *to) {
    int length = content > 0 ? (int)((long long)track * visible / content) : track;
    length = std::max(std::min(length, track), std::min(track, 12));
    int room = track - length, range = content - visible;
    int start = range > 0 ? (int)((long long)room * at / range) : 0;
    *from = start;
    *to = start + length - 1;
}

// Geometry of a slider beside its area: the whole bar (x1, y1)-(x2, y2) and its track
// between the two arrow boxes of 17 pixels, along its direction.
struct _Slider_Box {
    int x1, y1, x2, y2;
    int track_start, track_end; // along the bar
};

static _Slider_Box _Slider_Geometry(const _Control &slider, const _Control &a) {
    _Slider_Box b{};
    if (slider.vertical) {
        b = {a.x2 + 1, a.y1, a.x2 + 17, a.y2, a.y1 + 17, a.y2 - 17};
    } else {
        b = {a.x1, a.y2 + 1, a.x2, a.y2 + 17, a.x1 + 17, a.x2 - 17};
    }
    return b;
}

// A press on an active slider of the newest sheet: the arrows move by two steps, the track
// beside the thumb by a page, and the thumb follows the pointer until the button is up. 1
// when a slider took the press.
static int _Press_Slider(int x, int y) {
    if (_sheets.empty())
        return 0;
    for (const _Control &slider : _sheets.back().controls) {
        if (slider.kind != _SLIDER || !slider.active)
            continue;
        _Control *a = _Find_Area(slider.area);
        if (!a || !a->active)
            continue;
        _Slider_Box b = _Slider_Geometry(slider, *a);
        if (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2)
            continue;
        int v = slider.vertical;
        int along = v ? y : x;
        int offset = v ? a->sy : a->sx;
        int content = v ? a->height : a->width, visible = v ? a->y2 - a->y1 : a->x2 - a->x1;
        int line = 2 * (int)a->step, page = visible - (int)a->step;
        int track = b.track_end - b.track_start + 1, from, to;
        _Thumb(track, content, visible, offset, &from, &to);
        int target = offset;
        int dragging = 0;
        if (along < b.track_start)
            target = offset - line;
        else if (along > b.track_end)
            target = offset + line;
        else if (along < b.track_start + from)
            target = offset - page;
        else if (along > b.track_start + to)
            target = offset + page;
        else
            dragging = 1;
        if (!dragging) {
            _Scroll_Area_To(*a, v ? a->sx : target, v ? target : a->sy);
            return 1;
        }
        // The thumb follows the pointer: the grip point keeps its place on the thumb.
        int grip = along - (b.track_start + from);
        int room = track - (to - from + 1), range = content - visible;
        Input_Event e;
        while (M_LEFT && (Take_Scripted_Input(&e) || _Wait_Real_Sheet_Input(&e))) {
            if (e.kind == INPUT_WAIT) {
                _Advance_Virtual_Clock(e.value);
                continue;
            }
            if (e.kind == INPUT_KEY)
                continue;
            _Apply_Input(e);
            if (room > 0 && range > 0) {
                int start = (v ? M_YPOS : M_XPOS) - grip - b.track_start;
                int at = (int)lround((double)start * range / room);
                _Scroll_Area_To(*a, v ? a->sx : at, v ? at : a->sy);
            }
        }
        return 1;
    }
    return 0;
}

static void _Draw_Arrow(const Window_Presenter *w, int cx, int cy, int dx, int dy, int colour) {
    // A small filled triangle pointing along (dx, dy).
    for (int k = 0; k < 4; k++) {
        int tip = 2 - k;
        if (dx == 0)
            w->line(cx - k, cy + dy * tip, cx + k, cy + dy * tip, colour, 0);
        else
            w->line(cx + dx * tip, cy - k, cx + dx * tip, cy + k, colour, 0);
    }
}

static void _Draw_Slider(const _Control &slider) {
    const Window_Presenter *w = _Presenter();
    if (!w || slider.kind != _SLIDER)
        return;
    _Control *a = _Find_Area(slider.area);
    if (!a || a->x2 <= a->x1 || a->y2 <= a->y1)
        return;
    _Slider_Box b = _Slider_Geometry(slider, *a);
    Full_Clip clip(w);
    const int grey = _Pack_Colour(128, 128, 128);
    w->rect(b.x1, b.y1, b.x2, b.y2, _Pack_Colour(232, 230, 224));
    int v = slider.vertical;
    int on = slider.active && a->active;
    // The arrow boxes at both ends.
    if (v) {
        Raised_Face(w, b.x1, b.y1, b.x2, b.y1 + 16);
        Raised_Face(w, b.x1, b.y2 - 16, b.x2, b.y2);
        _Draw_Arrow(w, (b.x1 + b.x2) / 2, b.y1 + 8, 0, -1, on ? 0 : grey);
        _Draw_Arrow(w, (b.x1 + b.x2) / 2, b.y2 - 8, 0, 1, on ? 0 : grey);
    } else {
        Raised_Face(w, b.x1, b.y1, b.x1 + 16, b.y2);
        Raised_Face(w, b.x2 - 16, b.y1, b.x2, b.y2);
        _Draw_Arrow(w, b.x1 + 8, (b.y1 + b.y2) / 2, -1, 0, on ? 0 : grey);
        _Draw_Arrow(w, b.x2 - 8, (b.y1 + b.y2) / 2, 1, 0, on ? 0 : grey);
    }
    if (!on || b.track_end <= b.track_start)
        return;
    int content = v ? a->height : a->width, visible = v ? a->y2 - a->y1 : a->x2 - a->x1;
    int from, to;
    _Thumb(b.track_end - b.track_start + 1, content, visible, v ? a->sy : a->sx, &from, &to);
    if (v)
        Raised_Face(w, b.x1, b.track_start + from, b.x2, b.track_start + to);
    else
        Raised_Face(w, b.track_start + from, b.y1, b.track_start + to, b.y2);
}

static void _Draw_Sliders_Of(int area) {
    if (!_Presenter())
        return;
    for (const _Sheet &sheet : _sheets)
        for (const _Control &c : sheet.controls)
            if (c.kind == _SLIDER && c.area == area)
                _Draw_Slider(c);
}

// Input as the library takes it while a sheet runs: an identifier is returned as it is; a
// press on a control returns the control's identifier with the button down; a move into an
// escape area with the mouse-move flag returns it; Esc and Enter give the break and OK
// buttons. Other input is applied and passed over. 0 when the input is used up.
static int _Take_Sheet_Input(int *event) {
    Input_Event e;
    for (;;) {
        _Run_Call_Allways();
        if (Take_Scripted_Event(event))
            return 1;
        if (!Take_Scripted_Input(&e) && !_Wait_Real_Sheet_Input(&e))
            return 0;
        if (e.kind == INPUT_WAIT) {
            _Advance_Virtual_Clock(e.value);
            continue;
        }
        if (e.kind == INPUT_KEY) {
            int id = e.value == 27 ? _Sheet_Break_Button() : e.value == 13 ? _Sheet_Ok_Button() : 0;
            if (!id && !_sheets.empty())
                for (const auto &[key, key_id] : _sheets.back().key_events)
                    if (key == e.value) {
                        id = key_id;
                        break;
                    }
            if (id) {
                *event = id;
                return 1;
            }
            _Key_Scroll_Area(e.value);
            continue;
        }
        int bits = _Apply_Input(e);
        int id = 0;
        if (bits & YRD_WHEEL) {
            _Wheel_Scroll_Area(M_XPOS, M_YPOS, M_SCROLL);
            continue;
        }
        if ((bits & YRD_LEFT_DOWN) && _Press_Help(M_XPOS, M_YPOS))
            continue;
        if ((bits & YRD_LEFT_DOWN) && _Press_Slider(M_XPOS, M_YPOS))
            continue;
        if ((bits & YRD_LEFT_DOWN) && _Press_Sheet_Choice(M_XPOS, M_YPOS, &id)) {
            if (id) {
                *event = id;
                return 1;
            }
            continue;
        }
        if (bits & YRD_LEFT_DOWN) {
            id = _Hit_Sheet_Control(M_XPOS, M_YPOS, 0);
            if (!id && !_sheets.empty())
                id = _sheets.back().click_outside;
        } else if (bits & YRD_MOVE)
            id = _Hit_Sheet_Control(M_XPOS, M_YPOS, 1);
        if (id) {
            *event = id;
            return 1;
        }
    }
}

int Edit_Prop_Sheet(void) {
    std::string title = _sheets.empty() ? "" : _sheets.back().title;
    Record_Platform_Call("Edit_Prop_Sheet", "%s", Quote_Platform_Text(title.c_str()).c_str());
    if (_sheets.empty())
        return -1;
    if (_call_sometimes)
        _call_sometimes();
    _Draw_Sheet_Chrome(_sheets.back());
    int event;
    if (_Take_Sheet_Input(&event)) {
        _Log_Sheet_Event(title, event, "");
        return event;
    }
    for (const _Control &control : _sheets.back().controls) {
        if (control.kind == _BUTTON && control.is_break) {
            _Log_Sheet_Event(title, control.id, " (no more events: break)");
            return control.id;
        }
    }
    // Only the main window (a close callback is set) is closed; a dialog without a break
    // button gets its only button's event, or 99, under the budget of the used-up input.
    if (!Has_Frame_Close_Function()) {
        _Count_Exhausted_Sheet_Event();
        int only = 99, buttons = 0;
        for (const _Control &control : _sheets.back().controls)
            if (control.kind == _BUTTON) {
                only = control.id;
                buttons++;
            }
        if (buttons != 1)
            only = 99;
        _Log_Sheet_Event(title, only, " (no more events)");
        return only;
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
    if (!_sheets.empty()) {
        _Close_Sheet_Frame(_sheets.back());
        _sheets.pop_back();
    }
}

void Set_Key_Event_to_PS(int key, int id) {
    Record_Platform_Call("Set_Key_Event_to_PS", "%d, %d", key, id);
    if (!_sheets.empty())
        _sheets.back().key_events.emplace_back(key, id);
}

// ---- What a real window shows of a sheet itself ----------------------------------------------
// A framed sheet: a grey face in a black frame with a raised edge, the title band (white title
// on blue) at its top; buttons: single buttons 32 x 21 with their face (the break face a red
// cross, the OK face a green tick, the "more" face three dots, the help button a question
// mark), text buttons with their text. All is drawn straight to the presenter, so the call
// log stays what the program called. Sheets without a frame (the main window) draw nothing
// of their own but their buttons.


static void _Draw_Sheet_Control(const _Control &c) {
    const Window_Presenter *w = _Presenter();
    bool placed = c.x2 > c.x1 && c.y2 > c.y1;
    if (!w || !placed || (c.kind != _BUTTON && c.kind != _HELP))
        return;
    Full_Clip clip(w);
    int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    Raised_Face(w, x1, y1, x2, y2);
    int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const int grey = _Pack_Colour(128, 128, 128);
    if (c.kind == _HELP) {
        w->text(mx - 3, my + 5, "?", 1, 4096, c.active ? _Pack_Colour(0, 0, 160) : grey, 0);
    } else if (c.is_text_button) {
        w->text(x1 + (x2 - x1 + 1 - Text_Width_In_Window(c.text)) / 2, my + 5, c.text.c_str(),
                (int)c.text.size(), 4096, c.active ? 0 : grey, 0);
    } else if (c.is_break) {
        int red = c.active ? _Pack_Colour(200, 0, 0) : grey;
        for (int d = 0; d < 2; d++) {
            w->line(mx - 5 + d, my - 5, mx + 4 + d, my + 4, red, 0);
            w->line(mx - 5 + d, my + 4, mx + 4 + d, my - 5, red, 0);
        }
    } else if (c.is_ok) {
        int green = c.active ? _Pack_Colour(0, 140, 0) : grey;
        for (int d = 0; d < 2; d++) {
            w->line(mx - 6, my + d - 1, mx - 2, my + 3 + d, green, 0);
            w->line(mx - 2, my + 3 + d, mx + 6, my - 5 + d, green, 0);
        }
    } else if (c.is_more) {
        for (int k = -1; k <= 1; k++)
            w->rect(mx + 5 * k - 1, my + 2, mx + 5 * k, my + 3, c.active ? 0 : grey);
    }
}

static void _Draw_Sheet_Chrome(const _Sheet &sheet) {
    const Window_Presenter *w = _Presenter();
    if (!w)
        return;
    if (sheet.framed) {
        Full_Clip clip(w);
        Box_Lines(w, sheet.x1, sheet.y1, sheet.x2, sheet.y2, 0);
        Box_Lines(w, sheet.x1 + 1, sheet.y1 + 1, sheet.x2 - 1, sheet.y2 - 1,
                  _Pack_Colour(128, 128, 128));
        w->rect(sheet.x1 + 2, sheet.y1 + 2, sheet.x2 - 2, sheet.y1 + SHEET_TITLE_BAND - 1,
                _Pack_Colour(10, 36, 106));
        w->text(sheet.x1 + 10, sheet.y1 + 18, sheet.title.c_str(), (int)sheet.title.size(), 4096,
                0xFFFFFF, 0);
    }
    for (const _Control &c : sheet.controls) {
        _Draw_Sheet_Control(c);
        if (c.kind == _SLIDER)
            _Draw_Slider(c);
    }
}

static void _Open_Sheet_Frame(_Sheet &sheet) {
    const Window_Presenter *w = _Presenter();
    if (!w || !sheet.framed)
        return;
    {
        Full_Clip clip(w);
        sheet.saved = w->save_rect(sheet.x1, sheet.y1, sheet.x2, sheet.y2);
        w->rect(sheet.x1, sheet.y1, sheet.x2, sheet.y2, _Pack_Colour(212, 208, 200));
    }
    _Draw_Sheet_Chrome(sheet);
}

static void _Close_Sheet_Frame(_Sheet &sheet) {
    const Window_Presenter *w = _Presenter();
    if (!w || !sheet.saved)
        return;
    Full_Clip clip(w);
    w->restore_rect(sheet.saved);
    sheet.saved = 0;
    w->flush();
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

// The environment's help viewer is not part of this installation: in the window a box names
// the topic, so the user sees where it is; a click or a key closes it.
static void _Name_In_Window(const char *title, const char *what, const char *name) {
    if (!Active_Window_Presenter())
        return;
    Init_Message();
    Set_Message_Title(title);
    Fill_Message(title);
    Fill_Message(what);
    Fill_Message(name ? name : "");
    Fill_Message("(weiter mit Mausklick oder Taste)");
    Show_Message();
    if (GetYRDMessage(YRD_LEFT_DOWN | YRD_KEY, nullptr) == YRD_KEY)
        getkey();
    Quit_Message();
}

void Helpview(const char *topic) {
    Record_Platform_Call("Helpview", "%s", Quote_Platform_Text(topic).c_str());
    _Name_In_Window("Hilfe", "Hilfethema:", topic);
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
// cancelled. Without a scripted answer the real window opens its file chooser.
int YRDGetFileNameEx(YRD_File_Dialog *dialog) {
    Record_Platform_Call("YRDGetFileNameEx", "%s",
                         dialog ? Quote_Platform_Text(dialog->title).c_str() : "null");
    std::string path;
    const Window_Presenter *window = Active_Window_Presenter();
    bool scripted = dialog && dialog->name && dialog->size >= 1 && Take_Scripted_File(&path);
    if (!scripted && dialog && dialog->name && dialog->size >= 1 && window &&
        window->choose_file) {
        // 8196 is the writing form of the dialog.
        if (window->choose_file(dialog->title, dialog->dir, (dialog->flags & 8192) != 0,
                                dialog->name, dialog->size) != 0) {
            Append_Message_Log("FILE = cancel\n");
            return 1;
        }
        Append_Message_Log(std::string("FILE = ") + dialog->name + "\n");
        return 0;
    }
    if (!scripted || path.empty() || path.size() >= (size_t)dialog->size) {
        Append_Message_Log("FILE = cancel\n");
        return 1;
    }
    memcpy(dialog->name, path.c_str(), path.size() + 1);
    Append_Message_Log("FILE = " + path + "\n");
    return 0;
}

// Fill-sheet controls: radio buttons, number fields and texts of a sheet. Their positions
// are relative to the sheet's top left corner. A press on a radio button sets the caller's
// int to the button's value and ends the edit with the group's identifier; a press on an
// active number field edits the caller's double with the field editor and, for a non-zero
// identifier, ends the edit with it.

static Button_Face_Raster _radio_layout = {14, 14, 0, nullptr, 0};
Button_Face_Raster *const RADIO_BUTTON_LAYOUT = &_radio_layout;

static void _Sheet_Origin(int *x, int *y) {
    *x = _sheets.empty() ? 0 : _sheets.back().x1;
    *y = _sheets.empty() ? 0 : _sheets.back().y1;
}

static void _Draw_Radio(const _Control &c) {
    pxFgc(0x808080);
    pxRect(c.x1, c.y1, c.x1 + 13, c.y1 + 13);
    pxFgc(0xFFFFFF);
    pxRect(c.x1 + 1, c.y1 + 1, c.x1 + 12, c.y1 + 12);
    if (c.choice && *c.choice == c.choice_value) {
        pxFgc(0);
        pxRect(c.x1 + 4, c.y1 + 4, c.x1 + 9, c.y1 + 9);
    }
}

static void _Draw_Float_Field(const _Control &c) {
    char shown[128] = "";
    if (c.number)
        snprintf(shown, sizeof shown, c.format.c_str(), *c.number);
    pxFgc(c.active ? 0xFFFFFF : 0xC6C3C6);
    pxRect(c.x1, c.y1, c.x2, c.y2);
    pxFgc(0);
    pxText(c.x1 + 2, c.y1 + 14, shown, -1);
}

// Redraws the radio buttons of the newest sheet that share the identifier.
static void _Draw_Radio_Group(int id) {
    if (_sheets.empty())
        return;
    for (const _Control &c : _sheets.back().controls)
        if (c.kind == _RADIO && c.id == id)
            _Draw_Radio(c);
}

int Add_Alternativ_Button_to_PS(int x, int y, int value, int *variable, int id,
                                const Button_Face_Raster *layout) {
    Record_Platform_Call("Add_Alternativ_Button_to_PS", "%d, %d, %d, %d, %s", x, y, value, id,
                         layout == RADIO_BUTTON_LAYOUT ? "RADIO_BUTTON_LAYOUT" : "layout");
    int ox, oy;
    _Sheet_Origin(&ox, &oy);
    int handle = _Add_Control(_RADIO, id, 0, nullptr, ox + x, oy + y, ox + x + 13, oy + y + 13);
    _Control *control = _Find_Control(handle);
    if (!control)
        return handle;
    control->choice = variable;
    control->choice_value = value;
    _Draw_Radio(*control);
    return handle;
}

int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int font,
                                               int colour) {
    _Control *control = _Find_Control(button);
    Record_Platform_Call("Add_Aligned_Connected_Text_to_Button_of_PS", "%d, %d, %d, %s, %d, %d",
                         control ? control->id : -1, x, y, Quote_Platform_Text(text).c_str(), font,
                         colour);
    int ox, oy;
    _Sheet_Origin(&ox, &oy);
    Pop_RFont(font);
    int left = 0, right = 0;
    pxQTxX(text, -1, &left, &right);
    pxFgc(colour);
    pxText(ox + x, oy + y, text, -1);
    Push_RFont();
    if (!control)
        return -1;
    // The text is part of the button: a click on it chooses the button.
    if (ox + x + right > control->x2)
        control->x2 = ox + x + right;
    if (oy + y - RFONT_HEIGHT + 4 < control->y1)
        control->y1 = oy + y - RFONT_HEIGHT + 4;
    if (oy + y + 3 > control->y2)
        control->y2 = oy + y + 3;
    return button;
}

int Add_Float_to_PS(int x, int y, double *value, int width, const char *format, int active,
                    int id) {
    Record_Platform_Call("Add_Float_to_PS", "%d, %d, %d, %s, %d, %d", x, y, width,
                         Quote_Platform_Text(format).c_str(), active, id);
    int ox, oy;
    _Sheet_Origin(&ox, &oy);
    int handle = _Add_Control(_FLOAT, id, 0, nullptr, ox + x, oy + y,
                              ox + x + (width > 0 ? width : 1) * 8 + 4, oy + y + 18);
    _Control *control = _Find_Control(handle);
    if (!control)
        return handle;
    control->active = active > 0;
    control->number = value;
    control->format = format ? format : "%g";
    control->width_chars = width;
    _Draw_Float_Field(*control);
    return handle;
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int style) {
    Record_Platform_Call("Draw_Funny_Text_to_PS", "%d, %d, %s, %d, %d", x, y,
                         Quote_Platform_Text(text).c_str(), font, style);
    int ox, oy;
    _Sheet_Origin(&ox, &oy);
    Pop_RFont(font);
    pxFgc(0);
    pxText(ox + x, oy + y, text, -1);
    Push_RFont();
}

// A press on a radio button or an active number field of the newest sheet: 1 when one
// took it, *id the identifier that ends the edit (0: the edit goes on).
static int _Press_Sheet_Choice(int x, int y, int *id) {
    if (_sheets.empty())
        return 0;
    std::vector<_Control> &controls = _sheets.back().controls;
    for (size_t i = controls.size(); i-- > 0;) {
        _Control c = controls[i];
        if (!c.active || x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2)
            continue;
        if (c.kind == _RADIO) {
            if (c.choice)
                *c.choice = c.choice_value;
            _Draw_Radio_Group(c.id);
            *id = c.id;
            return 1;
        }
        if (c.kind == _FLOAT) {
            Short_Edit_Float(c.x1, c.y1, c.format.c_str(), c.number);
            _Draw_Float_Field(c);
            *id = c.id;
            return 1;
        }
        if (c.kind == _STEP) {
            _Control *field = _Find_Control(c.field);
            if (!field || !field->number || !field->active)
                return 0;
            double value = *field->number + c.step;
            *field->number = value < c.minimum ? c.minimum : value > c.maximum ? c.maximum : value;
            _Draw_Float_Field(*field);
            *id = field->id;
            return 1;
        }
    }
    return 0;
}

static void _Reset_Text_Font(void);

void _Reset_Gui_State(void) {
    NPIXEL_X = NPIXEL_Y = 0;
    WHITE_CI = 0xFFFFFF;
    BLACK_CI = 0;
    BUTTON_CI = 0xC0C0C0;
    _sheets.clear();
    _next_handle = 100000;
    _call_sometimes = nullptr;
    draw = Draw_State{0, 0, 0, _WINDOW_WIDTH - 1, _WINDOW_HEIGHT - 1, 0, 0, 0};
    _font_stack.clear();
    _Select_Font(4096);
    _graphic_text = Graphic_Text{12.0, 1.0, 0.0, 0.0};
    _Reset_Canvas();
    _Reset_Text_Font();
}

// World drawing of the toolkit.

void pxDot(int x, int y) {
    Record_Platform_Call("pxDot", "%d, %d", x, y);
    if (_Presenter())
        _Presenter()->rect(x, y, x, y, _Resolve_Colour(draw.colour));
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
    Record_Platform_Call("pxTkLn", "%d, %d, %d, %d, %d", x1, y1, x2, y2, width);
    _Canvas_Line(x1, y1, x2, y2, width, draw.colour);
    if (_Presenter())
        _Presenter()->line(x1, y1, x2, y2, _Resolve_Colour(draw.colour), draw.dotted);
}

void pxSUFA(const int *rows) {
    std::string text;
    for (int i = 0; rows && i < 16; ++i) {
        char hex[16];
        snprintf(hex, sizeof hex, "%s%04X", i ? " " : "", rows[i] & 0xFFFF);
        text += hex;
    }
    Record_Platform_Call("pxSUFA", "%s", rows ? text.c_str() : "null");
}

void pxSFA(int attribute) {
    Record_Platform_Call("pxSFA", "%d", attribute);
}

void pxSBop(int operation) {
    Record_Platform_Call("pxSBop", "%d", operation);
}

void pxChH(double height) {
    Record_Platform_Call("pxChH", "%.1f", height);
    _graphic_text.height = height;
}

void pxExpF(double factor) {
    Record_Platform_Call("pxExpF", "%.2f", factor);
    _graphic_text.expansion = factor;
}

void pxSpac(double spacing) {
    Record_Platform_Call("pxSpac", "%.2f", spacing);
    _graphic_text.spacing = spacing;
}

void pxOrnt(double angle, double slant) {
    Record_Platform_Call("pxOrnt", "%.4f, %.4f", angle, slant);
    _graphic_text.angle = angle;
}

void pxQGTX(const char *text, int n, double *left, double *bottom, double *right, double *top) {
    int count = (int)_Shown_Text(text, n).size();
    double h = _graphic_text.height;
    double width = count > 0 ? count * 0.6 * h * _graphic_text.expansion +
                                   (count - 1) * _graphic_text.spacing * h
                             : 0.0;
    if (left)
        *left = 0.0;
    if (right)
        *right = width;
    if (bottom)
        *bottom = 0.0;
    if (top)
        *top = h;
}

// The text's start on its baseline: the anchor of the box by the placement code, then the
// text's own offset (its width and height as pxQGTX measures them) turned with it.
void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int n, int code) {
    std::string shown = _Shown_Text(text, n);
    Record_Platform_Call("pxGBTt", "%d, %d, %d, %d, %s, %d, %d", x1, y1, x2, y2,
                         text ? Quote_Platform_Text(shown.c_str()).c_str() : "null", n, code);
    if (!_Presenter() || !_Presenter()->graphic_text || !text)
        return;
    double width = 0, top = 0;
    pxQGTX(shown.c_str(), (int)shown.size(), nullptr, nullptr, &width, &top);
    const double ax = code & 0x08 ? x1 : code & 0x20 ? x2 : 0.5 * (x1 + x2);
    const double ay = code & 0x04   ? (y1 < y2 ? y1 : y2)
                      : code & 0x02 ? 0.5 * (y1 + y2)
                                    : (y1 > y2 ? y1 : y2);
    const double along = code & 0x08 ? 0.0 : code & 0x20 ? -width : -0.5 * width;
    const double down = code & 0x04 ? top : code & 0x02 ? 0.5 * top : 0.0;
    // pxOrnt's angle turns the baseline to pi - angle, counter-clockwise on the screen (the
    // dimensions set pi - t for a segment at t).
    const double theta = M_PI - _graphic_text.angle;
    const double c = cos(theta), s = sin(theta);
    // Screen y runs down: the text's x axis is (c, -s), its down axis (s, c).
    const double x = ax + along * c + down * s, y = ay - along * s + down * c;
    _Presenter()->graphic_text((int)lround(x), (int)lround(y), shown.c_str(), (int)shown.size(),
                               _graphic_text.height, _graphic_text.expansion, _graphic_text.spacing,
                               theta, _Resolve_Colour(draw.colour));
}

// Section sketches and the wait box of the cross-section program.

// A filled polygon in the window: even-odd scanlines through the pixel centres, each span
// drawn as a line.
static void _Present_Polygon(int n, const int *xs, const int *ys) {
    if (!_Presenter() || !xs || !ys || n < 3)
        return;
    // Even-odd scanlines through the pixel centres, each span drawn as a line.
    int top = ys[0], bottom = ys[0];
    for (int i = 1; i < n; ++i) {
        top = ys[i] < top ? ys[i] : top;
        bottom = ys[i] > bottom ? ys[i] : bottom;
    }
    const int colour = _Resolve_Colour(draw.colour);
    std::vector<double> cuts;
    for (int y = top; y <= bottom; ++y) {
        cuts.clear();
        const double yc = y + 0.5;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const double y1 = ys[i] + 0.5, y2 = ys[j] + 0.5;
            if ((y1 <= yc && y2 > yc) || (y2 <= yc && y1 > yc))
                cuts.push_back(xs[i] + (yc - y1) * (xs[j] - xs[i]) / (y2 - y1));
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); k += 2)
            _Presenter()->line((int)lround(cuts[k]), y, (int)lround(cuts[k + 1]), y, colour, 0);
        if (y == top || y == bottom) // flat top or bottom edges stay visible
            for (int i = 0; i < n; ++i) {
                const int j = (i + 1) % n;
                if (ys[i] == y && ys[j] == y)
                    _Presenter()->line(xs[i], y, xs[j], y, colour, 0);
            }
    }
}

void pxFill(int n, const int *xs, const int *ys) {
    std::string points;
    for (int i = 0; xs && ys && i < n; ++i) {
        char pair[48];
        snprintf(pair, sizeof pair, "%s%d %d", i ? ", " : "", xs[i], ys[i]);
        points += pair;
    }
    Record_Platform_Call("pxFill", "%d, [%s]", n, points.c_str());
    _Canvas_Polygon(n, xs, ys, draw.colour);
    _Present_Polygon(n, xs, ys);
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

// Second page layer: sheet sizes, clearing, text buttons and control states.

int MENUE_CI = 0xC8D0D4;
static int _background = 0xFFFFFF;

void YRDSetMinMaxSize(int min_x, int min_y, int max_x, int max_y) {
    Record_Platform_Call("YRDSetMinMaxSize", "%d, %d, %d, %d", min_x, min_y, max_x, max_y);
}

void pxBgc(int colour) {
    Record_Platform_Call("pxBgc", "%d", colour);
    _background = colour;
}

void pxCls(void) {
    Record_Platform_Name("pxCls");
    if (_Presenter())
        _Presenter()->rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, _Resolve_Colour(_background));
}

int Add_Text_Button_to_PS(int x, int y, const char *text, int id) {
    Record_Platform_Call("Add_Text_Button_to_PS", "%d, %d, %s, %d", x, y,
                         Quote_Platform_Text(text).c_str(), id);
    int length = text ? (int)strlen(text) : 0;
    int handle = _Add_Control(_BUTTON, id, 0, text, x, y, x + 8 * length + 7, y + 20);
    _Control *control = _Find_Control(handle);
    if (control) {
        control->is_text_button = 1;
        _Draw_Sheet_Control(*control);
    }
    return handle;
}

int ActivState_of_Button_PS(int handle) {
    _Control *control = _Find_Control(handle);
    return control ? control->active : -1;
}

void pxFlsh(void) {
    std::lock_guard<std::recursive_mutex> hold(_drawing_lock);
    Record_Platform_Name("pxFlsh");
    pxFlush();
}

static YRD_Call_Allways_Fct _call_allways = nullptr;
static int _call_allways_on = 0;

void Define_Call_Allways_Function(YRD_Call_Allways_Fct fn) {
    Record_Platform_Call("Define_Call_Allways_Function", "%s", fn ? "function" : "null");
    _call_allways = fn;
}

void Activate_Call_Allways_Function(int on) {
    Record_Platform_Call("Activate_Call_Allways_Function", "%d", on);
    _call_allways_on = on;
}

// Called on every event a sheet takes, while defined and switched on.
static void _Run_Call_Allways(void) {
    if (_call_allways && _call_allways_on)
        _call_allways();
}

// Sheet buttons and boxes of the toolkit's palettes and screen effects.

void Reset_Button_Frame(int button) {
    Record_Platform_Call("Reset_Button_Frame", "%d", button);
}

void Change_Action_State_PS(int button, int state) {
    Record_Platform_Call("Change_Action_State_PS", "%d, %d", button, state);
}

void Snap_Colored_Layout_of_Single_Button(int button) {
    Record_Platform_Call("Snap_Colored_Layout_of_Single_Button", "%d", button);
}

void Set_ClickOutsideEvent_to_PS(int id) {
    Record_Platform_Call("Set_ClickOutsideEvent_to_PS", "%d", id);
    if (!_sheets.empty())
        _sheets.back().click_outside = id;
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
    Record_Platform_Call("Draw_Prop_Sheet_Box", "%d, %d, %d, %d", x1, y1, x2, y2);
    if (_Presenter())
        _Presenter()->rect(x1, y1, x2, y2, _Resolve_Colour(BUTTON_CI));
}

void pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int flag) {
    Record_Platform_Call("pxDrawDIB", "%s, %d, %d, %d, %d, %d, %d",
                         Quote_Platform_Text(file).c_str(), x1, y1, x2, y2, mode, flag);
    if (_Presenter() && file)
        _Presenter()->bitmap(file, 0, 0, -1, -1, x1, y1, x2, y2, -1);
}

// ---- The window's close button of a sheet --------------------------------------------------
// A break button without a place on the sheet: Esc and a run out of events end the edit
// with its identifier.
void Set_Windows_Break_Button(int id) {
    Record_Platform_Call("Set_Windows_Break_Button", "%d", id);
    _Add_Control(_BUTTON, id, 1, "window close");
}

// An OK button without a place on the sheet: Enter ends the edit with its identifier.
void Set_Windows_OK_Button(int id) {
    Record_Platform_Call("Set_Windows_OK_Button", "%d", id);
    if (_Control *control = _Find_Control(_Add_Control(_BUTTON, id, 0, "window ok")))
        control->is_ok = 1;
}

// ---- Screen pictures: pixel calls of the profile picture and the joint preview -------------

void pxQFgc(int *colour) {
    if (colour)
        *colour = draw.colour;
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) {
    Record_Platform_Call("pxTri", "%d, %d, %d, %d, %d, %d", x1, y1, x2, y2, x3, y3);
    const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    _Canvas_Polygon(3, xs, ys, draw.colour);
    _Present_Polygon(3, xs, ys);
}

void pxCrcl(int x, int y, int radius) {
    Record_Platform_Call("pxCrcl", "%d, %d, %d", x, y, radius);
    _Canvas_Circle(x, y, radius, draw.colour);
    // In the window: a thin outline of 64 chords, as on the review canvas.
    if (!_Presenter() || radius < 0)
        return;
    const int colour = _Resolve_Colour(draw.colour);
    for (int i = 0; i < 64; ++i) {
        const double a = 2 * M_PI * i / 64, b = 2 * M_PI * (i + 1) / 64;
        _Presenter()->line((int)lround(x + radius * cos(a)), (int)lround(y + radius * sin(a)),
                           (int)lround(x + radius * cos(b)), (int)lround(y + radius * sin(b)),
                           colour, 0);
    }
}

// The font of pxRTxt (pxSFnt); -1: the current raster font.
static int _text_font = -1;

void pxRTxt(int x, int y, const char *text, int n, int flags) {
    std::string shown = _Shown_Text(text, n);
    Record_Platform_Call("pxRTxt", "%d, %d, %s, %d, %d", x, y,
                         text ? Quote_Platform_Text(shown.c_str()).c_str() : "null", n, flags);
    if (!_Presenter() || !text)
        return;
    // Placed at the point as the graphic texts' codes say: horizontal 0x08 left, 0x10 centre,
    // 0x20 right; vertical 0x01 baseline, 0x02 centre, 0x04 top (18: centred, 34: right and
    // centred); in the font pxSFnt chose.
    int font = _text_font >= 0 ? _text_font : _Current_Font();
    int number = font & 0xFFFF, count = (int)shown.size();
    int width = count > 0 ? count * (number == 4098 ? 6 : 8) - (number == 4098 ? 2 : 3) : 0;
    int height = number == 4098 ? 10 : 14;
    int left = flags & 0x10 ? x - width / 2 : flags & 0x20 ? x - width : x;
    int baseline = flags & 0x02 ? y + (height * 3 / 4) / 2 : flags & 0x04 ? y + height * 3 / 4 : y;
    _Presenter()->text(left, baseline, shown.c_str(), count, font, _Resolve_Colour(draw.colour), 0);
}

static void _Reset_Text_Font(void) {
    _text_font = -1;
}

void pxSFnt(int font) {
    Record_Platform_Call("pxSFnt", "%d", font);
    _text_font = font;
}

// Two small arrows right of a number field: up above, down below, each a step. The arrows
// are drawn as lines, which the window presenter shows as well as the recorder.
static void _Draw_Step_Button(const _Control &c) {
    pxFgc(0xC6C3C6);
    pxRect(c.x1, c.y1, c.x2, c.y2);
    pxFgc(0);
    int middle = (c.x1 + c.x2) / 2;
    for (int d = 0; d < 3; d++) {
        int y = c.step > 0 ? c.y1 + 3 + d : c.y2 - 3 - d;
        pxLine(middle - d, y, middle + d, y);
    }
}

int Add_SingleStep_to_Float(int field, double minimum, double maximum, double step) {
    _Control *number = _Find_Control(field);
    Record_Platform_Call("Add_SingleStep_to_Float", "%d, %g, %g, %g", number ? number->id : -1,
                         minimum, maximum, step);
    if (!number || number->kind != _FLOAT || step <= 0 || maximum < minimum)
        return -1;
    int x1 = number->x2 + 1, y1 = number->y1, y2 = number->y2;
    int middle = (y1 + y2) / 2;
    int id = number->id;
    int up = _Add_Control(_STEP, id, 0, nullptr, x1, y1, x1 + 10, middle);
    int down = _Add_Control(_STEP, id, 0, nullptr, x1, middle + 1, x1 + 10, y2);
    for (int handle : {up, down}) {
        _Control *c = _Find_Control(handle);
        if (!c)
            return -1;
        c->field = field;
        c->minimum = minimum;
        c->maximum = maximum;
        c->step = handle == up ? step : -step;
        _Draw_Step_Button(*c);
    }
    return up;
}

void Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2, int style) {
    Record_Platform_Call("Draw_Funny_Line_to_PS", "%d, %d, %d, %d, %d", x1, y1, x2, y2, style);
    int ox, oy;
    _Sheet_Origin(&ox, &oy);
    // A sunken rule: a dark line with a light one below (style 0), or a single dark line.
    pxFgc(0x808080);
    pxLine(ox + x1, oy + y1, ox + x2, oy + y2);
    if (style == 0) {
        pxFgc(0xFFFFFF);
        pxLine(ox + x1, oy + y1 + 1, ox + x2, oy + y2 + 1);
    }
}
