#include "base/transform.h"

#include <cmath>

#include "base/numeric.h"

// The angles of vertical and reversed lines; the double values every caller
// compares against.
static const double kPi = 3.141592653589793;
static const double kHalfPi = 1.5707963267948966;
static const double kThreeHalvesPi = 4.71238898038469;
static const double kTwoPi = 6.283185307179586;

// Below this coordinate difference a line counts as vertical (or horizontal).
static const double kAxisTolerance = 1e-5;

// Moves points into the frame with origin (x0, y0), angle a and scale s:
// translate, rotate by -a, then scale. The sums are formed in extended
// precision and stored as doubles; near-zero results are not snapped to 0.
void Transform_Points_To_Frame(double *x, double *y, int n, double x0, double y0, double a,
                               double s) {
    double c = std::cos(a);
    double sn = std::sin(a);
    for (int i = 0; i < n; i++) {
        long double dx = static_cast<long double>(x[i]) - x0;
        long double dy = static_cast<long double>(y[i]) - y0;
        x[i] = static_cast<double>(s * (dx * c + dy * sn));
        y[i] = static_cast<double>(s * (dy * c - dx * sn));
    }
}

// The inverse of Transform_Points_To_Frame: divide by the scale, rotate by +a,
// translate. A scale of 0 has no inverse and would turn every point into
// infinities or NaN, which then reach drawings and files; such a scale (and
// one so small that its reciprocal overflows) counts as 1, the unscaled frame,
// as a step of 0 does in Round_To_Step. The rotation and the move still apply.
void Transform_Points_From_Frame(double *x, double *y, int n, double x0, double y0, double a,
                                 double s) {
    double r = s != 0.0 ? 1.0 / s : 1.0;
    if (!std::isfinite(r))
        r = 1.0;
    double c = std::cos(a);
    double sn = std::sin(a);
    for (int i = 0; i < n; i++) {
        long double fx = static_cast<long double>(r) * x[i];
        long double fy = static_cast<long double>(r) * y[i];
        x[i] = static_cast<double>(x0 + fx * c - fy * sn);
        y[i] = static_cast<double>(y0 + fx * sn + fy * c);
    }
}

// As Transform_Points_To_Frame, and each result is also stored as an int,
// halves rounded away from zero (2.5 -> 3, -2.5 -> -3).
void Transform_Points_To_Frame_Rounded(double *x, double *y, int n, double x0, double y0, double a,
                                       double s, int *ix, int *iy) {
    Transform_Points_To_Frame(x, y, n, x0, y0, a, s);
    for (int i = 0; i < n; i++) {
        ix[i] = static_cast<int>(x[i] >= 0.0 ? x[i] + 0.5 : x[i] - 0.5);
        iy[i] = static_cast<int>(y[i] >= 0.0 ? y[i] + 0.5 : y[i] - 0.5);
    }
}

// Angle of the line P1->P2 in (-pi/2, 3pi/2]. A line whose x difference is
// within 1e-5 is vertical: pi/2 pointing up, 3pi/2 otherwise (also for two
// equal points). Else the arctangent of the slope, plus pi for a line to the
// left. The line frames of the geometry routines are built from this angle.
double Calc_Line_Angle(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1;
    if (dx > -kAxisTolerance && dx < kAxisTolerance)
        return y2 > y1 ? kHalfPi : kThreeHalvesPi;
    double angle = std::atan((y2 - y1) / dx);
    return x1 > x2 ? angle + kPi : angle;
}

// Direction angle from P1 to P2 in [0, 2pi). Directions within 1e-5 of an
// axis give the exact axis angle; two equal points give 3pi/2.
double Calc_Direction_Angle(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1;
    double dy = y2 - y1;
    if (dx > -kAxisTolerance && dx < kAxisTolerance)
        return dy > 0.0 ? kHalfPi : kThreeHalvesPi;
    if (dy > -kAxisTolerance && dy < kAxisTolerance)
        return dx > 0.0 ? 0.0 : kPi;
    double angle = std::atan2(dy, dx);
    return angle < 0.0 ? angle + kTwoPi : angle;
}

// Angle between the directions P1->P2 and P3->P4, in [0, pi], from the cosine
// of the two direction vectors. A direction of zero length has no angle to
// any other; the result is then 0 instead of NaN. Rounding can push the cosine
// of (nearly) parallel directions a hair past +-1, so 1 - c^2 is not allowed
// below 0, where its root would be NaN.
double Calc_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4) {
    long double ux = static_cast<long double>(x2) - x1;
    long double uy = static_cast<long double>(y2) - y1;
    long double vx = static_cast<long double>(x4) - x3;
    long double vy = static_cast<long double>(y4) - y3;
    long double lengths = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
    if (!(lengths > 0.0L))
        return 0.0;
    long double c = (ux * vx + uy * vy) / lengths;
    long double s2 = 1.0L - c * c;
    if (s2 < 0.0L)
        s2 = 0.0L;
    return static_cast<double>(std::atan2(std::sqrt(s2), c));
}

// Raises a degree angle by whole turns until it is not negative at 3 decimals.
static double _Raise_Degrees(double a) {
    while (Round_To_Decimals(a, 3) < 0.0)
        a += 360.0;
    return a;
}

// Bisector of two directions given in degrees, bisecting the smaller angle
// between them; the result is not negative. Angles of 360 or more are not
// reduced, so neither is a bisector built from them.
double Calc_Bisector_Angle_Deg(double a, double b) {
    a = _Raise_Degrees(a);
    b = _Raise_Degrees(b);
    double hi = a > b ? a : b;
    double lo = a > b ? b : a;
    double m = (lo + hi) / 2.0;
    // More than 180 degrees apart: the mean bisects the larger angle.
    if (Round_To_Decimals(hi - lo - 180.0, 3) > 0.0)
        m -= 180.0;
    return _Raise_Degrees(m);
}

double Calc_Bisector_Angle_Rad(double a, double b) {
    const double kDegrees = 57.29577951308232;
    const double kRadians = 0.017453292519943295;
    return Calc_Bisector_Angle_Deg(a * kDegrees, b * kDegrees) * kRadians;
}

// Adds whole turns while the angle is negative at 4 decimals; an angle of
// 2pi or more is returned unchanged.
double Normalize_Angle_Rad(double a) {
    while (Round_To_Decimals(a, 4) < 0.0)
        a += kTwoPi;
    return a;
}

// The coordinate a mirrored at b.
double Mirror_Coordinate(double a, double b) {
    return 2.0 * b - a;
}
