// Plane segment and polygon helpers.
#include "base/plane_geometry.h"

#include <cmath>

#include "base/memory.h"

// Geometric degeneracy: lengths, determinants and areas below this count as zero.
static const double EPS = 1e-6;
// Parameter range that counts as "on the segment" (ends included, rounding allowed).
static const double PARAM_LOW = -1e-6;
static const double PARAM_HIGH = 1.000001;
// The polygon offset works on fixed working tables of this many corners.
static const int OFFSET_MAX_CORNERS = 50;

static double _Sign(double v) {
    return v < 0.0 ? -1.0 : 1.0;
}

static bool _In_Parameter_Range(double t) {
    return t >= PARAM_LOW && t <= PARAM_HIGH;
}

double Calc_Polygon_Signed_Area(int n, const double *x, const double *y) {
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        int p = (i == 0) ? n - 1 : i - 1;
        sum += x[p] * y[i] - y[p] * x[i];
    }
    return 0.5 * sum;
}

// Ray parity with a tolerance. The ray runs from the point towards -x; an edge
// counts when the point lies strictly to its right (c < 0). The half-open
// height test (yl + t <= py <= yh + t) counts a vertex at the ray's height once.
// A point within the tolerance of a vertex or of a horizontal edge counts as
// on the boundary; on a sloping or vertical edge only the exact cross product
// (|c| <= 1e-6) does.
int Point_In_Polygon(int n, const double *x, const double *y, double px, double py,
                     double tolerance) {
    if (n < 1)
        return 0;
    const double t = tolerance;
    int e = -1;
    int prev = n - 1;
    for (int i = 0; i < n; prev = i, i++) {
        const double xp = x[prev], yp = y[prev];
        const double xc = x[i], yc = y[i];
        if (std::fabs(py - yp) <= t) {
            if (std::fabs(yc - py) <= t) {
                // Horizontal edge at the point's height.
                double lo = std::fmin(xp, xc), hi = std::fmax(xp, xc);
                if (px >= lo - t && px <= hi + t)
                    return 1;
                continue;
            }
            if (std::fabs(px - xp) <= t)
                return 1;
        }
        double xl = xp, yl = yp, xh = xc, yh = yc;
        if (yl > yh) {
            xl = xc, yl = yc;
            xh = xp, yh = yp;
        }
        if (yl + t <= py && py <= yh + t) {
            double c = (xl - px) * (yh - py) + (yl - py) * (px - xh);
            if (c < -EPS)
                e = -e;
            else if (std::fabs(c) <= EPS)
                return 1;
        }
    }
    return e == 1 ? 1 : 0;
}

// Collinearity by comparing the line parameters of P3 in x and in y; vertical
// and horizontal lines are decided by the one coordinate that varies.
int Points_Collinear(double x1, double y1, double x2, double y2, double x3, double y3,
                     double tolerance) {
    const double t = tolerance;
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < t)
        return (std::fabs(x3 - x1) < t && std::fabs(dy) >= t && t > 0.0) ? 1 : 0;
    if (std::fabs(dy) < t)
        return (std::fabs(y3 - y1) < t && t > 0.0) ? 1 : 0;
    return std::fabs((x3 - x1) / dx - (y3 - y1) / dy) < 0.01 * t ? 1 : 0;
}

// P3 must lie on the segment and more than the tolerance away from both ends.
int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                         double tolerance) {
    const double t = tolerance;
    const double dx = x2 - x1, dy = y2 - y1;
    const double d13 = std::hypot(x3 - x1, y3 - y1);
    const double d12 = std::hypot(dx, dy);
    if (!(t < d13 && d13 < d12 - t))
        return 0;
    double u, v;
    if (std::fabs(dx) < t) {
        if (!(std::fabs(x3 - x1) < t && std::fabs(dy) >= t))
            return 0;
        u = v = (y3 - y1) / dy;
    } else if (std::fabs(dy) < t) {
        if (!(std::fabs(y3 - y1) < t))
            return 0;
        u = v = (x3 - x1) / dx;
    } else {
        u = (x3 - x1) / dx;
        v = (y3 - y1) / dy;
        if (!(std::fabs(u - v) < 0.01 * t))
            return 0;
    }
    return (_In_Parameter_Range(u) && _In_Parameter_Range(v)) ? 1 : 0;
}

// Area, centroid and perimeter. The polygon is copied clockwise and closed by
// repeating its first point; the centroid sums use the copy's signed area, so
// the results do not depend on the orientation of the input. Each result is
// stored where its address is not null; without working memory all are 0.
void Polygon_Values(int n, const double *x, const double *y, double *centroid_x, double *centroid_y,
                    double *area, double *perimeter) {
    double cx = 0.0, cy = 0.0, a = 0.0, len = 0.0;
    double *wx = nullptr, *wy = nullptr;
    if (n >= 1) {
        wx = (double *)Mem_Calloc(__FILE__, __LINE__, "null", (size_t)n + 1, sizeof(double));
        wy = (double *)Mem_Calloc(__FILE__, __LINE__, "null", (size_t)n + 1, sizeof(double));
    }
    if (wx && wy) {
        double signed_area = Calc_Polygon_Signed_Area(n, x, y);
        bool reverse = std::fabs(signed_area) > EPS && signed_area > 0.0;
        for (int i = 0; i < n; i++) {
            int k = reverse ? n - 1 - i : i;
            wx[i] = x[k];
            wy[i] = y[k];
        }
        wx[n] = wx[0];
        wy[n] = wy[0];

        double copy_area = Calc_Polygon_Signed_Area(n, wx, wy);
        a = std::fabs(copy_area);
        if (a > EPS) {
            double sx = 0.0, sy = 0.0;
            for (int i = 0; i < n; i++) {
                double f = wx[i] * wy[i + 1] - wx[i + 1] * wy[i];
                sx += f * (wx[i] + wx[i + 1]);
                sy += f * (wy[i] + wy[i + 1]);
            }
            cx = sx / (6.0 * copy_area);
            cy = sy / (6.0 * copy_area);
        }
        for (int i = 0; i < n; i++)
            len += std::hypot(wx[i + 1] - wx[i], wy[i + 1] - wy[i]);
    }
    Mem_Free(__FILE__, __LINE__, "null", wx);
    Mem_Free(__FILE__, __LINE__, "null", wy);
    if (centroid_x)
        *centroid_x = cx;
    if (centroid_y)
        *centroid_y = cy;
    if (area)
        *area = a;
    if (perimeter)
        *perimeter = len;
}

static bool _Same_Point(double xa, double ya, double xb, double yb) {
    return std::fabs(xa - xb) <= EPS && std::fabs(ya - yb) <= EPS;
}

// Moves each corner by d perpendicular to the chord joining its neighbours;
// the orientation factor w makes a positive d move convex corners outwards
// whatever the direction in which the corners run.
//
// Repeated corners: points at the start that coincide with the last point are
// skipped and keep their position. A corner whose successor coincides with it
// is held back and later gets the position of the next distinct corner; the
// held-back run does not become the predecessor of that corner, so its chord
// spans the true neighbours. A run at the very end whose successor is the
// first point of the array (a polygon that repeats its first point) has no
// next distinct corner in the walk and keeps its position, like the skipped
// points at the same place.
//
// All positions are computed from the unmoved corners into working tables and
// written back only when every corner could be placed; any degenerate chord
// leaves the polygon untouched and gives 1.
int Offset_Polygon(int n, double *x, double *y, double distance) {
    if (n > OFFSET_MAX_CORNERS)
        return 0;
    if (n < 1)
        return 1;
    const double signed_area = Calc_Polygon_Signed_Area(n, x, y);
    if (std::fabs(signed_area) <= EPS)
        return 1;
    const double w = signed_area > 0.0 ? -1.0 : 1.0;
    const double d = distance;

    int start = 0;
    while (start < n && _Same_Point(x[start], y[start], x[n - 1], y[n - 1]))
        start++;
    if (start == n)
        return 1;

    double nx[OFFSET_MAX_CORNERS], ny[OFFSET_MAX_CORNERS];
    for (int i = 0; i < n; i++) {
        nx[i] = x[i];
        ny[i] = y[i];
    }

    int prev = n - 1;
    int held = start; // first corner of the run still waiting for its position
    for (int k = start; k < n; k++) {
        const int succ = (k == n - 1) ? 0 : k + 1;
        const double kx = x[k], ky = y[k];
        if (_Same_Point(x[succ], y[succ], kx, ky))
            continue;
        double px = x[prev], py = y[prev];
        double sx = x[succ], sy = y[succ];
        double dx = sx - px, dy = sy - py;
        double mx, my;
        if (std::fabs(dx) >= EPS && std::fabs(dy) < EPS) {
            mx = 0.0;
            my = _Sign(dx) * w * d;
        } else if (std::fabs(dx) >= EPS) {
            // Equal legs: the chord of the shortened legs is perpendicular to
            // the corner's bisector.
            double lp = std::hypot(px - kx, py - ky);
            double ls = std::hypot(sx - kx, sy - ky);
            if (lp > ls) {
                px = kx + (px - kx) * (ls / lp);
                py = ky + (py - ky) * (ls / lp);
            } else if (ls > lp) {
                sx = kx + (sx - kx) * (lp / ls);
                sy = ky + (sy - ky) * (lp / ls);
            }
            dx = sx - px;
            dy = sy - py;
            if (std::fabs(dx) < EPS)
                return 1;
            double s = -dy / dx;
            double l = std::sqrt(s * s + 1.0);
            mx = _Sign(dx) * w * d * (s / l);
            my = _Sign(dx) * w * d / l;
        } else {
            if (std::fabs(dy) < EPS)
                return 1;
            mx = -_Sign(dy) * w * d;
            my = 0.0;
        }
        for (int j = held; j <= k; j++) {
            nx[j] = kx + mx;
            ny[j] = ky + my;
        }
        held = k + 1;
        prev = k;
    }

    for (int i = 0; i < n; i++) {
        x[i] = nx[i];
        y[i] = ny[i];
    }
    return 0;
}

static double _Lines_Determinant(double x1, double y1, double x2, double y2, double x3,
                                 double y3, double x4, double y4) {
    return (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
}

int Lines_Parallel(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
    return std::fabs(_Lines_Determinant(x1, y1, x2, y2, x3, y3, x4, y4)) < EPS;
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double *x, double *y) {
    double v = _Lines_Determinant(x1, y1, x2, y2, x3, y3, x4, y4);
    if (std::fabs(v) < EPS) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    *x = ((x4 - x3) * (y1 * x2 - y2 * x1) + (x2 - x1) * (x3 * y4 - y3 * x4)) / v;
    *y = ((y1 - y2) * (y3 * x4 - x3 * y4) + (y3 - y4) * (y2 * x1 - y1 * x2)) / v;
    return 0;
}

// Parameter of (px, py) along the segment from (xa, ya) by (dx, dy): taken
// from x, or from y when the segment is vertical.
static double _Segment_Parameter(double xa, double ya, double dx, double dy, double px, double py) {
    if (std::fabs(dx) >= EPS)
        return (px - xa) / dx;
    return (py - ya) / dy;
}

int Cross_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, double *x, double *y) {
    const double dx1 = x2 - x1, dy1 = y2 - y1;
    const double dx2 = x4 - x3, dy2 = y4 - y3;
    if (std::fabs(dx1 * dy2 - dy1 * dx2) < EPS) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    double cx, cy;
    Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, &cx, &cy);
    // A non-zero determinant means neither segment is a point, so each has a
    // coordinate to take the parameter from.
    double t1 = _Segment_Parameter(x1, y1, dx1, dy1, cx, cy);
    double t2 = _Segment_Parameter(x3, y3, dx2, dy2, cx, cy);
    if (!_In_Parameter_Range(t1) || !_In_Parameter_Range(t2)) {
        *x = 0.0;
        *y = 0.0;
        return -1;
    }
    *x = cx;
    *y = cy;
    return 0;
}

// Perpendicular distance when the foot of the perpendicular lies on the
// segment more than 0.001 from both ends; otherwise the distance to the nearer
// end point.
double Distance_Point_Segment(double x1, double y1, double x2, double y2, double px, double py) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = dx * dx + dy * dy;
    const double d1 = std::hypot(px - x1, py - y1);
    if (len2 == 0.0)
        return d1;
    const double d2 = std::hypot(px - x2, py - y2);
    const double len = std::sqrt(len2);

    const double t = ((px - x1) * dx + (py - y1) * dy) / len2;
    const double fx = x1 + t * dx, fy = y1 + t * dy;
    bool has_u = std::fabs(dx) > 0.001, has_v = std::fabs(dy) > 0.001;
    bool on_segment = has_u || has_v;
    if (on_segment) {
        double u = has_u ? (fx - x1) / dx : 0.0;
        double v = has_v ? (fy - y1) / dy : 0.0;
        double par = has_u ? u : v;
        if (has_u && has_v && std::fabs(u - v) >= 1e-5)
            on_segment = false;
        if (!_In_Parameter_Range(par))
            on_segment = false;
        if (std::hypot(fx - x1, fy - y1) <= 0.001 || std::hypot(fx - x2, fy - y2) <= 0.001)
            on_segment = false;
    }
    if (on_segment)
        return std::fabs(dy * (px - x1) - dx * (py - y1)) / len;
    return std::fmin(d1, d2);
}

// One intersection point of two circles; side chooses which of the two. The
// outputs hold half the vector between the centres when the circles do not
// meet.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side,
                      double *x, double *y) {
    if (x)
        *x = (x2 - x1) / 2.0;
    if (y)
        *y = (y2 - y1) / 2.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double dd = dx * dx + dy * dy;
    if (dd < 1e-12)
        return 1;
    const double dist = std::sqrt(dd);
    const double a = (dd + r1 * r1 - r2 * r2) / (2.0 * dist);
    const double h2 = r1 * r1 - a * a;
    if (h2 < 0.0)
        return 1;
    const double ux = dx / dist, uy = dy / dist;
    const double mx = x1 + a * ux, my = y1 + a * uy;
    const double h = std::sqrt(h2);
    double rx = mx, ry = my;
    if (h >= EPS) {
        if (side) {
            rx = mx - h * uy;
            ry = my + h * ux;
        } else {
            rx = mx + h * uy;
            ry = my - h * ux;
        }
    }
    if (x)
        *x = rx;
    if (y)
        *y = ry;
    return 0;
}
