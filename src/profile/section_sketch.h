// Section sketches: the filled cross-section of an outline or a catalogue profile on the
// screen (into a pixel box, with a ruler along its edges) and into the output list (graphic
// records inside an open graphic block). y points to the left and z down the page.
#pragma once
#include <cstdio>

struct Profile_Outline;

// A colour argument equal to this marker stands for the default colour.
enum { SKETCH_DEFAULT_COLOUR = 0x40000000 };

void Set_Sketch_Screen_Style(int fill, int outline, int ruler_switch, int ruler_1, int ruler_2);
void Set_Sketch_List_Style(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b,
                           int width_class, int fill_pattern);
// The screen style in force (fill, outline, ruler switch, ruler colours); for tests.
void Get_Sketch_Screen_Style(int *fill, int *outline, int *ruler_switch, int *ruler_1,
                             int *ruler_2);

void Draw_Profile_Outline_Screen(Profile_Outline *outline, int x0, int y0, int x1, int y1);
void Show_Profile_Outline_Screen(Profile_Outline *outline, int x0, int y0, int x1, int y1);
void Draw_Catalogue_Profile_Screen(const char *name, int x0, int y0, int x1, int y1);
void Write_Profile_Outline_Graphic(FILE *stream, Profile_Outline *outline, double x0, double y0,
                                   double x1, double y1);
void Write_Catalogue_Profile_Graphic(FILE *stream, const char *name, double x0, double y0,
                                     double x1, double y1);

// The ruler's conversions between section values and window pixels.
int Ruler_Across_To_Pixel_X(float v);
int Ruler_Height_To_Pixel_Y(float v);
float Ruler_Pixel_X_To_Across(int p);
float Ruler_Pixel_Y_To_Height(int p);

// Back to the state of a fresh process: styles and transform as at start. Tests call it.
void Reset_Section_Sketch(void);
