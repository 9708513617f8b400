// Page frame drawing.
#include "widgets/page_frame.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "base/memory.h"
#include "platform/ruvowin.h"
#include "widgets/page.h"
#include "widgets/view_items.h"

// Maps figures from model units to page pixels and adds them to the current page area. One frame
// held in file state serves all shapes, so it has to be set before they are added; later changes
// do not move them, because only rounded pixels are passed on. Outlines end in _Line, fills in
// Fill_Frame_Box or in a painter item with its own copy of the points. The caption functions
// measure their text and return the width they take up.
static double frame_x = 0.0, frame_y = 0.0, frame_angle = 0.0, frame_scale = 1.0;
static int line_drawing = 1;

void Reset_Page_Frame(void) {
    frame_x = frame_y = frame_angle = 0.0;
    frame_scale = 1.0;
    line_drawing = 1;
}

// A scale of 0 would map everything onto one point and divide by zero on the way back.
void Set_Page_Frame(double origin_x, double origin_y, double angle, double scale) {
    frame_x = origin_x;
    frame_y = origin_y;
    frame_angle = angle;
    frame_scale = scale == 0.0 ? 1.0 : scale;
}

double Get_Page_Frame_Scale(void) {
    return frame_scale;
}

// Scales, subtracts the origin (which is therefore in page pixels), then turns by minus the frame
// angle. With origin (10, 20), angle 0 and scale 2, (15, 30) becomes (20, 40). Map_From_Page
// undoes these steps in reverse order, so the two must change together.
void Map_To_Page(double *x, double *y) {
    double X = frame_scale * *x - frame_x, Y = frame_scale * *y - frame_y;
    double c = std::cos(frame_angle), s = std::sin(frame_angle);
    *x = X * c + Y * s;
    *y = Y * c - X * s;
}

void Map_From_Page(double *x, double *y) {
    double u = *x, v = *y, c = std::cos(frame_angle), s = std::sin(frame_angle);
    *x = (u * c - v * s + frame_x) / frame_scale;
    *y = (u * s + v * c + frame_y) / frame_scale;
}

double Page_Frame_Length(double x1, double y1, double x2, double y2) {
    Map_To_Page(&x1, &y1);
    Map_To_Page(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

// Only the value 1 lets outlines through. Filled shapes and dimension lines do not look at this
// flag.
void Set_Frame_Line_Drawing(int flag) {
    line_drawing = flag;
}

// The cast cuts toward zero, so a half is added away from zero first: 2.5 gives 3 and -2.5 gives
// -3.
static int _Round(double v) {
    return (int)(v < 0 ? v - 0.5 : v + 0.5);
}

static void _Mapped(double x, double y, int *px, int *py) {
    Map_To_Page(&x, &y);
    *px = _Round(x);
    *py = _Round(y);
}

static void _Line(double x1, double y1, double x2, double y2) {
    int a, b, c, d;
    _Mapped(x1, y1, &a, &b);
    _Mapped(x2, y2, &c, &d);
    Add_Line_to_View_Area(Get_Page_Area(), a, b, c, d, Get_Page_Text_Colour());
}

void Draw_Frame_Line(double x1, double y1, double x2, double y2) {
    if (line_drawing == 1)
        _Line(x1, y1, x2, y2);
}

void Draw_Frame_Rectangle(double x1, double y1, double x2, double y2) {
    Draw_Frame_Line(x1, y1, x2, y1);
    Draw_Frame_Line(x2, y1, x2, y2);
    Draw_Frame_Line(x2, y2, x1, y2);
    Draw_Frame_Line(x1, y2, x1, y1);
}

void Fill_Frame_Box(double x1, double y1, double x2, double y2) {
    int a, b, c, d;
    _Mapped(x1, y1, &a, &b);
    _Mapped(x2, y2, &c, &d);
    Add_Box_to_View_Area(Get_Page_Area(), a, b, c, d, Get_Page_Fill_Colour());
}

static const double kDegree = M_PI / 180.0;

void Draw_Frame_Circle(double x, double y, double radius) {
    if (line_drawing != 1)
        return;
    double px = x + radius, py = y;
    for (int k = 1; k <= 72; k++) {
        double t = k * 5.0 * kDegree;
        // The last chord ends on the exact starting point instead of a computed sine and cosine,
        // so the ring closes without a rounding gap.
        double qx = k == 72 ? x + radius : x + radius * std::cos(t);
        double qy = k == 72 ? y : y + radius * std::sin(t);
        _Line(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

// Points every 5 degrees from the start while below the end: an arc of any length, never
// more points than it has.
void Draw_Frame_Arc(double x, double y, double radius, double start, double end) {
    if (line_drawing != 1 || !(start < end))
        return;
    double step = 5.0 * kDegree;
    double px = 0.0, py = 0.0;
    // Each angle is computed from k, so no error builds up. From 0 to 12 degrees the points lie at
    // 0, 5 and 10, which gives two chords; an arc shorter than 5 degrees has one point and draws
    // nothing.
    for (int k = 0; start + k * step < end; k++) {
        double t = start + k * step;
        double qx = x + radius * std::cos(t), qy = y + radius * std::sin(t);
        if (k > 0)
            _Line(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void Draw_Frame_Polygon(int count, const double *xs, const double *ys) {
    if (line_drawing != 1 || count < 2 || !xs || !ys)
        return;
    for (int i = 0; i < count; i++) {
        int j = (i + 1) % count;
        _Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

// Builds the disc from overlapping boxes whose opposite corners lie on the circle. Larger radii
// get finer steps: 16 boxes below 10, 32 below 100, otherwise 64. The radius is compared in model
// units, before scaling.
void Fill_Frame_Disc(double x, double y, double radius) {
    double step = radius < 10.0 ? M_PI / 32.0 : radius < 100.0 ? M_PI / 64.0 : M_PI / 128.0;
    for (int k = 0; k * step < M_PI / 2.0; k++) {
        double t = k * step;
        Fill_Frame_Box(x + radius * std::sin(t), y + radius * std::cos(t), x - radius * std::sin(t),
                       y - radius * std::cos(t));
    }
}

// Each polygon keeps its own points and colour in its painter item, freed with the item.
void Fill_Frame_Polygon(int count, const double *xs, const double *ys) {
    if (count < 1 || !xs || !ys || Get_Page_Area() < 0)
        return;
    size_t size = sizeof(Page_Polygon) + sizeof(int) * (size_t)(2 * count);
    Page_Polygon *polygon = (Page_Polygon *)Mem_Calloc(__FILE__, __LINE__, "page polygon", 1, size);
    if (!polygon)
        Exit_Out_Of_Memory();
    polygon->count = count;
    polygon->colour = Get_Page_Fill_Colour();
    int min_x = 0, min_y = 0;
    for (int i = 0; i < count; i++) {
        int px, py;
        _Mapped(xs[i], ys[i], &px, &py);
        polygon->points[2 * i] = px;
        polygon->points[2 * i + 1] = py;
        if (px < min_x)
            min_x = px;
        if (py < min_y)
            min_y = py;
    }
    Add_Painter_to_View_Area(Get_Page_Area(), 0, 0, min_x, min_y, polygon, Paint_Page_Polygon);
    // When no item takes the block over, it still belongs to this function and is freed here.
    if (!Give_Last_Painter_Data(Get_Page_Area()))
        Mem_Free(__FILE__, __LINE__, "page polygon", polygon);
}

void Paint_Page_Polygon(int x1, int y1, int x2, int y2, const void *data) {
    const Page_Polygon *polygon = (const Page_Polygon *)data;
    if (!polygon || polygon->count < 1)
        return;
    // The points are shifted into scratch arrays, so the item's own data stays unchanged for the
    // next painting.
    std::vector<int> xs((size_t)polygon->count), ys((size_t)polygon->count);
    for (int i = 0; i < polygon->count; i++) {
        xs[(size_t)i] = polygon->points[2 * i] + x1;
        ys[(size_t)i] = polygon->points[2 * i + 1] + y1;
    }
    pxFgc(polygon->colour);
    pxFill(polygon->count, xs.data(), ys.data());
    pxLine(x1, y1, x2, y2);
}

void Draw_Frame_Dimension(int mode, double x1, double y1, double x2, double y2, double offset) {
    // Pixel coordinates are brought back to model units; in an unrotated frame this is
    // (pixel + origin) / scale.
    double scratch = 0.0;
    auto back_x = [&](double *v) {
        double y = scratch;
        Map_From_Page(v, &y);
        scratch = *v;
    };
    auto back_y = [&](double *v) {
        double x = scratch;
        Map_From_Page(&x, v);
        scratch = *v;
    };
    // Mode 0 takes the y values in pixels, mode 1 the x values, mode 3 both; otherwise all four
    // are model units. At scale 2 and origin y 20 without rotation, pixel 40 becomes (40 + 20) / 2
    // = 30.
    if (mode == 0 || mode == 3) {
        back_y(&y1);
        back_y(&y2);
    }
    if (mode == 1 || mode == 3) {
        scratch = 0.0;
        back_x(&x1);
        back_x(&x2);
    }
    double a = std::atan2(y2 - y1, x2 - x1);
    double ux = std::cos(a), uy = std::sin(a), nx = -uy, ny = ux;
    // Dividing by the scale keeps the overhang at 5 pixels and the offset in pixels. At scale 1,
    // from (0, 0) to (100, 0) with offset 20, the main line runs from x = -5 to 105 and the side
    // lines from y = -5 to 20.
    double p = 5.0 / frame_scale, q = offset / frame_scale;
    _Line(x1 - p * ux, y1 - p * uy, x2 + p * ux, y2 + p * uy);
    _Line(x1 - p * nx, y1 - p * ny, x1 + q * nx, y1 + q * ny);
    _Line(x2 - p * nx, y2 - p * ny, x2 + q * nx, y2 + q * ny);
}

static int _Caption_Width(const char *text, int *w) {
    int font = Get_Page_Font();
    // Measures in the font without the bits 0x70000, and Push_RFont must follow to match. Those
    // bits add 2 pixels instead: a 40 pixel text takes 43 without them and 45 with them, an empty
    // text 0 or 2.
    Pop_RFont(font & ~0x70000);
    *w = Get_Marked_Text_Width(text);
    Push_RFont();
    int c = (font & 0x70000) ? 2 : 0;
    return text && *text ? *w + c + 3 : c;
}

int Add_Underlined_Text(int x, int y, const char *text, const int *enabled) {
    if (Get_Page_Area() < 0)
        return 0;
    int w, W = _Caption_Width(text, &w);
    Draw_Frame_Line(x - 2, y + 3, x + 2 + W, y + 3);
    return Add_Page_Text(x, y, text, enabled) + 4;
}

int Add_Boxed_Text(int x, int y, const char *text, const int *enabled) {
    if (Get_Page_Area() < 0)
        return 0;
    int w, W = _Caption_Width(text, &w);
    Add_Box_to_View_Area(Get_Page_Area(), x - 3, y + 5, x + 3 + W, y - 12, Get_Page_Fill_Colour());
    return Add_Page_Text(x, y, text, enabled) + 6;
}

int Add_Boxed_Caption(int x, int y, const char *text, const int *enabled) {
    if (Get_Page_Area() < 0)
        return 0;
    int w, W = _Caption_Width(text, &w);
    Add_Box_to_View_Area(Get_Page_Area(), x - 3, y + 5, x + 3 + W, y - 12, Get_Page_Fill_Colour());
    int font = Get_Page_Font();
    // The extra font bit is meant for this text alone, so the old font is set again right after
    // it.
    Set_Page_Font(font | 0x20000);
    Add_Page_Text(x, y, text, enabled);
    Set_Page_Font(font);
    return text && *text ? w + 11 : 8;
}
