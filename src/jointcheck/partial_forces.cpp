/*
 * Checks one side of a joint component by component, comparing the partial force acting on each
 * basic component with its resistance and keeping the largest utilisation. Check_Partial_Forces
 * first probes the resistances without output, then gathers the side's forces and angles into one
 * _Side_Forces. For each component and zone with a resistance, _Design_Force picks the force and
 * its formula text. The largest ratio goes to U_Gk of the side, then into the side's U and from
 * there into U_max of the load case. A null stream suppresses the output but not the calculation.
 */
#include "jointcheck/partial_forces.h"

#include <cmath>

#include "jointcheck/column_web_shear.h"
#include "jointcheck/flange_forces.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "resistance/lever_arm.h"

namespace {

constexpr double Deg = 0.017453292519943295;

// Basic components in the order of the joint resistance.
constexpr int Listing_Order[] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15, 0};

// The zones in which a component is checked against a partial force.
bool _Has_Zone(int n, int zone) {
    // Zones are numbered 0 to 2, and their meaning depends on the component, as the labels and
    // design forces below show. Any component not listed here is checked in zone 0 only.
    switch (n) {
    case 7:
    case 9:
        return zone <= 1;
    case 12:
    case 19:
        return true;
    default:
        return zone == 0;
    }
}

const char *_Label(int n, int zone, bool cleats) {
    if (n == 7)
        return zone == 0 ? "Flansch:╬t" : "Steg:╬t";
    if (n == 19)
        return zone == 0 ? "Steg:╬t" : zone == 1 ? "Zugflansch:╬t" : "Druckflansch:╬t";
    // Component 12 gets zone labels only with flange cleats; for other connections it falls
    // through to the empty label.
    if (n == 12 && cleats)
        return zone == 0   ? "Stützenflansch:╬t"
               : zone == 1 ? "Träger Zugflansch:╬t"
                           : "Träger Druckflansch:╬t";
    return "";
}

// Inputs of _Design_Force, filled once per side before the component loop. Forces are in N, since
// the output multiplies them by 0.001 to print kN.
struct _Side_Forces {
    double N_bt, N_bc, N_bt_prime, N_bc_prime, V_d, V_cw;
    double a_1, a_v; // radians
    int n_v, n_f;
    bool welded, end_plate, cleats;
};

// Design force of a component in a zone and its formula text.
double _Design_Force(const _Side_Forces *f, int n, int zone, char *text, size_t size) {
    const char *dot = Oli_Multiplication_Dot;
    text[0] = '\0';
    // Shares a force equally among count rows and writes the matching formula. A count of 0 or 1
    // leaves the force undivided, so there is no division by zero. For example, 120 kN over 4 rows
    // gives 30 kN and the text ends in "/4".
    auto per = [&](double F, const char *symbol, int count) {
        if (count > 1)
            snprintf(text, size, " = %s/%d", symbol, count);
        else
            snprintf(text, size, " = %s", symbol);
        return count > 1 ? F / count : F;
    };
    switch (n) {
    case 1:
        snprintf(text, size, " = |V╬\\c,w,Ed╬r|");
        return std::fabs(f->V_cw);
    case 2:
        // Welded connections use the flange force N directly; the others use the primed force from
        // the flange force calculation. The text has to follow the same choice as the returned
        // value.
        snprintf(text, size, f->welded ? " = N╬\\b,c╬r" : " = N'╬\\b,c╬r");
        return f->welded ? f->N_bc : f->N_bc_prime;
    case 3:
    case 4:
    case 5:
        snprintf(text, size, f->welded ? " = N╬\\b,t╬r" : " = N'╬\\b,t╬r");
        return f->welded ? f->N_bt : f->N_bt_prime;
    case 6:
    case 8:
    case 10:
        snprintf(text, size, " = N'╬\\b,t╬r");
        return f->N_bt_prime;
    case 7:
        if (zone == 1) {
            snprintf(text, size, " = |V╬\\d╬r|");
            return std::fabs(f->V_d);
        }
        if (f->welded) {
            snprintf(text, size, " = N╬\\b,c╬r");
            return f->N_bc;
        }
        // The force is resolved along the sloping flange, which enlarges it: 100 kN at 10 degrees
        // gives 100 / 0.985 = 101.5 kN. Without a haunch a_v equals a_1, so an inclined beam takes
        // this branch as well.
        if (std::fabs(f->a_v) > 0.001) {
            snprintf(text, size, " = N'╬\\b,c╬r/cos(║╬\\v╬r)");
            return f->N_bc_prime / std::cos(f->a_v);
        }
        snprintf(text, size, " = N'╬\\b,c╬r");
        return f->N_bc_prime;
    case 9:
        snprintf(text, size, zone == 0 ? " = N╬\\b,t╬r" : " = N╬\\b,c╬r");
        return zone == 0 ? f->N_bt : f->N_bc;
    case 11:
        return per(std::fabs(f->V_d), "|V╬\\d╬r|", f->end_plate ? f->n_v : 1);
    case 12:
        if (zone == 0)
            return per(std::fabs(f->V_d), "|V╬\\d╬r|", f->end_plate ? f->n_v : 1);
        // With an end plate, zone 1 carries the whole shear force undivided, whereas zone 0 above
        // shares it among the n_v rows.
        if (zone == 1 && f->end_plate) {
            snprintf(text, size, " = |V╬\\d╬r|");
            return std::fabs(f->V_d);
        }
        // The flange forces enter by magnitude here, so a flange force of either sign is checked,
        // shared among the n_f cleat rows.
        return zone == 1 ? per(std::fabs(f->N_bt), "|N╬\\b,t╬r|", f->n_f)
                         : per(std::fabs(f->N_bc), "|N╬\\b,c╬r|", f->n_f);
    case 15:
    case 20:
        if (!f->welded) {
            snprintf(text, size, " = N'╬\\b,c╬r");
            return f->N_bc_prime;
        }
        if (std::fabs(f->a_v - f->a_1) > 0.001)
            snprintf(text, size, " = N╬\\b,c╬r%scos(║╬\\v╬r)", dot);
        else
            snprintf(text, size, " = N╬\\b,c╬r");
        return f->N_bc * std::cos(f->a_v);
    case 19:
        if (zone == 0) {
            snprintf(text, size, " = |V╬\\d╬r|");
            return std::fabs(f->V_d);
        }
        // The flange forces keep their sign, so a negative one ends as "kein Nachweis" in the
        // caller instead of being checked.
        snprintf(text, size, zone == 1 ? " = N╬\\b,t╬r" : " = N╬\\b,c╬r");
        return zone == 1 ? f->N_bt : f->N_bc;
    default:
        return 0.0;
    }
}

} // namespace

int Check_Partial_Forces(const Joint_Record *joint, int side, Load_Case_Result *result,
                         FILE *stream, int level) {
    // Invalid arguments return 1 before anything is written or changed.
    if (!joint || !result || side < 0 || side > 1)
        return 1;
    const Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *sd = &g->side[side];
    Side_Result *r = &result->side[side];
    const char *P = Oli_Line_Prefix;
    if (level < 0)
        level = 0;

    // 1. Anything to check.
    bool any = false;
    // The list ends at its 0 entry, which is no component. Resistances are queried with a null
    // stream, so probing prints nothing.
    for (int k = 0; Listing_Order[k] && !any; k++)
        any = Select_Governing_Flange_Resistance(Listing_Order[k], 0, g, side, r, nullptr, 0) >
              0.001;
    any = any || Select_Governing_Flange_Resistance(9, 1, g, side, r, nullptr, 0) > 0.001 ||
          Select_Governing_Flange_Resistance(7, 1, g, side, r, nullptr, 0) > 0.001 ||
          Select_Governing_Flange_Resistance(12, 1, g, side, r, nullptr, 0) > 0.001 ||
          Select_Governing_Flange_Resistance(19, 1, g, side, r, nullptr, 0) > 0.001;
    // Leaves before the heading and before any result is changed, so a side without resistances
    // adds nothing to the list.
    if (!any)
        return 0;
    // The lever arms of this check are the exact ones.
    Lever_Arm_Approximation = 0;

    _Side_Forces f{};
    f.welded = sd->connection_type == CONNECTION_WELDED;
    f.end_plate = sd->connection_type == CONNECTION_END_PLATE;
    f.cleats = sd->connection_type == CONNECTION_FLANGE_CLEATS;
    f.N_bt = r->N_bt;
    f.N_bc = r->N_bc;
    f.V_d = r->V_d;
    f.n_v = r->n_shear_rows;
    f.n_f = sd->cleat_rows;
    // The angles are stored in degrees and needed in radians: 10 degrees becomes 0.1745.
    f.a_1 = r->member.inclined ? r->member.alpha_b * Deg : 0.0;
    // Without a haunch the flange angle falls back to the beam inclination, which is 0 for a beam
    // that is not inclined.
    f.a_v = r->member.haunched ? r->member.alpha_v * Deg : f.a_1;
    // Both primed forces are computed silently here for the checks; the calls in the forces
    // section below repeat them only to print the derivation.
    f.N_bt_prime = Calc_Tension_Flange_Force(g, side, r, nullptr, 0);
    f.N_bc_prime = Calc_Compression_Flange_Force(g, side, r, nullptr, 0);
    // A beam splice gets no column web shear, so component 1 would find a zero force there.
    f.V_cw = g->kind == JOINT_KIND_BEAM_SPLICE
                 ? 0.0
                 : Calc_Column_Web_Shear_Force(g, side, result, nullptr, 0);
    auto has = [&](int n, int zone) {
        return Select_Governing_Flange_Resistance(n, zone, g, side, r, nullptr, 0) > 0.001;
    };

    // 2. Heading.
    const double indent_0 = stream ? Get_Oli_Left_Indent() : 0.0;
    if (stream) {
        Close_Oli_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0f);
        Write_Chapter_Heading(stream, Chapter_Level,
                              "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen");
    }

    // 3. Forces.
    if (stream && level >= 1) {
        Add_Oli_Vertical_Space(0.3);
        bool written = false;
        // Indents a derivation by 0.3 at level 2 and above, then restores the indent saved at the
        // start, so that blocks do not shift one another.
        auto block = [&](auto &&lines) {
            if (level >= 2)
                Set_Oli_Left_Indent(indent_0 + 0.3);
            lines();
            if (level >= 2)
                Set_Oli_Left_Indent(indent_0);
            written = true;
        };
        if (has(1, 0)) {
            Write_Oli_Text(stream, "%sSchubkraft im Stützensteg: \n", P);
            if (g->kind != JOINT_KIND_BEAM_SPLICE)
                block([&] { Calc_Column_Web_Shear_Force(g, side, result, stream, level); });
            written = true;
        }
        if (f.end_plate && (has(4, 0) || has(3, 0) || has(5, 0) || has(8, 0) || has(10, 0))) {
            Write_Oli_Text(stream, "%sZugkraft in den Schraubenreihen: \n", P);
            block([&] { Calc_Tension_Flange_Force(g, side, r, stream, level); });
        }
        if (f.end_plate && (has(2, 0) || has(7, 0) || has(20, 0) || has(15, 0))) {
            Write_Oli_Text(stream, "%sDruckkraft%s\n", P,
                           r->load_state != 1 ? " bezogen auf die Zugkraft in den Schraubenreihen:"
                                              : "");
            block([&] { Calc_Compression_Flange_Force(g, side, r, stream, level); });
        }
        if (written)
            Add_Oli_Vertical_Space(0.3);
    }

    // 4. Tab stops of the component lines.
    if (stream) {
        const double tabs[3] = {6.0, 16.0, 21.0};
        Set_Oli_Tab_Stops(2, nullptr, tabs, 3);
    }

    // 5. Every component and zone with a resistance.
    int status = 0;
    // Detail level handed to the resistance printout: 1 only if the level is at least 2 and both
    // print options are set, otherwise 0.
    const int print = level >= 2 && joint->options.print_additional_info &&
                      joint->options.print_intermediate_results;
    for (int k = 0; Listing_Order[k]; k++) {
        const int n = Listing_Order[k];
        // Makes the component number appear once, before its first zone with a resistance; later
        // zones only get a tab and their label.
        bool opened = false;
        for (int zone = 0; zone < 3; zone++) {
            if (!_Has_Zone(n, zone))
                continue;
            const double F_Rd =
                Select_Governing_Flange_Resistance(n, zone, g, side, r, nullptr, 0);
            if (F_Rd <= 0.001)
                continue;
            if (stream) {
                if (!opened)
                    Write_Oli_Text(stream, "%sGk %d╬r: ", P, n);
                Write_Oli_Text(stream, "╬t%s", _Label(n, zone, f.cleats));
            }
            opened = true;
            if (stream && level >= 1) {
                // Second call for the same resistance, this time only to print it; F_Rd already
                // holds the value.
                Select_Governing_Flange_Resistance(n, zone, g, side, r, stream, print);
                Write_Oli_Text(stream, ",  ");
            }
            char text[96];
            const double F_Ed = _Design_Force(&f, n, zone, text, sizeof text);
            if (stream && level >= 1)
                Write_Oli_Text(stream, "F╬\\%sEd╬r%s = %.2lf kN", "", text, F_Ed * 0.001);
            // A zero or negative force needs no check and leaves U_Gk untouched. At level 0 the
            // force symbol is added because the line with F_Ed was not printed.
            if (F_Ed <= 0.001) {
                if (stream)
                    Write_Oli_Text(stream, "%s  ¾  0   ╬Hkein Nachweis\n",
                                   level == 0 ? "F╬\\Ed╬r" : "");
                continue;
            }
            double U = F_Ed / F_Rd;
            // Absorbs a marginal excess: 200.1 kN against 200 kN gives 1.0005, which becomes 1.0
            // and passes, while 1.002 stays and fails. F_Rd is above 0.001 here, so the division
            // is defined.
            if (U > 1.0 && U < 1.001)
                U = 1.0;
            if (stream) {
                if (level >= 1) {
                    Write_Oli_Text(stream, "\n%s ╬t", P);
                    if (n == 12 && f.cleats)
                        Write_Oli_Text(stream, "╬t╬t");
                    else if (n == 7 || n == 19)
                        Write_Oli_Text(stream, "╬t");
                }
                Write_Oli_Text(stream,
                               "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U = %.3lf  %s  1  "
                               "%s\n",
                               F_Ed * 0.001, Get_Comparison_Sign(F_Ed, F_Rd), F_Rd * 0.001, U,
                               Get_Comparison_Sign(U, 1.0),
                               U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
                Write_Oli_Text(stream, "\n");
            }
            // U_Gk is not reset in this function, so the value it has on entry takes part in the
            // maximum.
            if (U > r->U_Gk)
                r->U_Gk = U;
            if (U < -0.001)
                status = 1;
        }
    }

    // 6. Governing values.
    if (r->U_Gk < -0.001) {
        // The ratios computed above are positive, so a negative U_Gk was already there on entry.
        // It overwrites both totals instead of being folded in.
        r->U = r->U_Gk;
        result->U_max = r->U_Gk;
        status = 1;
    } else {
        // The order matters: U takes in U_Gk first, then passes its own value on. With U_Gk 0.82,
        // U 0.65 and U_max 0.90, U becomes 0.82 and U_max stays 0.90. A negative U survives the
        // first step and reaches U_max in the second.
        Fold_Governing_Value(&r->U, r->U_Gk);
        Fold_Governing_Value(&result->U_max, r->U);
    }

    // 7. Summary.
    if (stream) {
        // No summary line appears when nothing was checked (U_Gk is 0), when U_Gk is negative, or
        // when it reaches 999.999.
        if (r->U_Gk > 0.001 && r->U_Gk < 999.999) {
            if (level >= 1)
                Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(stream, "%sAusnutzung Teilschnittgrößen U╬\\Gk╬r = %.3lf  %s  1  %s\n", P,
                           r->U_Gk, Get_Comparison_Sign(r->U_Gk, 1.0),
                           r->U_Gk <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
        }
        Add_Oli_Vertical_Space(0.3);
    }
    return status;
}
