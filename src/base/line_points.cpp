#include "base/line_points.h"

#include <cmath>

#include "base/numeric.h"
#include "base/transform.h"

// The frame of the line P1->P2: its angle by Calc_Line_Angle (so a vertical
// line has a sine of exactly +-1), X along the line and Y across it, positive
// to the left of P1->P2.
struct Line_Frame {
    double c; // cosine of the line angle
    double s; // sine of the line angle
};

static Line_Frame _Line_Frame(double x1, double y1, double x2, double y2) {
    double angle = Calc_Line_Angle(x1, y1, x2, y2);
    return Line_Frame{std::cos(angle), std::sin(angle)};
}

static double _Along(const Line_Frame &f, double x, double y) {
    return static_cast<double>(static_cast<long double>(x) * f.c +
                               static_cast<long double>(y) * f.s);
}

static double _Across(const Line_Frame &f, double x, double y) {
    return static_cast<double>(static_cast<long double>(y) * f.c -
                               static_cast<long double>(x) * f.s);
}

// Turns the frame point (X, Y) back into the plane.
static void _From_Frame(const Line_Frame &f, double X, double Y, double *x, double *y) {
    *x = static_cast<double>(static_cast<long double>(X) * f.c - static_cast<long double>(Y) * f.s);
    *y = static_cast<double>(static_cast<long double>(X) * f.s + static_cast<long double>(Y) * f.c);
}

// The point at distance d from P1 (from P2 when from_second is set) in the
// direction P1->P2, on the line; a negative d goes backwards.
void Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_second,
                      double *x, double *y) {
    Line_Frame f = _Line_Frame(x1, y1, x2, y2);
    double along = from_second ? _Along(f, x2, y2) : _Along(f, x1, y1);
    _From_Frame(f, along + d, _Across(f, x1, y1), x, y);
}

// As Point_Along_Line, measured from P1 for d > 0 and from P2 otherwise, so a
// negative d goes back from P2 towards P1. Returns 1 when |d| exceeds the
// length of the segment (the point lies beyond it), else 0.
int Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double *x,
                        double *y) {
    Point_Along_Line(x1, y1, x2, y2, d, d > 0.0 ? 0 : 1, x, y);
    return std::fabs(d) > Distance_2D(x1, y1, x2, y2) ? 1 : 0;
}

// Moves the line by d to the left of P1->P2 (to the right for a negative d).
// The frame is taken once, before either point moves.
void Shift_Line_Parallel(double *x1, double *y1, double *x2, double *y2, double d) {
    Line_Frame f = _Line_Frame(*x1, *y1, *x2, *y2);
    double along1 = _Along(f, *x1, *y1);
    double across1 = _Across(f, *x1, *y1) + d;
    double along2 = _Along(f, *x2, *y2);
    double across2 = _Across(f, *x2, *y2) + d;
    _From_Frame(f, along1, across1, x1, y1);
    _From_Frame(f, along2, across2, x2, y2);
}

// Drops every point perpendicularly onto the line through P1 and P2.
void Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2,
                            double y2) {
    Line_Frame f = _Line_Frame(x1, y1, x2, y2);
    double across = _Across(f, x1, y1);
    for (int i = 0; i < n; i++)
        _From_Frame(f, _Along(f, x[i], y[i]), across, &x[i], &y[i]);
}

// Distance of P from the line: its cross coordinate measured from P2.
double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2) {
    Line_Frame f = _Line_Frame(x1, y1, x2, y2);
    return std::fabs(_Across(f, px - x2, py - y2));
}

// Whether P lies on the line, by comparing py with the line's y at px to n
// decimals. The comparisons are exact and there is no frame: a vertical line
// has no y at px, so no point counts as lying on it; two equal points make a
// line whose y is theirs.
int Is_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, int n) {
    double yl;
    if (x2 != x1) {
        yl = y1 + (y2 - y1) / (x2 - x1) * (px - x1);
    } else if (y2 != y1) {
        yl = px >= 0.0 ? 1e100 : -1e100;
    } else {
        yl = y2;
    }
    return Round_To_Decimals(std::fabs(yl - py), n) == 0.0 ? 1 : 0;
}

// Extent of the points along the direction a: the spread of their projections
// x*cos a + y*sin a. Without points the result is 2e100, the span of the
// unset minimum and maximum.
double Calc_Points_Extent_In_Direction(int n, const double *x, const double *y, double a) {
    if (n < 1)
        return 2e100;
    double c = std::cos(a);
    double s = std::sin(a);
    double lo = 1e100;
    double hi = -1e100;
    for (int i = 0; i < n; i++) {
        double p = x[i] * c + y[i] * s;
        if (p < lo)
            lo = p;
        if (p > hi)
            hi = p;
    }
    return std::fabs(hi - lo);
}
