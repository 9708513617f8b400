// What every basic component of the joint shares: the component numbers and names
// ("Gk" in the output list), the range test of small dimensions, the running positions
// of bolt rows and the two failure lines of the equivalent T-stub.
#pragma once
#include <cstdio>

// Name of component number: the short form when short_form is non-zero. The text lives
// in one static buffer that the next call overwrites.
const char *Get_Component_Name(int number, int short_form);

// 1 when 0.001 < x < 2.5 - 0.001: positive, but too small to count as a dimension.
int Is_Between_Limits(double x);

// positions[0] = x0, then the running sums of the n-1 spacings; nothing for n <= 0.
void Calc_Cumulative_Positions(int n, double *positions, double x0, const double *spacings);

// The failure lines of the equivalent T-stub; nothing without a list.
void Report_Tstub_Length_Failure(FILE *list);
void Report_Tstub_Resistance_Failure(FILE *list);

// The factor line ending every input print, e.g. names {"M0", "M2"}.
void Print_Component_Factors(FILE *list, int count, const char *const *names, const double *values,
                             int standard_factors);
