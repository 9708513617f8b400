// Helpers shared by the drawing primitives of the graphic module: extents,
// turning by the block rotation, plot points and plot entities, and the text
// form of the «» records. Not for use outside src/oli's drawing files.
#pragma once
#include <cmath>
#include <string>

#include "oli/graphic_block.h"

// Widens the drawing extents by a model point (before turning). Inline: every point drawn
// passes here.
inline void Widen_Drawing_Extents(double x, double y) {
    Plot_Writer_State *s = Plot_Writer;
    if (x < s->extent_x_min)
        s->extent_x_min = x;
    if (x > s->extent_x_max)
        s->extent_x_max = x;
    if (y < s->extent_y_min)
        s->extent_y_min = y;
    if (y > s->extent_y_max)
        s->extent_y_max = y;
}

// Turns points by the block rotation about the model origin (scale 1), and back.
void Turn_Model_Points(double *x, double *y, int n);
void Turn_Model_Points_Back(double *x, double *y, int n);
// The same for two points; an unturned block's (the most drawn) inline, as Turn_Model_Points
// turns them.
inline void Turn_Model_Point_Pair(double x[2], double y[2]) {
    const double a = Plot_Writer->rotation;
    if (a == 0.0 && std::isfinite(x[0]) && std::isfinite(y[0]) && std::isfinite(x[1]) &&
        std::isfinite(y[1])) {
        for (int i = 0; i < 2; i++) {
            const double px = x[i], py = y[i];
            x[i] = px + py * a;
            y[i] = py - px * a;
        }
        return;
    }
    Turn_Model_Points(x, y, 2);
}

// The line record (" 1 ") of two turned points into the block stream.
void Write_Line_Record(double x1, double y1, double x2, double y2);

// The filled area record " 18 %d" of n sheet points (x y pairs, scaled), each " %lf %lf",
// into the block stream.
void Write_Point_List_Record(int n, const double *xy);

// The plot y of a turned point: mirrored (y mirror sum - y) in y axis mode 2.
double Plot_Y(double y);

// One plot boundary element from a plot point to end_id, with the current pen.
// Ending 0: "0 0 0.0 )", 1: "0 1 0.0 )"; a radius >= 0 gives "0 0 %lf )" (a
// half circle). Both counters grow by 1.
void Write_Plot_Element(double x, double y, int end_id, int ending, double radius);

// The boundary elements of a loop of n plot points, the last one back to the
// loop's first point id.
void Write_Plot_Loop(int n, const double *x, const double *y, int ending);

// The two half-circle elements of a circle of radius r about a plot point.
void Write_Plot_Circle_Loop(double cx, double cy, double r);

// A text as it may stand between « and »: the byte » (0xAF) would end the
// text early in the viewers and is left out.
std::string Graphic_Text(const char *text);

// Plot text entity at a plot point with the text length + 1, the current plot
// font and the keypad alignment, then the text line "    «text»". The angle is
// written as the fixed "0." or "90.", or as degrees with %lf.
enum Plot_Text_Angle { PLOT_ANGLE_ZERO, PLOT_ANGLE_NINETY, PLOT_ANGLE_DEGREES };
void Write_Plot_Text(const std::string &text, int alignment, double x, double y,
                     Plot_Text_Angle form, double degrees);
