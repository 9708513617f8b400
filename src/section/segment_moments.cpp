// Segment moments, line values and extremes: the exact moments of a triangle
// over an outline segment, their sums along outlines, the warping ordinate and
// the stress values of a line at a local coordinate, and the small segment
// callbacks of the outline walks.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "section/dwqb_internal.h"
#include "section/line_geometry.h"

// Integrates powers of y and z over the triangles that outline segments form with the origin, and
// evaluates flows, warping and stress factors at a local coordinate s, which runs from -1 to 1
// along a line. The segment functions add one segment per call to a running record, so a closed
// outline's total is the signed sum of its triangles. The line functions read stored line results
// instead: station values pass through _Station_Value, the warping ordinate through
// Calc_Line_Warping, while axes, torsion constants and shear centre come from DWQB_State.
static const int binomial[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};

namespace {

// fmin and fmax inlined, with the x86-64 C library's results: the second operand where the
// two are equal (of 0 and -0 the second), the other one where one is not a number. The
// outline walks ask for some 47,000 of them in a refresh, each otherwise a library call.
inline double Lesser(double x, double y) {
    if (x < y || y != y)
        return x;
    return y;
}

inline double Greater(double x, double y) {
    if (x > y || y != y)
        return x;
    return y;
}

// The powers of a segment's mid point and half length that its moments are made of.
struct Segment_Powers {
    long double pym[4], phy[4], pzm[4], phz[4];
    long double cross;
};

// The segment is its mid point plus t times its half length, t from -1 to 1. cross is twice the
// signed area of the triangle with the origin: (1,0) to (1,1) gives 1, the opposite direction -1,
// so the direction of the walk decides the sign of a contribution.
Segment_Powers Powers_Of(double y1, double z1, double y2, double z2) {
    long double ym = ((long double)y1 + y2) / 2, zm = ((long double)z1 + z2) / 2;
    long double hy = ((long double)y2 - y1) / 2, hz = ((long double)z2 - z1) / 2;
    return {{1, ym, ym * ym, ym * ym * ym},
            {1, hy, hy * hy, hy * hy * hy},
            {1, zm, zm * zm, zm * zm * zm},
            {1, hz, hz * hz, hz * hz * hz},
            (long double)y1 * z2 - (long double)y2 * z1};
}

// Scaling the segment towards the origin brings the factor 1 / (a + b + 2). For (1,0) to (1,1)
// with a = 0 and b = 2 the mean of (0.5 + 0.5 t)^2 is 1/4 + 1/12 = 1/3, and a quarter of it, 1/12,
// is the triangle's integral of z^2.
long double Moment_Of(int a, int b, const Segment_Powers &w) {
    // Mean over t in [-1, 1] of (ym + t hy)^a (zm + t hz)^b: odd powers of t vanish.
    long double mean = 0;
    for (int i = 0; i <= a; i++) {
        for (int j = 0; j <= b; j++) {
            int p = i + j;
            if (p % 2)
                continue;
            mean += (long double)binomial[a][i] * binomial[b][j] * w.pym[a - i] * w.phy[i] *
                    w.pzm[b - j] * w.phz[j] / (p + 1);
        }
    }
    return w.cross / (a + b + 2) * mean;
}

// The moment of given exponents as the loop above computes it, with the loops unrolled when
// compiled: the binomial factors and the odd terms fold away, the operations left and their
// order are the loop's, so each moment is the loop's to the bit.
template <int a, int b> long double Moment_Of(const Segment_Powers &w) {
    long double mean = 0;
#pragma GCC unroll 4
    for (int i = 0; i <= a; i++) {
#pragma GCC unroll 4
        for (int j = 0; j <= b; j++) {
            int p = i + j;
            if (p % 2)
                continue;
            mean += (long double)binomial[a][i] * binomial[b][j] * w.pym[a - i] * w.phy[i] *
                    w.pzm[b - j] * w.phz[j] / (p + 1);
        }
    }
    return w.cross / (a + b + 2) * mean;
}

} // namespace

long double _Triangle_Moment(int a, int b, double y1, double z1, double y2, double z2) {
    // The binomial table and the power arrays end at exponent 3; a request beyond gives 0 instead
    // of reading past them.
    if (a < 0 || b < 0 || a > 3 || b > 3)
        return 0;
    return Moment_Of(a, b, Powers_Of(y1, z1, y2, z2));
}

// The order in m is 1, y, z, y^2, yz, z^2, y^3, y^2 z, y z^2, z^3. The moments are added to what m
// holds, so it has to be cleared before an outline starts.
void _Add_Segment_Moments(DWQB_Segment_Moments *mo, int *first, double y1, double z1, double y2,
                          double z2) {
    // The powers once for the segment's ten moments.
    const Segment_Powers w = Powers_Of(y1, z1, y2, z2);
    mo->m[0] += (double)Moment_Of<0, 0>(w);
    mo->m[1] += (double)Moment_Of<1, 0>(w);
    mo->m[2] += (double)Moment_Of<0, 1>(w);
    mo->m[3] += (double)Moment_Of<2, 0>(w);
    mo->m[4] += (double)Moment_Of<1, 1>(w);
    mo->m[5] += (double)Moment_Of<0, 2>(w);
    mo->m[6] += (double)Moment_Of<3, 0>(w);
    mo->m[7] += (double)Moment_Of<2, 1>(w);
    mo->m[8] += (double)Moment_Of<1, 2>(w);
    mo->m[9] += (double)Moment_Of<0, 3>(w);
    // Here 0 in *first means that no segment has been seen, the opposite sense of first in
    // DWQB_Projection_Record. The first segment overwrites the extremes, which therefore need no
    // start value.
    if (!*first) {
        mo->y_min = Lesser(y1, y2);
        mo->y_max = Greater(y1, y2);
        mo->z_min = Lesser(z1, z2);
        mo->z_max = Greater(z1, z2);
        *first = 1;
    } else {
        mo->y_min = Lesser(mo->y_min, Lesser(y1, y2));
        mo->y_max = Greater(mo->y_max, Greater(y1, y2));
        mo->z_min = Lesser(mo->z_min, Lesser(z1, z2));
        mo->z_max = Greater(mo->z_max, Greater(z1, z2));
    }
}

int _Segment_Moments_Callback(double y1, double z1, double y2, double z2, double, double,
                              void *context) {
    DWQB_Segment_Moments_Context *c = (DWQB_Segment_Moments_Context *)context;
    _Add_Segment_Moments(c->moments, c->first, y1, z1, y2, z2);
    return 1;
}

// Measures both ends from (y0, z0) along the two given axes and along y and z, the latter turned
// when rotate is set. out keeps a minimum and a maximum per direction, so the third direction lies
// in out[4] and out[5].
void _Add_Segment_Projections(DWQB_Projection_Record *r, double y1, double z1, double y2,
                              double z2) {
    double p[2][4];
    double pts[2][2] = {{y1, z1}, {y2, z2}};
    for (int i = 0; i < 2; i++) {
        double dy = pts[i][0] - r->y0, dz = pts[i][1] - r->z0;
        p[i][0] = dy * r->axis1_y + dz * r->axis1_z;
        p[i][1] = dy * r->axis2_y + dz * r->axis2_z;
        if (r->rotate) {
            p[i][2] = dy * r->cos_r - dz * r->sin_r;
            p[i][3] = dz * r->cos_r + dy * r->sin_r;
        } else {
            p[i][2] = dy;
            p[i][3] = dz;
        }
    }
    for (int k = 0; k < 4; k++) {
        double lo = Lesser(p[0][k], p[1][k]), hi = Greater(p[0][k], p[1][k]);
        if (r->first) {
            r->out[2 * k] = lo;
            r->out[2 * k + 1] = hi;
        } else {
            r->out[2 * k] = Lesser(r->out[2 * k], lo);
            r->out[2 * k + 1] = Greater(r->out[2 * k + 1], hi);
        }
    }
    r->first = 0;
}

int _Segment_Projections_Callback(double y1, double z1, double y2, double z2, double, double,
                                  void *record) {
    _Add_Segment_Projections((DWQB_Projection_Record *)record, y1, z1, y2, z2);
    return 1;
}

int _Add_Segment_Length(double y1, double z1, double y2, double z2, double, double,
                        void *accumulator) {
    *(double *)accumulator += hypot(y2 - y1, z2 - z1);
    return 1;
}

// Sums area and first moments and checks that the outline is continuous. y_last and z_last hold
// the end of the previous segment, so segments must come in walking order. A gap above 1e-6 is
// only reported; the segment counts all the same.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void *record) {
    DWQB_Shear_Constants_Record *r = (DWQB_Shear_Constants_Record *)record;
    r->sums[0] += (double)_Triangle_Moment(0, 0, y1, z1, y2, z2);
    r->sums[1] += (double)_Triangle_Moment(1, 0, y1, z1, y2, z2);
    r->sums[2] += (double)_Triangle_Moment(0, 1, y1, z1, y2, z2);
    double jump = fabs(y1 - r->y_last) + fabs(z1 - r->z_last);
    if (r->started && jump > 1e-6)
        printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: "
               "%.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
               r->line ? r->line->id : 0, r->value, jump, s1, y1, z1, s2, y2, z2);
    else
        r->started = 1;
    r->y_last = y2;
    r->z_last = z2;
    return 1;
}

int _Compare_Ints(const void *a, const void *b) {
    return *(const int *)a - *(const int *)b;
}

double _Station_Value(const double *f, double s) {
    double s2 = s * s;
    return ((1 - s) * f[0] + (1 + s) * f[1]) / 2 +
           (1 - s2) * ((0.36 - s2) * 8.138020833333336 * ((0.2 - s) * f[3] + (0.2 + s) * f[4]) +
                       (0.04 - s2) * -4.069010416666667 * ((0.6 - s) * f[2] + (0.6 + s) * f[5]));
}

// Five-point Gauss-Legendre nodes and half weights on [-1, 1].
static const double gauss_x[5] = {-0.906179845938664, -0.538469310105683, 0, 0.538469310105683,
                                  0.906179845938664};
static const double gauss_w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                  0.239314335249683, 0.1184634425280945};

static double Thickness_At(const DWQB_Line_Geometry *g, double s) {
    return 2 * (g->t_quarter + g->t_slope * s);
}

// Start ordinate plus twice the area swept from the origin up to s, less psi times the integral of
// ds/t where a flow circulates. On an arc the sweep is split into the part of the centre (y_m,
// z_m) and the sector.
double Calc_Line_Warping(const DWQB_Line *line, double s) {
    if (!line)
        return 0;
    const DWQB_Line_Geometry *g = &line->geometry;
    double w0;
    if (g->n_sub < 1) {
        w0 = ((s + 1) / 2) * (g->y_a * (g->z_b - g->z_a) - g->z_a * (g->y_b - g->y_a));
    } else {
        double py, pz;
        Line_Centre_Point(g, s, &py, &pz);
        w0 = (g->y_a - py) * g->z_m + g->y_m * (pz - g->z_a) -
             g->radius * g->radius * (s + 1) * g->half_angle;
    }
    const DWQB_Line_Result *r = line->result;
    double w = (r ? r->omega_a : 0) + w0;
    if (r && r->psi != 0) {
        double sum = 0;
        for (int j = 0; j < 5; j++) {
            // Maps the nodes from [-1, 1] to [-1, s]; for s = 0 the middle one lands at -0.5. The
            // weights add up to 1, so the piece's arc length is the only factor needed.
            double x = (s + 1) * (1 + gauss_x[j]) / 2 - 1;
            double t = Thickness_At(g, x);
            if (t != 0)
                sum += g->length * (s + 1) / 2 * gauss_w[j] / t;
        }
        w -= r->psi * sum;
    }
    return w;
}

static double Section_Angle(void) {
    const double *rec = DWQB_State.section_rec;
    return rec ? rec[DWQB_P_PHI] : 0;
}

// Delivers the two shear flows, the torsion flow, the open torsion term and 1/t. The flows are
// interpolated, then turned by angle, to which kind 1 adds the section's angle, and last divided
// by the thickness if per_thickness is set. 1/t comes in both cases, and the passes use it for
// their integrals over ds/t.
int Get_DWQB_Line_Shear_Values(const DWQB_Line *line, int kind, double *out, double s, double angle,
                               int per_thickness) {
    double q1 = 0, q2 = 0, qT = 0, tors = 0, inv_t = 0;
    if (line) {
        const DWQB_Line_Result *r = line->result;
        if (r) {
            q1 = _Station_Value(r->S_a, s);
            q2 = _Station_Value(r->S_b, s);
            qT = r->q_T;
        }
        // t2 is twice the thickness: 8 at the start and 12 at the end give 20 at s = 0, hence
        // inv_t = 0.1. At zero thickness inv_t stays 0 and so do the stresses.
        double t2 = (1 - s) * line->t_start + (1 + s) * line->t_end;
        if (t2 != 0)
            inv_t = 2 / t2;
        double a = angle + (kind == 1 ? Section_Angle() : 0);
        if (a != 0) {
            double c = cos(a), sn = sin(a);
            double n1 = q1 * c + q2 * sn, n2 = q2 * c - q1 * sn;
            q1 = n1;
            q2 = n2;
        }
        if (per_thickness) {
            q1 *= inv_t;
            q2 *= inv_t;
            qT *= inv_t;
        }
        const DWQB_Group_Result *root = DWQB_State.root;
        if (root) {
            double it = root->integrals[DWQB_I_IT_OPEN] + root->integrals[DWQB_I_IT_CELLS];
            if (it > 0) {
                // As a stress this is the thickness over the torsion constant; as a flow it is the
                // line's open share of that constant, spread over its length.
                if (per_thickness)
                    tors = t2 / 2 / it;
                else if (line->geometry.length != 0 && r)
                    tors = r->integrals[DWQB_I_IT_OPEN] / (it * line->geometry.length);
            }
        }
    }
    if (out) {
        out[0] = q1;
        out[1] = q2;
        out[2] = qT;
        out[3] = tors;
        out[4] = inv_t;
    }
    return 1;
}

// out takes the ordinate, the pole's y and z, the warping static moment and 1/t. kind says what
// y_ref and z_ref are measured from: 1 the centroid, 2 the shear centre, otherwise the origin. The
// normalised form ignores both and takes the shear centre as pole.
int Get_DWQB_Line_Warping_Values(const DWQB_Line *line, int kind, double *out, double s,
                                 double y_ref, double z_ref, int normalised) {
    if (!line || !out)
        return 1;
    const DWQB_Line_Result *r = line->result;
    double inv_t = 0;
    double t = (1 - s) * line->t_start / 2 + (1 + s) * line->t_end / 2;
    if (t != 0)
        inv_t = 1 / t;
    double sw = r ? _Station_Value(r->S_omega, s) : 0;
    out[3] = sw;
    out[4] = inv_t;
    double w = Calc_Line_Warping(line, s);
    double py, pz;
    Line_Centre_Point(&line->geometry, s, &py, &pz);
    double yp = r ? r->pole_y : 0, zp = r ? r->pole_z : 0;
    if (!normalised) {
        double yP = y_ref, zP = z_ref;
        if (kind == 1 && DWQB_State.section_rec) {
            yP += DWQB_State.section_rec[DWQB_P_YC];
            zP += DWQB_State.section_rec[DWQB_P_ZC];
        } else if (kind == 2 && DWQB_State.shear_centre_rec) {
            yP += DWQB_State.shear_centre_rec[DWQB_SC_YM];
            zP += DWQB_State.shear_centre_rec[DWQB_SC_ZM];
        }
        out[1] = yP;
        out[2] = zP;
        // Moving the pole adds a term linear in y - yp and z - zp. Its mean is zero when (yp, zp)
        // is the centroid, so ordinates normalised by _Shift_Warping_Callback keep their zero mean
        // for another pole.
        out[0] = w + (zp - pz) * yP + (py - yp) * zP;
    } else {
        const double *sc = DWQB_State.shear_centre_rec;
        if (sc && sc[DWQB_SC_IW] > 0) {
            double yM = sc[DWQB_SC_YM], zM = sc[DWQB_SC_ZM];
            out[0] = (w + (zp - pz) * yM + (py - yp) * zM) / sc[DWQB_SC_IW];
            out[1] = yM;
            out[2] = zM;
        }
        out[3] = sw * inv_t;
    }
    return 1;
}

namespace {
struct Shear_Extremes_Context {
    int first;
    int kind;
    int n;
    int per_thickness;
    double angle;
    double lo[5], hi[5];
};
} // namespace

int _Line_Shear_Extremes_Callback(DWQB_Line *line, int, void *context) {
    Shear_Extremes_Context *c = (Shear_Extremes_Context *)context;
    for (int i = 0; i < c->n; i++) {
        double s = -1 + 2.0 * i / (c->n - 1);
        double v[5];
        Get_DWQB_Line_Shear_Values(line, c->kind, v, s, c->angle, c->per_thickness);
        for (int k = 0; k < 5; k++) {
            if (c->first) {
                c->lo[k] = c->hi[k] = v[k];
            } else {
                c->lo[k] = Lesser(c->lo[k], v[k]);
                c->hi[k] = Greater(c->hi[k], v[k]);
            }
        }
        c->first = 0;
    }
    return 1;
}

// Extremes are those of evenly spaced stations, both ends included, so a peak between two stations
// is missed. Fewer than 2 stations would divide by zero in the callback and are replaced by 11,
// which lie 0.2 apart. With no line visited the results are zeros.
int Get_DWQB_Shear_Extremes(int kind, int n, double *out_min, double angle, double *out_max,
                            int per_thickness) {
    Shear_Extremes_Context c = {};
    c.first = 1;
    c.kind = kind;
    c.n = n < 2 ? 11 : n;
    c.per_thickness = per_thickness;
    c.angle = angle;
    DWQB_Visitor v = {};
    v.visit_line = _Line_Shear_Extremes_Callback;
    v.line_ctx = &c;
    Visit_DWQB_Model(&v);
    for (int k = 0; k < 5; k++) {
        if (out_min)
            out_min[k] = c.lo[k];
        if (out_max)
            out_max[k] = c.hi[k];
    }
    return 1;
}

// Factors for a normal force and the moments about the two principal axes. The point is taken from
// the centroid and turned into those axes: at dz = 100 with phi = 0 and i1 = 1e6, out[1] is 1e-4.
// A zero area or inertia leaves its factor at 0.
int Calc_DWQB_Normal_Stress_Coefficients(double *out, double y, double z) {
    if (!out)
        return 0;
    out[0] = out[1] = out[2] = 0;
    const double *rec = DWQB_State.section_rec;
    if (!rec)
        return 1;
    double A = rec[DWQB_P_A], yc = rec[DWQB_P_YC], zc = rec[DWQB_P_ZC], phi = rec[DWQB_P_PHI];
    double i1 = rec[DWQB_P_I1], i2 = rec[DWQB_P_I2];
    // Principal values given by the caller (a catalogue's) are those of the section: the
    // stresses must agree with them, not with the integration of the simplified model.
    if (DWQB_State.flag_word & DWQB_DEF_GIVEN_PRINCIPAL) {
        const double *v = DWQB_Values.value;
        A = v[DWQB_V_A], yc = v[DWQB_V_YC], zc = v[DWQB_V_ZC], phi = v[DWQB_V_PHI];
        i1 = v[DWQB_V_I1], i2 = v[DWQB_V_I2];
    }
    double dy = y - yc, dz = z - zc;
    if (phi != 0) {
        double c = cos(phi), s = sin(phi);
        double u = dy * c + dz * s, v = dz * c - dy * s;
        dy = u;
        dz = v;
    }
    if (A != 0)
        out[0] = 1 / A;
    if (i1 != 0)
        out[1] = dz / i1;
    if (i2 != 0)
        out[2] = -dy / i2;
    return 1;
}
