// The check of a weld group: the line cross-section about its own centroid, the design
// forces distributed to the lines, the stresses at every end point and the weld check of
// every end point as a weld connection, with the report.
//
// The distribution works about the centroid of the line section. The design forces act
// at the profile's centroid, so the moments are first carried over to the line section's
// centroid (M_w = M - N e), and each line keeps its own moments from its own moments of
// area while the parallel-axis shares reach it as normal force (or, for shear, through
// its whole share of the group's moments of area): otherwise the lines would take the
// parallel-axis part twice and the forces would no longer add up to the design forces.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/run_memory.h"
#include "fastener/fastener_internal.h"
#include "fastener/weld.h"
#include "fastener/weld_connection.h"
#include "fastener/weld_group_internal.h"
#include "material/partial_factors.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

static const double Degree = M_PI / 180.0;

static bool _Nonzero(double x) {
    return std::fabs(x) > 0.001;
}

// std::fmax as the C library gives it (a NaN yields to the other value, of two NaNs the
// first is kept, of two equal values the second), without the call.
static double _Larger(double x, double y) {
    if (std::isnan(y))
        return x;
    if (std::isnan(x))
        return y;
    return x > y ? x : y;
}

static bool _Is_I_Like(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

static void _Indent(double cm) {
    _Shift_Oli_Indent(cm);
}

static void _Tabs(int kind, const double *positions, int count) {
    Set_Oli_Tab_Stops(kind, nullptr, positions, count);
}

// The slots in the order of their numbers 1..12; then any present slot that carries no
// such number, so that no present weld stays unchecked.
static int _Check_Order(const Weld_Group_Check *g, const _Weld_Group_Work *w, int order[]) {
    int n = 0;
    bool taken[WELD_GROUP_SLOTS] = {};
    for (int number = 1; number <= 12; ++number) {
        int slot = _Weld_Slot_Of_Number(g, w, number);
        if (slot < 0 || taken[slot])
            continue;
        taken[slot] = true;
        order[n++] = slot;
    }
    for (int slot = 0; slot < WELD_GROUP_SLOTS; ++slot)
        if (w->line[slot].present && !taken[slot])
            order[n++] = slot;
    return n;
}

static bool _Mirror(const _Weld_Group_Work *w, int slot) {
    return w->symmetric && _Weld_Mirror_Slot(slot) >= 0;
}

// In the symmetric case the outer and flange lines show their first point only.
static bool _First_Point_Only(const _Weld_Group_Work *w, int slot) {
    return w->symmetric && (slot == 0 || slot == 1 || slot == 3 || slot == 4);
}

static bool _Point_Has_Stress(const _Weld_Line *L, int k) {
    return L->pz[k] >= 0.0 &&
           (_Nonzero(L->sigma[k]) || _Nonzero(L->tau_y[k]) || _Nonzero(L->tau_z[k]));
}

static void _Siehe(const Weld_Group_Check *g, const _Weld_Group_Work *w, FILE *list, int slot) {
    Write_Oli_Text(list, "╬tsiehe %s %d", w->word, g->numbers[_Weld_Mirror_Slot(slot)]);
}

// The symmetric simplification: a symmetric group of an I-like section under forces that
// leave the symmetry alone (no M_z, V_y or M_x worth the name).
static bool _Symmetric_Shape(const Weld_Group_Check *g) {
    if (!_Is_I_Like(g->profile.type) || g->no_symmetry || g->mode == WELD_GROUP_SPLIT)
        return false;
    if (g->all_round)
        return true;
    static const int pairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};
    for (const auto &pair : pairs) {
        if (std::fabs(g->a[pair[0]] - g->a[pair[1]]) > 0.01 ||
            std::fabs(g->lengths[pair[0]] - g->lengths[pair[1]]) > 0.01)
            return false;
    }
    return true;
}

static bool _Symmetric_Forces(const double *f) {
    return !(std::fabs(f[WG_M_Z]) * 1e-6 >= 0.01 || std::fabs(f[WG_V_Y]) * 0.001 >= 0.01 ||
             std::fabs(f[WG_M_X]) * 1e-6 >= 0.01);
}

static bool _Symmetric(const Weld_Group_Check *g, const double *f) {
    return _Symmetric_Shape(g) && _Symmetric_Forces(f);
}

// Line table of step 3 (without a sketch).
static void _Line_Table(const Weld_Group_Check *g, const _Weld_Group_Work *w, FILE *list,
                        int level) {
    const char *P = Oli_Line_Prefix;
    static const double tabs[2] = {1.5, 4.0};
    _Tabs(2, tabs, 2);
    Write_Oli_Text(list, w->line_mode ? "%s╬HQuerschnittslinien:\n" : "%s╬HSchweißnähte:\n", P);
    if (level >= 2)
        _Indent(0.3);
    for (int n = 1; n <= 12; ++n) {
        // A round weld is listed by its slot.
        int slot = w->round ? (n == 1 ? 0 : -1) : _Weld_Slot_Of_Number(g, w, n);
        if (slot < 0)
            continue;
        const _Weld_Line *L = &w->line[slot];
        double a = L->present ? L->a : (g->all_round ? g->a[L->slot.part] : g->a[slot]);
        if (!L->present && !(a > 0.1))
            continue;
        Write_Oli_Text(list, "%s%s %d: ", P, w->word, g->numbers[slot]);
        if (_Mirror(w, slot))
            _Siehe(g, w, list, slot);
        else
            Write_Oli_Text(list, "╬ta╬\\w╬r = %.1lf mm╬tl╬\\w╬r = %.1lf mm", a,
                           L->present ? L->l : 0.0);
        Write_Oli_Text(list, "\n");
    }
    if (level >= 2) {
        _Indent(-0.3);
        Add_Oli_Vertical_Space(0.3);
    }
}

// Points of a round weld: the directions of the largest bending and shear stresses.
static void _Round_Points(const Weld_Group_Check *g, _Weld_Group_Work *w, const double *f) {
    _Weld_Line *L = &w->line[0];
    if (!L->present)
        return;
    double R = g->profile.h / 2.0, zs = w->z_s;
    for (int k = 0; k < WELD_LINE_POINTS; ++k) {
        L->py[k] = 0.0;
        L->pz[k] = -1.0;
    }
    double My = f[WG_M_Y], Mz = f[WG_M_Z], Vy = f[WG_V_Y], Vz = f[WG_V_Z];
    double M = std::hypot(My, Mz), V = std::hypot(Vy, Vz);
    if (M * 1e-6 > 0.001) {
        for (int k = 0; k < 2; ++k) {
            double sign = k == 0 ? 1.0 : -1.0;
            L->py[k] = sign * R * -Mz / M;
            L->pz[k] = zs + sign * R * My / M;
        }
    }
    if (V * 0.001 > 0.001) {
        for (int k = 2; k < 4; ++k) {
            double sign = k == 2 ? 1.0 : -1.0;
            L->py[k] = sign * R * Vz / V;
            L->pz[k] = zs + sign * R * -Vy / V;
        }
    }
    if (!(M * 1e-6 > 0.001) && !(V * 0.001 > 0.001))
        for (int k = 0; k < 4; ++k) {
            L->py[k] = 0.0;
            L->pz[k] = zs;
        }
}

static void _Design_Forces_Line(FILE *list, const double *F) {
    static const char *const formats[6] = {"N╬\\Ed╬r = %.2lf kN",   "M╬\\y,Ed╬r = %.2lf kNm",
                                           "V╬\\z,Ed╬r = %.2lf kN", "M╬\\z,Ed╬r = %.2lf kNm",
                                           "V╬\\y,Ed╬r = %.2lf kN", "M╬\\x,Ed╬r = %.2lf kNm"};
    static const int index[6] = {WG_N, WG_M_Y, WG_V_Z, WG_M_Z, WG_V_Y, WG_M_X};
    Write_Oli_Text(list, "%s", Oli_Line_Prefix);
    bool first = true;
    for (int i = 0; i < 6; ++i) {
        double value = F[index[i]];
        if (!_Nonzero(value))
            continue;
        if (!first)
            Write_Oli_Text(list, ",  ");
        Write_Oli_Text(list, formats[i], value);
        first = false;
    }
    Write_Oli_Text(list, "\n");
}

// Distribution of N, M_y, M_z (and in modes 1 and 2 V_y, V_z) to the lines, and the
// stresses at their points. 1 when the line forces do not reproduce the design forces.
static int _Distribute(const Weld_Group_Check *g, _Weld_Group_Work *w, const double *f, double M_wy,
                       double M_wz, FILE *list, int level, int detail) {
    const char *P = Oli_Line_Prefix;
    double N = f[WG_N], Vy = f[WG_V_Y], Vz = f[WG_V_Z];
    bool shear = g->mode != WELD_GROUP_CONVENTIONAL;
    double fac = g->mode == WELD_GROUP_STIFFNESS ? 0.0 : 1.0;
    double D = w->I_y * w->I_z - w->I_yz * w->I_yz;
    double Sy = 0.0, Sz = 0.0, Syz = 0.0;
    double Iy[WELD_GROUP_SLOTS], Iz[WELD_GROUP_SLOTS], Iyz[WELD_GROUP_SLOTS];
    // The lines' shares of the moments of area distribute the shear alone.
    for (int i = 0; shear && i < w->line_count; ++i) {
        _Weld_Line *L = &w->line[i];
        if (!L->present)
            continue;
        double yi = L->y - w->dy, zi = L->z - w->dz;
        Iy[i] = L->I_y0 + fac * L->A * zi * zi;
        Iz[i] = L->I_z0 + fac * L->A * yi * yi;
        Iyz[i] = L->I_yz0 + fac * L->A * yi * zi;
        Sy += Iy[i];
        Sz += Iz[i];
        Syz += Iyz[i];
    }
    double D2 = Sy * Sz - Syz * Syz, Smax = std::fmax(Sy, Sz);
    // The group's values are read once: the loop writes the lines' forces and stresses alone.
    const double dy = w->dy, dz = w->dz, z_s = w->z_s;
    const double I_y = w->I_y, I_z = w->I_z, I_yz = w->I_yz;
    const double s_A = w->A > 0.0 ? N / w->A : 0.0;
    const bool stiff = _Nonzero(D), no_product = _Nonzero(I_yz) == false;
    for (int i = 0; i < w->line_count; ++i) {
        _Weld_Line *L = &w->line[i];
        if (!L->present)
            continue;
        double yi = L->y - dy, zi = L->z - dz;
        L->N = L->M_y = L->M_z = L->V_y = L->V_z = 0.0;
        if (stiff) {
            double b = (M_wy * (I_z * zi - I_yz * yi) + M_wz * (I_yz * zi - I_y * yi)) / D;
            L->N = L->A * (s_A + b);
            L->M_y = (M_wz * (I_yz * L->I_y0 - I_y * L->I_yz0) +
                      M_wy * (I_z * L->I_y0 - I_yz * L->I_yz0)) /
                     D;
            L->M_z = (M_wy * (I_yz * L->I_z0 - I_z * L->I_yz0) +
                      M_wz * (I_y * L->I_z0 - I_yz * L->I_yz0)) /
                     D;
        } else if (no_product) {
            // A group without stiffness about one axis (a single line, lines in one row)
            // still carries N and the moment about the other axis; a moment about the weak
            // axis is left to the equilibrium check below.
            double s = s_A;
            if (_Nonzero(I_y)) {
                s += M_wy * zi / I_y;
                L->M_y = M_wy * L->I_y0 / I_y;
            }
            if (_Nonzero(I_z)) {
                s -= M_wz * yi / I_z;
                L->M_z = M_wz * L->I_z0 / I_z;
            }
            L->N = L->A * s;
        }
        if (shear) {
            if (_Nonzero(D2)) {
                L->V_y = (Vz * (Iyz[i] * Sz - Iz[i] * Syz) + Vy * (Iz[i] * Sy - Iyz[i] * Syz)) / D2;
                L->V_z = (Vy * (Iyz[i] * Sy - Syz * Iy[i]) + Vz * (Sz * Iy[i] - Iyz[i] * Syz)) / D2;
            } else if (_Nonzero(Smax)) {
                if (_Nonzero(Iz[i] / Smax))
                    L->V_y = Vy * Iz[i] / Smax;
                if (_Nonzero(Iy[i] / Smax))
                    L->V_z = Vz * Iy[i] / Smax;
            }
        }
        // The line's own stresses from N and the shears are the same at each of its points.
        // Without distributed shear V_y and V_z are +0, and +0 over the area is the zero of
        // the area's sign.
        const bool area = _Nonzero(L->A);
        const double s_N = area ? L->N / L->A : 0.0;
        double t_y = 0.0, t_z = 0.0;
        if (area && shear) {
            t_y = L->V_y / L->A;
            t_z = L->V_z / L->A;
        } else if (area) {
            t_y = t_z = std::copysign(0.0, L->A);
        }
        const bool bending_y = _Nonzero(L->I_y0), bending_z = _Nonzero(L->I_z0);
        const double line_z = L->z, line_y = L->y, M_y = L->M_y, M_z = L->M_z;
        const double I_y0 = L->I_y0, I_z0 = L->I_z0;
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            if (L->pz[k] < 0.0)
                continue;
            double s = s_N;
            if (bending_y)
                s += (L->pz[k] - line_z - z_s) * M_y / I_y0;
            if (bending_z)
                s -= (L->py[k] - line_y) * M_z / I_z0;
            L->sigma[k] = s;
            if (area) {
                L->tau_y[k] = t_y;
                L->tau_z[k] = t_z;
            }
        }
    }
    if (detail && list && level >= 1) {
        if (level >= 2)
            Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬HSchnittgrößenverteilung:\n", P);
        if (level >= 2)
            _Indent(0.3);
        double p = Get_Oli_Left_Indent() / 0.3;
        double tabs[6];
        for (int t = 0; t < 6; ++t)
            tabs[t] = p + 7.0 + 14.0 * t;
        _Tabs(1, tabs, 6);
        for (int n = 1; n <= 12; ++n) {
            int slot = _Weld_Slot_Of_Number(g, w, n);
            if (slot < 0 || !w->line[slot].present)
                continue;
            const _Weld_Line *L = &w->line[slot];
            double values[5] = {L->N * 0.001, L->M_y * 1e-6, L->M_z * 1e-6, L->V_y * 0.001,
                                L->V_z * 0.001};
            bool any = false;
            for (double v : values)
                any = any || _Nonzero(v);
            if (!any)
                continue;
            Write_Oli_Text(list, "%s%s %d: ", P, w->word, n);
            if (_Mirror(w, slot)) {
                _Siehe(g, w, list, slot);
            } else {
                static const char *const formats[5] = {
                    "╬tN╬\\w╬r = %.2lf kN ", "╬tM╬\\y,w╬r = %.2lf kNm ", "╬tM╬\\z,w╬r = %.2lf kNm ",
                    "╬tV╬\\y,w╬r = %.2lf kN ", "╬tV╬\\z,w╬r = %.2lf kN "};
                for (int v = 0; v < 5; ++v)
                    if (_Nonzero(values[v]))
                        Write_Oli_Text(list, formats[v], values[v]);
            }
            Write_Oli_Text(list, "\n");
        }
        if (level >= 2)
            _Indent(-0.3);
    }
    // The line forces about the profile's centroid must give the design forces.
    double sN = 0.0, sMy = 0.0, sMz = 0.0, sVy = 0.0, sVz = 0.0;
    for (int i = 0; i < w->line_count; ++i) {
        const _Weld_Line &L = w->line[i];
        if (!L.present)
            continue;
        sN += L.N;
        sMy += L.M_y + L.z * L.N;
        sMz += L.M_z - L.y * L.N;
        sVy += L.V_y;
        sVz += L.V_z;
    }
    bool moments = std::fabs(sN - N) * 0.001 > 0.001 || std::fabs(sMy - f[WG_M_Y]) * 1e-6 > 0.001 ||
                   std::fabs(sMz - f[WG_M_Z]) * 1e-6 > 0.001;
    bool shears =
        shear && (std::fabs(sVy - Vy) * 0.001 > 0.001 || std::fabs(sVz - Vz) * 0.001 > 0.001);
    if (!moments && !shears)
        return 0;
    if (list) {
        if (moments)
            Write_Oli_Text(list, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n", P,
                           Get_Not_Ok_Mark());
        if (shears)
            Write_Oli_Text(list, "%sQuerkräfte können nicht aufgenommen werden, %s\n", P,
                           Get_Not_Ok_Mark());
        Add_Oli_Vertical_Space(0.3);
    }
    return 1;
}

// Step 9.1: the end points of the lines.
static void _Report_Points(const Weld_Group_Check *g, const _Weld_Group_Work *w, FILE *list,
                           double p) {
    const char *P = Oli_Line_Prefix;
    double tabs[3] = {p + 7.0, p + 13.0, p + 27.0};
    Add_Oli_Vertical_Space(0.3);
    _Tabs(1, tabs, 3);
    Write_Oli_Text(list, "%s╬HEndpunkte der %s", P, w->plural);
    Write_Oli_Text(list, ":\n");
    _Indent(0.3);
    _Tabs(1, tabs, 3);
    for (int n = 1; n <= 12; ++n) {
        int slot = _Weld_Slot_Of_Number(g, w, n);
        if (slot < 0 || !w->line[slot].present || _Mirror(w, slot))
            continue;
        const _Weld_Line *L = &w->line[slot];
        bool first = true;
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            if (L->pz[k] < 0.0)
                continue;
            if (first)
                Write_Oli_Text(list, "%s%s %d, ", P, w->word, n);
            first = false;
            Write_Oli_Text(list, "╬tPkt. %d: ", k);
            Write_Oli_Text(list, "╬ty' = %.1lf mm ╬tz' = %.1lf mm\n", L->py[k], L->pz[k]);
            if (_First_Point_Only(w, slot))
                break;
        }
    }
    _Indent(-0.3);
}

struct _Columns {
    bool sigma, tau_y, tau_z;
};

// Step 9.3: the stresses of one point before the torsion is added.
static void _Report_Point_Stresses(const _Weld_Group_Work *w, const _Weld_Line *L, int k,
                                   const _Columns &c, double tau_T, FILE *list) {
    const char *V = _Nonzero(tau_T) ? "V" : "";
    if (_Nonzero(L->sigma[k]))
        Write_Oli_Text(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", L->sigma[k]);
    else if (c.sigma)
        Write_Oli_Text(list, "╬t ");
    if (w->round) {
        Write_Oli_Text(list, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² ", V, L->tau_z[k]);
        if (_Nonzero(tau_T))
            Write_Oli_Text(list, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²", tau_T,
                           L->tau_z[k] + tau_T);
    } else {
        if (_Nonzero(L->tau_y[k]))
            Write_Oli_Text(list, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² ", V, L->tau_y[k]);
        else if (c.tau_y)
            Write_Oli_Text(list, "╬t ");
        if (_Nonzero(L->tau_z[k]))
            Write_Oli_Text(list, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² ", V, L->tau_z[k]);
        else if (c.tau_z)
            Write_Oli_Text(list, "╬t ");
        if (_Nonzero(tau_T))
            Write_Oli_Text(list, "╬tÍ╬\\w,T╬r = %.2lf N/mm²", tau_T);
    }
    if (L->contact[k])
        Write_Oli_Text(list, "  (Druckkontakt)");
    Write_Oli_Text(list, "\n");
}

// Adds the torsional shear of the closed weld ring along a line. Round welds carry it
// tangentially, the flat bar and the hollow section in the sense of their ring; for the
// other profiles the ring's sense is taken against the line's own shear, the adverse side.
static void _Add_Torsion(const _Weld_Group_Work *w, int slot, _Weld_Line *L, int k, double tau_T) {
    if (!_Nonzero(tau_T))
        return;
    if (w->round) {
        L->tau_z[k] += tau_T;
        return;
    }
    if (w->type == 1 || w->type == 8) {
        if (slot == 0)
            L->tau_y[k] += tau_T;
        else if (slot == 3)
            L->tau_y[k] -= tau_T;
        else if (slot == 1)
            L->tau_z[k] += tau_T;
        else if (slot == 2)
            L->tau_z[k] -= tau_T;
        return;
    }
    double magnitude = std::fabs(tau_T);
    double &along = L->slot.vertical ? L->tau_z[k] : L->tau_y[k];
    along += along < 0.0 ? -magnitude : magnitude;
}

// What a quiet check of kept lines (see _Check_Kept_Group_Quietly) computes once for the run:
// the section values about the line section's centroid, and of each present line the
// factors of its forces' distribution, which are products of those values alone, and the
// offsets of its points from the line's axes.
struct _Quiet_Line {
    int slot;
    bool area, bending_y, bending_z, tip, web, vertical;
    double A, y, z, yi, zi, I_y0, I_z0, tau_zero;
    // The line's N = A (N/A + (M_wy c_N[0] + M_wz c_N[1]) / D) with the group's A and D,
    // its M_y and M_z alike.
    double c_N[2], c_M_y[2], c_M_z[2];
    int points;              // bit k: the point k lies on the profile
    double dz[WELD_LINE_POINTS], dy[WELD_LINE_POINTS];
};

// A point of a present line on the profile, in the order of the checks, with the design
// strengths of its line.
struct _Quiet_Point {
    int slot, point;
    bool horizontal;
    // Each condition fails (a strength missing or negative), is not checked (a strength of
    // 0) or is checked.
    bool fails_1, fails_2, checks_1, checks_2;
    double f_1w_d, f_2w_d;
};

struct _Quiet_Plan {
    bool usable;
    bool symmetric_shape; // the symmetric simplification applies to forces without M_z, V_y, M_x
    double A, A_wy, A_wz, I_y, I_z, I_yz, dy, dz, D;
    bool stiff, no_product;
    int count;                          // present lines
    _Quiet_Line line[WELD_GROUP_SLOTS]; // in the order of the slots
    int points;
    _Quiet_Point point[int(WELD_GROUP_SLOTS) * int(WELD_LINE_POINTS)];
};

// The lines of a group, their points and the section values about the profile's centroid
// depend on the group's record up to its forces and, through the construction checks, on
// the detail level and the limits switch; without a list they are built without a word
// written, and the symmetric simplification changes nothing of them (only what a list would
// show). A run of the joint checks keeps the lines it has built: the component result
// memory's switch and epoch bound the run, in which the national annex stays. Round welds
// place their points by the forces and are built afresh.
struct _Geometry_Entry {
    unsigned char record[offsetof(Weld_Group_Check, forces)];
    int level, limits_report;
    unsigned mark; // given to this entry alone since the process started
    _Weld_Group_Work work;
    _Quiet_Plan quiet;
};

struct _Geometry_Memory : Run_Memory_Slots {
    enum { SLOTS = 4 };
    _Geometry_Entry entry[SLOTS];
};

static _Geometry_Memory geometry_memory;
static unsigned geometry_memory_hits = 0;
static unsigned geometry_marks = 0;     // marks given so far
static unsigned last_geometry_mark = 0; // of the lines the last check kept or took

unsigned _Weld_Group_Memory_Hits(void) {
    return geometry_memory_hits;
}

static bool _Geometry_Memory_Usable(const Weld_Group_Check *g, FILE *list) {
    const int type = g->profile.type;
    if (list || type == 2 || type == 9)
        return false;
    return geometry_memory.Usable();
}

static const _Geometry_Entry *_Remembered_Geometry(const Weld_Group_Check *g, int level,
                                                   int limits_report) {
    const _Geometry_Memory &m = geometry_memory;
    for (int i = 0; i < m.used; i++) {
        const _Geometry_Entry &e = m.entry[i];
        if (e.level == level && e.limits_report == limits_report &&
            std::memcmp(e.record, g, sizeof e.record) == 0) {
            geometry_memory_hits++;
            return &e;
        }
    }
    return nullptr;
}

// The plan of a quiet check of the lines w of the group g as they are kept (before any
// force has reached them): usable for the lines of a group that checks its welds with kept
// strengths, not round, distributing its shear conventionally, whose kept stresses are zero.
// Each value is formed by the same operations on the same values as the check forms it.
static void _Plan_Quiet_Check(const Weld_Group_Check *g, const _Weld_Group_Work *w,
                              _Quiet_Plan *p) {
    p->usable = false;
    if (!w->kept_strengths || w->round || w->line_mode || g->check_mode <= 0 ||
        g->mode != WELD_GROUP_CONVENTIONAL)
        return;
    for (int i = 0; i < w->line_count; ++i) {
        const _Weld_Line *L = &w->line[i];
        for (int k = 0; L->present && k < WELD_LINE_POINTS; ++k) {
            // A point whose depth is no number is neither skipped nor checked by the check.
            if (std::isnan(L->pz[k]))
                return;
            if (L->pz[k] >= 0.0 && (std::signbit(L->sigma[k]) || L->sigma[k] != 0.0 ||
                                    std::signbit(L->tau_y[k]) || L->tau_y[k] != 0.0 ||
                                    std::signbit(L->tau_z[k]) || L->tau_z[k] != 0.0))
                return;
        }
    }
    p->symmetric_shape = _Symmetric_Shape(g);
    // The centroid of the line section.
    double A = w->A, I_y = w->I_y, I_z = w->I_z, I_yz = w->I_yz, dy = w->dy, dz = w->dz;
    if (A > 0.001) {
        dy = w->S_z / A;
        dz = w->S_y / A;
        I_yz -= A * dy * dz;
        I_y -= A * dz * dz;
        I_z -= A * dy * dy;
    }
    p->A = A;
    p->A_wy = w->A_wy;
    p->A_wz = w->A_wz;
    p->I_y = I_y;
    p->I_z = I_z;
    p->I_yz = I_yz;
    p->dy = dy;
    p->dz = dz;
    p->D = I_y * I_z - I_yz * I_yz;
    p->stiff = _Nonzero(p->D);
    p->no_product = _Nonzero(I_yz) == false;
    p->count = 0;
    for (int i = 0; i < w->line_count; ++i) {
        const _Weld_Line *L = &w->line[i];
        if (!L->present)
            continue;
        _Quiet_Line &q = p->line[p->count++];
        q.slot = i;
        q.area = _Nonzero(L->A);
        q.bending_y = _Nonzero(L->I_y0);
        q.bending_z = _Nonzero(L->I_z0);
        q.tip = L->slot.tip;
        q.web = L->slot.web;
        q.vertical = L->slot.vertical;
        q.A = L->A;
        q.y = L->y;
        q.z = L->z;
        q.yi = L->y - dy;
        q.zi = L->z - dz;
        q.I_y0 = L->I_y0;
        q.I_z0 = L->I_z0;
        q.tau_zero = std::copysign(0.0, L->A);
        q.c_N[0] = I_z * q.zi - I_yz * q.yi;
        q.c_N[1] = I_yz * q.zi - I_y * q.yi;
        q.c_M_y[0] = I_yz * L->I_y0 - I_y * L->I_yz0;
        q.c_M_y[1] = I_z * L->I_y0 - I_yz * L->I_yz0;
        q.c_M_z[0] = I_yz * L->I_z0 - I_z * L->I_yz0;
        q.c_M_z[1] = I_y * L->I_z0 - I_yz * L->I_yz0;
        q.points = 0;
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            q.dz[k] = q.dy[k] = 0.0;
            if (L->pz[k] < 0.0)
                continue;
            q.points |= 1 << k;
            q.dz[k] = L->pz[k] - L->z - w->z_s;
            q.dy[k] = L->py[k] - L->y;
        }
    }
    p->points = 0;
    for (int o = 0; o < w->order_count; ++o) {
        const int slot = w->order[o];
        const _Weld_Line *L = &w->line[slot];
        for (int k = 0; L->present && k < WELD_LINE_POINTS; ++k) {
            if (!(L->pz[k] >= 0.0))
                continue;
            _Quiet_Point &point = p->point[p->points++];
            point.slot = slot;
            point.point = k;
            point.horizontal = !L->slot.vertical;
            const bool missing = w->strengths_missing[slot];
            const double f1 = w->f_1w_d[slot], f2 = w->f_2w_d[slot];
            point.fails_1 = missing || f1 < -0.001;
            point.fails_2 = missing || f2 < -0.001;
            point.checks_1 = !point.fails_1 && !(std::fabs(f1) <= 0.001);
            point.checks_2 = !point.fails_2 && !(std::fabs(f2) <= 0.001);
            point.f_1w_d = f1;
            point.f_2w_d = f2;
        }
    }
    p->usable = true;
}

static void _Remember_Geometry(const Weld_Group_Check *g, const unsigned char *record, int level,
                               int limits_report, const _Weld_Group_Work *w) {
    _Geometry_Memory &m = geometry_memory;
    const int at = m.Take_Slot(_Geometry_Memory::SLOTS);
    _Geometry_Entry &e = m.entry[at];
    std::memcpy(e.record, record, sizeof e.record);
    e.level = level;
    e.limits_report = limits_report;
    e.mark = ++geometry_marks;
    std::memcpy(static_cast<void *>(&e.work), w, sizeof e.work);
    _Plan_Quiet_Check(g, w, &e.quiet);
    last_geometry_mark = e.mark;
}

// The strengths of the points of kept lines. A point of a fillet or butt weld checked by
// the directional method under the stresses on its throat (no construction rules, one
// side) runs the weld connection's check through the input check, which passes and leaves
// the stresses' check alone, and one condition check of each strength; those strengths
// depend on gamma_M2 and the governing plate of the group's plate and the line's part only.
static void _Keep_Point_Strengths(const Weld_Group_Check *g, _Weld_Group_Work *w) {
    w->kept_strengths = 0;
    if (!g->directional || (g->kind != WELD_FILLET && g->kind != WELD_BUTT))
        return;
    Partial_Factors factors;
    Weld_Connection k;
    _Init_Group_Weld_Connection(g, &k, &factors);
    if (factors.use_nad || k.sides != 1 || k.packing)
        return;
    Copy_Steel_Plate(&g->plate, &k.plate_1);
    const double gamma = factors.gamma_M2;
    for (int i = 0; i < WELD_GROUP_SLOTS; ++i) {
        const _Weld_Line *L = &w->line[i];
        if (!L->present)
            continue;
        Set_Steel_Material_For_Thickness(&g->profile.material, &k.plate_2.material,
                                         L->slot.t_part);
        k.plate_2.t = L->slot.t_part;
        double f_u, beta_w;
        Get_Weld_Governing_Plate(&k.plate_1, &k.plate_2, &f_u, &beta_w);
        const bool missing = gamma < 0.01 || beta_w < 0.01;
        w->strengths_missing[i] = missing;
        w->f_1w_d[i] = missing ? 0.0 : f_u / (beta_w * gamma);
        w->f_2w_d[i] = missing ? 0.0 : 0.9 * f_u / gamma;
    }
    w->kept_strengths = 1;
}

// What the check of one point leaves for the group: its utilisation (-1 when it failed), the
// stresses on the throat, the two conditions and the simplified method's line forces.
struct _Point_Check {
    double U, sigma_perp, tau_perp, tau_par, sigma_1, f_1, sigma_2, f_2, F_w_Ed, F_w_Rd;
};

// The group's state over its points: a point failed, the governing point.
struct _Group_Fold {
    bool failed;
    int slot, point;
};

// Folds the check of the point pt of slot, under the line stresses sx, ty and tz, into the
// group's results; returns the point's utilisation as the group lists it (-1 for a failure
// and for every point after one).
inline __attribute__((always_inline)) static double
_Fold_Point(Weld_Group_Check *g, _Group_Fold *f, const _Point_Check &p,
                          int point_failed, int slot, int pt, double sx, double ty, double tz) {
    double U = p.U;
    if (point_failed || f->failed) {
        if (!(U > 0.001))
            U = -1.0;
        f->failed = true;
    }
    double &line_U = g->U_line[slot];
    if (line_U != -1.0)
        line_U = U == -1.0 ? -1.0 : _Larger(line_U, U);
    bool changed = false;
    if (g->U_max != -1.0) {
        if (U == -1.0) {
            g->U_max = -1.0;
            changed = true;
        } else if (U > g->U_max) {
            g->U_max = U;
            changed = true;
        }
    }
    if (changed) {
        g->stresses[0] = p.sigma_perp;
        g->stresses[1] = p.tau_perp;
        g->stresses[2] = p.tau_par;
        g->conditions[0] = p.sigma_1;
        g->conditions[1] = p.f_1;
        g->conditions[2] = p.sigma_2;
        g->conditions[3] = p.f_2;
        g->line_stresses[0] = sx;
        g->line_stresses[1] = ty;
        g->line_stresses[2] = tz;
        g->F_w[0] = p.F_w_Ed;
        g->F_w[1] = p.F_w_Rd;
        f->slot = slot;
        f->point = pt;
    }
    return U;
}

// The checks of the points of kept lines without a list (see _Keep_Point_Strengths): the
// stresses on the throat of every point in the order of the checks, both conditions of all
// of them at once, then folded point by point as the weld connection's check leaves them.
// The stresses of point pt of slot are given by stress(slot, pt, &sx, &ty, &tz), false for a
// point without any (see _Point_Has_Stress).
template <class Stress>
static void _Check_Kept_Points(Weld_Group_Check *g, const _Weld_Group_Work *w, double c, double s,
                               _Group_Fold *fold, Stress stress) {
    constexpr int POINTS = int(WELD_GROUP_SLOTS) * int(WELD_LINE_POINTS);
    static_assert(POINTS <= int(Weld_Throat_Points::CAPACITY), "room for every point");
    Weld_Throat_Points p;
    int slots[POINTS], points[POINTS];
    double line_x[POINTS], line_y[POINTS], line_z[POINTS];
    int n = 0;
    for (int o = 0; o < w->order_count; ++o) {
        const int slot = w->order[o];
        const _Weld_Line *L = &w->line[slot];
        if (!L->present)
            continue;
        const bool horizontal = !L->slot.vertical;
        for (int pt = 0; pt < WELD_LINE_POINTS; ++pt) {
            double sx, ty, tz;
            if (!stress(slot, pt, &sx, &ty, &tz))
                continue;
            const double t_perp = w->round ? 0.0 : (horizontal ? tz : ty);
            const double t_par = w->round ? tz : (horizontal ? ty : tz);
            p.sigma_perp[n] = sx * c - t_perp * s;
            p.tau_perp[n] = sx * s + t_perp * c;
            p.tau_par[n] = t_par;
            p.f_1w_d[n] = w->f_1w_d[slot];
            p.f_2w_d[n] = w->f_2w_d[slot];
            p.missing[n] = w->strengths_missing[slot];
            slots[n] = slot;
            points[n] = pt;
            line_x[n] = sx;
            line_y[n] = ty;
            line_z[n] = tz;
            ++n;
        }
    }
    p.n = n;
    _Weld_Directional_Conditions(&p);
    for (int i = 0; i < n; ++i) {
        const _Point_Check check = {
            p.U[i],      p.sigma_perp[i], p.tau_perp[i], p.tau_par[i], p.sigma_1[i],
            p.f_1w_d[i], p.sigma_2[i],    p.f_2w_d[i],   0.0,          0.0};
        _Fold_Point(g, fold, check, p.failed[i], slots[i], points[i], line_x[i], line_y[i],
                    line_z[i]);
    }
}

// A utilisation just above 1 is taken as 1, as the weld connection's check takes it.
static double _Snap_Point_U(double U) {
    return U > 1.0 && U < 1.001 ? 1.0 : U;
}

// The check of the kept lines w of a group without a list by the plan p, for forces without
// torsion: the steps of Check_Weld_Group after the lines are built, as that check takes them
// for such a group, on the plan's values and the points' stresses alone, the kept lines left
// as they are. -1 for forces with torsion (the full check takes them), else the check's result;
// the group's results were reset before.
static int _Check_Kept_Group_Quietly(Weld_Group_Check *g, const _Weld_Group_Work *w,
                                     const _Quiet_Plan *p) {
    double f[6];
    for (int i = 0; i < 6; ++i)
        f[i] = g->forces[i];
    const bool symmetric = p->symmetric_shape && _Symmetric_Forces(f);
    if (symmetric)
        f[WG_M_Z] = f[WG_V_Y] = f[WG_M_X] = 0.0;
    const double F[6] = {f[WG_N] * 0.001,   f[WG_M_Y] * 1e-6,  f[WG_M_Z] * 1e-6,
                         f[WG_V_Y] * 0.001, f[WG_V_Z] * 0.001, f[WG_M_X] * 1e-6};
    if (_Nonzero(F[WG_M_X]))
        return -1;
    // Without torsion the torsion modulus is 0.
    double A_wy = symmetric ? 0.0 : p->A_wy, A_wz = p->A_wz;
    if (!(p->A > 0.001) && !(A_wz > 0.001) && !(p->I_y > 0.001) && !(p->I_z > 0.001) &&
        !(A_wy > 0.001))
        return 1;
    double M_wy = f[WG_M_Y], M_wz = f[WG_M_Z];
    if (_Nonzero(p->dz))
        M_wy -= f[WG_N] * p->dz;
    if (_Nonzero(p->dy))
        M_wz += f[WG_N] * p->dy;

    // Conventional shear areas. A shear without its lines ends the check as line forces that
    // do not give the design forces end it, whichever of the two is found first.
    if (!_Nonzero(F[WG_V_Y]))
        A_wy = 0.0;
    if (!_Nonzero(F[WG_V_Z]))
        A_wz = 0.0;
    if ((_Nonzero(F[WG_V_Y]) && !_Nonzero(A_wy)) || (_Nonzero(F[WG_V_Z]) && !_Nonzero(A_wz))) {
        g->U_max = -1.0;
        return 1;
    }
    const double group_tau_z = _Nonzero(A_wz) ? 1000.0 * F[WG_V_Z] / A_wz : 0.0;
    const double group_tau_y = _Nonzero(A_wy) ? 1000.0 * F[WG_V_Y] / A_wy : 0.0;
    const double share = std::fmin(g->contact_share, 0.75);
    const bool contact = _Nonzero(share), shear_areas = _Nonzero(A_wy) || _Nonzero(A_wz);
    // Each line in one pass: N, M_y and M_z distributed to it and the stresses of its points
    // from them (zero as kept without a distribution), then the contact's share and the
    // conventional shear; the line forces about the profile's centroid must give the design
    // forces.
    const bool distributes = _Nonzero(F[WG_N]) || _Nonzero(F[WG_M_Y]) || _Nonzero(F[WG_M_Z]);
    const double N = f[WG_N], D = p->D;
    const double s_A = p->A > 0.0 ? N / p->A : 0.0;
    double sN = 0.0, sMy = 0.0, sMz = 0.0;
    double sigma[WELD_GROUP_SLOTS][WELD_LINE_POINTS], tau_y[WELD_GROUP_SLOTS][WELD_LINE_POINTS],
        tau_z[WELD_GROUP_SLOTS][WELD_LINE_POINTS];
    for (int i = 0; i < p->count; ++i) {
        const _Quiet_Line &q = p->line[i];
        double L_N = 0.0, L_M_y = 0.0, L_M_z = 0.0;
        if (distributes && p->stiff) {
            const double b = (M_wy * q.c_N[0] + M_wz * q.c_N[1]) / D;
            L_N = q.A * (s_A + b);
            L_M_y = (M_wz * q.c_M_y[0] + M_wy * q.c_M_y[1]) / D;
            L_M_z = (M_wy * q.c_M_z[0] + M_wz * q.c_M_z[1]) / D;
        } else if (distributes && p->no_product) {
            double s = s_A;
            if (_Nonzero(p->I_y)) {
                s += M_wy * q.zi / p->I_y;
                L_M_y = M_wy * q.I_y0 / p->I_y;
            }
            if (_Nonzero(p->I_z)) {
                s -= M_wz * q.yi / p->I_z;
                L_M_z = M_wz * q.I_z0 / p->I_z;
            }
            L_N = q.A * s;
        }
        const double s_N = q.area ? L_N / q.A : 0.0;
        const double shear_z = q.web ? group_tau_z : 0.0;
        const double shear_y = !q.vertical ? group_tau_y : 0.0;
        double *line_sigma = sigma[q.slot], *line_tau_y = tau_y[q.slot],
               *line_tau_z = tau_z[q.slot];
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            if (!(q.points >> k & 1))
                continue;
            double s = 0.0, t_y = 0.0, t_z = 0.0;
            if (distributes) {
                s = s_N;
                if (q.bending_y)
                    s += q.dz[k] * L_M_y / q.I_y0;
                if (q.bending_z)
                    s -= q.dy[k] * L_M_z / q.I_z0;
                if (q.area)
                    t_y = t_z = q.tau_zero;
            }
            if (contact && s < -0.001)
                s *= 1.0 - share;
            if (shear_areas && !q.tip) {
                t_z = shear_z;
                t_y = shear_y;
            }
            line_sigma[k] = s;
            line_tau_y[k] = t_y;
            line_tau_z[k] = t_z;
        }
        sN += L_N;
        sMy += L_M_y + q.z * L_N;
        sMz += L_M_z - q.y * L_N;
    }
    if (distributes &&
        (std::fabs(sN - N) * 0.001 > 0.001 || std::fabs(sMy - f[WG_M_Y]) * 1e-6 > 0.001 ||
         std::fabs(sMz - f[WG_M_Z]) * 1e-6 > 0.001)) {
        g->U_max = -1.0;
        return 1;
    }
    // The checks of the points with stresses, each folded as its weld connection's check by
    // the directional method leaves it (see _Weld_Directional_Conditions).
    const double c = w->cos_half, s = w->sin_half;
    _Group_Fold fold = {false, -1, -1};
    for (int i = 0; i < p->points; ++i) {
        const _Quiet_Point &point = p->point[i];
        const int slot = point.slot, pt = point.point;
        const double sx = sigma[slot][pt], ty = tau_y[slot][pt], tz = tau_z[slot][pt];
        if (!(_Nonzero(sx) || _Nonzero(ty) || _Nonzero(tz)))
            continue;
        const double t_perp = point.horizontal ? tz : ty;
        const double t_par = point.horizontal ? ty : tz;
        const double sp = sx * c - t_perp * s, tp = sx * s + t_perp * c;
        const double s1 = std::sqrt(sp * sp + 3.0 * (tp * tp + t_par * t_par));
        const double s2 = std::fabs(sp);
        const double f1 = point.f_1w_d, f2 = point.f_2w_d;
        double U = 0.0;
        int failed = point.fails_1;
        if (point.checks_1) {
            const double U_1 = _Snap_Point_U(s1 / f1);
            if (U_1 > U)
                U = U_1;
        }
        if (s2 > 0.001) {
            failed |= point.fails_2;
            if (point.checks_2) {
                const double U_2 = _Snap_Point_U(s2 / f2);
                if (U_2 > U)
                    U = U_2;
            }
        }
        const _Point_Check check = {failed ? -1.0 : U, sp, tp, t_par, s1, f1, s2, f2, 0.0, 0.0};
        _Fold_Point(g, &fold, check, failed, slot, pt, sx, ty, tz);
    }
    return fold.failed ? 1 : 0;
}

unsigned Last_Kept_Weld_Group_Mark(void) {
    return last_geometry_mark;
}

int Check_Marked_Weld_Group_Quietly(unsigned mark, int level, int limits_report,
                                    const double forces[6], double *U_max) {
    if (!mark || !geometry_memory.Usable())
        return -1;
    const _Geometry_Entry *e = nullptr;
    for (int i = 0; !e && i < geometry_memory.used; i++)
        if (geometry_memory.entry[i].mark == mark)
            e = &geometry_memory.entry[i];
    if (!e || e->level != level || e->limits_report != limits_report || !e->quiet.usable)
        return -1;
    // The quiet check reads of the record its forces and contact share alone, and writes its
    // results; the lines' utilisations it raises do not reach U_max.
    Weld_Group_Check g;
    std::memcpy(&g.contact_share,
                e->record + offsetof(Weld_Group_Check, contact_share), sizeof g.contact_share);
    for (int i = 0; i < 6; ++i)
        g.forces[i] = forces[i];
    g.U_max = 0.0;
    for (double &v : g.U_line)
        v = 0.0;
    for (double &v : g.stresses)
        v = 0.0;
    for (double &v : g.conditions)
        v = 0.0;
    for (double &v : g.line_stresses)
        v = 0.0;
    g.F_w[0] = g.F_w[1] = 0.0;
    const int result = _Check_Kept_Group_Quietly(&g, &e->work, &e->quiet);
    if (result >= 0)
        *U_max = g.U_max;
    return result;
}

// The slots up to the last present line.
static int _Line_Count(const _Weld_Group_Work *w) {
    int count = 0;
    for (int i = 0; i < WELD_GROUP_SLOTS; ++i)
        if (w->line[i].present)
            count = i + 1;
    return count;
}

// The kept work for a check: everything before the lines and the slots up to the last
// present line in one copy; of a later slot, which is not present, the check reads that alone.
static void _Copy_Kept_Lines(const _Weld_Group_Work *kept, _Weld_Group_Work *w) {
    static_assert(offsetof(_Weld_Group_Work, line) + sizeof w->line == sizeof *w,
                  "the lines end the work");
    const int count = kept->line_count;
    std::memcpy(static_cast<void *>(w), kept,
                offsetof(_Weld_Group_Work, line) + count * sizeof(_Weld_Line));
    for (int i = count; i < WELD_GROUP_SLOTS; ++i)
        w->line[i].present = 0;
}

int Check_Weld_Group(Weld_Group_Check *g, FILE *list, int level, int limits_report, int sketch,
                     int detail) {
    if (!g)
        return 1;
    const char *P = Oli_Line_Prefix;
    double indent_at_start = Get_Oli_Left_Indent();
    // The record as it came in, the key of the lines kept for the run.
    const bool memorable = _Geometry_Memory_Usable(g, list);
    const _Geometry_Entry *kept_entry =
        memorable ? _Remembered_Geometry(g, level, limits_report) : nullptr;
    last_geometry_mark = kept_entry ? kept_entry->mark : 0;
    const _Weld_Group_Work *remembered = kept_entry ? &kept_entry->work : nullptr;
    unsigned char record[sizeof(_Geometry_Entry::record)];
    if (memorable && !remembered)
        std::memcpy(record, g, sizeof record);
    // Step 1 of the build: results reset, the caller's no-tips flag kept.
    g->U_max = 0.0;
    for (double &v : g->stresses)
        v = 0.0;
    for (double &v : g->conditions)
        v = 0.0;
    for (double &v : g->line_stresses)
        v = 0.0;
    g->F_w[0] = g->F_w[1] = 0.0;
    int saved_no_tips = g->no_tips;
    bool full_butt = g->kind == WELD_BUTT && g->full_penetration;
    if (full_butt)
        g->no_tips = 1;

    if (kept_entry && kept_entry->quiet.usable) {
        const int quiet = _Check_Kept_Group_Quietly(g, remembered, &kept_entry->quiet);
        if (quiet >= 0) {
            Set_Oli_Left_Indent(indent_at_start);
            g->no_tips = saved_no_tips;
            return quiet;
        }
    }

    _Weld_Group_Work work;
    _Weld_Group_Work *w = &work;
    if (remembered) {
        _Copy_Kept_Lines(remembered, w);
    } else {
        memset(w, 0, sizeof *w);
        w->type = g->profile.type;
        w->round = w->type == 2 || w->type == 9;
        w->line_mode = g->check_mode < 0;
        w->word = w->line_mode ? "Linie" : "Naht";
        w->plural = w->line_mode ? "Linien" : "Nähte";
        Get_Profile_Weld_Legs(&g->profile, &w->s_o, &w->s_u, &w->r2);
        _Get_Weld_Group_Centroid(&g->profile, &w->y_s, &w->z_s);
    }

    double f[6];
    for (int i = 0; i < 6; ++i)
        f[i] = g->forces[i];
    w->symmetric = _Symmetric(g, f);
    if (w->symmetric)
        f[WG_M_Z] = f[WG_V_Y] = f[WG_M_X] = 0.0;

    int result = 0;
    auto finish = [&](int r) {
        if (list) {
            if (level >= 1)
                Add_Oli_Vertical_Space(0.3);
            Close_Oli_Paragraph(list);
        }
        Set_Oli_Left_Indent(indent_at_start);
        g->no_tips = saved_no_tips;
        return r;
    };

    const Profile_Record *prof = &g->profile;
    double R = prof->h / 2.0;
    if (!remembered) {
        // Construction heading and the lines.
        bool limits_written = !(g->no_limits && (g->all_round || g->no_effective_length));
        if (list && limits_report && level >= 1 && limits_written)
            Write_Oli_Text(list, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n", P);
        int failed = _Build_Weld_Group(g, w, list, level, limits_report);
        if (list && level >= 2)
            Add_Oli_Vertical_Space(0.3);
        if (w->round && w->line[0].present) {
            double a = w->line[0].a;
            w->A = 2.0 * M_PI * R * a;
            w->A_wy = w->A_wz = w->A / 2.0;
            w->I_y = w->I_z = M_PI * R * R * R * a;
            w->W_t = 2.0 * M_PI * R * R * a;
            _Round_Points(g, w, f);
        }
        // Torsion modulus of the closed weld ring.
        if (w->type == 8) {
            w->W_t = 2.0 * prof->b_fo * prof->h * w->a_min;
        } else if (!w->round) {
            static const int I_Set[] = {0, 1, 2, 3, 4, 5, 6, 7};
            static const int Channel_Set[] = {0, 1, 2, 6, 3, 4};
            static const int Angle_Set[] = {0, 1, 2, 6};
            static const int Tee_Set[] = {0, 1, 5, 2, 6};
            static const int Flat_Set[] = {0, 1, 2, 3};
            const int *set = nullptr;
            int n = 0;
            if (_Is_I_Like(w->type)) {
                set = I_Set;
                n = 8;
            } else if (w->type == 6 || w->type == 12 || w->type == 14) {
                set = Channel_Set;
                n = 6;
            } else if (w->type == 3) {
                set = Angle_Set;
                n = 4;
            } else if (w->type == 11 || w->type == 15) {
                set = Tee_Set;
                n = 5;
            } else if (w->type == 1) {
                set = Flat_Set;
                n = 4;
            }
            bool complete = set != nullptr;
            for (int i = 0; i < n; ++i)
                complete = complete && w->line[set[i]].present;
            if (set && (g->all_round || complete))
                w->W_t = 2.0 * prof->A * w->a_min;
        }
        if (failed) {
            if (list)
                Add_Oli_Vertical_Space(0.3);
            g->U_max = -1.0;
            return finish(1);
        }
        // Point depths outside the profile are empty points.
        for (_Weld_Line &L : w->line)
            for (int k = 0; k < WELD_LINE_POINTS; ++k) {
                double &z = L.pz[k];
                if (z < -0.1)
                    z = -1.0;
                else if (z < 0.0)
                    z = 0.0;
                else if (z > prof->h + 0.1)
                    z = -1.0;
                else if (z > prof->h)
                    z = prof->h;
            }
        w->order_count = _Check_Order(g, w, w->order);
        const double half = full_butt ? 0.0 : g->theta * M_PI / 360.0;
        w->cos_half = std::cos(half);
        w->sin_half = std::sin(half);
        w->line_count = _Line_Count(w);
        if (memorable) {
            _Keep_Point_Strengths(g, w);
            _Remember_Geometry(g, record, level, limits_report, w);
        }
    }

    // Sketch or line table.
    if (sketch && list)
        _Draw_Weld_Group_Sketch(g, w, list, level);
    else if (list && level >= 1)
        _Line_Table(g, w, list, level);

    // Design forces in report units; the torsion needs a closed ring.
    double F[6] = {f[WG_N] * 0.001,   f[WG_M_Y] * 1e-6,  f[WG_M_Z] * 1e-6,
                   f[WG_V_Y] * 0.001, f[WG_V_Z] * 0.001, f[WG_M_X] * 1e-6};
    if (list && level >= 1) {
        Write_Oli_Text(list, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n", P);
        if (level >= 2)
            _Indent(0.3);
        _Design_Forces_Line(list, F);
    }
    if (_Nonzero(F[WG_M_X]) && !_Nonzero(w->W_t)) {
        if (list && level >= 1)
            Write_Oli_Text(list,
                           "%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden  "
                           "ê  %sM╬\\x,Ed╬r wird ignoriert !!%s\n",
                           P, Get_Red_Colour_Mark(), Get_Colour_Reset_Mark());
        F[WG_M_X] = f[WG_M_X] = 0.0;
    } else if (_Nonzero(F[WG_M_X]) && !g->all_round) {
        if (list && level >= 1)
            Write_Oli_Text(list,
                           "%sDas Torsionswiderstandsmoment W╬\\t,w╬r wird für ein geschlossenes "
                           "Hohlprofil ermittelt %s\n",
                           P, Get_Blue_Exclamation_Mark());
    }
    if (!_Nonzero(F[WG_M_X]))
        w->W_t = 0.0;
    if (list && level >= 2)
        _Indent(-0.3);

    // Centroid of the line section.
    if (w->A > 0.001 && !w->round) {
        w->dy = w->S_z / w->A;
        w->dz = w->S_y / w->A;
        w->I_yz -= w->A * w->dy * w->dz;
        w->I_y -= w->A * w->dz * w->dz;
        w->I_z -= w->A * w->dy * w->dy;
    }
    // The total length is listed alone.
    for (int i = 0; list && i < w->line_count; ++i)
        if (w->line[i].present)
            w->sum_l += w->line[i].l;
    if (w->symmetric)
        w->A_wy = 0.0;
    if (!(w->A > 0.001) && !(w->A_wz > 0.001) && !(w->W_t > 0.001) && !(w->I_y > 0.001) &&
        !(w->I_z > 0.001) && !(w->A_wy > 0.001))
        return finish(1);
    if (list && level >= 1) {
        if (level >= 2)
            Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(
            list, "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n", P);
        if (level >= 2)
            _Indent(0.3);
        if (g->all_round && prof->rolled && prof->r > 0.1 && w->type != 1 && !w->round &&
            !(w->type == 8 && w->s_o > 0.001))
            Write_Oli_Text(list,
                           "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht "
                           "berücksichtigt.\n",
                           P);
        if (_Nonzero(w->A)) {
            Write_Oli_Text(list, "%s", P);
            Write_Oli_Text(list, "▓A╬\\w╬r = %.2lf cm²,  ", w->A * 0.01);
            if (g->mode == WELD_GROUP_CONVENTIONAL) {
                if (_Nonzero(w->A_wy))
                    Write_Oli_Text(list, "A╬\\w,y╬r = %.2lf cm²,  ", w->A_wy * 0.01);
                if (_Nonzero(w->A_wz))
                    Write_Oli_Text(list, "A╬\\w,z╬r = %.2lf cm²,  ", w->A_wz * 0.01);
            }
            Write_Oli_Text(list, "▓l╬\\w╬r = %.1lf cm\n", w->sum_l * 0.1);
        }
        if (_Nonzero(w->I_y) || _Nonzero(w->I_z) || _Nonzero(w->W_t)) {
            Write_Oli_Text(list, "%s", P);
            if (_Nonzero(w->I_y))
                Write_Oli_Text(list, "I╬\\w,y╬r = %.2lf cm╬/4╬r,  ", w->I_y * 1e-4);
            if (_Nonzero(w->I_z))
                Write_Oli_Text(list, "I╬\\w,z╬r = %.2lf cm╬/4╬r,  ", w->I_z * 1e-4);
            if (_Nonzero(w->I_yz))
                Write_Oli_Text(list, "I╬\\w,yz╬r = %.2lf cm╬/4╬r,  ", w->I_yz * 1e-4);
            if (_Nonzero(w->W_t))
                Write_Oli_Text(list, "W╬\\w,t╬r = %.2lf cm·,  ", w->W_t * 0.001);
            if (!w->symmetric) {
                Write_Oli_Text(list, "úy╬\\w╬r = %.1lf mm", std::fabs(w->dy) > 0.01 ? w->dy : 0.0);
                Write_Oli_Text(list, ",  ");
            }
            Write_Oli_Text(list, "úz╬\\w╬r = %.1lf mm", std::fabs(w->dz) > 0.01 ? w->dz : 0.0);
            Write_Oli_Text(list, "\n");
        }
        if (level >= 2)
            _Indent(-0.3);
    }

    // Moments about the centroid of the line section (N in N, Delta in mm).
    double M_wy = f[WG_M_Y], M_wz = f[WG_M_Z];
    if (_Nonzero(w->dz))
        M_wy -= f[WG_N] * w->dz;
    if (_Nonzero(w->dy))
        M_wz += f[WG_N] * w->dy;

    // Distribution to the lines.
    bool distributes =
        _Nonzero(F[WG_N]) || _Nonzero(F[WG_M_Y]) || _Nonzero(F[WG_M_Z]) ||
        (g->mode != WELD_GROUP_CONVENTIONAL && (_Nonzero(F[WG_V_Y]) || _Nonzero(F[WG_V_Z])));
    if (!w->round && distributes && _Distribute(g, w, f, M_wy, M_wz, list, level, detail)) {
        g->U_max = -1.0;
        return finish(1);
    }

    // Conventional shear areas (mode 0; round welds always).
    if (g->mode == WELD_GROUP_CONVENTIONAL || w->round) {
        if (detail && list && level >= 1 && (_Nonzero(F[WG_V_Y]) || _Nonzero(F[WG_V_Z]))) {
            Write_Oli_Text(list, "%saus konventioneller Querkraftaufteilung:", P);
            if (_Nonzero(F[WG_V_Y]))
                Write_Oli_Text(list, "  V╬\\y,w╬r = %.2lf kN", F[WG_V_Y]);
            if (_Nonzero(F[WG_V_Z]))
                Write_Oli_Text(list, "  V╬\\z,w╬r = %.2lf kN", F[WG_V_Z]);
            Write_Oli_Text(list, "\n");
        }
        if (!_Nonzero(F[WG_V_Y]))
            w->A_wy = 0.0;
        if (!_Nonzero(F[WG_V_Z]))
            w->A_wz = 0.0;
        bool no_y = _Nonzero(F[WG_V_Y]) && !_Nonzero(w->A_wy);
        bool no_z = _Nonzero(F[WG_V_Z]) && !_Nonzero(w->A_wz);
        if (no_y || no_z) {
            if (list) {
                if (no_y)
                    Write_Oli_Text(list,
                                   "%sQuerkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode "
                                   "kann nicht aufgenommen werden, %s\n",
                                   P, Get_Not_Ok_Mark());
                if (no_z)
                    Write_Oli_Text(list,
                                   "%sQuerkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode "
                                   "kann nicht aufgenommen werden, %s\n",
                                   P, Get_Not_Ok_Mark());
            }
            g->U_max = -1.0;
            return finish(1);
        }
    } else {
        w->A_wy = w->A_wz = 0.0;
    }
    double A = w->A, I_y = w->I_y, I_z = w->I_z;
    if (!w->round)
        A = I_y = I_z = 0.0;

    // Group stresses.
    double sigma_N = _Nonzero(A) ? 1000.0 * F[WG_N] / A : 0.0;
    double tau_z = _Nonzero(w->A_wz) ? 1000.0 * F[WG_V_Z] / w->A_wz : 0.0;
    double tau_y = _Nonzero(w->A_wy) ? 1000.0 * F[WG_V_Y] / w->A_wy : 0.0;
    double tau_T = _Nonzero(w->W_t) ? 1e6 * F[WG_M_X] / w->W_t : 0.0;
    double share = std::fmin(g->contact_share, 0.75);
    // What the points share is read once: the loop writes the lines' stresses alone.
    const bool round = w->round, contact = _Nonzero(share);
    const bool shear_areas = _Nonzero(w->A_wy) || _Nonzero(w->A_wz);
    for (int i = 0; (round || contact || shear_areas) && i < w->line_count; ++i) {
        _Weld_Line *L = &w->line[i];
        if (!L->present)
            continue;
        const bool tip = L->slot.tip;
        const double line_tau_z = L->slot.web ? tau_z : 0.0;
        const double line_tau_y = !L->slot.vertical ? tau_y : 0.0;
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            if (L->pz[k] < 0.0)
                continue;
            if (round) {
                double s = sigma_N;
                if (_Nonzero(I_y))
                    s += (M_wy / I_y) * (L->pz[k] - w->z_s - w->dz);
                if (_Nonzero(I_z))
                    s -= (M_wz / I_z) * (L->py[k] - w->dy);
                L->sigma[k] = s;
            }
            if (contact && L->sigma[k] < -0.001) {
                L->sigma[k] *= 1.0 - share;
                L->contact[k] = 1;
            }
            if (shear_areas) {
                if (round) {
                    L->tau_z[k] = (tau_z * L->py[k] - tau_y * (L->pz[k] - w->z_s)) / R;
                    L->tau_y[k] = 0.0;
                } else if (!tip) {
                    L->tau_z[k] = line_tau_z;
                    L->tau_y[k] = line_tau_y;
                }
            }
        }
    }
    // The columns of the stress tables in a list.
    _Columns columns{};
    for (int i = 0; list && i < w->line_count; ++i)
        for (int k = 0; w->line[i].present && k < WELD_LINE_POINTS; ++k) {
            const _Weld_Line &L = w->line[i];
            if (L.pz[k] < 0.0)
                continue;
            columns.sigma = columns.sigma || _Nonzero(L.sigma[k]);
            columns.tau_y = columns.tau_y || _Nonzero(L.tau_y[k]);
            columns.tau_z = columns.tau_z || _Nonzero(L.tau_z[k]);
        }

    const int *order = w->order;
    const int count = w->order_count;
    double p = (Get_Oli_Left_Indent() + (level >= 2 ? 0.3 : 0.0)) / 0.3;
    // Stress reports.
    bool stresses_open = false;
    if (list && level >= 2) {
        if (limits_report && detail && !w->round)
            _Report_Points(g, w, list, p);
        double wide = w->round || level < 1 ? 24.0 : 13.0;
        double tabs[5] = {p + 7.0, p + wide, p + wide + 17.0, p + wide + 34.0, p + wide + 51.0};
        Add_Oli_Vertical_Space(0.3);
        _Tabs(1, tabs, 5);
        if (w->type == 9)
            Write_Oli_Text(list, "%s╬HMaximale Spannungen im Linienquerschnitt:\n", P);
        else
            Write_Oli_Text(list, "%s╬HSpannungen in den Endpunkten der %s:\n", P, w->plural);
        _Indent(0.3);
        _Tabs(1, tabs, 5);
        stresses_open = true;
        bool my = std::fabs(M_wy - f[WG_M_Y]) * 1e-6 > 0.001;
        bool mz = std::fabs(M_wz - f[WG_M_Z]) * 1e-6 > 0.001;
        if (my || mz) {
            Write_Oli_Text(list, "%s", P);
            if (my)
                Write_Oli_Text(list, "M╬\\w,y╬r = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r = %.2lf kNm",
                               Oli_Multiplication_Dot, M_wy * 1e-6);
            if (my && mz)
                Write_Oli_Text(list, ",  ");
            if (mz)
                Write_Oli_Text(list, "M╬\\w,z╬r = M╬\\z,Ed╬r + N╬\\Ed╬r%sy╬\\w╬r = %.2lf kNm",
                               Oli_Multiplication_Dot, M_wz * 1e-6);
            Write_Oli_Text(list, "\n");
        }
        for (int o = 0; o < count; ++o) {
            int slot = order[o];
            const _Weld_Line *L = &w->line[slot];
            if (!L->present)
                continue;
            bool first = true;
            for (int k = 0; k < WELD_LINE_POINTS; ++k) {
                if (!_Point_Has_Stress(L, k) && !(L->pz[k] >= 0.0 && _Nonzero(tau_T)))
                    continue;
                if (w->round) {
                    Write_Oli_Text(list, "%sPkt. %d: ", P, k);
                } else {
                    if (first)
                        Write_Oli_Text(list, "%s%s %d, ", P, w->word, g->numbers[slot]);
                    if (first && _Mirror(w, slot)) {
                        _Siehe(g, w, list, slot);
                        Write_Oli_Text(list, "\n");
                        break;
                    }
                    Write_Oli_Text(list, "╬tPkt. %d: ", k);
                }
                first = false;
                _Report_Point_Stresses(w, L, k, columns, tau_T, list);
            }
        }
    }
    // The torsion joins the stresses that are checked.
    for (int i = 0; _Nonzero(tau_T) && i < WELD_GROUP_SLOTS; ++i)
        for (int k = 0; w->line[i].present && k < WELD_LINE_POINTS; ++k)
            if (w->line[i].pz[k] >= 0.0)
                _Add_Torsion(w, i, &w->line[i], k, tau_T);

    // Extreme stresses.
    bool extremes =
        list && level >= 1 && limits_report && !(g->no_limits && g->no_effective_length);
    if (stresses_open && !extremes) {
        _Indent(-0.3);
        stresses_open = false;
    }
    // Written in line mode and listed with the limits.
    if (w->line_mode || extremes) {
        double s_max = 0.0, s_min = 0.0, ty_max = 0.0, tz_max = 0.0;
        bool any = false;
        for (int i = 0; i < WELD_GROUP_SLOTS; ++i) {
            const _Weld_Line *L = &w->line[i];
            double ls_max = 0.0, ls_min = 0.0, lty = 0.0, ltz = 0.0;
            bool line_any = false;
            for (int k = 0; L->present && k < WELD_LINE_POINTS; ++k) {
                if (!_Point_Has_Stress(L, k))
                    continue;
                if (!line_any) {
                    ls_max = ls_min = L->sigma[k];
                    lty = L->tau_y[k];
                    ltz = L->tau_z[k];
                    line_any = true;
                }
                ls_max = std::fmax(ls_max, L->sigma[k]);
                ls_min = std::fmin(ls_min, L->sigma[k]);
                if (std::fabs(L->tau_y[k]) > std::fabs(lty))
                    lty = L->tau_y[k];
                if (std::fabs(L->tau_z[k]) > std::fabs(ltz))
                    ltz = L->tau_z[k];
            }
            if (w->line_mode) {
                g->sigma_max[i] = ls_max;
                g->sigma_min[i] = ls_min;
                g->tau_y_max[i] = lty;
                g->tau_z_max[i] = ltz;
            }
            if (!line_any)
                continue;
            if (!any) {
                s_max = ls_max;
                s_min = ls_min;
                ty_max = lty;
                tz_max = ltz;
                any = true;
            }
            s_max = std::fmax(s_max, ls_max);
            s_min = std::fmin(s_min, ls_min);
            if (std::fabs(lty) > std::fabs(ty_max))
                ty_max = lty;
            if (std::fabs(ltz) > std::fabs(tz_max))
                tz_max = ltz;
        }
        auto clip = [](double v) { return std::fabs(v) > 10000.0 ? 0.0 : v; };
        if (extremes) {
            if (level >= 2) {
                _Indent(-0.3);
                stresses_open = false;
                Write_Oli_Text(list, "%sExtremale Spannungen  ", P);
            } else {
                Write_Oli_Text(list, "%s╬HExtremale Spannungen:\n", P);
                Write_Oli_Text(list, "%s", P);
            }
            Write_Oli_Text(list, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²",
                           clip(s_max), clip(s_min));
            if (w->round) {
                Write_Oli_Text(list, "  Í╬\\w,t,max╬r = %.1lf N/mm²", clip(tz_max));
            } else {
                if (_Nonzero(F[WG_V_Y]))
                    Write_Oli_Text(list, "  Í╬\\w,y,max╬r = %.1lf N/mm²", clip(ty_max));
                if (_Nonzero(F[WG_V_Z]))
                    Write_Oli_Text(list, "  Í╬\\w,z,max╬r = %.1lf N/mm²", clip(tz_max));
            }
            Write_Oli_Text(list, "\n");
        }
    }
    if (w->line_mode) {
        if (list && (level < 1 || !limits_report))
            Add_Oli_Vertical_Space(-0.3);
        return finish(0);
    }
    if (g->check_mode == 0)
        return finish(0);

    // Weld checks of every end point.
    if (list && level >= 1) {
        if (level >= 2)
            Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list,
                       w->round ? "%s╬HNachweis des Linienquerschnitts:\n"
                                : "%s╬HNachweise in den Endpunkten der Nähte:\n",
                       P);
        if (level >= 2)
            _Indent(0.3);
        if (g->kind == WELD_BUTT && !g->full_penetration)
            Write_Oli_Text(list,
                           "%s╬SEine nicht durchgeschweißte Stumpfnaht (HY-Naht) wird wie eine "
                           "Kehlnaht nachgewiesen.\n",
                           P);
        if (_Nonzero(share))
            Write_Oli_Text(list, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n", P,
                           share * 100.0);
        if (level == 1 && _Nonzero(tau_T))
            Write_Oli_Text(list, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n", P, tau_T);
    }
    // Kept strengths are only there for a check without a list.
    const bool kept = w->kept_strengths && !list;
    double half = full_butt ? 0.0 : g->theta * M_PI / 360.0;
    double c = w->cos_half, s = w->sin_half;
    _Group_Fold fold = {false, -1, -1};
    if (kept)
        _Check_Kept_Points(g, w, c, s, &fold,
                           [w](int slot, int pt, double *sx, double *ty, double *tz) {
                               const _Weld_Line *L = &w->line[slot];
                               if (!_Point_Has_Stress(L, pt))
                                   return false;
                               *sx = L->sigma[pt];
                               *ty = L->tau_y[pt];
                               *tz = L->tau_z[pt];
                               return true;
                           });
    Partial_Factors factors;
    Weld_Connection k;
    if (!kept) {
        _Init_Group_Weld_Connection(g, &k, &factors);
        Copy_Steel_Plate(&g->plate, &k.plate_1);
        k.method = WELD_NO_CONSTRUCTION_RULES | (g->directional ? WELD_DIRECTIONAL : 0);
        k.load_kind = WELD_LOAD_STRESSES;
    }
    // The points of a line share its throat and part: the part's material band is picked
    // when the thickness changes, and the input check of the connection, which reads only
    // the weld and the plates and leaves them as it found them apart from bounds it has
    // already applied, runs again only when the throat or the part changes or the last
    // point failed. A point whose check is written runs it in full.
    bool band_set = false, input_passed = false;
    double band_t = 0.0, input_a = 0.0, input_t = 0.0;
    for (int o = 0; !kept && o < count; ++o) {
        int slot = order[o];
        _Weld_Line *L = &w->line[slot];
        if (!L->present)
            continue;
        // Only a list refers a mirrored line to its partner.
        bool mirror = list && _Mirror(w, slot);
        bool first = true;
        for (int pt = 0; pt < WELD_LINE_POINTS; ++pt) {
            if (!_Point_Has_Stress(L, pt))
                continue;
            k.weld.a = L->a;
            if (!band_set || L->slot.t_part != band_t) {
                Set_Steel_Material_For_Thickness(&prof->material, &k.plate_2.material,
                                                 L->slot.t_part);
                band_set = true;
                band_t = L->slot.t_part;
            }
            k.plate_2.t = L->slot.t_part;
            double sx = L->sigma[pt], ty = L->tau_y[pt], tz = L->tau_z[pt];
            bool horizontal = !L->slot.vertical;
            double t_perp = w->round ? 0.0 : (horizontal ? tz : ty);
            double t_par = w->round ? tz : (horizontal ? ty : tz);
            const char *perp_name = w->round ? "r" : (horizontal ? "z" : "y");
            const char *par_name = w->round ? "t" : (horizontal ? "y" : "z");
            double sp = sx * c - t_perp * s, tp = sx * s + t_perp * c;
            // The resultant stress of the simplified method.
            double resultant = g->directional ? 0.0 : std::sqrt(sx * sx + ty * ty + tz * tz);
            if (g->directional) {
                k.sigma_perp = sp;
                k.tau_perp = tp;
                k.tau_par = t_par;
            } else {
                k.sigma_w_Ed_given = resultant;
            }
            bool full = list && level >= 2 && !mirror && !(_First_Point_Only(w, slot) && !first);
            const char *D = Oli_Multiplication_Dot;
            if (full) {
                Write_Oli_Text(list, "%s╬HNachweis für ", P);
                if (w->round)
                    Write_Oli_Text(list, "Pkt. %d:\n", pt);
                else
                    Write_Oli_Text(list, "Naht %d, Pkt. %d:\n", g->numbers[slot], pt);
                _Indent(0.3);
                Write_Oli_Text(list, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°", P,
                               half / Degree);
                if (_Nonzero(sx))
                    Write_Oli_Text(list, ",  ╠╬\\w╬r = ╠╬\\w,x╬r");
                if (_Nonzero(t_perp))
                    Write_Oli_Text(list, ",  Í╬\\w╬r = Í╬\\w,%s╬r", perp_name);
                Write_Oli_Text(list, "):\n");
                if (g->directional) {
                    if (_Nonzero(sp)) {
                        Write_Oli_Text(list, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)", P, "s", D);
                        if (_Nonzero(t_perp))
                            Write_Oli_Text(list, " - Í╬\\w╬r%ssin(║)", D);
                        Write_Oli_Text(list, " = %.1lf N/mm²\n", sp);
                    }
                    if (_Nonzero(tp)) {
                        Write_Oli_Text(list, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)", P, "s", D);
                        if (_Nonzero(t_perp))
                            Write_Oli_Text(list, " + Í╬\\w╬r%scos(║)", D);
                        Write_Oli_Text(list, " = %.1lf N/mm²\n", tp);
                    }
                    if (_Nonzero(t_par)) {
                        Write_Oli_Text(list, "%sÍ╬\\%s╬r", P, "p");
                        Write_Oli_Text(list, " = Í╬\\w,%s╬r", par_name);
                        Write_Oli_Text(list, " = %.1lf N/mm²\n", t_par);
                    }
                } else {
                    bool shears = _Nonzero(ty) || _Nonzero(tz);
                    if (shears) {
                        Write_Oli_Text(list, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²", P);
                        if (_Nonzero(ty))
                            Write_Oli_Text(list, " + Í╬\\w,%s╬r²", w->round ? "r" : "y");
                        if (_Nonzero(tz))
                            Write_Oli_Text(list, " + Í╬\\w,%s╬r²", w->round ? "t" : "z");
                        Write_Oli_Text(list, ")╬/1/2╬r");
                    } else {
                        Write_Oli_Text(list, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r", P);
                    }
                    Write_Oli_Text(list, " = %.1lf N/mm²\n", resultant);
                }
            }
            k.skip_input_check =
                !full && input_passed && L->a == input_a && L->slot.t_part == input_t;
            const int point_failed =
                Check_Weld_Connection(&k, full ? list : nullptr, full ? 1 : 0, 0, "");
            input_passed = !point_failed;
            input_a = L->a;
            input_t = L->slot.t_part;
            if (full)
                _Indent(-0.3);
            const _Point_Check check = {k.U_max,        k.sigma_perp, k.tau_perp,     k.tau_par,
                                        k.sigma_1_w_Ed, k.f_1w_d,     k.sigma_2_w_Ed, k.f_2w_d,
                                        k.F_w_Ed,       k.F_w_Rd};
            const double U = _Fold_Point(g, &fold, check, point_failed, slot, pt, sx, ty, tz);
            if (list && level == 1 && !mirror) {
                if (w->round)
                    Write_Oli_Text(list, "%sPkt. %d: ", P, pt);
                else {
                    if (first)
                        Write_Oli_Text(list, "%sNaht %d, ", P, g->numbers[slot]);
                    Write_Oli_Text(list, "╬tPkt. %d: ", pt);
                }
                if (_Nonzero(sx))
                    Write_Oli_Text(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", sx);
                else
                    Write_Oli_Text(list, "╬t ");
                if (w->round) {
                    Write_Oli_Text(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", tz);
                } else {
                    if (_Nonzero(ty))
                        Write_Oli_Text(list, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² ", "y", ty);
                    else if (columns.tau_y)
                        Write_Oli_Text(list, "╬t ");
                    if (_Nonzero(tz))
                        Write_Oli_Text(list, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² ", "z", tz);
                    else if (columns.tau_z)
                        Write_Oli_Text(list, "╬t ");
                }
                if (U == -1.0)
                    Write_Oli_Text(list, "╬t%snicht ok !!%s", Get_Red_Colour_Mark(),
                                   Get_Colour_Reset_Mark());
                else
                    Write_Oli_Text(list, "╬tê  U╬\\w╬r = %.3lf  %s  1  %s", U,
                                   Get_Comparison_Sign(U, 1.0),
                                   U > 1.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
                Write_Oli_Text(list, "\n");
            }
            first = false;
        }
    }
    // A utilisation above 1 is a failed verification the caller reads from U_max, not a
    // failure of the check: only a point that could not be checked fails the group.
    if (fold.failed)
        result = 1;

    // Result.
    if (list && _Nonzero(g->U_max) && fold.slot >= 0) {
        int slot = fold.slot, pt = fold.point;
        const double *ls = g->line_stresses;
        if (level >= 1) {
            if (level >= 2)
                Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(list, "%s╬HErgebnis:\n", P);
            if (level >= 2)
                _Indent(0.3);
            if (w->round) {
                Write_Oli_Text(list, "%sPkt. %d: ", P, pt);
            } else {
                Write_Oli_Text(list, "%sNaht %d, ", P, g->numbers[slot]);
                if (level == 1)
                    Write_Oli_Text(list, "╬t");
                Write_Oli_Text(list, "Pkt. %d: ", pt);
            }
            if (_Nonzero(ls[0]))
                Write_Oli_Text(list, "╬t╠╬\\w,x╬r = %.2lf N/mm²", ls[0]);
            if (w->round) {
                Write_Oli_Text(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", ls[2]);
            } else {
                if (_Nonzero(ls[1]))
                    Write_Oli_Text(list, "╬tÍ╬\\w,y╬r = %.2lf N/mm²", ls[1]);
                if (_Nonzero(ls[2]))
                    Write_Oli_Text(list, "╬tÍ╬\\w,z╬r = %.2lf N/mm²", ls[2]);
            }
            Write_Oli_Text(list, "\n");
        }
        const double *cv = g->conditions;
        Write_Oli_Text(list, "%s", P);
        Write_Oli_Text(list, "Max:  ");
        Write_Oli_Text(list, "╬t");
        bool written = false;
        if (_Nonzero(cv[1])) {
            Write_Oli_Text(list, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²", cv[0],
                           Get_Comparison_Sign(cv[0], cv[1]), cv[1]);
            written = true;
        }
        if (_Nonzero(cv[3]) && _Nonzero(cv[2])) {
            if (written) {
                Write_Oli_Text(list, ",\n%s", P);
                Write_Oli_Text(list, " ╬t");
            }
            Write_Oli_Text(list, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²", cv[2],
                           Get_Comparison_Sign(cv[2], cv[3]), cv[3]);
            written = true;
        }
        if (!_Nonzero(cv[1]) && !_Nonzero(cv[3]) && _Nonzero(g->F_w[1])) {
            Write_Oli_Text(list, "F╬\\w,Ed╬r = %.2lf kN/cm  %s  F╬\\w,Rd╬r = %.2lf kN/cm",
                           g->F_w[0] * 1e-5, Get_Comparison_Sign(g->F_w[0], g->F_w[1]),
                           g->F_w[1] * 1e-5);
            written = true;
        }
        if (written || _Nonzero(cv[3]))
            Write_Oli_Text(list, "  ê  ");
        Write_Oli_Text(list, "U╬\\w╬r = %.3lf  %s  1", g->U_max,
                       Get_Comparison_Sign(g->U_max, 1.0));
        Write_Oli_Text(list, "  %s\n",
                       g->U_max > 1.0 || g->U_max < 0.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    }
    return finish(result);
}
