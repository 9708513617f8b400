// Flange forces with the lever arm of the joint type, and the resistance a flange force is
// compared with. Rows of an end plate or a column flange add up with their lever arms, a
// bolt group limiting the sum of its rows (EN 1993-1-8 6.2.7.2(8)).
#include "jointcheck/flange_forces.h"

#include <algorithm>
#include <cmath>

#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/lever_arm.h"

namespace {

// The member angles are multiplied by this because std::tan and std::cos take radians.
constexpr double deg = M_PI / 180.0;
// Stands for "bolts set no limit": so large that std::min leaves the row value as it is. Code that
// prints or divides by the cap must test for it first, or 1e20 N would get into the result.
constexpr double no_cap = 1e20;

// Index printed behind "z" for the load state; it changes only the text, not the lever arm used.
const char *Lever_Name(int load_state) {
    if (load_state == 0)
        return " = z╬\\eq╬r";
    if (load_state == 1)
        return " = z╬\\b╬r";
    return "";
}

// Shared body of the two flange forces: tension selects N'_b,t, else N'_b,c.
double Flange_Force(const Joint_Geometry *g, int side, const Side_Result *r, FILE *list, int level,
                    bool tension) {
    // side indexes the two-element side array, so it is tested before the first access.
    if (!g || !r || side < 0 || side > 1)
        return 0.0;
    const Beam_Side_Data *bs = &g->side[side];
    const Beam_Member_Data *m = &r->member;
    double N = 0.0;
    if (bs->connection_type != CONNECTION_WELDED) {
        // Both arms are filled by the lever arm call below, and each direction then uses only one
        // of them.
        double z_bo = 0.0, z_bu = 0.0;
        const double z = Calc_Lever_Arm_By_Joint_Type(g, side, r, &z_bo, &z_bu, nullptr, 0);
        // An end plate moves the reference point by its thickness times the tangent of the section
        // angle. The shift is subtracted from one arm and added to the other, so the sum of the
        // two arms stays the same.
        const double shift = bs->connection_type == CONNECTION_END_PLATE
                                 ? bs->end_plate.t * std::tan(m->section_angle * deg)
                                 : 0.0;
        // Distance from the centroid to the other flange's centre.
        const double arm = tension ? z_bu - shift : z_bo + shift;
        if (z > 0.001) {
            // Moment equilibrium about the other flange, with N_d positive in compression. Forces
            // are in N and lengths in mm. With M_d = 100 kNm, N_d = 50 kN, z = 400 mm and arms of
            // 200 mm, tension is (1e8 - 1e7) / 400 = 225 kN and compression (1e7 + 1e8) / 400 =
            // 275 kN; they differ by N_d.
            N = tension ? (r->M_d - r->N_d * arm) / z : (r->N_d * arm + r->M_d) / z;
            // Rounding residue becomes an exact zero, which sends the function on to the fallback
            // after the output.
            if (std::fabs(N) < 0.001)
                N = 0.0;
        } else {
            // Without a usable lever arm there is no division by z; the flange takes the axial
            // force, with its sign turned for tension.
            N = tension ? -r->N_d : r->N_d;
        }
        if (list && level >= 1) {
            const char *p = Oli_Line_Prefix;
            const char *name = tension ? "N'╬\\b,t╬r" : "N'╬\\b,c╬r";
            const bool moment = std::fabs(r->M_d) > 0.001;
            // A zero result is announced by the symbol of the fallback force, since that is what
            // the function goes on to return.
            if (std::fabs(N) <= 0.001) {
                Write_Oli_Text(list, "%s%s = %s\n", p, name, tension ? "N╬\\b,t╬r" : "N╬\\b,c╬r");
            } else {
                // With z equal to the arm, N_d * arm / z is just N_d, so the other branch prints
                // the shorter formula without the arm.
                if (std::fabs(z - arm) >= 0.001) {
                    Write_Oli_Text(list, "%s%s = (%s%s%s", p, name,
                                   tension ? "-N╬\\d╬r" : "N╬\\d╬r", Oli_Multiplication_Dot,
                                   tension ? "z╬\\bu╬r" : "z╬\\bo╬r");
                    if (moment)
                        Write_Oli_Text(list, " + M╬\\d╬r");
                    Write_Oli_Text(list, ") / z = %.2lf kN", N * 0.001);
                    Write_Oli_Text(list, ",  z%s = %.1lf mm,  %s = %.1lf mm",
                                   Lever_Name(r->load_state), z, tension ? "z╬\\bu╬r" : "z╬\\bo╬r",
                                   arm);
                } else {
                    Write_Oli_Text(list, "%s%s = %s", p, name, tension ? "-N╬\\d╬r" : "N╬\\d╬r");
                    if (moment) {
                        Write_Oli_Text(list, " + M╬\\d╬r/z = %.2lf kN", N * 0.001);
                        Write_Oli_Text(list, ",  z%s = %.1lf mm", Lever_Name(r->load_state), z);
                    } else {
                        Write_Oli_Text(list, " = %.2lf kN", N * 0.001);
                    }
                }
                // A negative value means the flange is loaded the opposite way. It is only marked
                // in the list; the test below uses the absolute value, so the caller still
                // receives the negative force.
                if (N < -0.001)
                    Write_Oli_Text(list, " ╬t< 0 (nicht relevant)");
                Write_Oli_Text(list, "\n");
            }
        }
    }
    if (std::fabs(N) >= 0.001)
        return N;
    // No force from the lever arm: the flange force of the design forces along the flange.
    if (tension) {
        // This corner variant takes N_bt without projection, even for an inclined beam, as long as
        // the side is not mirrored.
        if (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1 && !r->mirrored)
            return r->N_bt;
        // Projection of the inclined flange force: 100 kN at 10° gives 98.5 kN.
        return m->inclined ? r->N_bt * std::cos(m->alpha_b * deg) : r->N_bt;
    }
    // The haunch comes first: its flange carries the compression at its own angle alpha_v, so
    // alpha_b counts only for a beam without a haunch.
    if (m->haunched)
        return r->N_bc * std::cos(m->alpha_v * deg);
    if (m->inclined)
        return r->N_bc * std::cos(m->alpha_b * deg);
    return r->N_bc;
}

// Writes the result without a line break, so callers can append a remark. Callers assign F inside
// the argument, which means the value is set even when there is no list and nothing is printed.
void Write_Resistance(FILE *list, const char *label, double F) {
    if (list && F > 0.001)
        Write_Oli_Text(list, "%sF╬\\Rd╬r = %s = %.1lf kN", Oli_Line_Prefix, label, F * 0.001);
}

// Row-and-group sum of components 3, 4 (end plate), 5 and 8.
double Row_Group_Sum(int component, const Side_Result *r, const double *F_row, double F_G,
                     const int32_t *in_group, const double *F_ep_row, double cap, double z, int n,
                     FILE *list, int print, const char *symbol, const char *group_term) {
    // Without a tension row there is nothing to sum; the row count is then limited to the size of
    // the row arrays.
    if (n < 1)
        return 0.0;
    n = std::min(n, (int)SIDE_RESULT_ROWS);
    const bool web = component == 8;
    auto capped = [&](int i) {
        // Row resistance limited by the bolts. For the beam web, a row with no web value but with
        // an end-plate value takes the bolt limit instead of zero. The 1e10 test keeps no_cap from
        // entering the sum as a resistance.
        double F = std::min(F_row[i], cap);
        if (web && F < 0.001 && F_ep_row && F_ep_row[i] > 0.001 && cap < 1e10)
            F = cap;
        return F;
    };
    int m = 0;
    for (int i = 0; i < n; i++)
        if (in_group[i])
            m++;
    // A group needs at least two of the counted rows and a group resistance; otherwise the rows
    // act singly.
    const bool group = m >= 2 && F_G > 0.001;
    double F_Rd = 0.0;
    // Both branches divide by z, so this must come before them.
    if (z <= 0.001)
        return 0.0;
    if (!group) {
        // Each row counts with its own lever arm, and dividing by z turns the moment into one
        // force at z that can be compared with the flange force. Rows of 200 kN at 400 mm and 100
        // kN at 300 mm with z = 400 mm give 275 kN.
        for (int i = 0; i < n; i++)
            F_Rd += capped(i) * r->h_r[i];
        F_Rd /= z;
    } else {
        // Only component 5 lists the steps row by row; the others print just the result line.
        const bool lines = component == 5 && print && list;
        const char *p = Oli_Line_Prefix;
        if (lines)
            Write_Oli_Text(list, "%sGruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):\n", p);
        double S = 0.0, sum = 0.0;
        for (int i = 0; i < n; i++) {
            double F = std::min(F_row[i], cap);
            // Without a bolt limit the row value is printed twice, so that 1e20 does not appear in
            // the list.
            if (lines)
                Write_Oli_Text(list, "%s╬tF╬\\Rd,%d╬r = min(%.2lf,%.2lf) = %.2lf kN", p, i + 1,
                               F_row[i] * 0.001, (cap >= no_cap ? F_row[i] : cap) * 0.001,
                               F * 0.001);
            if (in_group[i]) {
                S += F;
                if (lines)
                    Write_Oli_Text(list, "  ê  Gruppe");
                // S is the running sum of the group. The row that exceeds F_G keeps only the
                // remainder, and S is set back to F_G so that later rows get nothing. With F_G =
                // 300 kN and rows of 200, 180 and 100 kN, the rows keep 200, 100 and 0 kN. Row
                // order therefore matters: earlier rows are served first.
                if (S > F_G) {
                    F = std::max(0.0, F - (S - F_G));
                    S = F_G;
                    if (lines)
                        Write_Oli_Text(list, "  (▓F╬\\Rd,i╬r = %.1lf kN): F╬\\Rd,%d╬r = %.2lf kN",
                                       F_G * 0.001, i + 1, F * 0.001);
                }
            } else if (web) {
                // A beam-web row outside the group counts once, by the rule of the single rows.
                F = capped(i);
            }
            if (lines)
                Write_Oli_Text(list, ", h╬\\i╬r = %.1lf mm\n", r->h_r[i]);
            // The reduced force is weighted with the row's lever arm, so the group limit acts on
            // the forces before the moment is formed.
            sum += F * r->h_r[i];
        }
        F_Rd = sum / z;
        if (lines) {
            Write_Oli_Text(list, "%s╬tGesamt: ▓(F╬\\Rd,i╬r%sh╬\\i╬r)/z = %.2lf/%.1lf = %.2lf kN\n",
                           p, Oli_Multiplication_Dot, sum * 0.001, z, F_Rd * 0.001);
            Write_Oli_Text(list, "%s╬t", p);
        }
    }
    if (list && F_Rd > 0.001) {
        Write_Oli_Text(list, "%sF╬\\Rd╬r = ", Oli_Line_Prefix);
        if (group)
            Write_Oli_Text(list, "min(");
        Write_Oli_Text(list, "%s", symbol);
        if (group)
            Write_Oli_Text(list, "%s", group_term);
        Write_Oli_Text(list, " = %.1lf kN", F_Rd * 0.001);
    }
    return F_Rd;
}

} // namespace

double Calc_Tension_Flange_Force(const Joint_Geometry *g, int side, const Side_Result *r,
                                 FILE *list, int level) {
    return Flange_Force(g, side, r, list, level, true);
}

double Calc_Compression_Flange_Force(const Joint_Geometry *g, int side, const Side_Result *r,
                                     FILE *list, int level) {
    return Flange_Force(g, side, r, list, level, false);
}

// Brings each component to a value on the level of a flange force: single resistances are passed
// on, while bolt rows are summed, grouped or averaged. F stays 0 for a zone or connection type
// that has no branch, so 0 means "no value" and not "no resistance".
double Select_Governing_Flange_Resistance(int component, int zone, const Joint_Geometry *g,
                                          int side, const Side_Result *r, FILE *list, int print) {
    if (!g || !r || side < 0 || side > 1)
        return 0.0;
    const Beam_Side_Data *bs = &g->side[side];
    const int connection = bs->connection_type;
    const bool end_plate = connection == CONNECTION_END_PLATE;
    const bool cleats = connection == CONNECTION_FLANGE_CLEATS;
    const int per_row = bs->bolts_per_row > 0 ? bs->bolts_per_row : 2;
    // Tension limit of one whole bolt row, reduced to 95 % for two bolts per row.
    double cap = (per_row == 2 ? 0.95 : 1.0) * r->F_t_Rd_bolts;
    // A missing bolt resistance must not turn every row into zero through std::min, so it becomes
    // "no limit".
    if (cap < 0.001)
        cap = no_cap;
    // The elastic setting selects which count of tension rows enters all the sums below.
    const int n = g->tension_bolts_elastic ? r->n_rows_t : r->n_rows_tension;
    // The same lever arm function as for the flange forces, so that force and resistance refer to
    // the same z.
    const double z = Calc_Lever_Arm_By_Joint_Type(g, side, r, nullptr, nullptr, nullptr, 0);
    const char *p = Oli_Line_Prefix;
    double F = 0.0;
    switch (component) {
    case 1:
        if (zone == 0)
            Write_Resistance(list, "V╬\\wp,Rd╬r", F = r->V_wp_Rd);
        break;
    case 2:
        if (zone == 0)
            Write_Resistance(list, "F╬\\c,w,Rd╬r", F = r->F_c_wc_Rd);
        break;
    case 3:
    case 4: {
        if (zone != 0)
            break;
        const bool web = component == 3;
        const char *label = web ? "F╬\\t,wc,Rd╬r" : "F╬\\fc,Rd╬r";
        // A welded side has one value for the whole zone and cleats use the first row only; just
        // the end plate needs the row and group sum.
        if (connection == CONNECTION_WELDED) {
            Write_Resistance(list, label, F = web ? r->F_t_wc_Rd : r->F_t_fc_Rd);
        } else if (cleats) {
            Write_Resistance(list, label, F = web ? r->F_t_wc_Rd_row[0] : r->F_t_fc_Rd_row[0]);
        } else if (end_plate) {
            F = Row_Group_Sum(component, r, web ? r->F_t_wc_Rd_row : r->F_t_fc_Rd_row,
                              web ? r->F_t_wc_Rd : r->F_t_fc_Rd, r->row_in_column_group, nullptr,
                              cap, z, n, list, print, web ? "▓F╬\\t,wc,Rd,i╬r" : "▓F╬\\t,fc,Rd,i╬r",
                              web ? ", F╬\\t,wc,Rd╬r)" : ", F╬\\t,fc,Rd╬r)");
        }
        break;
    }
    case 5:
        if (zone == 0)
            F = Row_Group_Sum(5, r, r->F_t_ep_Rd_row, r->F_t_ep_Rd, r->row_in_plate_group, nullptr,
                              cap, z, n, list, print, "▓F╬\\t,ep,Rd,i╬r", ", F╬\\t,ep,Rd╬r)");
        break;
    case 6:
        if (zone == 0) {
            F = std::min(r->F_t_cleat_Rd, cap);
            Write_Resistance(list, "F╬\\t,fa,Rd╬r", F);
            // The remark appears only where the bolts, not the cleat, set the result.
            if (list && F > 0.001 && cap < r->F_t_cleat_Rd)
                Write_Oli_Text(list, " (¾ 0.95%sF╬\\t,Rd╬r)", Oli_Multiplication_Dot);
        }
        break;
    case 7:
        if (zone == 0)
            Write_Resistance(list, "F╬\\c,f,Rd╬r", F = r->F_c_fb_Rd);
        else if (zone == 1)
            Write_Resistance(list, "V╬\\pl,Rd╬r/2", F = r->V_pl_Rd / 2.0);
        break;
    case 8:
        if (zone == 0)
            F = Row_Group_Sum(8, r, r->F_t_wb_Rd_row, r->F_t_wb_Rd, r->row_in_plate_group,
                              r->F_t_ep_Rd_row, cap, z, n, list, print, "▓F╬\\t,wb,Rd,i╬r",
                              ", F╬\\t,wb,Rd╬r)");
        break;
    case 9:
        if (zone == 0)
            Write_Resistance(list, "F╬\\t,b,Rd╬r", F = r->F_plate_t_Rd);
        else if (zone == 1)
            Write_Resistance(list, "F╬\\c,b,Rd╬r", F = r->F_plate_c_Rd);
        break;
    case 10:
        if (zone == 0) {
            // The cap covers per_row bolts, so it is divided down to one bolt and multiplied by
            // the bolts actually in each row. "No limit" goes back to 0 here, because the bolts
            // are themselves the resistance. With F_t_Rd_bolts = 200 kN for two bolts, one bolt
            // gives 95 kN and two full rows 380 kN.
            const double per_bolt = (cap >= no_cap ? 0.0 : cap) / per_row;
            for (int i = 0; i < n && i < SIDE_RESULT_ROWS; i++)
                F += r->row_bolts[i] * per_bolt;
            if (list && F > 0.001)
                Write_Oli_Text(list, "%sF╬\\Rd╬r = ▓0.95%sF╬\\t,Rd,i╬r = %.1lf kN", p,
                               Oli_Multiplication_Dot, F * 0.001);
        }
        break;
    case 11: {
        if (zone != 0)
            break;
        const int m = std::min(r->n_shear_rows, (int)SIDE_RESULT_ROWS);
        // Also protects the division by m below.
        if (m < 1)
            break;
        const bool with_tension = g->shear_all_rows != 0;
        const bool factor = with_tension && end_plate;
        if (!with_tension) {
            const int R = std::clamp(bs->bolt_rows, 0, (int)SIDE_RESULT_ROWS);
            // The shear rows are the last m of the bolt rows: with R = 4 and m = 2, indexes 2 and
            // 3. Dividing by m afterwards gives the mean per shear row.
            for (int i = std::max(0, R - m); i < R; i++)
                F += r->row_bolts_shear[i] * r->F_v_Rd_bolts / per_row;
            F /= m;
        } else {
            // A positive side_switch_52 replaces the bolts per row in the count.
            const int used = bs->side_switch_52 > 0 ? bs->side_switch_52 : per_row;
            F = m * used * r->F_v_Rd_bolts / per_row / m;
            // In the interaction of EN 1993-1-8 Table 3.4, bolts fully used in tension keep this
            // share of their shear resistance: 200 kN becomes 57.1 kN.
            if (factor)
                F *= 0.2857142857142857; // 1 - 1/1.4
        }
        if (list && F > 0.001) {
            Write_Oli_Text(list, "%sF╬\\Rd╬r = ", p);
            if (factor)
                Write_Oli_Text(list, "(1-1/1.4)%s", Oli_Multiplication_Dot);
            if (m == 1)
                Write_Oli_Text(list, "F╬\\v,Rd╬r");
            else
                Write_Oli_Text(list, "▓F╬\\v,Rd╬r/%d", m);
            Write_Oli_Text(list, " = %.1lf kN", F * 0.001);
            if (!factor && r->load_state != 1)
                Write_Oli_Text(list, " (ohne Abscheren mit Zug)");
        }
        break;
    }
    case 12: {
        const bool beam_flange_rows = cleats && bs->cleat_rows > 0;
        if (zone == 0) {
            if (end_plate) {
                const int m = std::min(r->n_shear_rows, (int)SIDE_RESULT_ROWS);
                const int R = std::clamp(bs->bolt_rows, 0, (int)SIDE_RESULT_ROWS);
                if (m >= 1) {
                    // Bearing uses the same last m rows and the same mean as bolt shear, so the
                    // two components can be compared directly.
                    for (int i = std::max(0, R - m); i < R; i++)
                        F += r->F_b_Rd_row[i];
                    F /= m;
                }
                if (list && F > 0.001) {
                    Write_Oli_Text(list, "%sF╬\\Rd╬r = ", p);
                    if (m == 1)
                        Write_Oli_Text(list, "F╬\\b,Rd╬r");
                    else
                        Write_Oli_Text(list, "▓F╬\\b,Rd╬r/%d", m);
                    Write_Oli_Text(list, " = %.1lf kN", F * 0.001);
                }
            } else if (cleats) {
                Write_Resistance(list, "▓F╬\\b,Rd╬r", F = r->F_b_Rd_column_row);
            }
        } else if (zone == 1) {
            // Zone 1 depends on the connection: end plates give V_ep_Rd, cleats the bolt rows in
            // the beam flange. The two conditions exclude each other, so F is set at most once.
            if (end_plate)
                Write_Resistance(list, "V╬\\ep,Rd╬r", F = r->V_ep_Rd);
            if (beam_flange_rows)
                Write_Resistance(list, "▓F╬\\b,Rd╬r", F = r->F_b_Rd_beam_rows);
        } else if (zone == 2 && beam_flange_rows) {
            Write_Resistance(list, "▓F╬\\b,Rd╬r", F = r->F_b_Rd_beam_rows);
        }
        break;
    }
    case 15:
        if (zone == 0)
            Write_Resistance(list, "F╬\\c,e,Rd╬r", F = r->F_c_e_Rd);
        break;
    case 19: {
        const double values[3] = {r->F_w_Rd_web, r->F_w_Rd_tension, r->F_w_Rd_compression};
        // The zone is the array index, so its range is tested before the access.
        if (zone >= 0 && zone <= 2)
            Write_Resistance(list, "F╬\\w,Rd╬r", F = values[zone]);
        break;
    }
    case 20:
        if (zone == 0)
            Write_Resistance(list, "F╬\\c,v,Rd╬r", F = r->F_c_v_Rd);
        break;
    default:
        break;
    }
    return F;
}
