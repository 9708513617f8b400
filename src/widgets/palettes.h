// Picture buttons of the toolkit: button palettes (a small pop-up sheet offering a row or a
// column of picture buttons cut from one bitmap strip), blank button faces to draw a picture
// over, the zoom animation a pop-up grows with, and the ready-made visual-check button.
#pragma once
#include "platform/ruvowin.h"

struct Button_Palette_Request {
    int origin_x, origin_y; // the point the palette grows from
    int x, y;               // wanted top-left corner of the sheet
    const char *title;
    int w, h;                    // one button, pixels
    int n;                       // buttons
    const char *const *tooltips; // n texts
    const char *bitmap;          // the faces side by side (row) or one above the other (column)
};

// The number (1 to n) of the button pressed; 99 for a click beside the buttons; -1 when the
// edit ended with n + 1. The pointer starts where it was when the last palette of the same
// form closed (the first button's centre at first).
int Run_Button_Row_Palette(Button_Palette_Request request);
// The same for a column of buttons, their tooltips written beside them as labels.
int Run_Button_Column_Palette(Button_Palette_Request request);
// Test support: no palette used yet.
void Reset_Button_Palettes(void);

// A face without pixels of width x height: one zeroed row serving every row, from the
// allocation wrapper; 0. Free_Blank_Button_Face gives the row back.
int Init_Blank_Button_Face(Button_Face_Raster *face, int width, int height);
void Free_Blank_Button_Face(Button_Face_Raster *face);
// Rectangle (a1, b1)-(c1, d1) growing to (a2, b2)-(c2, d2) in seven XOR frames.
void Animate_Zoom_Rectangle(int a1, int b1, int c1, int d1, int a2, int b2, int c2, int d2);
// Picture button "optische Kontrolle" with the eye, ending the edit with event; its handle.
int Add_Visual_Check_Button(int x, int y, int event);
// The eye raster of the visual-check button (35 x 20, 5 bytes a row).
const Button_Face_Raster *Visual_Check_Eye_Raster(void);
