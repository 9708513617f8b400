// The member check's tables of its current check section.
#include "section/check_section_tables.h"

#include <cstddef>
#include <cmath>
#include <cstring>

#include "platform/memory_pages.h"
#include "section/dwqb_model.h"

// Holds the one process-wide record of the current check section and the routines that empty it,
// read parts from it and fill it from a short list of section values. Filling writes the corner
// points with their stress coefficients here and the section values into DWQB_Values, but leaves
// the section kind to the caller. It sets no parts, so part queries then answer "not classified".
Check_Section_Tables Check_Tables;

int Clear_Check_Section_Tables(void) {
    Check_Section_Tables *t = &Check_Tables;
    t->section_kind = t->n_parts = t->n_stations = t->n_points = 0;
    // Every field from the reference angle to the end of the record.
    // The record is 430 kB of zeros at start, and a one-combination run builds one
    // section: its pages not yet used are not brought in.
    size_t from = offsetof(Check_Section_Tables, ref_alpha);
    // The part supports and ends lie before ref_alpha and keep old values; n_parts = 0 makes them
    // unreachable.
    OS_Clear_Memory((char *)t + from, sizeof *t - from);
    t->cos_alpha = 1;
    return 0;
}

void Reset_Check_Section_Tables(void) {
    memset(&Check_Tables, 0, sizeof Check_Tables);
    // This switch lives outside the record, so the memset cannot restore it.
    Use_Wide_Point_Stresses(1);
}

int Get_Check_Part(int index, double *c_t, double *sigma_start, double *sigma_end) {
    double ct = 0, s0 = 0, s1 = 0;
    // Locals take the stresses because the callee writes through its pointers unchecked and leaves
    // them alone for an unclassified part, which thus reports zeros.
    const int kind = Get_Check_Part_Stresses(index, &s0, &s1);
    if (kind != PART_NOT_CLASSIFIED)
        ct = Check_Tables.part_c_t[index] < 1.0 ? 1.0 : Check_Tables.part_c_t[index];
    if (c_t)
        *c_t = ct;
    if (sigma_start)
        *sigma_start = s0;
    if (sigma_end)
        *sigma_end = s1;
    return kind;
}

static double _Inverse(double v) {
    // A zero section value gives coefficient 0, so its force adds no stress instead of an infinite
    // one.
    return v != 0 ? 1.0 / v : 0.0;
}

void Fill_Check_Value_Table(int kind, const float *D) {
    Check_Section_Tables *t = &Check_Tables;
    double *v = DWQB_Values.value;
    const int four = kind == 1 || kind == 2 || kind == 5 || kind == 6 || kind == 7;
    v[DWQB_V_A] = D[0];
    v[DWQB_V_IY] = v[DWQB_V_I1] = v[DWQB_V_ZZ0] = D[1];
    v[DWQB_V_IZ] = v[DWQB_V_I2] = v[DWQB_V_YY0] = D[5];
    v[DWQB_V_YC] = D[11];
    v[DWQB_V_ZC] = D[12];
    v[DWQB_V_Z_MIN] = D[15];
    v[DWQB_V_Z_MAX] = D[16];
    v[DWQB_V_T_MAX] = fmin(D[14] - D[13], D[16] - D[15]);
    v[DWQB_V_W1_MAX] = D[2];
    v[DWQB_V_W1_MIN] = D[3];
    const double t_min = fmin(D[14] - D[13], D[16] - D[15]);
    t->n_parts = 0;
    t->n_stations = 1;
    t->off_plane_coefs = 0;
    if (four) {
        v[DWQB_V_IT] = D[10];
        v[DWQB_V_Y_MIN] = D[13];
        v[DWQB_V_Y_MAX] = D[14];
        v[DWQB_V_W2_MAX] = D[6];
        v[DWQB_V_W2_MIN] = D[7];
        t->n_points = 4;
        const double y[4] = {D[14], D[13], D[14], D[13]}, z[4] = {D[16], D[16], D[15], D[15]};
        for (int i = 0; i < 4; i++) {
            t->point_y[i] = y[i];
            t->point_z[i] = z[i];
            t->point_t[i] = t_min;
            t->coef_N[i] = _Inverse(D[0]);
            // Sign and size follow the point's corner: point 2, at (D[14], D[15]), takes D[3] here
            // and D[6] for M_z.
            t->coef_My[i] = _Inverse(i < 2 ? D[2] : D[3]);
            t->coef_Mz[i] = _Inverse(i % 2 == 0 ? D[6] : D[7]);
            if (kind >= 5) {
                // These kinds take shear from the area alone: 30 gives 0.05.
                t->coef_Vy[i] = t->coef_Vz[i] = D[0] != 0 ? 1.5 / D[0] : 0.0;
            } else {
                t->coef_Vy[i] = _Inverse(D[8]);
                t->coef_Vz[i] = _Inverse(D[4]);
            }
            t->coef_T[i] = _Inverse(D[9]);
        }
    } else {
        // The M_z, V_y and T coefficients are not written here and keep their earlier values.
        t->n_points = 2;
        const double z[2] = {D[16], D[15]};
        for (int i = 0; i < 2; i++) {
            t->point_y[i] = 0;
            t->point_z[i] = z[i];
            t->point_t[i] = t_min;
            t->coef_N[i] = _Inverse(D[0]);
            t->coef_My[i] = _Inverse(i == 0 ? D[2] : D[3]);
            t->coef_Vz[i] = _Inverse(D[4]);
        }
    }
}
