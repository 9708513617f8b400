/*
 * Picks the inner lever arm of one joint side by its connection type and splits it at the beam's
 * centroidal axis. Welded and cleated sides follow from the beam profile and the cleat alone. An
 * end plate first settles how many bolt rows count in tension, then takes a closed formula for one
 * or two rows or asks Calc_Equivalent_Lever_Arm. Lever_Arm_Approximation is process-wide and read
 * in the middle of that choice, so whoever raises it must put it back before another side is
 * calculated.
 */
#include "resistance/lever_arm.h"

#include <algorithm>

#include "joint/joint_side_geometry.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/joint_stiffness.h"

int Lever_Arm_Approximation = 0;

void Reset_Lever_Arm_Approximation(void) {
    Lever_Arm_Approximation = 0;
}

// The format must take the line prefix first and z second. The old indent is written back as an
// absolute value, so the caller's layout is unchanged afterwards.
static void _Write_Indented(FILE *list, const char *format, double z) {
    const double indent = Get_Oli_Left_Indent();
    Set_Oli_Left_Indent(indent + 0.3);
    Write_Oli_Text(list, format, Oli_Line_Prefix, z);
    Set_Oli_Left_Indent(indent);
}

double Calc_Lever_Arm_By_Joint_Type(const Joint_Geometry *g, int side, const Side_Result *result,
                                    double *tension_to_centroid, double *centroid_to_compression,
                                    FILE *list, int detail) {
    if (tension_to_centroid)
        *tension_to_centroid = 0.0;
    if (centroid_to_compression)
        *centroid_to_compression = 0.0;
    // Both partial distances were zeroed above, so a caller that ignores the return value still
    // finds 0 after this early exit.
    if (!g || !result || side < 0 || side > 1)
        return 0.0;
    const Beam_Side_Data *s = &g->side[side];
    const Profile_Record *p = &result->member.joint_profile;
    const double h_b = p->h, z_s = p->z_s;
    const int report = list && detail > 1;
    double z = 0.0, lower = 0.0;

    switch (s->connection_type) {
    case CONNECTION_WELDED:
        // Centre to centre of the flanges: h = 300 and two flanges of 10.7 give z = 300 - 5.35 -
        // 5.35 = 289.3 mm. z_s is measured from the top edge, so with z_s = 150 the lower part is
        // 144.65 and the upper part is the rest, 144.65.
        z = h_b - p->t_fu / 2.0 - p->t_fo / 2.0;
        lower = h_b - z_s - p->t_fu / 2.0;
        if (tension_to_centroid)
            *tension_to_centroid = z - lower;
        if (centroid_to_compression)
            *centroid_to_compression = lower;
        if (report)
            Write_Oli_Text(list,
                           "%sInnerer Hebelarm für einen geschweißten Anschluss: z = %.1lf mm\n",
                           Oli_Line_Prefix, z);
        return z;
    case CONNECTION_FLANGE_CLEATS: {
        // From the bolt row in the leg on the column (its length b, the row e_1 from its free
        // edge) to the middle of the leg on the compression flange; b_a is the cleats' length
        // across the beam and has no part in it.
        const double t_a = s->cleat_angle.t_w;
        // With h = 300, b_fo = 100, e_o = 40 and t_a = 10 this is 300 + 100 - 40 + 5 = 365 mm. For
        // z_s = 150 the parts below are 210 and 155, which add up to z again.
        z = h_b + s->cleat_angle.b_fo - s->e_o + t_a / 2.0;
        if (tension_to_centroid)
            *tension_to_centroid = z + z_s - h_b - t_a / 2.0;
        if (centroid_to_compression)
            *centroid_to_compression = t_a / 2.0 + h_b - z_s;
        if (report)
            Write_Oli_Text(
                list,
                "%sInnerer Hebelarm für einen geschraubten Anschluss mit Flanschwinkeln: "
                "z = %.1lf mm\n",
                Oli_Line_Prefix, z);
        return z;
    }
    case CONNECTION_END_PLATE:
        break;
    default:
        return 0.0;
    }

    const double h_po = result->flange_offset_top, h_pu = result->flange_offset_bottom;
    const double e_o = result->edge_dist_top, p_12 = result->row_pitch[0];
    const double t_u = Calc_Half_Flange_Thickness(p->t_fu, h_pu);
    // The row count of this side's result takes precedence when it is at least 1; otherwise the
    // count fits the bolt model, n_rows_t for elastic tension bolts and n_rows_tension for the
    // others.
    const int n_tension = g->tension_bolts_elastic ? result->n_rows_t : result->n_rows_tension;
    int n = result->n_rows_active;
    if (n < 1)
        n = n_tension;

    // Without a row in tension, or in load state 1, no bolt formula applies. Calc_Inner_Lever_Arm
    // then delivers z and both parts itself, so the common split at the end is skipped.
    if (result->load_state == 1 || (result->n_rows_active < 1 && n_tension == 0)) {
        double a = 0.0, b = 0.0;
        z = Calc_Inner_Lever_Arm(p, h_po, h_pu, &a, &b, report ? list : nullptr, detail);
        if (tension_to_centroid)
            *tension_to_centroid = a;
        if (centroid_to_compression)
            *centroid_to_compression = b;
        return z;
    }

    if (report)
        Write_Oli_Text(list, "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss",
                       Oli_Line_Prefix);
    if (n == 1) {
        z = h_b + h_po - e_o - t_u;
        if (report) {
            Write_Oli_Text(list, " mit 1 Zug-Schraubenreihe:\n");
            _Write_Indented(list, "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n",
                            z);
        }
    } else if (n == 2 && h_po > e_o) {
        // An overhang larger than the edge distance puts the first row above the beam's top edge,
        // and the centre of tension is taken midway between the two rows. h = 300, h_po = 80, e_o
        // = 30, p_12 = 100 and t_u = 5.35 give 294.65 mm.
        z = h_b + h_po - e_o - p_12 / 2.0 - t_u;
        if (report) {
            Write_Oli_Text(list, " mit Überstand und 2 Zug-Schraubenreihen:\n");
            _Write_Indented(list,
                            "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = "
                            "%.1lf mm\n",
                            z);
        }
    } else {
        double z_eq = 0.0;
        // Calculated without a list first, because its value decides which heading and formula
        // follow. A result below 0.001 counts as not available and leads to the approximation.
        if (Lever_Arm_Approximation == 0)
            z_eq = Calc_Equivalent_Lever_Arm(g, side, result, nullptr, 0);
        if (report)
            Write_Oli_Text(list, " mit %d Zug-Schraubenreihen:\n", n);
        if (Lever_Arm_Approximation == 1 || z_eq < 0.001) {
            const double indent = Get_Oli_Left_Indent();
            if (report)
                Set_Oli_Left_Indent(indent + 0.3);
            // Two rows get here when the first one is not in an overhang: then the first row alone
            // stands for the tension side. From three rows on, the middle of the first two is
            // used.
            if (n < 3) {
                z = h_b + h_po - e_o - t_u;
                if (report)
                    Write_Oli_Text(
                        list,
                        "%snäherungsweise mit 1 Zug-Schraubenreihe: z╬\\eq╬r = h╬\\b╬r + "
                        "h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n",
                        Oli_Line_Prefix, z);
            } else {
                z = h_b + h_po - e_o - t_u - p_12 / 2.0;
                if (report)
                    Write_Oli_Text(
                        list,
                        "%snäherungsweise mit 2 Zug-Schraubenreihen: z╬\\eq╬r = h╬\\b╬r + "
                        "h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = %.1lf mm\n",
                        Oli_Line_Prefix, z);
            }
            if (report)
                Set_Oli_Left_Indent(indent);
        } else {
            // For a report the calculation runs a second time with the list, so that its lines
            // appear below the heading already written.
            z = report ? Calc_Equivalent_Lever_Arm(g, side, result, list, detail) : z_eq;
        }
    }
    // Both parts are formed from the same t_u, h_b and z_s, so their sum is exactly z whichever
    // row formula was used.
    if (tension_to_centroid)
        *tension_to_centroid = z + t_u + z_s - h_b;
    if (centroid_to_compression)
        *centroid_to_compression = h_b - z_s - t_u;
    return z;
}
