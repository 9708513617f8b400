// Icon bar: the row of picture buttons in the upper right corner of the main window, drawn
// from one bitmap strip; Run_Icon_Bar follows the mouse over the buttons with hover images
// and tooltips and returns the code of the button pressed. A button may own a pop-up bar
// that unrolls below it.
#pragma once

struct Icon_Bar;

struct Icon_Button {
    int width, height;
    int normal_x, normal_y; // source of each image in the strip
    int hover_x, hover_y;
    int disabled_x, disabled_y;
    int pressed_x, pressed_y;
    int x_offset, y_offset; // from the bar's x1, y1
    int enabled;            // above 0: enabled
    int code;               // returned when pressed
    const char *tooltip;    // lines separated by newlines; null for none
    Icon_Bar *popup;        // null for none
};

struct Icon_Bar {
    int count;
    int x1, y1, x2, y2; // screen pixels; the mouse is tracked while inside
    const char *bitmap;
    Icon_Button *buttons;
};

// The main window's bar: 7 buttons in "Buttons.bmp"; the program frame moves x1 to screen
// width - 321 and x2 to screen width - 6.
extern Icon_Bar Main_Icon_Bar;

// States of Draw_Icon_Button.
enum { ICON_NORMAL = 1, ICON_HOVER = 2, ICON_DISABLED = 3, ICON_PRESSED = 4 };

void Draw_Icon_Button(int x, int y, const Icon_Button *button, const char *bitmap, int state);
void Draw_Icon_Bar(const Icon_Bar *bar);
void Set_Icon_Bar_Background_Fill(int flag);
// The code of the button pressed (or chosen in a pop-up bar), 0 for none.
int Run_Icon_Bar(Icon_Bar *bar);

// Background fill on, no tooltip or pop-up saved, colours uncomputed, the main bar as stored.
void Reset_Icon_Bar(void);
