/*
 * Turns the membrane forces, moments and transverse shears of a plate into stresses at its two
 * faces, finds the extremes through the thickness and divides them by design strengths. The stress
 * step clears and fills its result, including an indicator of where each extreme occurs. The
 * utilisation step reads only that result and the strengths, so it must run second. The last
 * function chains both around the strength lookup for the steel grade.
 */
#include "member/plate_stresses.h"

#include <cmath>

#include "material/steel_grades.h"

namespace {

void _Principal(Plate_Face_Stresses *f) {
    const double mean = (f->sigma_x + f->sigma_y) / 2, d = (f->sigma_x - f->sigma_y) / 2;
    if (f->tau_xy == 0 && d == 0) {
        f->radius = 0;
        f->direction = 0;
    } else {
        f->radius = sqrt(d * d + f->tau_xy * f->tau_xy);
        // The factor converts radians to degrees and halves the angle, as Mohr's circle turns at
        // twice the rate of the plate axes. With sigma_x 100, sigma_y 0 and tau_xy 50, atan2(100,
        // 100) is 45 degrees and the direction 22.5.
        f->direction = atan2(2 * f->tau_xy, f->sigma_x - f->sigma_y) * 28.64788975654116;
    }
    f->sigma_1 = mean + f->radius;
    f->sigma_2 = mean - f->radius;
}

// Von Mises stress at the relative position z through the thickness: plate stresses linear
// between the faces, transverse shear parabolic.
struct Through_Thickness {
    double A[3], B[3]; // sigma_x, sigma_y, tau_xy = A + z B
    double q2;         // tau_xz^2 + tau_yz^2 at the middle
    double Square(double z) const {
        const double sx = A[0] + z * B[0], sy = A[1] + z * B[1], txy = A[2] + z * B[2];
        // The parabola is 1 at mid-thickness and 0 at the faces, so transverse shear adds nothing
        // to the face values.
        const double p = 1 - z * z;
        return sx * sx + sy * sy - sx * sy + 3 * txy * txy + 3 * q2 * p * p;
    }
};

} // namespace

int Calc_Plate_Point_Stresses(const Plate_Record *plate, const Plate_Forces *f,
                              Plate_Stress_Result *r) {
    if (!plate || !f || !r)
        return 0;
    *r = Plate_Stress_Result{};
    const double t = plate->t;
    double a = 0, b = 0, c = 0;
    // A zero thickness leaves all three factors at 0, so every stress becomes 0 instead of
    // infinite. The factors include the change from kN, m and cm to MN/m2: with t = 2, n_x = 200
    // and m_x = 1, the faces get 10 - 15 = -5 and 10 + 15 = 25.
    if (t * 0.01 != 0) {
        a = 0.1 / t;
        b = 60 / (t * t);
        c = 0.15 / t;
    }
    const double n[3] = {f->n_x, f->n_y, f->n_xy}, m[3] = {f->m_x, f->m_y, f->m_xy};
    double *s1[3] = {&r->face[0].sigma_x, &r->face[0].sigma_y, &r->face[0].tau_xy};
    double *s2[3] = {&r->face[1].sigma_x, &r->face[1].sigma_y, &r->face[1].tau_xy};
    Through_Thickness tt;
    for (int k = 0; k < 3; ++k) {
        *s1[k] = a * n[k] - b * m[k];
        *s2[k] = a * n[k] + b * m[k];
        tt.A[k] = a * n[k];
        tt.B[k] = b * m[k];
    }
    r->tau_xz = c * f->v_x;
    r->tau_yz = c * f->v_y;
    tt.q2 = r->tau_xz * r->tau_xz + r->tau_yz * r->tau_yz;
    _Principal(&r->face[0]);
    _Principal(&r->face[1]);

    // The comparison result doubles as the face index; equal faces report face one.
    const int hi = r->face[1].sigma_1 > r->face[0].sigma_1;
    r->sigma_max = r->face[hi].sigma_1;
    r->at_max = hi ? 1.0 : -1.0;
    const int lo = r->face[1].sigma_2 < r->face[0].sigma_2;
    r->sigma_min = r->face[lo].sigma_2;
    r->at_min = lo ? 1.0 : -1.0;

    r->tau_max = sqrt(tt.q2);
    r->at_tau = 0;
    for (int k = 0; k < 2; ++k)
        if (r->face[k].radius > r->tau_max) {
            r->tau_max = r->face[k].radius;
            r->at_tau = k ? 1.0 : -1.0;
        }

    // Von Mises: the faces, and with transverse shear the largest value inside. The square is
    // a quartic in z; its maximum on [-1, 1] is bracketed on a grid and refined by golden
    // sections, which stays safe where the stationary cubic degenerates.
    double best = tt.Square(-1), at = -1;
    if (tt.Square(1) > best) {
        best = tt.Square(1);
        at = 1;
    }
    // Without transverse shear the square is a convex quadratic in z, so its maximum lies on a
    // face and no search is needed.
    if (tt.q2 > 0) {
        const int steps = 64;
        int k_best = 0;
        double v_best = -1;
        // The ends are left out, which keeps the bracket of one grid step either side within -1 to
        // 1.
        for (int k = 1; k < steps; ++k) {
            const double v = tt.Square(-1 + 2.0 * k / steps);
            if (v > v_best) {
                v_best = v;
                k_best = k;
            }
        }
        double x0 = -1 + 2.0 * (k_best - 1) / steps, x1 = -1 + 2.0 * (k_best + 1) / steps;
        const double g = 0.6180339887498949;
        for (int i = 0; i < 80; ++i) {
            const double u = x1 - g * (x1 - x0), w = x0 + g * (x1 - x0);
            if (tt.Square(u) < tt.Square(w))
                x0 = u;
            else
                x1 = w;
        }
        const double z = (x0 + x1) / 2;
        if (tt.Square(z) > best) {
            best = tt.Square(z);
            at = z;
        }
    }
    r->sigma_v = sqrt(best > 0 ? best : 0);
    r->at_v = at;

    if (fabs(r->sigma_min) > fabs(r->sigma_max)) {
        r->sigma_abs = fabs(r->sigma_min);
        r->at_abs = r->at_min;
    } else {
        r->sigma_abs = fabs(r->sigma_max);
        r->at_abs = r->at_max;
    }
    return 1;
}

int Calc_Plate_Utilisations(int bits, const double *R, const Plate_Stress_Result *s,
                            Plate_Utilisations *u) {
    if (!R || !s || !u)
        return 0;
    *u = Plate_Utilisations{};
    // A check runs only if one of its bits is set and its strength is positive; otherwise its
    // utilisation stays 0.
    if ((bits & 0x104) && R[0] > 0 && s->sigma_min < 0)
        u->U_c = -s->sigma_min / R[0];
    if ((bits & 0x204) && R[1] > 0 && s->sigma_max > 0)
        u->U_t = s->sigma_max / R[1];
    if ((bits & 0x8) && R[2] > 0 && s->tau_max > 0)
        u->U_tau = s->tau_max / R[2];
    if ((bits & 0x10) && R[3] > 0 && s->sigma_v > 0)
        u->U_v = s->sigma_v / R[3];
    const double U[4] = {u->U_c, u->U_t, u->U_tau, u->U_v};
    const double at[4] = {s->at_min, s->at_max, s->at_tau, s->at_v};
    // On a tie the earlier entry governs. If nothing exceeds 0, the indicator stays 0, which is
    // also the mid-thickness value.
    for (int k = 0; k < 4; ++k)
        if (U[k] > u->U) {
            u->U = U[k];
            u->at = at[k];
        }
    u->U_ct = u->U_c > u->U_t ? u->U_c : u->U_t;
    return 1;
}

int Check_Plate_Point_Stresses(const Plate_Record *plate, const Plate_Forces *forces,
                               Plate_Utilisations *u, Plate_Stress_Result *s) {
    if (!plate || !forces || !u || !s)
        return 0;
    Calc_Plate_Point_Stresses(plate, forces, s);
    // Any strength still 0 after the lookup skips its check, so a zero utilisation means little
    // unless the return value is 1.
    double R[4] = {0, 0, 0, 0};
    const int found =
        Calc_Steel_Design_Stresses(plate->grade_key, plate->t * 10, plate->gamma_M, R);
    Calc_Plate_Utilisations(plate->bits, R, s, u);
    return found;
}
