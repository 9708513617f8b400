// Polygon overlap traced as an outline, and the strict segment crossing.
#include "base/polygon_overlap.h"

#include <cmath>

#include "base/memory.h"
#include "base/plane_geometry.h"

static const char *const SOURCE_NAME = "polygon_overlap";

// Copy of a polygon turned clockwise.
static void _Copy_Clockwise(int n, const double *x, const double *y, double *cx, double *cy) {
    double area = Calc_Polygon_Signed_Area(n, x, y);
    int reverse = fabs(area) > 1e-6 && area > 0.0;
    for (int i = 0; i < n; i++) {
        int k = reverse ? n - 1 - i : i;
        cx[i] = x[k];
        cy[i] = y[k];
    }
}

static int _Copy_Whole(int n, const double *x, const double *y, double *out_x, double *out_y,
                       int capacity) {
    int count = n < capacity ? n : capacity;
    for (int i = 0; i < count; i++) {
        out_x[i] = x[i];
        out_y[i] = y[i];
    }
    return count;
}

// Walks along the current polygon while its vertices lie inside the other
// one; at a vertex outside, it jumps at the first crossing edge of the other
// polygon (searched cyclically from where that polygon was left, so the edge
// just crossed is tried last) and goes on along that polygon. Ends at the
// capacity or when no crossing edge is found.
static int _Trace(double *const px[2], double *const py[2], const int n[2], char *const inside[2],
                  double *trace_x, double *trace_y, int capacity) {
    int c = 0, i = -1;
    for (int k = 0; k < n[0] && i < 0; k++)
        if (inside[0][k])
            i = k;
    if (i < 0) {
        c = 1;
        for (int k = 0; k < n[1] && i < 0; k++)
            if (inside[1][k])
                i = k;
    }
    if (i < 0 || capacity < 1)
        return 0;

    int count = 0;
    trace_x[count] = px[c][i];
    trace_y[count] = py[c][i];
    count++;
    int position[2] = {0, 0};
    while (count < capacity) {
        int next = (i + 1) % n[c];
        if (inside[c][next]) {
            trace_x[count] = px[c][next];
            trace_y[count] = py[c][next];
            count++;
            i = next;
            continue;
        }
        int o = 1 - c;
        int crossed = -1;
        double cross_x = 0.0, cross_y = 0.0;
        double from_x = trace_x[count - 1], from_y = trace_y[count - 1];
        for (int k = 0; k < n[o] && crossed < 0; k++) {
            int j = (position[o] + k) % n[o];
            int jn = (j + 1) % n[o];
            if (Cross_Segments(from_x, from_y, px[c][next], py[c][next], px[o][j], py[o][j],
                               px[o][jn], py[o][jn], &cross_x, &cross_y) == 0)
                crossed = j;
        }
        if (crossed < 0)
            break;
        trace_x[count] = cross_x;
        trace_y[count] = cross_y;
        count++;
        position[c] = next;
        c = o;
        i = crossed;
    }
    return count;
}

// The outline of the common area of two simple polygons (both taken
// clockwise). A polygon wholly inside the other is the result itself.
void Intersect_Polygons(const double *x1, const double *y1, int n1, const double *x2,
                        const double *y2, int n2, double *out_x, double *out_y, int *count,
                        int capacity) {
    int size = n1 + n2 > capacity ? n1 + n2 : capacity;
    if (size < 1)
        size = 1;
    double *work[6];
    char *inside[2];
    int failed = 0;
    for (int k = 0; k < 6; k++) {
        work[k] = (double *)Mem_Calloc(SOURCE_NAME, __LINE__, "null", (size_t)size, sizeof(double));
        failed |= work[k] == nullptr;
    }
    for (int k = 0; k < 2; k++) {
        inside[k] = (char *)Mem_Calloc(SOURCE_NAME, __LINE__, "null", (size_t)size, 1);
        failed |= inside[k] == nullptr;
    }

    if (!failed) {
        for (int k = 0; k < capacity; k++)
            out_x[k] = out_y[k] = 0.0;
        *count = 0;

        double *px[2] = {work[0], work[2]};
        double *py[2] = {work[1], work[3]};
        double *trace_x = work[4], *trace_y = work[5];
        int n[2] = {n1 > 0 ? n1 : 0, n2 > 0 ? n2 : 0};
        _Copy_Clockwise(n[0], x1, y1, px[0], py[0]);
        _Copy_Clockwise(n[1], x2, y2, px[1], py[1]);

        int inside_count[2] = {0, 0};
        for (int k = 0; k < 2; k++) {
            int o = 1 - k;
            for (int i = 0; i < n[k]; i++) {
                inside[k][i] = (char)Point_In_Polygon(n[o], px[o], py[o], px[k][i], py[k][i], 0.01);
                inside_count[k] += inside[k][i] != 0;
            }
        }

        if (inside_count[0] == 0 && n[1] > 0 && inside_count[1] == n[1]) {
            *count = _Copy_Whole(n[1], px[1], py[1], out_x, out_y, capacity);
        } else if (inside_count[1] == 0 && n[0] > 0 && inside_count[0] == n[0]) {
            *count = _Copy_Whole(n[0], px[0], py[0], out_x, out_y, capacity);
        } else if (inside_count[0] > 0 || inside_count[1] > 0) {
            int traced = _Trace(px, py, n, inside, trace_x, trace_y, capacity);
            // Copy up to the first point that repeats an earlier one: the
            // outline has closed there.
            int copied = 0;
            for (int i = 0; i < traced; i++) {
                int repeated = 0;
                for (int k = 0; k < copied && !repeated; k++)
                    repeated =
                        fabs(out_x[k] - trace_x[i]) <= 0.01 && fabs(out_y[k] - trace_y[i]) <= 0.01;
                if (repeated)
                    break;
                out_x[copied] = trace_x[i];
                out_y[copied] = trace_y[i];
                copied++;
            }
            *count = copied;
        }
    }

    for (int k = 0; k < 6; k++)
        Mem_Free(SOURCE_NAME, __LINE__, "null", work[k]);
    for (int k = 0; k < 2; k++)
        Mem_Free(SOURCE_NAME, __LINE__, "null", inside[k]);
}

// Strict crossing: the ranges must overlap by more than 1e-6 in x and in y,
// and both crossing parameters, measured from the first end points, must lie
// in (0, 1] (the numerators have the sign of the determinant, are at least
// 1e-6 in magnitude and do not exceed it).
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
    double overlap_x = fmin(fmax(x1, x2), fmax(x3, x4)) - fmax(fmin(x1, x2), fmin(x3, x4));
    double overlap_y = fmin(fmax(y1, y2), fmax(y3, y4)) - fmax(fmin(y1, y2), fmin(y3, y4));
    if (overlap_x <= 1e-6 || overlap_y <= 1e-6)
        return 0;
    double dx1 = x2 - x1, dy1 = y2 - y1;
    double dx2 = x4 - x3, dy2 = y4 - y3;
    double det = dx1 * dy2 - dy1 * dx2;
    if (fabs(det) < 1e-6)
        return 0;
    double t = (x3 - x1) * dy2 - (y3 - y1) * dx2;
    double u = (x3 - x1) * dy1 - (y3 - y1) * dx1;
    double numerators[2] = {t, u};
    for (double numerator : numerators) {
        if ((numerator < 0.0) != (det < 0.0))
            return 0;
        if (fabs(numerator) < 1e-6 || fabs(numerator) > fabs(det))
            return 0;
    }
    return 1;
}
