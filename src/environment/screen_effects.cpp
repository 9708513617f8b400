// Screen effects of the environment.
#include "environment/screen_effects.h"

#include <cmath>
#include <cstdlib>

#include "base/small_services.h"
#include "platform/ruvowin.h"

namespace {

// Draws short-lived effects straight onto the window and keeps their settings and progress in one
// shared state. A progress bar claims a slot when opened, is found again through a check that
// rejects unused slots, and gives the slot back when closed. A framed bar goes through the single
// saved screen box, so its opening and closing have to pair up with other uses of that box. The
// moving frames erase themselves by being drawn twice in XOR mode, while the sand clock repaints
// its box and relies on being stepped repeatedly by its caller.
struct Progress_Slot {
    int in_use;
    int x, y, length;
    int framed;
    // Filled length in pixels, not a fraction; updates compare against it to draw only the
    // difference.
    int filled;
    double delay;
};

const int _SLOTS = 6;

struct Effects_State {
    int zoom_steps, zoom_delay;
    int tolerance;
    int box[4];
    int box_handle;
    Progress_Slot bars[_SLOTS];
    int clock_x, clock_y, clock_colour, clock_frame;
};

// Reset_Screen_Effects repeats these start values, and Set_Zoom_Frame_Steps repeats 10 and 15, so
// a changed default has to be changed there too.
Effects_State effects = {10, 15, 3, {0, 0, 0, 0}, 0, {}, 0, 0, 0, 0};

// The letters OK on the picture sheet's button, 32 x 21 pixels.
const unsigned char _OK_ROWS[21 * 4] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7C, 0x30, 0x80, 0x00, 0xC6, 0x31, 0x80, 0x01, 0x83,
    0x33, 0x00, 0x01, 0x83, 0x36, 0x00, 0x01, 0x83, 0x3C, 0x00, 0x01, 0x83, 0x38, 0x00, 0x01,
    0x83, 0x3C, 0x00, 0x01, 0x83, 0x36, 0x00, 0x01, 0x83, 0x33, 0x00, 0x00, 0xC6, 0x31, 0x80,
    0x00, 0x7C, 0x30, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

const Button_Face_Raster _OK_FACE = {32, 21, 4, _OK_ROWS, 0};

// Uses the current colour and raster mode; in XOR mode a second call with the same corners removes
// the frame.
void _Frame(int x0, int y0, int x1, int y1) {
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
}

Progress_Slot *_Bar(int slot) {
    if (slot < 0 || slot >= _SLOTS || !effects.bars[slot].in_use)
        return nullptr;
    return &effects.bars[slot];
}

// Leaves its colour set, so the caller has to save and restore the foreground colour.
void _Row(int colour, int x1, int x2, int y) {
    pxFgc(colour);
    pxLine(x1, y, x2, y);
}

} // namespace

void Set_Zoom_Frame_Steps(int steps, int delay) {
    if (steps < 0) {
        effects.zoom_steps = 10;
        effects.zoom_delay = 15;
        return;
    }
    effects.zoom_steps = steps;
    effects.zoom_delay = delay;
}

void Animate_Zoom_Frame(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
    int colour = pxQFgc();
    pxFgc(100);
    pxSBop(3);
    int steps = effects.zoom_steps;
    for (int i = 0; i <= steps; ++i) {
        // Dividing by steps + 1 stops the last frame short of the target: with 10 steps, t runs
        // from 0 to 10/11. Zero steps still shows one frame, at the start rectangle.
        float t = (float)i / (float)(steps + 1);
        int a = (int)(x0 + t * (float)(x2 - x0)), b = (int)(y0 + t * (float)(y2 - y0));
        int c = (int)(x1 + t * (float)(x3 - x1)), d = (int)(y1 + t * (float)(y3 - y1));
        _Frame(a, b, c, d);
        pxFlsh();
        YRDSleep(effects.zoom_delay);
        _Frame(a, b, c, d);
    }
    pxFgc(colour);
    pxSBop(0);
}

void Drag_Rubber_Band_Rectangle(int x0, int y0, int *x, int *y) {
    Get_Mouse_Event();
    int cx = M_XPOS, cy = M_YPOS;
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    // One frame is on screen whenever the loop waits; cx and cy remember its moving corner so that
    // it can be erased exactly, and the call after the loop removes the last one.
    _Frame(x0, y0, cx, cy);
    while (M_LEFT) {
        // XOR mode is left during the wait, so it does not affect drawing done while the message
        // is handled.
        pxSBop(0);
        // The next mouse event: a move or the release (headless, a used-up script releases).
        GetYRDMessage(YRD_LEFT_UP | YRD_MOVE, nullptr);
        pxSBop(3);
        if (x)
            *x = M_XPOS;
        if (y)
            *y = M_YPOS;
        if (M_XPOS != cx || M_YPOS != cy) {
            _Frame(x0, y0, cx, cy);
            cx = M_XPOS;
            cy = M_YPOS;
            _Frame(x0, y0, cx, cy);
        }
    }
    _Frame(x0, y0, cx, cy);
    pxSBop(0);
    msVisi(0);
}

void Save_Screen_Box(int x0, int y0, int x1, int y1) {
    effects.box[0] = x0;
    effects.box[1] = y0;
    effects.box[2] = x1;
    effects.box[3] = y1;
    // The pixels must be saved before the fill below paints over them.
    effects.box_handle = Save_Screen_Rectangle(x0, y0, x1, y1);
    int colour = pxQFgc();
    pxFgc(GetYRDColor(-1));
    pxRect(x0, y0, x1, y1);
    pxFgc(colour);
}

void Restore_Screen_Box(void) {
    Restore_Screen_Rectangle(effects.box_handle);
    effects.box_handle = 0;
}

void Set_Pick_Tolerance(int tolerance) {
    effects.tolerance = tolerance;
}

int Get_Pick_Tolerance(void) {
    return effects.tolerance;
}

int Is_Point_Near_Segment(int x0, int y0, int x1, int y1, int px, int py) {
    double g = effects.tolerance;
    // The distance test further down measures to the endless line, so this widened bounding box is
    // what rejects points beyond the ends. For (0,0)-(10,0) and tolerance 3, the point (14,0) lies
    // on the line but fails since 14 > 13.
    if (px < (x0 < x1 ? x0 : x1) - g || px > (x0 > x1 ? x0 : x1) + g)
        return 0;
    if (py < (y0 < y1 ? y0 : y1) - g || py > (y0 > y1 ? y0 : y1) + g)
        return 0;
    double dx = x1 - x0, dy = y1 - y0;
    double length = sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        return 0;
    // The cross product over the length is the perpendicular distance: for (0,0)-(10,0) and the
    // point (5,3) it is 30 / 10 = 3, a hit at tolerance 3.
    return fabs(dx * (py - y0) - dy * (px - x0)) / length <= g;
}

int Open_Progress_Bar(int x, int y, int length, int framed) {
    int slot = 0;
    while (slot < _SLOTS && effects.bars[slot].in_use)
        ++slot;
    if (slot == _SLOTS)
        return -1;
    effects.bars[slot] = Progress_Slot{1, x, y, length, framed, 0, 0.0};
    if (framed) {
        // Saving also fills the area, so it has to come before the box is drawn.
        Save_Screen_Box(x - 10, y - 10, x + length + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + length + 10, y + 18);
    }
    int colour = pxQFgc();
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(x, y, x + length, y + 7);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    // Dark lines above and left, light ones below and right, make the trough look sunken; they lie
    // just outside the filled area.
    pxLine(x - 1, y - 1, x + length, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(Nearest_Color_Index(255, 251, 240));
    pxLine(x, y + 8, x + length + 1, y + 8);
    pxLine(x + length + 1, y, x + length + 1, y + 7);
    pxFgc(colour);
    return slot;
}

void Set_Progress_Bar(int slot, double fraction) {
    Progress_Slot *bar = _Bar(slot);
    if (!bar)
        return;
    double wanted = fraction * bar->length;
    // Clamping before the conversion keeps the cast within int, and the negated comparison also
    // sends NaN to 0. Length 200 and fraction 0.5 give 100 pixels.
    int d = !(wanted > 0.0) ? 0 : wanted >= bar->length ? bar->length : (int)wanted;
    int b = bar->filled;
    if (d == b)
        return;
    int colour = pxQFgc();
    int x = bar->x, y = bar->y;
    // Growing paints only the columns from the old end to the new one, which also covers the old
    // black end line.
    if (d > b) {
        int deep = Nearest_Color_Index(32, 96, 192), mid = Nearest_Color_Index(0, 127, 207);
        int light = Nearest_Color_Index(113, 175, 229);
        _Row(deep, x + b, x + d, y);
        _Row(deep, x + b, x + d, y + 6);
        _Row(mid, x + b, x + d, y + 1);
        _Row(mid, x + b, x + d, y + 5);
        _Row(light, x + b, x + d, y + 2);
        _Row(light, x + b, x + d, y + 4);
        _Row(Nearest_Color_Index(166, 202, 240), x + b, x + d, y + 3);
        _Row(Nearest_Color_Index(32, 64, 128), x + b, x + d, y + 7);
        pxFgc(Nearest_Color_Index(0, 0, 0));
        pxLine(x + d, y, x + d, y + 7);
    } else {
        pxFgc(Nearest_Color_Index(235, 245, 225));
        pxRect(x + d, y, x + b, y + 7);
        pxFgc(Nearest_Color_Index(0, 0, 0));
        pxLine(x + b, y, x + b, y + 7);
    }
    pxFgc(colour);
    bar->filled = d;
    pxFlsh();
    // The pause lets the user follow the bar; a wait, not a loop on the processor clock.
    if (bar->delay > 0.0)
        YRDSleep((int)(bar->delay * 1000.0 + 0.5));
}

void Set_Progress_Bar_Delay(int slot, double seconds) {
    Progress_Slot *bar = _Bar(slot);
    if (bar)
        bar->delay = seconds;
}

void Close_Progress_Bar(int slot) {
    Progress_Slot *bar = _Bar(slot);
    if (!bar)
        return;
    if (bar->framed) {
        Restore_Screen_Box();
    } else {
        int colour = pxQFgc();
        pxFgc(GetYRDColor(-1));
        // An unframed bar saved no pixels, so its area, including the border lines, is painted in
        // the page colour.
        pxRect(bar->x - 1, bar->y - 1, bar->x + bar->length + 1, bar->y + 8);
        pxFgc(colour);
    }
    bar->in_use = 0;
}

void Reset_Sheet_Button(int button, int snap, const char *comment) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap)
        Snap_Colored_Layout_of_Single_Button(button);
    if (comment)
        Set_Comment_to_Button_PS(button, comment);
}

void Show_Picture_Sheet(const char *title, const char *picture, int width, int height) {
    int buffered = pxBuff(-1);
    // The sheet is 4 pixels wider and 66 higher than the picture. In an 800 pixel wide window a
    // 300 pixel picture gives left = 248 and fills columns 250 to 549.
    int left = NPIXEL_X / 2 - (width + 4) / 2;
    int top = NPIXEL_Y / 2 - (height + 66) / 2;
    Define_Prop_Sheet(left, top, left + width + 3, top + height + 65, 1, 1, title, 1, 1);
    pxDrawDIB(picture, left + 2, top + 32, left + width + 1, top + height + 31, 0, 0);
    int button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, 0,
                                         &_OK_FACE, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
    Activate_Prop_Sheet();
    pxBuff(buffered);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

void Start_Clock_Animation(int x, int y, int colour) {
    effects.clock_x = x;
    effects.clock_y = y;
    effects.clock_colour = colour;
    effects.clock_frame = 0;
    // A zero timeout lets the first step draw without the usual wait.
    Start_Timeout(0.0);
}

void Step_Clock_Animation(void) {
    if (!Is_Timeout_Reached())
        return;
    int x = effects.clock_x, y = effects.clock_y, k = effects.clock_frame;
    int colour = pxQFgc();
    pxFgc(effects.clock_colour);
    // The picture is drawn with transparency, so the previous frame must be wiped first.
    pxRect(x, y, x + 31, y + 61);
    pxFgc(colour);
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * k, 0, -1, -1, x, y, x + 31, y + 61, 201,
                                -1, 192, 192, 192);
    pxFlsh();
    // Frames run from 0 to 11 and start over.
    effects.clock_frame = (k + 1) % 12;
    Start_Timeout(0.05);
}

// Only the state is reset; nothing is redrawn, so bars still on screen stay visible.
void Reset_Screen_Effects(void) {
    effects = Effects_State{10, 15, 3, {0, 0, 0, 0}, 0, {}, 0, 0, 0, 0};
}
