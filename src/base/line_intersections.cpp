// Line and segment intersections in slope form.
#include "base/line_intersections.h"

#include "base/line_points.h"
#include "base/numeric.h"

static const double SLOPE_TOLERANCE = 1e-5;
static const double VERTICAL_SLOPE = 1e100;

// The line is vertical when its x values lie within 1e-5; its slope is then
// the marker 1e100, which also makes two vertical lines parallel.
void Make_Slope_Form(double xa, double ya, double xb, double yb, Slope_Form *line) {
    double dx = xa - xb;
    line->x = xa;
    if (dx > -SLOPE_TOLERANCE && dx < SLOPE_TOLERANCE) {
        line->slope = VERTICAL_SLOPE;
        line->intercept = 0.0;
        return;
    }
    line->slope = (yb - ya) / (xb - xa);
    line->intercept = ya - xa * line->slope;
}

int Slope_Forms_Parallel(const Slope_Form *first, const Slope_Form *second) {
    double dm = first->slope - second->slope;
    return dm > -SLOPE_TOLERANCE && dm < SLOPE_TOLERANCE;
}

// REQUIRES: the two lines are not parallel. The first line is tested for
// vertical first, so the order of the arguments matters for rounding.
void Intersect_Slope_Forms(const Slope_Form *first, const Slope_Form *second, double *x,
                           double *y) {
    if (first->slope == VERTICAL_SLOPE) {
        *x = first->x;
        *y = second->slope * *x + second->intercept;
    } else if (second->slope == VERTICAL_SLOPE) {
        *x = second->x;
        *y = first->slope * *x + first->intercept;
    } else {
        *x = (second->intercept - first->intercept) / (first->slope - second->slope);
        *y = first->intercept + first->slope * *x;
    }
}

// v lies between a and b (either order, both included) when the rounded
// differences say so; with 5 decimals a value less than 5e-6 outside still
// counts as inside.
int Value_Between_Rounded(double v, double a, double b, int decimals) {
    if (Round_To_Decimals(a - v, decimals) <= 0.0 && Round_To_Decimals(v - b, decimals) <= 0.0)
        return 1;
    if (Round_To_Decimals(b - v, decimals) <= 0.0 && Round_To_Decimals(v - a, decimals) <= 0.0)
        return 1;
    return 0;
}

int Point_On_Segment_Rounded(double px, double py, double x1, double y1, double x2, double y2,
                             int decimals) {
    return Value_Between_Rounded(px, x1, x2, decimals) &&
           Value_Between_Rounded(py, y1, y2, decimals);
}

// Parallel lines give the point (0, 0) and the result 1.
int Intersect_Lines_Slope_Form(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y) {
    Slope_Form first, second;
    Make_Slope_Form(x1, y1, x2, y2, &first);
    Make_Slope_Form(x3, y3, x4, y4, &second);
    if (Slope_Forms_Parallel(&first, &second)) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    Intersect_Slope_Forms(&first, &second, x, y);
    return 0;
}

// The intersection point is always stored (also when it lies off a segment);
// parallel segments give (0, 0) and 0.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double *x, double *y) {
    if (Intersect_Lines_Slope_Form(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0)
        return 0;
    return Point_On_Segment_Rounded(*x, *y, x1, y1, x2, y2, 5) &&
           Point_On_Segment_Rounded(*x, *y, x3, y3, x4, y4, 5);
}

// The ray is cut at a far point: 1000 times the largest of 1000 and the eight
// signed coordinates, measured from P1 towards P2.
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double *x, double *y) {
    double values[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    double largest = 1000.0;
    for (double v : values)
        if (v > largest)
            largest = v;
    double far_x, far_y;
    Point_Along_Line(x1, y1, x2, y2, 1000.0 * largest, 0, &far_x, &far_y);
    return Intersect_Segments(x1, y1, far_x, far_y, x3, y3, x4, y4, x, y);
}

// The line is unbounded; the point must lie on the segment to 8 decimals.
// A segment parallel to the line gives (0, 0) and 2 when it lies on the line.
int Intersect_Line_Segment(double *x, double *y, const double line_x[2], const double line_y[2],
                           const double segment_x[2], const double segment_y[2]) {
    Slope_Form line, segment;
    Make_Slope_Form(line_x[0], line_y[0], line_x[1], line_y[1], &line);
    Make_Slope_Form(segment_x[0], segment_y[0], segment_x[1], segment_y[1], &segment);
    if (!Slope_Forms_Parallel(&line, &segment)) {
        Intersect_Slope_Forms(&line, &segment, x, y);
        return Point_On_Segment_Rounded(*x, *y, segment_x[0], segment_y[0], segment_x[1],
                                        segment_y[1], 8);
    }
    *x = 0.0;
    *y = 0.0;
    double distance = Calc_Point_Line_Distance(segment_x[0], segment_y[0], line_x[0], line_y[0],
                                               line_x[1], line_y[1]);
    return Round_To_Decimals(distance, 8) == 0.0 ? 2 : 0;
}

static void _Order(double *low, double *high) {
    if (*low > *high) {
        double t = *low;
        *low = *high;
        *high = t;
    }
}

// Works on the ranges of the two segments, not on their direction, and does
// not test that the segments lie on one line.
int Calc_Parallel_Segments_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                                   double x4, double y4, double *out_x1, double *out_y1,
                                   double *out_x2, double *out_y2) {
    _Order(&x1, &x2);
    _Order(&x3, &x4);
    _Order(&y1, &y2);
    _Order(&y3, &y4);

    Slope_Form first, second;
    Make_Slope_Form(x1, y1, x2, y2, &first);
    Make_Slope_Form(x3, y3, x4, y4, &second);
    if (!Slope_Forms_Parallel(&first, &second))
        return 0;

    double low_x, high_x;
    if (x3 <= x1 && x1 <= x4) {
        low_x = x1;
        high_x = x2 < x4 ? x2 : x4;
    } else if (x1 <= x3 && x3 <= x2) {
        low_x = x3;
        high_x = x4 < x2 ? x4 : x2;
    } else {
        return 0;
    }

    double low_y, high_y;
    if (first.slope > -SLOPE_TOLERANCE && first.slope < SLOPE_TOLERANCE) {
        if (y1 != y3)
            return 0;
        low_y = y3;
        high_y = y3;
    } else if (y3 <= y1 && y1 <= y4) {
        low_y = y1;
        high_y = y2 < y4 ? y2 : y4;
    } else if (y1 <= y3 && y3 <= y2) {
        low_y = y3;
        high_y = y4 < y2 ? y4 : y2;
    } else {
        return 0;
    }

    *out_x1 = low_x;
    *out_y1 = low_y;
    *out_x2 = high_x;
    *out_y2 = high_y;
    return 1;
}
