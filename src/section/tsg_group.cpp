// Stresses of a partial-section group.
#include "section/tsg_group.h"

#include <cmath>

// Shear of one partial section: its shares of V_y, V_z (with the warping and St. Venant
// torsion terms) and of the torsion moment, combined as d + sqrt((g_y F_y)^2 +
// (g_z F_z)^2 + d^2) with d = g_t |T_g| / 2.
int Calc_TSG_Group_Stresses(const double *forces, const TSG_Group *g, double f,
                            TSG_Group_Result *r) {
    if (!forces || !g || !r)
        return 0;
    *r = TSG_Group_Result{};
    r->number = g->number;
    r->y = g->y;
    r->z = g->z;
    r->third = g->angle;
    const double V_y = forces[1], V_z = forces[2], T_t = forces[3], T_w = forces[6];
    const double *c = g->c;
    r->F_y = c[0] * V_y + c[1] * V_z + c[4] * T_w + c[7] * T_t;
    r->F_z = c[2] * V_y + c[3] * V_z + c[5] * T_w + c[8] * T_t;
    r->T_g = c[6] * T_t;
    const double d = 0.5 * g->stress[2] * std::fabs(r->T_g);
    const double sy = g->stress[0] * r->F_y, sz = g->stress[1] * r->F_z;
    r->tau = d + std::sqrt(sy * sy + sz * sz + d * d);
    if (f != 0.0)
        r->U = r->tau * 1.7320508075688772 / f;
    return 1;
}
