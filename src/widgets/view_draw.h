// Drawing a view area: every item at its current value, off-screen and shown at once; the
// toolkit's tooltip box and the captioned panels pages draw on their sheets.
#pragma once

struct Scrollable_View_Area;

// The library's draw callback of every area: draws only a slot in use and active whose
// library handle is handle.
void Draw_View_Area_Callback(int handle, int sx, int sy, int x1, int y1, int x2, int y2,
                             void *area);
// Draws the area whose screen rectangle is (x1, y1, x2, y2) at the scroll offsets.
void Draw_View_Area(int sx, int sy, int x1, int y1, int x2, int y2, Scrollable_View_Area *area);
// Shows a tooltip at the mouse (lines split at newlines); the screen under it is saved and
// put back by Hide_Tooltip_Box.
void Draw_Tooltip_Box(const char *text);
void Hide_Tooltip_Box(void);
// A framed and captioned panel; colours -10000: no fill, no caption.
void Draw_Captioned_Area(int x1, int y1, int x2, int y2, const char *caption, int placement,
                         int frame_style, int font, int text_colour, int fill_colour);

// Forgets the fixed colours and the tooltip.
void Reset_View_Drawing(void);
