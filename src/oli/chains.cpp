// Dimension chains.
#include "oli/chains.h"

#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "base/pointer_array.h"
#include "base/transform.h"
#include "oli/dimensions.h"

// Gathers points into a pointer array, sorts them along a line and hands neighbouring pairs to the
// dimension writers. Add_Chain_Point fills the chain; then one of the two chain writers projects
// the points, measures through _Measure and frees them. The points come from Mem_Malloc and go
// back through Mem_Free, so a chain must hold no points from elsewhere. A rejected chain keeps its
// points, which stay with the caller.
static const char *const SOURCE_NAME = "ioliplot";

int Add_Chain_Point(Pointer_Array *chain, double x, double y) {
    int count = Get_Pointer_Array_Count(chain);
    double *point = (double *)Mem_Malloc(SOURCE_NAME, __LINE__, "null", 2 * sizeof(double));
    if (!point)
        return 0;
    point[0] = x;
    point[1] = y;
    // The array takes over the point only on success; otherwise it is freed here, as nothing else
    // refers to it.
    if (!Insert_Pointer_Array_Item(chain, count, point)) {
        Mem_Free(SOURCE_NAME, __LINE__, "null", point);
        return 0;
    }
    return 1;
}

// One pair, measured in the chain's unit. The comparison of the unit text
// covers its terminating zero: "cm " or "CM" count as metres.
static double _Measure(const char *unit_text, const double *a, const double *b, double h,
                       double unit, int mode) {
    if (unit_text && strcmp(unit_text, "cm") == 0) {
        // _Draw_Unit_Dimension divides by the size of the unit, so a unit near 0 ends here and the
        // pair counts as not drawn.
        if (unit > -0.00001 && unit < 0.00001)
            return 0.0;
        return _Draw_Unit_Dimension(a[0], a[1], b[0], b[1], h, unit, mode);
    }
    if (unit_text && strcmp(unit_text, "mm") == 0)
        return Draw_Dimension(a[0], a[1], b[0], b[1], h, mode);
    return Draw_Metre_Dimension(a[0], a[1], b[0], b[1], h);
}

// Gives a sign instead of the difference, which would lose fractions as an int: 0.4 would become
// 0, that is equal.
static int _Compare(double a, double b) {
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    return 0;
}

// Descending orders swap the arguments; the sort passes the points themselves, not the addresses
// of their slots.
static int _X_Descending(const void *a, const void *b) {
    return _Compare(((const double *)b)[0], ((const double *)a)[0]);
}

static int _Y_Descending(const void *a, const void *b) {
    return _Compare(((const double *)b)[1], ((const double *)a)[1]);
}

static int _X_Ascending(const void *a, const void *b) {
    return _Compare(((const double *)a)[0], ((const double *)b)[0]);
}

static int _Y_Ascending(const void *a, const void *b) {
    return _Compare(((const double *)a)[1], ((const double *)b)[1]);
}

static void _Consume(Pointer_Array *chain) {
    int count = Get_Pointer_Array_Count(chain);
    for (int i = 0; i < count; i++)
        Mem_Free(SOURCE_NAME, __LINE__, "null", Get_Pointer_Array_Item(chain, i));
    Clear_Pointer_Array(chain);
}

// Pairs whose key coordinates lie within 0.00001 are skipped; the points are
// freed whether measured or not.
double Draw_Dimension_Chain(Pointer_Array *chain, const char *unit_text, int order, double c,
                            double h, double unit, int mode) {
    static const Pointer_Array_Sort_Fct comparators[4] = {_X_Descending, _Y_Descending,
                                                          _X_Ascending, _Y_Ascending};
    // Returns before anything is freed, and keeps order within the comparator table.
    if (!chain || Get_Pointer_Array_Count(chain) < 2 || order < 0 || order > 3)
        return 0.0;
    Sort_Pointer_Array(chain, comparators[order]);
    int horizontal = order == 0 || order == 2;
    int key = horizontal ? 0 : 1;
    // The dimensions return 0, 2.0 or 3.2, the larger two for short texts moved away from the
    // line.
    double largest = 0.0;
    int count = Get_Pointer_Array_Count(chain);
    for (int i = 0; i + 1 < count; i++) {
        double *a = (double *)Get_Pointer_Array_Item(chain, i);
        double *b = (double *)Get_Pointer_Array_Item(chain, i + 1);
        double difference = a[key] - b[key];
        // Both signs are tested because the difference is positive in descending and negative in
        // ascending orders.
        if (difference > -0.00001 && difference < 0.00001)
            continue;
        // Changing the other coordinate after sorting is harmless, as the order rests on the key
        // alone.
        a[1 - key] = c;
        b[1 - key] = c;
        double result = _Measure(unit_text, a, b, h, unit, mode);
        if (result > largest)
            largest = result;
    }
    _Consume(chain);
    return largest;
}

// Every point drops perpendicularly onto the line through (x0, y0) in the
// given direction; the chain is then measured in order of x. Vertical lines
// belong to Draw_Dimension_Chain: after the projection their x values differ
// only by rounding.
double Draw_Inclined_Dimension_Chain(Pointer_Array *chain, const char *unit_text, double x0,
                                     double y0, double angle, double h, double unit, int mode) {
    if (!chain || Get_Pointer_Array_Count(chain) < 2)
        return 0.0;
    double fx = x0, fy = y0;
    // In the turned frame the line has one constant y, fy. With angle 45 degrees through the
    // origin, point (2, 0) becomes (1.41, -1.41), is set to (1.41, 0) and returns as (1, 1).
    Transform_Points_To_Frame(&fx, &fy, 1, 0.0, 0.0, angle, 1.0);
    int count = Get_Pointer_Array_Count(chain);
    for (int i = 0; i < count; i++) {
        double *p = (double *)Get_Pointer_Array_Item(chain, i);
        Transform_Points_To_Frame(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
        p[1] = fy;
        Transform_Points_From_Frame(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
        Set_Pointer_Array_Item(chain, i, p);
    }
    Sort_Pointer_Array(chain, _X_Ascending);
    double largest = 0.0;
    for (int i = 0; i + 1 < count; i++) {
        double *a = (double *)Get_Pointer_Array_Item(chain, i);
        double *b = (double *)Get_Pointer_Array_Item(chain, i + 1);
        // Coinciding points need no test here: the dimension functions draw nothing below a length
        // of 0.01 and return 0.
        double result = _Measure(unit_text, a, b, h, unit, mode);
        if (result > largest)
            largest = result;
        // Point b starts the next pair, so only a can go now; its slot is cleared to leave no
        // stale pointer.
        Mem_Free(SOURCE_NAME, __LINE__, "null", a);
        Set_Pointer_Array_Item(chain, i, nullptr);
    }
    // The last point never starts a pair, so the loop has not freed it.
    Mem_Free(SOURCE_NAME, __LINE__, "null", Get_Pointer_Array_Item(chain, count - 1));
    Clear_Pointer_Array(chain);
    return largest;
}
