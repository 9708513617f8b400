// Screen effects of the environment drawn with the pixel calls: progress bars, a zooming
// frame, a saved-and-filled screen box, the hit test of a point against a segment with the
// pick tolerance, the reset of a sheet button and a sheet showing a picture.
// All coordinates are window pixels.
#pragma once

// Zoom frame: steps + 1 XOR frames from one rectangle towards another, delay ms each.
// A negative steps value sets the defaults 10 and 15.
void Set_Zoom_Frame_Steps(int steps, int delay);
void Animate_Zoom_Frame(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3);

// Drags a rectangle from the fixed corner (x0, y0) while the left button is held; x and y
// get the last pointer position (untouched when the button is up at the start).
void Drag_Rubber_Band_Rectangle(int x0, int y0, int *x, int *y);

// Screen box: saves the rectangle's pixels and fills it with the page colour; the restore
// puts them back. One box at a time (the framed progress bars use it too).
void Save_Screen_Box(int x0, int y0, int x1, int y1);
void Restore_Screen_Box(void);

// Pick tolerance in pixels (3 at start) and the hit test; a segment of length 0 never hits.
void Set_Pick_Tolerance(int tolerance);
int Get_Pick_Tolerance(void);
int Is_Point_Near_Segment(int x0, int y0, int x1, int y1, int px, int py);

// Progress bars: six slots. Open gives the slot or -1; the others ignore a free or invalid
// slot. The fraction is clamped to 0..1; the delay (seconds) pauses after every change.
int Open_Progress_Bar(int x, int y, int length, int framed);
void Set_Progress_Bar(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);

// Takes the frame off a sheet button and makes it a plain push button; snap non-zero
// captures its coloured face, a non-null comment becomes its tooltip.
void Reset_Sheet_Button(int button, int snap, const char *comment);

// Shows the picture file (width x height pixels) centred in a sheet titled title with an
// OK button; returns when it was pressed.
void Show_Picture_Sheet(const char *title, const char *picture, int width, int height);

// Sand clock of twelve frames in a 32 x 62 box at (x, y) on the background colour; a step
// before its 50 ms are up does nothing. It shares the deadline of Start_Timeout.
void Start_Clock_Animation(int x, int y, int colour);
void Step_Clock_Animation(void);

// Every setting and slot as at program start.
void Reset_Screen_Effects(void);
