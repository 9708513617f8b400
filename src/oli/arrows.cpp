// Force arrows.
//
// The labels are data, never formats: they go to the text primitives through
// "%s", so a label with a percent sign is written as it stands.
#include "oli/arrows.h"

#include <cmath>

#include "base/base_helpers.h"
#include "base/transform.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/record_format.h"
#include "oli/texts.h"

static const char *_Text(const char *text) {
    return text ? text : "";
}

// Shared steps of the two force arrows: the attribute records, the shaft and
// (with fills) the head, then the label records.
static void _Draw_Force_Arrow(const double *head_x, const double *head_y, double shaft_x1,
                              double shaft_y1, double shaft_x2, double shaft_y2, double label_x,
                              double label_y, int vertical, const char *label) {
    FILE *block = Plot_Writer->block;
    Print_Graphic_Record(block, " 4 %d\n", 2);
    Print_Graphic_Record(block, " 38 %d %s %d\n", 0, " ", 0);
    Set_Fill_Pattern(55);
    Draw_Line(shaft_x1, shaft_y1, shaft_x2, shaft_y2);
    if (Plot_Writer->fill_switch)
        Draw_Filled_Triangle(head_x, head_y);
    Print_Graphic_Record(block, " 13 %lf\n", 0.22);
    Print_Graphic_Record(block, " 8 %d\n", 6);
    Print_Aligned_Rotated_Text(label_x, label_y, vertical, 4, "%s", _Text(label));
}

// The length is negated on a block with a reversed y axis, so the arrow keeps
// its look on the sheet: with a positive length the tail lies above the tip
// and the label above the tail.
void Draw_Vertical_Force_Arrow(double x, double y, double length, const char *label) {
    Begin_Graphic_Group();
    double d = Plot_Writer->y_axis_mode == 2 ? -length : length;
    double l = 0.15 * d;
    double hx[3] = {x, x + 0.5 * l, x - 0.5 * l};
    double hy[3] = {y, y + l, y + l};
    _Draw_Force_Arrow(hx, hy, x, y + l, x, y + d, x, y + d + 1.5 * l, 4, label);
    End_Graphic_Group();
}

void Draw_Horizontal_Force_Arrow(double x, double y, double length, const char *label) {
    Begin_Graphic_Group();
    double d = Plot_Writer->y_axis_mode == 2 ? -length : length;
    double l = 0.15 * d;
    double hx[3] = {x, x + l, x + l};
    double hy[3] = {y, y + 0.5 * l, y - 0.5 * l};
    _Draw_Force_Arrow(hx, hy, x + l, y, x + d, y, x + d + 1.5 * l, y, 2, label);
    End_Graphic_Group();
}

// P0 tip, P1 and P2 barbs, P3 tail, P4 middle of the head's base, P5 label
// point; turned by the angle about the origin, then moved to the tip.
static void _Arrow_Points(double x, double y, double angle, double length, double head_length,
                          double head_width, double *px, double *py) {
    double lx[6] = {0, -head_length, -head_length, -length, -head_length, -length - head_width};
    double ly[6] = {0, -head_width / 2.0, head_width / 2.0, 0, 0, 0};
    for (int i = 0; i < 6; i++) {
        px[i] = lx[i];
        py[i] = ly[i];
    }
    Transform_Points_From_Frame(px, py, 6, 0.0, 0.0, angle, 1.0);
    Transform_Points_From_Frame(px, py, 6, x, y, 0.0, 1.0);
}

static void _Draw_Head_Style(const double *px, const double *py, int style) {
    switch (style) {
    case 0:
        Draw_Line(px[0], py[0], px[3], py[3]);
        Draw_Line(px[0], py[0], px[1], py[1]);
        Draw_Line(px[0], py[0], px[2], py[2]);
        break;
    case 1:
        Draw_Line(px[4], py[4], px[3], py[3]);
        Draw_Polyline(3, px, py);
        break;
    case 2:
        Set_Fill_Pattern(55);
        Draw_Line(px[4], py[4], px[3], py[3]);
        if (Plot_Writer->fill_switch)
            Draw_Filled_Triangle(px, py);
        break;
    default:
        break;
    }
}

void Draw_Arrow(double x, double y, double angle, double length, double head_length,
                double head_width, int style) {
    Begin_Graphic_Group();
    double px[6], py[6];
    _Arrow_Points(x, y, angle, length, head_length, head_width, px, py);
    _Draw_Head_Style(px, py, style);
    End_Graphic_Group();
}

// The label stands head_width beyond the tail, aligned by the direction so
// that it stays clear of the tail.
void Draw_Labelled_Arrow(double x, double y, double angle, double length, double head_length,
                         double head_width, int style, double text_height, const char *label) {
    Begin_Graphic_Group();
    while (angle < 0.0)
        angle += 2.0 * M_PI;
    double px[6], py[6];
    _Arrow_Points(x, y, angle, length, head_length, head_width, px, py);
    _Draw_Head_Style(px, py, style);
    Print_Graphic_Record(Plot_Writer->block, " 13 %lf\n", text_height);
    Print_Graphic_Record(Plot_Writer->block, " 8 %d\n", 6);
    Plot_Writer->text_angle = 0.0;
    int vertical, horizontal;
    if (angle < 0.7853981633974483)
        vertical = 4, horizontal = 1;
    else if (angle < 2.356194490192345)
        vertical = 2, horizontal = 4;
    else if (angle < 3.9269908169872414)
        vertical = 4, horizontal = 3;
    else if (angle < 5.497787143782138)
        vertical = 0, horizontal = 4;
    else
        vertical = 4, horizontal = 1;
    Print_Aligned_Rotated_Text(px[5], py[5], vertical, horizontal, "%s", _Text(label));
    End_Graphic_Group();
}

// The tip lies on the first point and the tail on the second.
void Draw_Arrow_Between_Points(double x1, double y1, double x2, double y2, double head_length,
                               double head_width, int style) {
    double length = sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    double angle = atan2(y2 - y1, x2 - x1) + M_PI;
    Begin_Graphic_Group();
    double px[6], py[6];
    _Arrow_Points(x1, y1, angle, length, head_length, head_width, px, py);
    _Draw_Head_Style(px, py, style);
    End_Graphic_Group();
}

// The arc of radius |r| from a1 to a2 and a head continuing it tangentially
// from its end in the counter-clockwise sense; a negative radius puts the
// head's base on the opposite side.
void Draw_Moment_Arc(double x, double y, double r, double a1, double a2, double head_length,
                     double head_width, int style, double text_height, const char *label) {
    Begin_Graphic_Group();
    Draw_Arc(x, y, 2.0 * fabs(r), a1 * 57.29577951308232, (a2 - a1) * 57.29577951308232);
    double tip_x = x + r * cos(a2) + head_length * cos(a2 + M_PI / 2.0);
    double tip_y = y + r * sin(a2) + head_length * sin(a2 + M_PI / 2.0);
    Draw_Labelled_Arrow(tip_x, tip_y, a2 + 1.5707963267948966, head_length, head_length, head_width,
                        style, text_height, label);
    End_Graphic_Group();
}
