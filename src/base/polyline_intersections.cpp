// Polyline intersections: every edge gets the slope-form intersection and the
// tolerant range test of the line intersections.
#include "base/polyline_intersections.h"

#include <cmath>

#include "base/line_intersections.h"
#include "base/memory.h"
#include "base/numeric.h"

static int _Edge_Count(int n, int closed) {
    if (n < 1)
        return 0;
    return closed ? n : n - 1;
}

// Edge i runs from point i to point i + 1, the closing edge back to point 0.
static void _Edge(int n, const double *x, const double *y, int i, double *ex1, double *ey1,
                  double *ex2, double *ey2) {
    int j = (i + 1 < n) ? i + 1 : 0;
    *ex1 = x[i];
    *ey1 = y[i];
    *ex2 = x[j];
    *ey2 = y[j];
}

static int _Coincide(double ax, double ay, double bx, double by, int decimals) {
    return Round_To_Decimals(fabs(ax - bx), decimals) == 0.0 &&
           Round_To_Decimals(fabs(ay - by), decimals) == 0.0;
}

// Resizes the two result arrays to count points, or releases them for 0.
static int _Finish_Results(int count, double **result_x, double **result_y) {
    if (count <= 0) {
        Free_Double_Array(result_x);
        Free_Double_Array(result_y);
        return 0;
    }
    *result_x = (double *)Realloc_Tracked(*result_x, (size_t)count * sizeof(double), 0);
    *result_y = (double *)Realloc_Tracked(*result_y, (size_t)count * sizeof(double), 0);
    return count;
}

// Walk of the line form. A candidate is written to the next free slot before
// it is tested; the point is counted when it lies on the edge to 8 decimals
// and does not repeat the last counted point (same_decimals).
static int _Walk_Line(int n, const double *x, const double *y, int closed, const double line_x[2],
                      const double line_y[2], double *result_x, double *result_y, int limit,
                      int same_decimals) {
    Slope_Form line;
    Make_Slope_Form(line_x[0], line_y[0], line_x[1], line_y[1], &line);
    int count = 0;
    int edges = _Edge_Count(n, closed);
    for (int i = 0; i < edges && count < limit; i++) {
        double ex1, ey1, ex2, ey2;
        _Edge(n, x, y, i, &ex1, &ey1, &ex2, &ey2);
        Slope_Form edge;
        Make_Slope_Form(ex1, ey1, ex2, ey2, &edge);
        if (Slope_Forms_Parallel(&line, &edge))
            continue;
        double px, py;
        Intersect_Slope_Forms(&line, &edge, &px, &py);
        result_x[count] = px;
        result_y[count] = py;
        if (!Point_On_Segment_Rounded(px, py, ex1, ey1, ex2, ey2, 8))
            continue;
        if (count > 0 && _Coincide(px, py, result_x[count - 1], result_y[count - 1], same_decimals))
            continue;
        count++;
    }
    return count;
}

int Intersect_Line_Polyline(int n, const double *x, const double *y, int closed,
                            const double line_x[2], const double line_y[2], double **result_x,
                            double **result_y) {
    int count = 0;
    if (n >= 1) {
        *result_x = (double *)Realloc_Tracked(*result_x, (size_t)n * sizeof(double), 0);
        *result_y = (double *)Realloc_Tracked(*result_y, (size_t)n * sizeof(double), 0);
        count = _Walk_Line(n, x, y, closed, line_x, line_y, *result_x, *result_y, n, 6);
    }
    return _Finish_Results(count, result_x, result_y);
}

int Intersect_Line_Polyline_Fixed(int n, const double *x, const double *y, int closed,
                                  const double line_x[2], const double line_y[2], double *result_x,
                                  double *result_y) {
    return _Walk_Line(n, x, y, closed, line_x, line_y, result_x, result_y, 10, 5);
}

// Walk of the segment form: the point must lie on the edge and on the segment
// to 5 decimals; repeated points stay.
static int _Walk_Segment(int n, const double *x, const double *y, int closed, double x1, double y1,
                         double x2, double y2, double *result_x, double *result_y, int limit) {
    Slope_Form segment;
    Make_Slope_Form(x1, y1, x2, y2, &segment);
    int count = 0;
    int edges = _Edge_Count(n, closed);
    for (int i = 0; i < edges && count < limit; i++) {
        double ex1, ey1, ex2, ey2;
        _Edge(n, x, y, i, &ex1, &ey1, &ex2, &ey2);
        Slope_Form edge;
        Make_Slope_Form(ex1, ey1, ex2, ey2, &edge);
        if (Slope_Forms_Parallel(&edge, &segment))
            continue;
        double px, py;
        Intersect_Slope_Forms(&edge, &segment, &px, &py);
        result_x[count] = px;
        result_y[count] = py;
        if (Point_On_Segment_Rounded(px, py, ex1, ey1, ex2, ey2, 5) &&
            Point_On_Segment_Rounded(px, py, x1, y1, x2, y2, 5))
            count++;
    }
    return count;
}

// For a closed polyline a segment through point 0 is found on the last and on
// the first edge; the copy found last is dropped.
int Intersect_Segment_Polyline(int n, const double *x, const double *y, int closed, double x1,
                               double y1, double x2, double y2, double **result_x,
                               double **result_y) {
    int count = 0;
    if (n >= 1) {
        *result_x = (double *)Realloc_Tracked(*result_x, (size_t)n * sizeof(double), 0);
        *result_y = (double *)Realloc_Tracked(*result_y, (size_t)n * sizeof(double), 0);
        count = _Walk_Segment(n, x, y, closed, x1, y1, x2, y2, *result_x, *result_y, n);
        if (closed && count > 1 && (*result_x)[count - 1] == (*result_x)[0] &&
            (*result_y)[count - 1] == (*result_y)[0])
            count--;
    }
    return _Finish_Results(count, result_x, result_y);
}

int Intersect_Segment_Polyline_Fixed(int n, const double *x, const double *y, int closed, double x1,
                                     double y1, double x2, double y2, double *result_x,
                                     double *result_y) {
    return _Walk_Segment(n, x, y, closed, x1, y1, x2, y2, result_x, result_y, 10);
}

// Each edge of the first polyline is cut with the second; a first new point
// that repeats the last appended one exactly is skipped.
int Intersect_Polylines(int count1, const double *x1, const double *y1, int closed1, int count2,
                        const double *x2, const double *y2, int closed2, double **result_x,
                        double **result_y) {
    int count = 0;
    int capacity = 0;
    double *work_x = nullptr;
    double *work_y = nullptr;
    int edges = _Edge_Count(count1, closed1);
    for (int i = 0; i < edges; i++) {
        double ex1, ey1, ex2, ey2;
        _Edge(count1, x1, y1, i, &ex1, &ey1, &ex2, &ey2);
        int found = Intersect_Segment_Polyline(count2, x2, y2, closed2, ex1, ey1, ex2, ey2, &work_x,
                                               &work_y);
        if (found == 0)
            continue;
        if (count + found > capacity) {
            capacity = count + found;
            *result_x = (double *)Realloc_Tracked(*result_x, (size_t)capacity * sizeof(double), 0);
            *result_y = (double *)Realloc_Tracked(*result_y, (size_t)capacity * sizeof(double), 0);
        }
        for (int k = 0; k < found; k++) {
            if (k == 0 && count > 0 && work_x[0] == (*result_x)[count - 1] &&
                work_y[0] == (*result_y)[count - 1])
                continue;
            (*result_x)[count] = work_x[k];
            (*result_y)[count] = work_y[k];
            count++;
        }
    }
    Free_Double_Array(&work_x);
    Free_Double_Array(&work_y);
    return _Finish_Results(count, result_x, result_y);
}

// Adjacent edges meet at an end of edge i and so never count; a vertex of
// edge j touching the inside of edge i counts.
int Count_Polyline_Self_Intersections(int n, const double *x, const double *y, int closed) {
    int edges = _Edge_Count(n, closed);
    int crossings = 0;
    for (int i = 0; i < edges; i++) {
        double ax1, ay1, ax2, ay2;
        _Edge(n, x, y, i, &ax1, &ay1, &ax2, &ay2);
        Slope_Form first;
        Make_Slope_Form(ax1, ay1, ax2, ay2, &first);
        for (int j = i + 1; j < edges; j++) {
            double bx1, by1, bx2, by2;
            _Edge(n, x, y, j, &bx1, &by1, &bx2, &by2);
            Slope_Form second;
            Make_Slope_Form(bx1, by1, bx2, by2, &second);
            if (Slope_Forms_Parallel(&first, &second))
                continue;
            double px, py;
            Intersect_Slope_Forms(&first, &second, &px, &py);
            if (!Point_On_Segment_Rounded(px, py, ax1, ay1, ax2, ay2, 5) ||
                !Point_On_Segment_Rounded(px, py, bx1, by1, bx2, by2, 5))
                continue;
            if (_Coincide(px, py, ax1, ay1, 5) || _Coincide(px, py, ax2, ay2, 5))
                continue;
            crossings++;
        }
    }
    return crossings;
}
