// Polygon offset, scaling and clipping.
#include "base/polygon_offset.h"

#include <cmath>

#include "base/line_intersections.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/polygon_tests.h"
#include "base/polygon_values.h"
#include "base/transform.h"

static const int OFFSET_MAX_POINTS = 99;

// Offset vector of the segment A->B: d times its left-hand unit normal;
// (d, 0) for a segment of zero length, nothing for |d| < 1e-5.
static void _Segment_Offset(double ax, double ay, double bx, double by, double d, double *ox,
                            double *oy) {
    *ox = 0.0;
    *oy = 0.0;
    if (fabs(d) < 1e-5)
        return;
    double length2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    if (length2 == 0.0) {
        *ox = d;
        return;
    }
    double length = sqrt(length2);
    *ox = d * -(by - ay) / length;
    *oy = d * (bx - ax) / length;
}

// Intersection of the lines P1P2 and P3P4 by the slope-form rule; 0 when they
// are parallel.
static int _Cut_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double *x, double *y) {
    Slope_Form first, second;
    Make_Slope_Form(x1, y1, x2, y2, &first);
    Make_Slope_Form(x3, y3, x4, y4, &second);
    if (Slope_Forms_Parallel(&first, &second))
        return 0;
    Intersect_Slope_Forms(&first, &second, x, y);
    return 1;
}

// Every segment is moved parallel by d and neighbouring segments are joined
// at the intersection of their moved lines; parallel neighbours meet at the
// midpoint of their moved ends. A closed polygon finally joins its closing
// segment to the first and the last segment.
void Offset_Polyline(double *x, double *y, int count, double d) {
    int n = count < 0 ? -count : count;
    int closed = count > 0;
    if (n <= 1 || n > OFFSET_MAX_POINTS)
        return;
    double orig_x[OFFSET_MAX_POINTS], orig_y[OFFSET_MAX_POINTS];
    for (int i = 0; i < n; i++) {
        orig_x[i] = x[i];
        orig_y[i] = y[i];
    }

    double ox, oy;
    _Segment_Offset(orig_x[0], orig_y[0], orig_x[1], orig_y[1], d, &ox, &oy);
    x[0] = orig_x[0] + ox;
    y[0] = orig_y[0] + oy;
    x[1] = orig_x[1] + ox;
    y[1] = orig_y[1] + oy;
    if (n == 2)
        return;

    double prev_end_x = x[1], prev_end_y = y[1];
    for (int i = 1; i <= n - 2; i++) {
        x[i] = orig_x[i];
        y[i] = orig_y[i];
        _Segment_Offset(orig_x[i], orig_y[i], orig_x[i + 1], orig_y[i + 1], d, &ox, &oy);
        double start_x = orig_x[i] + ox, start_y = orig_y[i] + oy;
        x[i + 1] = orig_x[i + 1] + ox;
        y[i + 1] = orig_y[i + 1] + oy;
        if (!_Cut_Lines(x[i - 1], y[i - 1], prev_end_x, prev_end_y, start_x, start_y, x[i + 1],
                        y[i + 1], &x[i], &y[i])) {
            x[i] = (prev_end_x + start_x) / 2.0;
            y[i] = (prev_end_y + start_y) / 2.0;
        }
        prev_end_x = x[i + 1];
        prev_end_y = y[i + 1];
    }
    if (!closed)
        return;

    _Segment_Offset(orig_x[n - 1], orig_y[n - 1], orig_x[0], orig_y[0], d, &ox, &oy);
    double cs_x = orig_x[n - 1] + ox, cs_y = orig_y[n - 1] + oy;
    double ce_x = orig_x[0] + ox, ce_y = orig_y[0] + oy;
    double px, py;
    if (_Cut_Lines(cs_x, cs_y, ce_x, ce_y, x[0], y[0], x[1], y[1], &px, &py)) {
        x[0] = px;
        y[0] = py;
    } else {
        x[0] = (ce_x + x[0]) / 2.0;
        y[0] = (ce_y + y[0]) / 2.0;
    }
    if (_Cut_Lines(cs_x, cs_y, ce_x, ce_y, x[n - 2], y[n - 2], x[n - 1], y[n - 1], &px, &py)) {
        x[n - 1] = px;
        y[n - 1] = py;
    } else {
        x[n - 1] = (x[n - 1] + cs_x) / 2.0;
        y[n - 1] = (y[n - 1] + cs_y) / 2.0;
    }
}

// Each corner moves by d along the bisector of its two edges, outwards or
// inwards as the point test against the unmoved polygon decides (the sign of
// d therefore does not choose the side). All corners are decided on a work
// copy, so a moved corner does not influence its neighbours.
int Offset_Polygon_Along_Bisectors(int n, double *x, double *y, double d) {
    if (n < 1)
        return 0;
    double xs, ys;
    Calc_Polygon_Centroid(n, x, y, &xs, &ys);
    for (int i = 0; i < n; i++) {
        x[i] -= xs;
        y[i] -= ys;
    }
    double *work_x = nullptr;
    double *work_y = nullptr;
    Store_Double_Array(n, &work_x, x);
    Store_Double_Array(n, &work_y, y);
    for (int i = 0; i < n; i++) {
        int p = (i == 0) ? n - 1 : i - 1;
        int q = (i == n - 1) ? 0 : i + 1;
        double vx = work_x[i], vy = work_y[i];
        double a1 = Calc_Line_Angle(work_x[p], work_y[p], vx, vy);
        double a2 = Calc_Line_Angle(work_x[q], work_y[q], vx, vy);
        double b = (a1 + a2) / 2.0;
        double tx = vx + d * cos(b);
        double ty = vy + d * sin(b);
        if (Classify_Point_To_Polygon(n, work_x, work_y, tx, ty) == 0) {
            x[i] = tx;
            y[i] = ty;
        } else {
            x[i] = vx - d * cos(b);
            y[i] = vy - d * sin(b);
        }
    }
    for (int i = 0; i < n; i++) {
        x[i] += xs;
        y[i] += ys;
    }
    Free_Double_Array(&work_x);
    Free_Double_Array(&work_y);
    return 0;
}

int Scale_Polygon_About_Centroid(int n, double *x, double *y, double factor) {
    if (n < 1)
        return 0;
    double xs, ys;
    Calc_Polygon_Centroid(n, x, y, &xs, &ys);
    for (int i = 0; i < n; i++) {
        x[i] = (x[i] - xs) * factor + xs;
        y[i] = (y[i] - ys) * factor + ys;
    }
    return 0;
}

// With positive margins every point moves away from the centroid; points
// level with it (to 4 decimals) stay.
int Grow_Polygon_From_Centroid(int n, double *x, double *y, double wx, double wy) {
    if (n < 1)
        return 0;
    double xs, ys;
    Calc_Polygon_Centroid(n, x, y, &xs, &ys);
    for (int i = 0; i < n; i++) {
        double px = x[i] - xs;
        double py = y[i] - ys;
        if (Round_To_Decimals(px, 4) < 0.0)
            px -= wx;
        if (Round_To_Decimals(px, 4) > 0.0)
            px += wx;
        if (Round_To_Decimals(py, 4) < 0.0)
            py -= wy;
        if (Round_To_Decimals(py, 4) > 0.0)
            py += wy;
        x[i] = px + xs;
        y[i] = py + ys;
    }
    return 0;
}

static void _Append(int *count, int *capacity, double **result_x, double **result_y, double px,
                    double py) {
    if (*count >= *capacity) {
        // A non-convex polygon can be crossed more than twice: grow instead of
        // writing past the n + 2 places.
        *capacity += 4;
        *result_x = (double *)Realloc_Tracked(*result_x, (size_t)*capacity * sizeof(double), 0);
        *result_y = (double *)Realloc_Tracked(*result_y, (size_t)*capacity * sizeof(double), 0);
    }
    (*result_x)[*count] = px;
    (*result_y)[*count] = py;
    (*count)++;
}

// One step of the Sutherland-Hodgman clipping: every vertex left of the line
// (cross distance above 0 to 4 decimals) is kept, and every crossing of the
// line with an edge (on the edge to 8 decimals) is added after the edge's
// start vertex.
int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double line_x[2],
                         const double line_y[2], int *out_count, double **result_x,
                         double **result_y) {
    int capacity = (n > 0 ? n : 0) + 2;
    *result_x = (double *)Realloc_Tracked(*result_x, (size_t)capacity * sizeof(double), 0);
    *result_y = (double *)Realloc_Tracked(*result_y, (size_t)capacity * sizeof(double), 0);
    int count = 0;
    int result = 0;

    double angle = Calc_Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    double c = cos(angle), s = sin(angle);
    Slope_Form line;
    Make_Slope_Form(line_x[0], line_y[0], line_x[1], line_y[1], &line);
    for (int i = 0; i < n; i++) {
        int j = (i + 1 < n) ? i + 1 : 0;
        double e = c * (y[i] - line_y[0]) - s * (x[i] - line_x[0]);
        if (Round_To_Decimals(e, 4) > 0.0)
            _Append(&count, &capacity, result_x, result_y, x[i], y[i]);
        Slope_Form edge;
        Make_Slope_Form(x[i], y[i], x[j], y[j], &edge);
        if (Slope_Forms_Parallel(&line, &edge))
            continue;
        double px, py;
        Intersect_Slope_Forms(&line, &edge, &px, &py);
        if (!Point_On_Segment_Rounded(px, py, x[i], y[i], x[j], y[j], 8))
            continue;
        _Append(&count, &capacity, result_x, result_y, px, py);
        result = 1;
    }
    *out_count = count;
    return result;
}
