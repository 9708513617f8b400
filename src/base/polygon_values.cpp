// Polygon section values: closed-form sums over the edges (Green's theorem,
// the shoelace formula and its extensions), accumulated in extended precision.
#include "base/polygon_values.h"

#include <cmath>

// c_i = x_i * y_j - x_j * y_i of the edge from point i to point j = i + 1
// (the last point connects to point 0).
static long double _Cross(const double *x, const double *y, int i, int j) {
    return (long double)x[i] * y[j] - (long double)x[j] * y[i];
}

static int _Next(int n, int i) {
    return (i + 1 < n) ? i + 1 : 0;
}

// A polygon of zero area has no area centroid (the sums would be divided by
// zero). Zero is judged relative to the size of the products, so that tiny
// but real polygons keep their centroid.
static int _Zero_Area(int n, const double *x, const double *y, long double sum) {
    long double size = 0.0L;
    for (int i = 0; i < n; i++) {
        int j = _Next(n, i);
        size += fabsl((long double)x[i] * y[j]) + fabsl((long double)x[j] * y[i]);
    }
    return fabsl(sum) <= 1e-12L * size;
}

// Centroid sums; the fallback for a zero area is the mean of the points.
static void _Centroid(int n, const double *x, const double *y, double *xs, double *ys) {
    long double sum = 0.0L, sum_x = 0.0L, sum_y = 0.0L;
    for (int i = 0; i < n; i++) {
        int j = _Next(n, i);
        long double c = _Cross(x, y, i, j);
        sum += c;
        sum_x += c * ((long double)x[i] + x[j]);
        sum_y += c * ((long double)y[i] + y[j]);
    }
    if (_Zero_Area(n, x, y, sum)) {
        long double mean_x = 0.0L, mean_y = 0.0L;
        for (int i = 0; i < n; i++) {
            mean_x += x[i];
            mean_y += y[i];
        }
        *xs = (double)(mean_x / n);
        *ys = (double)(mean_y / n);
        return;
    }
    *xs = (double)(sum_x / (3.0L * sum));
    *ys = (double)(sum_y / (3.0L * sum));
}

int Calc_Polygon_Centroid(int n, const double *x, const double *y, double *xs, double *ys) {
    *xs = 0.0;
    *ys = 0.0;
    if (n < 1) {
        *xs = *ys = NAN;
        return 0;
    }
    _Centroid(n, x, y, xs, ys);
    return 0;
}

Polygon_Centroid Get_Polygon_Centroid(int n, const double *x, const double *y) {
    Polygon_Centroid centroid;
    Calc_Polygon_Centroid(n, x, y, &centroid.x, &centroid.y);
    return centroid;
}

double Calc_Polygon_Area(int n, const double *x, const double *y) {
    long double sum = 0.0L;
    for (int i = 0; i < n; i++)
        sum += _Cross(x, y, i, _Next(n, i));
    return (double)fabsl(sum / 2.0L);
}

double Calc_Polygon_Perimeter(int n, const double *x, const double *y) {
    long double sum = 0.0L;
    for (int i = 0; i < n; i++) {
        int j = _Next(n, i);
        long double dx = (long double)x[i] - x[j];
        long double dy = (long double)y[i] - y[j];
        sum += sqrtl(dx * dx + dy * dy);
    }
    return (double)sum;
}

// Integral of y dA.
double Calc_Polygon_Static_Moment_X(int n, const double *x, const double *y) {
    long double sum = 0.0L;
    for (int i = 0; i < n; i++) {
        int j = _Next(n, i);
        sum += _Cross(x, y, i, j) * ((long double)y[i] + y[j]);
    }
    return (double)(sum * 0.16666666666666666);
}

// Integral of x dA.
double Calc_Polygon_Static_Moment_Y(int n, const double *x, const double *y) {
    long double sum = 0.0L;
    for (int i = 0; i < n; i++) {
        int j = _Next(n, i);
        sum += _Cross(x, y, i, j) * ((long double)x[i] + x[j]);
    }
    return (double)(sum * 0.16666666666666666);
}

// Integral of y^2 dA.
double Calc_Polygon_Second_Moment_X(int n, const double *x, const double *y) {
    long double sum = 0.0L;
    for (int i = 0; i < n; i++) {
        int j = _Next(n, i);
        long double yi = y[i], yj = y[j];
        sum += _Cross(x, y, i, j) * (yi * yi + yi * yj + yj * yj);
    }
    return (double)(sum * 0.08333333333333333);
}

// Integral of x^2 dA.
double Calc_Polygon_Second_Moment_Y(int n, const double *x, const double *y) {
    long double sum = 0.0L;
    for (int i = 0; i < n; i++) {
        int j = _Next(n, i);
        long double xi = x[i], xj = x[j];
        sum += _Cross(x, y, i, j) * (xi * xi + xi * xj + xj * xj);
    }
    return (double)(sum * 0.08333333333333333);
}

// Integral of x * y dA.
double Calc_Polygon_Product_Moment(int n, const double *x, const double *y) {
    long double sum = 0.0L;
    for (int i = 0; i < n; i++) {
        int j = _Next(n, i);
        long double xi = x[i], xj = x[j], yi = y[i], yj = y[j];
        sum += _Cross(x, y, i, j) * (2.0L * xi * yi + xi * yj + xj * yi + 2.0L * xj * yj);
    }
    return (double)(sum * 0.041666666666666664);
}

// The rectangle of the same area whose second moments stand in the ratio of
// the principal moments I1 : I2. For a figure without a principal direction
// (Ix = Iy and Ixy = 0, a square or circle-like polygon) the angle is 0; a
// figure of zero area gives a rectangle of zero size.
int Calc_Equivalent_Rectangle(int n, double *x, double *y, double *b, double *h, double *phi) {
    if (n < 1) {
        *b = *h = *phi = NAN;
        return 0;
    }
    double xs, ys;
    _Centroid(n, x, y, &xs, &ys);
    for (int i = 0; i < n; i++) {
        x[i] -= xs;
        y[i] -= ys;
    }
    double area = Calc_Polygon_Area(n, x, y);
    double ix = Calc_Polygon_Second_Moment_X(n, x, y);
    double iy = Calc_Polygon_Second_Moment_Y(n, x, y);
    double ixy = Calc_Polygon_Product_Moment(n, x, y);

    double angle;
    if (ix - iy == 0.0 && ixy == 0.0)
        angle = 0.0;
    else
        angle = 0.5 * atan(2.0 * ixy / (ix - iy));
    *phi = angle;

    double c2 = cos(2.0 * angle);
    double s2 = sin(2.0 * angle);
    double i1 = ((ix - iy) * c2 + (ix + iy)) / 2.0 + ixy * s2;
    double i2 = ((ix + iy) + (iy - ix) * c2) / 2.0 - ixy * s2;
    // I1 and I2 carry the polygon's orientation as their common sign.
    if (area <= 0.0 || i2 == 0.0 || i1 / i2 < 0.0) {
        *b = 0.0;
        *h = 0.0;
        return 0;
    }
    *h = sqrt(sqrt(i1 / i2) * area);
    *b = area / *h;
    return 0;
}
