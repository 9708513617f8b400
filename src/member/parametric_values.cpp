// Closed-form values of parametrised shapes: open shapes as unions of gross rectangles with a
// junction term per plate joint in the torsion constant.
#include "member/parametric_values.h"

#include <cmath>
#include <cstring>

namespace {

// Turns a shape type and its few plate dimensions into area, centroid offsets, second moments,
// section moduli and a torsion constant, written to numbered result slots. A closed box, a round
// tube and a three-plate section with unequal flanges each have their own branch and return early.
// The remaining types are laid out as non-overlapping rectangles, given by size and centre from
// the middle of the bounding box, and share one summation. Two request bits choose the principal
// values and the torsion constant independently, and neither calculation reads the other's slots.
struct Rect {
    double w, h, y, z;
};

// A zero divisor gives 0, so a degenerate dimension leaves an empty modulus instead of an
// infinity.
double _Div(double a, double b) {
    return b != 0 ? a / b : 0.0;
}

// D is the diameter of the circle that touches the flange's outer face and passes through both web
// corners, without a fillet. With tf = 2 and tw = 1, alpha is 0.0725, D is 4.25 / 2 = 2.125, and
// the term is about 1.48.
double _T_Junction(double tf, double tw) {
    const double tmin = fmin(tw, tf), tmax = fmax(tw, tf);
    const double alpha = tmax != 0 ? 0.145 * tmin / tmax : 0;
    if (tf == 0)
        return 0;
    const double D = (tf * tf + tw * tw / 4) / tf;
    return alpha * pow(D, 4);
}

// Here the circle touches both outer faces and the inner corner. Two plates of thickness 1 give D
// = 2 * (2 - 1.414), about 1.17.
double _L_Junction(double tw, double tf) {
    const double tmin = fmin(tw, tf), tmax = fmax(tw, tf);
    const double alpha = tmax != 0 ? 0.076 * tmin / tmax : 0;
    const double D = 2 * (tw + tf - sqrt(2 * fabs(tw * tf)));
    return alpha * pow(D, 4);
}

} // namespace

// Returns 0 for a null pointer or an unsupported type, otherwise 1, even when neither bit is
// asked. The array d must hold six values for type 13, and up to four for the others.
int Calc_Parametric_Section_Values(int type, const float *d, int asked,
                                   Parametric_Section_Values *r) {
    if (!r)
        return 0;
    // Clearing comes before the remaining checks, so a rejected call still leaves zeros, and slots
    // that were not asked for read as zero.
    memset(r, 0, sizeof *r);
    if (!d)
        return 0;
    if (!(type >= 1 && type <= 7) && type != 13)
        return 0;
    double *s = r->slot;
    const int principal = asked & 0x2, torsion = asked & 0x4;
    if (principal)
        r->flags |= 0x2;
    if (torsion)
        r->flags |= 0x4;
    if (type == 4) {
        const float h = d[0], b = d[1], ts = d[2], tg = d[3];
        const float hi = h - 2 * tg, bi = b - 2 * ts;
        const float Ie = (h * h * h * b - hi * hi * hi * bi) / 12;
        const float Iz = (b * b * b * h - bi * bi * bi * hi) / 12;
        if (principal) {
            s[1] = b, s[2] = h;
            s[3] = h * b - hi * bi;
            s[8] = Ie, s[9] = Iz;
            s[10] = h != 0 ? Ie / (h / 2) : 0, s[11] = -s[10];
            s[12] = b != 0 ? Iz / (b / 2) : 0, s[13] = -s[12];
        }
        if (torsion) {
            // Thin-walled closed-cell formula, 4 * Am^2 / sum(length / thickness), with Am
            // enclosed by the wall centre lines and the fraction multiplied out.
            const float den = tg * (h - tg) + ts * (b - ts);
            s[6] = den != 0 ? 2 * ts * tg * (b - ts) * (b - ts) * (h - tg) * (h - tg) / den : 0;
        }
        return 1;
    }
    if (type == 7) {
        const float D = d[0], t = d[2];
        // These are squared radii. D = 10 and t = 1 give 25 and 16, hence I = A * 41 / 4, about
        // 290, and a torsion constant of twice that.
        const float ro2 = D * D / 4, ri2 = (D - 2 * t) * (D - 2 * t) / 4;
        const float A = (float)M_PI * (ro2 - ri2);
        const float I = A * (ro2 + ri2) / 4;
        if (principal) {
            s[1] = s[2] = D;
            s[3] = A;
            s[8] = s[9] = I;
            const float W = D != 0 ? I / (D / 2) : 0;
            s[10] = s[12] = W;
            s[11] = s[13] = -W;
        }
        if (torsion)
            s[6] = (float)(M_PI / 2) * (ro2 * ro2 - ri2 * ri2);
        return 1;
    }
    if (type == 13) {
        const double h = d[0], to = d[1], tu = d[2], tw = d[3], bo = d[4], bu = d[5];
        // The negative z side carries the bo by to flange. The web centre moves by (to - tu) / 2
        // because the flanges may differ in thickness.
        const Rect R[3] = {{bo, to, 0, -(h - to) / 2},
                           {tw, h - to - tu, 0, (to - tu) / 2},
                           {bu, tu, 0, (h - tu) / 2}};
        double A = 0, Sz = 0, Iy = 0, Iz = 0;
        for (const Rect &q : R) {
            const double a = q.w * q.h;
            A += a;
            Sz += a * q.z;
            Iy += a * q.h * q.h / 12 + a * q.z * q.z;
            Iz += a * q.w * q.w / 12;
        }
        const double zs = _Div(Sz, A);
        // The sums were taken about mid-height, so this shifts Iy to the centroid. Iz needs no
        // shift, as each plate is centred on y = 0.
        Iy -= A * zs * zs;
        const double bmax = fmax(bo, bu);
        if (principal) {
            s[1] = bmax, s[2] = h, s[3] = A, s[5] = zs;
            s[8] = Iy, s[9] = Iz;
            s[10] = _Div(Iy, h / 2 - zs), s[11] = _Div(Iy, -h / 2 - zs);
            s[12] = _Div(Iz, bmax / 2), s[13] = _Div(Iz, -bmax / 2);
        }
        if (torsion)
            s[6] = ((bo - 0.63 * to) * pow(to, 3) + (bu - 0.63 * tu) * pow(tu, 3) +
                    (h - to - tu) * pow(tw, 3)) / 3 +
                   _T_Junction(to, tw) + _T_Junction(tu, tw);
        return 1;
    }
    // Open shapes.
    const double h = d[0], b = d[1], tw = d[2], tf = d[3];
    Rect R[3];
    int n = 0;
    // Flange width for type 6, from the far web face to the tip. With b = 11 and tw = 1 it is 6,
    // centred at 2.5, so it spans -0.5 to 5.5.
    const double w = (b + tw) / 2;
    switch (type) {
    case 1:
        R[n++] = {b, tf, 0, -(h - tf) / 2};
        R[n++] = {b, tf, 0, (h - tf) / 2};
        R[n++] = {tw, h - 2 * tf, 0, 0};
        break;
    case 2:
        R[n++] = {b, tf, 0, -(h - tf) / 2};
        R[n++] = {tw, h - tf, 0, tf / 2};
        break;
    case 3:
        R[n++] = {b, tf, 0, -(h - tf) / 2};
        R[n++] = {b, tf, 0, (h - tf) / 2};
        R[n++] = {tw, h - 2 * tf, (b - tw) / 2, 0};
        break;
    case 5:
        R[n++] = {tw, h, (b - tw) / 2, 0};
        // The corner square already belongs to the upright leg, so this leg is only b - tw wide.
        R[n++] = {b - tw, tf, -tw / 2, (h - tf) / 2};
        break;
    default: // 6
        R[n++] = {w, tf, (b - tw) / 4, -(h - tf) / 2};
        R[n++] = {w, tf, -(b - tw) / 4, (h - tf) / 2};
        R[n++] = {tw, h - 2 * tf, 0, 0};
        break;
    }
    if (principal) {
        double A = 0, Sy = 0, Sz = 0, Iy = 0, Iz = 0, Iyz = 0;
        for (int i = 0; i < n; i++) {
            const Rect &q = R[i];
            const double a = q.w * q.h;
            A += a;
            Sy += a * q.y;
            Sz += a * q.z;
            Iy += a * q.h * q.h / 12 + a * q.z * q.z;
            Iz += a * q.w * q.w / 12 + a * q.y * q.y;
            Iyz += a * q.y * q.z;
        }
        const double ys = _Div(Sy, A), zs = _Div(Sz, A);
        Iy -= A * zs * zs;
        Iz -= A * ys * ys;
        Iyz -= A * ys * zs;
        double phi = 0, Ie = Iy, Iz2 = Iz;
        double e_min = -b / 2 - ys, e_max = b / 2 - ys, z_min = -h / 2 - zs, z_max = h / 2 - zs;
        // Types 1 to 3 have an axis of symmetry and keep their original axes. The relative
        // threshold stops rounding noise in Iyz from triggering a rotation.
        if ((type == 5 || type == 6) && fabs(Iyz) > 1e-6 * (fabs(Iy) + fabs(Iz))) {
            phi = 0.5 * atan2(-2 * Iyz, Iy - Iz);
            const double R2 = 0.5 * sqrt((Iy - Iz) * (Iy - Iz) + 4 * Iyz * Iyz);
            const double I1 = 0.5 * (Iy + Iz) + R2, I2 = 0.5 * (Iy + Iz) - R2;
            if (phi >= M_PI / 2) {
                phi -= M_PI;
                Ie = I2, Iz2 = I1;
            } else if (phi <= -M_PI / 2) {
                phi += M_PI;
                Ie = I2, Iz2 = I1;
            } else {
                Ie = I1, Iz2 = I2;
            }
            // Keeps the angle within 45 degrees, so slot 8 belongs to the principal axis nearest y
            // and may be the smaller moment. Iy = 100, Iz = 300, Iyz = -50 give 76.7 degrees with
            // moments 311.8 and 88.2; after the swap, slot 8 holds 88.2 at -13.3 degrees.
            if (phi < -M_PI / 4 || phi > M_PI / 4) {
                std::swap(Ie, Iz2);
                phi = phi > M_PI / 4 ? phi - M_PI / 2 : phi + M_PI / 2;
            }
            // Extreme distances come from the real outline corners, because a rotated bounding box
            // would include corners where there is no material.
            double cy[8], cz[8];
            int nc = 0;
            if (type == 5) {
                const double a = h, t = tw, t2 = tf;
                const double py[6] = {b / 2, b / 2, -b / 2, -b / 2, b / 2 - t, b / 2 - t};
                const double pz[6] = {-a / 2, a / 2, a / 2, a / 2 - t2, a / 2 - t2, -a / 2};
                for (int i = 0; i < 6; i++)
                    cy[nc] = py[i], cz[nc++] = pz[i];
            } else {
                const double py[8] = {b / 2, b / 2, tw / 2, tw / 2, -b / 2, -b / 2, -tw / 2, -tw / 2};
                const double pz[8] = {-h / 2, -h / 2 + tf, -h / 2 + tf, h / 2,
                                      h / 2,  h / 2 - tf,  h / 2 - tf,  -h / 2};
                for (int i = 0; i < 8; i++)
                    cy[nc] = py[i], cz[nc++] = pz[i];
            }
            const double c = cos(phi), sn = sin(phi);
            for (int i = 0; i < nc; i++) {
                const double y = cy[i] - ys, z = cz[i] - zs;
                const double e = c * y + sn * z, f = c * z - sn * y;
                // The first corner replaces the unrotated limits set earlier, which could
                // otherwise survive as false extremes.
                if (i == 0 || e < e_min)
                    e_min = e;
                if (i == 0 || e > e_max)
                    e_max = e;
                if (i == 0 || f < z_min)
                    z_min = f;
                if (i == 0 || f > z_max)
                    z_max = f;
            }
        }
        s[1] = b, s[2] = h, s[3] = A, s[4] = ys, s[5] = zs, s[7] = phi;
        s[8] = Ie, s[9] = Iz2;
        // The distances keep their sign, so slots 11 and 13 are negative for the edges on the
        // negative side.
        s[10] = _Div(Ie, z_max), s[11] = _Div(Ie, z_min);
        s[12] = _Div(Iz2, e_max), s[13] = _Div(Iz2, e_min);
    }
    if (torsion) {
        double plates = 0, junctions = 0;
        switch (type) {
        case 1:
            // Each free plate end shortens the effective length by 0.315 times its thickness, so a
            // flange with two free tips loses 0.63 and a web between flanges loses nothing.
            plates = 2 * (b - 0.63 * tf) * pow(tf, 3) + (h - 2 * tf) * pow(tw, 3);
            junctions = 2 * _T_Junction(tf, tw);
            break;
        case 2:
            plates = (b - 0.63 * tf) * pow(tf, 3) + (h - tf - 0.315 * tw) * pow(tw, 3);
            junctions = _T_Junction(tf, tw);
            break;
        case 3:
            plates = 2 * (b - 0.315 * tf) * pow(tf, 3) + (h - 2 * tf) * pow(tw, 3);
            junctions = 2 * _L_Junction(tw, tf);
            break;
        case 5:
            // The horizontal leg takes the full width b here and the upright stops at h - tf, so
            // the corner is still counted once.
            plates = (h - tf - 0.315 * tw) * pow(tw, 3) + (b - 0.315 * tf) * pow(tf, 3);
            junctions = _L_Junction(tw, tf);
            break;
        default:
            plates = 2 * (w - 0.315 * tf) * pow(tf, 3) + (h - 2 * tf) * pow(tw, 3);
            junctions = 2 * _L_Junction(tw, tf);
            break;
        }
        s[6] = plates / 3 + junctions;
    }
    return 1;
}
