// Private operations of the partial-internal-forces method. Not for use outside src/section/.
#pragma once
#include "section/tsv.h"

// Solve_TSV that also records the load factors it evaluates, in order (the first is 1);
// trace may be null. *count receives the number of evaluations made.
int _Solve_TSV_Traced(const TSV_Forces *forces, const TSV_Material *material,
                      const TSV_Section *section, TSV_Result *result, double *trace,
                      int trace_capacity, int *count);

// f(lambda) = U(lambda) - 0.9975 of Brent's search; 10 and *error set when the evaluation
// at lambda is not complete.
struct TSV_Limit_Context {
    const TSV_Forces *forces;
    const TSV_Material *material;
    const TSV_Section *section;
    TSV_Result *result;
    double target;
    double *trace;
    int trace_capacity;
    int count;
};
double _TSV_Limit_Function(TSV_Limit_Context *context, int *error, double lambda);
