#include "base/sorting.h"

#include <cmath>
#include <cstddef>

#include "base/memory.h"
#include "base/numeric.h"

// Values closer than this count as equal in sorts and table look-ups.
static const double kEqual = 1e-5;

// Marker for the value of a vertical step in a table.
static const double kInfinite = 1e100;

// Three-way comparison with the tolerance: 0 when the values differ by less
// than 1e-5, else the smaller first (ascending) or the larger first.
static int _Compare_Doubles(double a, double b, int ascending) {
    double d = a - b;
    if (d > -kEqual && d < kEqual)
        return 0;
    int order = d < 0.0 ? -1 : 1;
    return ascending ? order : -order;
}

static int _Compare_Ints(int a, int b, int ascending) {
    if (a == b)
        return 0;
    int order = a < b ? -1 : 1;
    return ascending ? order : -order;
}

template <typename T> static void _Swap(T *a, T *b) {
    T t = *a;
    *a = *b;
    *b = t;
}

// Quicksort of a[0..n-1] by cmp (negative: first argument goes first). The
// tolerance makes the comparison intransitive, so the partition never relies
// on a sentinel: every index stays within the array whatever cmp answers.
// Equal values end up in no particular order. The smaller part is sorted by
// recursion and the larger by the loop, which bounds the depth by log2(n).
template <typename T, typename Compare> static void _Quick_Sort(T *a, int n, Compare cmp) {
    while (n > 1) {
        _Swap(&a[n / 2], &a[n - 1]);
        T pivot = a[n - 1];
        int store = 0;
        for (int j = 0; j < n - 1; j++) {
            if (cmp(a[j], pivot) < 0)
                _Swap(&a[store++], &a[j]);
        }
        _Swap(&a[store], &a[n - 1]);
        int left = store;
        int right = n - store - 1;
        if (left < right) {
            _Quick_Sort(a, left, cmp);
            a += store + 1;
            n = right;
        } else {
            _Quick_Sort(a + store + 1, right, cmp);
            n = left;
        }
    }
}

static void _Fill_Index(int *index, int n) {
    for (int i = 0; i < n; i++)
        index[i] = i;
}

void Sort_Index_Ascending(const double *values, int *index, int n) {
    Sort_Index_By_Values(n, values, index, 1);
}

// The comparator reads the values through the lambda's capture, so index
// sorts need no process-wide array and may be used from within each other.
void Sort_Index_By_Values(int n, const double *values, int *index, int ascending) {
    if (n < 1)
        return;
    _Fill_Index(index, n);
    _Quick_Sort(index, n, [values, ascending](int a, int b) {
        return _Compare_Doubles(values[a], values[b], ascending);
    });
}

void Sort_Index_By_Ints(int n, const int *values, int *index, int ascending) {
    if (n < 1)
        return;
    _Fill_Index(index, n);
    _Quick_Sort(index, n, [values, ascending](int a, int b) {
        return _Compare_Ints(values[a], values[b], ascending);
    });
}

void Sort_Doubles(int n, double *values, int ascending) {
    if (n < 1)
        return;
    _Quick_Sort(values, n,
                [ascending](double a, double b) { return _Compare_Doubles(a, b, ascending); });
}

// Sorts the values and keeps each once: a value is dropped when it equals its
// sorted neighbour to the given decimals (compared with that neighbour, not
// with the last value kept, so a run of small steps keeps only its first value).
// The kept values move to the front in order; the slots behind them keep
// sorted values. Returns the number kept.
int Sort_Unique_Doubles(int n, double *values, int ascending, int decimals) {
    if (n < 1)
        return 0;
    Sort_Doubles(n, values, ascending);
    // Slot i - 1 still holds its sorted value when slot i is compared: the
    // kept values are written only to slots below the one being read.
    int kept = 1;
    double previous = values[0];
    for (int i = 1; i < n; i++) {
        double current = values[i];
        if (Round_To_Decimals(std::fabs(current - previous), decimals) != 0.0) {
            values[kept++] = current;
        }
        previous = current;
    }
    return kept;
}

// Sorts the pairs (x[i], y[i]) by x. With tie > 0 every run of neighbours
// whose x are equal to the given decimals is ordered by ascending y, whatever
// the order of x. Working copies are tracked blocks. Returns 0.
int Sort_Pairs(int n, double *x, int ascending, double *y, int tie, int decimals) {
    if (n < 1)
        return 0;
    double *xc = nullptr;
    double *yc = nullptr;
    Store_Double_Array(n, &xc, x);
    Store_Double_Array(n, &yc, y);
    int *index = static_cast<int *>(Realloc_Tracked(nullptr, sizeof(int) * (size_t)n, 0));
    Sort_Index_By_Values(n, xc, index, ascending);
    if (tie > 0) {
        int start = 0;
        for (int i = 1; i <= n; i++) {
            if (i < n &&
                Round_To_Decimals(std::fabs(xc[index[i]] - xc[index[i - 1]]), decimals) == 0.0)
                continue;
            // index[start..i-1] is one run of equal x.
            _Quick_Sort(index + start, i - start,
                        [yc](int a, int b) { return _Compare_Doubles(yc[a], yc[b], 1); });
            start = i;
        }
    }
    for (int i = 0; i < n; i++) {
        x[i] = xc[index[i]];
        y[i] = yc[index[i]];
    }
    Free_Double_Array(&index);
    Free_Double_Array(&yc);
    Free_Double_Array(&xc);
    return 0;
}

// The value between (xa, ya) and (xb, yb) at x. Equal values need no slope;
// a vertical step has no value and gives +-1e100 by the side of x.
static double _Interpolate_Step(double xa, double xb, double ya, double yb, double x) {
    if (std::fabs(ya - yb) < kEqual)
        return ya;
    if (xa != xb)
        return ya + (yb - ya) / (xb - xa) * (x - xa);
    return x >= 0.0 ? kInfinite : -kInfinite;
}

// Finds where x lies among the n >= 2 keys base[i * stride], ascending when
// the last key is greater than the first, else descending. Sets *a and *b to
// the neighbouring entries to interpolate between, or both to the one entry
// whose value x is clamped to: without extrapolation a key beyond the first
// or last one by more than 1e-5 takes that end's value. With extrapolation x
// outside the keys uses the first or last interval.
static void _Find_Interval(const double *base, int n, int stride, double x, int extrapolate, int *a,
                           int *b) {
    const double first = base[0];
    const double last = base[(size_t)(n - 1) * stride];
    const int ascending = last > first;
    if (!extrapolate) {
        double low_end = ascending ? first : last;
        double high_end = ascending ? last : first;
        if (x > high_end + kEqual) {
            *a = *b = ascending ? n - 1 : 0;
            return;
        }
        if (x < low_end - kEqual) {
            *a = *b = ascending ? 0 : n - 1;
            return;
        }
    }
    int r = 0;
    while (r < n - 2) {
        double next = base[(size_t)(r + 1) * stride];
        if (ascending ? x <= next : x >= next)
            break;
        r++;
    }
    *a = r;
    *b = r + 1;
}

// Linear interpolation of column cy by column cx of a row-major table with
// the given row stride (see _Find_Interval for the search and the ends). A
// table of one row has no interval and gives that row's y; no rows give 0.
double Interpolate_Table_Column(const double *table, int rows, int stride, double x, int cx, int cy,
                                int extrapolate) {
    if (rows < 1)
        return 0.0;
    if (rows == 1)
        return table[cy];
    int a = 0;
    int b = 0;
    _Find_Interval(table + cx, rows, stride, x, extrapolate, &a, &b);
    const double *ra = table + (size_t)a * stride;
    const double *rb = table + (size_t)b * stride;
    if (a == b)
        return ra[cy];
    return _Interpolate_Step(ra[cx], rb[cx], ra[cy], rb[cy], x);
}

// A two-parameter table of rows data rows below one header row, stride
// columns + 1: table[1..columns] hold the column parameters, and each data
// row holds its row parameter in column 0 and its values in columns 1 to
// columns. The two columns around c are each interpolated at r, then the two
// results at c; both searches clamp (or extrapolate) alike.
double Interpolate_Table_2D(const double *table, int rows, int columns, double r, double c,
                            int extrapolate) {
    if (rows < 1 || columns < 1)
        return 0.0;
    const int stride = columns + 1;
    const double *data = table + stride;
    int a = 0;
    int b = 0;
    if (columns > 1)
        _Find_Interval(table + 1, columns, 1, c, extrapolate, &a, &b);
    double va = Interpolate_Table_Column(data, rows, stride, r, 0, a + 1, extrapolate);
    if (a == b)
        return va;
    double vb = Interpolate_Table_Column(data, rows, stride, r, 0, b + 1, extrapolate);
    return _Interpolate_Step(table[a + 1], table[b + 1], va, vb, c);
}

// Interpolation in an x-y table given in any order. The points are sorted by
// x; points whose x agree to 4 decimals keep their input order. Below the
// smallest x the first two points extrapolate; otherwise the first pair of
// neighbours around xq is used, or the last two points above the largest x.
double Interpolate_Unsorted_Table(int n, const double *x, const double *y, double xq) {
    if (n < 1)
        return 0.0;
    if (n == 1)
        return y[0];
    int *index = static_cast<int *>(Realloc_Tracked(nullptr, sizeof(int) * (size_t)n, 0));
    Sort_Index_Ascending(x, index, n);
    for (int i = 0; i + 1 < n; i++) {
        if (Round_To_Decimals(std::fabs(x[index[i + 1]] - x[index[i]]), 4) == 0.0 &&
            index[i] > index[i + 1])
            _Swap(&index[i], &index[i + 1]);
    }
    int pair = n - 2;
    if (xq <= x[index[0]]) {
        pair = 0;
    } else {
        for (int i = 0; i + 1 < n; i++) {
            if (x[index[i]] <= xq && xq <= x[index[i + 1]]) {
                pair = i;
                break;
            }
        }
    }
    int a = index[pair];
    int b = index[pair + 1];
    Free_Double_Array(&index);
    if (x[a] != x[b])
        return y[a] + (xq - x[a]) * (y[b] - y[a]) / (x[b] - x[a]);
    if (y[a] == y[b])
        return y[a];
    return xq >= 0.0 ? kInfinite : -kInfinite;
}
