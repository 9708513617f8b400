/*
 * Computes how stiffly one side of a steel joint resists rotation. Single components give
 * coefficients k_i in mm, a bolt row adds their reciprocals in series, several rows merge into one
 * equivalent coefficient with its lever arm, and Calc_Rotational_Stiffness turns the total into
 * S_j_ini, S_j and phi_j of the Side_Result. The effective lengths, bolt counts, status flags, row
 * heights and the moment resistance are read from that Side_Result, so they must be filled in
 * beforehand. An infinite coefficient means rigid or not computed and adds nothing, while 0 or -1
 * means that no usable value exists and makes a sum fail. A null list gives the same numbers
 * without text.
 */
#include "resistance/joint_stiffness.h"

#include <algorithm>
#include <cmath>

#include "component/web_rules.h"
#include "fastener/fastener.h"
#include "fastener/fastener_prepare.h"
#include "joint/joint_side_geometry.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/lever_arm.h"
#include "resistance/zero_angle_trig.h"

// Comparisons against this use >=, so that a sum of two infinite springs still counts as infinite.
static const double INF = STIFFNESS_INFINITE;

// Component n owns bit n - 1: component 10 tests the mask 512. The range check keeps the shift
// within 0 to 30, clear of the sign bit.
static bool _Is_Computed(const Side_Result *r, int component) {
    return component >= 1 && component <= 31 && (r->status_flags & (1 << (component - 1))) != 0;
}

// A modulus of 1.0 or less counts as not given and is replaced by that of steel, 210000 N/mm².
static double _E_Or_Default(double E) {
    return E > 1.0 ? E : 210000.0;
}

// The elastic or the plastic row count applies, depending on the geometry's setting. Clamping to
// SIDE_RESULT_ROWS keeps loops over the rows inside the index range that _Coefficient accepts.
static int _Tension_Row_Count(const Joint_Geometry *g, const Side_Result *r) {
    const int n = g->tension_bolts_elastic ? r->n_rows_t : r->n_rows_tension;
    return std::clamp(n, 0, (int)SIDE_RESULT_ROWS);
}

// Rows taken into the stiffness: those carrying bolts, or the tension rows when none is known.
static int _Stiffness_Row_Count(const Joint_Geometry *g, const Side_Result *r) {
    const int n = r->n_rows_active > 0 ? r->n_rows_active : _Tension_Row_Count(g, r);
    return std::clamp(n, 0, (int)SIDE_RESULT_ROWS);
}

// The row of a side with one tension row: the first one that carries bolts.
static int _Single_Row(const Joint_Geometry *g, const Side_Result *r) {
    // At least row 0 is looked at, even when the count is 0.
    const int n = std::max(_Tension_Row_Count(g, r), 1);
    for (int row = 0; row < n; row++)
        if (r->row_bolts[row] > 0)
            return row;
    // With no bolts anywhere row 0 is returned all the same; its bolt count of 0 then makes the
    // coefficients that depend on the row invalid, so the caller reports a failure.
    return 0;
}

// Both the built layout and the count active in this row must be 4. A row of a four-bolt layout in
// which only two bolts act is handled as an ordinary row.
static int _Is_Four_Bolt_Row(const Joint_Geometry *g, int side, const Side_Result *r, int row) {
    return g->side[side].bolts_per_row == 4 && r->row_bolts[row] == 4;
}

// Returns -1.0, which _Valid rejects, so a case can report the offending value and leave in one
// statement.
static double _Error(FILE *list, int component, const char *value_text) {
    if (list)
        Write_Oli_Text(list,
                       "%s%sFehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\%d╬r!\n",
                       Oli_Line_Prefix, value_text, component);
    return -1.0;
}

// Effective web thickness of the column in tension with supplementary web plates.
static double _Web_Thickness_In_Tension(const Column_Data *c) {
    // Depends on the weld a_s between plate and web. With t_wc = t_wp = 10, a weld of 10 gives 15
    // for one plate and 20 for two; a weld of 7.1 exceeds 10 / √2 = 7.07 and gives 14, or 13 when
    // fy_40 is above 355; a weld of 5 leaves the bare 10.
    const double t_wc = c->profile.t_w;
    if (c->web_plates < 1 || c->a_s <= 0.001)
        return t_wc;
    // A plate without a thickness of its own is taken to be as thick as the web.
    const double t_wp = c->web_plate.t < 0.1 ? t_wc : c->web_plate.t;
    // The stronger weld has to be tested first, since it would satisfy the weaker condition below
    // as well. The 0.001 tolerance keeps a weld exactly at the limit on the favourable side.
    if (c->a_s >= t_wp - 0.001)
        return t_wc * (1.0 + 0.5 * c->web_plates);
    if (c->a_s >= t_wp / std::sqrt(2.0) - 0.001)
        return (c->web_plate.material.fy_40 <= 355.0 + 0.001 ? 1.4 : 1.3) * t_wc;
    return t_wc;
}

static void _Flange_Line(FILE *list, int detail, int label, double psi_F, const char *t_label,
                         double l_eff, double m, double k) {
    // The form with the index S appears only when psi_F exceeds 0.001, that is when the factor (1
    // - psi_F) in the coefficient really differs from 1.
    const char *D = Oli_Multiplication_Dot;
    if (psi_F > 0.001)
        Write_Oli_Text(list, "%sk╬\\%d,S╬r = 0.9%s¢╬\\S╬r%sl╬\\eff╬r%st╬\\%s╬r· / m· = %.2lf mm",
                       Oli_Line_Prefix, label, D, D, D, t_label, k);
    else
        Write_Oli_Text(list, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\%s╬r· / m· = %.2lf mm",
                       Oli_Line_Prefix, label, D, D, t_label, k);
    if (detail >= 1)
        Write_Oli_Text(list, ",  l╬\\eff╬r = %.1lf mm,  m = %.1lf mm", l_eff, m);
    Write_Oli_Text(list, "\n");
}

// t_label names the plate whose thickness the coefficient takes: "tc" the column flange, "p"
// the end plate.
static void _Outer_Pair_Line(FILE *list, int label, const char *t_label, double c, double l_eff,
                             double m_2, double k) {
    const char *D = Oli_Multiplication_Dot;
    Write_Oli_Text(list,
                   "%sk╬\\%d,F╬r = %.1lf%s¢╬\\F╬r%sl╬\\eff╬r%st╬\\%s╬r· / m╬\\2╬r· = %.2lf mm"
                   ",  l╬\\eff╬r = %.1lf mm,  m╬\\2╬r = %.1lf mm\n",
                   Oli_Line_Prefix, label, c, D, D, D, t_label, k, l_eff, m_2);
}

namespace {
// Values of the side that several coefficients read, where the caller has already formed them
// for the same side: the column's straight web depth d_c, the connection's lever arm z (as
// Calc_Lever_Arm_By_Joint_Type gives it). Null: formed here.
struct Known_Values {
    // Both pointers are borrowed for the duration of the call. They must belong to the same
    // geometry, side and result as the call, because _Coefficient uses them without checking.
    const double *d_c = nullptr;
    const double *z = nullptr;
};
} // namespace

// Forms one k_i in mm. The row matters only to components 3, 4, 5, 41, 51 and 12; the others
// ignore it beyond the range check. Callers must tell three outcomes apart: INF for a component
// that adds no flexibility, 0 for a row without bolts or without usable dimensions, and -1 after
// an error line.
static double _Coefficient(const Joint_Geometry *g, int side, int row, int component,
                           const Side_Result *r, FILE *list, int detail, const Known_Values &known) {
    if (!g || !r || side < 0 || side > 1 || row < 0 || row >= SIDE_RESULT_ROWS)
        return INF;
    // 41 and 51 are the outer bolt pair of a four-bolt row on the column flange and on the end
    // plate. They share the status bit and the printed label of 4 and 5.
    const int base = component == 41 ? 4 : component == 51 ? 5 : component;
    // A component that was not computed for this side counts as rigid, so it drops out of a series
    // sum instead of making it fail.
    if (!_Is_Computed(r, base))
        return INF;
    // From here on a non-null list implies detail of at least 1, so the cases below test only the
    // list.
    if (detail < 1)
        list = nullptr;
    if (list && detail >= 2)
        Write_Oli_Text(list, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", Oli_Line_Prefix,
                       base);
    const Beam_Side_Data *s = &g->side[side];
    const Column_Data *c = &g->column;
    const char *D = Oli_Multiplication_Dot;
    const double t_wc = c->profile.t_w, t_fc = c->profile.t_fo, t_p = s->end_plate.t;
    const int bolted = s->connection_type != CONNECTION_WELDED;
    double k = 0.0;

    switch (component) {
    case 1: {
        // A value of 2 makes the web panel rigid in shear; any other value goes on to the formula.
        if (c->stiffeners == 2) {
            if (list)
                Write_Oli_Text(list, "%sk╬\\%d╬r = ý  (ausgesteift)\n", Oli_Line_Prefix, 1);
            return INF;
        }
        const double beta = r->beta_j;
        // With beta at 0 the moments on both sides balance and the panel carries no shear. Leaving
        // here also keeps beta out of the denominator below.
        if (beta < 0.001) {
            if (list)
                Write_Oli_Text(list, "%sk╬\\%d╬r = ý  (irrelevant, da M╬\\1╬r = M╬\\2╬r)\n",
                               Oli_Line_Prefix, 1);
            return INF;
        }
        // The fallback forms the lever arm without a list, so that its derivation does not appear
        // in the middle of this component's line.
        const double z = known.z ? *known.z
                                 : Calc_Lever_Arm_By_Joint_Type(g, side, r, nullptr, nullptr,
                                                                nullptr, 0);
        if (z < 0.001)
            return _Error(list, 1, Format_Into_Static_Buffer("z = %.1lf mm:  ", z));
        // A given plate breadth has priority; otherwise the plate is taken to fill the straight
        // web depth that its weld and thickness leave free.
        const double b_s = c->web_plate.b >= 0.1
                               ? c->web_plate.b
                               : Calc_Straight_Web_Depth(&c->profile, c->a_s, c->web_plate.t);
        const double t_s = c->web_plate.t >= 0.1 ? c->web_plate.t : t_wc;
        const double A_vc =
            Calc_Web_Plate_Shear_Area(c->profile.A_vz, c->web_plates, b_s, t_s, t_wc, nullptr, 0);
        // For A_vc = 3000 mm², beta = 1 and z = 300 mm this gives 0.38 · 3000 / 300 = 3.8 mm.
        // Doubling beta or z halves the coefficient.
        k = 0.38 * A_vc / (beta * z);
        if (list) {
            Write_Oli_Text(list, "%sk╬\\%d╬r = 0.38%sA╬\\vc╬r / (╗%sz) = %.2lf mm", Oli_Line_Prefix,
                           1, D, D, k);
            if (detail >= 2)
                Write_Oli_Text(list, ",  A╬\\vc╬r = %.2lf cm²,  ╗ = %.1lf,  z = %.1lf mm",
                               A_vc * 0.01, beta, z);
            Write_Oli_Text(list, "\n");
        }
        return k;
    }
    case 2:
    case 3: {
        // Stiffeners make the web rigid in compression for all connections, but in tension only
        // for welded ones. Bolted rows still get a tension coefficient, because a row can lie away
        // from the stiffener.
        if (c->stiffeners > 0 && (component == 2 || !bolted))
            return INF;
        // Weld size and plate thickness are passed as 0, so the depth is that of the bare column
        // profile. A value handed in through known must be formed with the same arguments.
        const double d_c = known.d_c ? *known.d_c : Calc_Straight_Web_Depth(&c->profile, 0.0, 0.0);
        double b_eff = 0.0, t_eff = 0.0;
        if (component == 2) {
            b_eff = r->b_eff_c_wc;
            // In compression each plate adds half the web thickness whatever its weld; in tension
            // the gain depends on the weld, hence the separate helper below.
            t_eff = t_wc * (1.0 + 0.5 * c->web_plates);
        } else {
            // A row without bolts carries no tension. The 0 fails _Valid, so it cannot be mistaken
            // for a rigid row.
            if (bolted && r->row_bolts[row] <= 0)
                return 0.0;
            b_eff = bolted ? r->b_eff_t_wc_row[row] : r->b_eff_t_wc;
            // The web's stiffness takes the row's smallest flange length, alone or in a
            // group, which may lie below the length its resistance used.
            if (bolted && r->l_eff_fc_row[row] > 0.001 && r->l_eff_fc_row[row] < b_eff)
                b_eff = r->l_eff_fc_row[row];
            t_eff = _Web_Thickness_In_Tension(c);
        }
        // d_c is the divisor of the next step; a profile without usable dimensions ends here with
        // an error line.
        if (d_c <= 0.001)
            return _Error(list, component, Format_Into_Static_Buffer("d╬\\c╬r = %.1lf mm:  ", d_c));
        // Example: b_eff = 200, t_eff = 10 and d_c = 250 give 0.7 · 200 · 10 / 250 = 5.6 mm.
        k = 0.7 * b_eff * t_eff / d_c;
        if (list) {
            Write_Oli_Text(list, "%sk╬\\%d╬r = 0.7%sb╬\\eff,%s,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm",
                           Oli_Line_Prefix, component, D, component == 2 ? "c" : "t", D, k);
            if (component == 2 ? detail >= 2 : detail >= 1)
                Write_Oli_Text(list, ",  b╬\\eff,%s,wc╬r = %.1lf mm", component == 2 ? "c" : "t",
                               b_eff);
            if (component == 3 && bolted && detail >= 2)
                Write_Oli_Text(list, "  (Schraubenreihe %d)", row + 1);
            Write_Oli_Text(list, "\n");
        }
        return k;
    }
    case 4:
    case 5:
    case 41:
    case 51: {
        if (r->row_bolts[row] <= 0)
            return 0.0;
        // Column flange and end plate share the formulas below; only the source of the lengths, of
        // the distances m and m_2, of the share psi_F and of the thickness changes.
        const int column = base == 4;
        const double l_eff = column ? r->l_eff_fc_row[row] : r->l_eff_ep_row[row];
        const double m = column ? r->m_fc_row[row] : r->m_ep_row[row];
        const double m_2 = column ? r->m2_fc_row[row] : r->m2_ep_row[row];
        const double psi_F = column ? r->psi_F_fc_row[row] : r->psi_F_ep_row[row];
        const double t = column ? t_fc : t_p;
        // h_po is the plate's projection beyond the top flange and e_o the distance of the first
        // row from the plate's edge, so h_po > e_o means that the first row sits in the
        // projection.
        const double h_po = r->flange_offset_top, e_o = r->edge_dist_top;
        if (component == 41 || component == 51) {
            // An outer pair exists only in a row with four acting bolts and under end_plate_method
            // 1. When outer ends up false, 41 and 51 fall through to the formula of 4 and 5.
            int outer = g->end_plate_method == 1 && _Is_Four_Bolt_Row(g, side, r, row);
            // On the column flange the outer pair also needs a stiffener, which stands in for the
            // beam flange as its support.
            if (component == 41)
                outer = outer && c->stiffeners > 0;
            double factor = 0.9;
            if (outer && component == 41) {
                // f is the height of the first row above mid-thickness of the beam's top flange.
                // With h_po = 80, e_o = 30 and t_fo = 16 it is 8 - 30 + 80 = 58: row 0 falls
                // through to the ordinary formula and lower rows take the factor 0.9. With h_po =
                // 10 and e_o = 60 it is -42, and all four-bolt rows take 1/9.
                const double f = r->member.joint_profile.t_fo / 2.0 - e_o +
                                 (s->connection_type == CONNECTION_FLANGE_CLEATS ? s->b_a : h_po);
                outer = f <= 0.001 || row > 0;
                factor = f <= 0.001 ? 1.0 / 9.0 : 0.9;
            } else if (outer) {
                // The same split for the end plate, without the half flange thickness. A first row
                // in the projection is no outer pair, the rows below it take 0.9, and without such
                // a row the factor is 1/9.
                outer = !(row == 0 && e_o < h_po);
                factor = h_po <= e_o ? 1.0 / 9.0 : 0.9;
            }
            if (outer) {
                if (m_2 <= 0.001)
                    return 0.0;
                // The outer pair gets the share psi_F of the effective length and bends over m_2,
                // while the inner pair below gets the remaining 1 - psi_F over m. The two shares
                // must add up to 1, or the row's length would be counted twice or lost.
                k = factor * psi_F * l_eff * t * t * t / (m_2 * m_2 * m_2);
                if (list)
                    _Outer_Pair_Line(list, base, column ? "tc" : "p", factor, l_eff, m_2, k);
                return k;
            }
        }
        // m enters with its third power in the denominator, so a missing distance has to be caught
        // here.
        if (m <= 0.001)
            return 0.0;
        // Example with psi_F = 0: l_eff = 200, t = 15 and m = 40 give 0.9 · 200 · 3375 / 64000 =
        // 9.49 mm. With psi_F = 0.5 half of that remains, 4.75 mm.
        k = 0.9 * (1.0 - psi_F) * l_eff * t * t * t / (m * m * m);
        if (list)
            _Flange_Line(list, detail, base, psi_F, column ? "tc" : "p", l_eff, m, k);
        return k;
    }
    case 6: {
        // The leg on the column (b, t_a) bends over l_eff = b_a / 2; m as for its resistance,
        // from its bolt row to the leg on the beam flange (thickness t).
        const Profile_Record *a = &s->cleat_angle;
        // An angle without a separate thickness for its second leg is taken to have the same
        // thickness in both legs.
        const double b = a->b_fo, t_a = a->t_fo >= 0.1 ? a->t_fo : a->t_w, r_a = a->r;
        const double e_1 = s->e_o, t = a->t_w;
        // With a small gap g_a the leg bends from the fillet, with a larger one from inside the
        // other leg. For b = 150, t = t_a = 15, r_a = 16 and e_1 = 50 the limit is 0.4 · 15 = 6: a
        // gap of 5 gives m = 72.2, a gap of 10 gives m = 92.5.
        const double m = s->g_a <= 0.4 * t_a ? b - t - 0.8 * r_a - e_1 : 0.5 * t_a - t + b - e_1;
        if (m < 0.001)
            return _Error(list, 6, Format_Into_Static_Buffer("m = %.1lf:  ", m));
        // 0.45 · b_a is 0.9 · l_eff with l_eff = b_a / 2, which is why the printed formula shows
        // 0.9.
        k = 0.45 * s->b_a * t_a * t_a * t_a / (m * m * m);
        if (list)
            Write_Oli_Text(list, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\a╬r· / m· = %.2lf mm\n",
                           Oli_Line_Prefix, 6, D, D, k);
        return k;
    }
    case 10: {
        const Fastener *f = &s->fastener;
        // The clamped thickness starts with the part opposite this side's plate: the column flange
        // or, in a beam splice, the other beam's plate, taken to be as thick as this one.
        double t_ges = g->kind == JOINT_KIND_BEAM_SPLICE ? t_p : t_fc;
        // Cleats: the bolt grips the leg on the column (the angle's second leg).
        const Profile_Record *a = &s->cleat_angle;
        t_ges += s->connection_type == CONNECTION_FLANGE_CLEATS
                     ? (a->t_fo >= 0.1 ? a->t_fo : a->t_w)
                     : t_p;
        // Packing and a separating layer lengthen the bolt's grip and so make it softer.
        if (s->packing)
            t_ges += s->packing_plate.t;
        if (s->thermal_layer)
            t_ges += s->layer_plate.t;
        // Fitted bolts in a slip-resistant connection are taken as practically rigid.
        const double factor = f->slip_resistant && f->fitted ? 10.0 : 1.6;
        if (list)
            Write_Oli_Text(list, "%sk╬\\%d╬r = %.1lf%sA╬\\s╬r / L╬\\b╬r = ", Oli_Line_Prefix, 10,
                           factor, D);
        // Called here for the value alone and again further down with the list, so that the
        // derivation of the length follows the result on the same line.
        const double L_b = Calc_Bolt_Elongation_Length(f, t_ges, nullptr, 0);
        if (L_b < 0.001) {
            if (list)
                Write_Oli_Text(list, "???\n");
            return _Error(list, 10, Format_Into_Static_Buffer("L╬\\b╬r = %.1lf:  ", L_b));
        }
        // Example: A_s = 245 mm² and L_b = 50 mm give 1.6 · 245 / 50 = 7.84 mm.
        k = factor * f->A_s / L_b;
        if (list) {
            Write_Oli_Text(list, "%.2lf mm,  ", k);
            Calc_Bolt_Elongation_Length(f, t_ges, list, 1);
            Write_Oli_Text(list, "\n");
        }
        return k;
    }
    case 11: {
        const Fastener *f = &s->fastener;
        // The modulus is that of the part the bolts bear against: the angle for cleats, the end
        // plate otherwise.
        const double E =
            _E_Or_Default(s->connection_type == CONNECTION_FLANGE_CLEATS ? s->cleat_angle.material.E
                                                                         : s->end_plate.material.E);
        const double d_M16 = Get_Bolt_Diameter(5, 16.0, 0);
        // n_shear_rows is the n_b of the printed formula. With n_b = 1, d = 20, f_ub = 800, E =
        // 210000 and a reference diameter of 16 this gives 16 · 400 · 800 / (210000 · 16) = 1.52
        // mm.
        k = 16.0 * r->n_shear_rows * f->d * f->d * f->f_ub / (E * d_M16);
        if (list)
            Write_Oli_Text(list,
                           "%sk╬\\%d╬r = 16%sn╬\\b╬r%sd²%sf╬\\ub╬r / (E%sd╬\\M16╬r) = %.2lf mm\n",
                           Oli_Line_Prefix, 11, D, D, D, D, k);
        return k;
    }
    case 12: {
        const Fastener *f = &s->fastener;
        const int cleats = s->connection_type == CONNECTION_FLANGE_CLEATS;
        const Steel_Material *mat = cleats ? &s->cleat_angle.material : &s->end_plate.material;
        const double E = _E_Or_Default(mat->E);
        // fu_40 stands in when the material has no strength set for the actual thickness.
        const double f_u = mat->fu > 0.001 ? mat->fu : mat->fu_40;
        const double d = f->d, d_M16 = Get_Bolt_Diameter(5, 16.0, 0);
        // d divides both the edge distance and the pitch below.
        if (d <= 0.001)
            return _Error(list, 12, Format_Into_Static_Buffer("d = %.1lf:  ", d));
        double t = 0.0, e_b = 0.0, quarter_p_b = 0.0;
        if (cleats) {
            // Row 1 in the leg on the column (the angle's second leg), the others in the leg on
            // the beam flange (its first).
            if (row == 0) {
                t = s->cleat_angle.t_fo >= 0.1 ? s->cleat_angle.t_fo : s->cleat_angle.t_w;
                e_b = s->e_o;
            } else {
                t = s->cleat_angle.t_w;
                // Row 1 lies at e_t from the edge and each further row one pitch p_t deeper.
                e_b = s->e_t + (row - 1) * s->p_t;
                quarter_p_b = 0.25 * s->p_t;
            }
        } else {
            // The rows as built decide which row is the last one, not the rows that carry tension
            // in this load case.
            const int rows = std::clamp(s->bolt_rows, 1, (int)SIDE_RESULT_ROWS);
            // The rows where the plate has them, also those the load case dropped from its
            // lever arms (their pitches are 0 in the side result).
            auto pitch = [&](int i) { return Get_Row_Pitch_As_Built(s, r->mirrored, i); };
            t = t_p;
            // Adds up the edge distance and the pitches above the row, so the value grows with the
            // row index and k_b1 soon reaches its cap for lower rows.
            e_b = r->edge_dist_top;
            for (int i = 0; i < row; i++)
                e_b += pitch(i);
            // First and last row have one neighbour and take a quarter of that pitch. A row
            // between two others takes a quarter of the mean: pitches of 80 and 120 give 0.125 ·
            // 200 = 25.
            if (rows > 1 && row == 0)
                quarter_p_b = 0.25 * pitch(0);
            else if (rows > 1 && row >= rows - 1)
                quarter_p_b = 0.25 * pitch(row - 1);
            else if (rows > 1)
                quarter_p_b = 0.125 * (pitch(row - 1) + pitch(row));
        }
        const double q_e = 0.25 * e_b / d, q_p = quarter_p_b / d;
        // Grows with the edge distance and stops at 1.25, reached at e_b = 3 d. For d = 20 and e_b
        // = 50 it is 0.625 + 0.5 = 1.125.
        const double k_b1 = q_e > 0.75 ? 1.25 : q_e + 0.5;
        // The same for the pitch: the cap of 1.25 is reached at p_b = 3.5 d, where a quarter of
        // the pitch over d is 0.875.
        const double k_b2 = q_p > 0.875 ? 1.25 : q_p + 0.375;
        const double k_b = std::min(k_b1, k_b2);
        // With a reference diameter of 16 a plate of 20 mm gives 1.875; from about 26.7 mm on the
        // cap of 2.5 applies.
        const double k_t = std::min(1.5 * t / d_M16, 2.5);
        k = 24.0 * r->n_shear_rows * k_b * k_t * d * f_u / E;
        if (list) {
            Write_Oli_Text(list,
                           "%sk╬\\%d╬r = 24%sn╬\\b╬r%sk╬\\b╬r%sk╬\\t╬r%sd%sf╬\\u╬r / E = %.2lf mm",
                           Oli_Line_Prefix, 12, D, D, D, D, D, k);
            if (detail >= 2)
                Write_Oli_Text(list, ",  k╬\\b╬r = %.3lf,  k╬\\t╬r = %.3lf", k_b, k_t);
            Write_Oli_Text(list, "\n");
        }
        return k;
    }
    case 15: {
        // E_e has no fallback, unlike the steel modulus beside it. A layer without a modulus gives
        // k = 0, which _Valid rejects.
        const double E_e = s->layer_plate.material.E, t_e = s->layer_plate.t;
        const double E_p = _E_Or_Default(s->end_plate.material.E);
        if (t_e <= 0.001)
            return _Error(list, 15, Format_Into_Static_Buffer("t╬\\e╬r = %.1lf:  ", t_e));
        // Dividing by E_p expresses the layer's compression spring in mm of steel, so that it can
        // be added in series with the other coefficients.
        k = r->A_eff_layer * E_e / (t_e * E_p);
        if (list)
            Write_Oli_Text(
                list,
                "%sk╬\\%d╬r = A╬\\eff╬r%sE╬\\e╬r / (t╬\\e╬r%sE╬\\p╬r) = %.2lf mm"
                ",  A╬\\eff╬r = %.2lf cm²,  E╬\\e╬r = %.1lf N/mm²,  E╬\\p╬r = %.1lf N/mm²\n",
                Oli_Line_Prefix, 15, D, D, k, r->A_eff_layer * 0.01, E_e, E_p);
        return k;
    }
    default:
        // A component number without a formula here adds no flexibility.
        return INF;
    }
}

double Calc_Stiffness_Coefficient(const Joint_Geometry *g, int side, int row, int component,
                                  const Side_Result *r, FILE *list, int detail) {
    // Passes no shared values, so z and d_c are formed anew wherever a component needs them.
    return _Coefficient(g, side, row, component, r, list, detail, Known_Values{});
}

// 1/k of one term: an infinite coefficient adds nothing.
static double _Inverse(double k) {
    // Finite input must be positive. Callers test with _Valid first, because a 0 would divide by
    // zero and a -1 would reduce the sum.
    return k >= INF ? 0.0 : 1.0 / k;
}
// Rejects both the 0 of a missing contribution and the -1 of an error, but lets INF pass.
static bool _Valid(double k) {
    return k > 0.001;
}

// Only ROW_FINITE comes with a coefficient. The other states leave it at 0, so callers must test
// the state and not the number.
enum { ROW_UNDETERMINED = -1, ROW_NO_BOLTS = 0, ROW_FINITE = 1, ROW_INFINITE = 2 };

// The coefficients k_3, k_4, k_5 and k_10 of one row, already formed by the caller for the
// same side; a row's sums take them instead of forming them again.
// d_c, where known, serves the other rows' k_3.
struct Known_Row {
    // -1 matches no row: the coefficients are then unused while d_c can still serve.
    int row;
    // The order must match the component numbers 3, 4, 5, 10 in _Row_Coefficient, which reads the
    // array by position.
    double k[4];
    const double *d_c;
};

// k_10 of the bolts does not depend on the row (any row of the side gives the same): a sum over
// the rows forms it once.
struct Bolt_Coefficient {
    // One instance is valid for a single geometry, side and result; reusing it for another side
    // would return the first side's bolts.
    bool formed = false;
    double k = 0.0;
};

static double _Bolts(const Joint_Geometry *g, int side, int row, const Side_Result *r,
                     Bolt_Coefficient *once) {
    // Without a cache the value is simply formed for this call.
    if (!once)
        return Calc_Stiffness_Coefficient(g, side, row, 10, r, nullptr, 0);
    if (!once->formed) {
        once->k = Calc_Stiffness_Coefficient(g, side, row, 10, r, nullptr, 0);
        once->formed = true;
    }
    return once->k;
}

// Effective stiffness coefficient of a tension bolt row; k_eff in *k for ROW_FINITE.
static int _Row_Coefficient(const Joint_Geometry *g, int side, const Side_Result *r, int row,
                            double *k, FILE *list, int detail, const Known_Row *known = nullptr,
                            Bolt_Coefficient *k_10_once = nullptr) {
    *k = 0.0;
    if (r->row_bolts[row] <= 0)
        return ROW_NO_BOLTS;
    const Beam_Side_Data *s = &g->side[side];
    const bool report = list && detail >= 1;
    double sum = 0.0;
    // In a splice both end plates bend, so k_5 enters twice; there is no column web or flange in
    // the chain.
    if (g->kind == JOINT_KIND_BEAM_SPLICE) {
        const double k_5 = Calc_Stiffness_Coefficient(g, side, row, 5, r, nullptr, 0);
        const double k_10 = _Bolts(g, side, row, r, k_10_once);
        const double k_15 =
            s->thermal_layer ? Calc_Stiffness_Coefficient(g, side, row, 15, r, nullptr, 0) : INF;
        if (report) {
            Write_Oli_Text(list, "k╬\\5╬r = %.2lf mm,  k╬\\10╬r = %.2lf mm", k_5, k_10);
            if (s->thermal_layer)
                Write_Oli_Text(list, ",  k╬\\15╬r = %.2lf mm", k_15);
        }
        // k_15 is preset to INF, which _Valid accepts. The test for the layer keeps a side without
        // one from counting as determined through that preset.
        const bool valid_15 = s->thermal_layer && _Valid(k_15);
        if (!((_Valid(k_5) && _Valid(k_10)) || valid_15)) {
            if (report)
                Write_Oli_Text(list, "  ê  k╬\\eff,%d╬r = ???\n", row + 1);
            return ROW_UNDETERMINED;
        }
        const bool four = _Is_Four_Bolt_Row(g, side, r, row);
        const double h_po = r->flange_offset_top, e_o = r->edge_dist_top;
        if (_Valid(k_5) && _Valid(k_10)) {
            // With k_5 = 10 and k_10 = 8 an ordinary row gives 2/10 + 1/8 = 0.325, so k_eff = 3.08
            // mm. Four bolts acting together halve the bolt term: 0.2 + 0.0625 = 0.2625, so k_eff
            // = 3.81 mm.
            if (!four) {
                sum = 2.0 * _Inverse(k_5) + _Inverse(k_10);
            } else if ((h_po > e_o && row == 0) || g->end_plate_method != 1) {
                sum = 2.0 * _Inverse(k_5) + 0.5 * _Inverse(k_10);
            } else {
                // Here the inner and the outer pair are two separate springs side by side, each
                // made of its own plate bending and its own bolts. Their stiffnesses add: with k_5
                // = 10, k_5F = 5 and k_10 = 8 they are 1/0.325 + 1/0.525 = 4.98 mm, so the row's
                // sum is 0.201.
                const double k_5F = Calc_Stiffness_Coefficient(g, side, row, 51, r, nullptr, 0);
                const double inner = 2.0 * _Inverse(k_5) + _Inverse(k_10);
                const double outer = _Valid(k_5F) ? 2.0 * _Inverse(k_5F) + _Inverse(k_10) : 0.0;
                // A chain without flexibility would divide by zero and is taken as infinite, which
                // then makes the whole row rigid.
                const double parallel =
                    (inner > 1e-12 ? 1.0 / inner : INF) + (outer > 1e-12 ? 1.0 / outer : INF);
                sum = parallel >= INF ? 0.0 : 1.0 / parallel;
            }
        }
        // The layer acts in series with all bolts of the row, so it is added after the pairs have
        // been combined.
        if (valid_15 && k_15 < INF)
            sum += 1.0 / k_15;
    } else {
        double k_i[4];
        const int numbers[4] = {3, 4, 5, 10};
        for (int i = 0; i < 4; i++) {
            // Reuse needs the very same row, since k_3, k_4 and k_5 read lengths belonging to the
            // row. k_10 may come from any row and goes through the cache.
            if (known && known->row == row)
                k_i[i] = known->k[i];
            else if (numbers[i] == 10)
                k_i[i] = _Bolts(g, side, row, r, k_10_once);
            else
                k_i[i] = _Coefficient(g, side, row, numbers[i], r, nullptr, 0,
                                      Known_Values{known ? known->d_c : nullptr, nullptr});
            if (report)
                Write_Oli_Text(list, "%sk╬\\%d╬r = %.2lf mm", i ? ",  " : "", numbers[i], k_i[i]);
        }
        // The values are checked only after all four have been printed, so the listing shows which
        // one is unusable. One invalid value fails the whole row; an infinite one passes and adds
        // nothing.
        for (int i = 0; i < 4; i++) {
            if (!_Valid(k_i[i])) {
                if (report)
                    Write_Oli_Text(list, "  ê  k╬\\eff,%d╬r = ???\n", row + 1);
                return ROW_UNDETERMINED;
            }
            sum += _Inverse(k_i[i]);
        }
    }
    // Catches a row whose components are all rigid before its sum is inverted.
    if (sum <= 1e-8) {
        if (report)
            Write_Oli_Text(list, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = ý\n", row + 1, row + 1);
        return ROW_INFINITE;
    }
    *k = 1.0 / sum;
    if (report)
        Write_Oli_Text(list, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = %.3lf mm\n", row + 1,
                       row + 1, *k);
    return ROW_FINITE;
}

// Sums over the rows: Σ k_eff h and Σ k_eff h². 1 when a row cannot be determined.
static int _Row_Sums(const Joint_Geometry *g, int side, const Side_Result *r, double *s1,
                     double *s2, FILE *list, int detail, int lever_arm_report,
                     const Known_Row *known = nullptr) {
    *s1 = *s2 = 0.0;
    // Every tension row is visited: a row without bolts among them adds nothing, and the
    // rows with bolts after it still count.
    const int n = std::max(_Stiffness_Row_Count(g, r), _Tension_Row_Count(g, r));
    // Used only for the text: with a four-bolt layout the heading also names how many bolts of the
    // row act.
    const int four = g->side[side].bolts_per_row == 4;
    // Shared by all rows of this loop, so the bolt coefficient is formed at most once per pass.
    Bolt_Coefficient k_10;
    for (int row = 0; row < n; row++) {
        if (list && detail >= 1) {
            // The lever arm listing uses a short row number, the stiffness listing a full
            // sentence. The numbers do not depend on this switch.
            if (lever_arm_report)
                Write_Oli_Text(list, "%2d: ", row + 1);
            else if (r->row_bolts[row] > 0) {
                Write_Oli_Text(list, "%swirksamer Steifigkeitskoeffizient für Schraubenreihe %d",
                               Oli_Line_Prefix, row + 1);
                if (four)
                    Write_Oli_Text(list, " ╬S(%d Schrauben)╬r", r->row_bolts[row]);
                Write_Oli_Text(list, ": ");
            } else
                Write_Oli_Text(list, "%sSchraubenreihe %d nicht aktiv\n", Oli_Line_Prefix, row + 1);
        }
        double k = 0.0;
        const int state = _Row_Coefficient(g, side, r, row, &k, list, detail, known, &k_10);
        // The sums are left half filled here. Callers must look at the return value before using
        // them.
        if (state == ROW_UNDETERMINED)
            return 1;
        // A row without bolts and a rigid row both leave the sums as they are.
        if (state != ROW_FINITE)
            continue;
        *s1 += k * r->h_r[row];
        *s2 += k * r->h_r[row] * r->h_r[row];
    }
    return 0;
}

// z_eq = Σ k_eff h² / Σ k_eff h from the rows' sums; -1 where a row could not be determined or
// no row counts.
static double _Lever_Arm_Of_Sums(int failed, double s1, double s2) {
    // Example: rows with k = 3 at h = 400 and k = 2 at h = 300 give s1 = 1800 and s2 = 660000, so
    // z_eq = 366.7 mm. The test on s1 also protects the division.
    return failed || s1 <= 0.001 ? -1.0 : s2 / s1;
}

// Returns 0 for unusable arguments or a connection other than an end plate, and -1 when the rows
// yield no lever arm. A caller should therefore test for a positive value.
double Calc_Equivalent_Lever_Arm(const Joint_Geometry *g, int side, const Side_Result *r,
                                 FILE *list, int detail) {
    if (!g || !r || side < 0 || side > 1 || g->side[side].connection_type != CONNECTION_END_PLATE)
        return 0.0;
    if (detail < 1)
        list = nullptr;
    if (list)
        Write_Oli_Text(list, "%s╬Häquivalenter innerer Hebelarm╬r: ", Oli_Line_Prefix);
    double s1 = 0.0, s2 = 0.0;
    const int failed = _Row_Sums(g, side, r, &s1, &s2, list, detail, 1);
    const double z_eq = _Lever_Arm_Of_Sums(failed, s1, s2);
    if (list) {
        const char *D = Oli_Multiplication_Dot;
        Write_Oli_Text(list, "%sz╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r)",
                       Oli_Line_Prefix, D, D);
        if (z_eq < 0.0) {
            Write_Oli_Text(list, " = ???\n");
        } else {
            // The two sums are printed only at higher detail and only while both stay below 1e5,
            // to keep the line short.
            if (s1 < 1e5 && s2 < 1e5 && detail > 1)
                Write_Oli_Text(list, " = %.1lf / %.1lf", s2, s1);
            Write_Oli_Text(list, " = %.1lf mm\n", z_eq);
        }
    }
    return z_eq;
}

// Calc_Equivalent_Lever_Arm of an end plate without a list, taking the known row's coefficients.
static double _Equivalent_Lever_Arm_Known(const Joint_Geometry *g, int side, const Side_Result *r,
                                          const Known_Row *known) {
    // Makes no checks of its own: g, r and side must already be verified, and known must have been
    // formed for the same side.
    double s1 = 0.0, s2 = 0.0;
    const int failed = _Row_Sums(g, side, r, &s1, &s2, nullptr, 0, 1, known);
    return _Lever_Arm_Of_Sums(failed, s1, s2);
}

// k_eq, and in *z_eq the equivalent lever arm it divides by (as Calc_Equivalent_Lever_Arm
// without a list gives it). The rows' sums do not depend on the list: without one they are
// formed once for both.
static double _Equivalent_Stiffness(const Joint_Geometry *g, int side, const Side_Result *r,
                                    FILE *list, int detail, double *z_eq_out,
                                    const Known_Row *known = nullptr) {
    *z_eq_out = 0.0;
    if (!g || !r || side < 0 || side > 1 || g->side[side].connection_type != CONNECTION_END_PLATE)
        return 0.0;
    // Must come before the choice below, since a list at detail 0 is to take the path without
    // text.
    if (detail < 1)
        list = nullptr;
    double s1 = 0.0, s2 = 0.0, z_eq;
    if (!list) {
        const int failed = _Row_Sums(g, side, r, &s1, &s2, nullptr, 0, 1, known);
        z_eq = _Lever_Arm_Of_Sums(failed, s1, s2);
    } else {
        // The lever arm is found silently first. The second pass over the rows then writes its
        // lines below the heading, and known is not used on this path.
        z_eq = Calc_Equivalent_Lever_Arm(g, side, r, nullptr, 0);
        const int n = _Stiffness_Row_Count(g, r);
        Write_Oli_Text(list, "%säquivalenter Steifigkeitskoeffizient für %d Zug-Schraubenreihen:\n",
                       Oli_Line_Prefix, n);
        // On failure the partial sum is dropped; z_eq is -1 in that case too, so the branch below
        // ends the calculation.
        if (_Row_Sums(g, side, r, &s1, &s2, list, detail, 0))
            s1 = 0.0;
    }
    *z_eq_out = z_eq;
    // Covers both the -1 of undetermined rows and a zero lever arm. The returned 0 fails _Valid in
    // the caller.
    if (z_eq <= 0.001) {
        if (list)
            Write_Oli_Text(list, "%s╬Hk╬\\eq╬r╬H nicht ermittelbar %s\n", Oli_Line_Prefix,
                           Get_Red_Exclamation_Mark());
        return 0.0;
    }
    // Equals s1² / s2. Rows with s1 = 1800 and s2 = 660000 have z_eq = 366.7 and so k_eq = 4.91
    // mm, slightly below the plain sum 3 + 2 = 5 because the rows have different heights.
    const double k_eq = s1 / z_eq;
    if (list) {
        const char *D = Oli_Multiplication_Dot;
        if (k_eq >= INF) {
            Write_Oli_Text(list, "%sk╬\\eq╬r = ý\n", Oli_Line_Prefix);
        } else {
            Write_Oli_Text(list, "%sk╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r) / z╬\\eq╬r = %.3lf mm",
                           Oli_Line_Prefix, D, k_eq);
            if (detail == 1)
                Write_Oli_Text(list,
                               ",  z╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r) = "
                               "%.1lf mm",
                               D, D, z_eq);
            Write_Oli_Text(list, "\n");
        }
    }
    return k_eq;
}

double Calc_Equivalent_Stiffness(const Joint_Geometry *g, int side, const Side_Result *r,
                                 FILE *list, int detail) {
    // The lever arm is a by-product here and is dropped.
    double z_eq;
    return _Equivalent_Stiffness(g, side, r, list, detail, &z_eq);
}

// Returns 1 so that the caller can report and leave in one statement, before any result field is
// written.
static int _Coefficient_Failure(FILE *list) {
    Write_Calculation_Error_Line(list, "der Steifigkeitskoeffizienten");
    return 1;
}

// Returns 1 when the stiffness cannot be determined and 0 otherwise. The 0 also covers cases that
// are skipped on purpose, namely missing arguments, a side not in bending and a thermal layer; in
// these, as after a failure, S_j_ini, S_j and phi_j keep their previous values.
int Calc_Rotational_Stiffness(const Joint_Record *record, int side, Load_Case_Result *result,
                              FILE *list, int detail) {
    if (!record || !result || side < 0 || side > 1)
        return 0;
    const Joint_Geometry *g = &record->geometry;
    const Beam_Side_Data *s = &g->side[side];
    Side_Result *r = &result->side[side];
    const char *D = Oli_Multiplication_Dot;
    const bool text = list != nullptr;
    if (r->load_state != 0) {
        if (text)
            Write_Oli_Text(list,
                           "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen "
                           "ermittelt %s\n",
                           Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
        return 0;
    }
    // Because of this exit the layer term of a bolt row is reached only through the public
    // functions for the equivalent lever arm and stiffness.
    if (s->thermal_layer) {
        if (text)
            Write_Oli_Text(list,
                           "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen "
                           "Trennschicht nicht ermittelt %s\n",
                           Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
        return 0;
    }

    // Lever arm and the distance from the centroid to the centre of compression.
    const Profile_Record *p = &r->member.joint_profile;
    const double alpha = r->member.section_angle;
    const double alpha_rad = alpha * M_PI / 180.0;
    double z = 0.0, m = 0.0;
    switch (s->connection_type) {
    case CONNECTION_WELDED:
        // Lever arm between the mid-planes of the flanges; m runs from the centroid to the
        // mid-plane of the lower one. For h = 300, z_s = 150 and flanges of 10 they are z = 290
        // and m = 145.
        z = p->h - p->t_fu / 2.0 - p->t_fo / 2.0;
        m = p->h - p->z_s - p->t_fu / 2.0;
        break;
    case CONNECTION_FLANGE_CLEATS:
    case CONNECTION_END_PLATE:
        z = Calc_Lever_Arm_By_Joint_Type(g, side, r, nullptr, &m, nullptr, 0);
        // An inclined beam axis changes height across the plate thickness, so m is shortened by
        // that amount: at 5° and 20 mm by 1.75 mm.
        if (s->connection_type == CONNECTION_END_PLATE)
            m -= Tan_Of_Angle(alpha_rad) * s->end_plate.t;
        break;
    default:
        break;
    }

    const bool no_forces = record->loads.kind == 3;
    // Moves the moment to the centre of compression. With M_d = 100 kNm, N_d = -50 kN and m = 145
    // mm it becomes |100 + 7.25| = 107.25 kNm. Values below 0.1 kNm are set to 0, which skips the
    // stiffness ratio further down.
    double M_j_Ed = std::fabs(r->M_d - m * r->N_d);
    if (M_j_Ed < 0.1e6)
        M_j_Ed = 0.0;
    const double N_b_Ed =
        no_forces ? 0.0
                  : std::fabs(r->N_d * Cos_Of_Angle(alpha_rad) + r->V_d * Sin_Of_Angle(alpha_rad));
    // For loads of kind 3 both moments count as 0, so their difference vanishes and k_1 is left
    // out of the sum.
    const double M_d = no_forces ? 0.0 : r->M_d, M_d2 = no_forces ? 0.0 : r->M_d2;

    // Σ(1/k_i) of the components in series.
    if (text)
        Write_Oli_Text(list, "%s╬HSteifigkeitskoeffizienten\n", Oli_Line_Prefix);
    const bool end_plate = s->connection_type == CONNECTION_END_PLATE;
    const bool splice = g->kind == JOINT_KIND_BEAM_SPLICE;
    const int n_rows = _Stiffness_Row_Count(g, r);
    double sum = 0.0;
    // The single row's k_3, k_4, k_5, k_10 as its sum took them, for its equivalent lever arm.
    Known_Row known = {-1, {0.0, 0.0, 0.0, 0.0}, nullptr};
    // The lever arm above is the one k_1 would form: the same call on the same side.
    const bool z_known =
        s->connection_type == CONNECTION_END_PLATE || s->connection_type == CONNECTION_FLANGE_CLEATS;
    double d_c = 0.0;
    // Adds factor / k to the sum and returns false, with the sum unchanged, when k is unusable. A
    // factor of 0 forms and prints the coefficient only. It passes on the address of z, so z must
    // keep the connection's lever arm until the last coefficient has been formed.
    auto need = [&](int component, int row, double factor, double *kept = nullptr) -> bool {
        const double k = _Coefficient(g, side, row, component, r, list, detail,
                                      Known_Values{known.d_c, z_known ? &z : nullptr});
        if (kept)
            *kept = k;
        if (!_Valid(k))
            return false;
        sum += factor * _Inverse(k);
        return true;
    };
    // The equivalent lever arm as the equivalent stiffness found it, where that was computed.
    double z_eq = 0.0;
    bool z_eq_known = false;
    const char *head = "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = ";
    if (end_plate && splice && n_rows <= 1) {
        // A splice with one row takes its total from the row formula, because with four bolts the
        // result is not a plain series sum of the printed coefficients.
        const int row = _Single_Row(g, r);
        double k_eff = 0.0;
        const int state = _Row_Coefficient(g, side, r, row, &k_eff, nullptr, 0);
        // A rigid row is not a failure: its sum becomes 0 and leads to an infinite stiffness
        // below.
        if (state == ROW_UNDETERMINED || state == ROW_NO_BOLTS)
            return _Coefficient_Failure(list);
        // Print the coefficients the row formula used.
        need(5, row, 0.0);
        need(10, row, 0.0);
        sum = state == ROW_FINITE ? 1.0 / k_eff : 0.0;
        if (text) {
            const bool four = _Is_Four_Bolt_Row(g, side, r, row);
            // The exact opposite of the condition by which _Row_Coefficient joins the four bolts.
            // Both must be changed together, or the printed formula no longer matches the number.
            if (four && !((r->flange_offset_top > r->edge_dist_top && row == 0) ||
                          g->end_plate_method != 1)) {
                need(51, row, 0.0);
                Write_Oli_Text(list, head, Oli_Line_Prefix);
                Write_Oli_Text(list,
                               "1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r)) = "
                               "%.3lf\n",
                               sum);
            } else if (four) {
                Write_Oli_Text(list, head, Oli_Line_Prefix);
                Write_Oli_Text(list, "1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2%sk╬\\10╬r) = %.3lf\n", D, sum);
            } else {
                Write_Oli_Text(list, head, Oli_Line_Prefix);
                Write_Oli_Text(list, "1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = %.3lf\n", sum);
            }
        }
    } else if (end_plate && splice) {
        const double k_eq = _Equivalent_Stiffness(g, side, r, list, detail, &z_eq);
        z_eq_known = true;
        // An infinite value is refused as well, unlike in the column branch below, where it merely
        // adds nothing.
        if (!_Valid(k_eq) || k_eq >= INF)
            return _Coefficient_Failure(list);
        sum = 1.0 / k_eq;
        if (text)
            Write_Oli_Text(
                list, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\eq╬r = %.3lf\n",
                Oli_Line_Prefix, sum);
    } else if (end_plate || s->connection_type == CONNECTION_FLANGE_CLEATS ||
               s->connection_type == CONNECTION_WELDED) {
        d_c = Calc_Straight_Web_Depth(&g->column.profile, 0.0, 0.0);
        // From here on need and the row sums share this depth; d_c must therefore outlive every
        // use of known.
        known.d_c = &d_c;
        // Equal moments on both sides put no shear into the column web, so k_1 is then neither
        // formed nor printed.
        const bool k_1_counts = std::fabs(M_d - M_d2) > 0.001;
        if (k_1_counts && !need(1, 0, 1.0))
            return _Coefficient_Failure(list);
        if (!need(2, 0, 1.0))
            return _Coefficient_Failure(list);
        bool ok = true;
        const char *tail = "";
        if (end_plate && n_rows <= 1) {
            const int row = _Single_Row(g, r);
            // The chain stops at the first unusable value, so known.k is complete only if all four
            // succeeded. That is why known.row is set after the test.
            ok = need(3, row, 1.0, &known.k[0]) && need(4, row, 1.0, &known.k[1]) &&
                 need(5, row, 1.0, &known.k[2]) && need(10, row, 1.0, &known.k[3]);
            if (ok)
                known.row = row;
            tail = " + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = %.3lf\n";
        } else if (end_plate) {
            // known.row is still -1 here, so only its web depth is used.
            const double k_eq = _Equivalent_Stiffness(g, side, r, list, detail, &z_eq, &known);
            z_eq_known = true;
            ok = _Valid(k_eq);
            if (ok)
                sum += _Inverse(k_eq);
            tail = " + 1/k╬\\eq╬r = %.3lf\n";
        } else if (s->connection_type == CONNECTION_FLANGE_CLEATS) {
            // The bolt shear term counts twice and the bearing term four times, as the printed
            // formula says. All terms are taken from row 0.
            ok = need(3, 0, 1.0) && need(4, 0, 1.0) && need(6, 0, 1.0) && need(10, 0, 1.0) &&
                 need(11, 0, 2.0) && need(12, 0, 4.0);
            // The doubled percent sign leaves one conversion in the text, to be filled with the
            // sum when the line is written.
            tail = Format_Into_Static_Buffer(" + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\6╬r + 1/k╬\\10╬r + "
                                             "2%s1/k╬\\11╬r + 4%s1/k╬\\12╬r = %%.3lf\n",
                                             D, D);
        } else {
            ok = need(3, 0, 1.0);
            tail = " + 1/k╬\\3╬r = %.3lf\n";
        }
        if (!ok)
            return _Coefficient_Failure(list);
        if (text) {
            char tail_copy[256];
            // The tail may lie in the static buffer of the formatting helper. The copy keeps it
            // intact should the writes before its use fill that buffer again.
            std::snprintf(tail_copy, sizeof tail_copy, "%s", tail);
            Write_Oli_Text(list, head, Oli_Line_Prefix);
            Write_Oli_Text(list, "%s", k_1_counts ? "1/k╬\\1╬r + 1/k╬\\2╬r" : "1/k╬\\2╬r");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
            // The tail serves as a format string here and must contain exactly one conversion for
            // a double, as all branches above provide.
            Write_Oli_Text(list, tail_copy, sum);
#pragma GCC diagnostic pop
        }
    }

    // Initial stiffness.
    if (text)
        Write_Oli_Text(list, "%s╬HRotationssteifigkeit\n", Oli_Line_Prefix);
    const bool several = end_plate && n_rows > 1;
    // Takes the cheapest source: the value found with k_eq, then the row coefficients kept above,
    // and only then a full calculation. This overwrites the lever arm that k_1 used, so it has to
    // follow the sum.
    if (end_plate)
        z = z_eq_known        ? z_eq
            : known.row >= 0 ? _Equivalent_Lever_Arm_Known(g, side, r, &known)
                             : Calc_Equivalent_Lever_Arm(g, side, r, nullptr, 0);
    // A single row gives z_eq = h_r; keep the lever arm of the connection when no row is known.
    const double E =
        _E_Or_Default(p->material.E > 1.0 ? p->material.E : r->member.profile.material.E);
    // Tested before z because a rigid joint needs no lever arm. The limit corresponds to a
    // combined coefficient above 1000 mm.
    if (sum < 0.001) {
        r->S_j_ini = r->S_j = INF;
        r->phi_j = 0.0;
        if (text)
            Write_Oli_Text(list,
                           "%sS╬\\j,Rd╬r = S╬\\j,ini╬r = (E%sz²) / (ã %s ▓(1/k╬\\i╬r)) = ý,  "
                           "▓(1/k╬\\i╬r) = 0\n",
                           Oli_Line_Prefix, D, D);
        return 0;
    }
    // Also catches the -1 of an equivalent lever arm that could not be determined.
    if (z <= 0.001) {
        Write_Calculation_Error_Line(list, "der Rotationssteifigkeit");
        return 1;
    }
    // Lengths in mm and E in N/mm² give Nmm/rad, hence the factor 1e-6 in the output. With E =
    // 210000, z = 300 and a sum of 0.5 the result is 3.78e10, printed as 37800 kNm/rad.
    const double S_j_ini = E * z * z / sum;
    if (text) {
        Write_Oli_Text(
            list,
            "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf kNm/rad",
            Oli_Line_Prefix, D, S_j_ini * 1e-6);
        if (several)
            Write_Oli_Text(list, ",  z = z╬\\eq╬r = %.1lf mm", z);
        else
            Write_Oli_Text(list, ",  z = %.1lf mm", z);
        if (detail == 1)
            Write_Oli_Text(list, ",  ▓(1/k╬\\i╬r) = %.3lf mm╬/-1╬r", sum);
        Write_Oli_Text(list, "\n");
    }
    double S_j = 0.0, phi_j = 0.0;
    const double M_j_Rd = r->M_j_Rd;
    // Without a moment resistance the load ratio cannot be formed. The initial stiffness is still
    // stored, while S_j and phi_j become 0 and the call counts as successful.
    if (M_j_Rd < 0.001) {
        if (text)
            Write_Oli_Text(list,
                           "%sM╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht "
                           "ermittelbar %s\n",
                           Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
        r->S_j_ini = S_j_ini;
        r->S_j = 0.0;
        r->phi_j = 0.0;
        return 0;
    }

    // Validity for axial force in the beam (EN 1993-1-8 6.3.1(4)).
    if (text && detail >= 2)
        Write_Oli_Text(
            list,
            "%sBiegemomente im Anschluss ╬Sbzgl. des Druckpunkts╬r: M╬\\j,Ed╬r = %.2lf kNm,  "
            "M╬\\j,Rd╬r = %.2lf kNm\n",
            Oli_Line_Prefix, M_j_Ed * 1e-6, M_j_Rd * 1e-6);
    // This check only informs the reader: it changes no result and is skipped without a list.
    if (!no_forces && N_b_Ed > 0.1 && text) {
        Write_Oli_Text(list, "%sNormalkraft im Träger: N╬\\b,Ed╬r", Oli_Line_Prefix);
        if (std::fabs(alpha) > 0.001)
            Write_Oli_Text(list, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)", D, D);
        else
            Write_Oli_Text(list, " = N╬\\d╬r");
        Write_Oli_Text(list, " = %.2lf kN\n", N_b_Ed * 1e-3);
        const double gamma_M0 = record->factors.gamma_M0 > 0.001 ? record->factors.gamma_M0 : 1.0;
        const Profile_Record *b = &r->member.profile;
        const double f_yb = b->material.fy > 0.001 ? b->material.fy : b->material.fy_40;
        const double N_pl_Rd = b->A * f_yb / gamma_M0;
        Write_Oli_Text(list, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN",
                       Oli_Line_Prefix, N_b_Ed * 1e-3, Get_Comparison_Sign(N_b_Ed, 0.05 * N_pl_Rd),
                       D, 0.05 * N_pl_Rd * 1e-3);
        // Up to 5 % of the plastic axial resistance the stiffness is marked as valid; above that
        // it is still given, with a note that it may be inaccurate.
        if (N_b_Ed <= 0.05 * N_pl_Rd + 0.001)
            Write_Oli_Text(list, "  %s", Get_Ok_Mark());
        else
            Write_Oli_Text(list, "  ê  Rotationssteifigkeit ggf. ungenau %s",
                           Get_Blue_Exclamation_Mark());
        Write_Oli_Text(list, "\n");
        if (detail >= 2) {
            // The old indent is saved and restored, as the setting lasts beyond this one line.
            const double indent = Get_Oli_Left_Indent();
            Set_Oli_Left_Indent(indent + 0.3);
            Write_Oli_Text(list, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n",
                           Oli_Line_Prefix, D, N_pl_Rd * 1e-3);
            Set_Oli_Left_Indent(indent);
        }
    }

    // Stiffness ratio (6.3.1(6), Table 6.8).
    if (M_j_Ed > 0.0) {
        double mu = 1.0;
        // Up to two thirds of the resistance the joint is elastic and keeps its initial stiffness,
        // mu = 1.
        if (M_j_Ed <= 2.0 / 3.0 * M_j_Rd + 0.001) {
            if (text)
                Write_Oli_Text(
                    list,
                    "%s|M╬\\j,Ed╬r| = %.2lf kNm  ¾  2/3 M╬\\j,Rd╬r = %.1lf kNm  ê  ã = %.0lf\n",
                    Oli_Line_Prefix, M_j_Ed * 1e-6, 2.0 / 3.0 * M_j_Rd * 1e-6, mu);
        } else {
            const double psi = s->connection_type == CONNECTION_FLANGE_CLEATS ? 3.1 : 2.7;
            // The base is 1 exactly at two thirds of the resistance, so the curve starts without a
            // jump. At 90 % use and psi = 2.7 it gives 1.35^2.7 = 2.25, leaving about 44 % of the
            // initial stiffness.
            mu = std::pow(1.5 * M_j_Ed / M_j_Rd, psi);
            if (text)
                Write_Oli_Text(list,
                               "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.1lf kNm  ê  ã = "
                               "((1.5%sM╬\\j,Ed╬r) / M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf\n",
                               Oli_Line_Prefix, M_j_Ed * 1e-6, 2.0 / 3.0 * M_j_Rd * 1e-6, D, mu,
                               psi);
        }
        S_j = S_j_ini / mu;
        // Skips the division for a vanishing stiffness; the rotation then stays 0.
        if (S_j > 0.001)
            phi_j = M_j_Ed / S_j;
        if (text) {
            Write_Oli_Text(list,
                           "%sRotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = %.1lf kNm/rad\n",
                           Oli_Line_Prefix, S_j * 1e-6);
            if (phi_j > 1e-8)
                Write_Oli_Text(list,
                               "%sVerdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = %.3lf°\n",
                               Oli_Line_Prefix, phi_j * 180.0 / M_PI);
        }
    } else if (S_j_ini <= 0.001) {
        // Marks an unusable stiffness for the test that follows. With no moment but a usable
        // initial stiffness S_j and phi_j simply stay 0.
        S_j = phi_j = -1.0;
    }
    if (S_j < -0.001) {
        Write_Calculation_Error_Line(list, "der Rotationssteifigkeit");
        return 1;
    }
    // Written together after the last failure exit, so the three values belong to the same
    // calculation.
    r->S_j_ini = S_j_ini;
    r->S_j = S_j;
    r->phi_j = phi_j;
    return 0;
}
