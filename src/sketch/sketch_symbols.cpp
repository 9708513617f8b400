// Sketch symbols: weld marks, radius labels and bolt figures.
#include "sketch/sketch_symbols.h"

#include <cmath>
#include <initializer_list>

#include "base/base_helpers.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/record_format.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"

// Draws weld marks, radius labels, bolt symbols and slots into the block of Plot_Writer. The
// shapes are computed in a frame of their own, turned or shifted to the page, then filled and
// outlined inside a graphic group. The axis-parallel bolt view is put together from the hexagon
// and shank routines, while the view at an angle builds everything along x and rotates the points
// about one common centre. Pen, dash and colour records stay in force until replaced, so the order
// of calls decides how a stroke looks and which shape lies on top.
static const double Pi = 3.14159265358979323846;
// How far a weld's throat stands off its mark's reference line, in the mark's unit (a
// millimetre on the page): clear of the line's ink, near enough to read as the line's.
static const double Throat_Lift = 0.3;

// The record is first offered as numbers; when that call returns zero, the same record is printed
// as text. The pen helper below works the same way.
static void _Solid_Dash(void) {
    if (!Put_Graphic_Record_Words(Plot_Writer->block, {38, 0, 0}))
        Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
}

static void _Pen(int pen) {
    if (!Put_Graphic_Record_Words(Plot_Writer->block, {4, double(pen)}))
        Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", pen);
}

// A negative fill slot leaves just the outline. The outline colour stays current afterwards.
static void _Triangle(const double *x, const double *y, int fill_slot, int colour_slot) {
    if (fill_slot >= 0) {
        Set_Sketch_Colour(fill_slot);
        Set_Fill_Pattern(SKETCH_MARK_FILL);
        Draw_Filled_Polygon(3, x, y);
    }
    Set_Sketch_Colour(colour_slot);
    Draw_Polyline(3, x, y);
}

// Leader, reference line, label and weld triangles; double marks add the triangle that
// reaches to the other side of the reference line.
static void _Weld_Mark(double x, double y, double a, int type, double s, int fill_slot, int pen,
                       int colour_slot, int twice) {
    if (a < 0.001)
        return;
    Begin_Graphic_Group();
    if (pen >= 0)
        _Pen(pen);
    _Solid_Dash();
    // s is the model length of one sheet centimetre, so u is a millimetre on the page and the mark
    // keeps its size at any scale.
    double u = 0.1 * s;
    double sx = (type == 1 || type == 2) ? -1.0 : 1.0;
    double dy = (type == 2 || type == 3) ? 3.0 * u : (twice ? -3.0 * u : -u);
    double p1x = x + sx * u, p1y = y + dy;
    // A throat above 9.45 gets a line one unit longer, about where the label grows to two digits.
    // The line is 5u or 6u long and the triangle takes its last 2u, which leaves 3u or 4u for the
    // text.
    double p2x = x + sx * (a > 9.45 ? 7.0 : 6.0) * u, p2y = p1y;
    Draw_Sketch_Line(x, y, p1x, p1y, colour_slot, pen);
    Draw_Sketch_Line(p1x, p1y, p2x, p2y, colour_slot, pen);
    Set_Sketch_Colour(Sketch_Black);
    // The throat stands on the side of its reference line away from the symbol, a little
    // over it: hung under the line, the symbol's triangle runs through its last digit, and on
    // the line, the line through the feet of its characters.
    Print_Aligned_Text(p1x, p1y + Throat_Lift * u, 0, sx > 0 ? 3 : 1, "a%.0lf", a);
    if (pen >= 0) {
        // The tip is at the far end of the line and the upright side 2u back towards the label.
        // With u = 1, type 0 and the mark at (0, 0), a single mark has its corners at (6, -1), (4,
        // -3) and (4, -1).
        double tx[3] = {p2x, p2x - sx * 2.0 * u, p2x - sx * 2.0 * u};
        double ty[3] = {p2y, p2y - 2.0 * u, p2y};
        _Triangle(tx, ty, fill_slot, colour_slot);
        if (twice) {
            // Moving just the third corner stretches the upright side from 2u below the line to 2u
            // above it, so this triangle also covers the first one.
            ty[2] = p2y + 2.0 * u;
            _Triangle(tx, ty, fill_slot, colour_slot);
        }
    }
    End_Graphic_Group();
}

void Draw_Fillet_Weld_Section(double x, double y, double a, int type, double s, int fill_slot,
                              int pen, int colour_slot) {
    _Weld_Mark(x, y, a, type, s, fill_slot, pen, colour_slot, 0);
}

void Draw_Double_Fillet_Weld_Section(double x, double y, double a, int type, double s,
                                     int fill_slot, int pen, int colour_slot) {
    _Weld_Mark(x, y, a, type, s, fill_slot, pen, colour_slot, 1);
}

void Draw_Radius_Mark(double x, double y, double r, int type, double s, int fill_slot, int pen,
                      int colour_slot) {
    (void)fill_slot;
    (void)pen;
    (void)colour_slot;
    if (r < 0.001)
        return;
    Begin_Graphic_Group();
    _Solid_Dash();
    double u = 0.1 * s;
    // The label stands at the offsets a single weld mark uses for its bend. With another type the
    // group holds nothing but the dash record.
    if (type >= 0 && type <= 3) {
        Set_Sketch_Colour(Sketch_Black);
        double sx = (type == 1 || type == 2) ? -1.0 : 1.0;
        double dy = (type == 2 || type == 3) ? 3.0 * u : -u;
        Print_Aligned_Text(x + sx * u, y + dy, 2, sx > 0 ? 3 : 1, "r%.0lf", r);
    }
    End_Graphic_Group();
}

void Draw_Bolt_Symbol(double x, double y, double shank_radius, double hexagon_radius,
                      double washer_radius, int fill_slot, int fill_pattern, int outline_slot,
                      int pen) {
    // The fill slot also serves as an edge colour below, so a negative one is replaced by black
    // before anything is drawn.
    if (fill_slot < 0)
        fill_slot = Sketch_Black;
    // Washer, hexagon and shank are drawn from the outside in, so each lies on top of the one
    // before. A radius of 0.1 or less leaves its part out.
    if (washer_radius > 0.1) {
        if (outline_slot >= 0)
            Draw_Sketch_Circle_Polygon(x, y, washer_radius, outline_slot, Sketch_Fill_4, pen,
                                       outline_slot);
        else
            Draw_Sketch_Circle_Polygon(x, y, washer_radius, fill_slot, Sketch_Fill_4, pen,
                                       Sketch_Grey);
    }
    if (hexagon_radius > 0.1) {
        // When the shank circle follows, the hexagon is edged in its own fill colour and the
        // outline colour is left to the circle. Without a shank the hexagon takes the outline
        // colour itself, and without an outline slot it is edged in grey.
        int edge = outline_slot < 0 ? Sketch_Grey : (shank_radius > 0.1 ? fill_slot : outline_slot);
        Draw_Sketch_Hexagon(x, y, hexagon_radius, fill_slot, fill_pattern, pen, edge);
    }
    if (shank_radius > 0.1) {
        // The shank is hidden behind the head, hence the dashes. The solid record after the circle
        // keeps them from running on into later lines.
        if (!Put_Graphic_Record_Words(Plot_Writer->block, {38, 2, 0.03, 0.05, 0}))
            Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        Draw_Sketch_Circle_Polygon(x, y, shank_radius, -1, 0, pen, outline_slot);
        _Solid_Dash();
    }
}

void Draw_Bolt_Symbol_Outline(double x, double y, double inner_radius, double hexagon_radius,
                              double outer_radius, int pen, int outline_slot) {
    // Same limit of 0.1 and same order from the outside in as the filled symbol; the fill slot of
    // -1 leaves the figures unfilled.
    if (outer_radius > 0.1)
        Draw_Sketch_Circle_Polygon(x, y, outer_radius, -1, 0, pen, outline_slot);
    if (hexagon_radius > 0.1)
        Draw_Sketch_Hexagon(x, y, hexagon_radius, -1, 0, pen, outline_slot);
    if (inner_radius > 0.1)
        Draw_Sketch_Circle_Polygon(x, y, inner_radius, -1, 0, pen, outline_slot);
}

// Orientations 0 and 2 lay the figure's -y axis along +x: (x + p, y - q) -> (x + q, y + p).
static void _Place(int orientation, double x, double y, double p, double q, double *px,
                   double *py) {
    // A point with p = -12 and q = 16 lands at (x + 16, y - 12) in orientations 0 and 2 and at (x
    // - 12, y - 16) in 1 and 3. Opposite orientations share one mapping, so the caller turns a
    // head round by moving its anchor and swapping the chamfers.
    if (orientation == 0 || orientation == 2)
        *px = x + q, *py = y + p;
    else
        *px = x + p, *py = y - q;
}

// Both ends pass through the mapping used for the corners, so the strokes stay on the outline in
// every orientation.
static void _Line(int orientation, double x, double y, double p1, double q1, double p2, double q2) {
    double ax, ay, bx, by;
    _Place(orientation, x, y, p1, q1, &ax, &ay);
    _Place(orientation, x, y, p2, q2, &bx, &by);
    Draw_Line(ax, ay, bx, by);
}

// The anchor (x, y) is the middle of the end that carries chamfer_2. Height is the straight part
// alone, so the figure is chamfer_2 + height + chamfer_1 long in total.
void Draw_Hexagon_Side_View(int orientation, double x, double y, double height, double chamfer_1,
                            double chamfer_2, double width, int fill_slot, int fill_pattern,
                            int style) {
    double w = width, c1 = chamfer_1, c2 = chamfer_2, h = height, d = width / 12.0;
    const double p[8] = {-w / 2, -w / 2, -w / 2 + d, w / 2 - d,
                         w / 2,  w / 2,  w / 2 - d,  -w / 2 + d};
    // Height 11.2 with both chamfers 2.4 gives the levels 0, 2.4, 13.6 and 16. A chamfer of zero
    // lets two levels coincide, which makes that end square.
    const double q[8] = {c2, c2 + h, c2 + h + c1, c2 + h + c1, c2 + h, c2, 0, 0};
    double px[8], py[8];
    for (int i = 0; i < 8; ++i)
        _Place(orientation, x, y, p[i], q[i], &px[i], &py[i]);
    // With a negative style the edges take the fill colour and the figure reads as a plain
    // silhouette.
    int outline = style >= 0 ? Sketch_Black : fill_slot;
    Begin_Graphic_Group();
    Set_Sketch_Colour(fill_slot);
    Set_Fill_Pattern(fill_pattern);
    Draw_Filled_Polygon(8, px, py);
    Set_Sketch_Colour(outline);
    Draw_Polyline(8, px, py);
    for (double face : {-w / 4, w / 4}) {
        _Line(orientation, x, y, face, c2, face, c2 + h);
        if (c1 > 0) {
            _Line(orientation, x, y, face, c2 + h, face - d, c2 + h + c1);
            _Line(orientation, x, y, face, c2 + h, face + d, c2 + h + c1);
        }
        if (c2 > 0) {
            _Line(orientation, x, y, face, c2, face - d, 0);
            _Line(orientation, x, y, face, c2, face + d, 0);
        }
    }
    End_Graphic_Group();
}

void Draw_Bolt_Shank_Side(int orientation, double x, double y, double width, double length,
                          int fill_slot, int fill_pattern, int style) {
    // The tip takes the sign of the length, so the chamfer always lies beyond the end. Width 20
    // and length 8 end at 11, length -8 at -11.
    double w = width, L = length, tip = L < 0 ? -0.15 * w : 0.15 * w;
    const double p[6] = {-w / 2, -w / 2, -w / 2 + 0.15 * w, w / 2 - 0.15 * w, w / 2, w / 2};
    const double q[6] = {0, L, L + tip, L + tip, L, 0};
    double px[6], py[6];
    for (int i = 0; i < 6; ++i) {
        // Own frame: +y of the shank runs along -x in orientations 0 and 2.
        if (orientation == 0 || orientation == 2)
            px[i] = x - q[i], py[i] = y + p[i];
        else
            px[i] = x + p[i], py[i] = y + q[i];
    }
    Begin_Graphic_Group();
    Set_Sketch_Colour(fill_slot);
    Set_Fill_Pattern(fill_pattern);
    Draw_Filled_Polygon(6, px, py);
    Set_Sketch_Colour(style >= 0 ? Sketch_Black : fill_slot);
    Draw_Polyline(6, px, py);
    End_Graphic_Group();
}

// As used below, e is half the shank width, f half the hexagon width, g the head height, h the nut
// height and o half the washer width; l is the washer thickness at the head and m at the nut. The
// head belongs to the first point in orientations 0 and 1 and to the second in 2 and 3. The bolt's
// axis has to be parallel to a page axis, since the coordinate across it is taken from either
// point.
void Draw_Bolt_Side_View(double x1, double y1, double x2, double y2, double e, double f, double g,
                         double h, double l, double m, double o, int orientation, int fill_slot,
                         int fill_pattern, int style) {
    int outline = style >= 0 ? Sketch_Black : fill_slot;
    int washer = style >= 0 ? Sketch_Brown : fill_slot;
    Begin_Graphic_Group();
    Set_Sketch_Colour(fill_slot);
    Set_Fill_Pattern(fill_pattern);
    // Every case draws the shank first, with its two long edges only, because head and nut close
    // its ends. The shank end comes before the nut, so the nut lies over the joint. An orientation
    // outside 0 to 3 draws no figure.
    switch (orientation) {
    case 0:
        Draw_Rectangle(x1 + l, y1 - e, x2 - m, y2 + e);
        Draw_Sketch_Line(x1 + l, y1 - e, x2 - m, y2 - e, outline, 1);
        Draw_Sketch_Line(x1 + l, y1 + e, x2 - m, y2 + e, outline, 1);
        if (l > 0.1)
            Draw_Sketch_Rectangle(x1, y1 - o, x1 + l, y2 + o, washer, fill_pattern, 1, outline);
        // The head grows from the washer towards +x, so its chamfer of 0.2 * g is the far one.
        Draw_Hexagon_Side_View(0, x1 + l, y1, 0.8 * g, 0.2 * g, 0, 2 * f, fill_slot, fill_pattern,
                               style);
        if (m > 0.1)
            Draw_Sketch_Rectangle(x2, y2 - o, x2 - m, y2 + o, washer, fill_pattern, 1, outline);
        // The nut fills the stretch from x2 - m - h to x2 - m, and the shank end leaves its outer
        // face towards -x. With x2 = 0, m = 3 and h = 16 the nut spans -19 to -3 and the straight
        // part of the end reaches -27.
        Draw_Bolt_Shank_Side(0, x2 - m - h, y2, 2 * e, 0.5 * h, fill_slot, fill_pattern, style);
        Draw_Hexagon_Side_View(0, x2 - m - h, y2, 0.7 * h, 0.15 * h, 0.15 * h, 2 * f, fill_slot,
                               fill_pattern, style);
        break;
    case 2:
        Draw_Rectangle(x1 + m, y1 - e, x2 - l, y2 + e);
        Draw_Sketch_Line(x1 + m, y1 - e, x2 - l, y2 - e, outline, 1);
        Draw_Sketch_Line(x1 + m, y1 + e, x2 - l, y2 + e, outline, 1);
        if (l > 0.1)
            Draw_Sketch_Rectangle(x2, y1 - o, x2 - l, y2 + o, washer, fill_pattern, 1, outline);
        // The hexagon still grows towards +x although the head now points to -x. It is therefore
        // anchored at its outer face, a full g before the washer, and the chamfer moves to the
        // anchor end.
        Draw_Hexagon_Side_View(2, x2 - l - g, y1, 0.8 * g, 0, 0.2 * g, 2 * f, fill_slot,
                               fill_pattern, style);
        if (m > 0.1)
            Draw_Sketch_Rectangle(x1, y2 - o, x1 + m, y2 + o, washer, fill_pattern, 1, outline);
        // The negative length turns the shank end towards +x, away from the nut.
        Draw_Bolt_Shank_Side(2, x1 + m + h, y2, 2 * e, -0.5 * h, fill_slot, fill_pattern, style);
        Draw_Hexagon_Side_View(2, x1 + m, y2, 0.7 * h, 0.15 * h, 0.15 * h, 2 * f, fill_slot,
                               fill_pattern, style);
        break;
    case 1:
        Draw_Rectangle(x1 - e, y1 - l, x2 + e, y2 + m);
        Draw_Sketch_Line(x1 - e, y1 - l, x2 - e, y2 + m, outline, 1);
        Draw_Sketch_Line(x1 + e, y1 - l, x2 + e, y2 + m, outline, 1);
        if (l > 0.1)
            Draw_Sketch_Rectangle(x1 - o, y1, x2 + o, y1 - l, washer, fill_pattern, 1, outline);
        if (m > 0.1)
            Draw_Sketch_Rectangle(x1 - o, y2, x2 + o, y2 + m, washer, fill_pattern, 1, outline);
        // Here the figure grows towards -y, so the head hangs below its washer at y1 - l with the
        // chamfer at the lower end.
        Draw_Hexagon_Side_View(1, x1, y1 - l, 0.8 * g, 0.2 * g, 0, 2 * f, fill_slot, fill_pattern,
                               style);
        Draw_Bolt_Shank_Side(1, x1, y2 + m + h, 2 * e, 0.5 * g, fill_slot, fill_pattern, style);
        Draw_Hexagon_Side_View(1, x1, y2 + m + h, 0.7 * h, 0.15 * h, 0.15 * h, 2 * f, fill_slot,
                               fill_pattern, style);
        break;
    case 3:
        Draw_Rectangle(x1 - e, y1 - m, x2 + e, y2 + l);
        Draw_Sketch_Line(x1 - e, y1 - m, x2 - e, y2 + l, outline, 1);
        Draw_Sketch_Line(x1 + e, y1 - m, x2 + e, y2 + l, outline, 1);
        if (l > 0.1)
            Draw_Sketch_Rectangle(x1 - o, y2, x2 + o, y2 + l, washer, fill_pattern, 1, outline);
        if (m > 0.1)
            Draw_Sketch_Rectangle(x1 - o, y1, x2 + o, y1 - m, washer, fill_pattern, 1, outline);
        // Anchored at the outer face as in orientation 2. With l = 3 and g = 12 the head runs from
        // y2 + 15 down to y2 + 3, where the washer begins.
        Draw_Hexagon_Side_View(3, x1, y2 + l + g, 0.8 * g, 0, 0.2 * g, 2 * f, fill_slot,
                               fill_pattern, style);
        Draw_Bolt_Shank_Side(3, x1, y1 - m - h, 2 * e, -0.5 * h, fill_slot, fill_pattern, style);
        Draw_Hexagon_Side_View(3, x1, y1 - m, 0.7 * h, 0.15 * h, 0.15 * h, 2 * f, fill_slot,
                               fill_pattern, style);
        break;
    default:
        break;
    }
    End_Graphic_Group();
}

// Head or nut of the rotated side view in the bolt's frame: based at `base` on the axis,
// running in direction dir (+1 or -1) over the chamfer c_base, the straight part and the
// chamfer c_far; turned by the angle about (x, y).
static void _Rotated_Hexagon(double x, double y, double angle, double base, double dir, double w,
                             double d, double c_base, double straight, double c_far, int fill_slot,
                             int fill_pattern, int outline) {
    const double p[8] = {-w / 2, -w / 2, -w / 2 + d, w / 2 - d,
                         w / 2,  w / 2,  w / 2 - d,  -w / 2 + d};
    const double q[8] = {c_base,
                         c_base + straight,
                         c_base + straight + c_far,
                         c_base + straight + c_far,
                         c_base + straight,
                         c_base,
                         0,
                         0};
    double px[8], py[8];
    // The corners are laid out along the x axis first and then rotated together about the bolt's
    // reference point, not about the hexagon, so that the parts of the bolt stay in line.
    for (int i = 0; i < 8; ++i)
        px[i] = base + dir * q[i], py[i] = y + p[i];
    Rotate_Sketch_Points(px, py, 8, x, y, angle);
    Begin_Graphic_Group();
    Set_Sketch_Colour(fill_slot);
    Set_Fill_Pattern(fill_pattern);
    Draw_Filled_Polygon(8, px, py);
    Set_Sketch_Colour(outline);
    Draw_Polyline(8, px, py);
    // Face edges and the V of each chamfered end.
    double lx[2], ly[2];
    // Uses the same mapping and centre as the corners, so each stroke meets the outline. The two
    // small arrays are overwritten on every call.
    auto line = [&](double p1, double q1, double p2, double q2) {
        lx[0] = base + dir * q1, ly[0] = y + p1;
        lx[1] = base + dir * q2, ly[1] = y + p2;
        Rotate_Sketch_Points(lx, ly, 2, x, y, angle);
        Draw_Line(lx[0], ly[0], lx[1], ly[1]);
    };
    for (double face : {-w / 4, w / 4}) {
        line(face, c_base, face, c_base + straight);
        if (c_far > 0) {
            line(face, c_base + straight, face - d, c_base + straight + c_far);
            line(face, c_base + straight, face + d, c_base + straight + c_far);
        }
        if (c_base > 0) {
            line(face, c_base, face - d, 0);
            line(face, c_base, face + d, 0);
        }
    }
    End_Graphic_Group();
}

// An axis-parallel box of the bolt's frame from a1 to a2 along the axis, half width b.
static void _Rotated_Box(double x, double y, double angle, double a1, double a2, double b,
                         double *px, double *py) {
    // Corners 0 and 1 form one long side and 2 and 3 the other; the shank is stroked by these
    // pairs. Just four entries of the caller's arrays are written.
    px[0] = a1, py[0] = y - b;
    px[1] = a2, py[1] = y - b;
    px[2] = a2, py[2] = y + b;
    px[3] = a1, py[3] = y + b;
    Rotate_Sketch_Points_4(px, py, x, y, angle);
}

void Draw_Bolt_Side_View_Rotated(double x, double y, double p, double e, double f, double g,
                                 double h, double l, double m, double o, double angle,
                                 int fill_slot, int fill_pattern, int style) {
    int outline = style >= 0 ? Sketch_Black : fill_slot;
    int washer = style >= 0 ? Sketch_Brown : fill_slot;
    // The chamfer width is rounded to a whole unit: w = 30 gives 2.5 and so 3, and w below 6 gives
    // 0.
    double w = 2.0 * f, d = round(w / 12.0);
    // Shared by the boxes, which use four entries, and the shank end, which needs all six.
    double px[6], py[6];
    Begin_Graphic_Group();
    Set_Sketch_Colour(fill_slot);
    Set_Fill_Pattern(fill_pattern);
    // Before rotation the head side starts at x and the nut side at x - p. With p = 20, l = m = 3,
    // h = 16 and e = 10 the shank box spans x + 3 to x - 23, the nut reaches x - 39, and the
    // protruding end stops at x - 47 with its tip at x - 50.
    _Rotated_Box(x, y, angle, x + l, x - p - m, e, px, py);
    Draw_Filled_Polygon(4, px, py);
    Draw_Sketch_Line(px[0], py[0], px[1], py[1], outline, 1);
    Draw_Sketch_Line(px[2], py[2], px[3], py[3], outline, 1);
    // Side 0 is the washer under the head, side 1 the one under the nut. A thickness of zero or
    // less skips the washer.
    for (int side = 0; side < 2; ++side) {
        double t = side == 0 ? l : m;
        if (t <= 0)
            continue;
        double a1 = side == 0 ? x : x - p, a2 = side == 0 ? x + l : x - p - m;
        _Rotated_Box(x, y, angle, a1, a2, o, px, py);
        Set_Sketch_Colour(washer);
        Set_Fill_Pattern(fill_pattern);
        Draw_Filled_Polygon(4, px, py);
        Set_Sketch_Colour(outline);
        Draw_Polyline(4, px, py);
    }
    // The head starts at its washer's outer face and runs away from the nut; the base chamfer of 0
    // leaves it square there.
    _Rotated_Hexagon(x, y, angle, x + l, 1.0, w, d, 0.0, 0.8 * g, 0.4 * g, fill_slot, fill_pattern,
                     outline);
    // Protruding shank end beyond the nut, with its chamfered tip.
    double a0 = x - p - m - h, len = 0.5 * h, tip = 0.15 * 2.0 * e;
    const double along[6] = {a0, a0 - len, a0 - len - tip, a0 - len - tip, a0 - len, a0};
    const double across[6] = {-e, -e, -e + tip, e - tip, e, e};
    for (int i = 0; i < 6; ++i)
        px[i] = along[i], py[i] = y + across[i];
    Rotate_Sketch_Points_6(px, py, x, y, angle);
    // This group and those of the two hexagons are nested in the group opened at the top, so each
    // needs its own end.
    Begin_Graphic_Group();
    Set_Sketch_Colour(fill_slot);
    Set_Fill_Pattern(fill_pattern);
    Draw_Filled_Polygon(6, px, py);
    Set_Sketch_Colour(outline);
    Draw_Polyline(6, px, py);
    End_Graphic_Group();
    // The direction of -1 turns the nut round, so its base lies on the washer and it grows towards
    // the free end.
    _Rotated_Hexagon(x, y, angle, x - p - m, -1.0, w, d, 0.15 * h, 0.7 * h, 0.15 * h, fill_slot,
                     fill_pattern, outline);
    End_Graphic_Group();
}

void Draw_Sketch_Slot(double x, double y, double a, double b, double angle, int fill_slot,
                      int fill_pattern, int pen, int outline_slot) {
    // a is the radius of the round ends and b the distance between their centres, so the slot is b
    // + 2a long. Too small a radius, or a centre distance shorter than the radius, draws nothing.
    if (a < 0.1 || b < a - 0.01)
        return;
    double px[18], py[18];
    int n = 0;
    // Nine points go round the right end in steps of 22.5 degrees. With a = 10 and b = 40 they
    // lead from (20, 10) through (30, 0) to (20, -10).
    for (int k = 0; k <= 8; ++k, ++n) {
        double t = k * 22.5 * Pi / 180.0;
        px[n] = b / 2 + a * sin(t), py[n] = a * cos(t);
    }
    px[n] = -b / 2, py[n] = -a, ++n;
    // The first and last points of the left end are written out, so the loop supplies just the
    // seven between them. Together that is 9 + 1 + 7 + 1 = 18 points, exactly the array size; a
    // finer step needs larger arrays.
    for (int k = 9; k <= 15; ++k, ++n) {
        double t = k * 22.5 * Pi / 180.0;
        px[n] = -b / 2 + a * sin(t), py[n] = a * cos(t);
    }
    px[n] = -b / 2, py[n] = a, ++n;
    double rad = angle * Pi / 180.0, c = cos(rad), s = sin(rad);
    for (int i = 0; i < n; ++i) {
        if (fabs(angle) > 0.01) {
            // Both results are computed before either is stored, since each needs the old pair. A
            // positive angle turns clockwise with y upwards: at 90 degrees (30, 0) becomes (0,
            // -30).
            double tx = px[i] * c + py[i] * s, ty = py[i] * c - px[i] * s;
            px[i] = tx, py[i] = ty;
        }
        // The shift comes after the rotation, so the slot turns about its own centre.
        px[i] += x, py[i] += y;
    }
    Begin_Graphic_Group();
    if (fill_slot >= 0) {
        Set_Sketch_Colour(fill_slot);
        Set_Fill_Pattern(fill_pattern);
        Draw_Filled_Polygon(n, px, py);
    }
    // Pen 1 is the default for an outline whose pen is negative. It is written even without an
    // outline and stays in force after the slot.
    _Pen(1);
    if (outline_slot >= 0) {
        if (pen >= 0)
            _Pen(pen);
        Set_Sketch_Colour(outline_slot);
        Draw_Polyline(n, px, py);
    }
    End_Graphic_Group();
}
