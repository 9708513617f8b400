// Page items and texts shared by the program's pages and the joint library's windows: the
// utilisation bar, the clickable hot-spot, up-down and work buttons, and the text naming the
// programs internal forces can be imported from.
#pragma once

// A 100-pixel bar from (x, y - 9) to (x + 100, y): green for 0 to 1, red with
// "xxxxxxxxxxxx" outside (and for a value that is no number).
void Draw_Utilisation_Bar(int area, int x, int y, double utilisation);

// Clickable rectangle with an optional tooltip: a click sets *flag to 1 in the next build.
void Add_Hot_Spot_Button(int area, int x1, int y1, int x2, int y2, int *flag, const char *tooltip);
// "updown_but.bmp" at (x, y - 12)-(x + 15, y + 5): a click in the upper part sets *flag to
// 1, in the lower part to 2, in the next build.
void Add_Up_Down_Buttons(int area, int x, int y, int *flag);
// As the action button with "work_but.bmp"; the label is always drawn.
void Add_Work_Button(int area, int x, int y, int *flag, const char *label);

// "Schnittgrößenimport aus ..." with the three exporting programs, one a line.
const char *Get_Force_Import_Sources_Text(void);

// Test support: no pending clicks, bar colours not taken yet.
void Reset_Page_Items(void);
