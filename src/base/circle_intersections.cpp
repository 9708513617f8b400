// Circle intersections, point position and overlaps.
#include "base/circle_intersections.h"

#include <cmath>

#include "base/line_points.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/transform.h"

// v lies between a and b (either order, ends included) to 5 decimals.
static int _Between(double v, double a, double b) {
    double low = Round_To_Decimals(a - v, 5);
    double high = Round_To_Decimals(v - b, 5);
    return (low <= 0.0 && high <= 0.0) || (low >= 0.0 && high >= 0.0);
}

static int _On_Segment(double px, double py, const double sx[2], const double sy[2]) {
    return _Between(px, sx[0], sx[1]) && _Between(py, sy[0], sy[1]);
}

static int _Coincide(double ax, double ay, double bx, double by) {
    return Round_To_Decimals(fabs(ax - bx), 5) == 0.0 && Round_To_Decimals(fabs(ay - by), 5) == 0.0;
}

// The circle is cut in the frame of the line P0->P1, where the line is
// horizontal at the cross coordinate Y0; the points come back in the order of
// the line's direction. A missed circle leaves the outputs untouched.
int Intersect_Circle_Line(double cx, double cy, double r, const double line_x[2],
                          const double line_y[2], double out_x[2], double out_y[2]) {
    double angle = Calc_Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    double px[3] = {cx, line_x[0], line_x[1]};
    double py[3] = {cy, line_y[0], line_y[1]};
    Transform_Points_To_Frame(px, py, 3, 0.0, 0.0, angle, 1.0);

    // Signed distance of the centre from the turned line, measured from its
    // second point as the point-line distance does.
    double frame_angle = Calc_Line_Angle(px[1], py[1], px[2], py[2]);
    double h = (py[0] - py[2]) * cos(frame_angle) - (px[0] - px[2]) * sin(frame_angle);

    if (Round_To_Decimals(fabs(h) - r, 5) > 0.0)
        return 0;
    int result;
    double rx[2], ry[2];
    if (Round_To_Decimals(fabs(fabs(h) - r), 5) == 0.0) {
        rx[0] = rx[1] = px[0];
        result = 1;
    } else {
        double w = sqrt(r * r - h * h);
        rx[0] = px[0] - w;
        rx[1] = px[0] + w;
        result = 2;
    }
    ry[0] = ry[1] = py[1];
    Transform_Points_From_Frame(rx, ry, 2, 0.0, 0.0, angle, 1.0);
    out_x[0] = rx[0];
    out_x[1] = rx[1];
    out_y[0] = ry[0];
    out_y[1] = ry[1];
    return result;
}

// Shared by the segment and ray forms: the circle is cut with the line given
// by line_x/line_y, the range tests use the segment range_x/range_y. A tangent
// point does not count.
static int _Intersect_Circle_In_Range(double cx, double cy, double r, const double line_x[2],
                                      const double line_y[2], const double range_x[2],
                                      const double range_y[2], int with_ends, double out_x[2],
                                      double out_y[2]) {
    out_x[0] = out_x[1] = out_y[0] = out_y[1] = 0.0;
    double px[2], py[2];
    if (Intersect_Circle_Line(cx, cy, r, line_x, line_y, px, py) < 2)
        return 0;
    int count = 0;
    for (int i = 0; i < 2; i++) {
        if (!_On_Segment(px[i], py[i], range_x, range_y))
            continue;
        if (!with_ends && (_Coincide(px[i], py[i], range_x[0], range_y[0]) ||
                           _Coincide(px[i], py[i], range_x[1], range_y[1])))
            continue;
        out_x[count] = px[i];
        out_y[count] = py[i];
        count++;
    }
    return count;
}

int Intersect_Circle_Segment(double cx, double cy, double r, const double segment_x[2],
                             const double segment_y[2], double out_x[2], double out_y[2]) {
    return _Intersect_Circle_In_Range(cx, cy, r, segment_x, segment_y, segment_x, segment_y, 1,
                                      out_x, out_y);
}

// With with_ends 0 a point that coincides with an end of the segment is left out.
int Intersect_Circle_Segment_Ex(double cx, double cy, double r, const double segment_x[2],
                                const double segment_y[2], int with_ends, double out_x[2],
                                double out_y[2]) {
    return _Intersect_Circle_In_Range(cx, cy, r, segment_x, segment_y, segment_x, segment_y,
                                      with_ends, out_x, out_y);
}

// The ray is cut at a far point 1000 times the largest of 1000 and its four
// signed coordinates away from P0.
int Intersect_Circle_Ray(double cx, double cy, double r, const double ray_x[2],
                         const double ray_y[2], double out_x[2], double out_y[2]) {
    double largest = 1000.0;
    double values[4] = {ray_x[0], ray_x[1], ray_y[0], ray_y[1]};
    for (double v : values)
        if (v > largest)
            largest = v;
    double range_x[2] = {ray_x[0], 0.0};
    double range_y[2] = {ray_y[0], 0.0};
    Point_Along_Line(ray_x[0], ray_y[0], ray_x[1], ray_y[1], 1000.0 * largest, 0, &range_x[1],
                     &range_y[1]);
    return _Intersect_Circle_In_Range(cx, cy, r, ray_x, ray_y, range_x, range_y, 1, out_x, out_y);
}

// Walks the count - 1 open edges; stores the points of each edge that the
// circle crosses (no tangent points) until limit points are stored.
static int _Walk_Polyline(int count, const double *x, const double *y, double cx, double cy,
                          double r, double *result_x, double *result_y, int limit) {
    int found = 0;
    for (int i = 0; i + 1 < count && found < limit; i++) {
        double ex[2] = {x[i], x[i + 1]};
        double ey[2] = {y[i], y[i + 1]};
        double px[2], py[2];
        if (Intersect_Circle_Line(cx, cy, r, ex, ey, px, py) < 2)
            continue;
        for (int k = 0; k < 2 && found < limit; k++) {
            if (!_On_Segment(px[k], py[k], ex, ey))
                continue;
            result_x[found] = px[k];
            result_y[found] = py[k];
            found++;
        }
    }
    return found;
}

int Intersect_Circle_Polyline(int count, const double *x, const double *y, int closed, double cx,
                              double cy, double r, double **result_x, double **result_y) {
    (void)closed;
    int found = 0;
    if (count >= 2) {
        size_t size = (size_t)(2 * (count - 1)) * sizeof(double);
        *result_x = (double *)Realloc_Tracked(*result_x, size, 0);
        *result_y = (double *)Realloc_Tracked(*result_y, size, 0);
        found = _Walk_Polyline(count, x, y, cx, cy, r, *result_x, *result_y, 2 * (count - 1));
    }
    if (found == 0) {
        Free_Double_Array(result_x);
        Free_Double_Array(result_y);
        return 0;
    }
    *result_x = (double *)Realloc_Tracked(*result_x, (size_t)found * sizeof(double), 0);
    *result_y = (double *)Realloc_Tracked(*result_y, (size_t)found * sizeof(double), 0);
    return found;
}

int Intersect_Circle_Polyline_Fixed(int count, const double *x, const double *y, int closed,
                                    double cx, double cy, double r, double *result_x,
                                    double *result_y) {
    (void)closed;
    return _Walk_Polyline(count, x, y, cx, cy, r, result_x, result_y, 10);
}

int Classify_Point_To_Circle(double cx, double cy, double r, double px, double py) {
    double e = sqrt((cx - px) * (cx - px) + (cy - py) * (cy - py)) - r;
    if (Round_To_Decimals(fabs(e), 5) == 0.0)
        return 2;
    if (Round_To_Decimals(e, 5) < 0.0)
        return 1;
    return 0;
}

// Overlap of two circles: the lens of two crossing circles, or the whole
// smaller circle when it lies inside the other. The containment test is made
// on r + d alone, so that a small circle wholly inside a large one whose
// centre lies outside the small one (r1 = 1, r2 = 10, d = 5) counts as
// contained instead of running into the lens formula, which has no real
// chord there.
int Calc_Circle_Overlap(double r1, double r2, double d, double *area, double *width,
                        double *chord) {
    *area = 0.0;
    *width = 0.0;
    *chord = 0.0;
    if (r1 + r2 - d < 0.0)
        return 0;
    *width = r1 + r2 - d;
    if (r1 + d <= r2) {
        *area = M_PI * r1 * r1;
        *width = *chord = 2.0 * r1;
        return 1;
    }
    if (r2 + d <= r1) {
        *area = M_PI * r2 * r2;
        *width = *chord = 2.0 * r2;
        return 1;
    }

    double s = (r1 + r2 + d) / 2.0;
    double c = (4.0 / d) * sqrt(s * (s - r1) * (s - r2) * (s - d));
    double q1 = c / (2.0 * r1);
    double q2 = c / (2.0 * r2);
    double theta1 = 2.0 * atan(q1 / sqrt(1.0 - q1 * q1));
    double theta2 = 2.0 * atan(q2 / sqrt(1.0 - q2 * q2));
    double a1 = r1 * r1 / 2.0 * (theta1 - sin(theta1));
    double a2 = r2 * r2 / 2.0 * (theta2 - sin(theta2));

    double reach = sqrt(d * d + c * c / 4.0);
    if (r2 < r1 && reach < r1) {
        double st = sin(theta1 / 4.0);
        *width = 2.0 * r1 * st * st + r2;
        a2 = M_PI * r2 * r2 - a2;
    } else if (r1 < r2 && reach < r2) {
        double st = sin(theta2 / 4.0);
        *width = 2.0 * r2 * st * st + r1;
        a1 = M_PI * r1 * r1 - a1;
    }
    *chord = c;
    *area = a1 + a2;
    return 1;
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d) {
    double area, width, chord;
    if (Calc_Circle_Overlap(r1, r2, d, &area, &width, &chord) == 0)
        return 0.0;
    return area;
}

// R is the circumradius of the regular n-gon whose area is that of the circle.
int Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double *x, double *y) {
    if (n < 1)
        return 0;
    double step = 2.0 * M_PI / n;
    double radius = r * sqrt(step / sin(step));
    for (int i = 0; i < n; i++) {
        x[i] = cx + radius * cos(i * step);
        y[i] = cy + radius * sin(i * step);
    }
    x[0] = cx + radius;
    y[0] = cy;
    return 0;
}
