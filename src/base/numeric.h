// Numeric helpers: two-point interpolation with tolerances, rounding to a step
// or to decimals, the drawing-scale choice of the sketches, and a few small
// elementary functions. Values are doubles, tolerances absolute; no routine
// reports an error, degenerate input gives the documented fallback values.
#pragma once
#include <initializer_list>

// Interpolation. Each returns 1 when x lies within [x1, x2] (with a tolerance
// that grows with the result), else 0; *y is 0 when there is no value.
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double *y);
int Interpolate_Between_Points(double x1, double y1, double x2, double y2, double x, double *y);
int Interpolate_Two_Curves(double p1, double x11, double x12, double y11, double y12, double p2,
                           double x21, double x22, double y21, double y22, double p, double *y,
                           double *x, int direction);

// Elementary functions.
int    Always_True(void);
// Whether every value is a finite number: the readers refuse "nan", "inf" and numbers
// beyond the range of a double, which fscanf takes.
bool   All_Finite(std::initializer_list<double> values);
int    Sign_With_Tolerance(double x);
double Square(double x);
double Cube(double x);
double Distance_2D(double x1, double y1, double x2, double y2);
double Power_Positive(double x, double y);
void   Swap_Values(double *a, double *b);
void   Swap_Doubles(double *a, double *b);

// Rounding and counting.
double Round_To_Step(double value, double step);
double Round_To_Decimals(double x, int n);
int    Count_Digits(int k);
int    Find_Extreme_Index(int n, const double *x, int largest);

// Computation.
double Choose_Drawing_Scale(double w, double h, double avail_w, double avail_h, int exact);
int    Solve_Quadratic(double a, double b, double *root1, double *root2);
double Integrate_Simpson(double x_from, double x_to, int n, const double *y);
