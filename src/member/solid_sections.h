// Section values of solid sections for the member check (rectangle, circle or tube, a T
// and a double T of rectangles, a section given by its values) and the St. Venant torsion
// of a solid rectangle by its series solution. Units cm.
#pragma once

// I_T into *I_T (may be null) and W_T returned; zero for a side of 0 or less.
double Calc_Rectangle_Torsion(double *I_T, double a, double b);
// Shape codes 1 rectangle, 2 T, 3 double T, 4 circle or tube, 99 given values; writes the
// first count of the seventeen values (further ones up to count as 0). Returns 0.
int Calc_Solid_Section_Values(int shape, const float *p, double *out, int count);
