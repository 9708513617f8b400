// Picture buttons of the toolkit: blank button faces to draw a picture over, the zoom
// animation a pop-up grows with, and the ready-made visual-check button with its eye.
#pragma once
#include "platform/ruvowin.h"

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
