// Arc and circle primitives.
//
// Arcs meet the circle at fixed grid angles (multiples of the step counted
// from angle 0, summed step by step), not at equal divisions of the sweep. In
// double arithmetic the 32nd sum of pi/16 exceeds 2*pi, so a full circle is
// 31 lines to the grid angles and the closing line back to 0 degrees.
#include "oli/arcs.h"

#include <cassert>
#include <cmath>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "oli/graphic_block.h"
#include "oli/graphic_private.h"
#include "oli/lines.h"
#include "oli/record_format.h"

static const double TWO_PI = 2.0 * M_PI;
static const double FOUR_PI = 4.0 * M_PI;

// Start and end angle in radians: a negative start is raised into [0, 2*pi)
// and the end raised until it is not below the start.
static void _Arc_Angles(double start, double sweep, double *a0, double *a1) {
    *a0 = start * M_PI / 180.0;
    *a1 = *a0 + sweep * M_PI / 180.0;
    if (*a0 < 0.0)
        while (*a0 < 0.0)
            *a0 += TWO_PI;
    while (*a1 < *a0)
        *a1 += TWO_PI;
}

// The grid's cosines and sines, computed once by the same library calls on the same angles
// (the steps are read at run time, so the calls are made as the walk would make them): the
// circle corners k * pi/16 and the walk's sums of pi/32 and pi/16 up to 4 pi.
struct Grid_Angles {
    static constexpr int CORNERS = 65, FINE = 136, COARSE = 72;
    double corner_cos[CORNERS], corner_sin[CORNERS];
    double fine_t[FINE], fine_cos[FINE], fine_sin[FINE];
    double coarse_t[COARSE], coarse_cos[COARSE], coarse_sin[COARSE];
};

static const Grid_Angles &_Grid_Angles() {
    static const Grid_Angles grid = [] {
        Grid_Angles g;
        volatile double sixteenth = M_PI / 16.0, thirty_second = M_PI / 32.0;
        const double corner_step = sixteenth;
        for (int k = 0; k < Grid_Angles::CORNERS; k++) {
            g.corner_cos[k] = cos(k * corner_step);
            g.corner_sin[k] = sin(k * corner_step);
        }
        double t = 0.0;
        const double fine_step = thirty_second, coarse_step = sixteenth;
        for (int j = 0; j < Grid_Angles::FINE; j++, t += fine_step) {
            g.fine_t[j] = t;
            g.fine_cos[j] = cos(t);
            g.fine_sin[j] = sin(t);
        }
        t = 0.0;
        for (int j = 0; j < Grid_Angles::COARSE; j++, t += coarse_step) {
            g.coarse_t[j] = t;
            g.coarse_cos[j] = cos(t);
            g.coarse_sin[j] = sin(t);
        }
        assert(g.fine_t[Grid_Angles::FINE - 2] >= FOUR_PI);
        assert(g.coarse_t[Grid_Angles::COARSE - 2] >= FOUR_PI);
        return g;
    }();
    return grid;
}

// Walks the grid of an arc; segment() receives each line's two model points. The grid angle
// t is the j-th sum of the step, whose cosine and sine the table holds (the walk ends below
// 4 pi, within the table).
template <typename Segment>
static void _Walk_Arc(double cx, double cy, double diameter, double start, double sweep,
                      Segment segment) {
    double r = diameter / 2.0;
    double a0, a1;
    _Arc_Angles(start, sweep, &a0, &a1);
    const Grid_Angles &grid = _Grid_Angles();
    const bool fine = sweep <= 180.0;
    const double *grid_t = fine ? grid.fine_t : grid.coarse_t;
    const double *grid_cos = fine ? grid.fine_cos : grid.coarse_cos;
    const double *grid_sin = fine ? grid.fine_sin : grid.coarse_sin;
    double px = cx + r * cos(a0), py = cy + r * sin(a0);
    for (int j = 0;; j++) {
        const double t = grid_t[j];
        if (a0 < t && t <= a1) {
            double qx = cx + r * grid_cos[j], qy = cy + r * grid_sin[j];
            segment(px, py, qx, qy);
            px = qx;
            py = qy;
        }
        // Farther below the end than a rounding reaches, t is below it rounded too.
        if (t - a1 >= -1e-4 && Round_To_Decimals(t - a1, 5) >= 0.0)
            break;
        if (grid_t[j + 1] >= FOUR_PI)
            break;
    }
    segment(px, py, cx + r * cos(a1), cy + r * sin(a1));
}

void Draw_Arc(double cx, double cy, double diameter, double start, double sweep) {
    Print_Graphic_Record(Plot_Writer->plot, "-opengroup\n");
    _Walk_Arc(cx, cy, diameter, start, sweep,
              [](double x1, double y1, double x2, double y2) { Draw_Line(x1, y1, x2, y2); });
    Print_Graphic_Record(Plot_Writer->plot, "-closegroup\n");
}

// The same segments as records 1 only; the plot gets the group brackets.
void Write_Arc_Records(double cx, double cy, double diameter, double start, double sweep) {
    Plot_Writer_State *s = Plot_Writer;
    Print_Graphic_Record(s->plot, "-opengroup\n");
    _Walk_Arc(cx, cy, diameter, start, sweep, [](double x1, double y1, double x2, double y2) {
        Widen_Drawing_Extents(x1, y1);
        Widen_Drawing_Extents(x2, y2);
        double x[2] = {x1, x2}, y[2] = {y1, y2};
        Turn_Model_Point_Pair(x, y);
        Write_Line_Record(x[0], y[0], x[1], y[1]);
    });
    Print_Graphic_Record(s->plot, "-closegroup\n");
}

static void _Widen_Around(double cx, double cy, double d) {
    Widen_Drawing_Extents(cx - d, cy - d);
    Widen_Drawing_Extents(cx + d, cy + d);
}

// The polygon of the centre, the start point, the grid angles k * pi/16 above
// the start up to and including the first one that reaches the end, and the
// end point (model points times the scales, not turned). The plot gets the
// group brackets only.
void Draw_Filled_Sector(double cx, double cy, double diameter, double start, double sweep) {
    Plot_Writer_State *s = Plot_Writer;
    double r = diameter / 2.0;
    double a0, a1;
    _Arc_Angles(start, sweep, &a0, &a1);
    const double step = M_PI / 16.0;
    _Widen_Around(cx, cy, diameter);

    int first_k = -1, grid = 0;
    for (int k = 0; k <= 64; k++) {
        double t = k * step;
        if (t <= a0)
            continue;
        if (first_k < 0)
            first_k = k;
        grid++;
        // Farther below the end than a rounding reaches, t is below it rounded too.
        if (t - a1 >= -1e-4 && Round_To_Decimals(t - a1, 5) >= 0.0)
            break;
    }

    Print_Graphic_Record(s->plot, "-opengroup\n");
    // The centre, the start, at most 65 grid angles, the end.
    double points[2 * 68], *p = points;
    *p++ = cx * s->x_scale;
    *p++ = cy * s->y_scale;
    *p++ = (cx + r * cos(a0)) * s->x_scale;
    *p++ = (cy + r * sin(a0)) * s->y_scale;
    for (int i = 0; i < grid; i++) {
        double t = (first_k + i) * step;
        *p++ = (cx + r * cos(t)) * s->x_scale;
        *p++ = (cy + r * sin(t)) * s->y_scale;
    }
    *p++ = (cx + r * cos(a1)) * s->x_scale;
    *p++ = (cy + r * sin(a1)) * s->y_scale;
    Write_Point_List_Record(3 + grid, points);
    Print_Graphic_Record(s->plot, "-closegroup\n");
}

// 32 corners at k * pi/16 about the turned centre. The uniform form scales
// the radius by the x scale in both directions.
static void _Write_Circle_Record(double cx, double cy, double r, int uniform) {
    Plot_Writer_State *s = Plot_Writer;
    if (!s->block)
        return;
    double corners[64];
    const Grid_Angles &grid = _Grid_Angles();
    for (int k = 0; k < 32; k++) {
        const double c = grid.corner_cos[k], sn = grid.corner_sin[k];
        if (uniform) {
            corners[2 * k] = cx * s->x_scale + r * s->x_scale * c;
            corners[2 * k + 1] = cy * s->y_scale + r * s->x_scale * sn;
        } else {
            corners[2 * k] = (cx + r * c) * s->x_scale;
            corners[2 * k + 1] = (cy + r * sn) * s->y_scale;
        }
    }
    Write_Point_List_Record(32, corners);
}

static void _Write_Circle_Area(double cx, double cy, double r) {
    Plot_Writer_State *s = Plot_Writer;
    if (!s->plot || s->plot_filling < 0)
        return;
    Print_Graphic_Record(s->plot, "-opengroup\n");
    Print_Graphic_Record(s->plot, "-area / 0 %d\n %d", s->plot_filling, 2);
    Write_Plot_Circle_Loop(cx, Plot_Y(cy), r);
    Print_Graphic_Record(s->plot, "-closegroup\n");
}

// With different scales the circle becomes an ellipse on the sheet.
void Draw_Filled_Circle(double cx, double cy, double diameter) {
    double r = diameter / 2.0;
    _Widen_Around(cx, cy, diameter);
    Turn_Model_Points(&cx, &cy, 1);
    _Write_Circle_Record(cx, cy, r, 0);
    _Write_Circle_Area(cx, cy, r);
}

// The radius is scaled by the x scale in both directions: a circle on the sheet.
void Draw_Filled_Circle_Uniform(double cx, double cy, double diameter) {
    double r = diameter / 2.0;
    _Widen_Around(cx, cy, diameter);
    Turn_Model_Points(&cx, &cy, 1);
    _Write_Circle_Record(cx, cy, r, 1);
    _Write_Circle_Area(cx, cy, r);
}

// 33 points of each circle (the first repeated at the end); the plot gets an
// area with the second circle as its hole.
void Draw_Filled_Ring(double cx, double cy, double diameter1, double diameter2) {
    Plot_Writer_State *s = Plot_Writer;
    _Widen_Around(cx, cy, diameter1);
    Turn_Model_Points(&cx, &cy, 1);
    double radii[2] = {diameter1 / 2.0, diameter2 / 2.0};
    double points[132], *p = points;
    for (double r : radii)
        for (int k = 0; k <= 32; k++) {
            double t = k * (M_PI / 16.0);
            *p++ = (cx + r * cos(t)) * s->x_scale;
            *p++ = (cy + r * sin(t)) * s->y_scale;
        }
    Write_Point_List_Record(66, points);
    if (!s->plot || s->plot_filling < 0)
        return;
    Print_Graphic_Record(s->plot, "-opengroup\n");
    Print_Graphic_Record(s->plot, "-area / 1 %d\n", s->plot_filling);
    for (double r : radii) {
        Print_Graphic_Record(s->plot, " %d", 2);
        Write_Plot_Circle_Loop(cx, Plot_Y(cy), r);
    }
    Print_Graphic_Record(s->plot, "-closegroup\n");
}

// Semicircle of 16 steps of pi/16 from angle a about (cx, cy), each step
// drawn from the last point; an empty step (within 1e-5) is left out.
static void _Draw_Semicircle(double cx, double cy, double r, double a, double *last_x,
                             double *last_y) {
    for (int k = 0; k <= 16; k++) {
        double t = a + k * (M_PI / 16.0);
        double qx = cx + r * cos(t), qy = cy + r * sin(t);
        if (fabs(qx - *last_x) >= 1e-5 || fabs(qy - *last_y) >= 1e-5)
            Draw_Line(*last_x, *last_y, qx, qy);
        *last_x = qx;
        *last_y = qy;
    }
}

void Draw_Obround_Outline(double x, double y, double width, double height) {
    if (width > height) {
        double r = height / 2.0;
        double left = x - width / 2.0 + r, right = x + width / 2.0 - r;
        Draw_Line(left, y + r, right, y + r);
        Draw_Line(left, y - r, right, y - r);
        double lx = left + r * cos(M_PI / 2.0), ly = y + r * sin(M_PI / 2.0);
        _Draw_Semicircle(left, y, r, M_PI / 2.0, &lx, &ly);
        double rx = right + r * cos(1.5 * M_PI), ry = y + r * sin(1.5 * M_PI);
        _Draw_Semicircle(right, y, r, 1.5 * M_PI, &rx, &ry);
    } else {
        double r = width / 2.0;
        double last_x = x + r, last_y = y + height / 2.0;
        _Draw_Semicircle(x, y + height / 2.0, r, 0.0, &last_x, &last_y);
        _Draw_Semicircle(x, y - height / 2.0, r, M_PI, &last_x, &last_y);
        Draw_Line(x - r, y + height / 2.0, x - r, y - height / 2.0);
        Draw_Line(x + r, y + height / 2.0, x + r, y - height / 2.0);
    }
}

// One record of 34 corners (17 per semicircle), not turned, no plot output.
void Draw_Filled_Obround(double x, double y, double width, double height) {
    Plot_Writer_State *s = Plot_Writer;
    Widen_Drawing_Extents(x - width / 2.0 + height / 2.0, y - height / 2.0);
    Widen_Drawing_Extents(x + width / 2.0 - height / 2.0, y + height / 2.0);
    double cx[2], cy[2], start[2], r;
    if (width > height) {
        r = height / 2.0;
        cx[0] = x - width / 2.0 + r, cx[1] = x + width / 2.0 - r;
        cy[0] = cy[1] = y;
        start[0] = M_PI / 2.0, start[1] = 1.5 * M_PI;
    } else {
        r = width / 2.0;
        cx[0] = cx[1] = x;
        cy[0] = y + height / 2.0, cy[1] = y - height / 2.0;
        start[0] = 0.0, start[1] = M_PI;
    }
    double points[68], *p = points;
    for (int h = 0; h < 2; h++)
        for (int k = 0; k <= 16; k++) {
            double t = start[h] + k * (M_PI / 16.0);
            *p++ = (cx[h] + r * cos(t)) * s->x_scale;
            *p++ = (cy[h] + r * sin(t)) * s->y_scale;
        }
    Write_Point_List_Record(34, points);
}
