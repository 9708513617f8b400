// Sketch primitives: fill first, then the outline on top; every figure one group.
#include "oli/sketch_primitives.h"

#include <cmath>

#include "base/base_helpers.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/record_format.h"
#include "oli/sketch_palette.h"

// Computes the corners of simple figures and sends them to the open graphic block as fills, lines
// and arcs. Colour, fill pattern and pen are states of the block, not arguments of the final
// drawing calls, so they are set just before the call that uses them and stay in force afterwards.
// The rectangle and band go through the polygon, the two regular figures share one routine, and
// the symbol is a triangle mark at a quarter angle. Groups nest, because an edge drawn by
// Draw_Sketch_Line opens its own group inside the figure's.
static const double Pi = 3.14159265358979323846;

// The tolerance applies to the value, not the angle: cos(0.04) = 0.9992 becomes 1, while sin(0.04)
// = 0.03999 stays, so near an axis a point can move slightly off its circle.
double Snap_Unit_Value(double v) {
    if (fabs(v) < 0.001)
        return 0.0;
    if (fabs(v - 1.0) < 0.001)
        return 1.0;
    if (fabs(v + 1.0) < 0.001)
        return -1.0;
    return v;
}

// The text form of record 4 is written only when the word form reports 0.
static void _Pen(int pen) {
    if (!Put_Graphic_Record_Words(Plot_Writer->block, {4, double(pen)}))
        Print_Graphic_Record(Plot_Writer->block, " 4 %d\n", pen);
}

// Leaves the fill slot as the current colour, so an outline drawn afterwards must set its own.
static void _Fill(int n, const double *x, const double *y, int fill_slot, int fill_pattern) {
    Set_Sketch_Colour(fill_slot);
    Set_Fill_Pattern(fill_pattern);
    Draw_Filled_Polygon(n, x, y);
}

// The modulo closes the figure: for n = 4 the edges are 0-1, 1-2, 2-3 and 3-0.
static void _Edges(int n, const double *x, const double *y, int slot, int pen) {
    for (int i = 0; i < n; ++i)
        Draw_Sketch_Line(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], slot, pen);
}

void Draw_Sketch_Line(double x1, double y1, double x2, double y2, int slot, int pen) {
    // Tested before the group opens, so a switched-off line leaves no empty group behind.
    if (slot < 0 || pen < 0)
        return;
    Begin_Graphic_Group();
    Set_Sketch_Colour(slot);
    _Pen(pen);
    Draw_Line(x1, y1, x2, y2);
    End_Graphic_Group();
}

// The outline is drawn even without pen and slot: in the current colour and width.
void Draw_Sketch_Circle(double x, double y, double radius, int fill_slot, int fill_pattern, int pen,
                        int outline_slot) {
    Begin_Graphic_Group();
    if (fill_slot >= 0) {
        Set_Sketch_Colour(fill_slot);
        Set_Fill_Pattern(fill_pattern);
        // The filled circle and the arc take diameters, hence the doubled radius in both calls.
        Draw_Filled_Circle(x, y, 2.0 * radius);
    }
    if (pen >= 0)
        _Pen(pen);
    // A negative slot changes no colour, so the outline then keeps the fill colour if a fill was
    // drawn.
    Set_Sketch_Colour(outline_slot);
    Draw_Arc(x, y, 2.0 * radius, 0.0, 360.0);
    End_Graphic_Group();
}

void Draw_Sketch_Polygon(int n, const double *x, const double *y, int fill_slot, int fill_pattern,
                         int pen, int outline_slot) {
    if (n <= 0 || !x || !y)
        return;
    Begin_Graphic_Group();
    if (fill_slot >= 0)
        _Fill(n, x, y, fill_slot, fill_pattern);
    // Unlike the circle, a polygon needs both a pen and a slot for its outline; with either one
    // negative only the fill remains.
    if (pen >= 0 && outline_slot >= 0)
        _Edges(n, x, y, outline_slot, pen);
    End_Graphic_Group();
}

void Draw_Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill_slot,
                           int fill_pattern, int pen, int outline_slot) {
    // The corners run round the perimeter, so any two opposite corners may be given in either
    // order.
    const double x[4] = {x1, x1, x2, x2};
    const double y[4] = {y1, y2, y2, y1};
    Draw_Sketch_Polygon(4, x, y, fill_slot, fill_pattern, pen, outline_slot);
}

void Draw_Sketch_Quad(double xa, double ya, double xb, double yb, double w, double h, int fill_slot,
                      int fill_pattern, int pen, int outline_slot) {
    // A parallelogram whose two ends are centred on a and b. With a = (0, 0), b = (10, 0), w = 0
    // and h = 2 the corners are (0, -1), (10, -1), (10, 1) and (0, 1).
    const double x[4] = {xa - w / 2, xb - w / 2, xb + w / 2, xa + w / 2};
    const double y[4] = {ya - h / 2, yb - h / 2, yb + h / 2, ya + h / 2};
    Draw_Sketch_Polygon(4, x, y, fill_slot, fill_pattern, pen, outline_slot);
}

// The pen only switches the outline on: no line-width record of its own.
void Draw_Sketch_Filled_Quad(double x, double y, double w, double h, double angle, int fill_slot,
                             int fill_pattern, int pen, int outline_slot) {
    double px[4] = {x + w / 2, x + w / 2, x - w / 2, x - w / 2};
    double py[4] = {y + h / 2, y - h / 2, y - h / 2, y + h / 2};
    Rotate_Sketch_Points_4(px, py, x, y, angle);
    Begin_Graphic_Group();
    if (fill_slot >= 0)
        _Fill(4, px, py, fill_slot, fill_pattern);
    if (pen >= 0 && outline_slot >= 0) {
        Set_Sketch_Colour(outline_slot);
        Draw_Polyline(4, px, py);
    }
    End_Graphic_Group();
}

// Regular n-gon with a corner on +y; the width goes back to 1 after the fill.
static void _Regular_Figure(int n, double x, double y, double r, int fill_slot, int fill_pattern,
                            int pen, int outline_slot) {
    if (r < 0.1)
        return;
    // Room for 16 corners, the larger of the two counts passed in; a caller with a larger n must
    // enlarge both arrays.
    double px[16], py[16];
    for (int k = 0; k < n; ++k) {
        // Sine goes with x and cosine with y, so k = 0 lies at (x, y + r); for n = 6 the next
        // corner is (x + 0.866 r, y + 0.5 r).
        double a = k * 2.0 * Pi / n;
        px[k] = x + r * sin(a);
        py[k] = y + r * cos(a);
    }
    Begin_Graphic_Group();
    if (fill_slot >= 0) {
        _Fill(n, px, py, fill_slot, fill_pattern);
        _Pen(1);
    }
    if (outline_slot >= 0) {
        // The outline colour is set only together with a pen. With a negative pen the outline is
        // still drawn, after a fill in the fill colour and at width 1.
        if (pen >= 0) {
            _Pen(pen);
            Set_Sketch_Colour(outline_slot);
        }
        Draw_Polyline(n, px, py);
    }
    End_Graphic_Group();
}

void Draw_Sketch_Hexagon(double x, double y, double r, int fill_slot, int fill_pattern, int pen,
                         int outline_slot) {
    _Regular_Figure(6, x, y, r, fill_slot, fill_pattern, pen, outline_slot);
}

// Sixteen corners stand in for a circle: they lie on radius r, and the middle of each side is
// about 2 % of r inside it.
void Draw_Sketch_Circle_Polygon(double x, double y, double r, int fill_slot, int fill_pattern,
                                int pen, int outline_slot) {
    _Regular_Figure(16, x, y, r, fill_slot, fill_pattern, pen, outline_slot);
}

void Draw_Sketch_Right_Triangle(int kind, double x0, double y0, double dx, double dy, double angle,
                                int fill_slot, int outline_slot) {
    // The signs choose the quadrant seen from (x0, y0): kind 0 is -x +y, 1 is +x +y, 2 is +x -y,
    // and any other value is -x -y. The right angle is at the second point: kind 0 with dx = 2, dy
    // = 1 from the origin gives (0, 0), (-2, 0), (-2, 1).
    double sx = -1, sy = -1;
    if (kind == 0)
        sx = -1, sy = 1;
    else if (kind == 1)
        sx = 1, sy = 1;
    else if (kind == 2)
        sx = 1, sy = -1;
    double px[3] = {x0, x0 + sx * dx, x0 + sx * dx};
    double py[3] = {y0, y0, y0 + sy * dy};
    // The first point is the pivot and cannot move, so only the other two are turned.
    Rotate_Sketch_Points(px + 1, py + 1, 2, x0, y0, angle);
    Begin_Graphic_Group();
    _Fill(3, px, py, fill_slot, SKETCH_MARK_FILL);
    Draw_Sketch_Line(px[0], py[0], px[1], py[1], outline_slot, 1);
    Draw_Sketch_Line(px[0], py[0], px[2], py[2], outline_slot, 1);
    Draw_Sketch_Line(px[1], py[1], px[2], py[2], outline_slot, 1);
    End_Graphic_Group();
}

void Draw_Sketch_Triangle_Mark(double x, double y, double r, double a1, double da, int fill_slot,
                               int pen, int outline_slot) {
    if (r < 0.001)
        return;
    // Snapping puts the legs exactly on the axes at quarter angles, where cos(pi/2) would
    // otherwise leave a small residue.
    double c1 = Snap_Unit_Value(cos(a1)), s1 = Snap_Unit_Value(sin(a1));
    double c2 = Snap_Unit_Value(cos(a1 + da)), s2 = Snap_Unit_Value(sin(a1 + da));
    const double px[3] = {x, x + r * c1, x + r * c2};
    // Subtracting the sine makes angles run from +x towards -y: a1 = pi/2 gives (x, y - r).
    const double py[3] = {y, y - r * s1, y - r * s2};
    Begin_Graphic_Group();
    _Fill(3, px, py, fill_slot, SKETCH_MARK_FILL);
    if (pen >= 0)
        _Edges(3, px, py, outline_slot, pen);
    End_Graphic_Group();
}

void Draw_Sketch_Symbol(double x, double y, double r, int type, int fill_slot, int pen,
                        int outline_slot) {
    if (type < 0 || type > 3 || r < 0.001)
        return;
    // The type counts quarter turns: 0 has its legs along +x and -y, 1 along -y and -x, 2 along -x
    // and +y, 3 along +y and +x.
    Draw_Sketch_Triangle_Mark(x, y, r, type * Pi / 2, Pi / 2, fill_slot, pen, outline_slot);
}

// A ring is one polygon slit along +x: outer corners, back to the start, inner corners the
// other way round and the slit's inner end; 2n + 2 points.
void Draw_Sketch_Ring(int n, double x, double y, double outer_radius, double inner_radius,
                      int fill_slot, int fill_pattern, int outline_switch, int outline_slot) {
    enum { MAX_CORNERS = 64 };
    if (fill_slot < 0 || n < 1 || n > MAX_CORNERS || (outline_switch < 0 && outline_slot < 0))
        return;
    double px[2 * MAX_CORNERS + 2], py[2 * MAX_CORNERS + 2];
    for (int k = 0; k < n; ++k) {
        px[k] = x + outer_radius * cos(2.0 * Pi * k / n);
        py[k] = y + outer_radius * sin(2.0 * Pi * k / n);
    }
    int count = n;
    // An inner radius that is not positive, or not below the outer one, gives a solid polygon of n
    // points.
    int ring = inner_radius > 0 && inner_radius < outer_radius;
    if (ring) {
        px[count] = x + outer_radius, py[count] = y, ++count;
        for (int k = n - 1; k >= 0; --k, ++count) {
            px[count] = x + inner_radius * cos(2.0 * Pi * k / n);
            py[count] = y + inner_radius * sin(2.0 * Pi * k / n);
        }
        px[count] = x + inner_radius, py[count] = y, ++count;
    }
    Begin_Graphic_Group();
    _Fill(count, px, py, fill_slot, fill_pattern);
    if (outline_switch >= 0 && outline_slot >= 0) {
        Set_Sketch_Colour(outline_slot);
        _Pen(2);
        // The outline walks the two corner loops separately, so no line is drawn between outer and
        // inner edge.
        for (int k = 0; k < n; ++k)
            Draw_Line(px[k], py[k], px[(k + 1) % n], py[(k + 1) % n]);
        if (ring)
            for (int k = 0; k < n; ++k)
                Draw_Line(px[n + 1 + k], py[n + 1 + k], px[n + 1 + (k + 1) % n],
                          py[n + 1 + (k + 1) % n]);
    }
    End_Graphic_Group();
}

void Draw_Sketch_Circle_If_Visible(double x, double y, double r, int fill_slot, int fill_pattern,
                                   int pen, int outline_slot) {
    // Strictly above 0.1, so a radius of exactly 0.1 is dropped here although _Regular_Figure
    // would accept it.
    if (r > 0.1)
        Draw_Sketch_Circle_Polygon(x, y, r, fill_slot, fill_pattern, pen, outline_slot);
}

// Fixed values at the quarter angles keep turned outlines exactly on their axes.
static void _Rotation(double a, double *c, double *s) {
    // Only 0, pi/2, pi and 3 pi/2 are matched; equivalent angles such as -pi/2 or 2 pi take the
    // general branch.
    if (fabs(a) < 0.001)
        *c = 1.0, *s = 0.0;
    else if (fabs(a - Pi) < 0.001)
        *c = -1.0, *s = 1.2246467991473532e-16;
    else if (fabs(a - Pi / 2) < 0.001)
        *c = 6.123233995736766e-17, *s = 1.0;
    else if (fabs(a - 3 * Pi / 2) < 0.001)
        *c = -1.8369701987210297e-16, *s = -1.0;
    else
        *c = cos(a), *s = sin(a);
}

void Rotate_Sketch_Points(double *x, double *y, int n, double cx, double cy, double a) {
    if (!x || !y)
        return;
    double c, s;
    _Rotation(a, &c, &s);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before x[i] is overwritten, since the new y needs the old x.
        // Turning (1, 0) about the origin by pi/2 gives (0, -1).
        double dx = x[i] - cx, dy = y[i] - cy;
        x[i] = cx + dx * c + dy * s;
        y[i] = cy - dx * s + dy * c;
    }
}

void Rotate_Sketch_Points_6(double x[6], double y[6], double cx, double cy, double a) {
    Rotate_Sketch_Points(x, y, 6, cx, cy, a);
}

void Rotate_Sketch_Points_4(double x[4], double y[4], double cx, double cy, double a) {
    Rotate_Sketch_Points(x, y, 4, cx, cy, a);
}

void Rotate_Sketch_Point(double *x, double *y, double cx, double cy, double a) {
    Rotate_Sketch_Points(x, y, 1, cx, cy, a);
}

void Make_Quarter_Arc_Points(double *x, double *y, int s, int n, double cx, double cy, double rx,
                             double ry, int direction) {
    if (!x || !y || n <= 0)
        return;
    // Dividing by n + 1 leaves out both ends of the quarter: n = 2 and s = 0 give 30 and 60
    // degrees. As s counts in steps, s = n + 1 moves on to the next quarter, here 120 and 150
    // degrees.
    double step = (Pi / 2) / (n + 1);
    for (int j = 1; j <= n; ++j) {
        double t = (s + j) * step;
        x[j - 1] = cx + rx * sin(t);
        y[j - 1] = cy - ry * cos(t);
    }
    // Swaps from both ends towards the middle; an odd middle point stays, and a single point needs
    // no swap.
    if (direction < 0 && n >= 2)
        for (int i = 0, k = n - 1; i < k; ++i, --k) {
            double tx = x[i], ty = y[i];
            x[i] = x[k], y[i] = y[k];
            x[k] = tx, y[k] = ty;
        }
}
