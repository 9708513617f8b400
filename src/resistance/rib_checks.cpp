// Stiffener ribs, triangular ribs and head plates of a joint side: cross-sections as basic
// component 9, welds by the directional method (weld connection) or the simplified one
// (basic component 19). Forces in N; the list shows kN and kN/cm.
#include "resistance/rib_checks.h"

#include <cmath>
#include <cstring>

#include "component/plate_bolt_components.h"
#include "base/run_memory.h"
#include "component/weld_component.h"
#include "fastener/weld.h"
#include "fastener/weld_connection.h"
#include "material/partial_factors.h"
#include "material/steel_material.h"
#include "member/classification.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/rib_checks_internal.h"

namespace {

const double Sqrt_2 = 1.4142135623730951;

void _Indent(FILE *stream, double cm) {
    if (stream)
        Set_Oli_Left_Indent(Get_Oli_Left_Indent() + cm);
}

// A ratio above 1 and below 1.001 counts as 1, a negative one as 0.
double _Snap_U(double U) {
    if (U > 1.0 && U < 1.001)
        return 1.0;
    return U < 0.0 ? 0.0 : U;
}

const char *_Mark(double U) {
    return U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

unsigned rib_memory_hits = 0;

// Values a run of the joint checks keeps by the exact bytes of what they were computed from
// (a key zeroed before it is filled, so that its padding compares too). The run is bounded
// by the component result memory's switch and epoch: the materials, the partial factors and
// the national annex stay in it. Only computations that write nothing are kept.
template <class Key, class Value, int Slots> struct Run_Memory : Run_Memory_Slots {
    Key key[Slots];
    Value value[Slots];

    const Value *Find(const Key &k) {
        for (int i = 0; i < used; i++)
            if (std::memcmp(&key[i], &k, sizeof k) == 0) {
                rib_memory_hits++;
                return &value[i];
            }
        return nullptr;
    }
    void Store(const Key &k, const Value &v) {
        const int at = Take_Slot(Slots);
        std::memcpy(static_cast<void *>(&key[at]), &k, sizeof k);
        std::memcpy(static_cast<void *>(&value[at]), &v, sizeof v);
    }
};

// The steel of a part with its strengths for the thickness t, computed afresh.
Steel_Material _Prepared_Steel(const Steel_Material *m, double t) {
    Steel_Material s;
    Copy_Steel_Material(m, &s);
    Prepare_Steel_Material(&s, t, nullptr, 0, nullptr);
    return s;
}

// The keys lead with what differs between the entries of a run, so that the comparison with
// another entry stops at its first bytes.
struct _Steel_Key {
    double t;
    Steel_Material material;
};
Run_Memory<_Steel_Key, Steel_Material, 8> steel_memory;

// The steel of a part with its strengths for the thickness t.
Steel_Material _Steel_For(const Steel_Material *m, double t) {
    if (!steel_memory.Usable())
        return _Prepared_Steel(m, t);
    _Steel_Key key;
    std::memset(static_cast<void *>(&key), 0, sizeof key);
    std::memcpy(static_cast<void *>(&key.material), m, sizeof key.material);
    key.t = t;
    if (const Steel_Material *s = steel_memory.Find(key))
        return *s;
    Steel_Material s = _Prepared_Steel(m, t);
    steel_memory.Store(key, s);
    return s;
}

// A block title: "╬_" and a line end from level 1, ":  " at level 0.
void _Title(FILE *stream, int level, const char *title, const char *place) {
    if (!stream)
        return;
    Write_Oli_Text(stream, "%s", Oli_Line_Prefix);
    if (level >= 1)
        Write_Oli_Text(stream, "╬_");
    Write_Oli_Text(stream, "%s%s", title, place);
    Write_Oli_Text(stream, level >= 1 ? "\n" : ":  ");
}

// U = F_Ed / F_Rd with its result line when both exceed 0.001; *U_max keeps the largest.
// The line forces of one weld (N/mm) perpendicular and parallel to it, at the flange or at the
// web (of a two-sided rib, or one-sided), from the rib's forces F and H on its length, times the
// share the welds carry beside a compression contact.
void _Weld_Line_Forces(bool at_flange, bool two_sided, double length, double F, double H,
                       double factor, double *q_perp, double *q_par) {
    if (at_flange) {
        *q_perp = F / (2.0 * length);
        *q_par = H / (2.0 * length);
    } else if (two_sided) {
        *q_perp = H / (2.0 * length);
        *q_par = F / (2.0 * length);
    } else {
        *q_perp = 0.0;
        *q_par = F / (2.0 * length);
    }
    *q_perp *= factor;
    *q_par *= factor;
}

void _Force_Check(FILE *stream, double F_Ed, double F_Rd, double *U_max, bool per_length) {
    if (F_Ed <= 0.001 || F_Rd <= 0.001)
        return;
    double U = _Snap_U(F_Ed / F_Rd);
    if (stream) {
        double scale = per_length ? 0.00001 : 0.001;
        Write_Oli_Text(stream,
                       per_length ? "%sF╬\\Ed╬r = %.2lf kN/cm  %s  F╬\\Rd╬r = %.2lf kN/cm  ê  U = "
                                    "%.3lf  %s  1  %s\n"
                                  : "%sF╬\\Ed╬r = %.2lf kN  %s  F╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  "
                                    "%s  1  %s\n",
                       Oli_Line_Prefix, F_Ed * scale, Get_Comparison_Sign(F_Ed, F_Rd), F_Rd * scale,
                       U, Get_Comparison_Sign(U, 1.0), _Mark(U));
    }
    if (U > *U_max)
        *U_max = U;
}

// Cross-section of a plate as basic component 9: mode 0 tension, 1 compression, 2 shear.
// *F_Rd gets the resistance (0 after a fault); 1 when the input check or computation failed.
int _Computed_Plate_Resistance(const Steel_Plate *plate, double breadth, int mode,
                               int section_class, double gamma_M0, double gamma_M2, double *F_Rd,
                               FILE *stream, int level) {
    Plate_Tension_Compression_Record r = {};
    Init_Plate_Tension_Compression(&r);
    r.standard_factors = 0;
    r.gamma_M0 = gamma_M0;
    r.gamma_M2 = gamma_M2;
    Copy_Steel_Material(&plate->material, &r.material);
    r.t = plate->t;
    r.b = breadth;
    r.b_net = breadth;
    r.tension = mode == 0;
    r.compression = mode == 1;
    r.shear = mode == 2;
    r.section_class = mode == 1 ? section_class : 1;
    if (mode == 1 && section_class == 4)
        r.b_eff = breadth;
    *F_Rd = 0.0;
    if (Check_Plate_Tension_Compression_Input(&r, stream, 0, 0))
        return 1;
    int failed = Calc_Plate_Tension_Compression(&r, level >= 1 ? stream : nullptr, level);
    *F_Rd = mode == 0 ? r.N_t_Rd : mode == 1 ? r.N_c_Rd : r.V_Rd;
    if (failed) {
        *F_Rd = 0.0;
        return 1;
    }
    return 0;
}

struct _Plate_Key {
    double breadth;
    int mode, section_class, level;
    double gamma_M0, gamma_M2;
    Steel_Plate plate;
};
struct _Plate_Value {
    int failed;
    double F_Rd;
};
Run_Memory<_Plate_Key, _Plate_Value, 8> plate_memory;

// As above; without a list from the run's memory where the same plate was computed before.
int _Plate_Resistance(const Steel_Plate *plate, double breadth, int mode, int section_class,
                      double gamma_M0, double gamma_M2, double *F_Rd, FILE *stream, int level) {
    if (stream || !plate_memory.Usable())
        return _Computed_Plate_Resistance(plate, breadth, mode, section_class, gamma_M0, gamma_M2,
                                          F_Rd, stream, level);
    _Plate_Key key;
    std::memset(static_cast<void *>(&key), 0, sizeof key);
    std::memcpy(static_cast<void *>(&key.plate), plate, sizeof key.plate);
    key.breadth = breadth;
    key.gamma_M0 = gamma_M0;
    key.gamma_M2 = gamma_M2;
    key.mode = mode;
    key.section_class = section_class;
    key.level = level;
    if (const _Plate_Value *v = plate_memory.Find(key)) {
        *F_Rd = v->F_Rd;
        return v->failed;
    }
    _Plate_Value v;
    v.failed = _Computed_Plate_Resistance(plate, breadth, mode, section_class, gamma_M0, gamma_M2,
                                          &v.F_Rd, stream, level);
    plate_memory.Store(key, v);
    *F_Rd = v.F_Rd;
    return v.failed;
}

// The weld connection of _Directional_Weld before its forces.
void _Set_Up_Directional_Weld(Weld_Connection *W, const Steel_Plate *plate_1,
                              const Steel_Material *steel_2, double t_2, double a, double l,
                              int butt) {
    Set_Default_Weld(&W->weld);
    W->weld.a = a;
    W->weld.l_w = l;
    W->weld.full_length = 1;
    if (butt) {
        W->weld.kind = WELD_BUTT;
        W->weld.full_penetration = 1;
    }
    W->sides = butt ? 1 : 0;
    Copy_Steel_Plate(plate_1, &W->plate_1);
    Init_Steel_Plate(&W->plate_2);
    Copy_Steel_Material(steel_2, &W->plate_2.material);
    W->plate_2.t = t_2;
    W->method = WELD_DIRECTIONAL;
    W->load_kind = WELD_LOAD_PER_LENGTH;
    W->checks = 1;
}

// The input check of a weld connection reads and writes none of its forces and results:
// a run keeps the connections it has checked, by what they were set up from, and a
// connection from the memory needs only its forces and the rest of the check.
struct _Weld_Key {
    double l, a, t_2;
    int butt, verbose;
    Steel_Plate plate_1;
    Steel_Material steel_2;
};
// A kept connection. A fillet weld that the quiet check covers (the factors here never follow
// the annex) is checked by it from its governing plate's f_u and beta_w: all of the complete
// check that the forces and gamma_M2 of a call change.
struct _Kept_Weld {
    Weld_Connection W;
    bool quiet;
    double f_u, beta_w;
};
Run_Memory<_Weld_Key, _Kept_Weld, 8> weld_memory;

// Directional method: a weld of throat a and length l between plate 1 and a part of steel_2
// and thickness t_2, under line forces per weld (N/m) perpendicular to its axis and along it.
// A fillet weld at 90° takes the perpendicular line force onto its throat as sigma_perp and
// tau_perp of equal size. *U gets the weld's utilisation; 1 when the check failed.
int _Directional_Weld(const Steel_Plate *plate_1, const Steel_Material *steel_2, double t_2,
                      double a, double l, int butt, double F_perp, double F_par, double gamma_M2,
                      double *U, FILE *stream, int level) {
    static Weld_Connection W;
    Partial_Factors factors;
    Init_Partial_Factors(&factors);
    factors.use_nad = 0;
    factors.gamma_M2 = gamma_M2;
    const int detail = level < 0 ? 0 : level;
    bool checked = false;
    if (!stream && weld_memory.Usable()) {
        _Weld_Key key;
        std::memset(static_cast<void *>(&key), 0, sizeof key);
        std::memcpy(static_cast<void *>(&key.plate_1), plate_1, sizeof key.plate_1);
        std::memcpy(static_cast<void *>(&key.steel_2), steel_2, sizeof key.steel_2);
        key.t_2 = t_2;
        key.a = a;
        key.l = l;
        key.butt = butt;
        key.verbose = detail >= 2;
        if (const _Kept_Weld *k = weld_memory.Find(key)) {
            if (k->quiet) {
                // The kept fillet weld under this call's line forces and gamma_M2.
                double U_max;
                const int failed =
                    Check_Quiet_Line_Forces(k->W.weld.a, F_perp / Sqrt_2, F_perp / Sqrt_2, F_par,
                                            gamma_M2, k->f_u, k->beta_w, &U_max);
                *U = U_max > 0.0 && U_max < 999.0 ? U_max : 0.0;
                return failed;
            }
            std::memcpy(static_cast<void *>(&W), &k->W, sizeof W);
            checked = true;
        } else {
            Init_Weld_Connection(&W);
            _Set_Up_Directional_Weld(&W, plate_1, steel_2, t_2, a, l, butt);
            if (!Check_Weld_Connection_Input(&W, nullptr, 0, key.verbose)) {
                _Kept_Weld kept;
                std::memcpy(static_cast<void *>(&kept.W), &W, sizeof W);
                kept.quiet = !butt && Is_Quiet_Line_Force_Check(&W);
                Get_Weld_Governing_Plate(&W.plate_1, &W.plate_2, &kept.f_u, &kept.beta_w);
                weld_memory.Store(key, kept);
                checked = true;
            } else {
                // A refused input is checked again, as the check does it, and not kept.
                Init_Weld_Connection(&W);
                _Set_Up_Directional_Weld(&W, plate_1, steel_2, t_2, a, l, butt);
            }
        }
    } else {
        Init_Weld_Connection(&W);
        _Set_Up_Directional_Weld(&W, plate_1, steel_2, t_2, a, l, butt);
    }
    W.skip_input_check = checked ? 1 : 0;
    W.factors = &factors;
    if (butt) {
        W.F_sigma_perp = F_perp;
    } else {
        W.F_sigma_perp = F_perp / Sqrt_2;
        W.F_tau_perp = F_perp / Sqrt_2;
    }
    W.F_tau_par = F_par;
    int failed = Check_Weld_Connection(&W, stream, level, 0, "");
    *U = W.U_max > 0.0 && W.U_max < 999.0 ? W.U_max : 0.0;
    return failed || W.result_flags ? 1 : 0;
}

// Simplified method: resistance per length (N/m) of one weld as basic component 19.
int _Simplified_Weld_Resistance(const Steel_Plate *plate_1, const Steel_Material *steel_2,
                                double t_2, double a, int butt, double gamma_M2, double *F_Rd,
                                FILE *stream, int level) {
    Weld_Component_Record r = {};
    Init_Weld_Component(&r);
    r.standard_factors = 0;
    r.gamma_M2 = gamma_M2;
    Set_Default_Weld(&r.weld);
    r.weld.a = a;
    if (butt) {
        r.weld.kind = WELD_BUTT;
        r.weld.full_penetration = 1;
    }
    // One weld of the pair: the design force per length is formed per weld as well.
    r.sides = 1;
    Copy_Steel_Plate(plate_1, &r.plate_1);
    Copy_Steel_Material(steel_2, &r.plate_2.material);
    r.plate_2.t = t_2;
    *F_Rd = 0.0;
    if (Check_Weld_Component_Input(&r, stream, 0, 0))
        return 1;
    if (Calc_Weld_Component(&r, stream, level))
        return 1;
    *F_Rd = r.F_w_Rd;
    return 0;
}

// The dimensions and lever arms of a rib: breadth and length, the radius r_R it clears, the
// breadth b_1 and length l_1 of its welds and the lever arms e_F and e_H.
struct _Rib_Dimensions {
    double b_max, b_R, r_R, b_1, e_F, clear, l_R, l_1, e_H;
    bool b_given, l_given, two_sided;
};

_Rib_Dimensions _Dimensions_Of(const Profile_Record *section, const Steel_Plate *plate,
                               double r_st) {
    _Rib_Dimensions d;
    const double h = section->h, t_w = section->t_w, b = section->b_fo, b_f = section->b_fu;
    const double t_f1 = section->t_fo, t_f2 = section->t_fu;
    d.b_max = std::fmax(0.0, ((b - t_w) + std::fmin(b - b_f, 0.0)) / 2.0);
    d.b_given = plate->b >= 0.1;
    d.l_given = plate->l >= 0.1;
    d.b_R = d.b_given ? plate->b : d.b_max;
    if (r_st > 0.001)
        d.r_R = r_st;
    else if (r_st < -0.001)
        d.r_R = 0.0;
    else
        d.r_R = section->rolled ? 1.5 * section->r : 2.121320343559643 * section->a_o;
    d.b_1 = d.b_R - d.r_R;
    d.e_F = d.b_R - 0.5 * d.b_1;
    d.clear = h - t_f1 - t_f2;
    d.l_R = d.l_given ? plate->l : d.clear;
    d.two_sided = d.l_R > 0.001 && d.l_R < d.clear - 0.001;
    if (d.two_sided) {
        d.l_1 = d.l_R - d.r_R;
        d.e_H = d.l_R - d.l_1 / 3.0;
    } else {
        d.l_1 = d.l_R - 2.0 * d.r_R;
        d.e_H = d.l_R;
    }
    return d;
}

// Everything of a rib's check without a list that its force leaves alone, kept for a run by
// the exact bytes of what it follows from: the rib with its steel, the resistances of its
// cross-sections in each class the force may give it, and its input-checked fillet welds that
// the quiet check covers (see _Directional_Weld).
struct _Rib_Key {
    int kind, cross_section, method, n, level;
    double r_st, a_f, a_w, s_c, gamma_M0, gamma_M2;
    Steel_Plate plate;
    Profile_Record section;
};
struct _Planned_Weld {
    bool quiet;
    double a, f_u, beta_w;
};
struct _Rib_Plan {
    Steel_Plate rib;
    double rolled_ratio; // (b_f - 2 r - t_w) / b_f of a rolled section
    // The resistance at the flange [0] and at the web [1] in the section classes 1 to 4.
    int failed[2][4];
    double F_Rd[2][4];
    _Planned_Weld weld[2]; // at the flange and at the web
};
Run_Memory<_Rib_Key, _Rib_Plan, 8> rib_plan_memory;

// The weld of _Directional_Weld set up and input-checked as that check keeps it.
_Planned_Weld _Plan_Directional_Weld(const Steel_Plate *plate_1, const Steel_Material *steel_2,
                                     double t_2, double a, double l, int level) {
    _Planned_Weld p = {false, 0.0, 0.0, 0.0};
    Weld_Connection W;
    Init_Weld_Connection(&W);
    _Set_Up_Directional_Weld(&W, plate_1, steel_2, t_2, a, l, 0);
    if (!Check_Weld_Connection_Input(&W, nullptr, 0, (level < 0 ? 0 : level) >= 2) &&
        Is_Quiet_Line_Force_Check(&W)) {
        p.quiet = true;
        p.a = W.weld.a;
        Get_Weld_Governing_Plate(&W.plate_1, &W.plate_2, &p.f_u, &p.beta_w);
    }
    return p;
}

_Rib_Plan _Make_Rib_Plan(const Profile_Record *section, int kind, int cross_section, int method,
                         const Steel_Plate *plate, double a_f, double a_w, double gamma_M0,
                         double gamma_M2, int level, const _Rib_Dimensions &d) {
    _Rib_Plan p;
    std::memset(static_cast<void *>(&p), 0, sizeof p);
    p.rib = *plate;
    p.rib.material = _Steel_For(&plate->material, plate->t);
    const double t_w = section->t_w, b_f = section->b_fu;
    p.rolled_ratio = (b_f - 2.0 * section->r - t_w) / b_f;
    if (cross_section) {
        const int mode_flange = kind == RIB_KIND_TENSION ? 0 : 1;
        const int mode_web = d.two_sided ? mode_flange : 2;
        for (int c = 0; c < 4; c++) {
            p.failed[0][c] = _Plate_Resistance(&p.rib, d.b_1, mode_flange, c + 1, gamma_M0,
                                               gamma_M2, &p.F_Rd[0][c], nullptr, level);
            p.failed[1][c] = _Plate_Resistance(&p.rib, d.l_1, mode_web, c + 1, gamma_M0,
                                               gamma_M2, &p.F_Rd[1][c], nullptr, level);
        }
    }
    const int weld_level = level >= 1 ? level - 1 : 0;
    for (int group = 0; method == 1 && group < 2; group++) {
        const double a = group == 0 ? a_f : a_w;
        if (a > 0.1)
            p.weld[group] =
                _Plan_Directional_Weld(&p.rib, &section->material, group == 0 ? section->t_fu : t_w,
                                       a, group == 0 ? d.b_1 : d.l_1, weld_level);
    }
    return p;
}

// The check of Calc_Rib_Dimensions_Forces without a list, from the run's plan of the rib: the
// same steps on the same values, the force's alone computed.
int _Planned_Rib_Check(const Profile_Record *section, int kind, int cross_section, int method,
                       double F_total, int n, const Steel_Plate *plate, double r_st, double a_f,
                       double a_w, double s_c, double gamma_M0, double gamma_M2, double *U_out,
                       double *web_share, int level, const _Rib_Dimensions &d) {
    // A rib without breadth or length has no lever arms: it cannot be verified.
    if (d.b_1 <= 0.001 || d.l_1 <= 0.001 || d.e_H <= 0.001)
        return 1;
    // The stored keys compared field by field (the values by their bits), without building one.
    const double values[6] = {r_st, a_f, a_w, s_c, gamma_M0, gamma_M2};
    const _Rib_Plan *p = nullptr;
    for (int i = 0; !p && i < rib_plan_memory.used; i++) {
        const _Rib_Key &e = rib_plan_memory.key[i];
        const double kept[6] = {e.r_st, e.a_f, e.a_w, e.s_c, e.gamma_M0, e.gamma_M2};
        if (e.kind == kind && e.cross_section == cross_section && e.method == method &&
            e.n == n && e.level == level && std::memcmp(kept, values, sizeof values) == 0 &&
            std::memcmp(&e.plate, plate, sizeof e.plate) == 0 &&
            std::memcmp(&e.section, section, sizeof e.section) == 0) {
            rib_memory_hits++;
            p = &rib_plan_memory.value[i];
        }
    }
    if (!p) {
        _Rib_Key key;
        std::memset(static_cast<void *>(&key), 0, sizeof key);
        key.kind = kind;
        key.cross_section = cross_section;
        key.method = method;
        key.n = n;
        key.level = level;
        key.r_st = r_st;
        key.a_f = a_f;
        key.a_w = a_w;
        key.s_c = s_c;
        key.gamma_M0 = gamma_M0;
        key.gamma_M2 = gamma_M2;
        std::memcpy(static_cast<void *>(&key.plate), plate, sizeof key.plate);
        std::memcpy(static_cast<void *>(&key.section), section, sizeof key.section);
        rib_plan_memory.Store(key, _Make_Rib_Plan(section, kind, cross_section, method, plate, a_f,
                                                  a_w, gamma_M0, gamma_M2, level, d));
        p = rib_plan_memory.Find(key);
    }
    const double t_w = section->t_w, t_f2 = section->t_fu, t_R = plate->t;
    double U = 0.0;
    int result = 0;
    const double k = kind == RIB_KIND_COMPRESSION ? 1.0 - s_c : 0.0;
    // 3. Forces per rib.
    double F = F_total / n;
    if (section->rolled && section->b_fu > 0.001)
        F *= p->rolled_ratio;
    const double share = std::fmax(0.0, F_total - n * F);
    if (web_share)
        *web_share = share;
    const double H = F * d.e_F / d.e_H;
    // 4. The rib must not buckle locally.
    int section_class = 1;
    if (kind != RIB_KIND_TENSION) {
        const double outstand = d.two_sided ? std::fmin(d.b_R, d.l_R) : d.b_R;
        if (Check_Stiffener_Class(outstand, t_R, p->rib.material.fy, 0.0, F, gamma_M0, nullptr,
                                  level))
            return 1;
        section_class = Check_Plate_c_t_Ratio(PLATE_PART_OUTSTAND, outstand, t_R,
                                              p->rib.material.fy, F, gamma_M0, nullptr, 0);
        if (section_class < 1)
            section_class = 1;
    }
    // 6. Cross-sections at the flange and at the web.
    if (cross_section) {
        const int mode_flange = kind == RIB_KIND_TENSION ? 0 : 1;
        const int mode_web = d.two_sided ? mode_flange : 2;
        const double F_Ed[2] = {std::sqrt(F * F + 3.0 * H * H),
                                d.two_sided ? std::sqrt(H * H + 3.0 * F * F) : F};
        for (int at = 0; at < 2; at++) {
            double F_Rd;
            int failed;
            if (section_class <= 4) {
                failed = p->failed[at][section_class - 1];
                F_Rd = p->F_Rd[at][section_class - 1];
            } else {
                failed = _Plate_Resistance(&p->rib, at == 0 ? d.b_1 : d.l_1,
                                           at == 0 ? mode_flange : mode_web, section_class,
                                           gamma_M0, gamma_M2, &F_Rd, nullptr, level);
            }
            if (failed)
                result = 1;
            else
                _Force_Check(nullptr, F_Ed[at], F_Rd, &U, false);
        }
    }
    // 7. Welds at the flange, then at the web; line forces per weld in N/m.
    const int weld_level = level >= 1 ? level - 1 : 0;
    const double factor = kind == RIB_KIND_COMPRESSION && k > 0.001 && k < 0.999 ? k : 1.0;
    for (int group = 0; group < 2; ++group) {
        const bool at_flange = group == 0;
        const double a = at_flange ? a_f : a_w;
        if (a <= 0.1)
            continue;
        const double length = at_flange ? d.b_1 : d.l_1;
        const double t_2 = at_flange ? t_f2 : t_w;
        double q_perp, q_par;
        _Weld_Line_Forces(at_flange, d.two_sided, length, F, H, factor, &q_perp, &q_par);
        if (method == 1) {
            double U_weld = 0.0;
            const _Planned_Weld &w = p->weld[group];
            int failed;
            if (w.quiet) {
                // As _Directional_Weld checks a kept fillet weld.
                const double F_perp = 1000.0 * q_perp, F_par = 1000.0 * q_par;
                double U_max;
                failed = Check_Quiet_Line_Forces(w.a, F_perp / Sqrt_2, F_perp / Sqrt_2, F_par,
                                                 gamma_M2, w.f_u, w.beta_w, &U_max);
                U_weld = U_max > 0.0 && U_max < 999.0 ? U_max : 0.0;
            } else {
                failed = _Directional_Weld(&p->rib, &section->material, t_2, a, length, 0,
                                           1000.0 * q_perp, 1000.0 * q_par, gamma_M2, &U_weld,
                                           nullptr, weld_level);
            }
            if (failed)
                result = 1;
            if (U_weld > U)
                U = U_weld;
        } else {
            double F_Rd = 0.0;
            const int failed = _Simplified_Weld_Resistance(&p->rib, &section->material, t_2, a, 0,
                                                           gamma_M2, &F_Rd, nullptr, weld_level);
            const double F_Ed = at_flange || d.two_sided
                                    ? std::sqrt(q_perp * q_perp + q_par * q_par)
                                    : q_par;
            if (failed) {
                result = 1;
                // A faulty web weld ends the check at once.
                if (!at_flange)
                    break;
            } else {
                _Force_Check(nullptr, 1000.0 * F_Ed, F_Rd, &U, true);
            }
        }
    }
    if (U_out)
        *U_out = U;
    return result;
}

} // namespace

unsigned _Rib_Memory_Hits(void) {
    return rib_memory_hits;
}

int _Rib_Check_Acts(int result, double U) {
    return result == 0 && U <= 1.001 ? 1 : 0;
}

// Calc_Rib_Dimensions_Forces: the stiffener's dimensions and lever arms, the force per rib F
// and the eccentricity force H, the rib's cross-section at the flange and at the web, and
// the welds there. The force of a rolled section is reduced by the share that passes through
// the root radii straight into the web.
int Calc_Rib_Dimensions_Forces(const Profile_Record *section, int kind, int cross_section,
                               int method, double F_total, int n, const Steel_Plate *plate,
                               double r_st, double a_f, double a_w, double s_c, double gamma_M0,
                               double gamma_M2, double *U_out, double *web_share, FILE *stream,
                               int level) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    if (U_out)
        *U_out = 0.0;
    if (web_share)
        *web_share = 0.0;
    if (!section || !plate)
        return 1;
    if (level < 0)
        level = 0;
    if (n < 1)
        n = 1;
    double U = 0.0;
    int result = 0;
    bool rib_3 = kind == RIB_KIND_TRIANGULAR;
    const char *letter = kind == RIB_KIND_TENSION ? "t" : kind == RIB_KIND_DIAGONAL ? "d" : "c";
    // 1. Share of the force that does not pass by contact.
    double k = kind == RIB_KIND_COMPRESSION ? 1.0 - s_c : 0.0;
    // 2. Dimensions.
    const _Rib_Dimensions d = _Dimensions_Of(section, plate, r_st);
    const double t_w = section->t_w, b_f = section->b_fu, t_f2 = section->t_fu, t_R = plate->t;
    const double b_max = d.b_max, b_R = d.b_R, r_R = d.r_R, b_1 = d.b_1, e_F = d.e_F;
    const double l_R = d.l_R, l_1 = d.l_1, e_H = d.e_H;
    const bool b_given = d.b_given, l_given = d.l_given, two_sided = d.two_sided;
    if (!stream && rib_plan_memory.Usable())
        return _Planned_Rib_Check(section, kind, cross_section, method, F_total, n, plate, r_st,
                                  a_f, a_w, s_c, gamma_M0, gamma_M2, U_out, web_share, level, d);
    bool welds = a_f > 0.1 || a_w > 0.1;
    if (stream && level >= 2 && welds)
        Write_Oli_Text(stream, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n", P,
                       method == 1 ? "richtungsbezogenen" : "vereinfachten");
    if (stream && level >= 1) {
        Write_Oli_Text(stream, "%s╬_", P);
        if (level >= 2)
            Write_Oli_Text(stream, "Abmessungen, Hebelarme, ");
        Write_Oli_Text(stream, "Kräfte");
        if (n > 1)
            Write_Oli_Text(stream, " je Rippe");
        Write_Oli_Text(stream, "\n");
    }
    if (level >= 2)
        _Indent(stream, 0.3);
    if (stream && level >= 2) {
        Write_Oli_Text(stream, "%s", P);
        if (b_given)
            Write_Oli_Text(stream, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  ", b_R);
        else
            Write_Oli_Text(stream, "b╬\\R╬r = %.1lf mm (maximale Breite),  ", b_R);
        Write_Oli_Text(stream, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", b_1);
        Write_Oli_Text(stream, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm", D, e_F);
        if (r_st > 0.001)
            Write_Oli_Text(stream, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm", r_R);
        else if (r_st >= -0.001)
            Write_Oli_Text(stream, "  mit  r╬\\R╬r = %.1lf mm", r_R);
        Write_Oli_Text(stream, "\n");
        if (two_sided) {
            Write_Oli_Text(stream, "%szweiseitiger Rippenanschluss:\n", P);
            Write_Oli_Text(stream, "%s", P);
            Write_Oli_Text(stream, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", l_R);
            Write_Oli_Text(stream, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", l_1);
            Write_Oli_Text(stream, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  ", e_H);
        } else {
            Write_Oli_Text(stream, "%sdreiseitiger Rippenanschluss:\n", P);
            Write_Oli_Text(stream, "%s", P);
            if (l_given)
                Write_Oli_Text(stream, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", l_R);
            else
                Write_Oli_Text(stream, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  ", D, l_R);
            Write_Oli_Text(stream, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  ", D, l_1);
            Write_Oli_Text(stream, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  ", e_H);
        }
        Write_Oli_Text(stream, "t╬\\R╬r = %.1lf mm", t_R);
        Write_Oli_Text(stream, "\n");
    }
    // A rib without breadth or length has no lever arms: it cannot be verified.
    if (b_1 <= 0.001 || l_1 <= 0.001 || e_H <= 0.001) {
        if (stream)
            Write_Calculation_Error_Line(stream, "");
        if (level >= 2)
            _Indent(stream, -0.3);
        return 1;
    }
    // 3. Forces per rib.
    bool rolled_factor = section->rolled && b_f > 0.001;
    double F = F_total / n;
    if (rolled_factor)
        F *= (b_f - 2.0 * section->r - t_w) / b_f;
    double share = std::fmax(0.0, F_total - n * F);
    if (web_share)
        *web_share = share;
    double H = F * e_F / e_H;
    if (stream && level >= 1) {
        Write_Oli_Text(stream, "%sF = ", P);
        if (n > 1)
            Write_Oli_Text(stream, "%.1lf%s", 1.0 / n, D);
        Write_Oli_Text(stream, "F╬\\%s,Ed╬r", letter);
        if (rolled_factor)
            Write_Oli_Text(stream, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", D, D);
        Write_Oli_Text(stream, " = %.2lf kN", F * 0.001);
        Write_Oli_Text(stream, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN", D, H * 0.001);
        Write_Oli_Text(stream, "\n");
        if (share > 0.1)
            Write_Oli_Text(stream, "%sSteglastanteil F╬\\%s,Ed╬r - %d%sF = %.2lf kN\n", P, letter,
                           n, D, share * 0.001);
    }
    Steel_Material rib_steel = _Steel_For(&plate->material, t_R);
    // 4. The rib must not buckle locally.
    int section_class = 1;
    if (kind != RIB_KIND_TENSION) {
        double outstand = two_sided ? std::fmin(b_R, l_R) : b_R;
        if (Check_Stiffener_Class(outstand, t_R, rib_steel.fy, 0.0, F, gamma_M0, stream, level)) {
            if (level >= 2)
                _Indent(stream, -0.3);
            return 1;
        }
        section_class = Check_Plate_c_t_Ratio(PLATE_PART_OUTSTAND, outstand, t_R, rib_steel.fy, F,
                                              gamma_M0, nullptr, 0);
        if (section_class < 1)
            section_class = 1;
        if (section_class == 4 && stream)
            Write_Oli_Text(stream, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", P,
                           Get_Red_Exclamation_Mark());
    }
    // 5. A rib reaching into the weld or radius zone cannot be welded round.
    if (stream && level >= 1 && r_st > 0.001) {
        double limit = b_max - a_f * Sqrt_2;
        if (b_R > limit + 0.001 || b_R < 0.1)
            Write_Oli_Text(stream,
                           "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf "
                           "Korrosionsschutz achten %s\n",
                           P, limit, Get_Blue_Exclamation_Mark());
    }
    Steel_Plate rib = *plate;
    rib.material = rib_steel;
    // 6. Cross-sections at the flange and at the web.
    if (cross_section) {
        int mode_flange = kind == RIB_KIND_TENSION ? 0 : 1;
        _Title(stream, level, "Querschnitt", rib_3 ? " an der Stütze" : " am Flansch");
        if (level >= 2)
            _Indent(stream, 0.3);
        double F_Ed = std::sqrt(F * F + 3.0 * H * H), F_Rd = 0.0;
        if (_Plate_Resistance(&rib, b_1, mode_flange, section_class, gamma_M0, gamma_M2, &F_Rd,
                              stream, level)) {
            result = 1;
        } else {
            if (stream && level >= 1)
                Write_Oli_Text(stream,
                               "%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n", P,
                               D, F_Ed * 0.001);
            _Force_Check(stream, F_Ed, F_Rd, &U, false);
        }
        if (level >= 2)
            _Indent(stream, -0.3);
        _Title(stream, level, "Querschnitt", rib_3 ? " am Träger" : " am Steg");
        if (level >= 2)
            _Indent(stream, 0.3);
        int mode_web = two_sided ? mode_flange : 2;
        F_Ed = two_sided ? std::sqrt(H * H + 3.0 * F * F) : F;
        if (_Plate_Resistance(&rib, l_1, mode_web, section_class, gamma_M0, gamma_M2, &F_Rd, stream,
                              level)) {
            result = 1;
        } else {
            if (stream && level >= 1) {
                if (two_sided)
                    Write_Oli_Text(
                        stream, "%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n",
                        P, D, F_Ed * 0.001);
                else
                    Write_Oli_Text(stream, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n", P,
                                   F_Ed * 0.001);
            }
            _Force_Check(stream, F_Ed, F_Rd, &U, false);
        }
        if (level >= 2)
            _Indent(stream, -0.3);
    }
    // 7. Welds at the flange, then at the web; line forces per weld in N/m.
    int weld_level = level >= 1 ? level - 1 : 0;
    double factor = kind == RIB_KIND_COMPRESSION && k > 0.001 && k < 0.999 ? k : 1.0;
    for (int group = 0; group < 2; ++group) {
        bool at_flange = group == 0;
        double a = at_flange ? a_f : a_w;
        if (a <= 0.1)
            continue;
        double length = at_flange ? b_1 : l_1;
        double t_2 = at_flange ? t_f2 : t_w;
        const char *place = at_flange ? (rib_3 ? " an der Stütze" : " am Flansch")
                                      : (rib_3 ? " am Träger" : " am Steg");
        _Title(stream, level, "Schweißnähte", place);
        if (level >= 2) {
            _Indent(stream, 0.3);
            if (stream)
                Write_Oli_Text(stream, "%sKehlnaht mit a = %.1lf mm\n", P, a);
        }
        if (factor < 1.0 && stream)
            Write_Oli_Text(stream, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n", P, s_c * 100.0);
        // Perpendicular and parallel line forces of one weld (N/mm).
        double q_perp, q_par;
        _Weld_Line_Forces(at_flange, two_sided, length, F, H, factor, &q_perp, &q_par);
        const char *symbol = at_flange ? "b" : "l";
        if (method == 1) {
            if (stream) {
                Write_Oli_Text(stream, "%s", P);
                if (at_flange) {
                    Write_Oli_Text(
                        stream,
                        "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = F / (2%sb╬\\1╬r) = %.2lf "
                        "kN/cm",
                        "s", D, q_perp * 0.01);
                    Write_Oli_Text(stream, ",  F╬\\Ed╬r(Í╬\\%s╬r) = H / (2%sb╬\\1╬r) = %.2lf kN/cm",
                                   "p", D, q_par * 0.01);
                } else if (two_sided) {
                    Write_Oli_Text(
                        stream,
                        "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = H / (2%sl╬\\1╬r) = %.2lf "
                        "kN/cm",
                        "s", D, q_perp * 0.01);
                    Write_Oli_Text(stream, ",  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/cm",
                                   "p", D, q_par * 0.01);
                } else {
                    Write_Oli_Text(
                        stream,
                        "Bemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf "
                        "kN/cm",
                        "p", D, q_par * 0.01);
                }
                if (level == 1)
                    Write_Oli_Text(stream, ",  %s╬\\1╬r = %.1lf mm", symbol, length);
                Write_Oli_Text(stream, "\n");
            }
            double U_weld = 0.0;
            if (_Directional_Weld(&rib, &section->material, t_2, a, length, 0, 1000.0 * q_perp,
                                  1000.0 * q_par, gamma_M2, &U_weld, stream, weld_level))
                result = 1;
            if (U_weld > U)
                U = U_weld;
        } else {
            if (level >= 3) {
                if (stream)
                    Write_Oli_Text(stream, "%s╬HNachweis\n", P);
                _Indent(stream, 0.3);
            }
            double F_Rd = 0.0;
            int failed = _Simplified_Weld_Resistance(&rib, &section->material, t_2, a, 0, gamma_M2,
                                                     &F_Rd, stream, weld_level);
            double F_Ed;
            if (at_flange || two_sided)
                F_Ed = std::sqrt(q_perp * q_perp + q_par * q_par);
            else
                F_Ed = q_par;
            if (stream) {
                if (!at_flange && level >= 1)
                    Write_Oli_Text(stream,
                                   two_sided ? "%szweiseitiger Rippenanschluss:\n"
                                             : "%sdreiseitiger Rippenanschluss:\n",
                                   P);
                Write_Oli_Text(stream, "%s", P);
                if (at_flange)
                    Write_Oli_Text(stream,
                                   "Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sb╬\\1╬r) = "
                                   "%.2lf kN/cm",
                                   D, F_Ed * 0.01);
                else if (two_sided)
                    Write_Oli_Text(stream,
                                   "Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sl╬\\1╬r) = "
                                   "%.2lf kN/cm",
                                   D, F_Ed * 0.01);
                else
                    Write_Oli_Text(stream,
                                   "Bemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = %.2lf kN/cm", D,
                                   F_Ed * 0.01);
                if (level == 1)
                    Write_Oli_Text(stream, ",  %s╬\\1╬r = %.1lf mm", symbol, length);
                Write_Oli_Text(stream, "\n");
            }
            if (level >= 3)
                _Indent(stream, -0.3);
            if (failed) {
                result = 1;
                // A faulty web weld ends the check at once.
                if (!at_flange) {
                    if (level >= 2)
                        _Indent(stream, -0.3);
                    break;
                }
            } else {
                _Force_Check(stream, 1000.0 * F_Ed, F_Rd, &U, true);
            }
        }
        if (level >= 2)
            _Indent(stream, -0.3);
    }
    if (level >= 2)
        _Indent(stream, -0.3);
    if (U_out)
        *U_out = U;
    return result;
}

// Check_Triangular_Rib: the force pair (F along the column, H along the beam) that the two
// leg sections of the rib carry at yield, limited by the welds, and the rib's own check
// under that force. The rib acts only when all of it holds.
double Check_Triangular_Rib(const Steel_Plate *rib, FILE *stream, int level, double c, double a,
                            double gamma_M0, double gamma_M2) {
    const char *P = Oli_Line_Prefix;
    if (!rib)
        return 0.0;
    double b = rib->b, l = rib->l, t = rib->t;
    // A negative cut-out would move the leg centroids past the corner: no cut-out.
    if (c < 0.0)
        c = 0.0;
    double L = std::fmin(b, l);
    if (L - c < 0.001)
        return 0.0;
    bool printing = stream && level >= 1;
    double indent = 0.0;
    if (printing) {
        Write_Oli_Text(stream, "%s╬_Dreieckrippe\n", P);
        if (level > 1) {
            _Indent(stream, 0.3);
            indent += 0.3;
        }
    }
    FILE *detail = level > 1 ? stream : nullptr;
    double F = 0.0;
    bool acts = false;
    do {
        Steel_Material steel = _Steel_For(&rib->material, t);
        // 3. Welds of one leg, both faces.
        double S_w = 0.0;
        if (a > 0.001) {
            static Weld_Connection W;
            Init_Weld_Connection(&W);
            Partial_Factors factors;
            Init_Partial_Factors(&factors);
            factors.use_nad = 0;
            factors.gamma_M2 = gamma_M2;
            W.factors = &factors;
            Set_Default_Weld(&W.weld);
            W.weld.a = a;
            W.weld.l_w = L - c;
            W.weld.full_length = 1;
            Copy_Steel_Plate(rib, &W.plate_1);
            W.plate_1.material = steel;
            Copy_Steel_Plate(&W.plate_1, &W.plate_2);
            if (Calc_Weld_Connection_Shear_Strength(&W, nullptr, 0) || W.F_w_Rd <= 0.001)
                break;
            S_w = 2.0 * W.F_w_Rd * (L - c) * 0.001;
            if (detail)
                Write_Oli_Text(
                    detail, "%sZulässige Schnittgröße aus den Schweißnähten S╬\\w╬r = %.2lf kN\n",
                    P, S_w * 0.001);
        }
        // 4. Yield of the leg sections under the force pair.
        if (gamma_M0 < 0.001)
            break;
        double d_l = l - c, d_b = b - c;
        double x = 0.5 * d_l + c, y = 2.0 / 3.0 * d_b + c;
        double f_yd = steel.fy / gamma_M0;
        double F_1 = f_yd / std::sqrt(3.0 * (x / y) * (x / y) + 1.0) * d_l * t;
        double H_1 = x * F_1 / y;
        double S_1 = std::hypot(F_1, H_1);
        double H_2 = f_yd / std::sqrt(3.0 * (y / x) * (y / x) + 1.0) * d_b * t;
        double F_2 = y * H_2 / x;
        double S_2 = std::hypot(F_2, H_2);
        if (detail) {
            Write_Oli_Text(detail,
                           "%sZulässige Schnittgrößen an der Stütze F╬\\1╬r = %.2lf kN,  H╬\\1╬r = "
                           "%.2lf kN  ê  S╬\\1╬r = %.2lf kN\n",
                           P, F_1 * 0.001, H_1 * 0.001, S_1 * 0.001);
            Write_Oli_Text(detail,
                           "%sZulässige Schnittgrößen am Träger F╬\\2╬r = %.2lf kN,  H╬\\2╬r = "
                           "%.2lf kN  ê  S╬\\2╬r = %.2lf kN\n",
                           P, F_2 * 0.001, H_2 * 0.001, S_2 * 0.001);
        }
        // 5. The governing pair.
        double H, S;
        if (S_2 <= S_1) {
            F = F_2;
            H = H_2;
            S = S_2;
        } else {
            F = F_1;
            H = H_1;
            S = S_1;
        }
        if (S_w >= 0.001 && S_w < S) {
            F *= S_w / S;
            H *= S_w / S;
            S = S_w;
        }
        // 6.
        if (detail)
            Write_Oli_Text(detail,
                           "%sMaximal zulässige Schnittgrößen F = %.2lf kN,  H = %.2lf kN,  S = "
                           "%.2lf kN\n",
                           P, F * 0.001, H * 0.001, S * 0.001);
        if (F < 0.001 || H < 0.001)
            break;
        // 7. The rib's own check under F.
        if (detail) {
            Write_Oli_Text(detail, "%sNachweise für F = %.2lf kN:\n", P, F * 0.001);
            _Indent(detail, 0.3);
            indent += 0.3;
        }
        Profile_Record section = {};
        Init_Profile_HE280A(&section);
        // The rib's working section: plates of t, flanges wide enough for the leg b with its
        // weld, and a clear depth of 2 l so that the rib counts as connected on its two legs.
        section.rolled = 0;
        section.r = 0.0;
        section.a_o = section.a_u = 0.0;
        section.t_w = section.t_fo = section.t_fu = t;
        section.b_fo = section.b_fu = 2.0 * (b + a * Sqrt_2) + t;
        section.h = 2.0 * l + 2.0 * t;
        section.material = steel;
        Steel_Plate plate = *rib;
        plate.material = steel;
        double U = 0.0;
        // Simplified weld method, as for the rib at the column stiffeners.
        int result =
            Calc_Rib_Dimensions_Forces(&section, RIB_KIND_TRIANGULAR, 1, 0, F, 1, &plate, c, a, a,
                                       0.0, gamma_M0, gamma_M2, &U, nullptr, detail, level);
        if (!_Rib_Check_Acts(result, U))
            break;
        acts = true;
    } while (false);
    if (acts && stream) {
        Write_Oli_Text(stream, "%s", P);
        if (level > 1)
            Write_Oli_Text(stream, "╬H");
        Write_Oli_Text(stream, "Zusatztragfähigkeit durch eine Dreieckrippe ");
        if (level > 1)
            Write_Oli_Text(stream, "╬r");
        Write_Oli_Text(stream, "úF╬\\c,f,Rd╬r = F = %.2lf kN\n", F * 0.001);
    } else if (!acts && stream) {
        Write_Oli_Text(stream, "%sDreieckrippe unwirksam %s\n", P, Get_Blue_Exclamation_Mark());
    }
    if (indent > 0.0)
        _Indent(stream, -indent);
    return acts ? F : 0.0;
}

// Check_Head_Plate: the plate closing a column end, its weld to the column flange (butt or
// double fillet) and its fillet welds to the column web. The flange weld of a rolled section
// with fillet welds carries only the force beside the root radii.
int Check_Head_Plate(const Profile_Record *section, int kind, int method, double F,
                     const Steel_Plate *plate, int butt_weld, double a_f, double a_w,
                     double gamma_M0, double gamma_M2, double *U_out, FILE *stream, int level) {
    const char *P = Oli_Line_Prefix, *D = Oli_Multiplication_Dot;
    if (U_out)
        *U_out = 0.0;
    if (!section || !plate)
        return 1;
    if (level < 0)
        level = 0;
    int result = 0;
    double U = 0.0;
    double t_pk = plate->t, l_pk = plate->l;
    double b_pk = plate->b >= 0.1 ? plate->b : section->b_fo;
    double t_w = section->t_w, b_f = section->b_fo, t_f = section->t_fo, d_w = section->d_w;
    Steel_Plate head = *plate;
    head.b = b_pk;
    head.material = _Steel_For(&plate->material, t_pk);
    // 1. Heading and dimensions.
    if (stream && level >= 2) {
        if (a_f > 0.1 || a_w > 0.1)
            Write_Oli_Text(stream, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n",
                           P, method == 1 ? "richtungsbezogenen" : "vereinfachten");
        Write_Oli_Text(stream, "%s╬_Abmessungen\n", P);
        _Indent(stream, 0.3);
        Write_Oli_Text(stream, "%s", P);
        Write_Oli_Text(stream, "t╬\\pk╬r = %.1lf mm, ", t_pk);
        Write_Oli_Text(stream, "b╬\\pk╬r = %.1lf mm,  ", b_pk);
        Write_Oli_Text(stream, "l╬\\pk╬r = %.1lf mm\n", l_pk);
        _Indent(stream, -0.3);
    }
    _Title(stream, level, "Querschnitt", "");
    if (level >= 2)
        _Indent(stream, 0.3);
    // 2. Cross-section.
    int mode = kind == HEAD_PLATE_COMPRESSION ? 1 : 0;
    int section_class = 1;
    if (mode == 1) {
        double outstand = 0.5 * (b_pk - t_w);
        section_class = Check_Plate_c_t_Ratio(PLATE_PART_OUTSTAND, outstand, t_pk, head.material.fy,
                                              F, gamma_M0, level >= 2 ? stream : nullptr, level);
        if (stream && level >= 2)
            Write_Oli_Text(stream, "\n");
        if (section_class < 1)
            section_class = 1;
        if (section_class == 4 && stream && level >= 1)
            Write_Oli_Text(stream, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", P,
                           Get_Red_Exclamation_Mark());
    }
    double F_Rd = 0.0;
    if (_Plate_Resistance(&head, b_pk, mode, section_class, gamma_M0, gamma_M2, &F_Rd, stream,
                          level))
        result = 1;
    if (stream && level >= 2)
        Write_Oli_Text(stream, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n", P, F * 0.001);
    _Force_Check(stream, F, F_Rd, &U, false);
    if (level >= 2)
        _Indent(stream, -0.3);
    // 3. Force of the flange weld.
    bool rolled_factor = section->rolled && !butt_weld && b_f > 0.001;
    double F_w = rolled_factor ? F * (b_f - 2.0 * section->r - t_w) / b_f : F;
    int weld_level = level >= 1 ? level - 1 : 0;
    // 4. Flange weld.
    if (a_f > 0.1) {
        _Title(stream, level, method == 1 ? "Schweißnähte Flansch" : "Schweißnaht Flansch", "");
        if (level >= 2) {
            _Indent(stream, 0.3);
            if (stream) {
                if (butt_weld)
                    Write_Oli_Text(stream, "%sdurchgeschweißte Stumpfnaht\n", P);
                else
                    Write_Oli_Text(stream, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", P, a_f);
            }
        }
        // Line force of one weld, N/mm.
        double q = b_pk > 0.001 ? F_w / b_pk : 0.0;
        if (!butt_weld)
            q *= 0.5;
        auto force_line = [&](const char *value_format) {
            if (!stream || level < 2)
                return;
            Write_Oli_Text(stream, "%sF = ", P);
            Write_Oli_Text(stream, "F╬\\t,Ed╬r");
            if (rolled_factor)
                Write_Oli_Text(stream, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", D, D);
            Write_Oli_Text(stream, value_format, F_w * 0.001);
            Write_Oli_Text(stream, "\n");
        };
        if (method == 1) {
            force_line(" = %.1lf kN");
            if (stream && level >= 1) {
                Write_Oli_Text(stream, "%sBemessungsgröße:  F╬\\Ed╬r(╠╬\\%s╬r) = ", P, "s");
                if (!butt_weld)
                    Write_Oli_Text(stream, "0.5%s", D);
                Write_Oli_Text(stream, "F / b╬\\z╬r = %.2lf kN/cm", q * 0.01);
                if (level >= 2)
                    Write_Oli_Text(stream, ",  b╬\\z╬r = %.1lf mm", b_pk);
                else
                    Write_Oli_Text(stream, ",  F = %.1lf kN", F_w * 0.001);
                Write_Oli_Text(stream, "\n");
            }
            double U_weld = 0.0;
            if (b_pk <= 0.001 ||
                _Directional_Weld(&head, &section->material, t_f, a_f, b_pk, butt_weld, 1000.0 * q,
                                  0.0, gamma_M2, &U_weld, stream, weld_level))
                result = 1;
            if (U_weld > U)
                U = U_weld;
        } else {
            if (level >= 3) {
                if (stream)
                    Write_Oli_Text(stream, "%s╬HNachweis\n", P);
                _Indent(stream, 0.3);
            }
            force_line(" = %.2lf kN");
            double F_w_Rd = 0.0;
            int failed = _Simplified_Weld_Resistance(&head, &section->material, t_f, a_f, butt_weld,
                                                     gamma_M2, &F_w_Rd, stream, weld_level);
            if (stream && level >= 1) {
                Write_Oli_Text(stream, "%sBemessungsgröße:  F╬\\Ed╬r = ", P);
                if (!butt_weld)
                    Write_Oli_Text(stream, "0.5%s", D);
                Write_Oli_Text(stream, "F / b╬\\z╬r = %.2lf kN/cm", q * 0.01);
                if (level >= 2)
                    Write_Oli_Text(stream, ",  b╬\\z╬r = %.1lf mm", b_pk);
                else
                    Write_Oli_Text(stream, ",  F = %.2lf kN", F_w * 0.001);
                Write_Oli_Text(stream, "\n");
            }
            if (failed || b_pk <= 0.001)
                result = 1;
            else
                _Force_Check(stream, 1000.0 * q, F_w_Rd, &U, true);
            if (level >= 3)
                _Indent(stream, -0.3);
        }
        if (level >= 2)
            _Indent(stream, -0.3);
    }
    // 5. Web welds: a fillet weld on each face of the web over d_w.
    if (a_w > 0.1) {
        _Title(stream, level, "Schweißnähte am Steg", "");
        if (level >= 2) {
            _Indent(stream, 0.3);
            if (stream)
                Write_Oli_Text(stream, "%sKehlnaht mit a = %.1lf mm\n", P, a_w);
        }
        // Without a web depth the welds have no length: no check can be made.
        double q = d_w > 0.001 ? F / (2.0 * d_w) : 0.0;
        if (method == 1) {
            if (stream && level >= 1) {
                Write_Oli_Text(stream,
                               "%sBemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sd╬\\w╬r) = %.2lf "
                               "kN/cm",
                               P, "p", D, q * 0.01);
                Write_Oli_Text(stream, ",  F = %.1lf kN", F * 0.001);
                if (level >= 2)
                    Write_Oli_Text(stream, ",  d╬\\w╬r = %.1lf mm", d_w);
                Write_Oli_Text(stream, "\n");
            }
            double U_weld = 0.0;
            if (d_w <= 0.001 ||
                _Directional_Weld(&head, &section->material, t_w, a_w, d_w, 0, 0.0, 1000.0 * q,
                                  gamma_M2, &U_weld, stream, weld_level))
                result = 1;
            if (U_weld > U)
                U = U_weld;
        } else {
            if (level >= 3) {
                if (stream)
                    Write_Oli_Text(stream, "%s╬HNachweis\n", P);
                _Indent(stream, 0.3);
            }
            double F_w_Rd = 0.0;
            int failed = _Simplified_Weld_Resistance(&head, &section->material, t_w, a_w, 0,
                                                     gamma_M2, &F_w_Rd, stream, weld_level);
            if (stream && level >= 1) {
                Write_Oli_Text(stream,
                               "%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sd╬\\w╬r) = %.2lf kN/cm", P,
                               D, q * 0.01);
                Write_Oli_Text(stream, ",  F = %.2lf kN", F * 0.001);
                if (level >= 2)
                    Write_Oli_Text(stream, ",  d╬\\w╬r = %.1lf mm", d_w);
                Write_Oli_Text(stream, "\n");
            }
            if (failed || d_w <= 0.001)
                result = 1;
            else
                _Force_Check(stream, 1000.0 * q, F_w_Rd, &U, true);
            if (level >= 3)
                _Indent(stream, -0.3);
        }
        if (level >= 2)
            _Indent(stream, -0.3);
    }
    // 6.
    if (U_out)
        *U_out = U;
    return result;
}
