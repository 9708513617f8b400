// Row, group, moment and shear resistances of one joint side. Forces are N and lengths mm
// inside, kN and kNm in the list. A value at or below 0.001 counts as absent in every
// minimum; a minimum still at its start value 1e10 becomes 0. A row is reduced to dF only when
// dF + 0.001 < F_tr,Rd, so rounding noise never moves a resistance.
#include "resistance/row_resistance.h"

#include <cmath>
#include <cstring>

#include "fastener/bolted_connection.h"
#include "fastener/fastener.h"
#include "fastener/weld.h"
#include "material/material_print.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/assembly_internal.h"

// Turns the component resistances held in a Side_Result into row, moment, axial and shear
// resistances of one joint side and writes the derivation to the list. On an end plate,
// Calc_Bolt_Row_Resistances lowers the rows step by step; the moment and bolt shear functions then
// read the rows it left, so it must run before them. Welded joints and flange cleats have entry
// functions of their own but share the flange minimum. The bolt limits per row sit in the global
// array below, which the passes read, so two sides cannot be worked on at the same time.
double lim_F_t_Rd[SIDE_RESULT_ROWS];

// Clears the limits of the whole array, whereas Calc_Bolt_Row_Resistances rewrites just the rows
// in tension of its side. Entries beyond those rows keep their last values until this runs.
void Reset_Row_Resistance(void) {
    for (double &v : lim_F_t_Rd)
        v = 0.0;
}

// Zeroing comes first, so each option not named below starts as 0: no row count, no groups, no
// limit by bolts, no component lines. A caller must at least set n_rows, because with 0 rows no
// row resistance is found and the result is "no tension".
void Init_Row_Assembly_Options(Row_Assembly_Options *o) {
    std::memset(o, 0, sizeof *o);
    o->output_level = 1;
    o->bolts_per_row = 2;
    o->shear_bolts_per_row = 2;
    o->connection_type = 1;
    o->end_plate_shear = 1;
}

namespace {

// Factor from the internal N to the kN of the list. It belongs in output arguments only; a stored
// resistance multiplied by it would be compared with values in N further on.
const double kN = 0.001;
const double start_value = 1e10;

// Reads the global prefix afresh at each call, so a prefix changed between two lines takes effect
// at once. The line formats expect it as their first argument.
const char *Prefix() {
    return Oli_Line_Prefix;
}
const char *Dot() {
    return Oli_Multiplication_Dot;
}

// The first tab stop moves out by 0.5 once there are ten rows, because "Reihe 10:" is one digit
// wider than "Reihe 9:" and the values should still line up.
double Tab_Row(int rows) {
    return rows >= 10 ? 7.5 : 7.0;
}

// Only the first count positions are meant, so count must stay within 1 to 3, the size of pos.
// Positions left out default to 0.
void Tabs(int count, double a, double b = 0.0, double c = 0.0) {
    const double pos[3] = {a, b, c};
    Set_Oli_Tab_Stops(2, nullptr, pos, count);
}

// Minimum rule over the present values.
void Take_Min(double *current, double value, int *lowered = nullptr) {
    // The comparison is strict, so on a tie the earlier value stays and lowered is not set: with
    // 300 kN from two components, only the first one tried is recorded. The flag is never cleared
    // here; callers set it to 0 before each use.
    if (value > 0.001 && value < *current) {
        *current = value;
        if (lowered)
            *lowered = 1;
    }
}

// Tells an untouched start value of 1e10 from a real force by the threshold 1e9 N. Without it, a
// row for which no component gave a value would count as almost unlimited instead of 0.
double Finish_Min(double value) {
    return value > 1e9 ? 0.0 : value;
}

// The "maßgebende Grundkomponente(n)" lines are written in text style 3.
void Governing_Line(FILE *list, const char *format, const char *a = "", const char *b = "") {
    // Style 4 is set afterwards without saving the earlier one, so callers have to be in style 4
    // already. The prefix is the first argument, and a and b may stay unused when the format has
    // fewer placeholders.
    Set_Oli_Text_Style(3);
    Write_Oli_Text(list, format, Prefix(), a, b);
    Set_Oli_Text_Style(4);
}

// Working state handed from step to step: the steps lower s->F_tr_Rd in place and collect bits in
// governing. Both streams may be null, and the numbers have to come out the same then, so
// calculation must not depend on them.
struct Row_Pass {
    const Row_Assembly_Options *o;
    Side_Result *s;
    FILE *list; // null when no detail lines are written
    FILE *gov;  // null when no "maßgebende" lines are written
    int n;
    int governing;
};

// Reduces row r to dF when that is lower by more than the margin; the second detail line
// shows the value before and after.
void Reduce_Row(Row_Pass *p, int r, double dF, int component) {
    // Keeps the value before the reduction for the printed comparison. The governing bit is set
    // for each component that lowers the row at its turn, even if a later one lowers it further:
    // caps of 250 kN and then 200 kN on a 300 kN row leave both bits set.
    double before = p->s->F_tr_Rd[r];
    if (dF + 0.001 < before) {
        p->s->F_tr_Rd[r] = dF;
        p->governing |= 1 << (component - 1);
    }
    if (p->list) // the sign is formed only for a line that is written
        Write_Oli_Text(p->list,
                       "╬tF╬\\tr,Rd╬r = %.1lf kN  %s  úF╬\\tr,Rd╬r  ê  F╬\\tr,Rd╬r = %.1lf kN\n",
                       before * kN, Get_Upper_Limit_Sign(before, dF), p->s->F_tr_Rd[r] * kN);
}

// First step of each pass: lowers the rows to the smallest resistance of a single row. It starts
// from whatever F_tr_Rd holds, 1e10 in the first pass and the already reduced rows in the second,
// so the repetition can lower a row but not lift it.
void Rows_Alone(Row_Pass *p) {
    const Row_Assembly_Options *o = p->o;
    Side_Result *s = p->s;
    const int c3 = Component_Computed(s, 3), c4 = Component_Computed(s, 4);
    const int c5 = Component_Computed(s, 5), c8 = Component_Computed(s, 8);
    const int c10 = Component_Computed(s, 10);
    // The bolt limits come into play here only when none of components 3, 4, 5 and 8 was computed.
    // If one of them was, the bolts act later, through Limit_By_Bolts or the check of the plastic
    // distribution.
    if (c3 || c4 || c5 || c8) {
        for (int r = 0; r < p->n; r++) {
            const double values[4] = {s->F_t_wc_Rd_row[r], s->F_t_fc_Rd_row[r], s->F_t_ep_Rd_row[r],
                                      s->F_t_wb_Rd_row[r]};
            // The three arrays run in parallel, so value, flag and component number at the same
            // index must belong together. A component without its flag is left out even if its
            // field holds a number.
            const int flags[4] = {c3, c4, c5, c8};
            const int numbers[4] = {3, 4, 5, 8};
            for (int k = 0; k < 4; k++) {
                int lowered = 0;
                if (flags[k])
                    Take_Min(&s->F_tr_Rd[r], values[k], &lowered);
                if (lowered)
                    p->governing |= 1 << (numbers[k] - 1);
            }
        }
        if (p->list && o->groups_considered && o->group_mode == 1)
            Write_Oli_Text(p->list, "%s╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6)+(8)\n",
                           Prefix());
        else if (p->list)
            Write_Oli_Text(p->list,
                           "%s╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6) für Schraubenreihen "
                           "einzeln betrachtet\n",
                           Prefix());
        if (p->gov) {
            Set_Oli_Text_Style(3);
            Write_Oli_Text(p->gov,
                           o->beam_splice ? "%smaßgebende Grundkomponenten: 5, 8"
                                          : "%smaßgebende Grundkomponenten: 3, 4, 5, 8",
                           Prefix());
            if (o->limit_by_bolts && c10)
                Write_Oli_Text(p->gov, ", 10");
            Write_Oli_Text(p->gov, "\n");
            Set_Oli_Text_Style(4);
        }
    } else if (c10) {
        for (int r = 0; r < p->n; r++) {
            int lowered = 0;
            Take_Min(&s->F_tr_Rd[r], lim_F_t_Rd[r], &lowered);
            // Bit 9 stands for component 10, in line with the rule 1 << (number - 1) used for the
            // other components.
            if (lowered)
                p->governing |= 0x200;
        }
        if (p->list)
            Write_Oli_Text(p->list,
                           "%s╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6) der Schraubenreihen\n",
                           Prefix());
        if (p->gov)
            Governing_Line(p->gov, "%smaßgebende Grundkomponente: 10\n");
    }
    // Must come before any sum over the rows: a row still at 1e10 would swamp the total and make
    // the test for "no tension" useless.
    for (int r = 0; r < p->n; r++)
        s->F_tr_Rd[r] = Finish_Min(s->F_tr_Rd[r]);
    if (p->list) {
        Tabs(1, Tab_Row(p->n));
        for (int r = 0; r < p->n; r++)
            Write_Oli_Text(p->list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Prefix(), r + 1,
                           s->F_tr_Rd[r] * kN);
        Add_Oli_Vertical_Space(0.3);
    }
}

// Caps each row at its bolt limit and marks component 10. A limit at or below 0.001 means that
// none is known and leaves the row alone. The 0.1 N band decides only between the signs in the
// list, while the reduction itself compares exactly.
void Limit_By_Bolts(Row_Pass *p) {
    Side_Result *s = p->s;
    Tabs(3, 2.0, Tab_Row(p->n), 36.0);
    if (p->list)
        Write_Oli_Text(p->list, "%s╬HBegrenzung der Schraubentragfähigkeit\n", Prefix());
    for (int r = 0; r < p->n; r++) {
        const double before = s->F_tr_Rd[r], limit = lim_F_t_Rd[r];
        if (p->list) {
            Write_Oli_Text(p->list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN", Prefix(), r + 1,
                           before * kN);
            if (limit > 0.001 && before > limit + 0.1)
                Write_Oli_Text(p->list, "  >  lim F╬\\t,Rd╬r = %.1lf kN  ê  F╬\\tr,Rd╬r = %.1lf kN",
                               limit * kN, limit * kN);
            else if (limit > 0.001)
                Write_Oli_Text(p->list, "  %s  lim F╬\\t,Rd╬r = %.1lf kN",
                               std::fabs(before - limit) < 0.1 ? "=" : "<", limit * kN);
            Write_Oli_Text(p->list, "\n");
        }
        if (limit > 0.001 && limit < before) {
            s->F_tr_Rd[r] = limit;
            p->governing |= 0x200;
        }
    }
    if (p->list)
        Add_Oli_Vertical_Space(0.3);
}

// One group of rows first..last (member[] selects the rows of a one-group side) and the two
// group resistances of the side's components.
void Reduce_Group(Row_Pass *p, int first, int last, const int *member, const double R[2],
                  const int numbers[2], int automatic) {
    Side_Result *s = p->s;
    // Indexed directly by component number, so the empty strings are needed as fillers. Only 3, 4,
    // 5 and 8 have a label, and those are the numbers Rows_In_Groups passes in.
    static const char *const names[] = {
        "", "", "", "F╬\\t,wc,Rd╬r", "F╬\\t,fc,Rd╬r", "F╬\\t,ep,Rd╬r", "", "", "F╬\\t,wb,Rd╬r"};
    // Both hold row indices counted from 0 and exist for the text only: they name the rows whose
    // sum was deducted. The printed numbers are one higher.
    int first_member = -1, previous = -1;
    for (int r = first; r <= last && r < p->n; r++) {
        // With a member array, rows outside the group or without resistance are passed over, both
        // here and in the sum. A null array means that each row from first to last belongs to the
        // group.
        if (member && !(member[r] && s->F_tr_Rd[r] >= 0.001))
            continue;
        // The sum uses the rows above as already reduced in this loop, which is why the rows must
        // be handled from the top down. A group resistance of 500 kN with rows of 300 and 300 kN
        // leaves 500 - 300 = 200 kN for the second one.
        double sum = 0.0;
        for (int q = first; q < r; q++)
            if (!member || (member[q] && s->F_tr_Rd[q] >= 0.001))
                sum += s->F_tr_Rd[q];
        Write_Oli_Text(p->list, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN  ", Prefix(), r + 1,
                       sum * kN);
        if (first_member >= 0) {
            if (previous == first_member)
                Write_Oli_Text(p->list, automatic ? "(aus Reihe %d)" : "(Reihe %d)",
                               first_member + 1);
            else
                Write_Oli_Text(p->list, automatic ? "(aus Reihen %d bis %d)" : "(Reihen %d bis %d)",
                               first_member + 1, previous + 1);
        } else {
            first_member = r;
        }
        Write_Oli_Text(p->list, "\n");
        for (int k = 0; k < 2; k++) {
            // A group resistance at or below 0.001 counts as absent and is skipped. Taken as a
            // number, it would give dF = 0 and wipe out the whole group.
            if (!Component_Computed(s, numbers[k]) || R[k] <= 0.001)
                continue;
            // For the first row of the group the sum is 0, so the full group resistance is its
            // cap. Once the rows above use up the group, the difference turns negative and is held
            // at 0.
            double dF = R[k] - sum;
            if (dF < 0.0)
                dF = 0.0;
            Write_Oli_Text(p->list, "%s╬tGk %d:╬túF╬\\tr,Rd╬r = %s - ▓F╬\\tr,Rd╬r = %.1lf kN",
                           Prefix(), numbers[k], names[numbers[k]], dF * kN);
            Reduce_Row(p, r, dF, numbers[k]);
        }
        if (p->o->output_level == 1)
            Write_Oli_Text(p->list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Prefix(), r + 1,
                           s->F_tr_Rd[r] * kN);
        previous = r;
    }
}

// Goes through the column side (components 3 and 4) and then the plate side (5 and 8). The plate
// side works on rows the column side has already lowered, so its sums are built from the smaller
// values. A side with neither component computed is skipped.
void Rows_In_Groups(Row_Pass *p) {
    const Row_Assembly_Options *o = p->o;
    Side_Result *s = p->s;
    for (int plate_side = 0; plate_side < 2; plate_side++) {
        const int numbers[2] = {plate_side ? 5 : 3, plate_side ? 8 : 4};
        if (!Component_Computed(s, numbers[0]) && !Component_Computed(s, numbers[1]))
            continue;
        if (plate_side)
            Write_Oli_Text(p->list,
                           "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als "
                           "Teil einer Gruppe (Stirnblech)\n",
                           Prefix());
        else
            Write_Oli_Text(p->list,
                           "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als "
                           "Teil einer Gruppe (Stütze)\n",
                           Prefix());
        if (p->gov)
            Governing_Line(p->gov, plate_side ? "%smaßgebende Grundkomponenten: 5, 8\n"
                                              : "%smaßgebende Grundkomponenten: 3, 4\n");
        // Mode 2 has a list of groups, each with its own first and last row and its own
        // resistances. Otherwise the side has a single group, whose rows are picked by flags and
        // may have gaps.
        if (o->group_mode == 2) {
            const double *lead = plate_side ? s->F_t_ep_Rd_group : s->F_t_fc_Rd_group;
            const double *other = plate_side ? s->F_t_wb_Rd_group : s->F_t_wc_Rd_group;
            const int *firsts = plate_side ? s->plate_group_first : s->column_group_first;
            const int *lasts = plate_side ? s->plate_group_last : s->column_group_last;
            // There are at most n - 1 slots to look at. A slot whose leading resistance is absent
            // is passed over rather than ending the loop, so used slots need not be adjacent, and
            // the printed group number is the slot number.
            for (int g = 0; g < p->n - 1 && g < SIDE_RESULT_ROWS; g++) {
                if (lead[g] <= 0.001)
                    continue;
                // The stored row range is cut to the rows in tension. A group reaching below them,
                // say rows 2 to 5 with n = 4, is treated as rows 2 to 4, since the rows further
                // down carry no tension here.
                int first = firsts[g], last = lasts[g];
                if (first < 0)
                    first = 0;
                if (last >= p->n)
                    last = p->n - 1;
                Write_Oli_Text(p->list, "%s╬HGruppe %d\n", Prefix(), g + 1);
                // The order has to match numbers. On the plate side the leading value belongs to
                // component 5 and comes first; on the column side it belongs to component 4 and
                // comes second, hence the swap.
                const double R[2] = {plate_side ? lead[g] : other[g],
                                     plate_side ? other[g] : lead[g]};
                Reduce_Group(p, first, last, nullptr, R, numbers, 1);
            }
        } else {
            const int *member = plate_side ? s->row_in_plate_group : s->row_in_column_group;
            const double R[2] = {plate_side ? s->F_t_ep_Rd : s->F_t_wc_Rd,
                                 plate_side ? s->F_t_wb_Rd : s->F_t_fc_Rd};
            Reduce_Group(p, 0, p->n - 1, member, R, numbers, 0);
        }
        if (p->list)
            Add_Oli_Vertical_Space(0.3);
    }
}

// Keeps a copy of the rows before the compression side lowers them. The copy is made even without
// a list, because the shear calculation reads it when load_state is 2; only the printing depends
// on list, level and sum.
void Tension_Summary(Row_Pass *p, FILE *list) {
    Side_Result *s = p->s;
    double sum = 0.0;
    for (int r = 0; r < p->n; r++) {
        s->F_tr_Rd_tension[r] = s->F_tr_Rd[r];
        sum += s->F_tr_Rd[r];
    }
    if (sum <= 0.001 || !list || p->o->output_level < 1)
        return;
    Write_Oli_Text(list, "%s%sTragfähigkeit je Schraubenreihe", Prefix(), "╬H");
    Write_Oli_Text(list, "╬r (Zug)\n");
    Tabs(1, Tab_Row(p->n));
    for (int r = 0; r < p->n; r++)
        Write_Oli_Text(list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Prefix(), r + 1,
                       s->F_tr_Rd_tension[r] * kN);
    Write_Oli_Text(list, "%s╬t▓F╬\\tr,Rd%s╬r = %.1lf kN\n", Prefix(), "╬/*", sum * kN);
    Clear_Oli_Tab_Stops();
    Add_Oli_Vertical_Space(0.3);
}

// Compression resistances of the flanges from components 1, 2, 7, 20 and 15.
void Flange_Compression(const Side_Result *in, double *bottom, double *top, int with_15) {
    // A stored value below 0.001 means "not set yet" and is replaced by the first present
    // resistance; after that only smaller ones are taken. Starting from 0 with 800 and then 600 kN
    // gives 600 kN. Since it is a plain minimum, running it again with the same input changes
    // nothing.
    auto take = [](double *v, double c) {
        if (c > 0.001 && (*v < 0.001 || c < *v))
            *v = c;
    };
    // Component 1 is divided by beta_j, so a beta_j near 0 drops it altogether: the web panel then
    // sets no bound on the flange force. The same quotient applies to both flanges, while
    // components 2, 7 and 20 have a second value for the top.
    if (Component_Computed(in, 1) && in->beta_j > 0.001) {
        take(bottom, in->V_wp_Rd / in->beta_j);
        take(top, in->V_wp_Rd / in->beta_j);
    }
    if (Component_Computed(in, 2)) {
        take(bottom, in->F_c_wc_Rd);
        take(top, in->F_c_wc_Rd_2);
    }
    if (Component_Computed(in, 7)) {
        take(bottom, in->F_c_fb_Rd);
        take(top, in->F_c_fb_Rd_2);
    }
    if (Component_Computed(in, 20)) {
        take(bottom, in->F_c_v_Rd);
        take(top, in->F_c_v_Rd_2);
    }
    if (with_15 && Component_Computed(in, 15)) {
        take(bottom, in->F_c_e_Rd);
        take(top, in->F_c_e_Rd);
    }
}

// Caps each row by what the compression side can balance once the rows above have taken their
// share, then finds the flange resistances. Unlike the group step, the sum runs over all rows
// above, whatever group they belong to.
void Compression_Side(Row_Pass *p) {
    const Row_Assembly_Options *o = p->o;
    Side_Result *s = p->s;
    Tabs(3, 2.0, Tab_Row(p->n), 36.0);
    if (p->list)
        Write_Oli_Text(p->list, "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(7)\n", Prefix());
    const char *flange = o->haunched ? "20" : "7";
    if (p->gov) {
        if (o->beam_splice)
            Governing_Line(p->gov, "%smaßgebende Grundkomponente: %s%s\n", flange,
                           Component_Computed(s, 15) ? ", 15" : "");
        else
            Governing_Line(p->gov, "%smaßgebende Grundkomponenten: 1, 2, %s\n", flange);
    }
    // Pairs a component number with its resistance and label so that one loop can serve all four.
    // Component 1 is kept apart because it needs the division by beta_j and has a different text.
    struct Part {
        int number;
        double value;
        const char *label;
    };
    const Part parts[] = {
        {2, s->F_c_wc_Rd, "F╬\\c,w,Rd╬r"},
        {7, s->F_c_fb_Rd, "F╬\\c,f,Rd╬r"},
        {20, s->F_c_v_Rd, "F╬\\c,v,Rd╬r"},
        {15, s->F_c_e_Rd, "F╬\\c,e,Rd╬r"},
    };
    for (int r = 0; r < p->n; r++) {
        if (s->F_tr_Rd[r] < 0.001)
            continue;
        // Rows above have already passed through this loop, so their final values for this pass
        // are added up. With F_c,w,Rd = 450 kN and rows of 300 and 200 kN, the second row may keep
        // 450 - 300 = 150 kN.
        double sum = 0.0;
        for (int q = 0; q < r; q++)
            sum += s->F_tr_Rd[q];
        if (p->list) {
            Write_Oli_Text(p->list, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN  ", Prefix(), r + 1,
                           sum * kN);
            if (r == 1)
                Write_Oli_Text(p->list, "(Reihe 1)");
            else if (r >= 2)
                Write_Oli_Text(p->list, "(Reihen 1 bis %d)", r);
            Write_Oli_Text(p->list, "\n");
        }
        if (Component_Computed(s, 1)) {
            // With beta_j near 0 the quotient has no meaning and the web panel puts no limit on
            // the row, so it is neither divided nor reduced.
            if (s->beta_j < 0.001) {
                Write_Oli_Text(
                    p->list,
                    "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n",
                    Prefix());
            } else {
                double dF = s->V_wp_Rd / s->beta_j - sum;
                if (dF < 0.0)
                    dF = 0.0;
                if (p->list)
                    Write_Oli_Text(
                        p->list,
                        "%s╬tGk 1:╬túF╬\\tr,Rd╬r = V╬\\wp,Rd╬r/╗╬\\j╬r - ▓F╬\\tr,Rd╬r = %.1lf kN",
                        Prefix(), dF * kN);
                Reduce_Row(p, r, dF, 1);
            }
        }
        for (const Part &part : parts) {
            if (!Component_Computed(s, part.number))
                continue;
            // Here the flag alone decides, not the size of the value: a computed component with
            // resistance 0 gives dF = 0 and takes the row to 0. In the groups, by contrast, a
            // resistance of 0 is ignored.
            double dF = part.value - sum;
            if (dF < 0.0)
                dF = 0.0;
            if (p->list)
                Write_Oli_Text(p->list, "%s╬tGk %d:╬túF╬\\tr,Rd╬r = %s - ▓F╬\\tr,Rd╬r = %.1lf kN",
                               Prefix(), part.number, part.label, dF * kN);
            Reduce_Row(p, r, dF, part.number);
        }
    }
    // Both fields are read as well as written, so a value present before the call acts as an upper
    // bound. The second pass meets its own earlier result here and leaves it as it is.
    Flange_Compression(s, &s->F_c_Rd_bottom, &s->F_c_Rd_top, 1);
    if (p->list)
        Add_Oli_Vertical_Space(0.3);
}

// Check of the plastic distribution, 6.2.7.2(9). Returns 1 after a reduction.
int Plastic_Distribution_Check(Row_Pass *p) {
    // Looks for the first row from the top that exceeds its bolt limit, scales the rows below it
    // in proportion to their lever arms and stops there. Only one such row is handled per call;
    // the caller then repeats the other steps on the scaled rows.
    Side_Result *s = p->s;
    Tabs(2, Tab_Row(p->n), 20.0);
    if (p->list)
        Write_Oli_Text(p->list, "%s╬HKontrolle nach EC 3-1-8, 6.2.7.2(9)\n", Prefix());
    if (p->gov)
        Governing_Line(p->gov, "%smaßgebende Grundkomponente: 10\n");
    // The last row is not tried as a reference, since it has no rows below it that could be
    // scaled.
    for (int x = 0; x < p->n - 1; x++) {
        const double F_x = s->F_tr_Rd[x], h_x = s->h_r[x];
        if (F_x < 0.001)
            continue;
        if (p->list)
            Write_Oli_Text(p->list, "%sReihe %d: ╬tF╬\\tx,Rd╬r = %.1lf kN,  h╬\\x╬r = %.1lf mm",
                           Prefix(), x + 1, F_x * kN, h_x);
        // A reference row at or below the compression point has no lever arm to scale by.
        if (F_x <= lim_F_t_Rd[x] + 0.001 || h_x <= 0.001) {
            if (p->list)
                Write_Oli_Text(
                    p->list, "  ê  F╬\\tx,Rd╬r ¾ lim F╬\\tx,Rd╬r = %.1lf kN,  keine Abminderung\n",
                    lim_F_t_Rd[x] * kN);
            continue;
        }
        Write_Oli_Text(p->list, "\n");
        const double indent = Get_Oli_Left_Indent();
        if (p->list)
            Set_Oli_Left_Indent(indent + 0.3);
        if (p->list)
            Write_Oli_Text(
                p->list,
                "%sF╬\\tx,Rd╬r %s lim F╬\\tx,Rd╬r = %.1lf kN  ê  für alle Reihen r>x gilt:  "
                "F╬\\tr,Rd╬r ¾ F╬\\tx,Rd╬r%sh╬\\r╬r/h╬\\x╬r\n",
                Prefix(), Get_Upper_Limit_Sign(F_x, lim_F_t_Rd[x]), lim_F_t_Rd[x] * kN, Dot());
        // The linear value is assigned, not taken as a minimum, so a row may also go up for the
        // moment: F_x = 400 kN at 400 mm gives 300 kN at 300 mm even if the row stood at 250 kN.
        // The second pass applies the component, group and compression limits again and brings it
        // back down. A row below the compression point gets a lever arm of 0 and thus no force.
        for (int r = x + 1; r < p->n; r++) {
            const double h = s->h_r[r] > 0.0 ? s->h_r[r] : 0.0;
            s->F_tr_Rd[r] = F_x * h / h_x;
            Write_Oli_Text(p->list, "%sF╬\\t%d,Rd╬r = ", Prefix(), r + 1);
            Write_Oli_Text(p->list,
                           "%.1lf kN = F╬\\tx,Rd╬r%sh╬\\%d╬r/h╬\\x╬r,  h╬\\%d╬r = %.1lf mm\n",
                           s->F_tr_Rd[r] * kN, Dot(), r + 1, r + 1, s->h_r[r]);
        }
        if (p->list)
            Set_Oli_Left_Indent(indent);
        Write_Oli_Text(p->list, "%sKontrolle der Tragfähigkeiten (Wiederholung)\n", Prefix());
        if (p->list)
            Add_Oli_Vertical_Space(0.3);
        // Tells the caller to run the steps once more. Without the repetition the scaled rows
        // would stand without the limits of the components.
        return 1;
    }
    if (p->list)
        Add_Oli_Vertical_Space(0.3);
    return 0;
}

} // namespace

// Component numbers start at 1 and bits at 0, so component 10 is tested with 0x200. The range test
// keeps the shift within an int; a number outside 1 to 31 counts as not computed.
int Component_Computed(const Side_Result *s, int number) {
    return number >= 1 && number <= 31 && (s->status_flags & (1 << (number - 1))) != 0;
}

// Holds a row count between 0 and the size of the arrays, so that loops over it stay in bounds.
// The shear calculation uses the same clamp for the total of bolt rows and for the shear rows.
int Rows_In_Tension_Count(int n) {
    return n < 0 ? 0 : (n > SIDE_RESULT_ROWS ? SIDE_RESULT_ROWS : n);
}

// Gives callers outside the unnamed namespace access to the flange minimum. Values already in the
// two flange fields stay as upper bounds, so they have to be 0 if the result is to depend on the
// components alone.
void Calc_Flange_Compression_Resistances(Side_Result *s, int with_15) {
    Flange_Compression(s, &s->F_c_Rd_bottom, &s->F_c_Rd_top, with_15);
}

// Runs the reductions in a fixed order: single rows, bolts, groups, compression side, plastic
// distribution, with one repetition at most. Returns 1 when the rows carry tension and 0 when they
// do not, and in that case finds the flange resistances directly. governing may be null; otherwise
// it gets one bit per component that lowered a row.
int Calc_Bolt_Row_Resistances(const Row_Assembly_Options *o, Side_Result *s, FILE *list,
                              int *governing) {
    const int n = Rows_In_Tension_Count(o->n_rows);
    const int compression_joint = s->load_state == 1;
    // Intermediate lines need a list, at least level 1 and the component output; the governing
    // lines need calc_mode 0 on top of that.
    FILE *detail = list && o->output_level >= 1 && o->print_components ? list : nullptr;
    Row_Pass p = {o, s, detail, detail && o->calc_mode == 0 ? detail : nullptr, n, 0};

    // Limits set by the bolts, from the resistance of one row of n_b bolts.
    const int c10 = Component_Computed(s, 10);
    // F_t_Rd_bolts belongs to a row of bolts_per_row bolts, so the division gives one bolt. At 90
    // kN per bolt, a row of two is limited to 0.95 * 2 * 90 = 171 kN and a row of four to 3.5 * 90
    // = 315 kN. Without component 10 the limits are 0, which the steps read as absent.
    const double F_t_Rd = c10 && o->bolts_per_row > 0 ? s->F_t_Rd_bolts / o->bolts_per_row : 0.0;
    // Only the rows in tension: the passes below read no other.
    for (int r = 0; r < n; r++)
        lim_F_t_Rd[r] = s->row_bolts[r] == 4 ? 3.5 * F_t_Rd : 0.95 * s->row_bolts[r] * F_t_Rd;

    // Starts far above any real resistance so that the first present value is always taken. It is
    // set once before the loop and not per pass, because the second pass has to start from the
    // rows the plastic distribution scaled.
    for (int r = 0; r < n; r++)
        s->F_tr_Rd[r] = start_value;
    int tension = 1;
    for (int pass = 1; pass <= 2; pass++) {
        Rows_Alone(&p);
        double sum = 0.0;
        for (int r = 0; r < n; r++)
            sum += s->F_tr_Rd[r];
        // Leaves before any step that presumes tension. The flange resistances, otherwise found in
        // Compression_Side, are then made up for after the loop.
        if (sum <= 0.001) {
            tension = 0;
            break;
        }
        if (o->limit_by_bolts && c10)
            Limit_By_Bolts(&p);
        if (o->groups_considered && o->group_mode != 1 && n >= 2)
            Rows_In_Groups(&p);
        // Only in the first pass, and before the compression side is considered, because the
        // stored values stand for the rows under tension alone. A repetition must not overwrite
        // them with the scaled rows.
        if (pass == 1 && !compression_joint)
            Tension_Summary(&p, list);
        if (Component_Computed(s, 1) || Component_Computed(s, 2) || Component_Computed(s, 7) ||
            Component_Computed(s, 15) || Component_Computed(s, 20))
            Compression_Side(&p);
        // The plastic check comes last in the condition because it changes the rows: it may run
        // only in the first pass, with component 10 computed, at least two rows and no direct
        // limit by the bolts. If one of these is missing, or nothing was scaled, the loop ends.
        if (pass == 2 || o->limit_by_bolts || !c10 || n < 2 || !Plastic_Distribution_Check(&p))
            break;
    }

    // Without tension Compression_Side was not reached, so the flange minimum is formed here, with
    // component 15 included as it is there.
    if (!tension) {
        Calc_Flange_Compression_Resistances(s, 1);
        if (list) {
            if (o->output_level >= 1 && o->calc_mode == 0 && o->print_components) {
                Set_Oli_Text_Style(3);
                if (o->beam_splice)
                    Write_Oli_Text(list, "%smaßgebende Grundkomponente: %d%s\n", Prefix(),
                                   o->haunched ? 20 : 7, Component_Computed(s, 15) ? ", 15" : "");
                else
                    Write_Oli_Text(list, "%smaßgebende Grundkomponenten: 1, 2, %d\n", Prefix(),
                                   o->haunched ? 20 : 7);
                Set_Oli_Text_Style(4);
            }
            Write_Oli_Text(list, "%s%sTragfähigkeit der Flansche\n", Prefix(),
                           o->output_level >= 1 ? "╬H" : "");
            Write_Oli_Text(list, "%s▓F╬\\c,Rd%s╬r", Prefix(), "╬/*");
            Write_Oli_Text(list, " = %.1lf kN\n", (s->F_c_Rd_bottom + s->F_c_Rd_top) * kN);
            if (o->output_level >= 1)
                Add_Oli_Vertical_Space(0.3);
        }
    }
    // Written in the case without tension too, so a caller may read it whatever the return value
    // is.
    if (governing)
        *governing = p.governing;
    return tension;
}

// Prints the rows as they stand and changes nothing. At level 0 the lever arm stands beside each
// row, provided there is one; from level 1 on the sum and the components that lowered a row
// follow, except on the MNV path.
void Print_Bolt_Row_List(const Row_Assembly_Options *o, const Side_Result *s, int governing,
                         FILE *list) {
    if (!list)
        return;
    const int n = Rows_In_Tension_Count(o->n_rows);
    Tabs(1, Tab_Row(n));
    Write_Oli_Text(list, "%s%s%s\n", Prefix(), o->output_level >= 1 ? "╬H" : "",
                   o->mnv_path ? "Zugkraft je Schraubenreihe╬r (MNV-Interaktion)"
                               : "Tragfähigkeit je Schraubenreihe╬r (Biegung)");
    double sum = 0.0;
    for (int r = 0; r < n; r++) {
        sum += s->F_tr_Rd[r];
        if (o->output_level >= 1)
            Write_Oli_Text(list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Prefix(), r + 1,
                           s->F_tr_Rd[r] * kN);
        else if (o->lever_arm >= 0.001)
            Write_Oli_Text(list, "%sReihe %2d (h╬\\r╬r = %.1lf mm): ╬tF╬\\tr,Rd╬r = %.1lf kN\n",
                           Prefix(), r + 1, s->h_r[r], s->F_tr_Rd[r] * kN);
        else
            Write_Oli_Text(list, "%sReihe %2d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Prefix(), r + 1,
                           s->F_tr_Rd[r] * kN);
    }
    if (o->output_level >= 1 && !o->mnv_path) {
        if (sum > 0.001)
            Write_Oli_Text(list, "%s╬t▓F╬\\tr,Rd╬r = %.1lf kN\n", Prefix(), sum * kN);
        if (governing) {
            // Fixes the order of output. Bits of components not listed here would not be printed,
            // so a new component that can reduce a row has to be added to this table.
            static const int order[] = {1, 2, 3, 4, 5, 7, 8, 10, 15, 20};
            Write_Oli_Text(list, "%sMögliches Versagen durch Grundkomponente", Prefix());
            int written = 0;
            for (int number : order)
                if (governing & (1 << (number - 1)))
                    Write_Oli_Text(list, "%s %d", written++ ? "," : "", number);
            Write_Oli_Text(list, "\n");
        }
    }
    Add_Oli_Vertical_Space(0.3);
}

void Calc_End_Plate_Moment_Resistance(const Row_Assembly_Options *o, Side_Result *s,
                                      int rows_in_tension, FILE *list) {
    // Even a side without tension gets its moment from these rows; they are then 0 and the moment
    // comes out as 0.
    const int n = Rows_In_Tension_Count(o->n_rows);
    if (list && rows_in_tension && s->load_state != 2) {
        Write_Oli_Text(list, "%s%sTragfähigkeit der Flansche", Prefix(),
                       o->output_level >= 1 ? "╬H" : "");
        if (o->output_level >= 2)
            Write_Oli_Text(list, "╬r (Druck)");
        Write_Oli_Text(list, "\n");
        Write_Oli_Text(list, "%s▓F╬\\c,Rd╬/*╬r = %.1lf kN\n", Prefix(),
                       (s->F_c_Rd_bottom + s->F_c_Rd_top) * kN);
        if (o->output_level == 0)
            Write_Oli_Text(list, "%sBiegetragfähigkeit\n", Prefix());
    }
    // Without a lever arm M_j_Rd is not written and keeps the value it had before the call.
    if (o->lever_arm > 0.001) {
        // Each row adds force times its distance from the compression point: 200 kN at 400 mm and
        // 150 kN at 300 mm give 80 + 45 = 125 kNm. Rows at or below that point add nothing; the
        // note in the list appears only from 0.1 mm below it, so rounding around 0 does not
        // trigger it.
        double M = 0.0;
        int below = 0;
        for (int r = 0; r < n; r++) {
            if (s->h_r[r] > 0.0)
                M += s->F_tr_Rd[r] * s->h_r[r];
            else if (s->h_r[r] < -0.1)
                below = 1;
        }
        s->M_j_Rd = M;
        if (list && M > 0.001) {
            if (o->output_level >= 1) {
                Write_Oli_Text(list, "%s%sBiegetragfähigkeit", Prefix(), "╬H");
                if (o->output_level >= 2)
                    Write_Oli_Text(list, " ╬r╬Sbezüglich des Druckpunkts");
                Write_Oli_Text(list, "\n");
            }
            Write_Oli_Text(list, "%sM╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r%sh╬\\r╬r)", Prefix(), Dot());
            Write_Oli_Text(list, " = %.1lf kNm", M * 1e-6);
            if (below)
                Write_Oli_Text(list, "  für h╬\\r╬r ‗ 0");
            Write_Oli_Text(list, "\n");
        }
    }
    // On this path no axial resistance is derived. Both fields are set to 0 so that the summary,
    // which prints only values above 0.001, leaves them out.
    s->N_j_t_Rd = 0.0;
    s->N_j_c_Rd = 0.0;
    if (list)
        Add_Oli_Vertical_Space(0.3);
}

// Finds the shear resistance of each row from shear and bearing, lowers it for the tension in the
// bolts and adds the rows up. It needs the tension rows from the earlier calculation. Returns 1
// only if the M12 comparison of shear and bearing fails, otherwise 0.
int Calc_Bolt_Shear_Resistances(const Row_Assembly_Options *o, const Joint_Record *joint, int side,
                                Side_Result *s, FILE *list) {
    const Beam_Side_Data *bs = &joint->geometry.side[side];
    const int cleats = o->connection_type == CONNECTION_FLANGE_CLEATS;
    // Never 0, because the shares of a row are formed by dividing by it.
    const int n_b = o->bolts_per_row > 0 ? o->bolts_per_row : 2;
    int first = 0, last = 0; // shear rows first..last-1
    if (cleats) {
        // With flange cleats, index 0 is the row at the column flange and the cleat_rows rows at
        // the beam follow, hence the extra one.
        last = bs->cleat_rows + 1;
    } else {
        last = Rows_In_Tension_Count(o->n_bolt_rows);
        // On an end plate the shear rows are the lowest ones, counted back from the last: five
        // rows with two in shear give first = 3 and last = 5, printed as rows 4 and 5. More shear
        // rows than bolt rows would make first negative, which is caught below.
        first = last - Rows_In_Tension_Count(s->n_shear_rows);
    }
    // Needed above all for cleats, where the row count comes straight from the joint and has not
    // been clamped yet. From here on, last is a valid end for the row arrays.
    if (last > SIDE_RESULT_ROWS)
        last = SIDE_RESULT_ROWS;
    if (first < 0)
        first = 0;
    const int rows = last - first;
    // Rows above the shear rows are set to 0 so that later readers of the array do not pick up old
    // values from them.
    for (int r = 0; r < first; r++)
        s->F_vr_Rd[r] = 0.0;
    const int c10 = Component_Computed(s, 10), c11 = Component_Computed(s, 11),
              c12 = Component_Computed(s, 12);
    int failed = 0;
    // Bolts in a shear row: the row's own count on an end plate, else the side's.
    auto shear_bolts = [&](int r) {
        return !cleats && !o->simplified_shear ? s->row_bolts_shear[r] : o->shear_bolts_per_row;
    };
    // On the MNV path the row forces must already be in F_vr_Rd when the function is called. They
    // are only printed here and not calculated anew, and V_j_Rd stays untouched.
    if (!o->mnv_path) {
        if (list) {
            Close_Oli_Paragraph(list);
            Write_Chapter_Heading(list, Chapter_Level, "Abscher-/Lochleibungstragfähigkeit");
            if (o->output_level >= 1)
                Add_Oli_Vertical_Space(0.3);
        }
        FILE *detail = list && o->output_level >= 2 ? list : nullptr;
        if (detail)
            Write_Oli_Text(detail, "%s╬HTragfähigkeit je Schraubenreihe╬r\n", Prefix());
        if (detail && o->calc_mode == 0 && o->print_components)
            Governing_Line(detail, "%smaßgebende Grundkomponenten: 11, 12\n");
        if (detail)
            Tabs(1, Tab_Row(rows));
        for (int r = first; r < last; r++) {
            double F = start_value;
            // The shear value of the side is for n_b bolts and is scaled to the bolts of the row:
            // three bolts with n_b = 2 carry 1.5 times as much. The smaller of shear and bearing
            // counts, and a row with neither ends at 0.
            const int n_bv = shear_bolts(r);
            if (c11 && n_bv >= 1)
                Take_Min(&F, (double)n_bv / n_b * s->F_v_Rd_bolts);
            if (c12)
                Take_Min(&F, s->F_b_Rd_row[r]); // cleats: row 1 at the column flange
            s->F_vr_Rd[r] = Finish_Min(F);
            if (detail && s->F_vr_Rd[r] > 0.001)
                Write_Oli_Text(detail, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n", Prefix(), r + 1,
                               s->F_vr_Rd[r] * kN);
        }
        if (detail)
            Add_Oli_Vertical_Space(0.3);
        // Keeps the rows before the reduction for tension. This has to happen here, because the
        // next block overwrites F_vr_Rd in place.
        for (int r = 0; r < last; r++)
            s->F_vr_Rd_unreduced[r] = r < first ? 0.0 : s->F_vr_Rd[r];

        int any = 0;
        for (int r = first; r < last; r++)
            any |= s->F_vr_Rd[r] > 0.001;
        // Interaction with tension needs the tension resistance of the bolts, so it is left out
        // without component 10, and likewise when no row carries shear.
        if (c10 && any) {
            Tabs(2, Tab_Row(rows), 32.0);
            if (detail) {
                Write_Oli_Text(detail, "%s╬HAbminderungen aufgrund der Zugkraft", Prefix());
                if (!cleats)
                    Write_Oli_Text(detail,
                                   o->simplified_shear
                                       ? "╬r (vereinfacht)"
                                       : "╬r (bei voller Ausnutzung der Biegetragfähigkeit)");
                Write_Oli_Text(detail, "\n");
                if (o->calc_mode == 0 && o->print_components)
                    Governing_Line(detail, "%smaßgebende Grundkomponente: 10\n");
            }
            // Set when some row has a bolt count other than n_b. The rows then differ in their
            // tension resistance, and the list shows the one used for each.
            int odd_rows = 0;
            for (int r = first; r < last; r++)
                if (s->row_bolts[r] != 0 && s->row_bolts[r] != n_b)
                    odd_rows = 1;
            // With cleats, only the row at the column flange is reduced for tension; the loop
            // stops after it, and the beam rows keep their full shear.
            for (int r = first; r < last && (!cleats || r == 0); r++) {
                const double before = s->F_vr_Rd[r];
                if (before <= 0.001) {
                    if (detail)
                        Write_Oli_Text(detail, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n", Prefix(),
                                       r + 1, before * kN);
                    continue;
                }
                if (!cleats && o->simplified_shear) {
                    // The factor is 1 - 1/1.4, the value of the general formula below when the
                    // bolts are fully used in tension. A row of 350 kN keeps 100 kN, however small
                    // its actual tension is.
                    s->F_vr_Rd[r] = 0.2857142857142857 * before;
                    if (detail)
                        Write_Oli_Text(
                            detail, "%sReihe %d: ╬tF╬\\vr,Rd╬r = (1-1/1.4)%s%.1lf kN = %.1lf kN\n",
                            Prefix(), r + 1, Dot(), before * kN, s->F_vr_Rd[r] * kN);
                    continue;
                }
                const double sum_t =
                    cleats ? s->F_t_Rd_bolts : (double)s->row_bolts[r] / n_b * s->F_t_Rd_bolts;
                // When load_state is 2, the tension comes from the copy made before the
                // compression side reduced the rows, otherwise from the final rows.
                const double F_tr = s->load_state == 2 ? s->F_tr_Rd_tension[r] : s->F_tr_Rd[r];
                // Linear reduction: with 140 kN of tension on bolts that carry 200 kN, the factor
                // is 1 - 140 / (1.4 * 200) = 0.5. It stays 1 when the bolts have no tension
                // resistance to divide by, and is held at 0 so that no row gets a negative shear.
                double f_vt = 1.0;
                if (sum_t > 0.001) {
                    f_vt = 1.0 - F_tr / (1.4 * sum_t);
                    if (f_vt < 0.0)
                        f_vt = 0.0;
                }
                s->F_vr_Rd[r] = f_vt * before;
                if (!detail)
                    continue;
                Write_Oli_Text(detail,
                               "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\vt╬r %s %.1lf kN = %.1lf kN",
                               Prefix(), r + 1, Dot(), before * kN, s->F_vr_Rd[r] * kN);
                Write_Oli_Text(detail,
                               "╬tmit  f╬\\vt╬r = 1 - F╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf",
                               Dot(), f_vt);
                if (odd_rows)
                    Write_Oli_Text(detail, ",  ▓F╬\\t,Rd╬r = %.1lf kN", sum_t * kN);
                Write_Oli_Text(detail, "\n");
            }
            if (detail)
                Add_Oli_Vertical_Space(0.3);
        }

        // Starts at 1 so that the divisions below would change nothing if no factor were supplied.
        // The test on k also guards against dividing by 0.
        double k = 1.0;
        if (c11 && c12 && Get_M12_Clearance_Shear_Factor(&bs->fastener, &k) && k > 0.001) {
            Write_Oli_Text(list, "%s╬HM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm\n",
                           Prefix());
            if (list && o->calc_mode == 0 && o->print_components)
                Governing_Line(list, "%smaßgebende Grundkomponenten: 11, 12\n");
            for (int r = first; r < last; r++) {
                if (s->F_vr_Rd[r] <= 0.001)
                    continue;
                // Takes the factor back out of the shear resistance, so that bearing is compared
                // with the shear value before k. Cleats use the value of the side as it is; other
                // rows use their share by bolt count.
                const double F_v = cleats ? s->F_v_Rd_bolts / k
                                          : (double)shear_bolts(r) / n_b * s->F_v_Rd_bolts / k;
                // The added 0.001 N lets equal values pass in spite of rounding. One row whose
                // shear is above its bearing resistance is enough to make the function return 1,
                // with or without a list.
                const double F_br = s->F_b_Rd_row[r] + 0.001;
                Write_Oli_Text(
                    list, "%sReihe %d: ╬tF'╬\\vr,Rd╬r = %.2lf kN %s %.2lf kN = F╬\\br,Rd╬r",
                    Prefix(), r + 1, F_v * kN, Get_Comparison_Sign(F_v, F_br), F_br * kN);
                Write_Oli_Text(list, "  ╬t%s\n", F_br > F_v ? Get_Ok_Mark() : Get_Not_Ok_Mark());
                if (F_v > F_br)
                    failed = 1;
            }
            if (list)
                Add_Oli_Vertical_Space(0.3);
        }
    }

    if (list) {
        Tabs(1, Tab_Row(rows));
        Write_Oli_Text(list, "%s%s", Prefix(), o->output_level >= 1 ? "╬H" : "");
        if (o->mnv_path)
            Write_Oli_Text(list, "Querkraft je Schraubenreihe╬r (MNV-Interaktion)");
        else
            Write_Oli_Text(list, "Tragfähigkeit je Schraubenreihe%s",
                           cleats || o->output_level >= 2 ? "╬r (endgültig)" : "");
        Write_Oli_Text(list, "\n");
        double sum = 0.0;
        for (int r = first; r < last; r++) {
            Write_Oli_Text(list, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n", Prefix(), r + 1,
                           s->F_vr_Rd[r] * kN);
            sum += s->F_vr_Rd[r];
        }
        if (!o->mnv_path && !cleats && o->output_level >= 1 && sum > 0.001)
            Write_Oli_Text(list, "%s╬t▓F╬\\vr,Rd╬r = %.1lf kN\n", Prefix(), sum * kN);
        Add_Oli_Vertical_Space(0.3);
    }
    // The row forces of the MNV path belong to a load case and are not resistances, so they are
    // not summed into V_j_Rd.
    if (o->mnv_path)
        return failed;

    // With cleats, the column flange and the beam flange are separate connections: row 1 alone
    // gives V_j_Rd, and the rows from 2 on give V_j_b_Rd. On an end plate all shear rows act
    // together in V_j_Rd.
    if (cleats) {
        s->V_j_Rd = s->F_vr_Rd[0];
        s->V_j_b_Rd = 0.0;
        for (int r = 1; r < last; r++)
            s->V_j_b_Rd += s->F_vr_Rd[r];
    } else {
        s->V_j_Rd = 0.0;
        for (int r = first; r < last; r++)
            s->V_j_Rd += s->F_vr_Rd[r];
    }
    if (list) {
        Write_Oli_Text(list, "%s%sAbscher-/Lochleibungstragfähigkeit\n", Prefix(),
                       o->output_level >= 1 ? "╬H" : "");
        if (cleats) {
            Set_Oli_Tab_Spacing(2, 14.0);
            Write_Oli_Text(list, "%sStützenflansch╬tV╬\\j,Rd╬r = F╬\\v1,Rd╬r = %.1lf kN\n",
                           Prefix(), s->V_j_Rd * kN);
            if (s->V_j_b_Rd > 0.001) {
                Write_Oli_Text(list,
                               "%sTrägerflansch╬tV╬\\j,b,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN  (Reihe 2",
                               Prefix(), s->V_j_b_Rd * kN);
                // The range is written only with at least two beam rows. Since last is one past
                // the final index, it is at the same time the printed number of the final row.
                if (last - 1 >= 2)
                    Write_Oli_Text(list, " bis %d", last);
                Write_Oli_Text(list, ")\n");
            }
        } else {
            Write_Oli_Text(list, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN\n", Prefix(),
                           s->V_j_Rd * kN);
        }
        Add_Oli_Vertical_Space(0.3);
    }
    return failed;
}

// Works through three independent parts: end plate with its web welds, column web panel, beam web.
// The argument reduced changes nothing but the wording in the list. The beam web part comes last
// because it returns early once component 7 has supplied its value.
void Calc_Joint_Shear_Resistances(const Row_Assembly_Options *o, const Joint_Record *joint,
                                  int side, Side_Result *s, int reduced, FILE *list) {
    const Beam_Side_Data *bs = &joint->geometry.side[side];
    const double gamma_M0 = joint->factors.gamma_M0, gamma_M2 = joint->factors.gamma_M2;
    const int level = o->output_level;
    const Profile_Record *beam = &s->member.profile;
    // The joint profile takes precedence when it is filled in, recognised by a height above 0.001.
    // It serves for the web at the weld only; d_w and the shear area still come from the beam
    // profile.
    const Profile_Record *at_joint =
        s->member.joint_profile.h > 0.001 ? &s->member.joint_profile : beam;
    if (list) {
        Close_Oli_Paragraph(list);
        Write_Chapter_Heading(list, Chapter_Level, "Schubtragfähigkeit");
        if (level >= 1)
            Add_Oli_Vertical_Space(0.3);
    }
    const int gov = list && o->calc_mode == 0 && o->print_components;

    // Reset ahead of the condition, so a side without an end plate check does not keep an earlier
    // value.
    s->V_ep_Rd = 0.0;
    if (o->shear_check && o->connection_type == CONNECTION_END_PLATE && o->end_plate_shear) {
        const double t_p = bs->end_plate.t, d_w = beam->d_w;
        // A safety factor near 0 gives a strength of 0 instead of a division by it, and so V_ep,Rd
        // = 0.
        const double tau_Rd =
            gamma_M0 >= 0.001 ? Calc_Shear_From_Product(bs->end_plate.material.fy, gamma_M0) : 0.0;
        // Shear stress over the plate thickness times d_w: 135 N/mm² * 20 mm * 250 mm = 675000 N,
        // or 675 kN. The web welds below may lower it.
        double V_ep = tau_Rd * t_p * d_w;
        if (list && level >= 1) {
            Write_Oli_Text(list, "%s%s%s", Prefix(), "╬H", "Schubtragfähigkeit des Stirnblechs\n");
            Write_Oli_Text(list, reduced ? "%sBlech:  V╬\\ep,Rd╬r" : "%sStirnblech:  V╬\\ep,Rd╬r",
                           Prefix());
            if (level == 1) {
                Write_Oli_Text(list, " = %.2lf kN", V_ep * kN);
            } else {
                Write_Oli_Text(list, " = Í╬\\Rd╬r%st%sl╬\\eff╬r", Dot(), Dot());
                Write_Oli_Text(list, " = %.2lf kN", V_ep * kN);
                Write_Oli_Text(
                    list,
                    ",  Í╬\\Rd╬r = %.1lf N/mm²,  t = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm",
                    tau_Rd, t_p, d_w);
            }
            Write_Oli_Text(list, "\n");
        }
        const Weld *web_weld = &s->welds[1];
        // A throat of 0.1 mm or less means that there is no web weld to check, and the plate value
        // stands alone.
        if (web_weld->a > 0.1) {
            Steel_Plate web;
            Init_Steel_Plate(&web);
            web.t = at_joint->t_w;
            // The material of the profile is used only if it has what a weld check needs, tensile
            // strength and beta_w. Otherwise the steel of the joint is looked up for the web
            // thickness, which has to be set before.
            if (at_joint->material.fu > 0.001 && at_joint->material.beta_w > 0.01)
                Copy_Steel_Material(&at_joint->material, &web.material);
            else
                Set_Steel_Material_For_Thickness(&joint->steel, &web.material, web.t);
            FILE *weld_list = level >= 2 ? list : nullptr;
            double F_w;
            // Both formulas count two weld seams along d_w. The directional method uses 2 * a *
            // d_w with f_vw,d; the other divides by the square root of 3, and 1.1547 is 2 /
            // 3^(1/2). The web plate is passed for both joined parts.
            if (o->weld_method == 1)
                F_w = 2.0 * web_weld->a * d_w *
                      Calc_Weld_Shear_Strength_fvwd(&web, &web, gamma_M2, weld_list, level >= 2);
            else
                F_w = 1.1547005383792517 * web_weld->a * d_w *
                      Calc_Weld_Strength_f1wd(&web, &web, gamma_M2, weld_list, level >= 2);
            if (list && level >= 1) {
                Write_Oli_Text(list, "%sSchweißnähte:  F╬\\w,Rd╬r", Prefix());
                if (level >= 2)
                    Write_Oli_Text(list,
                                   o->weld_method == 1 ? " = 2%sa%sl╬\\eff╬r%sf╬\\vw,d╬r"
                                                       : " = 2%sa%sl╬\\eff╬r%sf╬\\1w,d╬r/3╬/1/2╬r",
                                   Dot(), Dot(), Dot());
                Write_Oli_Text(list, " = %.2lf kN", F_w * kN);
                // The 0.01 N margin only picks the wording. The minimum after it compares exactly,
                // so a tiny difference may lower V_ep while the list calls the welds not
                // governing.
                if (F_w < V_ep - 0.01) {
                    if (level >= 2)
                        Write_Oli_Text(list, ",  a = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm",
                                       web_weld->a, d_w);
                    Write_Oli_Text(list,
                                   reduced ? "\n%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r "
                                             "= F╬\\w,Rd╬r = %.2lf kN\n"
                                           : "\n%sSchubtragfähigkeit des Stirnblechs:  V╬\\ep,Rd╬r "
                                             "= F╬\\w,Rd╬r = %.2lf kN\n",
                                   Prefix(), F_w * kN);
                } else {
                    Write_Oli_Text(list, "  (‗ %.2lf kN, nicht maßgebend)\n", V_ep * kN);
                }
            }
            if (F_w < V_ep)
                V_ep = F_w;
        }
        if (list && level == 0)
            Write_Oli_Text(list,
                           reduced
                               ? "%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = %.2lf kN\n"
                               : "%sSchubtragfähigkeit des Stirnblechs:  V╬\\ep,Rd╬r = %.2lf kN\n",
                           Prefix(), V_ep * kN);
        s->V_ep_Rd = V_ep;
        if (list)
            Add_Oli_Vertical_Space(0.3);
    }

    // V_wp_Rd_joint is written only when component 1 gave a resistance; otherwise the field keeps
    // its earlier value.
    if (Component_Computed(s, 1) && s->V_wp_Rd > 0.001) {
        s->V_wp_Rd_joint = s->V_wp_Rd;
        if (list) {
            Write_Oli_Text(list, "%s", Prefix());
            if (level >= 1)
                Write_Oli_Text(list, "╬HSchubtragfähigkeit des Stützenstegs  \n%s", Prefix());
            else
                Write_Oli_Text(list, "Schubtragfähigkeit des Stützenstegs  ");
            // The placeholder stands at the end of this format, so the line prefix is written
            // after the line break and already opens the next line.
            if (gov)
                Governing_Line(list, "maßgebende Grundkomponente: 1\n%s");
            Write_Oli_Text(list, "V╬\\wp,Rd╬r = %.1lf kN\n", s->V_wp_Rd * kN);
            Add_Oli_Vertical_Space(0.3);
        }
    }

    // Beam web: the plastic shear resistance component 7 found, else half of V_pl,Rd of the
    // beam, the condition of the typified joints.
    if (Component_Computed(s, 7) && s->V_pl_Rd_wb > 0.001) {
        // The value found with component 7 is taken over unchanged. The return below keeps the
        // halved beam resistance from overwriting it.
        s->V_pl_Rd = s->V_pl_Rd_wb;
        if (list) {
            Write_Oli_Text(list, "%s%s", Prefix(),
                           level >= 1 ? "╬Hplastische Schubtragfähigkeit  \n"
                                      : "plastische Schubtragfähigkeit  ");
            if (level >= 1)
                Write_Oli_Text(list, "%s", Prefix());
            if (gov) {
                Governing_Line(list, "maßgebende Grundkomponente: 7\n");
                Write_Oli_Text(list, "%s", Prefix());
            }
            Write_Oli_Text(list, "V╬\\pl,Rd╬r = ");
            Write_Oli_Text(list, "%.1lf kN\n", s->V_pl_Rd * kN);
            Add_Oli_Vertical_Space(0.3);
        }
        return;
    }
    // The beam's own steel, else the joint's steel for the beam's thickest plate.
    double f_y = beam->material.fy;
    // Without a yield strength of its own, the beam gets the steel of the joint for its thickest
    // part, flange or web. Yield strength falls with thickness, so this choice does not overrate
    // the thinner parts.
    if (f_y <= 0.001) {
        Steel_Material beam_steel;
        const double t_max = beam->t_fo > beam->t_fu ? beam->t_fo : beam->t_fu;
        Set_Steel_Material_For_Thickness(&joint->steel, &beam_steel,
                                         t_max > beam->t_w ? t_max : beam->t_w);
        f_y = beam_steel.fy;
    }
    // Half of the plastic shear resistance: A_vz = 2500 mm², f_y = 235 N/mm² and gamma_M0 = 1.0
    // give 0.5 * 2500 * 235 / 1.732 = 169.6 kN. A safety factor near 0 gives 0 instead of a
    // division by it.
    s->V_pl_Rd = gamma_M0 < 0.001 ? 0.0 : 0.5 * beam->A_vz * f_y / (std::sqrt(3.0) * gamma_M0);
    if (list) {
        Write_Oli_Text(list, "%s%s", Prefix(),
                       level >= 1 ? "╬Hplastische Schubtragfähigkeit  \n"
                                  : "plastische Schubtragfähigkeit  ");
        if (level >= 1)
            Write_Oli_Text(list, "%s", Prefix());
        Write_Oli_Text(list, "V╬\\pl,Rd╬r");
        if (level >= 1) {
            Write_Oli_Text(list, " = 0.5 %s A╬\\v╬r%s(f╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r", Dot(), Dot());
            Write_Oli_Text(list, " = %.1lf kN", s->V_pl_Rd * kN);
            if (level >= 2)
                Write_Oli_Text(list, ",  A╬\\v╬r = %.2lf cm²", beam->A_vz * 0.01);
        } else {
            Write_Oli_Text(list, " = %.1lf kN", s->V_pl_Rd * kN);
        }
        Write_Oli_Text(list, "  (Bedingung, s. 'Typisierte Anschlüsse')\n");
        Add_Oli_Vertical_Space(0.3);
    }
}

void Print_Resistance_Summary(const Side_Result *s, int output_level, FILE *list) {
    if (!list)
        return;
    // values, raw and formats share one order, so a new quantity has to go into all three at the
    // same place. The moment is converted by 1e-6 from Nmm to kNm, the forces from N to kN.
    const double values[8] = {s->M_j_Rd * 1e-6, s->N_j_t_Rd * kN, s->N_j_c_Rd * kN,
                              s->V_j_Rd * kN,   s->V_j_b_Rd * kN, s->V_wp_Rd_joint * kN,
                              s->V_pl_Rd * kN,  s->V_ep_Rd * kN};
    // Unconverted copies, so that the threshold of 0.001 means the same here as elsewhere. Applied
    // to the printed units, it would drop a moment below 1000 Nmm or a force below 1 N.
    const double raw[8] = {s->M_j_Rd,   s->N_j_t_Rd,      s->N_j_c_Rd, s->V_j_Rd,
                           s->V_j_b_Rd, s->V_wp_Rd_joint, s->V_pl_Rd,  s->V_ep_Rd};
    static const char *const formats[8] = {"M╬\\j,Rd╬r = %.1lf kNm  ",  "N╬\\j,t,Rd╬r = %.1lf kN  ",
                                           "N╬\\j,c,Rd╬r = %.1lf kN  ", "V╬\\j,Rd╬r = %.1lf kN  ",
                                           "V╬\\j,b,Rd╬r = %.1lf kN  ", "V╬\\wp,Rd╬r = %.1lf kN  ",
                                           "V╬\\pl,Rd╬r = %.1lf kN  ",  "V╬\\ep,Rd╬r = %.1lf kN  "};
    int any = 0;
    for (double v : raw)
        any |= v > 0.001;
    // With nothing to report, even the chapter heading is left out.
    if (!any)
        return;
    Close_Oli_Paragraph(list);
    Write_Chapter_Heading(list, Chapter_Level, "Gesamt");
    if (output_level >= 1)
        Add_Oli_Vertical_Space(0.3);
    Write_Oli_Text(list, "%s", Prefix());
    int written = 0;
    for (int i = 0; i < 8; i++) {
        if (raw[i] <= 0.001)
            continue;
        // Breaks the line after six written entries, counted without the skipped ones. The test on
        // written avoids a break before the first entry.
        if (written && written % 6 == 0)
            Write_Oli_Text(list, "\n%s", Prefix());
        Write_Oli_Text(list, formats[i], values[i]);
        written++;
    }
    Write_Oli_Text(list, "\n");
    Add_Oli_Vertical_Space(0.3);
}

namespace {

// Compression resistance of both flanges from the given components (no 15 here).
void Flanges_From(Side_Result *s, int with_7_20) {
    // The present flange values are the starting bounds. The flags are changed on a copy, because
    // clearing them in the result itself would make components 7 and 20 look as if they had never
    // been computed.
    double bottom = s->F_c_Rd_bottom, top = s->F_c_Rd_top;
    Side_Result copy = *s;
    // Bits 6 and 19 belong to components 7 and 20. Flange cleats leave them out, while the welded
    // joint keeps them.
    if (!with_7_20)
        copy.status_flags &= ~((1 << 6) | (1 << 19));
    Flange_Compression(&copy, &bottom, &top, 0);
    s->F_c_Rd_bottom = bottom;
    s->F_c_Rd_top = top;
}

void Write_Flanges(const Row_Assembly_Options *o, const Side_Result *s, FILE *list) {
    // When load_state is 2 no compression is reported, in line with N_j_c_Rd being set to 0 for
    // that state.
    if (!list || s->load_state == 2)
        return;
    Write_Oli_Text(list, "%s%sTragfähigkeit der Flansche╬r (Druck)\n", Prefix(),
                   o->output_level >= 1 ? "╬H" : "");
    Write_Oli_Text(list, "%s▓F╬\\c,Rd%s╬r", Prefix(), "╬/*");
    Write_Oli_Text(list, " = %.1lf kN\n", (s->F_c_Rd_bottom + s->F_c_Rd_top) * kN);
    Add_Oli_Vertical_Space(0.3);
}

void Write_Moment_Heading(const Row_Assembly_Options *o, FILE *list) {
    if (o->output_level >= 1) {
        Write_Oli_Text(list, "%s%sBiegetragfähigkeit", Prefix(), "╬H");
        if (o->output_level >= 2)
            Write_Oli_Text(list, " ╬r╬Sbezüglich des Druckpunkts");
        Write_Oli_Text(list, "\n");
    }
}

// tension_format must take three arguments in this order: prefix, text mark, value in kN. The two
// callers differ in how they write the tension symbol, so each supplies its own format.
void Write_Axial(const Row_Assembly_Options *o, const Side_Result *s, const char *tension_format,
                 FILE *list) {
    if (!list)
        return;
    const char *mark = o->output_level >= 1 ? "╬H" : "";
    // State 1 suppresses the tension part and state 2 the compression part; any other state shows
    // both, each only if it is above 0.001.
    if (s->load_state != 1 && s->N_j_t_Rd > 0.001) {
        Write_Oli_Text(list, "%s%sZugtragfähigkeit\n", Prefix(), mark);
        Write_Oli_Text(list, tension_format, Prefix(), "╬/*", s->N_j_t_Rd * kN);
    }
    if (s->load_state != 2 && s->N_j_c_Rd > 0.001) {
        Write_Oli_Text(list, "%s%sDrucktragfähigkeit\n", Prefix(), mark);
        Write_Oli_Text(list, "%sN╬\\j,c,Rd╬r = ▓F╬\\c,Rd%s╬r = %.1lf kN\n", Prefix(), "╬/*",
                       s->N_j_c_Rd * kN);
    }
    Add_Oli_Vertical_Space(0.3);
}

} // namespace

// Treats the tension flange as a single force: the minimum of components 3, 4 and 9 gives F_t, and
// the compression side then caps it. Moment resistance is the capped force times the lever arm,
// while axial tension uses the force before the cap.
void Calc_Welded_Joint_Resistance(const Row_Assembly_Options *o, Side_Result *s, FILE *list) {
    const int gov = list && o->calc_mode == 0 && o->print_components;
    FILE *detail = list && o->output_level >= 2 ? list : nullptr;
    double F_t = start_value;
    if (Component_Computed(s, 3))
        Take_Min(&F_t, s->F_t_wc_Rd);
    if (Component_Computed(s, 4))
        Take_Min(&F_t, s->F_t_fc_Rd);
    if (Component_Computed(s, 9))
        Take_Min(&F_t, s->F_plate_t_Rd);
    // The uncapped tension value is stored separately, because N_j_t_Rd at the end needs it after
    // F has been lowered.
    s->F_t_Rd_welded = F_t = Finish_Min(F_t);
    if (detail && F_t > 0.001) {
        Tabs(1, 5.0);
        Write_Oli_Text(detail, "%s╬HTragfähigkeit╬r (Zug)\n", Prefix());
        if (gov) {
            Set_Oli_Text_Style(3);
            if (o->beam_splice) {
                Write_Oli_Text(detail, "%smaßgebende Grundkomponente: 9\n", Prefix());
            } else {
                Write_Oli_Text(detail, "%smaßgebende Grundkomponenten: 3", Prefix());
                if (Component_Computed(s, 4))
                    Write_Oli_Text(detail, ", 4");
                if (Component_Computed(s, 9))
                    Write_Oli_Text(detail, ", 9");
                Write_Oli_Text(detail, "\n");
            }
            Set_Oli_Text_Style(4);
        }
        Write_Oli_Text(detail, "%sF╬\\t,Rd╬r = %.1lf kN\n", Prefix(), F_t * kN);
        Add_Oli_Vertical_Space(0.3);
    }
    const int flange = o->haunched ? 20 : 7;
    const int any_compression = Component_Computed(s, 1) || Component_Computed(s, 2) ||
                                Component_Computed(s, 7) || Component_Computed(s, 20);
    // Without tension there is no couple, so the force for the moment is 0. The flange resistances
    // are still needed for the axial compression.
    if (F_t <= 0.001) {
        s->F_Rd_welded = 0.0;
        Flanges_From(s, 1);
        if (gov && o->output_level >= 1) {
            Set_Oli_Text_Style(3);
            if (o->beam_splice)
                Write_Oli_Text(list, "%smaßgebende Grundkomponente: %d\n", Prefix(), flange);
            else
                Write_Oli_Text(list, "%smaßgebende Grundkomponenten: 1, 2, %d\n", Prefix(), flange);
            Set_Oli_Text_Style(4);
        }
    } else {
        double F = F_t;
        if (any_compression) {
            Tabs(3, 2.0, 7.0, 36.0);
            Write_Oli_Text(detail, "%s╬HAbminderungen analog EC 3-1-8, 6.2.7.2(7)\n", Prefix());
            if (detail && gov) {
                Set_Oli_Text_Style(3);
                if (o->beam_splice)
                    Write_Oli_Text(detail, "%smaßgebende Grundkomponente: %d\n", Prefix(), flange);
                else
                    Write_Oli_Text(detail, "%smaßgebende Grundkomponenten: 1, 2, %d\n", Prefix(),
                                   flange);
                Set_Oli_Text_Style(4);
            }
            struct Part {
                int number;
                double value;
                const char *label;
            };
            // The quotient is formed while the table is built, before the loop can skip component
            // 1, so the division has to be guarded here as well.
            const Part parts[] = {
                {1, s->beta_j >= 0.001 ? s->V_wp_Rd / s->beta_j : 0.0, "V╬\\wp,Rd╬r/╗╬\\j╬r"},
                {2, s->F_c_wc_Rd, "F╬\\c,w,Rd╬r"},
                {7, s->F_c_fb_Rd, "F╬\\c,f,Rd╬r"},
                {20, s->F_c_v_Rd, "F╬\\c,v,Rd╬r"},
            };
            for (const Part &part : parts) {
                if (!Component_Computed(s, part.number))
                    continue;
                if (part.number == 1 && s->beta_j < 0.001) {
                    Write_Oli_Text(detail,
                                   "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 "
                                   "irrelevant\n",
                                   Prefix());
                    continue;
                }
                // With a single force there are no rows above to deduct, so each resistance caps
                // it directly: 500 kN of tension against 420 kN at the column web leaves 420 kN. A
                // computed component with value 0 takes the force to 0.
                const double c = part.value > 0.0 ? part.value : 0.0;
                const double before = F;
                if (c + 0.001 < F)
                    F = c;
                Write_Oli_Text(detail, "%sGk %d: ", Prefix(), part.number);
                Write_Oli_Text(
                    detail, "╬tF╬\\Rd╬r = %.1lf kN  %s  %s = %.1lf kN  ê  F╬\\Rd╬r = %.1lf kN\n",
                    before * kN, Get_Comparison_Sign(before, c), part.label, c * kN, F * kN);
            }
            Flanges_From(s, 1);
        }
        s->F_Rd_welded = F;
        if (list && o->output_level >= 1) {
            Write_Oli_Text(list, "%s╬HTragfähigkeit╬r%s\n", Prefix(),
                           o->output_level >= 2 ? " (endgültig)" : "");
            Write_Oli_Text(list, "%sF╬\\Rd╬r = %.1lf kN\n", Prefix(), F * kN);
            Add_Oli_Vertical_Space(0.3);
        }
    }
    Write_Flanges(o, s, list);
    // Force times lever arm in Nmm: 420 kN at 380 mm gives 159.6 kNm. Without a lever arm the
    // moment is set to 0, unlike the end plate function, which then leaves its field alone.
    s->M_j_Rd = o->lever_arm > 0.001 ? s->F_Rd_welded * o->lever_arm : 0.0;
    if (list && s->M_j_Rd > 0.001) {
        Write_Moment_Heading(o, list);
        Write_Oli_Text(list, "%sM╬\\j,Rd╬r = F╬\\Rd╬r%sz = %.1lf kNm\n", Prefix(), Dot(),
                       s->M_j_Rd * 1e-6);
    }
    // Both axial values depend on load_state: tension is 0 in state 1 and compression is 0 in
    // state 2. The compression value adds both flanges.
    s->N_j_t_Rd = s->load_state != 1 ? s->F_t_Rd_welded : 0.0;
    s->N_j_c_Rd = s->load_state != 2 ? s->F_c_Rd_bottom + s->F_c_Rd_top : 0.0;
    // A precision of 0 in the format consumes the mark argument without printing it, which keeps
    // the three arguments of Write_Axial in step.
    Write_Axial(o, s, "%sN╬\\j,t,Rd╬r = F╬\\t,Rd%.0s╬r = %.1lf kN\n", list);
}

// Works with one tension row at the column flange, held in F_tr_Rd[0]: the minimum of components
// 3, 4 and 6, then lowered by components 1 and 2. Bolt shear reads that row afterwards, so this
// has to run before Calc_Bolt_Shear_Resistances.
void Calc_Flange_Cleat_Resistance(const Row_Assembly_Options *o, Side_Result *s, FILE *list) {
    const int gov = list && o->calc_mode == 0 && o->print_components;
    FILE *detail = list && o->output_level >= 2 ? list : nullptr;
    double F = start_value;
    if (Component_Computed(s, 3))
        Take_Min(&F, s->F_t_wc_Rd);
    if (Component_Computed(s, 4))
        Take_Min(&F, s->F_t_fc_Rd_row[0]);
    if (Component_Computed(s, 6))
        Take_Min(&F, s->F_t_cleat_Rd);
    s->F_tr_Rd[0] = F = Finish_Min(F);
    if (F <= 0.001) {
        // Components 7 and 20 are left out of the flange resistance in both branches, in keeping
        // with the printed list of components 1 and 2.
        Flanges_From(s, 0);
        if (gov && o->output_level >= 1)
            Governing_Line(list, "%smaßgebende Grundkomponenten: 1, 2\n");
    } else {
        if (detail) {
            Tabs(1, 7.0);
            Write_Oli_Text(detail, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch\n",
                           Prefix());
            if (gov)
                Governing_Line(detail, "%smaßgebende Grundkomponenten: 3, 4, 6\n");
            Write_Oli_Text(detail, "%sReihe 1: ╬tF╬\\t,Rd╬r = %.1lf kN\n", Prefix(), F * kN);
            Add_Oli_Vertical_Space(0.3);
        }
        if (s->load_state != 1) {
            // Under axial tension both flanges pull, each with a row of resistance F, so two
            // entries are filled and the sum is 2F. They are set before the compression side
            // lowers the row for bending.
            s->F_tr_Rd_tension[0] = s->F_tr_Rd_tension[1] = F;
            if (detail) {
                Write_Oli_Text(detail, "%s%sTragfähigkeit je Schraubenreihe", Prefix(), "╬H");
                Write_Oli_Text(detail, "╬r (Zug)\n");
                Tabs(1, 7.0);
                for (int r = 0; r < 2; r++)
                    Write_Oli_Text(detail, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Prefix(),
                                   r + 1, F * kN);
                Write_Oli_Text(detail, "%s╬t▓F╬\\tr,Rd%s╬r = %.1lf kN\n", Prefix(), "╬/*",
                               2.0 * F * kN);
                Clear_Oli_Tab_Stops();
                Add_Oli_Vertical_Space(0.3);
            }
        }
        // A copy of the options with one row lets Reduce_Row be used as for end plates without
        // touching the caller's options. The governing bits collected in p are not passed on.
        Row_Assembly_Options one = *o;
        one.n_rows = 1;
        Row_Pass p = {&one, s, detail, detail && gov ? detail : nullptr, 1, 0};
        Tabs(3, 2.0, 7.0, 36.0);
        Write_Oli_Text(detail, "%s╬HAbminderungen analog EC 3-1-8, 6.2.7.2(7)\n", Prefix());
        if (p.gov)
            Governing_Line(p.gov, "%smaßgebende Grundkomponenten: 1, 2\n");
        Write_Oli_Text(detail, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN\n", Prefix(), 1, 0.0);
        if (Component_Computed(s, 1)) {
            if (s->beta_j < 0.001) {
                Write_Oli_Text(
                    detail,
                    "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n",
                    Prefix());
            } else {
                // With a single row nothing is deducted, so the quotient itself is the cap, held
                // at 0 from below.
                const double dF = s->V_wp_Rd / s->beta_j > 0.0 ? s->V_wp_Rd / s->beta_j : 0.0;
                Write_Oli_Text(
                    detail,
                    "%s╬tGk 1:╬túF╬\\tr,Rd╬r = V╬\\wp,Rd╬r/╗╬\\j╬r - ▓F╬\\tr,Rd╬r = %.1lf kN",
                    Prefix(), dF * kN);
                Reduce_Row(&p, 0, dF, 1);
            }
        }
        if (Component_Computed(s, 2)) {
            const double dF = s->F_c_wc_Rd > 0.0 ? s->F_c_wc_Rd : 0.0;
            Write_Oli_Text(detail,
                           "%s╬tGk 2:╬túF╬\\tr,Rd╬r = F╬\\c,w,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN",
                           Prefix(), dF * kN);
            Reduce_Row(&p, 0, dF, 2);
        }
        Flanges_From(s, 0);
        if (list && o->output_level >= 1) {
            if (detail)
                Add_Oli_Vertical_Space(0.3);
            Tabs(2, 7.0, 20.0);
            Write_Oli_Text(
                list, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch╬r (endgültig)\n",
                Prefix());
            Write_Oli_Text(list, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Prefix(), 1,
                           s->F_tr_Rd[0] * kN);
            Add_Oli_Vertical_Space(0.3);
        }
    }
    Write_Flanges(o, s, list);
    // Uses the row after the reductions by components 1 and 2, whereas the axial tension below
    // uses the two entries stored before them.
    s->M_j_Rd = o->lever_arm > 0.001 ? s->F_tr_Rd[0] * o->lever_arm : 0.0;
    if (list && s->M_j_Rd > 0.001) {
        Write_Moment_Heading(o, list);
        Write_Oli_Text(list, "%sM╬\\j,Rd╬r = F╬\\t,Rd╬r%sz = %.1lf kNm\n", Prefix(), Dot(),
                       s->M_j_Rd * 1e-6);
    }
    s->N_j_t_Rd = s->load_state != 1 ? s->F_tr_Rd_tension[0] + s->F_tr_Rd_tension[1] : 0.0;
    s->N_j_c_Rd = s->load_state != 2 ? s->F_c_Rd_bottom + s->F_c_Rd_top : 0.0;
    Write_Axial(o, s, "%sN╬\\j,t,Rd╬r = ▓F╬\\tr,Rd%s╬r = %.1lf kN\n", list);
}
