// Computation and report of the end plate in bending: the overhang row (kind 2), the rows
// between the flanges alone and in groups (kind 1), EN 1993-1-8 6.2.6.5 and 6.2.7.2.
#include <cmath>
#include <cstring>

#include "component/component_frame.h"
#include "component/component_internal.h"
#include "component/end_plate.h"
#include "component/tstub_compression.h"
#include "component/web_rules.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

namespace {

// Calculates the resistance of the end plate in bending and writes the report: first the row in
// the overhang, then each row below the tension flange alone, then the groups of those rows.
// Calc_End_Plate_Bending drives this and shares one Plate_Work with its helpers, above all the
// single T-stub w.t, which is set up for each part, reset by Row_Bolts and filled by Row_Between
// before its resistance is calculated. The single rows have to come before the groups, since one
// group option reduces the row resistances already found. The input check should have run before,
// as it puts the record in order. Results go into the record; a failure leaves through Fail.
const double WELD_LEG = 1.1313708498984762; // 0.8 x 2^1/2

// State of one run, cleared at its start. headed and detailed combine the list with the detail
// level (above 0, above 1), so testing them also covers a missing list.
struct Plate_Work {
    End_Plate_Bending_Record *r;
    FILE *list;
    int L;
    bool headed, detailed;
    // n_b counts the rows in effect from the top, the overhang row included; n_gr is the part of
    // them open to grouping. r0 is the index of the first row below the tension flange, 1 with a
    // row in the overhang and 0 without.
    int n_b, n_gr, r0;
    double z[COMPONENT_MAX_ROWS];
    int n_stiff;
    // One entry for each stiffener from top to bottom, the beam flanges included: s is the axis
    // position from the plate's tension edge, h half the thickness plus the weld leg, dist the
    // distance to the next one.
    double s[3], h[3], t_stiff[3], a_stiff[3], dist[3];
    Partial_Factors factors;
    Tstub t;
    int four, method, groups;
    double b_p, e2, d_p;
    // Number of indents now open in the list, so that Fail can close them from any depth.
    int raised;
};

void Up(Plate_Work &w, FILE *out) {
    if (out) {
        _Indent_Up(out);
        ++w.raised;
    }
}

void Down(Plate_Work &w, FILE *out) {
    if (out && w.raised > 0) {
        _Indent_Down(out);
        --w.raised;
    }
}

// Common exit for failures: length selects which of the two messages is written. It closes the
// open indents, so that later output is not shifted, and replaces the 1e10 start values in
// l_eff_min by 0. The loop ends because raised grows only when there is a list.
int Fail(Plate_Work &w, int length) {
    if (length)
        Report_Tstub_Length_Failure(w.list);
    else
        Report_Tstub_Resistance_Failure(w.list);
    while (w.raised > 0)
        Down(w, w.list);
    for (double &l : w.r->l_eff_min)
        if (l > 1e9)
            l = 0.0;
    return 1;
}

// The T-stub set up for the part between the flanges (step C3).
void Setup_Between(Plate_Work &w, int method1_flag) {
    End_Plate_Bending_Record *r = w.r;
    // Runs once per calculation and replaces the overhang's T-stub. Row_Bolts later only resets
    // the T-stub, so the single rows and the groups all rely on the plate, fastener and options
    // set here.
    Init_Tstub(&w.t);
    Copy_Steel_Plate(&r->end_plate, &w.t.flange_plate);
    Copy_Fastener(&r->fastener, &w.t.fastener);
    w.t.t_c = r->t_fc;
    w.t.stiffener_moments = method1_flag;
    w.t.welds_ignored = r->welds_ignored;
    w.t.t_w = r->t_wb;
    Init_Steel_Plate(&w.t.stiffener_plate);
    // Between the flanges the beam web stiffens the T-stub, so the stiffener plate has the web's
    // thickness and the beam's steel.
    w.t.stiffener_plate.t = r->t_wb;
    Copy_Steel_Material(&r->beam_material, &w.t.stiffener_plate.material);
    w.t.kind = TSTUB_END_PLATE;
    // Rows of four bolts always take the alternative method, whatever the record says.
    w.t.alternative_method = w.four ? 1 : r->alternative_method;
    // The T-stub keeps a pointer into w. A copied Plate_Work would still point to the factors of
    // the first one.
    w.t.partial_factors = &w.factors;
    w.t.ultimate_option = r->ultimate_option;
    w.t.weld_method = r->weld_method;
}

// Bolts, w, e and the lateral distance of the first m of row i (step C4); 0 skips.
int Row_Bolts(Plate_Work &w, int i, double *wd, double *e, double *lateral) {
    End_Plate_Bending_Record *r = w.r;
    // Row_Between only ever sets next_to_stiffener to 1 and also reads it, so it depends on this
    // reset between two rows.
    Reset_Tstub(&w.t);
    w.t.n_rows = 1;
    if (!w.four) {
        w.t.bolts_per_row = 2;
        *wd = 0.0;
        *e = *lateral = w.e2;
        return 1;
    }
    // All four bolts act: e belongs to the outer bolts, wd leads from them to the inner ones, and
    // lateral is the edge distance of the inner bolts. With e2 = 50 and w2 = 80 these are 50, 80
    // and 130 mm.
    if (r->row_bolts[i] == 4) {
        w.t.bolts_per_row = 4;
        w.t.four_bolt_method = r->four_bolt_method;
        *wd = r->w2;
        *e = w.e2;
        *lateral = w.e2 + r->w2;
        return 1;
    }
    // Only one pair acts in a plate laid out for four bolts. The inner pair has e = e2 + w2, the
    // outer one e = e2.
    if (r->row_bolts[i] == 2) {
        w.t.bolts_per_row = 2;
        *wd = 0.0;
        *e = r->row_kind[i] == 1 ? w.e2 + r->w2 : w.e2;
        *lateral = w.e2;
        return 1;
    }
    // Counts such as 1 or 3 are not handled. The outputs stay unset, so the caller must leave the
    // row out when 0 comes back.
    if (w.headed)
        Write_Oli_Text(w.list, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert", "",
                       r->row_bolts[i], i + 1);
    return 0;
}

// The distance m of a row, found from plate width, web thickness, the bolts' edge distance and the
// leg of the web weld. A weld of a_w = 4 mm takes 1.131 x 4 = 4.5 mm.
double Row_m(Plate_Work &w, double lateral, FILE *list, int detail) {
    return Calc_Tstub_m(TSTUB_END_PLATE, w.b_p, w.r->t_wb, WELD_LEG * w.r->a_w, lateral, 0.0, 0.0,
                        list, detail);
}

// Steps C5 to C9 for row i, alone or in a group; returns 0, 1 (a length failure) and
// keeps the row's e, e_x and m for the group.
int Row_Between(Plate_Work &w, int i, int last_of_block, int group_member, double wd, double e,
                double lateral, double *e_x_out, double *m_out, const char *four_text) {
    End_Plate_Bending_Record *r = w.r;
    const char *D = Oli_Multiplication_Dot;
    // Calculated silently, only to judge below whether a stiffener is near. The m used for the
    // T-stub follows further down, once it is settled which bolts act.
    double m_first = Row_m(w, lateral, nullptr, 0);
    double m2 = Calc_Row_Stiffener_Distance(i, w.n_b, w.z, w.h, w.n_stiff, w.s);
    if (m2 > 0.001) {
        if (w.detailed)
            Write_Oli_Text(w.list, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm",
                           "", m2);
        // A stiffener counts only up to twice m. For m = 40 mm a distance of 70 mm makes the row
        // one next to a stiffener, while 90 mm is dropped and m2 becomes 0.
        if (m_first > 0.001 && m2 > 2.0 * m_first + 0.001) {
            if (w.detailed)
                Write_Oli_Text(w.list, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0", D, 2.0 * m_first);
            m2 = 0.0;
        } else {
            w.t.next_to_stiffener = 1;
        }
        if (w.detailed)
            Write_Oli_Text(w.list, "\n");
    }
    r->m2_row[i] = m2;
    // Away from a stiffener, a full row of four is calculated with two bolts unless the method is
    // 2. row_kind picks the pair, and e and wd follow it. The new count is also written to
    // row_bolts in the record, so later steps and the caller see 2.
    if (w.four && r->row_bolts[i] == 4 && !w.t.next_to_stiffener && r->four_bolt_method != 2) {
        w.t.bolts_per_row = 2;
        e = r->row_kind[i] == 1 ? w.e2 + r->w2 : w.e2;
        wd = 0.0;
        r->row_bolts[i] = 2;
        if (w.detailed)
            Write_Oli_Text(w.list, four_text, "", r->row_kind[i] == 1 ? "Innen" : "Außen");
    }
    // Rows inside the block are inner rows. The last row of the block is an end row, except when
    // it lies next to a stiffener and has no free edge below it.
    int inner = 1;
    double e_x = 0.0;
    if (i == last_of_block) {
        inner = 0;
        double free = r->end_plate.l - w.z[i];
        // The distance to the free edge counts only for the last row in effect and only if it is
        // smaller than the spacing above. On a 400 mm plate a row at 340 mm has 60 mm left: with
        // 80 mm above, e_x = 60; with 50 mm above it stays 0.
        if (r->last_row_at_free_edge && i == w.n_b - 1 && i > 0 && free > 0.1 &&
            r->p[i - 1] > free) {
            e_x = free;
            if (w.detailed)
                Write_Oli_Text(w.list,
                               "%sAbstand der Schraubenachse vom freien Rand e╬\\1╬r = %.1lf mm\n",
                               "", e_x);
        }
        if (w.t.next_to_stiffener && e_x < 0.001)
            inner = 1;
    }
    w.t.b_p = w.b_p;
    w.t.e = e;
    if (w.detailed)
        Write_Oli_Text(w.list, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", "",
                       e);
    // e + wd is the edge distance of the bolts closest to the web: the inner bolts of a full row,
    // the acting pair otherwise, where wd is 0.
    double m = Row_m(w, e + wd, w.L > 1 ? w.list : nullptr, w.L > 1 ? w.L : 0);
    r->m_row[i] = m;
    // The bolt axis lies in the weld or the web, so there is no lever arm for the T-stub. m is
    // already stored and stays visible in the record.
    if (m < 0.001)
        return 1;
    w.t.m = m;
    w.t.m2 = m2;
    w.t.e1 = e_x;
    w.t.inner_row = inner;
    w.t.w2 = w.four ? r->w2 : 0.0;
    w.t.distance_check = r->option_B;
    w.t.b_st = r->b_fb;
    w.t.a_st = r->a_w;
    if (Check_Four_Bolt_Row(&w.t, TSTUB_END_PLATE, w.d_p, w.list, 0))
        return 1;
    Calc_Tstub_Leff(&w.t, TSTUB_END_PLATE, w.d_p, w.list, w.L, group_member);
    if (w.t.l_eff_1 < 0.001 || w.t.l_eff_2 < 0.001)
        return 1;
    // Keeps the shortest length the row gets in any pass, alone or as part of a group. The entries
    // start at 1e10, so the first pass always replaces them.
    double l = fmin(w.t.l_eff_1, w.t.l_eff_2);
    if (l < r->l_eff_min[i])
        r->l_eff_min[i] = l;
    *e_x_out = e_x;
    *m_out = m;
    return 0;
}

} // namespace

// Returns 0 when the resistances could be found and hold, otherwise 1 or the status of the
// resistance report. Without a list it calculates silently; detail 0 lists results only, higher
// levels add headings and then the single steps.
int Calc_End_Plate_Bending(End_Plate_Bending_Record *r, FILE *list, int detail) {
    // Comes first, so a run that fails early leaves no results of the previous one.
    Reset_End_Plate_Bending_Result(r);
    if (r->n < 1 || r->n > COMPONENT_MAX_ROWS || r->n_g > COMPONENT_MAX_ROWS) {
        Report_Tstub_Length_Failure(list);
        return 1;
    }
    static Plate_Work w; // one thread; the T-stub is large for the stack
    // The work area is static and still holds the last call's values. Clearing it resets the
    // indent count and the T-stub with it.
    memset(static_cast<void *>(&w), 0, sizeof w);
    w.r = r;
    w.list = list;
    w.L = detail;
    w.headed = list && detail > 0;
    w.detailed = list && detail > 1;
    const int L = detail;
    const char *D = Oli_Multiplication_Dot;
    int R = 0;
    // A. Preparation.
    for (int i = 0; i < r->n; ++i)
        r->l_eff_min[i] = 1e10;
    Init_Partial_Factors(&w.factors);
    w.factors.gamma_M0 = r->gamma_M0;
    w.factors.gamma_M2 = r->gamma_M2;
    w.factors.gamma_M7 = r->gamma_M7;
    w.four = r->bolts_per_row == 4;
    w.method = r->four_bolt_method;
    // Groups are examined for rows of two bolts, and for rows of four only with method 2.
    w.groups = !w.four || w.method == 2;
    int method1_flag = w.four && w.method == 1 ? (r->e1 > r->h_pu ? 1 : 0) : -1;
    // The header's label names the plate's form, whatever the method: no bolts above the
    // beam's tension flange (e1 beyond the overhang) is an IH2, bolts in the overhang an IH4.
    // method1_flag holds the same test for method 1 only and -1 for the others, which would
    // label every plate of those methods IH4; so the test itself is handed.
    if (w.four)
        Print_Four_Bolt_Row_Header(w.method, r->e1 > r->h_pu ? 1 : 0, list, L);
    // Row positions from the plate's tension edge: e1 = 40 with spacings 95 and 80 gives 40, 135
    // and 215.
    Calc_Cumulative_Positions(r->n, w.z, r->e1, r->p);
    // Rows count down to the lower end of the beam at h_pu + h_b, 80 + 270 = 350 mm for example.
    // The positions increase, so the first row beyond ends the count.
    w.n_b = 0;
    for (int i = 0; i < r->n && w.z[i] <= r->h_pu + r->h_b; ++i)
        ++w.n_b;
    w.n_gr = w.n_b < r->n_g ? w.n_b : r->n_g;
    w.b_p = r->end_plate.b;
    w.e2 = r->e2;
    w.d_p = r->fastener.d_p;
    // Only for rows of two bolts and a given beam flange width. delta is how far the flange
    // reaches beyond the bolt axis: with b_fb = 120, b_p = 280 and e2 = 70 it is 0.5 x (120 - 140)
    // = -10, so the bolts sit outside the flange.
    if (!w.four && r->b_fb > 0.1) {
        double delta = 0.5 * (r->b_fb - (w.b_p - 2.0 * r->e2));
        if (delta < -0.001) {
            // e2_new is the same distance as delta, negative here: the plate is never
            // narrowed and bolts outside the flange always get the validity notice.
            double e2_new = r->e2 + 0.5 * (r->b_fb - w.b_p);
            if (w.headed)
                Write_Oli_Text(list,
                               "%sDer seitliche Abstand der Schraubenachse zum Rand des "
                               "Trägerflanschs beträgt úe╬\\2╬r = %.1lf mm < 0.\n",
                               "", delta);
            if (e2_new > 1.2 * (r->fastener.d + r->fastener.delta_d) - 0.001) {
                w.b_p = r->b_fb + 2.2627416997969525 * r->a_f;
                w.e2 = e2_new;
                if (w.headed)
                    Write_Oli_Text(
                        list,
                        "%s ê reduz. Stirnblechbreite b╬\\p╬r = b╬\\b╬r + 2%sa╬\\f╬r = %.1lf mm\n",
                        "", D, w.b_p);
            } else if (w.headed) {
                Write_Oli_Text(list, "%sDie Gültigkeit des Verfahrens ist nicht gewährleistet %s\n",
                               "", Get_Red_Exclamation_Mark());
            }
        }
    }
    // B. The row in the overhang.
    int overhang = r->h_pu > r->e1;
    w.r0 = overhang ? 1 : 0;
    // Runs when all rows are wanted (-1) or the overhang row itself (0). If it is left out, the
    // results of row 0 keep their zeros.
    if (overhang && r->row_bolts[0] > 0 && r->selected_row <= 0) {
        if (w.headed) {
            Write_Oli_Text(list, "%s╬HÜberstehender Teil des Stirnblechs\n", "");
            Write_Oli_Text(list,
                           "%s╬SIm überstehenden Teil des Stirnblechs wird nur eine "
                           "Schraubenreihe (n╬\\b╬r╬S = 1) betrachtet",
                           "");
            if (w.four)
                Write_Oli_Text(list, " (%d Schrauben je Reihe)", r->row_bolts[0]);
            Write_Oli_Text(list, ".\n");
        }
        Init_Tstub(&w.t);
        Copy_Steel_Plate(&r->end_plate, &w.t.flange_plate);
        // In the overhang the T-stub is turned: the plate bends about the beam's flange, not its
        // web. Its length is therefore the plate's width, and the stiffener is the beam flange
        // with thickness t_fb and the smaller of the two widths.
        w.t.flange_plate.l = w.b_p;
        Copy_Fastener(&r->fastener, &w.t.fastener);
        Init_Steel_Plate(&w.t.stiffener_plate);
        Copy_Steel_Material(&r->beam_material, &w.t.stiffener_plate.material);
        w.t.stiffener_plate.t = r->t_fb;
        double b_st = fmin(r->b_fb, w.b_p);
        w.t.stiffener_plate.l = b_st;
        w.t.t_c = r->t_fc;
        w.t.t_w = r->t_wb;
        w.t.welds_ignored = r->welds_ignored;
        w.t.kind = TSTUB_EXTENSION;
        w.t.alternative_method = w.four ? 1 : r->alternative_method;
        w.t.partial_factors = &w.factors;
        w.t.ultimate_option = r->ultimate_option;
        w.t.weld_method = r->weld_method;
        w.t.stiffener_moments = method1_flag;
        w.t.n_rows = 1;
        w.t.bolts_per_row = r->row_bolts[0];
        w.t.single_row = 1;
        w.t.inner_row = 0;
        w.t.next_to_stiffener = 1;
        w.t.stiffened_extension = r->option_A;
        w.t.distance_check = r->option_B;
        double e = w.e2;
        // With only the inner pair in the overhang, the edge distance grows by w2.
        int inner_pair = w.four && r->row_bolts[0] == 2 && r->row_kind[0] == 1;
        if (w.four && r->row_bolts[0] == 4) {
            w.t.w2 = r->w2;
            w.t.four_bolt_method = r->four_bolt_method;
        } else if (inner_pair) {
            e = w.e2 + r->w2;
        }
        double e_x = r->e1;
        // Clear distance from the bolt axis to the weld on the tension flange: 80 - 40 - 1.131 x 7
        // = 32.1 mm. If the weld reaches the bolt axis, nothing is left and the calculation fails.
        double m_x = r->h_pu - r->e1 - WELD_LEG * r->a_f;
        if (w.detailed)
            Write_Oli_Text(list,
                           "%sAbstand der Schraubenachse vom Trägerflansch m╬\\1╬r = %.1lf mm\n",
                           "", m_x);
        r->m_row[0] = m_x;
        if (m_x < 0.001)
            return Fail(w, 1);
        w.t.e = e;
        w.t.e1 = e_x;
        w.t.m_x = m_x;
        w.t.b_p = w.b_p;
        w.t.b_st = b_st;
        // The weld at the stiffener is here the one on the flange, whereas Row_Between takes the
        // web weld a_w.
        w.t.a_st = r->a_f;
        if (Check_Four_Bolt_Row(&w.t, TSTUB_EXTENSION, w.d_p, list, 0))
            return Fail(w, 1);
        Calc_Tstub_Leff(&w.t, TSTUB_EXTENSION, w.d_p, list, L, 0);
        if (w.t.l_eff_1 < 0.001 || w.t.l_eff_2 < 0.001)
            return Fail(w, 1);
        r->l_eff_min[0] = fmin(r->l_eff_min[0], fmin(w.t.l_eff_1, w.t.l_eff_2));
        // The overhang bends towards the plate's end, so the edge distance e1 and the lever arm
        // m_x enter the resistance in place of the lateral values.
        w.t.e_min = e_x;
        w.t.m_resistance = m_x;
        // The row below the tension flange that mirrors the overhang row.
        if (r->h_pu > r->e1 + 0.01) {
            // f is the distance from the overhang row to the flange's outer face, c the matching
            // distance of the second row below the flange. For p[0] = 95, f = 40 and t_fb = 13, c
            // is 42 mm. With a single row the plate's length stands in for c.
            double f = r->h_pu - r->e1;
            double c = r->n >= 2 ? r->p[0] - f - r->t_fb : r->end_plate.l;
            double a = w.e2 + (inner_pair ? r->w2 : 0.0);
            int second_inner = w.four && r->n >= 2 && r->row_bolts[1] == 2 && r->row_kind[1] == 1;
            double a2 = w.e2 + (second_inner ? r->w2 : 0.0);
            // The second row mirrors the first if c differs from f by no more than f and the edge
            // distances differ by no more than a quarter. 42 against 40 mm passes.
            if (fabs(c - f) > f || fabs(a2 - a) > 0.25 * a) {
                if (r->corresponding_row_control) {
                    // Without a mirror row the overhang is calculated as half a T-stub. If the
                    // control is switched off, the full T-stub stays and only a notice goes to the
                    // list.
                    w.t.half_tstub = 1;
                } else if (list) {
                    if (fabs(c - f) > 0.5 * f)
                        Write_Oli_Text(list,
                                       "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht "
                                       "vorhanden (%.2lf > %.2lf) %s\n",
                                       "", fabs(c - f), f, Get_Red_Exclamation_Mark());
                    else
                        Write_Oli_Text(list,
                                       "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht "
                                       "vorhanden (%.2lf > %.2lf) %s\n",
                                       "", fabs(a2 - a), 0.25 * a, Get_Red_Exclamation_Mark());
                }
            }
        }
        if (Calc_Tstub_Resistance(&w.t, list, L, 1))
            return Fail(w, 0);
        r->F_row[0] = w.t.F_T_Rd;
        r->l_eff_row[0] = w.t.l_eff;
        r->third_result[0] = w.t.weight_F;
        if (list) {
            Write_Oli_Text(list, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (Überstand)\n",
                           "", w.detailed ? "╬H" : "",
                           w.t.l_eff > 0.001 ? " und effektive Länge" : "");
            Up(w, list);
            Write_Oli_Text(list, "%sF╬\\t,ep,Rd,%d╬r = %.2lf kN", "", 1, r->F_row[0] * 0.001);
            if (r->l_eff_row[0] > 0.001)
                Write_Oli_Text(list, ",  l╬\\eff,%d╬r = %.1lf mm", 1, r->l_eff_row[0]);
            Write_Oli_Text(list, "\n");
            Down(w, list);
        }
        R = _Resistance_Status(list, r->F_row[0]);
    }
    // With an overhang a second row is needed, and row 0 must not be the only one selected;
    // without it, any row will do.
    int between = overhang ? (w.n_b > 1 && r->selected_row != 0) : w.n_b > 0;
    if (!between) {
        for (double &l : r->l_eff_min)
            if (l > 1e9)
                l = 0.0;
        return R;
    }
    // C. The rows between the flanges, each alone.
    if (w.headed)
        Write_Oli_Text(list, "%s╬HTeil des Stirnblechs zwischen den Trägerflanschen\n", "");
    // Axis of the tension flange from the plate's edge, 80 + 6.5 = 86.5 mm. The other stiffener
    // positions are added up from here.
    double s0 = r->h_pu + 0.5 * r->t_fb;
    w.n_stiff = 0;
    w.s[0] = s0;
    // Half the flange plus the leg of its weld, 6.5 + 7.9 = 14.4 mm: the part of the distance
    // between bolt and flange axis that is not clear.
    w.h[0] = 0.5 * r->t_fb + WELD_LEG * r->a_f;
    w.t_stiff[0] = r->t_fb;
    w.a_stiff[0] = r->a_f;
    w.n_stiff = 1;
    double to_other = r->h_b - 0.5 * (r->t_fb + r->t_fb2);
    if (r->intermediate_stiffener) {
        // A stiffener placed below the plate's end is moved up to the tension flange. For a 400 mm
        // plate with 80 mm overhang and a 13 mm flange the limit is 307 mm.
        double p_st = r->p_st - 0.001 > r->end_plate.l - r->h_pu - r->t_fb ? 0.0 : r->p_st;
        w.dist[0] = p_st < 0.001 ? 0.0 : p_st;
        w.s[1] = s0 + w.dist[0];
        w.h[1] = 0.5 * r->t_st + WELD_LEG * r->a_st;
        w.t_stiff[1] = r->t_st;
        w.a_stiff[1] = r->a_st;
        // At a free edge no distance is left for the second flange, so its entry falls on the same
        // axis as the intermediate stiffener.
        double rest = r->last_row_at_free_edge ? 0.0 : to_other - w.dist[0];
        w.dist[1] = rest < 0.001 ? 0.0 : rest;
        w.s[2] = w.s[1] + w.dist[1];
        w.h[2] = 0.5 * r->t_fb2 + WELD_LEG * r->a_f;
        w.t_stiff[2] = r->t_fb2;
        w.a_stiff[2] = r->a_f2;
        w.n_stiff = 3;
    } else {
        // Without an intermediate stiffener there are only the two flanges, here at 86.5 and 86.5
        // + 257 = 343.5 mm.
        w.dist[0] = to_other < 0.001 ? 0.0 : to_other;
        w.s[1] = s0 + w.dist[0];
        w.h[1] = 0.5 * r->t_fb2 + WELD_LEG * r->a_f;
        w.t_stiff[1] = r->t_fb2;
        w.a_stiff[1] = r->a_f2;
        w.n_stiff = 2;
    }
    int n_before = w.n_b;
    // n_b goes in by address and can shrink; n_gr must then be found again, or groups would reach
    // into rows that no longer count.
    Count_Rows_Above_Stiffener(&w.n_b, r->p, r->e1, w.n_stiff, w.dist, s0 - r->e1, w.t_stiff,
                               w.a_stiff, w.d_p);
    if (w.n_b < n_before)
        w.n_gr = w.n_b < r->n_g ? w.n_b : r->n_g;
    if (w.n_b < r->n && w.headed) {
        Write_Oli_Text(list, "%swirksame Anzahl Schraubenreihen n = %d\n", "", w.n_b);
        Add_Oli_Vertical_Space(0.3);
    }
    Setup_Between(w, method1_flag);
    if (w.headed) {
        Write_Oli_Text(list, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n",
                       "");
        Write_Oli_Text(list, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1", "");
        Write_Oli_Text(list, "\n");
    }
    int computed_rows = 0;
    for (int i = w.r0; i < w.n_b; ++i) {
        // Passes over rows that are switched off and, if one row is selected, the others. Their
        // results stay 0.
        if (r->row_bolts[i] <= 0 || (r->selected_row >= 0 && r->selected_row != i))
            continue;
        // Heading and indent are written only when there are several rows. Every way out of the
        // pass tests the same flag, so that indents are closed exactly when they were opened.
        int block = w.n_b > 1 && w.headed;
        if (block) {
            Write_Oli_Text(list, "%s%sReihe %d", "", L != 1 ? "╬H" : "", i + 1);
            if (w.four)
                Write_Oli_Text(list, "  ╬r╬S(%d Schrauben je Reihe)", r->row_bolts[i]);
            Write_Oli_Text(list, "\n");
            Up(w, list);
        }
        double wd, e, lateral;
        if (!Row_Bolts(w, i, &wd, &e, &lateral)) {
            Down(w, block ? list : nullptr);
            continue;
        }
        // Set after Row_Bolts, which resets the T-stub. The groups set 0 at the same place.
        w.t.single_row = 1;
        double e_x, m;
        if (Row_Between(
                w, i, w.n_b - 1, 0, wd, e, lateral, &e_x, &m,
                "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n"))
            return Fail(w, 1);
        // The smaller edge distance also depends on the column flange width. w.t.e is used and not
        // the local e, because Row_Between may have moved to another pair of bolts.
        double e_min = Calc_Tstub_e_min(TSTUB_END_PLATE, w.b_p, r->b_fc, w.t.e, e_x, list, L);
        if (e_min < 0.001)
            return Fail(w, 1);
        w.t.e_min = e_min;
        w.t.m_resistance = m;
        if (Calc_Tstub_Resistance(&w.t, list, L, 1))
            return Fail(w, 0);
        r->F_row[i] = w.t.F_T_Rd;
        r->l_eff_row[i] = w.t.l_eff;
        r->third_result[i] = w.t.weight_F;
        ++computed_rows;
        Down(w, block ? list : nullptr);
    }
    if (list) {
        // The caption mentions effective lengths only if at least one row has one.
        int any = 0;
        for (int i = w.r0; i < w.n_b; ++i)
            if (r->l_eff_row[i] > 0.001)
                any = 1;
        Write_Oli_Text(
            list, "%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je %sSchraubenreihe):\n",
            "", w.headed ? "╬H" : "", any ? " und effektive Längen" : "",
            overhang && L == 0 ? "weitere " : "");
        Up(w, list);
        for (int i = w.r0; i < w.n_b; ++i) {
            Write_Oli_Text(list, "%sF╬\\ep,Rd,%d╬r = %.2lf kN", "", i + 1, r->F_row[i] * 0.001);
            if (r->l_eff_row[i] > 0.001)
                Write_Oli_Text(list, ",  l╬\\eff,%d╬r = %.1lf mm", i + 1, r->l_eff_row[i]);
            Write_Oli_Text(list, "\n");
        }
        Down(w, list);
    }
    if (w.n_b > w.r0) {
        double F_min = r->F_row[w.r0];
        for (int i = w.r0; i < w.n_b; ++i)
            F_min = fmin(F_min, r->F_row[i]);
        if (_Resistance_Status(list, F_min))
            R = 1;
    }
    (void)computed_rows;
    // E. Groups between the flanges.
    int groups_computed = 0, N = 0;
    // A group needs two rows below the tension flange, so a row in the overhang does not count
    // towards it.
    if (w.n_gr > w.r0 + 1 && w.groups) {
        int a = w.n_gr - w.r0;
        // An intermediate stiffener ends the group: only rows down to its axis are counted. For
        // rows at 135, 215, 295 and 375 mm and a stiffener at 236.5 mm, two rows remain.
        if (r->intermediate_stiffener && w.n_stiff == 3) {
            int k = 0;
            for (int i = w.r0; i < w.n_gr; ++i)
                if (w.z[i] <= w.s[1])
                    ++k;
            a = k;
        }
        // Automatic grouping tries the sizes 2 to a, which makes a - 1 passes: four rows give
        // groups of two, three and four. Otherwise there is one group of all a rows, if there are
        // at least two.
        N = r->automatic_groups ? a - 1 : (a >= 2 ? 1 : 0);
        int last_row = w.r0 + a - 1;
        // Smallest spacing among the rows open to grouping. It is the measure for both closing
        // rules below.
        double p_min = 0.0;
        for (int i = w.r0; i <= w.n_gr - 2; ++i)
            if (i == w.r0 || r->p[i] < p_min)
                p_min = r->p[i];
        int start = w.r0, size = 0;
        double governing_ratio = -1.0;
        int governing = -1;
        for (int g = 0; g < N; ++g) {
            // The groups grow downwards from a common first row. A closed group can move that
            // first row and begins again with two rows.
            size = g == 0 ? (r->automatic_groups ? 2 : a) : size + 1;
            int last = start + size - 1;
            if (last > last_row)
                break;
            if (w.headed && (g == 0 || w.detailed))
                Add_Oli_Vertical_Space(0.3);
            if (w.headed) {
                if (r->automatic_groups)
                    Write_Oli_Text(list,
                                   "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n", "",
                                   g + 1);
                else
                    Write_Oli_Text(list,
                                   "%s╬HÄquivalenter T-Stummelflansch (Gruppe von "
                                   "Schraubenreihen):\n",
                                   "");
                Write_Oli_Text(list, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d", "", size);
                if (L == 1) {
                    Write_Oli_Text(list, " (");
                    const char *plus = "";
                    for (int i = start; i <= last; ++i)
                        if (r->row_bolts[i] > 0) {
                            Write_Oli_Text(list, "%sR%d", plus, i + 1);
                            plus = "+";
                        }
                    Write_Oli_Text(list, ")");
                }
                Write_Oli_Text(list, "\n");
            }
            // The governing values are cleared in each pass, so after the loop they belong to the
            // last group tried. For automatic grouping the summary below sets them again.
            r->l_eff_group[g] = 0.0;
            r->F_governing = r->l_eff_governing = 0.0;
            r->governing_group_rows = 0;
            double sum1 = 0.0, sum2 = 0.0, last_e = 0.0, last_e_x = 0.0, last_m = 0.0;
            int closed = 0, closing = -1;
            for (int i = start; i <= last && !closed; ++i) {
                if (r->row_bolts[i] <= 0)
                    continue;
                if (w.detailed) {
                    Write_Oli_Text(list, "%s╬HReihe %d", "", i + 1);
                    if (w.four)
                        Write_Oli_Text(list, "  ╬r╬S(%d Schrauben je Reihe)", r->row_bolts[i]);
                    Write_Oli_Text(list, "\n");
                    Up(w, list);
                }
                double wd, e, lateral;
                if (!Row_Bolts(w, i, &wd, &e, &lateral)) {
                    Down(w, w.detailed ? list : nullptr);
                    continue;
                }
                w.t.single_row = 0;
                // Share of spacing for the row: the end rows of the group take the one spacing
                // inside it, a row between takes the mean of both sides, 90 mm for 80 and 100 mm.
                double spacing = i == start  ? r->p[i]
                                 : i == last ? r->p[i - 1]
                                             : 0.5 * (r->p[i - 1] + r->p[i]);
                // An inner row closes the group when its two spacings differ by more than half the
                // smallest. With p_min = 80, spacings of 80 and 130 mm differ by 50 > 40.
                if (i != start && i != last && fabs(r->p[i - 1] - r->p[i]) > 0.5 * p_min + 0.001) {
                    if (w.headed)
                        Write_Oli_Text(
                            list,
                            "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r "
                            "= %.1lf mm, p╬\\%d-%d╬r = %.1lf mm)  ê  Gruppe geschlossen\n",
                            "", i + 1, i, r->p[i - 1], i + 1, i + 2, r->p[i]);
                    // A closed group gets no resistance: its slot keeps group_first at -1, and the
                    // summaries pass over it.
                    closed = 1;
                } else if (spacing > 1.5 * p_min + 0.001) {
                    if (w.headed)
                        Write_Oli_Text(
                            list,
                            "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf "
                            "mm > úp╬\\max╬r = %.1lf mm)  ê  Gruppe geschlossen\n",
                            "", spacing, 1.5 * p_min);
                    closed = 1;
                }
                if (closed) {
                    closing = i;
                    Down(w, w.detailed ? list : nullptr);
                    break;
                }
                if (w.detailed && spacing > 0.001)
                    Write_Oli_Text(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n",
                                   "", spacing);
                w.t.p = spacing;
                double e_x, m;
                // The last row of the group now plays the part of the block's end, which decides
                // about inner and end row. The row lengths are found for a group member, so they
                // can differ from those of the row alone.
                if (Row_Between(w, i, last, 1, wd, e, lateral, &e_x, &m,
                                "%s4 Schraube je Reihe: Es werden nur die beiden %sschrauben "
                                "berücksichtigt.\n"))
                    return Fail(w, 1);
                // The group's length is the sum over its rows, kept apart for the two failure
                // modes. The edge distances and m are carried over from the last row calculated.
                sum1 += w.t.l_eff_1;
                sum2 += w.t.l_eff_2;
                last_e = w.t.e;
                last_e_x = e_x;
                last_m = m;
                Down(w, w.detailed ? list : nullptr);
            }
            if (closed) {
                // The next group starts behind the closing row if at least two rows remain there;
                // size 1 is raised to 2 by the next pass. Otherwise the start stays and the size
                // goes on growing.
                if (closing < w.n_gr - 2) {
                    start = closing + 1;
                    size = 1;
                }
                continue;
            }
            // Mode 1 takes the smaller sum, mode 2 always the second one. Sums of 400 and 430 mm
            // give 400 and 430, sums of 500 and 430 mm give 430 for both.
            double l1 = fmin(sum1, sum2), l2 = sum2;
            if (w.headed) {
                Write_Oli_Text(list, "%s", "");
                if (L == 1)
                    Write_Oli_Text(list, "wirksame Länge des T-Stummelflanschs (Stirnblech):");
                else
                    Write_Oli_Text(list, "╬HWirksame Länge des T-Stummelflanschs (Stirnblech)");
                Write_Oli_Text(list, "\n");
                Up(w, list);
                Write_Oli_Text(
                    list,
                    "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf "
                    "mm,  ▓l╬\\eff,cp╬r = %.1lf mm\n",
                    "", l1, sum1);
                Write_Oli_Text(list, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n",
                               "", l2);
                Down(w, list);
            }
            w.t.n_rows = size;
            w.t.l_eff_1 = l1;
            w.t.l_eff_2 = l2;
            w.t.e_min =
                Calc_Tstub_e_min(TSTUB_END_PLATE, w.b_p, r->b_fc, last_e, last_e_x, list, 0);
            w.t.m_resistance = last_m;
            if (Calc_Tstub_Resistance(&w.t, list, L, 1))
                return Fail(w, 0);
            double F = w.t.F_T_Rd, l = w.t.l_eff;
            ++groups_computed;
            // Stored only after the resistance was found, so a slot with group_first >= 0 always
            // holds a finished group.
            r->F_group[g] = F;
            r->l_eff_group[g] = l;
            r->group_first[g] = start;
            r->group_last[g] = last;
            r->F_governing = F;
            r->l_eff_governing = l;
            r->governing_group_rows = size;
            R = 0;
            if (!r->automatic_groups) {
                if (list && l > 0.001) {
                    if (L >= 1) {
                        Up(w, list);
                        Write_Oli_Text(list, "%seffektive Länge:  ▓l╬\\eff╬r = %.1lf mm", "", l);
                        if (w.headed)
                            Write_Oli_Text(list, ",  %d Reihen", size);
                        Write_Oli_Text(list, "\n");
                        Down(w, list);
                    } else {
                        Write_Oli_Text(list,
                                       "%sTragfähigkeit und effektive Länge eines Stirnblechs mit "
                                       "Biegung (Schraubengruppe)\n",
                                       "");
                        Up(w, list);
                        Write_Oli_Text(list, "%sF╬\\t,ep,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm\n",
                                       "", F * 0.001, l);
                        Down(w, list);
                    }
                }
                R = _Resistance_Status(list, F);
            } else if (r->group_option == 0) {
                // Groups of different size are compared by resistance per row. 400 kN for two rows
                // is 200 each, 540 kN for three is 180, so the group of three governs although its
                // total is higher. The first finished group is always taken as a start.
                double ratio = F / size;
                if (governing < 0 || governing_ratio < -0.001 ||
                    (ratio > 0.001 && ratio < governing_ratio)) {
                    governing_ratio = ratio;
                    governing = g;
                }
            } else if (r->group_option == 1) {
                // Works on F_row directly, group after group, so each group meets the rows as the
                // smaller ones before it left them. From here on F_row no longer holds the values
                // of the single rows.
                _Reduce_Rows_By_Group(r->F_row, start, last, F);
            }
        }
        // F. Group summaries.
        if (r->automatic_groups) {
            if (r->group_option == 0) {
                double F = 0.0, l = 0.0;
                int rows = 0;
                // If every group was closed, there is no governing one and the three values stay
                // 0.
                if (governing >= 0) {
                    F = r->F_group[governing];
                    l = r->l_eff_group[governing];
                    rows = r->group_last[governing] - r->group_first[governing] + 1;
                }
                r->F_governing = F;
                r->l_eff_governing = l;
                r->governing_group_rows = rows;
                if (list) {
                    if (w.detailed)
                        Add_Oli_Vertical_Space(0.3);
                    Write_Oli_Text(list,
                                   "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (maßgebende "
                                   "Schraubengruppe)\n",
                                   "", w.headed ? "╬H" : "",
                                   l > 0.001 ? " und effektive Länge" : "");
                    Up(w, list);
                    Write_Oli_Text(list, "%sF╬\\t,ep,Rd╬r = %.2lf kN", "", F * 0.001);
                    if (l > 0.001)
                        Write_Oli_Text(list, ",  ▓l╬\\eff╬r = %.1lf mm", l);
                    Write_Oli_Text(list, ",  %d Reihen", rows);
                    Write_Oli_Text(list, "\n");
                    Down(w, list);
                }
            } else {
                // With the other options no single group governs, so the fields are cleared of
                // what the last pass left in them.
                r->F_governing = r->l_eff_governing = 0.0;
                r->governing_group_rows = 0;
                if (list && N > 0) {
                    int any = 0;
                    for (int g = 0; g < COMPONENT_MAX_ROWS; ++g)
                        if (r->group_first[g] >= 0 && r->l_eff_group[g] > 0.001)
                            any = 1;
                    if (w.detailed)
                        Add_Oli_Vertical_Space(0.3);
                    Write_Oli_Text(list,
                                   "%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je "
                                   "Schraubengruppe):\n",
                                   "", w.headed ? "╬H" : "", any ? " und effektive Längen" : "");
                    Up(w, list);
                    _Print_Group_Resistances(list, w.headed, r->group_first, r->group_last,
                                             r->F_group, r->l_eff_group);
                    Down(w, list);
                }
            }
        }
    }
    // G. Closing list of the reduced rows.
    if (r->automatic_groups && r->group_option == 1 && list && groups_computed > 0 &&
        w.n_gr > (overhang ? 2 : 1)) {
        // Comes last because the row values are final only when all groups have reduced them. The
        // limit asks for at least two rows below the tension flange.
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list,
                       "%s%sTragfähigkeiten eines Stirnblechs mit Biegung (einschl. "
                       "Schraubengruppen, je Schraubenreihe):\n",
                       "", w.headed ? "╬H" : "");
        Up(w, list);
        Write_Oli_Text(list, "%s", "");
        // Starts at row 0, so the overhang row is listed too. The line breaks after index 4, 8 and
        // so on: five values on the first line, then four on each.
        for (int i = 0; i < w.n_b; ++i) {
            Write_Oli_Text(list, "F╬\\ep,Rd,%d╬r = %.2lf kN", i + 1, r->F_row[i] * 0.001);
            if (i + 1 < w.n_b)
                Write_Oli_Text(list, i > 0 && i % 4 == 0 ? "\n%s" : ",  ", "");
        }
        Write_Oli_Text(list, "\n");
        Down(w, list);
    }
    // Rows that were never calculated still hold the 1e10 start value and must not leave the
    // function with it.
    for (double &l : r->l_eff_min)
        if (l > 1e9)
            l = 0.0;
    return R;
}
