// Design forces of one side and load case. Reads the prepared side block (member copy,
// mirrored flag, bolt rows in the orientation of the load case) and completes it with the
// forces the component method and the side checks work with. Two changes outlive the
// call: the 5 % rule switches the joint to partial internal forces, and the bolts per row
// used are written into the beam side.
#include "jointcheck/design_forces.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "joint/joint_side_geometry.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/cut_forces.h"
#include "oli/headings.h"
#include "oli/list_file.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "oli/text_format.h"
#include "platform/ruvogrft.h"
#include "resistance/zero_angle_trig.h"

namespace {

// Radians per degree: multiplying by it turns the stored degree angles into radians, dividing
// turns radians back into degrees, as for alpha_2.
constexpr double deg = M_PI / 180.0;

// Sets rounding remainders from the shifting and rotating of forces to an exact zero. Step 10
// relies on this when it compares the shear shares with 0.0 directly. In N or Nmm the limit of
// 0.001 is far below anything that matters: -0.0004 becomes 0.0, 0.002 stays.
double Zeroed(double x) {
    return std::fabs(x) < 0.001 ? 0.0 : x;
}

// One picture of the row. The width is in centimetres and also sets how far the next picture moves
// right; a null caption means that no caption is printed.
struct Picture {
    const char *name;
    const char *caption;
    double width;
};

// Explanatory pictures of the design forces, side by side under the heading.
void Write_Pictures(const Joint_Record *joint, FILE *list, bool haunch_cut) {
    const int kind = joint->geometry.kind;
    const bool column_kind = kind == JOINT_KIND_BEAM_TO_COLUMN || kind == JOINT_KIND_CORNER_HEAD;
    // Four places are just enough: one picture for node loads, two that are entered regardless,
    // and one for the haunch cut. A further picture needs a larger array.
    Picture pictures[4];
    int n = 0;
    if (joint->loads.kind == LOAD_KIND_NODE)
        pictures[n++] = {"schnittgroessen_1t",
                         column_kind ? "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Knotenschnittgrößen\n"
                                       "#END_OF_TEXT\n"
                                     : nullptr,
                         3.5};
    pictures[n++] = {"schnittgroessen_3t",
                     column_kind ? "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ç zur Anschlussebene\n"
                                   "#END_OF_TEXT\n"
                                 : nullptr,
                     column_kind ? 4.5 : 3.5};
    pictures[n++] = {"schnittgroessen_4t",
                     column_kind ? "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Teilschnittgrößen\n"
                                   "#END_OF_TEXT\n"
                                 : nullptr,
                     3.5};
    if (haunch_cut) {
        if (kind == JOINT_KIND_FRAME_CORNER)
            pictures[n++] = {"schnittgroessen_5r", nullptr, 3.5};
        else if (kind == JOINT_KIND_BEAM_SPLICE)
            pictures[n++] = {"schnittgroessen_52", nullptr, 3.5};
        else
            pictures[n++] = {"schnittgroessen_52",
                             "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Voute-Träger\n#END_OF_TEXT\n", 3.0};
    }
    OLI_reserveSpaceCM(list, 5.0f);
    // The stored height is the common upper edge of the row. It is restored after each picture, so
    // the pictures stand beside each other instead of below each other.
    OLI_storeYPosition(list, 1);
    double x = 0.0;
    for (int i = 0; i < n; i++) {
        if (pictures[i].caption) {
            // The caption is a table block of its own, never text of a paragraph.
            End_Oli_Paragraph_Before_Block(list);
            OLI_setYPositionCM(list, 1, 0.3f);
            Print_List_Text(list, "%s", pictures[i].caption);
            OLI_setYPositionCM(list, 1, -0.6f);
        }
        Write_Font_Symbol_Graphic(list, pictures[i].name, pictures[i].width, 3.5);
        OLI_restoreYPosition(list, 1);
        // The left margin moves by the widths drawn so far. For a beam-to-column joint with node
        // loads and a haunch cut, the pictures start at 0, 3.5, 8.0 and 11.5 cm.
        x += pictures[i].width;
        OLI_setMarginsCM(list, 1, (float)x, 0.0f);
    }
    OLI_setYPositionCM(list, 4, -0.5f);
    // Without this the text after the pictures would keep the left margin of the last one.
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
}

// Bolt rows of an end plate after the load state: rows below the centre of compression
// leave the tension rows; a tension joint keeps only the rows the flanges can hold.
void Adapt_Rows(Joint_Record *joint, int side, Side_Result *r, const Profile_Record *jp, FILE *list,
                bool printing) {
    Beam_Side_Data *bs = &joint->geometry.side[side];
    const char *p = Oli_Line_Prefix;
    const double h_po = r->flange_offset_top, h_pu = r->flange_offset_bottom;
    // Both counts serve as loop limits over arrays with SIDE_RESULT_ROWS places, so they are
    // brought into range before the first access.
    r->n_rows_t = std::clamp(r->n_rows_t, 0, (int)SIDE_RESULT_ROWS);
    r->n_rows_tension = std::clamp(r->n_rows_tension, 0, (int)SIDE_RESULT_ROWS);
    // The state comes from step 11: 1 when both flanges are in compression, 2 when both are in
    // tension, 0 for all else, which includes ordinary bending. The function therefore has to run
    // after the flange forces are known.
    if (r->load_state == 0 || r->load_state == 1) {
        const int n = r->n_rows_t;
        int dropped = 0;
        for (int i = 0; i < n; i++) {
            // A lever arm of practically zero marks a row at or below the centre of compression.
            // The arm and the pitch to the row above are cleared as well, so that no leftover
            // distance enters a later sum.
            if (r->h_r[i] < 0.001) {
                r->h_r[i] = 0.0;
                if (i > 0)
                    r->row_pitch[i - 1] = 0.0;
                dropped++;
            }
        }
        // The count is shortened from the end. This fits because the rows run from top to bottom
        // with falling lever arms, so the dropped ones are the last.
        r->n_rows_t -= dropped;
        r->n_rows_tension = std::min(r->n_rows_tension, r->n_rows_t);
        const double h_p = jp->h + h_po + h_pu;
        double sum = 0.0;
        for (int i = 0; i + 1 < r->n_rows_t; i++)
            sum += r->row_pitch[i];
        // The lower edge distance now runs from the last remaining row to the bottom of the plate.
        // With h = 300 and offsets of 80 and 20 the plate is 400 mm high; a top distance of 50 and
        // two remaining rows 100 mm apart leave 400 - 50 - 100 = 250 mm.
        r->edge_dist_bottom = h_p - r->edge_dist_top - sum;
        if (dropped && printing)
            Write_Oli_Text(
                list, "%s%s: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n", p,
                r->load_state == 0 ? "Biegung" : "Druck mit Biegung", Get_Blue_Exclamation_Mark());
    } else if (r->load_state == 2) {
        const int n = r->n_rows_t;
        // An edge distance smaller than the flange offset means that the outermost row sits in the
        // plate's overhang, beyond the flange. T stands for this at the top, B at the bottom.
        const bool T = r->edge_dist_top < h_po, B = r->edge_dist_bottom < h_pu;
        bool ignored = false;
        if (n > 0 && T && r->edge_dist_bottom > h_pu) {
            // A row in one overhang without a counterpart in the other would pull off centre. It
            // loses its bolts but stays in the arrays and in n_rows_t, so the indices of the other
            // rows do not move; the count of active rows in Calc_Design_Forces passes over it.
            r->row_bolts[0] = 0;
            ignored = true;
        } else if (n > 0 && B && r->edge_dist_top > h_po) {
            r->row_bolts[n - 1] = 0;
            ignored = true;
        }
        if (ignored && printing)
            Write_Oli_Text(list,
                           "%sZug: Unsymmetrischer Anschluss  ê  Schraubenreihe im Überstand wird "
                           "ignoriert %s\n",
                           p, Get_Blue_Exclamation_Mark());
        if (bs->bolts_per_row == 4) {
            int k0 = 0, k1 = n - 1; // 0-based, inclusive
            if (T && B && n >= 4 && r->row_bolts[0] == 4 && r->row_bolts[1] == 4 &&
                r->row_bolts[n - 2] == 4 && r->row_bolts[n - 1] == 4) {
                // With four-bolt rows on both sides of both flanges, the two outer rows at each
                // end keep their four bolts, as a flange lies between them. For n = 6 just rows 2
                // and 3 are reduced; for n = 4 the range runs from 2 to 1 and the loop does
                // nothing.
                k0 = 2;
                k1 = n - 3;
            }
            bool changed = false;
            for (int i = k0; i <= k1; i++) {
                if (r->row_bolts[i] == 4) {
                    r->row_bolts[i] = 2;
                    // The mark tells the two remaining inner bolts from a row that has two outer
                    // bolts. The branch below removes rows without the mark, so a row reduced here
                    // would survive a second pass.
                    r->row_inner[i] = 1;
                    changed = true;
                } else if (r->row_bolts[i] == 2 && r->row_inner[i] == 0) {
                    r->row_bolts[i] = 0;
                    changed = true;
                }
            }
            if (changed && printing)
                Write_Oli_Text(list,
                               "%sZug: Zwischen den Flanschen werden nur 2 %sschrauben je Reihe "
                               "berücksichtigt %s\n",
                               p, "Innen", Get_Blue_Exclamation_Mark());
        }
        // This comes after the rows were reduced, so r already holds the remaining bolts. The
        // result leads to a message alone and changes no force: for h = 300 mm it appears when the
        // axes are more than 3 mm apart, at any detail level.
        const double w = Calc_Row_Weighted_Distance(&joint->geometry, side, r);
        const double d = jp->z_s - (jp->h - jp->t_fo / 2.0 - w);
        if (std::fabs(d) > 0.01 * jp->h && list)
            Write_Oli_Text(list,
                           "%sZug: Schwerachse von Schraubenbild und Träger stimmen nicht überein "
                           "(ú = %.1lf mm) %s\n",
                           p, d, Get_Blue_Exclamation_Mark());
    }
}

// Step 6: the bolt rows of the elastic tension zone. 1 when none lies in it.
int Limit_To_Elastic_Zone(Side_Result *r, const Profile_Record *jp, FILE *list, int detail) {
    const bool printing = list && detail >= 1;
    double z_bo = 0.0, z_bu = 0.0;
    const double z_b = Calc_Inner_Lever_Arm(jp, r->flange_offset_top, r->flange_offset_bottom,
                                            &z_bo, &z_bu, nullptr, 0);
    const char *none = "keine Schraubenreihe in der elastischen Zugzone vorhanden";
    if (r->n_rows_t < 1) {
        Write_Red_Warning_Line(list, none);
        r->n_rows_t = 0;
        return 1;
    }
    if (jp->A <= 0.001 || jp->I_y <= 0.001)
        return 0; // no section values: the rows stay
    // Stresses at the upper and lower end of the lever arm, tension positive. N_d counts positive
    // in compression and therefore enters with a minus.
    const double sigma_o = -r->N_d / jp->A + r->M_d * z_bo / jp->I_y;
    const double sigma_u = -r->N_d / jp->A - r->M_d * z_bu / jp->I_y;
    // Without a stress gradient (pure axial force) there is no zero line: the rows stay.
    if (std::fabs(sigma_u - sigma_o) <= 0.001)
        return 0;
    // Height of the zero line above the lower end of the lever arm, from the straight line between
    // both stresses. With sigma_o = 100, sigma_u = -150 and z_b = 280 it is -150 / -250 * 280 =
    // 168 mm. The 0.001 taken off keeps a row that lies exactly on the line.
    const double x_0 = sigma_u / (sigma_u - sigma_o) * z_b - 0.001;
    // Row 0 has the largest lever arm. If it lies below the zero line, so do the rows beneath it,
    // and nothing is left to carry tension.
    if (r->h_r[0] < x_0) {
        Write_Red_Warning_Line(list, none);
        r->n_rows_t = 0;
        r->status_flags |= SIDE_ROWS_LIMITED;
        return 1;
    }
    const int n = std::min(r->n_rows_t, (int)SIDE_RESULT_ROWS);
    int k = 0;
    // Counting stops at the first row below the zero line, which again needs lever arms that fall
    // from row to row.
    while (k < n && r->h_r[k] >= x_0)
        k++;
    const char *strong = detail >= 2 ? "╬H" : "";
    if (k < r->n_rows_t) {
        r->n_rows_t = k;
        r->status_flags |= SIDE_ROWS_LIMITED;
        if (printing) {
            Write_Oli_Text(list, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  ",
                           Oli_Line_Prefix, strong);
            Write_Oli_Text(
                list, "%d Reihe%s maßgebend (╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²) %s\n", k,
                k > 1 ? "n" : "", sigma_o, sigma_u, Get_Blue_Exclamation_Mark());
        }
    } else if (printing && (r->status_flags & SIDE_ROWS_LIMITED)) {
        // Nothing was dropped this time, but the flag shows that the rows had already been limited
        // earlier. The reader still gets the number of rows, without the stresses.
        Write_Oli_Text(list, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  ",
                       Oli_Line_Prefix, strong);
        Write_Oli_Text(list, "%d Reihe%s maßgebend %s\n", k, k > 1 ? "n" : "",
                       Get_Blue_Exclamation_Mark());
    }
    // The tension rows are a part of n_rows_t and must not outnumber it after the cut.
    r->n_rows_tension = std::min(r->n_rows_tension, r->n_rows_t);
    return 0;
}

} // namespace

// Runs the numbered steps in an order that matters: the forces are mirrored before rows and flange
// forces are derived, and the load state is known before the rows are adapted. Returns 1 when no
// bolt row lies in the elastic tension zone, else 0, also for invalid arguments, which leave
// everything untouched. A null list gives the same numbers without text.
int Calc_Design_Forces(Joint_Record *joint, Load_Case_Result *result, int lc, int side, FILE *list,
                       int detail, int sketch, int intermediate, int variant) {
    if (!joint || !result || side < 0 || side > 1)
        return 0;
    Joint_Geometry *g = &joint->geometry;
    Beam_Side_Data *bs = &g->side[side];
    Side_Result *r = &result->side[side];
    // The connection type of side 0 decides for the whole splice, whichever side is being
    // computed.
    const bool cover_splice =
        g->kind == JOINT_KIND_BEAM_SPLICE && g->side[0].connection_type == CONNECTION_COVER_PLATES;
    // Dropping the list silences all later output and also lets step 3 use kept forces.
    if (!joint->options.print_design_values || cover_splice)
        list = nullptr;
    const bool printing = list && detail >= 1;
    const char *p = Oli_Line_Prefix, *dot = Oli_Multiplication_Dot;
    const int connection = bs->connection_type;
    const bool end_plate = connection == CONNECTION_END_PLATE;
    const bool two_sided = g->sides == JOINT_SIDE_BOTH;

    // 1, 2. Heading and pictures.
    const double indent0 = list ? Get_Oli_Left_Indent() : 0.0;
    if (list) {
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        Write_Chapter_Heading(list, Chapter_Level, "Bemessungsgrößen");
        Add_Oli_Vertical_Space(0.3);
        if (sketch) {
            const Beam_Member_Data *m = &bs->member;
            const bool haunch = m->haunched != 0;
            // The fourth picture is shown when forces at a haunch cut are of use: for a haunch
            // with its own check or with checked stiffeners, or for a welded frame corner whose
            // beam has an end-plate splice.
            const bool haunch_cut =
                (haunch && joint->haunch_check) ||
                (haunch && joint->stiffener_check && m->stiffeners >= 1) ||
                (connection == CONNECTION_WELDED && g->kind == JOINT_KIND_FRAME_CORNER &&
                 variant == 1 && m->end_plate_splice);
            Write_Pictures(joint, list, haunch_cut);
        }
    }

    // 3. Forces at the cuts.
    Cut_Forces &f = Cut_Forces_Result;
    // Without a list the forces the side's preparation computed for this combination serve, when
    // they were kept and the column is as it was then.
    if (list || !Take_Kept_Cut_Forces(joint, lc, side, variant)) {
        // With a list the computation has to run even if forces were kept, because it writes its
        // own lines. Either way the values end up in Cut_Forces_Result, which f refers to.
        Clear_Cut_Forces(&f);
        Calc_Forces_At_Cut(joint, lc, side, list, detail, sketch, intermediate, variant);
    }
    // The side block receives cleaned values while f keeps the raw ones, which the mirrored
    // listing needs later.
    r->N_d = Zeroed(f.N_d);
    r->M_d = Zeroed(f.M_d);
    r->V_d = Zeroed(f.V_d);
    r->N_vd = Zeroed(f.N_vd);
    r->M_vd = Zeroed(f.M_vd);
    r->V_vd = Zeroed(f.V_vd);
    r->N_d2 = Zeroed(f.N_d2);
    r->M_d2 = Zeroed(f.M_d2);
    r->V_d2 = Zeroed(f.V_d2);
    r->M_b = Zeroed(f.M_b);
    r->M_b2 = Zeroed(f.M_b2);
    r->alpha_2 = f.alpha_2 / deg;
    if (two_sided) {
        const Beam_Side_Data *os = &g->side[1 - side];
        const Profile_Record *oj = &os->member.joint_profile;
        r->opp_val_1 = oj->h;
        r->opp_val_2 = oj->t_fo;
        r->opp_val_3 = oj->t_fu;
        r->opp_height =
            Get_Joint_Side_Length(os, g->kind == JOINT_KIND_FRAME_CORNER && variant == 2 ? 1 : 0);
    }

    // 4. A cover-plate splice hands its forces to the left block, moved by the beam offset.
    if (cover_splice) {
        // Moving the axial force by the offset adds a moment N times e: 100 kN and 5 mm give 0.5
        // kNm. The function ends here for such a splice, so column forces, mirroring and flange
        // forces are not worked out.
        Side_Result *left = &result->side[1];
        left->N_d = r->N_d;
        left->V_d = r->V_d;
        left->M_d = Zeroed(r->M_d + r->N_d * Get_Splice_Offset(g));
        return 0;
    }
    r->N_c = Zeroed(f.N_c);
    r->M_c = Zeroed(f.M_c);
    r->V_c = Zeroed(f.V_c);
    r->N_c2 = Zeroed(f.N_c2);
    r->M_c2 = Zeroed(f.M_c2);
    r->V_c2 = Zeroed(f.V_c2);

    // 5. The mirrored model.
    const Beam_Member_Data *m = r->mirrored ? &r->member : &bs->member;
    const Profile_Record *jp = &m->joint_profile;
    const double a_b = m->inclined ? m->alpha_b * deg : 0.0;
    // Inclination of the lower flange: the haunch angle if there is a haunch, otherwise the flange
    // runs parallel to the beam.
    const double a_c = m->haunched ? m->alpha_v * deg : a_b;
    const double alpha = m->section_angle * deg;
    if (r->mirrored) {
        // Turning the model upside down reverses moments, shear forces and the angle, while the
        // axial forces of the beams keep their sign. A negative moment thus becomes positive, with
        // tension at the top.
        for (double *x : {&r->M_d, &r->V_d, &r->M_vd, &r->V_vd, &r->M_d2, &r->V_d2, &r->alpha_2})
            *x = -*x;
        // The shared record follows the same change because the listing below prints from it. It
        // still holds the mirrored signs after the function returns.
        for (double *x : {&f.M_d, &f.V_d, &f.M_vd, &f.V_vd, &f.M_d2, &f.V_d2, &f.alpha_2})
            *x = -*x;
        if (two_sided) {
            // Upper and lower flange of the opposite beam trade places, and the height is now
            // measured from the other edge: 120 mm of 300 mm becomes 180 mm.
            std::swap(r->opp_val_2, r->opp_val_3);
            r->opp_height = r->opp_val_1 - r->opp_height;
        }
        const bool corner = g->kind == JOINT_KIND_FRAME_CORNER ||
                            (g->kind == JOINT_KIND_CORNER_HEAD && variant == 1);
        if (corner) {
            r->N_c = -r->N_c;
            r->M_c = -r->M_c;
            f.N_c = -f.N_c;
            f.M_c = -f.M_c;
        } else if (g->kind == JOINT_KIND_BEAM_TO_COLUMN) {
            // Upside down, the lower column cut becomes the upper one, so whole sets of forces are
            // exchanged instead of signs.
            std::swap(r->N_c, r->N_c2);
            std::swap(r->M_c, r->M_c2);
            std::swap(r->V_c, r->V_c2);
            std::swap(f.N_c, f.N_c2);
            std::swap(f.M_c, f.M_c2);
            std::swap(f.V_c, f.V_c2);
        }
        if (list) {
            Write_Oli_Text(list, "%s%snegatives Biegemoment M╬\\d╬r  ê  ", p,
                           detail >= 2 ? "╬H" : "");
            Write_Oli_Text(list, "%s",
                           Get_Violet_Text(g->kind == JOINT_KIND_FRAME_CORNER
                                               ? "Träger wird gespiegelt"
                                               : "Modell wird gespiegelt"));
            if (detail >= 1 && std::fabs(m->section_angle) > 0.001) {
                if (std::fabs(m->alpha_v - m->alpha_b) <= 0.001)
                    Write_Oli_Text(list, " (║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°)", m->section_angle);
                else
                    Write_Oli_Text(list, " (║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = %.2lf°)",
                                   m->alpha_b, m->alpha_v, m->section_angle);
            }
            Write_Oli_Text(list, "\n");
            const double indent = Get_Oli_Left_Indent();
            if (detail >= 2)
                Set_Oli_Left_Indent(indent + 0.3);
            Write_Cut_Force_Values(list, &f);
            Set_Oli_Left_Indent(indent);
        }
    }

    // 6. The bolt rows of the elastic tension zone.
    if (end_plate && Joint_Elastic_Tension_Zone(joint)) {
        // The early exit has to restore the indent itself, because step 15 is not reached.
        if (Limit_To_Elastic_Zone(r, jp, list, detail)) {
            if (list)
                Set_Oli_Left_Indent(indent0);
            return 1;
        }
    }

    // 7. EN 1993-1-8 6.2.7.1(2): an axial force above 5 % of N_pl,Rd needs partial forces.
    if (Joint_Checks_Resistances(joint) && !joint->partial_forces &&
        (connection == CONNECTION_WELDED || !g->mnv_interaction) && joint->manual_components == 0) {
        // Axial force along the beam axis, turned back from the connection plane by the section
        // angle. At 10° with N_d = 100 kN and V_d = 20 kN it is 98.5 + 3.5 = 102.0 kN.
        const double N_b = std::fabs(r->N_d * Cos_Of_Angle(alpha) + r->V_d * Sin_Of_Angle(alpha));
        // If the joint profile has no yield strength, that of the beam's own profile is used; a
        // missing partial factor counts as 1.0.
        const double f_y = jp->material.fy > 0.001 ? jp->material.fy : m->profile.material.fy;
        const double gamma = joint->factors.gamma_M0 > 0.001 ? joint->factors.gamma_M0 : 1.0;
        const double N_pl = jp->A * f_y / gamma;
        // With A = 5380 mm², 235 N/mm² and a factor of 1.0, N_pl is 1264.3 kN and the limit 63.2
        // kN. An axial force of 70 kN switches the joint over, one of 60 kN does not.
        if (N_b > 0.05 * N_pl + 0.001) {
            joint->partial_forces = 1;
            Set_Joint_Component_Method(joint, 0);
            if (printing) {
                Write_Oli_Text(list, "%s", p);
                Write_Oli_Text(list, "|N╬\\b,Ed╬r|");
                Write_Oli_Text(list, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r", N_b * 0.001,
                               Get_Comparison_Sign(N_b, 0.05 * N_pl), dot);
                Write_Oli_Text(list, " = %.2lf kN", 0.05 * N_pl * 0.001);
                Write_Oli_Text(list, "  ê  %s", Get_Violet_Text("Nachweis mit Teilschnittgrößen"));
                Write_Oli_Text(list, "\n");
                if (detail != 1) {
                    Write_Oli_Text(list, "%s", p);
                    Write_Oli_Text(list,
                                   "  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN",
                                   dot, N_pl * 0.001);
                    Write_Oli_Text(list, "\n");
                }
            }
        }
    }

    // 8. The moment at the face of the end plate or of the flange cleats.
    if (printing) {
        // This decides about the notice alone; the computation goes on with zero forces as well.
        const bool loaded = std::fabs(r->M_d) >= 0.1 || std::fabs(r->N_d) >= 0.1 ||
                            std::fabs(r->V_d) >= 0.1 ||
                            (!Joint_Checks_Resistances(joint) && !joint->partial_forces);
        if (!loaded)
            Write_Oli_Text(list, "%skeine Trägerschnittgrößen vorhanden %s\n", p,
                           Get_Blue_Exclamation_Mark());
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬HTeilschnittgrößen%s\n", p,
                       r->mirrored ? " bezogen auf das gespiegelte Modell" : "");
        if (detail != 1)
            Set_Oli_Left_Indent(Get_Oli_Left_Indent() + 0.3);
    }
    double M_face = r->M_d;
    const double t_p = bs->end_plate.t;
    if (end_plate) {
        // Moves the moment through the plate thickness to the beam end. With alpha = 0 the share
        // of N_d vanishes, and V_d = 100 kN with a 20 mm plate lowers the moment by 2.0 kNm.
        M_face = r->M_d + (r->N_d * Tan_Of_Angle(alpha) - r->V_d) * t_p;
        if (printing) {
            Write_Oli_Text(list,
                           "%sSchnittgrößen im Anschnitt Stirnblech-Träger: M'╬\\d╬r = M╬\\d╬r", p);
            if (std::fabs(std::tan(alpha)) > 0.001)
                Write_Oli_Text(list, " + N╬\\d╬r%st╬\\p╬r%stan(║)", dot, dot);
            Write_Oli_Text(list, " - V╬\\d╬r%st╬\\p╬r", dot);
            Write_Oli_Text(list, " = %.2lf kNm\n", M_face * 1e-6);
        }
    } else if (connection == CONNECTION_FLANGE_CLEATS) {
        // The shear force acts over the distance g_a between the connection plane and the beam,
        // which reduces the moment in the beam.
        M_face = r->M_d - r->V_d * bs->g_a;
        if (printing)
            Write_Oli_Text(list,
                           "%sSchnittgrößen im Träger: M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r%sg╬\\a╬r = "
                           "%.2lf kNm\n",
                           p, dot, M_face * 1e-6);
    }
    r->M_d_face = Zeroed(M_face);

    // 9. Flange forces.
    double z_bo = 0.0, z_bu = 0.0;
    // The offsets of the plate beyond the flanges count for an end plate alone; other connections
    // pass zero.
    const double z_b = end_plate
                           ? Calc_Inner_Lever_Arm(jp, r->flange_offset_top, r->flange_offset_bottom,
                                                  &z_bo, &z_bu, nullptr, 0)
                           : Calc_Inner_Lever_Arm(jp, 0.0, 0.0, &z_bo, &z_bu, nullptr, 0);
    const double c_b = Cos_Of_Angle(a_b), c_c = Cos_Of_Angle(a_c);
    // Guards the divisions below against a lever arm of zero.
    if (z_b > 0.001) {
        // The moment forms a couple over z_b and the axial force is split by its distances to both
        // flanges; the cosine turns the result into the direction of the flange. With M' = 100
        // kNm, N_d = 50 kN, z_b = 280, both distances 140 and level flanges, N_bt is 332.1 kN and
        // N_bc 382.1 kN, which differ by N_d.
        r->N_bt = Zeroed((r->M_d_face - r->N_d * z_bu) / (c_b * z_b));
        r->N_bc = Zeroed((r->N_d * z_bo + r->M_d_face) / (c_c * z_b));
        const char *prime = connection == CONNECTION_WELDED ? "" : "'";
        if (list && std::fabs(r->N_bt) > 0.001) {
            Write_Oli_Text(list, "%sN╬\\b,t╬r ╬t= ", p);
            if (m->inclined)
                Write_Oli_Text(list, "(");
            Write_Oli_Text(list, "-N╬\\d╬r%sz╬\\bu╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r", dot, prime);
            if (m->inclined)
                Write_Oli_Text(list, ") / cos(║╬\\b╬r)");
            Write_Oli_Text(list, " = %.2lf kN", r->N_bt * 0.001);
            if (detail >= 1)
                Write_Oli_Text(list, ",  z╬\\b╬r = %.1lf mm,  z╬\\bu╬r = %.1lf mm", z_b, z_bu);
            // N_bt counts positive in tension, N_bc in compression. A negative value therefore
            // means the opposite kind of force in that flange, which the text points out.
            if (r->N_bt < -0.001)
                Write_Oli_Text(list, " ╬t< 0 %s", Get_Violet_Text("(Druckanschluss)"));
            Write_Oli_Text(list, "\n");
        }
        if (list && std::fabs(r->N_bc) > 0.001) {
            Write_Oli_Text(list, "%sN╬\\b,c╬r ╬t= ", p);
            if (m->inclined || m->haunched)
                Write_Oli_Text(list, "(");
            Write_Oli_Text(list, "N╬\\d╬r%sz╬\\bo╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r", dot, prime);
            if (m->haunched)
                Write_Oli_Text(list, ") / cos(║╬\\v╬r)");
            else if (m->inclined)
                Write_Oli_Text(list, ") / cos(║╬\\b╬r)");
            Write_Oli_Text(list, " = %.2lf kN", r->N_bc * 0.001);
            if (detail >= 1)
                Write_Oli_Text(list, ",  z╬\\b╬r = %.1lf mm,  z╬\\bo╬r = %.1lf mm", z_b, z_bo);
            if (r->N_bc < -0.001)
                Write_Oli_Text(list, " ╬t< 0 %s", Get_Violet_Text("(Zugverbindung)"));
            Write_Oli_Text(list, "\n");
        }
    }

    // 10. Shear shares of the flanges and the web.
    r->V_bt = Zeroed(-r->N_bt * Sin_Of_Angle(a_b));
    r->V_bc = Zeroed(r->N_bc * Sin_Of_Angle(a_c));
    r->V_bw = Zeroed(r->V_d - r->V_bt - r->V_bc);
    if (list && (r->V_bt != 0.0 || r->V_bc != 0.0 || r->V_bw != 0.0)) {
        Write_Oli_Text(list, "%s", p);
        Write_Oli_Text(list, "V╬\\b,t╬r ╬t= -N╬\\b,t╬r%ssin(║╬\\b╬r) = %.2lf kN,  ", dot,
                       r->V_bt * 0.001);
        Write_Oli_Text(list, "V╬\\b,c╬r = N╬\\b,c╬r%ssin(║╬\\v╬r) = %.2lf kN,  ", dot,
                       r->V_bc * 0.001);
        Write_Oli_Text(list, "V╬\\b,w╬r = V╬\\d╬r - V╬\\b,t╬r - V╬\\b,c╬r = %.2lf kN\n",
                       r->V_bw * 0.001);
    }

    // 11. Load state.
    if (r->N_bc > 0.1 && r->N_bt < -0.1)
        r->load_state = 1;
    else if (r->N_bc < -0.1 && r->N_bt > 0.1)
        r->load_state = 2;
    else
        r->load_state = 0;

    // 12 to 14. The bolt rows of an end plate.
    if (end_plate) {
        Adapt_Rows(joint, side, r, jp, list, printing);
        int active = 0;
        // Rows that lost their bolts in Adapt_Rows still count in n_rows_tension, so the bolts
        // decide whether a row is active.
        for (int i = 0; i < r->n_rows_tension && i < SIDE_RESULT_ROWS; i++)
            if (r->row_bolts[i] > 0)
                active++;
        r->n_rows_active = active;
        bool all_four = bs->bolts_per_row == 4;
        for (int i = 0; all_four && i < bs->bolt_rows && i < SIDE_RESULT_ROWS; i++)
            if (r->row_bolts[i] != 4)
                all_four = false;
        // Written into the joint, not into the result: 4 holds if no checked row of the side was
        // reduced, and a single row with fewer bolts turns it to 2.
        bs->side_switch_52 = all_four ? 4 : 2;
        if ((r->load_state == 1 || r->load_state == 2) && printing && !g->mnv_interaction)
            Write_Oli_Text(list,
                           "%sDie Komponentenmethode n. EC 3-1-8 gilt für überwiegend "
                           "biegebeanspruchte Anschlüsse %s\n",
                           p, Get_Blue_Exclamation_Mark());
    }

    // 15. End of the chapter.
    if (list) {
        // Takes back the extra indents added for the partial forces, so the next chapter starts
        // where this one did.
        Set_Oli_Left_Indent(indent0);
        Add_Oli_Vertical_Space(0.3);
    }
    return 0;
}
