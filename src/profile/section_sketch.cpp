// Section sketches on the screen and in the output list.
#include "profile/section_sketch.h"

#include <cmath>

#include "base/memory.h"
#include "platform/ruvowin.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_outline.h"

// Draws a cross-section to fit a rectangle, either as pixels or as text records in an output list.
// Both ways take the outline's extents, choose one scale for both directions, fill each line's
// polygon and then draw its edges, leaving out those at joints so the pieces look like one body. A
// catalogue profile without an outline is drawn as a circle if its family is O. Styles and the
// ruler's transform are shared by the whole file, and each screen drawing replaces the transform.
struct _Screen_Style {
    int ready;
    int fill, outline, ruler_switch, ruler_1, ruler_2;
};
static _Screen_Style _screen;

struct _List_Style {
    int fill[3], line[3], width_class, fill_pattern;
};
static const _List_Style Default_List_Style = {{79, 133, 162}, {0, 0, 0}, 2, 0};
static _List_Style _list = Default_List_Style;

// Kept at file level because the ruler callbacks receive just one number and must find scale and
// origin here.
static struct {
    float scale, Y0, Z0;
    int PX0, PY0;
} _transform;

// Colours are looked up on first use rather than at program start; ready then protects them from
// being set again.
static void _Ready(void) {
    if (_screen.ready)
        return;
    _screen = {1, Nearest_RGB_Color(129, 157, 186), 0,
               1, Nearest_RGB_Color(237, 228, 203), Nearest_RGB_Color(168, 137, 57)};
}

void Set_Sketch_Screen_Style(int fill, int outline, int ruler_switch, int ruler_1, int ruler_2) {
    // Needed even though all colours are replaced: with ready still 0, the next drawing would put
    // the defaults back over them.
    _Ready();
    _screen.fill = fill == SKETCH_DEFAULT_COLOUR ? Nearest_RGB_Color(129, 157, 186) : fill;
    _screen.outline = outline == SKETCH_DEFAULT_COLOUR ? Nearest_RGB_Color(0, 0, 0) : outline;
    _screen.ruler_switch = ruler_switch;
    _screen.ruler_1 = ruler_1 == SKETCH_DEFAULT_COLOUR ? Nearest_RGB_Color(237, 228, 203) : ruler_1;
    _screen.ruler_2 = ruler_2 == SKETCH_DEFAULT_COLOUR ? Nearest_RGB_Color(168, 137, 57) : ruler_2;
}

void Get_Sketch_Screen_Style(int *fill, int *outline, int *ruler_switch, int *ruler_1,
                             int *ruler_2) {
    _Ready();
    if (fill)
        *fill = _screen.fill;
    if (outline)
        *outline = _screen.outline;
    if (ruler_switch)
        *ruler_switch = _screen.ruler_switch;
    if (ruler_1)
        *ruler_1 = _screen.ruler_1;
    if (ruler_2)
        *ruler_2 = _screen.ruler_2;
}

void Set_Sketch_List_Style(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b,
                           int width_class, int fill_pattern) {
    _list = {{fill_r, fill_g, fill_b}, {line_r, line_g, line_b}, width_class, fill_pattern};
}

void Reset_Section_Sketch(void) {
    // Clears ready as well, so the next use looks the default colours up again.
    _screen = _Screen_Style{};
    _list = Default_List_Style;
    _transform = {};
}

// ---------------------------------------------------------------- ruler

int Ruler_Across_To_Pixel_X(float v) {
    // y grows to the left, hence Y0 - v. With Y0 = 10, scale 4 and PX0 = 50, v = 5 gives pixel 70.
    return (int)((_transform.Y0 - v) * _transform.scale + (float)_transform.PX0);
}

int Ruler_Height_To_Pixel_Y(float v) {
    return (int)((v - _transform.Z0) * _transform.scale + (float)_transform.PY0);
}

float Ruler_Pixel_X_To_Across(int p) {
    // The inverse: pixel 70 gives 10 - 20 / 4 = 5 again. It divides by scale, so a drawing must
    // have set the transform first. Pixels are whole numbers, so a round trip can be off by up to
    // a pixel's worth.
    return _transform.Y0 - (float)(p - _transform.PX0) / _transform.scale;
}

float Ruler_Pixel_Y_To_Height(int p) {
    return (float)(p - _transform.PY0) / _transform.scale + _transform.Z0;
}

static void _Ruler(int x0, int y0, double scale, double W, double H) {
    if (!_screen.ruler_switch)
        return;
    Set_Lineal_Type(15);
    Set_Lineal_Color(_screen.ruler_1, _screen.ruler_2, 4);
    // The viewport reaches 20 pixels beyond the section on each side.
    Set_Lineal_Viewport(17, x0 - 20, y0 - 20, (int)(scale * W + x0) + 20,
                        (int)(scale * H + y0) + 20);
    Set_Lineal_Transform(Ruler_Across_To_Pixel_X, Ruler_Height_To_Pixel_Y, Ruler_Pixel_X_To_Across,
                         Ruler_Pixel_Y_To_Height);
    Draw_Lineal();
}

// ---------------------------------------------------------------- hidden edges

// An edge end on a node where the line joins others is not drawn.
static bool _Joins_At(const Profile_Outline *o, const Outline_Line *l, double y, double z) {
    // The comparison is exact, so a corner counts as joined only if its coordinates equal the
    // node's bit for bit. Nodes of degree 1 are free ends, and their edges stay visible.
    const Outline_Node *ends[2] = {&o->nodes[l->start], &o->nodes[l->end]};
    for (const Outline_Node *n : ends)
        if (n->degree >= 2 && n->y == y && n->z == z)
            return true;
    return false;
}

static bool _Hidden(const Profile_Outline *o, const Outline_Line *l, int k) {
    // Edge k runs from point k to the next, and the last one closes the polygon back to point 0.
    int m = (k + 1) % l->point_count;
    return _Joins_At(o, l, l->point_y[k], l->point_z[k]) ||
           _Joins_At(o, l, l->point_y[m], l->point_z[m]);
}

// ---------------------------------------------------------------- screen

// Fills the polygon and draws the edges that draw_edge lets through.
template <typename Edge>
static void _Draw_Polygon(int n, const double *ys, const double *zs, double y_max, double z_min,
                          double scale, int x0, int y0, Edge draw_edge) {
    int *px = (int *)Mem_Malloc(__FILE__, __LINE__, "sketch", sizeof(int) * (size_t)n);
    int *py = (int *)Mem_Malloc(__FILE__, __LINE__, "sketch", sizeof(int) * (size_t)n);
    // If either array is missing nothing is drawn, and both pointers still go to Mem_Free below.
    if (px && py) {
        for (int k = 0; k < n; ++k) {
            px[k] = (int)(x0 + (y_max - ys[k]) * scale);
            py[k] = (int)(y0 + (zs[k] - z_min) * scale);
        }
        // Filled before the edges are drawn, otherwise the fill would cover their inner half.
        pxFgc(_screen.fill);
        pxFill(n, px, py);
        pxFgc(_screen.outline);
        for (int k = 0; k < n; ++k)
            if (draw_edge(k))
                pxLine(px[k], py[k], px[(k + 1) % n], py[(k + 1) % n]);
    }
    Mem_Free(__FILE__, __LINE__, "sketch", px);
    Mem_Free(__FILE__, __LINE__, "sketch", py);
}

static void _Set_Transform(double scale, double Y0, double Z0, int x0, int y0) {
    _transform.scale = (float)scale;
    _transform.Y0 = (float)Y0;
    _transform.Z0 = (float)Z0;
    _transform.PX0 = x0;
    _transform.PY0 = y0;
}

void Draw_Profile_Outline_Screen(Profile_Outline *o, int x0, int y0, int x1, int y1) {
    if (!o)
        return;
    _Ready();
    Calc_Profile_Outline_Points(o);
    double W = o->y_max - o->y_min, H = o->z_max - o->z_min;
    // Written as a negation so that NaN extents are refused along with empty ones, before the
    // division below.
    if (!(W > 0) || !(H > 0))
        return;
    // The smaller ratio fits both directions: a 10 by 20 section in 200 by 200 pixels gets min(20,
    // 10) = 10 and covers 100 by 200. It starts at x0, y0 and is not centred.
    double scale = fmin((x1 - x0) / W, (y1 - y0) / H);
    // Must come before _Ruler, whose callbacks read the transform.
    _Set_Transform(scale, o->y_max, o->z_min, x0, y0);
    _Ruler(x0, y0, scale, W, H);
    for (int i = 0; i < o->line_count; ++i) {
        const Outline_Line *l = &o->lines[i];
        if (l->point_count < 2)
            continue;
        _Draw_Polygon(l->point_count, l->point_y, l->point_z, o->y_max, o->z_min, scale, x0, y0,
                      [&](int k) { return !_Hidden(o, l, k); });
    }
}

void Show_Profile_Outline_Screen(Profile_Outline *o, int x0, int y0, int x1, int y1) {
    if (o)
        Draw_Profile_Outline_Screen(o, x0, y0, x1, y1);
}

enum { BAR_POINTS = 60 };

// Steps of 6 degrees, 60 of them for the full circle, from (R, 0); point 15 is (0, R). The first
// point is not repeated, so users close the ring with the modulo.
static void _Bar_Points(double R, double *ys, double *zs) {
    for (int i = 0; i < BAR_POINTS; ++i) {
        ys[i] = R * cos(0.10471975511965977 * i);
        zs[i] = R * sin(0.10471975511965977 * i);
    }
}

void Draw_Catalogue_Profile_Screen(const char *name, int x0, int y0, int x1, int y1) {
    const Catalogue_Profile *p = Find_Profile_In_Catalogue(name);
    if (!p)
        return;
    _Ready();
    // An outline takes precedence; it belongs to this function and is freed after drawing.
    if (Profile_Outline *o = Build_Profile_Outline(p)) {
        Draw_Profile_Outline_Screen(o, x0, y0, x1, y1);
        Free_Profile_Outline(o);
        return;
    }
    if (p->family != 'O')
        return;
    // The first table value is the diameter, so the circle spans -R to R in both directions.
    double R = p->values[0] / 2;
    if (!(R > 0))
        return;
    double ys[BAR_POINTS], zs[BAR_POINTS];
    _Bar_Points(R, ys, zs);
    double scale = fmin((x1 - x0) / (2 * R), (y1 - y0) / (2 * R));
    _Set_Transform(scale, R, -R, x0, y0);
    _Ruler(x0, y0, scale, 2 * R, 2 * R);
    // A circle has no joints, so every edge is let through.
    _Draw_Polygon(BAR_POINTS, ys, zs, R, -R, scale, x0, y0, [](int) { return true; });
}

// ---------------------------------------------------------------- output list

void Write_Profile_Outline_Graphic(FILE *f, Profile_Outline *o, double x0, double y0, double x1,
                                   double y1) {
    if (!f || !o)
        return;
    Calc_Profile_Outline_Points(o);
    double W = o->y_max - o->y_min, H = o->z_max - o->z_min;
    if (!(W > 0) || !(H > 0))
        return;
    double scale = fmin((x1 - x0) / W, (y1 - y0) / H);
    auto X = [&](double y) { return (o->y_max - y) * scale + x0; };
    // z_max lies at y0 here, while the screen version puts z_min there, so the two run in opposite
    // vertical directions.
    auto Y = [&](double z) { return (o->z_max - z) * scale + y0; };
    fprintf(f, "  4 %d\n", _list.width_class);
    fprintf(f, " 20 %d\n", _list.fill_pattern);
    for (int i = 0; i < o->line_count; ++i) {
        const Outline_Line *l = &o->lines[i];
        int n = l->point_count;
        if (n < 2)
            continue;
        fprintf(f, " 61\n 50 %d %d %d\n 59\n 20 33\n 60\n", _list.fill[0], _list.fill[1],
                _list.fill[2]);
        // The count must equal the number of point records that follow.
        fprintf(f, " 18 %d\n", n);
        for (int k = 0; k < n; ++k)
            fprintf(f, " %f %f\n", X(l->point_y[k]), Y(l->point_z[k]));
        fprintf(f, " 61\n 50 %d %d %d\n 60\n", _list.line[0], _list.line[1], _list.line[2]);
        for (int k = 0; k < n; ++k) {
            // Hidden edges are left out of the line records only; their points remain in the
            // filled polygon.
            if (_Hidden(o, l, k))
                continue;
            int m = (k + 1) % n;
            fprintf(f, "1 %f %f", X(l->point_y[k]), Y(l->point_z[k]));
            fprintf(f, " %f %f\n", X(l->point_y[m]), Y(l->point_z[m]));
        }
    }
}

void Write_Catalogue_Profile_Graphic(FILE *f, const char *name, double x0, double y0, double x1,
                                     double y1) {
    const Catalogue_Profile *p = Find_Profile_In_Catalogue(name);
    if (!p || !f)
        return;
    if (Profile_Outline *o = Build_Profile_Outline(p)) {
        Write_Profile_Outline_Graphic(f, o, x0, y0, x1, y1);
        Free_Profile_Outline(o);
        return;
    }
    if (p->family != 'O')
        return;
    double R = p->values[0] / 2;
    if (!(R > 0))
        return;
    double ys[BAR_POINTS], zs[BAR_POINTS];
    _Bar_Points(R, ys, zs);
    double scale = fmin((x1 - x0) / (2 * R), (y1 - y0) / (2 * R));
    auto X = [&](double y) { return (R - y) * scale + x0; };
    auto Y = [&](double z) { return (R - z) * scale + y0; };
    // Colours and width are written out here with the values of Default_List_Style.
    fprintf(f, " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 %d\n", BAR_POINTS);
    for (int k = 0; k < BAR_POINTS; ++k)
        fprintf(f, " %f %f\n", X(ys[k]), Y(zs[k]));
    fprintf(f, " 61\n 50 0 0 0\n 60\n");
    for (int k = 0; k < BAR_POINTS; ++k) {
        // Wraps from point 59 to point 0 to close the circle.
        int m = (k + 1) % BAR_POINTS;
        fprintf(f, "1 %f %f", X(ys[k]), Y(zs[k]));
        fprintf(f, " %f %f\n", X(ys[m]), Y(zs[m]));
    }
}
