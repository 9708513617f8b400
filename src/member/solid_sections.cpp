// Solid sections of the member check. The rectangle's torsion uses the series of the
// elastic solution, cut off once both terms fall below 1e-5 (at most fifteen terms).
#include "member/solid_sections.h"

#include <cmath>

// Computes area, inertias, moduli, torsion values, shear areas, centroid height and extents of a
// solid section as one fixed row of numbers. The listed shapes fill common slots of a zeroed local
// array that is copied out at the end, so a slot that a shape does not set reads 0. Shapes made of
// rectangles take their torsion from the series function, which sums odd terms over the ratio of
// the longer to the shorter side. Zero denominators are caught and give 0 instead of infinity.
double Calc_Rectangle_Torsion(double *I_T, double a, double b) {
    if (I_T)
        *I_T = 0;
    if (a <= 0 || b <= 0)
        return 0;
    // The series needs the longer side over the shorter one; sorting here makes the result
    // independent of the order of a and b.
    const double L = fmax(a, b), S = fmin(a, b);
    const double lambda = M_PI / 2 * L / S;
    double s1 = 0, s2 = 0;
    for (int n = 1; n <= 29; n += 2) {
        double t1 = tanh(n * lambda) / pow(n, 5);
        // For a very slender rectangle cosh overflows to infinity and the term becomes 0, which is
        // its correct limit.
        double t2 = 1 / (n * n * cosh(n * lambda));
        s1 += t1;
        s2 += t2;
        // Since lambda is at least pi/2, t1 is practically 1/n^5: 1.7e-5 at n = 9 and 6.2e-6 at n
        // = 11, so the sum ends with the sixth term.
        if (fabs(t1) < 0.00001 && t2 < 0.00001)
            break;
    }
    const double it = L * S * S * S / 3 * (1 - 192 * S * s1 / (306.01968478528136 * L));
    if (I_T)
        *I_T = it;
    // For a square of side 1, s1 = 0.9217 gives I_T = 0.1406, and s2 = 0.4006 gives W_T = 0.1406 /
    // 0.6753 = 0.208.
    return it / (S * (1 - 0.8105694691387022 * s2));
}

int Calc_Solid_Section_Values(int shape, const float *p, double *out, int count) {
    if (count < 1 || !p || !out)
        return 0;
    double v[17] = {};
    switch (shape) {
    case 1: {
        double b = p[0], h = p[1], it = 0;
        v[0] = b * h;
        v[8] = b * h * h * h / 12;
        v[9] = h * b * b * b / 12;
        v[1] = Calc_Rectangle_Torsion(&it, b, h);
        v[10] = it;
        v[6] = v[7] = 2.0 / 3.0 * v[0];
        v[12] = h / 2;
        // Moduli are signed by the side of the axis they belong to. With b = 10 and h = 20, I_y =
        // 6666.7 gives 666.7 and -666.7.
        v[2] = h != 0 ? 2 * v[8] / h : 0;
        v[3] = -v[2];
        v[4] = b != 0 ? 2 * v[9] / b : 0;
        v[5] = -v[4];
        v[13] = -b / 2, v[14] = b / 2, v[15] = 0, v[16] = h;
        break;
    }
    case 4: {
        double D = p[0], d = p[1], R = D / 2;
        v[0] = M_PI * (R * R - d * d / 4);
        v[8] = v[9] = M_PI / 4 * (pow(R, 4) - pow(d / 2, 4));
        v[10] = 2 * v[8];
        v[1] = R != 0 ? v[10] / R : 0;
        // An inner diameter of 0 or less means a solid circle, which takes 0.75 A as shear area; a
        // tube takes half of A.
        v[6] = v[7] = d > 0 ? v[0] / 2 : 0.75 * v[0];
        v[12] = R;
        v[2] = v[4] = R != 0 ? v[8] / R : 0;
        v[3] = v[5] = -v[2];
        v[13] = -R, v[14] = R, v[15] = 0, v[16] = D;
        break;
    }
    case 2: {
        double ts = p[0], tf = p[1], bf = p[2], hs = p[3], it = 0;
        double As = ts * hs, Af = bf * tf, A = As + Af;
        // Centroid height above the free end of the stem; the flange lies on top, from hs to hs +
        // tf.
        double zs = A != 0 ? (As * hs / 2 + Af * (hs + tf / 2)) / A : 0;
        double Iy = As * (hs * hs / 12 + pow(zs - hs / 2, 2)) + Af * (tf * tf / 12 + pow(zs - hs - tf / 2, 2));
        double Iz = (hs * pow(ts, 3) + tf * pow(bf, 3)) / 12;
        double h = hs + tf, w = fmax(ts, bf);
        v[0] = A, v[8] = Iy, v[9] = Iz;
        v[1] = Calc_Rectangle_Torsion(&it, hs + tf, ts);
        v[10] = it;
        v[2] = h - zs != 0 ? Iy / (h - zs) : 0;
        v[3] = zs != 0 ? Iy / (-zs) : 0;
        v[4] = w != 0 ? Iz / (w / 2) : 0;
        v[5] = -v[4];
        v[7] = 2.0 / 3.0 * A;
        // Shear area for V_z: I_y b / S at the neutral axis, S the first moment of the part
        // below it (from the stem's free end). 2 I_y / U^2 with U = h - z_s, the older form,
        // left out the flange above the axis and overstated the area several times.
        double S = 0, b_na = 0;
        // With ts = 2, hs = 10, tf = 2 and bf = 10, z_s = 8 lies in the stem: S = 2 * 64 / 2 = 64,
        // I_y = 533.3 and the area is 533.3 * 2 / 64 = 16.7.
        if (zs <= hs) {
            S = ts * zs * zs / 2;
            b_na = ts;
        } else {
            S = As * (zs - hs / 2) + bf * (zs - hs) * (zs - hs) / 2;
            b_na = bf;
        }
        v[6] = S > 0 ? Iy * b_na / S : 0;
        v[12] = zs;
        v[13] = -w / 2, v[14] = w / 2, v[15] = 0, v[16] = h;
        break;
    }
    case 3: {
        double to = p[0], bo = p[1], hw = p[2], tw = p[3], tu = p[4], bu = p[5], it = 0;
        double Ao = to * bo, Aw = hw * tw, Au = bu * tu, A = Ao + Aw + Au;
        double h = to + hw + tu;
        double zs = A != 0 ? (Ao * (to / 2 + hw + tu) + Aw * (tu + hw / 2) + Au * tu / 2) / A : 0;
        double Iy = Aw * (hw * hw / 12 + pow(zs - tu - hw / 2, 2)) +
                    Ao * (to * to / 12 + pow(zs - to / 2 - hw - tu, 2)) +
                    Au * (tu * tu / 12 + pow(zs - tu / 2, 2));
        double Iz = (hw * pow(tw, 3) + to * pow(bo, 3) + tu * pow(bu, 3)) / 12;
        double w = fmax(tw, fmax(bo, bu));
        v[0] = A, v[8] = Iy, v[9] = Iz;
        v[1] = Calc_Rectangle_Torsion(&it, tw, h);
        v[10] = it;
        v[2] = zs != 0 ? Iy / zs : 0;
        v[3] = zs - h != 0 ? Iy / (zs - h) : 0;
        v[4] = w != 0 ? Iz / (w / 2) : 0;
        v[5] = -v[4];
        v[7] = 2.0 / 3.0 * A;
        // U equals zs - tu, the height of the centroid above the lower flange. den is then 2 S /
        // tw with S the first moment of the part below the axis, so the shear area is again I_y b
        // / S, for an axis in the web.
        double U = A != 0 ? (Ao * (to + 2 * hw) + hw * Aw - tu * Au) / (2 * A) : 0;
        double den = Aw != 0 ? (2 * U + tu) * hw * Au / Aw + U * U : 0;
        v[6] = den != 0 ? 2 * Iy / den : 0;
        v[12] = zs;
        v[13] = -w / 2, v[14] = w / 2, v[15] = 0, v[16] = h;
        break;
    }
    case 99: {
        // The factors take values in metres to centimetres: 1e4 for areas, 1e8 for inertias, 100
        // for lengths.
        double A = 1e4 * p[0], Iy = 1e8 * p[1], Iz = 1e8 * p[2], It = 1e8 * p[3];
        double w = 100 * p[4], h = 100 * p[5];
        v[0] = A, v[8] = Iy, v[9] = Iz, v[10] = It, v[1] = 0;
        v[6] = v[7] = 2.0 / 3.0 * A;
        v[12] = h / 2;
        // Fibre distances from the moduli, half the extent where a modulus is missing.
        double e[4];
        const double I[4] = {Iy, Iy, Iz, Iz}, half[4] = {h / 2, h / 2, w / 2, w / 2};
        for (int k = 0; k < 4; k++) {
            double W = fabs((double)p[9 + k]);
            // The inertia is already in cm^4 but the modulus still in m^3, hence 1e-6: I = 10000
            // and W = 0.001 give a distance of 10 cm.
            e[k] = W != 0 ? 1e-6 * I[k] / W : half[k];
        }
        v[2] = e[0] != 0 ? Iy / e[0] : 0;
        v[3] = e[1] != 0 ? -Iy / e[1] : 0;
        v[4] = e[2] != 0 ? Iz / e[2] : 0;
        v[5] = e[3] != 0 ? -Iz / e[3] : 0;
        v[13] = -e[3], v[14] = e[2], v[15] = h / 2 - e[1], v[16] = h / 2 + e[0];
        break;
    }
    default:
        v[0] = 1e4 * p[0];
        v[1] = 0;
        v[2] = 1e6 * p[3];
        v[3] = 1e6 * p[2];
        // An unlisted shape writes at least four values, so out must have room for four even when
        // fewer were asked for.
        if (count < 4)
            count = 4;
        break;
    }
    for (int k = 0; k < count; k++)
        out[k] = k < 17 ? v[k] : 0.0;
    return 0;
}
