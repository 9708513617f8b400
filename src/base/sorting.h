// Sorting with a tolerance (values within 1e-5 count as equal) and linear
// interpolation in tables: one column of a row-major table by another, a
// two-parameter table with a header row, and an x-y table in any order.
// No routine reports an error; a vertical step in a table gives +-1e100.
#pragma once

// Index sorts: fill index[0..n-1] with 0..n-1 ordered by the values.
void Sort_Index_Ascending(const double *values, int *index, int n);
void Sort_Index_By_Values(int n, const double *values, int *index, int ascending);
void Sort_Index_By_Ints(int n, const int *values, int *index, int ascending);

// In-place sorts.
void Sort_Doubles(int n, double *values, int ascending);
int  Sort_Unique_Doubles(int n, double *values, int ascending, int decimals);
int  Sort_Pairs(int n, double *x, int ascending, double *y, int tie, int decimals);

// Table interpolation.
double Interpolate_Table_Column(const double *table, int rows, int stride, double x, int cx,
                                int cy, int extrapolate);
double Interpolate_Table_2D(const double *table, int rows, int columns, double r, double c,
                            int extrapolate);
double Interpolate_Unsorted_Table(int n, const double *x, const double *y, double xq);
