// Geometry of a plate strip and its local coordinates.
#include "section/line_geometry.h"

#include <cmath>
#include <cstring>

// Turns end points, sagitta and end thicknesses into a block holding chord frame, radius and half
// angle, which the evaluators below read and leave unchanged. n_sub picks their branch: 0 means a
// straight strip with its origin at the chord middle, 1 or more an arc with its origin at the
// circle centre. Line_Local_Coords undoes Line_Point, and Line_Tangent is the derivative of
// Line_Point in s.
void Set_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double sagitta, double t_a,
                       double t_b, double tolerance, DWQB_Line_Geometry *out) {
    if (!out)
        return;
    DWQB_Line_Geometry g = {};
    g.cos_chord = 1.0;
    g.tolerance = tolerance;
    g.y_a = y_a;
    g.z_a = z_a;
    g.y_b = y_b;
    g.z_b = z_b;
    g.sagitta = sagitta;
    // Half the thickness at s is t_quarter + t_slope * s: end thicknesses 8 and 12 give 5 and 1,
    // hence 4 at s = -1 and 6 at s = 1.
    g.t_quarter = (t_a + t_b) / 4.0;
    g.t_slope = (t_b - t_a) / 4.0;
    g.y_m = (y_a + y_b) / 2.0;
    g.z_m = (z_a + z_b) / 2.0;
    double dy = y_b - y_a, dz = z_b - z_a;
    double L2 = dy * dy + dz * dz;
    double L = sqrt(L2);
    g.length = L;
    if (!(L2 > 0.0)) {
        *out = g;
        return;
    }
    g.chord_angle = atan2(dz, dy);
    g.cos_chord = dy / L;
    g.sin_chord = dz / L;
    double f = sagitta;
    // A sagitta this small counts as straight: n_sub and radius stay 0, and half_chord scales s
    // instead of half_angle.
    if (fabs(f) <= tolerance * L) {
        g.half_chord = L / 2.0;
        *out = g;
        return;
    }
    // With L = 2 and f = 1, c is 0, alpha pi/2 and R 1, a half circle. A negative f turns both
    // alpha and R negative, so s still runs from a to b.
    double c = (L2 - 4.0 * f * f) / (L2 + 4.0 * f * f);
    double alpha = atan2(sqrt(1.0 - c * c), c);
    if (f < 0)
        alpha = -alpha;
    g.half_angle = alpha;
    double R = (L2 + 4.0 * f * f) * 0.125 / f;
    g.radius = R;
    g.y_m += ((f - R) / L) * (-dz);
    g.z_m += ((f - R) / L) * dy;
    // Truncation, not rounding: the subdivision count is part of the outline.
    int k = (int)(fabs(alpha) * 0.5 / sqrt(6.0 * tolerance));
    g.n_sub = k > 0 ? 2 * k : 1;
    g.length = fabs(2.0 * R * alpha);
    *out = g;
}

void Line_Point(double s, double v, const DWQB_Line_Geometry *g, double *out_y, double *out_z) {
    double y = 0, z = 0;
    if (g) {
        // A straight strip is built with radius 0, so a value added to it shifts the strip
        // sideways in parallel; the fillet code relies on this.
        double offset = g->radius;
        if (v != 0)
            offset += v * (g->t_quarter + g->t_slope * s);
        double ny = -g->sin_chord, nz = g->cos_chord;
        if (g->n_sub < 1) {
            double along = g->half_chord * s;
            y = g->y_m + along * g->cos_chord + offset * ny;
            z = g->z_m + along * g->sin_chord + offset * nz;
        } else {
            double phi = s * g->half_angle;
            double sp = sin(phi), cp = cos(phi);
            y = g->y_m + offset * (sp * g->cos_chord + cp * ny);
            z = g->z_m + offset * (sp * g->sin_chord + cp * nz);
        }
    }
    if (out_y)
        *out_y = y;
    if (out_z)
        *out_z = z;
}

void Line_Centre_Point(const DWQB_Line_Geometry *g, double s, double *out_y, double *out_z) {
    Line_Point(s, 0.0, g, out_y, out_z);
}

void Line_Local_Coords(double y, double z, const DWQB_Line_Geometry *g, double *out_s,
                       double *out_v) {
    double s = 0, v = 0;
    if (g) {
        double dy = y - g->y_m, dz = z - g->z_m;
        double ud = g->cos_chord * dy + g->sin_chord * dz;
        double nd = -g->sin_chord * dy + g->cos_chord * dz;
        if (g->n_sub < 1) {
            s = g->half_chord > 0 ? ud / g->half_chord : 0.0;
            double h = g->t_quarter + g->t_slope * s;
            v = h != 0 ? nd / h : 0.0;
        } else {
            double a = ud, b = nd, r = sqrt(dy * dy + dz * dz);
            double R = g->radius;
            // With a negative radius the centre line lies opposite to the polar direction.
            // Flipping all three signs gives atan2 the angle s * half_angle and makes r comparable
            // with R.
            if (R < 0) {
                a = -a;
                b = -b;
                r = -r;
            }
            s = ((a == 0 && b == 0) || g->half_angle == 0) ? 0.0 : atan2(a, b) / g->half_angle;
            double h = g->t_quarter + g->t_slope * s;
            v = h != 0 ? (r - R) / h : 0.0;
        }
    }
    if (out_s)
        *out_s = s;
    if (out_v)
        *out_v = v;
}

void Line_Tangent(double s, double v, const DWQB_Line_Geometry *g, double *out_dy, double *out_dz) {
    double du = 0, dn = 0;
    double ny = 0, nz = 0, uy = 0, uz = 0;
    if (g) {
        uy = g->cos_chord;
        uz = g->sin_chord;
        ny = -uz;
        nz = uy;
        if (g->n_sub < 1) {
            du = g->half_chord;
            dn = v * g->t_slope;
        } else {
            double phi = s * g->half_angle;
            double offset = g->radius;
            if (v != 0)
                offset += v * (g->t_quarter + g->t_slope * s);
            double sp = sin(phi), cp = cos(phi);
            // Product rule: both the direction (phi) and the offset (through t_slope) change with
            // s. The result is not normalised; at v = 0 its length is half the strip length.
            du = offset * g->half_angle * cp + v * g->t_slope * sp;
            dn = v * g->t_slope * cp - offset * g->half_angle * sp;
        }
    }
    if (out_dy)
        *out_dy = du * uy + dn * ny;
    if (out_dz)
        *out_dz = du * uz + dn * nz;
}
