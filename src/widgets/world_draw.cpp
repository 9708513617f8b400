// Screen drawing of model geometry through the process-wide view transform.
#include "widgets/world_draw.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/small_services.h"
#include "base/transform.h"
#include "platform/ruvowin.h"

namespace {

// Maps model coordinates to screen pixels and draws lines, fills, arrows, texts and dimensions
// through the px library. One shared state holds origin, turn, scales, pen width in pixels and
// line style; the drawing functions read it at the moment of the call, so the transform and pen
// must be set before drawing. Outlines are built from Draw_World_Line, which applies pen width and
// style, while fills map their corners to pixels and hand them to the library. Dimensions first
// turn their points into a frame along the measured line, lay out their parts there and turn them
// back.
struct View_Transform {
    double x0, y0, angle, sx, sy;
    int pen_width;
    int line_style;
};

// Serves both as the start value and as the reset value: with zero origin, no turn and scales of
// 1, world and view coordinates are the same.
const View_Transform _START = {0.0, 0.0, 0.0, 1.0, 1.0, 1, 0};
View_Transform view = _START;

const int _DOT_ROWS[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                           0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
const int _WAVE_ROWS[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                            0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006};
const int _STRIPE_ROWS[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                              0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};

const double _CIRCLE_STEP = 0.0872664626; // 5 degrees

// A zero or non-finite scale would divide by zero where a view length turns back into a
// world length: it counts as 1.
double _Safe_Scale(double s) {
    return (s == 0.0 || !std::isfinite(s)) ? 1.0 : s;
}

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. A bare cast would cut towards
// zero and shift negative coordinates the other way from positive ones.
int _Pixel(double v) {
    return v >= 0.0 ? (int)(v + 0.5) : (int)(v - 0.5);
}

void _Map_To_Pixel(double x, double y, int *px, int *py) {
    World_To_View(&x, &y);
    *px = _Pixel(x);
    *py = _Pixel(y);
}

int _Length(const char *text) {
    return text ? (int)strlen(text) : 0;
}

} // namespace

// View transform and pen.

void Set_View_Transform(double x0, double y0, double angle, double sx, double sy) {
    view.x0 = x0;
    view.y0 = y0;
    view.angle = angle;
    view.sx = sx;
    view.sy = sy;
}

double Get_View_Scale_X(void) {
    return view.sx;
}

double Get_View_Scale_Y(void) {
    return view.sy;
}

// With both pointers, a point is moved to the origin, turned by minus the angle and then scaled.
// With one pointer null, the other value counts as a length along its axis and is just scaled,
// without origin or turn.
void World_To_View(double *x, double *y) {
    if (x && y) {
        double c = cos(view.angle), s = sin(view.angle);
        double dx = *x - view.x0, dy = *y - view.y0;
        *x = (c * dx + s * dy) * view.sx;
        *y = (c * dy - s * dx) * view.sy;
    } else if (x) {
        *x *= view.sx;
    } else if (y) {
        *y *= view.sy;
    }
}

// Undoes World_To_View in reverse order: scale, turn, origin. Since the turn mixes both axes, a
// single coordinate cannot be converted, and a null pointer leaves the other value untouched.
void View_To_World(double *x, double *y) {
    if (!x || !y)
        return;
    double c = cos(view.angle), s = sin(view.angle);
    double u = *x / _Safe_Scale(view.sx), v = *y / _Safe_Scale(view.sy);
    *x = view.x0 + c * u - s * v;
    *y = view.y0 + s * u + c * v;
}

// The parameters are copies, so mapping them in place does not touch the caller's points. The
// result is in view units and includes different scales in x and y.
double Get_View_Distance(double x1, double y1, double x2, double y2) {
    World_To_View(&x1, &y1);
    World_To_View(&x2, &y2);
    return sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

void Set_Pen_Width(int width) {
    view.pen_width = width;
}

int Get_Pen_Width(void) {
    return view.pen_width;
}

// The style is stored as well as sent to the library because Draw_World_Line chooses its way of
// drawing by it.
void Set_Line_Style(int style) {
    view.line_style = style;
    pxSLn(style);
}

int Get_Line_Style(void) {
    return view.line_style;
}

// Selects the pattern for the fills that follow; it stays selected after this call, unlike a
// pattern handed to Fill_World_Band.
void Set_Dot_Fill_Pattern(void) {
    pxSUFA(_DOT_ROWS);
}

void Set_Wave_Fill_Pattern(void) {
    pxSUFA(_WAVE_ROWS);
}

void Set_Stripe_Fill_Pattern(void) {
    pxSUFA(_STRIPE_ROWS);
}

// Hands out the static table itself, which stays valid for the whole run and fits the pattern
// argument of Fill_World_Band.
const int *Dot_Fill_Pattern(void) {
    return _DOT_ROWS;
}

const int *Wave_Fill_Pattern(void) {
    return _WAVE_ROWS;
}

const int *Stripe_Fill_Pattern(void) {
    return _STRIPE_ROWS;
}

// Puts pen width 1 and line style 0 back into the stored state along with the transform.
void Reset_View_Transform(void) {
    view = _START;
}

// World primitives.

void Draw_World_Dot(double x, double y) {
    // The radius comes from the pen width in pixels: widths 1 and 2 give 1 and end as a single
    // dot, width 3 gives 1.5, rounded to 2, and is filled as a disc.
    int r = _Pixel(view.pen_width / 2.0);
    World_To_View(&x, &y);
    if (r <= 1) {
        pxDot((int)x, (int)y);
        return;
    }
    // The corners are laid out in pixels after the mapping, so the dot stays round and keeps its
    // size whatever the view scales are.
    int xs[72], ys[72];
    for (int k = 0; k < 72; ++k) {
        xs[k] = _Pixel(x + r * cos(k * _CIRCLE_STEP));
        ys[k] = _Pixel(y + r * sin(k * _CIRCLE_STEP));
    }
    pxFill(72, xs, ys);
}

void Draw_World_Line(double x1, double y1, double x2, double y2) {
    int w = view.pen_width;
    // A pen width of zero or less draws nothing, which also holds for the outlines built from this
    // function.
    if (w <= 0)
        return;
    int X1, Y1, X2, Y2;
    _Map_To_Pixel(x1, y1, &X1, &Y1);
    _Map_To_Pixel(x2, y2, &X2, &Y2);
    if (w == 1) {
        pxLine(X1, Y1, X2, Y2);
        return;
    }
    // Styled lines wider than 3 pixels also go this way and so do without their dash pattern.
    if (view.line_style == 0 || w > 3) {
        pxTkLn(X1, Y1, X2, Y2, w);
        return;
    }
    // A styled thick line: side-by-side single lines keep the dash pattern, which a thick
    // line of the library would not.
    int along_x = abs(X2 - X1) > abs(Y2 - Y1);
    // Width 2 runs k over 1 and 0, width 3 over 1, 0 and -1, which gives as many lines as the pen
    // is wide.
    for (int k = 1; k >= (w == 2 ? 0 : -1); --k) {
        pxSLn(view.line_style);
        if (along_x)
            pxLine(X1, Y1 + k, X2, Y2 + k);
        else
            pxLine(X1 + k, Y1, X2 + k, Y2);
    }
}

// Fills a strip centred on the line from point 1 to point 2. The width is in world units and so
// grows with the view scale, unlike the pen width.
void Fill_World_Band(double x1, double y1, double x2, double y2, double width, const int *pattern) {
    double sn, cs;
    // A vertical line has no finite slope, so sine and cosine of a right angle are set directly
    // instead of dividing by a difference near zero.
    if (fabs(x2 - x1) < 0.00001) {
        sn = 1.0;
        cs = 6.123233995736766e-17;
    } else {
        double phi = atan((y2 - y1) / (x2 - x1));
        sn = sin(phi);
        cs = cos(phi);
    }
    // These are the parts of half the width across the line. For a line from (0,0) to (10,0) with
    // width 2, s is 0 and c is 1, giving the corners (0,1), (10,1), (10,-1) and (0,-1).
    double s = sn * width / 2.0, c = cs * width / 2.0;
    double wx[4] = {x1 - s, x2 - s, x2 + s, x1 + s};
    double wy[4] = {y1 + c, y2 + c, y2 - c, y1 - c};
    int xs[4], ys[4];
    for (int i = 0; i < 4; ++i)
        _Map_To_Pixel(wx[i], wy[i], &xs[i], &ys[i]);
    if (pattern)
        pxSUFA(pattern);
    pxFill(4, xs, ys);
    // With a pattern given, fill 0 is selected afterwards, not the fill that was in force before.
    // Without one, the current fill is used and left alone.
    if (pattern)
        pxSFA(0);
}

void Draw_World_Rectangle(double x1, double y1, double x2, double y2) {
    Draw_World_Line(x1, y1, x2, y1);
    Draw_World_Line(x2, y1, x2, y2);
    Draw_World_Line(x2, y2, x1, y2);
    Draw_World_Line(x1, y2, x1, y1);
}

void Draw_World_Centred_Rectangle(double cx, double cy, double w, double h) {
    double x1 = cx - w / 2.0, y1 = cy - h / 2.0;
    Draw_World_Rectangle(x1, y1, x1 + w, y1 + h);
}

// Two opposite corners are mapped and the library fills the rectangle between them, so the filled
// area stays parallel to the screen edges even in a turned view. Fill_World_Polygon maps each
// corner and follows the turn.
void Fill_World_Rectangle(double x1, double y1, double x2, double y2) {
    int X1, Y1, X2, Y2;
    _Map_To_Pixel(x1, y1, &X1, &Y1);
    _Map_To_Pixel(x2, y2, &X2, &Y2);
    pxRect(X1, Y1, X2, Y2);
}

void Fill_World_Centred_Rectangle(double cx, double cy, double w, double h) {
    double x1 = cx - w / 2.0, y1 = cy - h / 2.0;
    Fill_World_Rectangle(x1, y1, x1 + w, y1 + h);
}

void Clear_World_Rectangle(double x1, double y1, double x2, double y2) {
    // The foreground colour is state of the library that later drawing relies on, so it is saved
    // here and put back after the fill.
    int colour = pxQFgc();
    pxFgc(-1);
    Fill_World_Rectangle(x1, y1, x2, y2);
    pxFgc(colour);
}

void Draw_World_Circle(double cx, double cy, double r) {
    for (int k = 0; k < 72; ++k) {
        // The modulo makes the last chord end at exactly the angle 0 where the first began, so
        // rounding in the step leaves no gap. The points are computed in world units, so unequal
        // scales show the circle as an ellipse.
        double a1 = k * _CIRCLE_STEP, a2 = ((k + 1) % 72) * _CIRCLE_STEP;
        Draw_World_Line(cx + r * cos(a1), cy + r * sin(a1), cx + r * cos(a2), cy + r * sin(a2));
    }
}

void Fill_World_Circle(double cx, double cy, double r) {
    int xs[72], ys[72];
    for (int k = 0; k < 72; ++k)
        _Map_To_Pixel(cx + r * cos(k * _CIRCLE_STEP), cy + r * sin(k * _CIRCLE_STEP), &xs[k],
                      &ys[k]);
    pxFill(72, xs, ys);
}

void Draw_World_Polygon(int n, const double *xs, const double *ys) {
    if (n < 1 || !xs || !ys)
        return;
    for (int i = 0; i < n - 1; ++i)
        Draw_World_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    // Closes the outline, so callers need not repeat the first point at the end.
    Draw_World_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

void Fill_World_Polygon(int n, const double *xs, const double *ys) {
    if (n < 1 || !xs || !ys)
        return;
    // One block holds both coordinate arrays, x in the first half and y in the second, so the
    // single free below releases both.
    int *px = (int *)Mem_Malloc(__FILE__, __LINE__, "polygon", sizeof(int) * 2 * (size_t)n);
    if (!px)
        Exit_Out_Of_Memory();
    int *py = px + n;
    for (int i = 0; i < n; ++i)
        _Map_To_Pixel(xs[i], ys[i], &px[i], &py[i]);
    pxFill(n, px, py);
    Mem_Free(__FILE__, __LINE__, "polygon", px);
}

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int filled) {
    double length = sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // The head is no longer than the arrow and no wider than it is long. An arrow of length 4 with
    // a head of 10 by 8 gets a head of 4 by 4.
    double h = head_length < length ? head_length : length;
    double b = head_width < h ? head_width : h;
    double t = Calc_Line_Angle(x1, y1, x2, y2);
    double tx = x2, ty = y2;
    // In a frame turned by the arrow's angle the arrow lies along x, so the two rear corners of
    // the head are found by plain subtraction. The second call, with the opposite angle, brings
    // them back to world coordinates.
    Transform_Points_To_Frame(&tx, &ty, 1, 0.0, 0.0, t, 1.0);
    double bx[2] = {tx - h, tx - h}, by[2] = {ty + b / 2.0, ty - b / 2.0};
    Transform_Points_To_Frame(bx, by, 2, 0.0, 0.0, -t, 1.0);
    Draw_World_Line(x1, y1, x2, y2);
    if (filled == 1) {
        int xs[3], ys[3];
        _Map_To_Pixel(x2, y2, &xs[0], &ys[0]);
        _Map_To_Pixel(bx[0], by[0], &xs[1], &ys[1]);
        _Map_To_Pixel(bx[1], by[1], &xs[2], &ys[2]);
        pxFill(3, xs, ys);
    } else {
        Draw_World_Line(bx[0], by[0], x2, y2);
        Draw_World_Line(bx[1], by[1], x2, y2);
    }
}

void Draw_World_Text(double x, double y, const char *text, int font, int bold) {
    if (!text)
        return;
    int X, Y;
    _Map_To_Pixel(x, y, &X, &Y);
    // Pop_RFont comes before the drawing and Push_RFont after it, despite the names. The null
    // check stands ahead of the pair so that an early return cannot leave it half done.
    Pop_RFont(font);
    pxText(X, Y, text, _Length(text));
    // Bold is made by drawing the text a second time one pixel to the right.
    if (bold)
        pxText(X + 1, Y, text, _Length(text));
    Push_RFont();
}

void Draw_World_Plain_Text(double x, double y, const char *text, int font) {
    Draw_World_Text(x, y, text, font, 0);
}

void Draw_World_Bold_Text(double x, double y, const char *text, int font) {
    Draw_World_Text(x, y, text, font, 1);
}

void Draw_World_Right_Text(double x, double y, const char *text, int font) {
    if (!text)
        return;
    int X, Y;
    _Map_To_Pixel(x, y, &X, &Y);
    // The width is measured without the 0x10000 flag, and the flag then adds 2 pixels. With X at
    // 100 and a width of 40, plain text starts at 62 and flagged text at 60.
    int w = Get_Text_Pixel_Width_In_Font(text, font & ~0x10000);
    int b = (font & 0x10000) ? 2 : 0;
    Pop_RFont(font);
    pxText(X - (w + b - 2), Y, text, _Length(text));
    Push_RFont();
}

void Draw_World_Boxed_Text(double x, double y, const char *text, int font, int h_align,
                           int v_align) {
    if (!text)
        return;
    int X, Y;
    _Map_To_Pixel(x, y, &X, &Y);
    // One horizontal and one vertical bit are added to the base value; 4 for both alignments gives
    // 0xD2. Values not tested for fall to 0x20 and 0x01.
    int code = 0xC0;
    code += h_align == 0 ? 0x08 : h_align == 4 ? 0x10 : 0x20;
    code += v_align == 1 ? 0x04 : v_align == 4 ? 0x02 : 0x01;
    Pop_RFont(font);
    // The box reaches 5 pixels to each side of the mapped point, so the text is aligned around
    // that point.
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, _Length(text), code);
    Push_RFont();
}

// Dimensions and axis cross.

static double _Graphic_Text_Width(const char *text) {
    if (!text || !*text)
        return 0.0;
    double left = 0, bottom = 0, right = 0, top = 0;
    pxQGTX(text, _Length(text), &left, &bottom, &right, &top);
    return right - left;
}

void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                          const char *index, double extension) {
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0.0, 0.0);
    pxChH(12.0);
    // Text and index are measured at the same two pxChH values they are drawn with further down;
    // the sum places the index beside the text.
    double o = _Graphic_Text_Width(text);
    pxChH(8.4);
    o += _Graphic_Text_Width(index);

    double sx = fabs(_Safe_Scale(view.sx)), sy = fabs(_Safe_Scale(view.sy));
    double ca = cos(view.angle);
    // In mode 0 the y values, in mode 1 the x values, come in view units relative to the origin
    // and are turned into world values here. In other modes both are taken as world coordinates.
    if (mode == 0) {
        y1 = view.y0 + ca * y1 / _Safe_Scale(view.sy);
        y2 = view.y0 + ca * y2 / _Safe_Scale(view.sy);
    } else if (mode == 1) {
        x1 = view.x0 + ca * x1 / _Safe_Scale(view.sx);
        x2 = view.x0 + ca * x2 / _Safe_Scale(view.sx);
    }
    double t = Calc_Line_Angle(x1, y1, x2, y2);
    double ax[2] = {x1, x2}, ay[2] = {y1, y2};
    Transform_Points_To_Frame(ax, ay, 2, 0.0, 0.0, t, 1.0);
    double a1 = ax[0], b1 = ay[0], a2 = ax[1], b2 = ay[1];
    // Pixel sizes are divided by the scale so that they look the same at any zoom: at a scale of
    // 100, the 5 pixel overrun is 0.05 in world units.
    double v = 5.0 / sx, B = extension / sy;
    // The sign makes the overrun point outwards at both ends, whichever end has the smaller
    // coordinate in the turned frame.
    double s = a2 >= a1 ? 1.0 : -1.0;
    double m = (a1 + a2) / 2.0;
    // Dimension line, extension lines 1 and 2, text and index anchor.
    double px[8] = {a1 - s * v, a2 + s * v, a1, a1, a2, a2, m, m - s * (o / 2.0) / sx};
    double py[8] = {b1, b2, b1 - v, b1 + B, b2 - v, b2 + B, b1 + 10.0 / sy,
                    b1 + 10.0 / sy + s * B / 2.0};
    Transform_Points_To_Frame(px, py, 8, 0.0, 0.0, -t, 1.0);
    int X[8], Y[8];
    for (int i = 0; i < 8; ++i)
        _Map_To_Pixel(px[i], py[i], &X[i], &Y[i]);
    pxLine(X[0], Y[0], X[1], Y[1]);
    pxLine(X[2], Y[2], X[3], Y[3]);
    pxLine(X[4], Y[4], X[5], Y[5]);
    pxOrnt(M_PI - t, 0.0);
    pxChH(12.0);
    if (text && *text)
        pxGBTt(X[6], Y[6], X[6], Y[6], text, _Length(text), 210);
    pxChH(8.4);
    if (index && *index)
        pxGBTt(X[7], Y[7], X[7], Y[7], index, _Length(index), 210);
}

int Format_Length_Dimension(double length, char *text, int text_size, char *index,
                            int index_size) {
    double L = Round_To_Decimals(length, 3);
    if (text_size > 0)
        text[0] = 0;
    if (index_size > 0)
        index[0] = 0;
    // The comparison is negated so that a NaN is refused too. Both strings have been emptied by
    // then, as far as their sizes allow.
    if (!(L >= 0.01))
        return 0;
    double l = 100.0 * L;
    // The small addition catches products that land just under a whole number: 100 * 0.29 comes
    // out slightly below 29 and would otherwise be cut to 28.
    int n = (int)(l + 0.0001);
    double f = l - n;
    double rf = Round_To_Decimals(f, 2);
    // A remainder from a quarter up to three quarters of a hundredth is shown as a raised 5: 0.365
    // gives the text "36" and the index "5".
    int half = rf >= 0.25 && rf < 0.74999;
    if (L < 1.0) {
        if (half)
            snprintf(text, (size_t)text_size, "%d", n);
        else
            snprintf(text, (size_t)text_size, "%.0f", l);
    } else {
        // From three quarters on, the last digit goes up, so 2.368 becomes "2.37", while 2.365
        // stays "2.36" with the index "5".
        if (Round_To_Decimals(f - 0.75, 2) >= 0.0)
            n += 1;
        snprintf(text, (size_t)text_size, "%.2f", 0.01 * n);
    }
    if (half)
        snprintf(index, (size_t)index_size, "5");
    return 1;
}

void Draw_Length_Dimension(int mode, double x1, double y1, double x2, double y2,
                           double extension) {
    double ca = cos(view.angle);
    // The converted copies serve to measure the length. Draw_World_Dimension gets the original
    // values because it does the same conversion itself and would otherwise apply it twice.
    double wx1 = x1, wy1 = y1, wx2 = x2, wy2 = y2;
    if (mode == 0) {
        wy1 = view.y0 + ca * y1 / _Safe_Scale(view.sy);
        wy2 = view.y0 + ca * y2 / _Safe_Scale(view.sy);
    } else if (mode == 1) {
        wx1 = view.x0 + ca * x1 / _Safe_Scale(view.sx);
        wx2 = view.x0 + ca * x2 / _Safe_Scale(view.sx);
    }
    char text[32], index[8];
    double length = sqrt((wx2 - wx1) * (wx2 - wx1) + (wy2 - wy1) * (wy2 - wy1));
    // Lengths that round to less than 0.01 get no dimension at all.
    if (!Format_Length_Dimension(length, text, sizeof text, index, sizeof index))
        return;
    Draw_World_Dimension(mode, x1, y1, x2, y2, text, index, extension);
}

void Draw_Axis_Cross(double x0, double y0, const char *label_x, const char *label_y, double lx,
                     double ly, double angle, double scale) {
    // One unit of lx, ly and the head sizes is 1/scale in world units: at a scale of 50, the head
    // length of 10 becomes 0.2.
    double g = 1.0 / _Safe_Scale(scale);
    double px[2] = {0.0, g * lx}, py[2] = {0.0, g * ly};
    Transform_Points_From_Frame(px, py, 2, x0, y0, angle, 1.0);
    double X0 = px[0], Y0 = py[0], X1 = px[1], Y1 = py[1];
    Draw_World_Arrow(X0, Y0, X1, Y0, 10.0 * g, 8.0 * g, 1);
    Draw_World_Arrow(X0, Y0, X0, Y1, 10.0 * g, 8.0 * g, 1);
    // One font selection covers both labels, and a null label is skipped inside it so that
    // Push_RFont is still reached.
    Pop_RFont(4096);
    int X, Y;
    if (label_y) {
        _Map_To_Pixel(X0 + 6.0 * g, Y1, &X, &Y);
        pxText(X, Y, label_y, _Length(label_y));
    }
    if (label_x) {
        _Map_To_Pixel(X1, Y0 - 6.0 * g, &X, &Y);
        pxText(X, Y, label_x, _Length(label_x));
    }
    Push_RFont();
}
