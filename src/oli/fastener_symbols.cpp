// Fastener symbols. The constants 4 and 5 of the washer and shank are
// absolute model lengths, independent of the size Q.
#include "oli/fastener_symbols.h"

#include "base/base_helpers.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/record_format.h"

static int _Reversed(void) {
    return Plot_Writer->y_axis_mode == 2;
}

// A filled shape: its fill pattern, the plot settings (with a plot file) and
// the polygon (only with fills).
static void _Shape(int n, const double *x, const double *y, int pattern, int plot_filling) {
    Set_Fill_Pattern(pattern);
    if (Plot_Writer->plot) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(1);
        Set_Plot_Filling(plot_filling);
    }
    if (Plot_Writer->fill_switch)
        Draw_Polygon(n, x, y);
}

// An axis-parallel box, low edge first.
static void _Box(double x1, double x2, double y1, double y2, int pattern, int plot_filling) {
    double x[4] = {x1, x2, x2, x1};
    double y[4] = {y1, y1, y2, y2};
    _Shape(4, x, y, pattern, plot_filling);
}

// Washer and the three layers of the head between xa and xb.
static void _Head_And_Washer(double washer_x1, double washer_x2, double xa, double xb, double q,
                             double y) {
    double h = q / 2.0;
    int reversed = _Reversed();
    _Box(washer_x1, washer_x2, y - h - 4.0, y + h + 4.0, 1, 4);
    _Box(xa, xb, y - h, y - h + q / 4.0, reversed ? 1 : 19, reversed ? 4 : 1);
    _Box(xa, xb, y - h + q / 4.0, y - h + 0.75 * q, 11, 3);
    _Box(xa, xb, y - h + 0.75 * q, y + h, reversed ? 19 : 1, reversed ? 1 : 4);
}

static void _Dash_Dot_Axis(double x1, double x2, double y) {
    Print_Graphic_Record(Plot_Writer->block, " 6 %lf\n", 0.015);
    Print_Graphic_Record(Plot_Writer->block, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    if (Plot_Writer->plot)
        Set_Plot_Linetype(2);
    Draw_Line(x1, y, x2, y);
}

static void _Hexagon(double x, double y, double corner, double radius, int pattern,
                     int plot_filling) {
    double hx[6] = {x + corner, x, x - corner, x - corner, x, x + corner};
    double hy[6] = {y - radius / 2.0, y - radius, y - radius / 2.0,
                    y + radius / 2.0, y + radius, y + radius / 2.0};
    _Shape(6, hx, hy, pattern, plot_filling);
}

static void _Centre_Cross(double x, double y, double q) {
    Print_Graphic_Record(Plot_Writer->block, " 6 %lf\n", 0.015);
    Print_Graphic_Record(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    Draw_Line(x - 0.8 * q, y, x + 0.8 * q, y);
    Draw_Line(x, y - 0.8 * q, x, y + 0.8 * q);
}

static void _Solid_Thick_Lines(void) {
    Print_Graphic_Record(Plot_Writer->block, " 6 %lf\n", 0.035);
    Print_Graphic_Record(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    if (Plot_Writer->plot) {
        Set_Plot_Pen(3);
        Set_Plot_Linetype(0);
    }
}

void Draw_Fastener_Symbol(int unused, int type, double q, double x, double y, double e) {
    (void)unused;
    double h = q / 2.0;
    double flip = _Reversed() ? -1.0 : 1.0;
    Begin_Graphic_Group();
    Print_Graphic_Record(Plot_Writer->block, " 6 %lf\n", 0.02);
    switch (type) {
    case 0: // head and washer in section, head left of x
        _Head_And_Washer(x - 4.0, x, x - 4.0 - h, x - 4.0, q, y);
        _Dash_Dot_Axis(x - 4.0 - h - q, x - 4.0 + q, y);
        break;
    case 1: // the same to the right of x, with a shank stub
        _Head_And_Washer(x, x + 4.0, x + 4.0, x + 4.0 + h, q, y);
        _Box(x + 4.0 + h, x + 9.0 + h, y - h + 0.16 * q, y + h - 0.16 * q, 20, 3);
        _Dash_Dot_Axis(x + 4.0 - q, x + 4.0 + h + q, y);
        break;
    case 2: // hexagon seen along the axis
    case 3: // with an inner hexagon
        _Hexagon(x, y, 0.433 * q, q / 2.0, 43, 3);
        if (type == 3)
            _Hexagon(x, y, 0.216 * q, q / 4.0, 1, 4);
        _Centre_Cross(x, y, q);
        break;
    case 4: // side view with a flag at the end
    case 5: {
        double xe = x + e + h;
        _Solid_Thick_Lines();
        Draw_Line(x - h, y, xe, y);
        Draw_Line(x - q / 4.0, y - q / 4.0, x - q / 4.0, y + q / 4.0);
        Draw_Line(xe - q / 4.0, y - q / 4.0, xe - q / 4.0, y + q / 4.0);
        if (type == 4) {
            Draw_Line(xe - q / 4.0, y + flip * q / 4.0, xe, y + flip * h);
            Draw_Line(xe, y + flip * h, xe + 0.12 * q, y + flip * 0.38 * q);
        }
        break;
    }
    case 6: // position with a flag
    case 7: {
        double a = 0.6 * q;
        _Solid_Thick_Lines();
        Draw_Line(x, y - a, x, y + a);
        Draw_Line(x - a, y, x + a, y);
        Set_Fill_Pattern(64);
        if (Plot_Writer->plot)
            Set_Plot_Filling(0);
        Draw_Filled_Circle(x, y, 0.2 * q);
        if (type == 6) {
            double b = 0.426 * q;
            Draw_Line(x, y, x + b, y + flip * b);
            Draw_Line(x + b, y + flip * b, x + b + 0.12 * q, y + flip * (b - 0.18 * q));
        }
        break;
    }
    default:
        break;
    }
    End_Graphic_Group();
}
