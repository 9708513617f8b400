// Polygon orientation, containment and overlap.
#include "base/polygon_tests.h"

#include <cmath>

#include "base/line_points.h"
#include "base/memory.h"
#include "base/plane_geometry.h"
#include "base/numeric.h"
#include "base/polyline_intersections.h"

// A polygon of zero signed area (collinear points) is left alone.
void Orient_Polygon(int n, double *x, double *y, int flag) {
    if (n < 1)
        return;
    double area = Calc_Polygon_Signed_Area(n, x, y);
    int counterclockwise = flag & 1;
    if (!((area < 0.0 && counterclockwise) || (area > 0.0 && !counterclockwise)))
        return;
    double *work_x = (double *)Realloc_Tracked(nullptr, (size_t)n * sizeof(double), 0);
    double *work_y = (double *)Realloc_Tracked(nullptr, (size_t)n * sizeof(double), 0);
    for (int i = 0; i < n; i++) {
        work_x[n - 1 - i] = x[i];
        work_y[n - 1 - i] = y[i];
    }
    for (int i = 0; i < n; i++) {
        x[i] = work_x[i];
        y[i] = work_y[i];
    }
    Free_Double_Array(&work_x);
    Free_Double_Array(&work_y);
}

void Make_Polygon_Counterclockwise(int n, double *x, double *y) {
    Orient_Polygon(n, x, y, 1);
}

void Make_Polygon_Clockwise(int n, double *x, double *y) {
    Orient_Polygon(n, x, y, 0);
}

// Turns a picture with y downwards and height h into the y-up plane; the copy
// is made counter-clockwise.
void Copy_Polygon_Flipped_Y(int n, const double *x, const double *y, double h, double *result_x,
                            double *result_y) {
    for (int i = 0; i < n; i++) {
        result_x[i] = x[i];
        result_y[i] = h - y[i];
    }
    Orient_Polygon(n, result_x, result_y, 1);
}

// Even-odd count along the ray from P to a far point F above and right of
// every vertex. When the ray passes exactly through a vertex, F is moved up
// (its y doubled) and the count starts again.
int Classify_Point_To_Polygon(int n, const double *x, const double *y, double px, double py) {
    if (n < 1)
        return 0;
    double x_max = x[Find_Extreme_Index(n, x, 1)];
    double y_max = y[Find_Extreme_Index(n, y, 1)];
    double far_x = 2.0 * x_max > 1.0 ? 2.0 * x_max : 1.0;
    double far_y = 2.0 * y_max > 1.0 ? 2.0 * y_max : 1.0;
    int ray_vertical = fabs(px - far_x) < 1e-5;

    for (;;) {
        double m = 0.0, b = 0.0;
        if (!ray_vertical) {
            m = (far_y - py) * (1.0 / (far_x - px));
            b = py - px * m;
        }
        int crossings = 0;
        int restart = 0;
        for (int i = 0; i < n && !restart; i++) {
            int j = (i + 1 < n) ? i + 1 : 0;
            double xi = x[i], yi = y[i], xj = x[j], yj = y[j];
            int edge_vertical = fabs(xi - xj) < 1e-5;
            double me = 0.0, be = 0.0;
            if (!edge_vertical) {
                me = (yj - yi) / (xj - xi);
                be = yi - xi * me;
            }
            if (edge_vertical && ray_vertical)
                continue;
            if (!edge_vertical && !ray_vertical && fabs(me - m) < 1e-5)
                continue;
            double cx, cy;
            if (edge_vertical) {
                cx = xi;
                cy = m * xi + b;
            } else {
                cx = ray_vertical ? px : (b - be) / (me - m);
                cy = be + me * cx;
            }
            if ((cx == xi && cy == yi) || (cx == xj && cy == yj)) {
                if (cx == px && cy == py)
                    return 2;
                restart = 1;
                continue;
            }
            int between_x = (xi <= cx && cx <= xj) || (xj <= cx && cx <= xi);
            int between_y = (yi <= cy && cy <= yj) || (yj <= cy && cy <= yi);
            if (!between_x || !between_y)
                continue;
            if (Calc_Point_Line_Distance(px, py, xi, yi, xj, yj) < 1e-5)
                return 2;
            if (py <= cy && cx >= px)
                crossings++;
        }
        if (!restart)
            return crossings % 2 == 1 ? 1 : 0;
        far_y *= 2.0;
    }
}

static double _Distance(double ax, double ay, double bx, double by) {
    return sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}

// Length of the closed outline of the first polygon that lies inside or on
// the second. Each side is cut at the second polygon's edges; the pieces
// between the crossings alternate between inside and outside, starting from
// the status of the side's start point.
double Calc_Outline_Length_Inside_Polygon(int n, const double *x, const double *y, int m,
                                          const double *x2, const double *y2) {
    if (n < 1)
        return 0.0;
    double sum = 0.0;
    double *cut_x = nullptr;
    double *cut_y = nullptr;
    double qx = x[n - 1], qy = y[n - 1];
    int q_inside = Classify_Point_To_Polygon(m, x2, y2, qx, qy) != 0;
    for (int i = 0; i < n; i++) {
        double px = x[i], py = y[i];
        int p_inside = Classify_Point_To_Polygon(m, x2, y2, px, py) != 0;
        int k = Intersect_Segment_Polyline(m, x2, y2, 1, qx, qy, px, py, &cut_x, &cut_y);
        if (k == 0) {
            if (q_inside && p_inside)
                sum += _Distance(qx, qy, px, py);
        } else {
            if (q_inside)
                sum += _Distance(qx, qy, cut_x[0], cut_y[0]);
            for (int j = 1; j < k; j++) {
                if ((j % 2 == 0 && q_inside) || (j % 2 == 1 && !q_inside))
                    sum += _Distance(cut_x[j - 1], cut_y[j - 1], cut_x[j], cut_y[j]);
            }
            if (p_inside)
                sum += _Distance(cut_x[k - 1], cut_y[k - 1], px, py);
        }
        qx = px;
        qy = py;
        q_inside = p_inside;
    }
    Free_Double_Array(&cut_x);
    Free_Double_Array(&cut_y);
    return sum;
}

static void _Widen(double v, double *low, double *high) {
    if (v < *low)
        *low = v;
    if (v > *high)
        *high = v;
}

// Sampling on a grid of about 100 x 100 to 100 x 200 cells over the common
// bounding box; the cells whose centres lie in both polygons are summed.
int Calc_Polygons_Overlap(int count1, const double *x1, const double *y1, int count2,
                          const double *x2, const double *y2, double *area, double *width,
                          double *height) {
    double x_min = 1e100, y_min = 1e100, x_max = -1e100, y_max = -1e100;
    for (int i = 0; i < count1; i++) {
        _Widen(x1[i], &x_min, &x_max);
        _Widen(y1[i], &y_min, &y_max);
    }
    for (int i = 0; i < count2; i++) {
        _Widen(x2[i], &x_min, &x_max);
        _Widen(y2[i], &y_min, &y_max);
    }
    double w = x_max - x_min;
    double h = y_max - y_min;
    int rows, columns;
    // fmin keeps the cell count finite for a box without extent (0/0).
    if (w > h) {
        rows = 100;
        columns = (int)fmin(100.0 * w / h, 200.0);
    } else {
        columns = 100;
        rows = (int)fmin(100.0 * h / w, 200.0);
    }
    double cell_w = w / columns;
    double cell_h = h / rows;

    double sum = 0.0;
    double hit_x_min = 1e100, hit_y_min = 1e100, hit_x_max = -1e100, hit_y_max = -1e100;
    for (int r = 0; r < rows; r++) {
        double cy = y_min + cell_h / 2.0 + r * cell_h;
        for (int c = 0; c < columns; c++) {
            double cx = x_min + cell_w / 2.0 + c * cell_w;
            if (Classify_Point_To_Polygon(count1, x1, y1, cx, cy) == 0)
                continue;
            if (Classify_Point_To_Polygon(count2, x2, y2, cx, cy) == 0)
                continue;
            sum += cell_w * cell_h;
            _Widen(cx, &hit_x_min, &hit_x_max);
            _Widen(cy, &hit_y_min, &hit_y_max);
        }
    }
    *area = sum;
    *width = hit_x_max - hit_x_min;
    *height = hit_y_max - hit_y_min;
    return sum > 0.0 ? 1 : 0;
}

double Calc_Polygons_Overlap_Area(int count1, const double *x1, const double *y1, int count2,
                                  const double *x2, const double *y2) {
    double area, width, height;
    if (Calc_Polygons_Overlap(count1, x1, y1, count2, x2, y2, &area, &width, &height) != 1)
        return 0.0;
    return area;
}

// Counter-clockwise from the lower left.
void Make_Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]) {
    x[0] = cx - w / 2.0;
    y[0] = cy - h / 2.0;
    x[1] = cx + w / 2.0;
    y[1] = cy - h / 2.0;
    x[2] = cx + w / 2.0;
    y[2] = cy + h / 2.0;
    x[3] = cx - w / 2.0;
    y[3] = cy + h / 2.0;
}

// With no points the outputs stay 1e100 and -1e100.
int Calc_Bounding_Box(int n, const double *x, const double *y, double *x_min, double *y_min,
                      double *x_max, double *y_max) {
    *x_min = *y_min = 1e100;
    *x_max = *y_max = -1e100;
    for (int i = 0; i < n; i++) {
        _Widen(x[i], x_min, x_max);
        _Widen(y[i], y_min, y_max);
    }
    return 0;
}

// Copies the kept points to the front when at least one is kept.
static int _Compact(int n, double *x, double *y, const char *keep) {
    int kept = 0;
    for (int i = 0; i < n; i++)
        if (keep[i])
            kept++;
    if (kept == 0)
        return 0;
    int k = 0;
    for (int i = 0; i < n; i++) {
        if (!keep[i])
            continue;
        x[k] = x[i];
        y[k] = y[i];
        k++;
    }
    return kept;
}

// A vertex stays when it makes a left turn or a straight run (a convex vertex
// of a counter-clockwise polygon); every decision uses the original neighbours.
int Remove_Reflex_Vertices(int n, double *x, double *y) {
    if (n < 1)
        return 0;
    char *keep = (char *)Realloc_Tracked(nullptr, (size_t)n, 1);
    for (int i = 0; i < n; i++) {
        int p = (i == 0) ? n - 1 : i - 1;
        int q = (i == n - 1) ? 0 : i + 1;
        double turn = (y[q] - y[i]) * (x[i] - x[p]) - (x[q] - x[i]) * (y[i] - y[p]);
        keep[i] = turn >= 0.0;
    }
    int kept = _Compact(n, x, y, keep);
    Free_Double_Array(&keep);
    return kept;
}

// A point is dropped when it coincides (5 decimals) with the next one, the
// last point being compared with the first.
int Remove_Repeated_Points(int n, double *x, double *y) {
    if (n < 1)
        return 0;
    char *keep = (char *)Realloc_Tracked(nullptr, (size_t)n, 1);
    for (int i = 0; i < n; i++) {
        int q = (i == n - 1) ? 0 : i + 1;
        keep[i] = !(Round_To_Decimals(fabs(x[i] - x[q]), 5) == 0.0 &&
                    Round_To_Decimals(fabs(y[i] - y[q]), 5) == 0.0);
    }
    int kept = _Compact(n, x, y, keep);
    Free_Double_Array(&keep);
    return kept;
}
