#include "base/numeric.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Degenerate intervals and tiny values are decided with this absolute tolerance.
static const double kTolerance = 1e-6;

// The two-point rule shared by every interpolation of this module:
//   |dx| >= 1e-6              -> the straight line through both points,
//   |dx| <  1e-6, |t| < 1e-6  -> the mean of y1 and y2 (x sits on the vertical),
//   |dx| <  1e-6, |dy| < 1e-6 -> y1 (a flat point, wherever x is),
//   otherwise                 -> no value: y = 0, result 0.
// With a value the result says whether x lies between x1 and x2; the tolerance
// is proportional to |y| so that large values are not refused for rounding noise.
static int _Two_Point_Rule(double x1, double y1, double x2, double y2, double x, double *y) {
    double dx = x2 - x1;
    double dy = y2 - y1;
    double t = x - x1;
    if (std::fabs(dx) >= kTolerance) {
        *y = y1 + dy * t / dx;
    } else if (std::fabs(t) < kTolerance) {
        *y = (y1 + y2) / 2.0;
    } else if (std::fabs(dy) < kTolerance) {
        *y = y1;
    } else {
        *y = 0.0;
        return 0;
    }
    return (x - x1) * (x2 - x) >= -0.0001 * std::fabs(*y) ? 1 : 0;
}

int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double *y) {
    return _Two_Point_Rule(x1, y1, x2, y2, x, y);
}

int Interpolate_Between_Points(double x1, double y1, double x2, double y2, double x, double *y) {
    return _Two_Point_Rule(x1, y1, x2, y2, x, y);
}

// Reads a chart of two straight curves drawn for the parameters p1 and p2:
// curve 1 runs from (x11, y11) to (x12, y12), curve 2 from (x21, y21) to
// (x22, y22). Direction 1 reads *x and stores the y for parameter p in *y; any
// other direction reads *y and stores the x in *x. When a point on either curve
// is missing or out of range nothing is stored and 0 is returned; otherwise the
// last step's value is stored (0 when it has none) and its flag returned.
int Interpolate_Two_Curves(double p1, double x11, double x12, double y11, double y12, double p2,
                           double x21, double x22, double y21, double y22, double p, double *y,
                           double *x, int direction) {
    double v1 = 0.0;
    double v2 = 0.0;
    if (direction == 1) {
        if (!_Two_Point_Rule(x11, y11, x12, y12, *x, &v1))
            return 0;
        if (!_Two_Point_Rule(x21, y21, x22, y22, *x, &v2))
            return 0;
        return _Two_Point_Rule(p1, v1, p2, v2, p, y);
    }
    if (!_Two_Point_Rule(y11, x11, y12, x12, *y, &v1))
        return 0;
    if (!_Two_Point_Rule(y21, x21, y22, x22, *y, &v2))
        return 0;
    return _Two_Point_Rule(p1, v1, p2, v2, p, x);
}

bool All_Finite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

// Counts parameter groups when summed; kept as a function for that caller.
int Always_True(void) {
    return 1;
}

int Sign_With_Tolerance(double x) {
    if (x < -kTolerance)
        return -1;
    if (x > kTolerance)
        return 1;
    return 0;
}

double Square(double x) {
    return x * x;
}

double Cube(double x) {
    return x * x * x;
}

// The square root is taken only of a positive square, so rounding never
// produces the root of a negative number.
double Distance_2D(double x1, double y1, double x2, double y2) {
    double d2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return d2 > 0.0 ? std::sqrt(d2) : 0.0;
}

// A power of a positive base; squares skip pow() because they are the
// common case and x*x is exact where pow() need not be.
double Power_Positive(double x, double y) {
    if (x <= 0.0)
        return 0.0;
    if (y == 2.0)
        return x * x;
    return std::pow(x, y);
}

void Swap_Values(double *a, double *b) {
    double t = *a;
    *a = *b;
    *b = t;
}

void Swap_Doubles(double *a, double *b) {
    double t = *a;
    *a = *b;
    *b = t;
}

// Rounds the magnitude to a multiple of the step and keeps the sign. The
// added 5/9 (not 1/2) is deliberate: a remainder of 4/9 of a step or more
// already rounds up, so 1.45 with step 1 gives 2. A step of 0 counts as 1.
double Round_To_Step(double value, double step) {
    double k = step == 0.0 ? 1.0 : 1.0 / step;
    double r = std::trunc(std::fabs(value) * k + 0.5555555555555556) / k;
    return value < 0.0 ? -r : r;
}

// Powers of ten for Round_To_Decimals; entries above 10^13 are unused because
// larger precisions go through text formatting.
static const double kPowersOfTen[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                        1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Rounds x to n decimals (n >= 0). Up to 13 decimals by floor(x * 10^n + 0.5),
// so halves go towards +infinity: 2.5 gives 3 and -2.5 gives -2. Beyond that
// x * 10^n would lose digits, so x is nudged by 10^(-n-6), printed with n
// decimals and read back. A double has at most 1074 decimals, so the printed
// precision is capped there: more digits would only be zeros, and the buffer
// then always holds the text (309 integer digits at most).
double Round_To_Decimals(double x, int n) {
    assert(n >= 0);
    if (n <= 13) {
        double p = kPowersOfTen[n];
        return std::floor(x * p + 0.5) / p;
    }
    int digits = n > 1080 ? 1080 : n;
    char format[16];
    std::snprintf(format, sizeof format, "%%.%dlf", digits);
    char text[1500];
    std::snprintf(text, sizeof text, format, x + std::pow(10.0, -static_cast<double>(n) - 6.0));
    return std::strtod(text, nullptr);
}

// Number of decimal digits of k: divide by ten until the value, rounded to 8
// decimals, drops below 1. The first division always counts, so 0 and
// negative values give 1.
int Count_Digits(int k) {
    double x = k;
    int count = 0;
    do {
        x = x * 0.1;
        count++;
    } while (std::floor((x - 1.0) * 1e8 + 0.5) * 1e-8 >= 0.0);
    return count;
}

// Index of the largest (largest != 0) or smallest value; only a strictly
// better value replaces the current one, so the first of equal extremes wins.
int Find_Extreme_Index(int n, const double *x, int largest) {
    int best = 0;
    if (n < 2)
        return 0;
    for (int i = 1; i < n; i++) {
        if (largest ? x[i] > x[best] : x[i] < x[best])
            best = i;
    }
    return best;
}

// Factor by which a drawing of w x h is scaled to fit avail_w x avail_h.
// Per direction the needed percentage (0 when that space is not above 0.999),
// A = the larger one rounded up to a whole number (0.999 added, truncated).
// Exact: 100 / A. Otherwise 100 / B with B the first preferred value at least
// A: 1, 2, 3, 4, 5, 10, 15, 20, 25, 30, then multiples of 5.
// With the exact flag and A below 1 (no usable space, or an empty drawing)
// there is nothing to divide by: the factor is then 100, which is also what
// the preferred values give for such an A.
double Choose_Drawing_Scale(double w, double h, double avail_w, double avail_h, int exact) {
    static const int kPreferred[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    double pw = avail_w > 0.999 ? w / avail_w * 100.0 : 0.0;
    double ph = avail_h > 0.999 ? h / avail_h * 100.0 : 0.0;
    // Kept as a double: truncation of a huge ratio must not overflow an int.
    double a = std::trunc((pw > ph ? pw : ph) + 0.999);
    if (exact)
        return a < 1.0 ? 100.0 : 100.0 / a;
    for (int b : kPreferred) {
        if (b >= a)
            return 100.0 / b;
    }
    return 100.0 / (std::ceil(a / 5.0) * 5.0);
}

// Roots of x^2 + a*x + b = 0. Returns 0 with both roots (the larger first),
// or 1 with both roots 0 when there is no real root.
int Solve_Quadratic(double a, double b, double *root1, double *root2) {
    double d = a * a / 4.0 - b;
    if (d >= 0.0) {
        double r = std::sqrt(d);
        *root1 = -a / 2.0 + r;
        *root2 = -a / 2.0 - r;
        return 0;
    }
    *root1 = 0.0;
    *root2 = 0.0;
    return 1;
}

// Simpson's rule over n values at equal steps from x_from to x_to. Simpson
// needs an even number of steps, so with an even n the last value is left out
// and the steps are taken over the values used. One value gives that value and
// two give their mean; neither is multiplied by the length of the interval.
double Integrate_Simpson(double x_from, double x_to, int n, const double *y) {
    if (x_from == x_to || n < 1)
        return 0.0;
    if (n == 1)
        return y[0];
    if (n == 2)
        return (y[0] + y[1]) / 2.0;
    int m = (n - 1) / 2 * 2;
    double h = (x_to - x_from) / m;
    double sum = y[0] + y[m];
    for (int i = 1; i < m; i++)
        sum += (i % 2 ? 4.0 : 2.0) * y[i];
    return h / 3.0 * sum;
}
