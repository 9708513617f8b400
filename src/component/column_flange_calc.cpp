// Computation and report of the column flange in bending: bolt rows alone, the end group
// above the first stiffener, groups within a field or over all rows (EN 1993-1-8
// 6.2.6.4, 6.2.7.2), and the welded joint (4.10, 6.2.6.4.3).
#include <cmath>
#include <cstring>

#include "component/column_flange.h"
#include "component/component_frame.h"
#include "component/component_internal.h"
#include "component/tstub_compression.h"
#include "component/web_rules.h"
#include "fastener/weld.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

namespace {

// State of one computation, shared by the helpers below so that they need few arguments. The
// T-stub t is reused from row to row, so a helper that reads a flag or a length depends on the
// helper that set it having run for the same row.
struct Flange_Work {
    Column_Flange_Bending_Record *r;
    FILE *list;
    // Level of detail: above 0 gives headings, above 1 also the steps of the single rows.
    int L;
    bool headed, detailed;
    // Number of rows that take part in the single-row step. It starts at the record's n, and the
    // stiffener count may change it.
    int n_b;
    double z[COMPONENT_MAX_ROWS];
    int n_st;
    // The stiffener positions s lie on the same axis as the row positions z, so the two can be
    // compared directly. h is the part of the distance that stiffener and weld take up on one
    // side.
    double s[COMPONENT_MAX_ROWS], h[COMPONENT_MAX_ROWS];
    double t_list[COMPONENT_MAX_ROWS], a_list[COMPONENT_MAX_ROWS];
    Partial_Factors factors;
    Tstub t;
    int four;
    int method;
    double b_fc, d_p;
    int raised; // indent steps raised in the current block
};

// Counts a step only when there is a stream to indent, so raised stays at 0 for a run without a
// list.
void Up(Flange_Work &w, FILE *out) {
    if (out) {
        _Indent_Up(out);
        ++w.raised;
    }
}

// Does nothing for a null stream or when no step is open. Callers therefore pass nullptr where the
// matching Up was not made.
void Down(Flange_Work &w, FILE *out) {
    if (out && w.raised > 0) {
        _Indent_Down(out);
        --w.raised;
    }
}

// Ends a failed computation: the failure line, the indent back, l_eff,min cleaned.
int Fail(Flange_Work &w, int length) {
    // length selects the message: nonzero for a failure of m, an effective length or e_min, 0 for
    // a failure of the resistance itself.
    if (length)
        Report_Tstub_Length_Failure(w.list);
    else
        Report_Tstub_Resistance_Failure(w.list);
    // Helpers return a failure with their indents still open, and this loop closes them. It also
    // ends without a list, because Up then never raised the count.
    while (w.raised > 0)
        Down(w, w.list);
    // Values still near the starting value of 1e10 belong to rows for which no length was found;
    // the caller is to see 0 there.
    for (double &l : w.r->l_eff_min)
        if (l > 1e9)
            l = 0.0;
    return 1;
}

// m of row i with the given weld leg and lateral distance.
double Row_m(Flange_Work &w, double w_s, double lateral, FILE *list, int detail) {
    // Single rows pass 0.8 s_c and e + wd, groups pass 0.8 s_c + wd and e. The sum of the two
    // arguments is the same in both cases.
    return Calc_Tstub_m(TSTUB_COLUMN_FLANGE, w.b_fc, w.r->t_wc, w_s, lateral, 0.0, 0.0, list,
                        detail);
}

// Bolts, w and e of row i (steps B2 / F3.1); 0 when the row is skipped.
int Row_Bolts(Flange_Work &w, int i, double *wd, double *e) {
    Column_Flange_Bending_Record *r = w.r;
    // Must come before the row's own settings, as the T-stub still carries those of the previous
    // row.
    Reset_Tstub(&w.t);
    // In a connection with two bolts per row the row_bolts entry is not looked at here, so the row
    // is never skipped by this function.
    if (!w.four) {
        w.t.bolts_per_row = 2;
        *wd = 0.0;
        *e = r->e2s;
        return 1;
    }
    // e runs to the outer bolt and wd carries the distance on to the inner one. Callers add wd
    // when they compute m, which is thereby taken at the inner bolt.
    if (r->row_bolts[i] == 4) {
        w.t.bolts_per_row = 4;
        w.t.four_bolt_method = r->four_bolt_method;
        *wd = r->w2;
        *e = r->e2s;
        return 1;
    }
    // A two-bolt row within a four-bolt connection: kind 1 is the inner pair, whose edge distance
    // grows by w2. With e2s = 40 and w2 = 60 it gets e = 100, the outer pair e = 40.
    if (r->row_bolts[i] == 2) {
        w.t.bolts_per_row = 2;
        *wd = 0.0;
        *e = r->row_kind[i] == 1 ? r->e2s + r->w2 : r->e2s;
        return 1;
    }
    if (w.headed)
        Write_Oli_Text(w.list, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert", "",
                       r->row_bolts[i], i + 1);
    return 0;
}

// m2 of row i (step B3); sets the T-stub's stiffener flag.
double Row_Stiffener_Distance(Flange_Work &w, int i, double wd) {
    // The flag next_to_stiffener is only ever set here, not cleared, so Row_Bolts with its reset
    // has to run first. Pair_Of_Four and the end-row rules read the flag afterwards.
    Column_Flange_Bending_Record *r = w.r;
    // Without stiffeners, or for a last row marked by last_row_flag, the function leaves before it
    // touches m2_row or the flag.
    if (!r->stiffeners || (i == w.n_b - 1 && r->last_row_flag))
        return 0.0;
    const char *D = Oli_Multiplication_Dot;
    // This m serves only as the yardstick for m2 and goes unreported, hence the null list; the m
    // used for the resistance is computed separately.
    double m = Row_m(w, 0.8 * r->s_c, wd > 0.0 ? r->e2s + r->w2 : r->e2s, nullptr, 0);
    double m2 = Calc_Row_Stiffener_Distance(i, w.n_b, w.z, w.h, w.n_st, w.s);
    if (m2 > 0.001) {
        if (w.detailed)
            Write_Oli_Text(w.list, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm",
                           "", m2);
        // A stiffener farther away than 2 m is taken to have no influence. With m = 30 a distance
        // of 65 is set to 0 and the flag stays off, while 55 is kept and sets the flag. If m is
        // practically 0 the limit is not applied.
        if (m > 0.001 && m2 > 2.0 * m + 0.001) {
            if (w.detailed)
                Write_Oli_Text(w.list, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0", D, 2.0 * m);
            m2 = 0.0;
        } else {
            w.t.next_to_stiffener = 1;
        }
        if (w.detailed)
            Write_Oli_Text(w.list, "\n");
    }
    r->m2_row[i] = m2;
    return m2;
}

// A row of four away from a stiffener keeps one pair (steps B4 / F3.6).
void Pair_Of_Four(Flange_Work &w, int i, double *wd, double *e, int change_e) {
    Column_Flange_Bending_Record *r = w.r;
    // Needs the flag from Row_Stiffener_Distance, so it has to be called after it. Method 2 keeps
    // all four bolts, and so does a row next to a stiffener.
    if (!w.four || r->row_bolts[i] != 4 || w.t.next_to_stiffener || r->four_bolt_method == 2)
        return;
    w.t.bolts_per_row = 2;
    *wd = 0.0;
    // The caller decides whether e follows the remaining pair: kind 1 keeps the inner bolts at e2s
    // + w2, other kinds the outer ones at e2s.
    if (change_e)
        *e = r->row_kind[i] == 1 ? r->e2s + r->w2 : r->e2s;
    // The reduction is written to the caller's record, so a later Row_Bolts for this row takes the
    // two-bolt branch and the caller finds 2 after the run.
    r->row_bolts[i] = 2;
    if (w.detailed)
        Write_Oli_Text(
            w.list,
            "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n", "",
            r->row_kind[i] == 1 ? "Innen" : "Außen");
}

// Sets up the T-stub's geometry of one row; returns 0, or 1 for a failure of m.
int Row_Geometry(Flange_Work &w, int i, double e, double m_ws, double m_lateral, double e_x,
                 int inner, double m2, double *m_out) {
    Column_Flange_Bending_Record *r = w.r;
    w.t.b_p = w.b_fc;
    w.t.e = e;
    if (w.detailed)
        Write_Oli_Text(w.list, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", "",
                       e);
    // The m calculation is reported only from level 2 on; below that it gets neither list nor
    // level.
    double m = Row_m(w, m_ws, m_lateral, w.L > 1 ? w.list : nullptr, w.L > 1 ? w.L : 0);
    // Stored before the check, so a failing value also remains visible in the record.
    r->m_row[i] = m;
    *m_out = m;
    if (m < 0.001)
        return 1;
    w.t.m = m;
    w.t.m2 = m2;
    w.t.e1 = e_x;
    w.t.inner_row = inner;
    // Rows of a two-bolt connection have no second bolt distance, whatever the record holds in w2.
    w.t.w2 = w.four ? r->w2 : 0.0;
    if (w.t.next_to_stiffener)
        w.t.b_st = w.b_fc;
    return 0;
}

// Effective lengths of one row (steps B7 / F3.7); 1 on a failure.
int Row_Lengths(Flange_Work &w, int i, int group_member, FILE *leff_list) {
    // Expects m, m2, e1, inner_row and the bolt count of the row to be set in the T-stub already.
    // On success l_eff_1 and l_eff_2 stay there for the resistance or for the sums of a group.
    w.t.distance_check = w.r->option_B;
    if (Check_Four_Bolt_Row(&w.t, TSTUB_COLUMN_FLANGE, w.d_p, w.list, 0))
        return 1;
    Calc_Tstub_Leff(&w.t, TSTUB_COLUMN_FLANGE, w.d_p, leff_list, w.L, group_member);
    // Both lengths are needed later, so one that is practically 0 counts as a failure even if the
    // other is usable.
    if (w.t.l_eff_1 < 0.001 || w.t.l_eff_2 < 0.001)
        return 1;
    // Single rows and groups both pass through here, so l_eff_min ends up as the smallest length
    // the row had in either role.
    double l = fmin(w.t.l_eff_1, w.t.l_eff_2);
    if (l < w.r->l_eff_min[i])
        w.r->l_eff_min[i] = l;
    return 0;
}

// The end-row status of row i of a group running from first to last (step F3.2).
void Group_End_Row(Flange_Work &w, int i, int first, int last, double *e_x, int *inner) {
    *e_x = 0.0;
    *inner = 1;
    // First and last row of the group count as end rows, but only row 0 of the whole connection
    // can have a free edge above it. In a group of rows 1 to 3, rows 1 and 3 get inner = 0 with
    // e_x = 0, and row 2 stays an inner row.
    if (i == first || i == last) {
        *inner = 0;
        if (i == 0 && w.r->e1s > 0.1)
            *e_x = w.r->e1s;
    }
}

// F and l_eff hold a result only if the computation returned 0 and closed is 0. closing_row is the
// index of the row at which the spacing broke the group, or -1.
struct Group_Result {
    int closed;
    int closing_row;
    double F, l_eff;
};

// One group of rows first .. last (steps E4 to E6, F3 and F4); returns 1 on a failure.
int Compute_Group(Flange_Work &w, int first, int last, double p_min, int end_group,
                  Group_Result *g) {
    // Walks through the rows, sums their effective lengths and then treats the group as one T-stub
    // with these sums. The return value is 0 for a result or a closed group, 1 for a failure of m
    // or a length, and 2 for a failure of the resistance; the callers pass this distinction on to
    // Fail.
    Column_Flange_Bending_Record *r = w.r;
    const double *p = r->p;
    g->closed = 0;
    g->closing_row = -1;
    g->F = g->l_eff = 0.0;
    // The last_ values keep e, e_x and m of the last row computed, which stand for the whole group
    // after the loop.
    double sum1 = 0.0, sum2 = 0.0, last_e = 0.0, last_e_x = 0.0, last_m = 0.0;
    for (int i = first; i <= last; ++i) {
        if (w.detailed) {
            Write_Oli_Text(w.list, "%s╬HReihe %d\n", "", i + 1);
            Up(w, w.list);
        }
        double wd, e;
        if (!Row_Bolts(w, i, &wd, &e)) {
            // Closes the indent of this row; the null stream keeps Down from closing an outer one
            // when no row heading was written.
            Down(w, w.detailed ? w.list : nullptr);
            continue;
        }
        w.t.n_rows = 1;
        w.t.single_row = 0;
        double e_x;
        int inner;
        Group_End_Row(w, i, first, last, &e_x, &inner);
        // The row's e and m (the report shows w within w_s).
        w.t.b_p = w.b_fc;
        w.t.e = e;
        if (w.detailed)
            Write_Oli_Text(w.list, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n",
                           "", e);
        double m = Row_m(w, 0.8 * r->s_c + wd, e, w.L > 1 ? w.list : nullptr, w.L > 1 ? w.L : 0);
        r->m_row[i] = m;
        // Leaves with the row's indent open; Fail in the caller closes it.
        if (m < 0.001)
            return 1;
        // Spacing of the row in the group.
        double spacing = i == first ? p[i] : i == last ? p[i - 1] : 0.5 * (p[i - 1] + p[i]);
        // An inner row closes the group if its two spacings differ by more than half the smallest
        // spacing. With p_min = 80, spacings of 80 and 125 differ by 45 > 40 and close it.
        // Spacings of 80 and 115 differ by 35 and their mean 97.5 is below 1.5 p_min = 120, so the
        // group goes on.
        if (i != first && i != last && fabs(p[i - 1] - p[i]) > 0.5 * p_min + 0.001) {
            if (w.headed)
                Write_Oli_Text(w.list,
                               "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = "
                               "%.1lf mm, p╬\\%d-%d╬r = %.1lf mm)  ê  Gruppe geschlossen\n",
                               "", i + 1, i, p[i - 1], i + 1, i + 2, p[i]);
            g->closed = 1;
        } else if (spacing > 1.5 * p_min + 0.001) {
            if (w.headed)
                Write_Oli_Text(w.list,
                               "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > "
                               "úp = %.1lf mm)  ê  Gruppe geschlossen\n",
                               "", spacing, 1.5 * p_min);
            g->closed = 1;
        }
        // A closed group is not a failure: the function returns 0 with F and l_eff still 0, so
        // callers must test closed before they use the result.
        if (g->closed) {
            g->closing_row = i;
            Down(w, w.detailed ? w.list : nullptr);
            return 0;
        }
        if (w.detailed && spacing > 0.001)
            Write_Oli_Text(w.list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", "",
                           spacing);
        w.t.p = spacing;
        double m2 = 0.0;
        // In the end group the stiffener lies below the last row, so only that row is checked for
        // its influence; the rows above keep m2 = 0. In a field each row is checked.
        if (!end_group || i == last) {
            m2 = Row_Stiffener_Distance(w, i, wd);
            // An end row next to a stiffener is treated as an inner row, unless it has a free edge
            // above and the first stiffener lies below it. With e_x = 50 and e_st = 40 it remains
            // an end row, with e_st = -40 it becomes an inner one.
            if (w.t.next_to_stiffener && !inner && (e_x < 0.001 || r->e_st < 0.001))
                inner = 1;
        }
        Pair_Of_Four(w, i, &wd, &e, 0);
        w.t.m = m;
        w.t.m2 = m2;
        w.t.e1 = e_x;
        w.t.inner_row = inner;
        w.t.w2 = w.four ? r->w2 : 0.0;
        // The length report is suppressed for the end group at levels 0 and 1. The check of a
        // four-bolt row inside still gets the normal list.
        if (Row_Lengths(w, i, 1, end_group && w.L <= 1 ? nullptr : w.list))
            return 1;
        // These are the group shares of the row, not its lengths as a single row, because
        // Row_Lengths was called with group_member = 1.
        sum1 += w.t.l_eff_1;
        sum2 += w.t.l_eff_2;
        last_e = e;
        last_e_x = e_x;
        last_m = m;
        Down(w, w.detailed ? w.list : nullptr);
    }
    // The length for mode 1 may not exceed that for mode 2. Sums of 620 and 540 give l1 = l2 =
    // 540; sums of 480 and 540 give l1 = 480 and l2 = 540.
    double l1 = fmin(sum1, sum2), l2 = sum2;
    if (w.headed) {
        Write_Oli_Text(w.list, "%s", "");
        if (w.L == 1)
            Write_Oli_Text(w.list, "wirksame Länge des T-Stummelflanschs (Stützenflansch):");
        else
            Write_Oli_Text(w.list, "╬HWirksame Länge des T-Stummelflanschs (Stützenflansch)");
        Write_Oli_Text(w.list, "\n");
        Up(w, w.list);
        Write_Oli_Text(
            w.list,
            "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  "
            "▓l╬\\eff,cp╬r = %.1lf mm\n",
            "", l1, sum1);
        Write_Oli_Text(w.list, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", "", l2);
        Down(w, w.list);
    }
    // From here on the T-stub, still set up for the last row, stands for the whole group: the row
    // count and the two lengths are replaced by those of the group before the resistance is
    // computed.
    w.t.n_rows = last - first + 1;
    w.t.l_eff_1 = l1;
    w.t.l_eff_2 = l2;
    w.t.e_min = Calc_Tstub_e_min(TSTUB_COLUMN_FLANGE, w.b_fc, r->b_ep, last_e, last_e_x, w.list, 0);
    w.t.m_resistance = last_m;
    w.t.leff_given = 0;
    // The 2 lets the caller report a failed resistance instead of a failed length, since it passes
    // failed == 1 to Fail.
    if (Calc_Tstub_Resistance(&w.t, w.list, w.L, 1))
        return 2;
    g->F = w.t.F_T_Rd;
    g->l_eff = w.t.l_eff;
    return 0;
}

// p[i] is the distance from row i to row i + 1, so c rows starting at 0 need the range 0 to c - 2.
// Both ends are included, and an empty range gives 0.
double Smallest_Spacing(const double *p, int from, int to) {
    double p_min = 0.0;
    for (int i = from; i <= to; ++i)
        if (i == from || p[i] < p_min)
            p_min = p[i];
    return p_min;
}

// Declared ahead because the entry function calls it before its definition at the end.
int Calc_Welded(Column_Flange_Bending_Record *r, FILE *list, int L);

} // namespace

// Entry for both kinds of connection. The record is reset first, then the welded joint branches
// off. For bolts the order is fixed: positions and T-stub, single rows, their summary, then
// groups, which may lower the row resistances already found. A failure on the way returns 1
// through Fail.
int Calc_Column_Flange_Bending(Column_Flange_Bending_Record *r, FILE *list, int detail) {
    Reset_Column_Flange_Bending_Result(r);
    if (!r->bolted)
        return Calc_Welded(r, list, detail);
    // The work lists have COMPONENT_MAX_ROWS places, so larger counts are refused before anything
    // is written to them. The number of stiffeners matters only if there are stiffeners.
    if (r->n < 1 || r->n > COMPONENT_MAX_ROWS || r->n_g > COMPONENT_MAX_ROWS ||
        (r->stiffeners && r->n_st > COMPONENT_MAX_ROWS)) {
        Report_Tstub_Length_Failure(list);
        return 1;
    }
    static Flange_Work w; // one thread; the T-stub and lists are large for the stack
    // The static object still holds the previous call's data. Clearing it resets the open indent
    // steps, the stiffener count and the T-stub.
    memset(static_cast<void *>(&w), 0, sizeof w);
    w.r = r;
    w.list = list;
    w.L = detail;
    w.headed = list && detail > 0;
    w.detailed = list && detail > 1;
    const int L = detail;
    // A. Preparation.
    for (int i = 0; i < r->n; ++i)
        r->l_eff_min[i] = 1e10;
    // Starts with the full count, which also applies when there are no stiffeners.
    w.n_b = r->n;
    // The defaults have to be set before the record's own factors, or they would overwrite them.
    Init_Partial_Factors(&w.factors);
    w.factors.gamma_M0 = r->gamma_M0;
    w.factors.gamma_M2 = r->gamma_M2;
    w.factors.gamma_M7 = r->gamma_M7;
    w.four = r->bolts_per_row == 4;
    w.method = r->four_bolt_method;
    // Only method 1 distinguishes the position of the first stiffener: 1 if it lies above the
    // first row (negative e_st), otherwise 0. Other methods pass -1.
    int method1_flag = w.method == 1 ? (r->e_st < -0.001 ? 1 : 0) : -1;
    // Rows with four bolts are combined into groups only under method 2; with the other methods
    // the result rests on the single rows.
    int groups_allowed = !w.four || w.method == 2;
    w.b_fc = r->column_flange.b;
    w.d_p = r->fastener.d_p;
    if (w.four) {
        // The header's label names the connection's form, whatever the method: a stiffener
        // above the first row (the beam's flange above it) marks an IH2, one below an IH4, and
        // an unstiffened column shows neither, so no label. method1_flag would give -1 for
        // the other methods and 0 without stiffeners, both printed as IH4.
        int form = !r->stiffeners ? 2 : r->e_st < -0.001 ? 1 : 0;
        Print_Four_Bolt_Row_Header(w.method, form, list, L);
    }
    Calc_Cumulative_Positions(r->n, w.z, r->e1s, r->p);
    if (r->stiffeners) {
        // A single given stiffener, or none, is completed to a pair at the distance d_st. The
        // record is changed, so the code below can rely on at least two stiffeners and one field.
        if (r->n_st < 2) {
            r->n_st = 2;
            r->p_st[0] = r->d_st;
        }
        w.n_st = r->n_st;
        for (int k = 0; k < w.n_st; ++k) {
            int first = k == 0, last = k == w.n_st - 1;
            // The outer stiffeners have the thickness of the stiffener plate. Those in between use
            // t_st_z, but fall back to the plate's thickness if it is below 0.1.
            w.t_list[k] = first || last || r->t_st_z < 0.1 ? r->stiffener.t : r->t_st_z;
            w.a_list[k] = first ? r->a_st1 : r->a_st;
            if (r->n_st == 2)
                w.a_list[k] = k == 0 ? r->a_st1 : r->a_st;
            // Half the thickness plus the weld's share, where the factor equals 0.8 times the root
            // of 2. A 15 mm stiffener with a = 5 mm gives 7.5 + 5.66 = 13.16 mm. Where
            // Is_Between_Limits holds for the thickness, h is 0.
            w.h[k] = Is_Between_Limits(w.t_list[k])
                         ? 0.0
                         : 0.5 * w.t_list[k] + 1.1313708498984762 * w.a_list[k];
            // The first position is offset from the first row by e_st, the others follow by adding
            // the spacings. With e1s = 50, e_st = -40 and a spacing of 300 the stiffeners lie at
            // 10 and 310, the first of them above row 1.
            w.s[k] = k == 0 ? r->e1s + r->e_st : w.s[k - 1] + r->p_st[k - 1];
        }
        // Needs the complete stiffener lists, so it follows the loop. It works on n_b only; the
        // record's n keeps the given number of rows.
        Count_Rows_Above_Stiffener(&w.n_b, r->p, r->e1s, w.n_st, r->p_st, r->e_st, w.t_list,
                                   w.a_list, w.d_p);
        if (w.n_b < r->n && w.headed) {
            Write_Oli_Text(list, "%swirksame Anzahl Schraubenreihen n = %d\n", "", w.n_b);
            Add_Oli_Vertical_Space(0.3);
        }
    }
    // The settings up to the partial factors hold for the whole connection and are made once; the
    // row steps later add only what differs from row to row.
    Init_Tstub(&w.t);
    w.t.kind = TSTUB_COLUMN_FLANGE;
    Copy_Steel_Plate(&r->column_flange, &w.t.flange_plate);
    w.t.backing_plates = r->backing_plates;
    w.t.t_bp = r->backing_plate.t;
    Copy_Fastener(&r->fastener, &w.t.fastener);
    w.t.t_c = r->t_ep;
    w.t.t_w = r->t_wc;
    w.t.stiffener_moments = method1_flag;
    if (r->stiffeners) {
        Copy_Steel_Plate(&r->stiffener, &w.t.stiffener_plate);
        // With more than two stiffeners a thinner one in between governs the plate used in the
        // T-stub: 20 mm outside and 12 mm inside give 12 mm.
        if (r->n_st > 2 && r->t_st_z > 0.001 && r->t_st_z < r->stiffener.t)
            w.t.stiffener_plate.t = r->t_st_z;
        w.t.stiffener_plate.l = w.b_fc;
    }
    // Connections with four bolts per row use the alternative method regardless of the record's
    // setting.
    w.t.alternative_method = w.four ? 1 : r->alternative_method;
    // Only the address is stored, so the factors must live as long as the T-stub; both are members
    // of the same work object.
    w.t.partial_factors = &w.factors;
    w.t.ultimate_option = r->ultimate_option;
    if (w.headed) {
        Write_Oli_Text(list, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n",
                       "");
        Write_Oli_Text(list, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n", "");
    }
    // B. Each row alone.
    int r_f = -1;
    for (int i = 0; i < w.n_b; ++i) {
        // Rows without bolts are passed over. A selected_row of 0 or more limits the step to that
        // row, a negative one admits all rows.
        if (r->row_bolts[i] <= 0 || (r->selected_row >= 0 && r->selected_row != i))
            continue;
        // r_f is the first row that is considered; the summary starts there, and -1 means that
        // there was none.
        if (r_f < 0)
            r_f = i;
        // With a single row there is no heading and no indent. The calls of Down below repeat this
        // condition so that the steps stay balanced.
        if (w.n_b != 1 && w.headed) {
            Write_Oli_Text(list, "%s%sReihe %d\n", "", L == 1 ? "" : "╬H", i + 1);
            Up(w, list);
        }
        double wd, e;
        if (!Row_Bolts(w, i, &wd, &e)) {
            Down(w, w.n_b != 1 && w.headed ? list : nullptr);
            continue;
        }
        w.t.n_rows = 1;
        w.t.single_row = 1;
        // Must come before Pair_Of_Four, which asks whether the row lies next to a stiffener and
        // then may set wd to 0.
        double m2 = Row_Stiffener_Distance(w, i, wd);
        Pair_Of_Four(w, i, &wd, &e, 1);
        double e_x = 0.0;
        int inner = 1;
        // Alone, the first row and the last row of n_g count as end rows. The edge distance e1s
        // applies to the first one only, and only above 0.1.
        if (i == 0) {
            inner = 0;
            e_x = r->e1s > 0.1 ? r->e1s : 0.0;
        } else if (i == r->n_g - 1) {
            inner = 0;
        }
        // The same rule for end rows next to a stiffener as in the groups.
        if (!inner && w.t.next_to_stiffener && (e_x < 0.001 || r->e_st < 0.001))
            inner = 1;
        double m;
        // The order matters: Row_Lengths reads the geometry that Row_Geometry puts into the
        // T-stub, and it is not called if m fails.
        if (Row_Geometry(w, i, e, 0.8 * r->s_c, e + wd, e_x, inner, m2, &m) ||
            Row_Lengths(w, i, 0, list))
            return Fail(w, 1);
        double e_min = Calc_Tstub_e_min(TSTUB_COLUMN_FLANGE, w.b_fc, r->b_ep, e, e_x, list, 0);
        if (e_min < 0.001)
            return Fail(w, 1);
        w.t.e_min = e_min;
        w.t.m_resistance = m;
        if (Calc_Tstub_Resistance(&w.t, list, L, 1))
            return Fail(w, 0);
        // Copied out at once, because the next row reuses the same T-stub.
        r->F_row[i] = w.t.F_T_Rd;
        r->l_eff_row[i] = w.t.l_eff;
        r->third_result[i] = w.t.weight_F;
        Down(w, w.n_b != 1 && w.headed ? list : nullptr);
    }
    // C. Row summary and minimum.
    int R = 1;
    // If no row was considered, the status is taken for a resistance of 0.
    if (r_f >= 0) {
        if (list) {
            int any_length = 0;
            for (int i = r_f; i < w.n_b; ++i)
                if (r->l_eff_row[i] > 0.001)
                    any_length = 1;
            Write_Oli_Text(list,
                           "%s%sTragfähigkeiten%s eines Stützenflanschs mit Biegung (je "
                           "Schraubenreihe)\n",
                           "", w.headed ? "╬H" : "", any_length ? " und effektive Längen" : "");
            Up(w, list);
            for (int i = r_f; i < w.n_b; ++i) {
                Write_Oli_Text(list, "%sF╬\\t,fc,Rd,%d╬r = %.2lf kN", "", i + 1,
                               r->F_row[i] * 0.001);
                if (r->l_eff_row[i] > 0.001)
                    Write_Oli_Text(list, ",  l╬\\eff,%d╬r = %.1lf mm", i + 1, r->l_eff_row[i]);
                Write_Oli_Text(list, "\n");
            }
            Down(w, list);
        }
        double F_min = r->F_row[r_f];
        for (int i = r_f; i < w.n_b; ++i)
            F_min = fmin(F_min, r->F_row[i]);
        R = _Resistance_Status(list, F_min);
    } else {
        R = _Resistance_Status(list, 0.0);
    }
    // E to H. Groups.
    int n_g = r->n_g < r->n ? r->n_g : r->n;
    // A group needs two rows or more; the count is also limited to the rows that exist. Without
    // stiffeners all rows of n_g form one field.
    if (n_g > 1 && groups_allowed) {
        int field_start = 0, field_count = n_g, have_field = 1;
        if (r->stiffeners) {
            // E. The end group above the first stiffener.
            if (w.s[0] - 0.001 > w.z[0]) {
                // c becomes the index of the first row below the stiffener and thus the number of
                // rows above it. Rows at 50, 130 and 250 with a stiffener at 200 give c = 2; if no
                // row lies below, c stays n_g.
                int c = n_g;
                for (int i = 0; i < n_g; ++i)
                    if (w.z[i] > w.s[0]) {
                        c = i;
                        break;
                    }
                // Recorded even for a single row above the stiffener, although a group is computed
                // only from two rows on.
                r->end_group_rows = c;
                if (c >= 2) {
                    double p_min = Smallest_Spacing(r->p, 0, c - 2);
                    if (w.headed) {
                        Add_Oli_Vertical_Space(0.3);
                        Write_Oli_Text(list,
                                       "%s╬HÄquivalenter T-Stummelflansch (Gruppe von "
                                       "Schraubenreihen):\n",
                                       "");
                        Write_Oli_Text(list, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d", "",
                                       c);
                        Write_Oli_Text(list, " (oberhalb einer Steife)");
                        Write_Oli_Text(list, "\n");
                    }
                    Group_Result g;
                    int failed = Compute_Group(w, 0, c - 1, p_min, 1, &g);
                    if (failed)
                        return Fail(w, failed == 1);
                    // If the spacing closed the end group, its results keep their values from the
                    // reset and the status is left as it was.
                    if (!g.closed) {
                        r->F_end_group = g.F;
                        r->l_eff_end_group = g.l_eff;
                        if (list) {
                            Write_Oli_Text(list,
                                           "%s%sTragfähigkeit%s eines Stützenflanschs mit "
                                           "Biegung (Schraubengruppe, %d Reihen)\n",
                                           "", w.headed ? "╬H" : "",
                                           g.l_eff > 0.001 ? " und effektive Länge" : "", c);
                            Up(w, list);
                            Write_Oli_Text(list, "%sF╬\\t,fc,Rd╬r = %.2lf kN", "", g.F * 0.001);
                            if (g.l_eff > 0.001)
                                Write_Oli_Text(list, ",  l╬\\eff╬r = %.1lf mm", g.l_eff);
                            Write_Oli_Text(list, "\n");
                            Down(w, list);
                        }
                        R = _Resistance_Status(list, g.F);
                    }
                }
            }
            // F1. The first field between two stiffeners with two rows or more.
            have_field = 0;
            // Rows level with a stiffener count as inside the field. Stiffeners at 10, 310 and 610
            // with rows at 50, 330 and 410 leave one row in the first field, so the second is
            // taken with start 1 and count 2. Later fields are not examined.
            for (int k = 0; k + 1 < w.n_st && !have_field; ++k) {
                int start = -1, count = 0;
                for (int i = 0; i < n_g; ++i)
                    if (w.s[k] <= w.z[i] && w.z[i] <= w.s[k + 1]) {
                        if (start < 0)
                            start = i;
                        ++count;
                    }
                if (count >= 2) {
                    have_field = 1;
                    field_start = start;
                    field_count = count;
                }
            }
        }
        if (have_field) {
            // Automatic grouping tries at most field_count - 1 groups of growing size; otherwise
            // the whole field forms one group.
            int N = r->automatic_groups ? field_count - 1 : 1;
            int last_row = field_start + field_count - 1;
            double p_min = Smallest_Spacing(r->p, field_start, n_g - 2);
            int start = field_start, size = 0, computed = 0;
            double governing_ratio = -1.0;
            int governing = -1;
            for (int g = 0; g < N; ++g) {
                // Automatic groups start with two rows and grow by one: a field of four rows gives
                // rows 1-2, 1-3 and 1-4, as long as none is closed.
                size = g == 0 ? (r->automatic_groups ? 2 : field_count) : size + 1;
                int last = start + size - 1;
                if (last > last_row)
                    break;
                if (w.headed && (g == 0 || w.detailed))
                    Add_Oli_Vertical_Space(0.3);
                if (w.headed) {
                    if (r->automatic_groups)
                        Write_Oli_Text(list,
                                       "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n",
                                       "", g + 1);
                    else
                        Write_Oli_Text(list,
                                       "%s╬HÄquivalenter T-Stummelflansch (Gruppe von "
                                       "Schraubenreihen):\n",
                                       "");
                    Write_Oli_Text(list, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d", "",
                                   size);
                    if (r->stiffeners)
                        Write_Oli_Text(list, " (zwischen den Steifen)");
                    Write_Oli_Text(list, "\n");
                }
                // Cleared before the attempt, so that a closed or failed group leaves no length in
                // its slot and no governing values from the group before.
                r->l_eff_group[g] = 0.0;
                r->F_governing = r->l_eff_governing = 0.0;
                r->governing_group_rows = 0;
                Group_Result res;
                int failed = Compute_Group(w, start, last, p_min, 0, &res);
                if (failed)
                    return Fail(w, failed == 1);
                if (res.closed) {
                    // The next group starts below the closing row if at least two rows remain
                    // there; size 1 is raised to 2 at the next pass. With n_g = 5 and closing
                    // index 2 the next group covers indices 3 and 4. Otherwise start stays and
                    // only the size grows.
                    if (res.closing_row < n_g - 2) {
                        start = res.closing_row + 1;
                        size = 1;
                    }
                    continue;
                }
                ++computed;
                // Stored under the number of the attempt, so closed groups leave gaps in these
                // lists.
                r->F_group[g] = res.F;
                r->l_eff_group[g] = res.l_eff;
                r->group_first[g] = start;
                r->group_last[g] = last;
                r->F_governing = res.F;
                r->l_eff_governing = res.l_eff;
                r->governing_group_rows = size;
                R = 0;
                if (!r->automatic_groups) {
                    if (list && res.l_eff > 0.001) {
                        if (L == 0) {
                            Write_Oli_Text(list,
                                           "%sTragfähigkeit und effektive Länge eines "
                                           "Stützenflanschs mit Biegung (Schraubengruppe)\n",
                                           "");
                            Up(w, list);
                            Write_Oli_Text(list,
                                           "%sF╬\\t,fc,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm\n",
                                           "", res.F * 0.001, res.l_eff);
                            Down(w, list);
                        } else {
                            Up(w, list);
                            Write_Oli_Text(list, "%seffektive Länge:  ▓l╬\\eff╬r = %.1lf mm", "",
                                           res.l_eff);
                            if (w.headed)
                                Write_Oli_Text(list, ",  %d Reihen", size);
                            Write_Oli_Text(list, "\n");
                            Down(w, list);
                        }
                    }
                    R = _Resistance_Status(list, res.F);
                } else if (r->group_option == 0) {
                    // The governing group is the one with the smallest resistance per row, not the
                    // smallest total. 400 kN over two rows is 200 kN per row, 540 kN over three is
                    // 180 kN, so the second governs. The ratio of -1 marks that no group has been
                    // taken yet.
                    double ratio = res.F / size;
                    if (governing_ratio < -0.001 || (ratio > 0.001 && ratio < governing_ratio)) {
                        governing_ratio = ratio;
                        governing = g;
                    }
                } else if (r->group_option == 1) {
                    // Changes F_row in place. The summary of the single rows has been written by
                    // then and shows the values without the group effect, and each later group
                    // works on rows already reduced by earlier ones.
                    _Reduce_Rows_By_Group(r->F_row, start, last, res.F);
                }
            }
            // G. Group summaries.
            if (r->automatic_groups) {
                if (r->group_option == 0) {
                    double F = 0.0, l = 0.0;
                    int rows = 0;
                    // If every attempt was closed, there is no governing group and resistance,
                    // length and row count are reported as 0.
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
                                       "%s%sTragfähigkeit%s eines Stützenflanschs mit Biegung "
                                       "(maßgebende Schraubengruppe)\n",
                                       "", w.headed ? "╬H" : "",
                                       l > 0.001 ? " und effektive Länge" : "");
                        Up(w, list);
                        Write_Oli_Text(list, "%sF╬\\t,fc,Rd╬r = %.1lf kN", "", F * 0.001);
                        if (l > 0.001)
                            Write_Oli_Text(list, ",  ▓l╬\\eff╬r = %.1lf mm", l);
                        Write_Oli_Text(list, ",  %d Reihen", rows);
                        Write_Oli_Text(list, "\n");
                        Down(w, list);
                    }
                    // A status is needed only if no usable resistance was found; otherwise R is
                    // already 0 from the computed groups.
                    if (F < -0.001 || F < 0.001)
                        R = _Resistance_Status(list, F);
                } else {
                    // Here the groups act through the reduced row resistances, so no single group
                    // governs and the values left by the last attempt are cleared.
                    r->F_governing = r->l_eff_governing = 0.0;
                    r->governing_group_rows = 0;
                    if (list) {
                        int any = 0;
                        // Looks at the whole list because closed groups leave gaps; a negative
                        // group_first marks an unused slot.
                        for (int g = 0; g < COMPONENT_MAX_ROWS; ++g)
                            if (r->group_first[g] >= 0 && r->l_eff_group[g] > 0.001)
                                any = 1;
                        if (w.detailed)
                            Add_Oli_Vertical_Space(0.3);
                        Write_Oli_Text(list,
                                       "%s%sTragfähigkeiten%s eines Stützenflanschs mit "
                                       "Biegung (je Schraubengruppe):\n",
                                       "", w.headed ? "╬H" : "",
                                       any ? " und effektive Längen" : "");
                        Up(w, list);
                        _Print_Group_Resistances(list, w.headed, r->group_first, r->group_last,
                                                 r->F_group, r->l_eff_group);
                        Down(w, list);
                    }
                }
            }
            // H. Closing list of the reduced rows.
            if (r->automatic_groups && r->group_option == 1 && list) {
                Add_Oli_Vertical_Space(0.3);
                Write_Oli_Text(list,
                               "%s%sTragfähigkeiten eines Stützenflanschs mit Biegung (einschl. "
                               "Schraubengruppen, je Schraubenreihe):\n",
                               "", w.headed ? "╬H" : "");
                Up(w, list);
                Write_Oli_Text(list, "%s", "");
                for (int i = 0; i < w.n_b; ++i) {
                    Write_Oli_Text(list, "F╬\\fc,Rd,%d╬r = %.2lf kN", i + 1, r->F_row[i] * 0.001);
                    // Breaks the line after the fifth value and then after every fourth one; the
                    // empty argument belongs to the indent of a new line and is not used by the
                    // comma.
                    if (i + 1 < w.n_b)
                        Write_Oli_Text(list, i > 0 && i % 4 == 0 ? "\n%s" : ",  ", "");
                }
                Write_Oli_Text(list, "\n");
                Down(w, list);
            }
            (void)computed;
        }
    }
    // Same cleaning as in Fail, for the regular end.
    for (double &l : r->l_eff_min)
        if (l > 1e9)
            l = 0.0;
    return R;
}

namespace {

// Finds the effective width of the beam flange, rejects the method if the width or the weld is too
// small, and turns what remains into a resistance. A rejected case is marked by b_eff = 0 and ends
// with the return value 1.
int Calc_Welded(Column_Flange_Bending_Record *r, FILE *list, int L) {
    const char *D = Oli_Multiplication_Dot;
    bool headed = list && L > 0, detailed = list && L > 1;
    double t_fc = r->column_flange.t, f_y_fc = r->column_flange.material.fy;
    double t_fb = r->beam_flange.t, b_fb = r->beam_flange.b;
    double f_y_fb = r->beam_flange.material.fy, f_u_fb = r->beam_flange.material.fu;
    // The ultimate strength enters only the final resistance; k, the minimum width and the flange
    // force for the weld check stay with the yield strength.
    double f_fb = r->ultimate_option ? f_u_fb : f_y_fb;
    // Missing beam data give k = 0 instead of a division by zero. The value is capped at 1: with
    // equal steel, 15 mm on 20 mm gives 0.75, while 25 mm on 20 mm gives 1.25 and is cut to 1.
    double k_raw = t_fb > 0.0 && f_y_fb > 0.0 ? (t_fc / t_fb) * (f_y_fc / f_y_fb) : 0.0;
    double k = k_raw > 1.0 ? 1.0 : k_raw;
    if (detailed) {
        Write_Oli_Text(
            list,
            "%sBeiwert k = (t╬\\f╬r/t╬\\p╬r)%s(f╬\\y,f╬r/f╬\\y,p╬r) = %.2lf %s 1.0  ê  k = "
            "%.2lf",
            "", D, k_raw, Get_Comparison_Sign(k_raw, 1.0), k);
        Write_Oli_Text(list, ",  f╬\\y,f╬r = %.1lf N/mm²,  f╬\\y,p╬r = %.1lf N/mm²", f_y_fc,
                       f_y_fb);
        Write_Oli_Text(list, ",  t╬\\p╬r = %.1lf mm", t_fb);
        Write_Oli_Text(list, "\n");
    }
    // With t_wc = 10, s_c = 21, k = 0.75 and t_fc = 15 the width is 10 + 42 + 78.75 = 130.75 mm.
    double b_eff = r->t_wc + 2.0 * r->s_c + 7.0 * k * t_fc;
    if (headed) {
        Write_Oli_Text(list,
                       "%swirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = "
                       "t╬\\w╬r + 2%ss + 7%sk%st╬\\f╬r = %.1lf mm",
                       "", D, D, D, b_eff);
        Write_Oli_Text(list, ",  s = %.1lf mm", r->s_c);
        if (L == 1)
            Write_Oli_Text(list, ",  k = %.2lf", k);
        Write_Oli_Text(list, "\n");
    }
    // The effective width cannot be larger than the beam flange itself.
    if (b_eff > b_fb) {
        b_eff = b_fb;
        if (headed) {
            _Indent_Up(list);
            Write_Oli_Text(list, "%sb╬\\eff╬r > b╬\\p╬r  ê  b╬\\eff╬r = b╬\\p╬r = %.1lf mm\n", "",
                           b_fb);
            _Indent_Down(list);
        }
    }
    // Smallest width for which an unstiffened joint is accepted. A 200 mm flange with 235 and 360
    // N/mm² needs 130.6 mm, so the 130.75 mm above just pass. Without a tensile strength the limit
    // is 0.
    double limit = f_u_fb > 0.0 ? f_y_fb / f_u_fb * b_fb : 0.0;
    if (b_eff < limit - 0.001) {
        if (list) {
            Write_Oli_Text(list,
                           "%sb╬\\eff╬r = %.2lf mm ╬H<╬r (f╬\\y,p╬r/f╬\\u,p╬r)%sb╬\\p╬r = %.1lf mm",
                           "", b_eff, D, limit);
            if (detailed) {
                Write_Oli_Text(list, ",  f╬\\u,p╬r = %.1lf N/mm²", f_u_fb);
                Write_Oli_Text(list, ",  b╬\\p╬r = %.1lf mm", b_fb);
            }
            Write_Oli_Text(list, "  ê  Verfahren nicht anwendbar %s\n", Get_Red_Exclamation_Mark());
        }
        b_eff = 0.0;
    } else if (r->a > 0.1 && r->gamma_M0 > 0.1 && r->gamma_M2 > 0.1) {
        // The weld must carry the full yield force of the flange, not just that of the effective
        // width: 200 x 20 x 235 gives 940 kN with a factor of 1.0. The check is left out if the
        // weld thickness or one of the factors is not given.
        double F_Ed = b_fb * t_fb * f_y_fb / r->gamma_M0;
        if (headed) {
            Write_Oli_Text(list, "%s%sNachweis der Schweißnähte\n", "", L == 1 ? "" : "╬H");
        }
        double f1 = Calc_Weld_Strength_f1wd(&r->beam_flange, &r->beam_flange, r->gamma_M2,
                                            headed ? list : nullptr, L);
        double F_Rd = sqrt(2.0) * f1 * r->a * b_fb;
        // -1 marks a missing weld resistance and is caught by the test for U < 0 below.
        double U = F_Rd > 0.001 ? F_Ed / F_Rd : -1.0;
        // Tiny excesses are rounded down to 1 so that the mark in the report agrees with the
        // decision below, which rejects only above 1.001.
        if (U > 1.0 && U < 1.001)
            U = 1.0;
        if (headed) {
            Write_Oli_Text(list,
                           "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\p╬r%st╬\\p╬r%s"
                           "f╬\\yp╬r/└╬\\M0╬r = %.2lf kN\n",
                           "", D, D, F_Ed * 0.001);
            Write_Oli_Text(list, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r", "");
            Write_Oli_Text(list, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r", D, D, D);
            Write_Oli_Text(list, " = %.2lf kN", F_Rd * 0.001);
            if (L > 1)
                Write_Oli_Text(list, ",  l╬\\eff╬r = b╬\\p╬r = %.1lf mm,  a = %.1lf mm", b_fb,
                               r->a);
            Write_Oli_Text(list, "\n");
            Write_Oli_Text(list, "%sNachweis: ", "");
            Write_Oli_Text(list, "F╬\\Ed╬r/F╬\\Rd╬r");
            Write_Oli_Text(list, " = %.3lf  %s  1  %s\n", U, Get_Comparison_Sign(U, 1.0),
                           U > 1.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
        }
        // Without a weld resistance the weld cannot carry the flange either.
        if (U > 1.001 || U < 0.0) {
            if (list) {
                Write_Oli_Text(list, "%sU > 1", "");
                Write_Oli_Text(list, "  ê  Verfahren nicht anwendbar %s\n",
                               Get_Red_Exclamation_Mark());
            }
            b_eff = 0.0;
        }
    }
    // Stored before the exit, so a 0 in the record shows that the method does not apply.
    r->b_eff_welded = b_eff;
    if (b_eff <= 0.001) {
        Write_Red_Warning_Line(list, "Der Anschluss ist auszusteifen (Stegsteifen)");
        return 1;
    }
    double gamma = r->gamma_M0;
    // Continuing the example, 130.75 x 20 x 235 with a factor of 1.0 gives 614.5 kN. A factor of 0
    // yields a resistance of 0, which then goes through the status below.
    double F = gamma > 0.0 ? b_eff * t_fb * f_fb / gamma : 0.0;
    r->F_welded = F;
    if (list) {
        if (L == 0) {
            Write_Oli_Text(
                list,
                "%sTragfähigkeit eines Stützenflanschs mit Biegung╬r  F╬\\t,fc,Rd╬r = %.1lf kN\n",
                "", F * 0.001);
        } else {
            Write_Oli_Text(list, "%s╬HTragfähigkeit%s eines Stützenflanschs mit Biegung╬r  \n", "",
                           L > 1 ? " und effektive Länge" : "");
            _Indent_Up(list);
            Write_Oli_Text(list, "%sF╬\\t,fc,Rd╬r = ", "");
            if (r->ultimate_option)
                Write_Oli_Text(list, "(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\u,fb╬r) / └╬\\Mu╬r = ", D, D);
            else
                Write_Oli_Text(list, "(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\y,fb╬r) / └╬\\M0╬r = ", D, D);
            Write_Oli_Text(list, "%.1lf kN", F * 0.001);
            if (L > 1)
                Write_Oli_Text(list, ",  b╬\\eff,b,fc╬r = b╬\\eff╬r = %.1lf mm", b_eff);
            Write_Oli_Text(list, "\n");
            _Indent_Down(list);
        }
    }
    int R = 0;
    R = _Resistance_Status(list, F);
    return R;
}

} // namespace
