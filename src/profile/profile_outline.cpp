// Profile outlines: the model, its outline points through the thin-walled engine, the
// catalogue families, the oval of elliptical tubes and the shear areas by series.
#include "profile/profile_outline.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/memory.h"
#include "profile/outline_internal.h"
#include "profile/profile_catalogue.h"
#include "section/dwqb_model.h"
#include "section/dwqb_results.h"

// Builds cross-sections as midline nodes joined by plates with thickness, then has the section
// engine turn them into true outline points. The catalogue builder picks a node layout by family
// letter and fills it through the two setters; the setters also count how many lines meet at each
// node, and the load step uses that count to leave out unused nodes. The engine holds a single
// model, so each load replaces the section computed before. The oval solver supplies the arc
// joints for elliptical tubes. The shear areas need no outline and come straight from catalogue
// values and the series number.
static const double Degree = 0.017453292519943295;

// The caller owns the result and releases it with Free_Profile_Outline. One spare element is
// requested per array so that a count of zero still asks for a non-empty block. The arrays must
// start zeroed, because node degrees are counted up from 0 and point pointers are tested and freed
// later.
Profile_Outline *New_Profile_Outline(int node_count, int line_count) {
    if (node_count < 0 || line_count < 0)
        return nullptr;
    Profile_Outline *o = (Profile_Outline *)Mem_Calloc(__FILE__, __LINE__, "outline", 1, sizeof *o);
    if (!o)
        return nullptr;
    o->nodes = (Outline_Node *)Mem_Calloc(__FILE__, __LINE__, "outline", (size_t)node_count + 1,
                                          sizeof *o->nodes);
    o->lines = (Outline_Line *)Mem_Calloc(__FILE__, __LINE__, "outline", (size_t)line_count + 1,
                                          sizeof *o->lines);
    if (!o->nodes || !o->lines) {
        Free_Profile_Outline(o);
        return nullptr;
    }
    // The counts are set only once both arrays exist, so the failure path above frees an outline
    // with line_count 0 and visits no lines.
    o->node_count = node_count;
    o->line_count = line_count;
    return o;
}

int Set_Outline_Node(Profile_Outline *o, int index, double y, double z) {
    if (!o || index < 0 || index >= o->node_count)
        return 0;
    o->nodes[index].y = y;
    o->nodes[index].z = z;
    return 1;
}

// Returns 0 and changes nothing when the line or either node index is out of range. Each
// successful call raises the degree of both end nodes without taking back an earlier call, so set
// each line index once.
int Set_Outline_Line(Profile_Outline *o, int index, int start, int end, double sagitta,
                     double t_start, double t_end, double angle_start, double angle_end,
                     double r_left_start, double r_left_end, double r_right_start,
                     double r_right_end) {
    if (!o || index < 0 || index >= o->line_count || start < 0 || start >= o->node_count ||
        end < 0 || end >= o->node_count)
        return 0;
    Outline_Line *l = &o->lines[index];
    l->start = start;
    l->end = end;
    l->sagitta = sagitta;
    l->t_start = t_start;
    l->t_end = t_end;
    l->angle_start = angle_start;
    l->angle_end = angle_end;
    l->r_left_start = r_left_start;
    l->r_left_end = r_left_end;
    l->r_right_start = r_right_start;
    l->r_right_end = r_right_end;
    o->nodes[start].degree++;
    o->nodes[end].degree++;
    return 1;
}

static void _Free_Points(Outline_Line *l) {
    Mem_Free(__FILE__, __LINE__, "outline", l->point_y);
    Mem_Free(__FILE__, __LINE__, "outline", l->point_z);
    // Clearing the pointers and the count lets the same line be filled again by the next point
    // calculation or freed later with the outline.
    l->point_y = l->point_z = nullptr;
    l->point_count = 0;
}

void Free_Profile_Outline(Profile_Outline *o) {
    if (!o)
        return;
    for (int i = 0; o->lines && i < o->line_count; ++i)
        _Free_Points(&o->lines[i]);
    Mem_Free(__FILE__, __LINE__, "outline", o->nodes);
    Mem_Free(__FILE__, __LINE__, "outline", o->lines);
    Mem_Free(__FILE__, __LINE__, "outline", o);
}

int Load_Outline_Into_Engine(const Profile_Outline *o) {
    if (!o)
        return 0;
    Clear_DWQB_Model();
    // Nodes without lines are skipped, but the others keep their outline index as engine number,
    // so line ends need no renumbering.
    for (int i = 0; i < o->node_count; ++i)
        if (o->nodes[i].degree != 0)
            Add_DWQB_Node(i, o->nodes[i].y, o->nodes[i].z);
    for (int i = 0; i < o->line_count; ++i) {
        const Outline_Line *l = &o->lines[i];
        // The plate data pairs the radii by end (left and right at the start, then left and right
        // at the end), while the outline stores them by side. Angles change from degrees to
        // radians here.
        Line_Plate_Data p = {l->t_start,
                             l->t_end,
                             l->sagitta,
                             l->angle_start * Degree,
                             l->angle_end * Degree,
                             l->r_left_start,
                             l->r_right_start,
                             l->r_left_end,
                             l->r_right_end};
        Add_DWQB_Line(i, 0, l->start, l->end, &p);
    }
    // The outline points come from the outline path of the computation, whatever the
    // section definition of the previous section asked for.
    int32_t flags = DWQB_Definition.flags;
    DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
    int status = Recalc_DWQB_Section();
    DWQB_Definition.flags = flags;
    return status == DWQB_OK ? 1 : 0;
}

// Points of one present segment: k points at u = -1 + j·2/k.
static int _Segment_Points(const DWQB_Outline_Segment *s, int index) {
    // A segment counts only with bit 0x10000000 set and bit 0x80000000 clear.
    if (!(s->flags & 0x10000000u) || (s->flags & 0x80000000u))
        return 0;
    if (!(s->flags & 0x20000000u) || s->n_sub < 2)
        return 1;
    // Segments 2 and 7 get twice the subdivision: n_sub = 8 gives 16 points there and 8 in the
    // others.
    return index == 2 || index == 7 ? 2 * s->n_sub : s->n_sub;
}

// Replaces the points of every line and widens one bounding box over all of them. A line without
// engine results, or whose arrays cannot be allocated, is left with no points while the others
// continue. The bounds are written only when at least one point exists.
int Calc_Profile_Outline_Points(Profile_Outline *o) {
    if (!o)
        return 0;
    Load_Outline_Into_Engine(o);
    bool first = true;
    for (int i = 0; i < o->line_count; ++i) {
        Outline_Line *l = &o->lines[i];
        _Free_Points(l);
        // Lines were loaded under their outline index, so the same index finds their results.
        const DWQB_Outline_Segment *seg = Find_DWQB_Line_Outline(i);
        if (!seg)
            continue;
        // The first pass over the ten segments only counts, so that the arrays can be allocated at
        // exact size; the second pass must use the same count function to stay inside them.
        int n = 0;
        for (int k = 0; k < 10; ++k)
            n += _Segment_Points(&seg[k], k);
        if (n == 0)
            continue;
        l->point_y = (double *)Mem_Malloc(__FILE__, __LINE__, "outline", sizeof(double) * n);
        l->point_z = (double *)Mem_Malloc(__FILE__, __LINE__, "outline", sizeof(double) * n);
        if (!l->point_y || !l->point_z) {
            _Free_Points(l);
            continue;
        }
        for (int k = 0; k < 10; ++k) {
            int m = _Segment_Points(&seg[k], k);
            for (int j = 0; j < m; ++j) {
                double y, z;
                // The parameter runs from -1 in steps of 2/m and stops short of 1: m = 4 gives -1,
                // -0.5, 0 and 0.5. A segment with one point gives only its start.
                Get_DWQB_Outline_Points(-1 + j * 2.0 / m, &seg[k], &y, &z);
                l->point_y[l->point_count] = y;
                l->point_z[l->point_count] = z;
                l->point_count++;
                // The first point seeds all four bounds, so a section lying entirely away from the
                // origin does not get 0 as a false limit.
                if (first) {
                    o->y_min = o->y_max = y;
                    o->z_min = o->z_max = z;
                    first = false;
                }
                o->y_min = fmin(o->y_min, y);
                o->y_max = fmax(o->y_max, y);
                o->z_min = fmin(o->z_min, z);
                o->z_max = fmax(o->z_max, z);
            }
        }
    }
    return 1;
}

// ---------------------------------------------------------------- oval

static void _Oval_Point(double a, double b, double c, double *r, double *f) {
    *r = a / b * sqrt(fmax(b * b - c * c, 0.0));
    // Radius from sagitta and half chord, (s² + k²) / (2s): the side arc has s = b - c and k = r,
    // the end arc below has s = a - r and k = c. The value f is zero when the lines from both arc
    // centres to the joint are parallel, so the arcs meet without a kink.
    double Rb = ((b - c) * (b - c) + *r * *r) / (2 * (b - c));
    double Ra = ((a - *r) * (a - *r) + c * c) / (2 * (a - *r));
    *f = (Rb - (b - c)) * (Ra - (a - *r)) - c * *r;
}

// Secant iteration; it stops when two function values agree (or one is not a number), at
// the latest after 100 steps.
void Calc_Oval_Tangent_Point(double a, double b, double *c_out, double *r_out, double *bc_out,
                             double *ar_out) {
    // Two starting guesses for c, both inside the half axis b. For a circle (a = b) both radii
    // equal a and f vanishes, up to rounding, for any c.
    double cA = 0.8 * b, cB = 0.7 * b, rA, rB, fA, fB;
    _Oval_Point(a, b, cA, &rA, &fA);
    _Oval_Point(a, b, cB, &rB, &fB);
    double c = cB, r = rB;
    for (int step = 0; step < 100 && fB != fA && !std::isnan(fA) && !std::isnan(fB); ++step) {
        // The zero of the straight line through both points; the loop condition has already ruled
        // out a zero divisor.
        double cN = (cB * fA - cA * fB) / (fA - fB), rN, fN;
        _Oval_Point(a, b, cN, &rN, &fN);
        c = cN, r = rN;
        if (std::isnan(fN))
            break;
        // Keeps the older point whose function value is nearer to the new one and replaces the
        // other.
        if (fabs(fB - fN) <= fabs(fA - fN))
            cA = cN, rA = rN, fA = fN;
        else
            cB = cN, rB = rN, fB = fN;
    }
    if (c_out)
        *c_out = c;
    if (r_out)
        *r_out = r;
    if (bc_out)
        *bc_out = b - c;
    if (ar_out)
        *ar_out = a - r;
}

// ---------------------------------------------------------------- catalogue families

struct _Slope {
    double z_tip, z_web, t_tip, t_web, alpha;
};

// Midline heights and thicknesses of a flange with one sloping face. s_f is the slope in percent,
// L the length from tip to web, and q the fraction of L from the tip at which the nominal t_f
// applies. For s_f = 14, t_f = 1, L = 5 and q = 0.5, z_tip is about 0.326 and z_web 0.674, with
// thicknesses 0.653 and 1.352 and alpha near 3.99 degrees.
static _Slope _Flange_Slope(double s_f, double t_f, double L, double q) {
    _Slope s;
    if (s_f > 0) {
        // Half the slope angle, because the midline between a level face and a sloping one tilts
        // half as much.
        double phi = atan2(s_f, 100) / 2;
        s.z_tip = t_f / 2 - q * tan(phi) * L;
        s.z_web = t_f / 2 + (1 - q) * tan(phi) * L;
        s.t_tip = 2 * s.z_tip / cos(phi);
        s.t_web = 2 * s.z_web / cos(phi);
        s.alpha = phi * 57.29577951308232;
    } else {
        s.z_tip = s.z_web = t_f / 2;
        s.t_tip = s.t_web = t_f;
        s.alpha = 0;
    }
    return s;
}

Profile_Outline *_Build_Oval_Outline(double h, double b, double t) {
    Profile_Outline *o = New_Profile_Outline(4, 4);
    if (!o)
        return nullptr;
    // Half axes of the wall's midline, not of the outer surface. The sagittas A - r and B - c
    // below carry the arcs from the joints out to these half axes.
    double A = (h - t) / 2, B = (b - t) / 2, c, r;
    Calc_Oval_Tangent_Point(A, B, &c, &r, nullptr, nullptr);
    Set_Outline_Node(o, 0, b / 2 + c, h / 2 + r);
    Set_Outline_Node(o, 1, b / 2 - c, h / 2 + r);
    Set_Outline_Node(o, 2, b / 2 - c, h / 2 - r);
    Set_Outline_Node(o, 3, b / 2 + c, h / 2 - r);
    Set_Outline_Line(o, 0, 0, 1, -(A - r), t, t, 0, 0, 0, 0, 0, 0);
    Set_Outline_Line(o, 1, 1, 2, -(B - c), t, t, 0, 0, 0, 0, 0, 0);
    Set_Outline_Line(o, 2, 2, 3, -(A - r), t, t, 0, 0, 0, 0, 0, 0);
    Set_Outline_Line(o, 3, 3, 0, -(B - c), t, t, 0, 0, 0, 0, 0, 0);
    return o;
}

Profile_Outline *_Build_Circle_Outline(double D, double t) {
    Profile_Outline *o = New_Profile_Outline(2, 2);
    if (!o)
        return nullptr;
    Set_Outline_Node(o, 0, D - t / 2, D / 2);
    Set_Outline_Node(o, 1, t / 2, D / 2);
    // Each line is a half circle, so its sagitta equals the midline radius: D = 10 and t = 1 put
    // the nodes at y = 9.5 and 0.5 with sagitta -4.5.
    Set_Outline_Line(o, 0, 0, 1, -(D - t) / 2, t, t, 0, 0, 0, 0, 0, 0);
    Set_Outline_Line(o, 1, 1, 0, -(D - t) / 2, t, t, 0, 0, 0, 0, 0, 0);
    return o;
}

Profile_Outline *Build_Profile_Outline(const Catalogue_Profile *p) {
    if (!p)
        return nullptr;
    const float *v = p->values;
    const double h = v[0], b = v[1], tw = v[2], tf = v[3];
    // Negative radii are taken as 0, a sharp corner.
    const double r1 = fmax(v[26], 0.0), r2 = fmax(v[27], 0.0), r3 = fmax(v[28], 0.0);
    const double sf = v[37], sw = v[38];
    Profile_Outline *o = nullptr;
    switch (p->family) {
    case 'D': {
        _Slope s = _Flange_Slope(sf, tf, b / 2, 0.5);
        if (!(o = New_Profile_Outline(6, 5)))
            return nullptr;
        Set_Outline_Node(o, 0, b, s.z_tip);
        Set_Outline_Node(o, 1, b / 2, s.z_web);
        Set_Outline_Node(o, 2, 0, s.z_tip);
        Set_Outline_Node(o, 3, b, h - s.z_tip);
        Set_Outline_Node(o, 4, b / 2, h - s.z_web);
        Set_Outline_Node(o, 5, 0, h - s.z_tip);
        // Each flange is split at the web so that both halves and the web share a node. Mirrored
        // halves swap the left and right radii and change the sign of the end cut.
        Set_Outline_Line(o, 0, 0, 1, 0, s.t_tip, s.t_web, s.alpha, 0, 0, 0, r2, r1);
        Set_Outline_Line(o, 1, 2, 1, 0, s.t_tip, s.t_web, -s.alpha, 0, r2, r1, 0, 0);
        Set_Outline_Line(o, 2, 1, 4, 0, tw, tw, 0, 0, r1, r1, r1, r1);
        Set_Outline_Line(o, 3, 3, 4, 0, s.t_tip, s.t_web, -s.alpha, 0, r2, r1, 0, 0);
        Set_Outline_Line(o, 4, 5, 4, 0, s.t_tip, s.t_web, s.alpha, 0, 0, 0, r2, r1);
        return o;
    }
    case 'T': {
        _Slope s = _Flange_Slope(sf, tf, b / 2, 0.5);
        // Half the thickness change over the web length, so tw holds at mid-length. With sw = 2, a
        // web length of 9.5 and tw = 1, d is 0.19 and the web runs from 1.19 at the flange to 0.81
        // at the foot.
        double d = sw > 0 ? (h - s.z_web) * 0.01 * sw : 0;
        if (!(o = New_Profile_Outline(4, 3)))
            return nullptr;
        Set_Outline_Node(o, 0, b, s.z_tip);
        Set_Outline_Node(o, 1, b / 2, s.z_web);
        Set_Outline_Node(o, 2, 0, s.z_tip);
        Set_Outline_Node(o, 3, b / 2, h);
        Set_Outline_Line(o, 0, 0, 1, 0, s.t_tip, s.t_web, s.alpha, 0, 0, 0, r2, r1);
        Set_Outline_Line(o, 1, 2, 1, 0, s.t_tip, s.t_web, -s.alpha, 0, r2, r1, 0, 0);
        Set_Outline_Line(o, 2, 1, 3, 0, tw + d, tw - d, 0, 0, r1, r3, r1, r3);
        return o;
    }
    case 'U': {
        double L = b - tw / 2, q;
        // The catalogue's lengths are cm: deep channels begin above 300 mm.
        if ((p->series == 15 || p->series == 54) && h * 10 > 300)
            q = 0.5;
        else if (p->series == 16)
            q = 0.5;
        else
            q = L == 0 ? 0.5 : (b / 2) / L;
        // By default tf applies at b/2 from the tip: b = 10 and tw = 1 give L = 9.5 and q of about
        // 0.526. The deep and series 16 channels use the middle of L instead.
        _Slope s = _Flange_Slope(sf, tf, L, q);
        if (!(o = New_Profile_Outline(4, 3)))
            return nullptr;
        Set_Outline_Node(o, 0, 0, s.z_tip);
        Set_Outline_Node(o, 1, L, s.z_web);
        Set_Outline_Node(o, 2, L, h - s.z_web);
        Set_Outline_Node(o, 3, 0, h - s.z_tip);
        Set_Outline_Line(o, 0, 0, 1, 0, s.t_tip, s.t_web, -s.alpha, 0, r2, r1, 0, 0);
        Set_Outline_Line(o, 1, 1, 2, 0, tw, tw, 0, 0, r1, r1, 0, 0);
        // This flange runs from web to tip, so thicknesses, cut and radii are given in the reverse
        // order of the first one.
        Set_Outline_Line(o, 2, 2, 3, 0, s.t_web, s.t_tip, 0, s.alpha, r1, r2, 0, 0);
        return o;
    }
    case 'Z':
        if (!(o = New_Profile_Outline(4, 3)))
            return nullptr;
        Set_Outline_Node(o, 0, b, tf / 2);
        Set_Outline_Node(o, 1, b / 2, tf / 2);
        Set_Outline_Node(o, 2, b / 2, h - tf / 2);
        Set_Outline_Node(o, 3, 0, h - tf / 2);
        Set_Outline_Line(o, 0, 0, 1, 0, tf, tf, 0, 0, 0, 0, r2, r1);
        Set_Outline_Line(o, 1, 1, 2, 0, tw, tw, 0, 0, 0, r1, r1, 0);
        Set_Outline_Line(o, 2, 2, 3, 0, tf, tf, 0, 0, r1, r2, 0, 0);
        return o;
    case 'L': {
        // Both legs take their thickness from tw. Only series 60 also rounds the other side, with
        // r2 at the free ends and r3 at the corner.
        double t = tw, o2 = p->series == 60 ? r2 : 0, o3 = p->series == 60 ? r3 : 0;
        if (!(o = New_Profile_Outline(3, 2)))
            return nullptr;
        Set_Outline_Node(o, 0, b - t / 2, 0);
        Set_Outline_Node(o, 1, b - t / 2, h - t / 2);
        Set_Outline_Node(o, 2, 0, h - t / 2);
        Set_Outline_Line(o, 0, 0, 1, 0, t, t, 0, 0, r2, r1, o2, o3);
        Set_Outline_Line(o, 1, 1, 2, 0, t, t, 0, 0, r1, r2, o3, o2);
        return o;
    }
    case 'R': {
        double t = tw;
        if (!(o = New_Profile_Outline(4, 4)))
            return nullptr;
        Set_Outline_Node(o, 0, b - t / 2, t / 2);
        Set_Outline_Node(o, 1, t / 2, t / 2);
        Set_Outline_Node(o, 2, b - t / 2, h - t / 2);
        Set_Outline_Node(o, 3, t / 2, h - t / 2);
        Set_Outline_Line(o, 0, 1, 0, 0, t, t, 0, 0, r2, r2, r1, r1);
        Set_Outline_Line(o, 1, 0, 2, 0, t, t, 0, 0, r2, r2, r1, r1);
        Set_Outline_Line(o, 2, 1, 3, 0, t, t, 0, 0, r1, r1, r2, r2);
        Set_Outline_Line(o, 3, 3, 2, 0, t, t, 0, 0, r1, r1, r2, r2);
        return o;
    }
    case 'K':
        return _Build_Circle_Outline(h, tw);
    case 'E':
        // The oval takes its wall thickness from tf, the circle from tw.
        return _Build_Oval_Outline(h, b, tf);
    case 'F':
        if (!(o = New_Profile_Outline(2, 1)))
            return nullptr;
        Set_Outline_Node(o, 0, 0, h / 2);
        Set_Outline_Node(o, 1, b, h / 2);
        // A flat is one line across the width at half height, with the full height as its
        // thickness.
        Set_Outline_Line(o, 0, 0, 1, 0, h, h, 0, 0, 0, 0, 0, 0);
        return o;
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------- shear areas

static bool _In(int n, std::initializer_list<int> list) {
    for (int k : list)
        if (k == n)
            return true;
    return false;
}

// Results are in squared catalogue length units, and any output pointer may be null. The branches
// cover series 1 to 60 without overlap; any other series, or a null profile, gives zeros and
// returns 0.
int Calc_Profile_Shear_Areas(const Catalogue_Profile *p, double *web_area, double *shear_y,
                             double *shear_z) {
    double aw = 0, ay = 0, az = 0;
    int known = 0;
    if (p) {
        const float *v = p->values;
        const double h = v[0], b = v[1], tw = v[2], tf = v[3], A = v[4], r = v[26];
        const int n = p->series;
        known = 1;
        if ((n >= 1 && n <= 14) || (n >= 35 && n <= 40) || _In(n, {45, 46, 47, 53, 58})) {
            // With h = 20, b = 10, tw = 0.56, tf = 0.85, r = 1.2 and A = 28.5 this gives aw =
            // 10.25, ay = 17 and az = 14.02.
            aw = tw * (h - 2 * tf), ay = 2 * b * tf, az = A - 2 * b * tf + (tw + 2 * r) * tf;
        } else if ((n >= 15 && n <= 18) || _In(n, {34, 54, 55, 59})) {
            // As above, but with a single fillet radius, since the web has a flange on one side
            // only.
            aw = tw * (h - 2 * tf), ay = 2 * b * tf, az = A - 2 * b * tf + (tw + r) * tf;
        } else if ((n >= 19 && n <= 23) || _In(n, {48, 49, 50})) {
            aw = tw * (h - tf), ay = b * tf, az = A - b * tf + (tw + 2 * r) * tf / 2;
        } else if (_In(n, {24, 25, 41, 44})) {
            // The factor is 2/π, the same in both directions for a round tube; web_area stays 0.
            ay = az = 0.6366197723677421 * A;
        } else if (_In(n, {26, 27, 28, 29, 31, 42, 43})) {
            // Splits A in proportion to width and height: A = 30, b = 10 and h = 20 give 10 and
            // 20. The test avoids dividing by zero.
            ay = b + h != 0 ? A * b / (b + h) : 0;
            az = b + h != 0 ? A * h / (b + h) : 0;
        } else if (_In(n, {32, 33, 51, 52, 60})) {
            // Series 30, 56 and 57 further down count as known although all three areas stay 0, so
            // a return of 1 does not promise non-zero values.
            ay = b * tf, az = h * tf;
        } else if (!_In(n, {30, 56, 57})) {
            known = 0;
        }
    }
    if (web_area)
        *web_area = aw;
    if (shear_y)
        *shear_y = ay;
    if (shear_z)
        *shear_z = az;
    return known;
}
