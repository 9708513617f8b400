// Private operations of the partial-internal-forces method. Not for use outside src/section/.
#pragma once
#include "section/tsv.h"

// Solve_TSV that also records the load factors it evaluates, in order (the first is 1);
// trace may be null. *count receives the number of evaluations made.
int _Solve_TSV_Traced(const TSV_Forces *forces, const TSV_Material *material,
                      const TSV_Section *section, TSV_Result *result, double *trace,
                      int trace_capacity, int *count);

// Get_TSV_Governing_Utilisation, inline for the search, which asks at every evaluation.
inline double _TSV_Governing_Utilisation(const TSV_Result *r) {
    if ((r->flags & TSV_COMPLETE) == TSV_COMPLETE && r->U >= 0.0)
        return r->U;
    double g = 0.0;
    const double stages[4] = {r->U_MS, r->U_My, r->U_N, r->U_tau};
    for (double u : stages)
        if (u > g)
            g = u;
    return g;
}

// What the evaluations of one section under one material share: the turn of the principal
// axes, the centroid's distances and the plate model's values that the forces do not change.
struct TSV_Plate_Values {
    double dy_o, dz_o, dy_u, dz_u;
    bool top, bottom, web;
    double A_o, A_u, A_s; // of the plates present
    double p, y_c, z_c;   // product of the flange offsets, area centre
    double IT_o, IT_u, IT_s, IT;
    double dy_M, dz_M, kappa;
    double A_po, k_o, A_pu, k_u, A_ps, k_s; // shear area and torsion divisor of each plate
    double e[2], one_e2[2], two_e[2];       // flanges: 2 dy / b, 1 + e^2, 2 e
    double A_o_fyd, A_u_fyd, A_s_fyd;       // plate areas times f_yd
    double h_s_4, two_dz_o, two_dz_u;
    bool o_inside, u_inside; // the flange within the web height
    bool calm_o, calm_u;     // a flange's U_tau is +0 without force and torsion share
};
struct TSV_Prepared {
    const TSV_Section *section;
    const TSV_Material *material;
    double c, sn;       // cosine and sine of the principal angle
    double dz_S, dy_S;  // centroid from O
    TSV_Plate_Values plates; // plate kinds only
};
void _Prepare_TSV(const TSV_Section *section, const TSV_Material *material, TSV_Prepared *p);
void _Prepare_TSV_Plates(const TSV_Section *section, double f_yd, TSV_Plate_Values *v);
// _Evaluate_TSV on a prepared section: the same record to the bit.
void _Evaluate_TSV_Prepared(const TSV_Forces *forces, const TSV_Prepared *p, TSV_Result *result);

// f(lambda) = U(lambda) - 0.9975 of Brent's search; 10 and *error set when the evaluation
// at lambda is not complete.
struct TSV_Limit_Context {
    const TSV_Forces *forces;
    const TSV_Material *material;
    const TSV_Section *section;
    const TSV_Prepared *prepared;
    TSV_Result *result;
    double target;
    double *trace;
    int trace_capacity;
    int count;
};
double _TSV_Limit_Function(TSV_Limit_Context *context, int *error, double lambda);
