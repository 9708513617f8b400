// Utilisation bar, hot-spot, up-down and work buttons, and the force-import sources text.
#include "frame/page_items.h"

#include <cmath>
#include <cstring>

#include "platform/ruvowin.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

namespace {

struct Bar_Colours {
    bool taken;
    int background, frame, overflow, white;
    int green[10];
};
Bar_Colours bar = {};

void _Take_Bar_Colours(void) {
    if (bar.taken)
        return;
    bar.taken = true;
    bar.background = Nearest_RGB_Color(220, 220, 220);
    bar.frame = Nearest_RGB_Color(120, 120, 120);
    bar.overflow = Nearest_RGB_Color(255, 0, 0);
    bar.white = Nearest_RGB_Color(255, 255, 255);
    static const int greens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
    for (int i = 0; i < 10; i++)
        bar.green[i] = Nearest_RGB_Color(0, greens[i], 0);
}

// One click state per kind of button: the number stored by the last click (0 none) and the
// buttons' flags by number, so that the next build finds the flag a click belongs to.
enum { BUTTON_CAPACITY = 256 };
struct Click_State {
    int *flags[BUTTON_CAPACITY];
    int count;
    int clicked;
    int *last_created;
};
Click_State hot_spots = {}, up_downs = {}, work_buttons = {};

int _Button_Number(Click_State *state, int *flag) {
    for (int i = 0; i < state->count; i++)
        if (state->flags[i] == flag)
            return i + 1;
    if (state->count == BUTTON_CAPACITY) {
        state->count = 0; // start over; a pending click of a forgotten button goes with it
        state->clicked = 0;
    }
    state->flags[state->count++] = flag;
    return state->count;
}

// The button's number; *flag set to value when the last click was on it.
int _Take_Click(Click_State *state, int *flag, int values) {
    int number = _Button_Number(state, flag);
    int code = number * values;
    state->last_created = flag;
    if (state->clicked > 0 && (state->clicked - 1) / values == number - 1) {
        *flag = (state->clicked - 1) % values + 1;
        state->clicked = 0;
        state->last_created = nullptr;
    }
    return code - values + 1; // the value stored for the button's first region
}

void _Clear(Click_State *state) {
    memset(state, 0, sizeof *state);
}

} // namespace

void Draw_Utilisation_Bar(int area, int x, int y, double utilisation) {
    _Take_Bar_Colours();
    Add_Box_to_View_Area(area, x, y - 9, x + 100, y, bar.background);
    Add_Line_to_View_Area(area, x, y - 9, x + 100, y - 9, bar.frame);
    Add_Line_to_View_Area(area, x, y, x + 100, y, bar.frame);
    Add_Line_to_View_Area(area, x + 101, y - 9, x + 101, y, bar.frame);
    Add_Line_to_View_Area(area, x - 1, y - 9, x - 1, y, bar.frame);
    // A value that is no number cannot be drawn as a length: shown as the overflow.
    if (!(utilisation >= 0.0 && utilisation <= 1.0)) {
        Add_Box_to_View_Area(area, x, y - 8, x + 100, y - 1, bar.overflow);
        // The row of crosses in the body font: its x glyphs fit whole between the red box's
        // edges, where the small font's were too small to read as crosses.
        Add_Text_to_View_Area(area, x + 2, y - 2, "xxxxxxxxxxxx", Sheet_Style_C, bar.white, 0);
        return;
    }
    int length = Round_To_Pixel(100.0 * utilisation);
    for (int row = 0; row < 10; row++)
        Add_Line_to_View_Area(area, x, y - 9 + row, x + length, y - 9 + row, bar.green[row]);
}

void Add_Hot_Spot_Button(int area, int x1, int y1, int x2, int y2, int *flag, const char *tooltip) {
    if (!flag)
        return;
    int value = _Take_Click(&hot_spots, flag, 1);
    Add_Hot_Spot_to_View_Area(area, x1, y1, x2, y2, value, &hot_spots.clicked);
    Set_Last_Hot_Spot_Mode(area, 18);
    if (tooltip)
        Set_Last_Hot_Spot_Tooltip(area, tooltip, 0, BLACK_CI, 0);
}

void Add_Up_Down_Buttons(int area, int x, int y, int *flag) {
    if (!flag)
        return;
    int value = _Take_Click(&up_downs, flag, 2);
    Add_Bitmap_to_View_Area(area, "updown_but.bmp", x, y - 12, x + 15, y + 5,
                            Nearest_RGB_Color(255, 255, 255));
    Add_Hot_Spot_to_View_Area(area, x, y - 12, x + 15, y - 3, value, &up_downs.clicked);
    Set_Last_Hot_Spot_Mode(area, 18);
    Add_Hot_Spot_to_View_Area(area, x, y - 3, x + 15, y + 5, value + 1, &up_downs.clicked);
    Set_Last_Hot_Spot_Mode(area, 18);
}

void Add_Work_Button(int area, int x, int y, int *flag, const char *label) {
    if (!flag)
        return;
    int value = _Take_Click(&work_buttons, flag, 1);
    Add_Bitmap_to_View_Area(area, "work_but.bmp", x - 20, y - 9, x - 7, y + 4,
                            Nearest_RGB_Color(255, 255, 255));
    int right = x - 7;
    if (label) {
        Add_Text_to_View_Area(area, x, y, label, 0, BLACK_CI, 0);
        right = x + 6 * (int)strlen(label);
    }
    Add_Hot_Spot_to_View_Area(area, x - 20, y - 9, right, y + 4, value, &work_buttons.clicked);
    Set_Last_Hot_Spot_Mode(area, 18);
    if (label)
        Set_Last_Hot_Spot_Tooltip(area, label, 0, BLACK_CI, 0);
}

const char *Get_Force_Import_Sources_Text(void) {
    static char text[160];
    strcpy(text, "Schnittgrößenimport aus\nQ9-RAMO² (2D-Rahmen)\nQ9-SPATIO² (3D-Stabtragwerk)\n"
                 "Q9-KONTI (Durchlaufträger)");
    return text;
}

void Reset_Page_Items(void) {
    bar = Bar_Colours{};
    _Clear(&hot_spots);
    _Clear(&up_downs);
    _Clear(&work_buttons);
}
