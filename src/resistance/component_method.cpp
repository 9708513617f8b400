// Component method driver: one basic component of one joint side and load case. The driver
// writes the component's heading, derives the side quantities several components share,
// tests whether the component applies and hands over to its set-up, which fills the
// component module's record, computes it and copies its resistances into the side result.
#include "resistance/component_method.h"

#include <cmath>
#include <cstring>

#include "component/component_frame.h"
#include "material/nad_record.h"
#include "member/classification.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "resistance/kept_setups.h"
#include "resistance/lever_arm.h"
#include "resistance/resistance_internal.h"
#include "resistance/zero_angle_trig.h"

namespace {

const double Pi = 3.14159265358979323846;

// These components take beta_j from the side result, so Prepare_Shared_Quantities must store it
// there before their set-up runs.
int Components_Needing_Beta(int n) {
    return n == 1 || n == 2 || n == 3;
}

// Shared between Calc_Basic_Components and the note of unequal beam heights.
void Write_Shear_Panel_Lines(const _Component_Call *c) {
    if (!c->joint->shear_field_check)
        Write_Red_Warning_Line(
            c->list, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)");
    else if (c->list)
        Write_Oli_Text(
            c->list,
            "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) %s\n",
            Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
}

// The stiffener test of one component: sets stiffeners_effective when the column's web
// stiffeners lie at the flanges that the component needs; never clears it.
void Test_Stiffeners_At_Flanges(int n, const _Component_Call *c) {
    const Joint_Geometry *g = &c->joint->geometry;
    const Column_Data *col = &g->column;
    double t_s = col->stiffener.t;
    if (Is_Between_Limits(t_s))
        return;
    const Profile_Record *jp = &c->sr->member.joint_profile;
    // A stiffener counts as lying at a flange within three of its own thicknesses, or, where its
    // thickness is 0.1 or less, within three mean flange thicknesses. A 10 mm stiffener allows 30
    // mm; without a thickness, flanges of 15 and 17 mm allow 48 mm.
    double tol = t_s > 0.1 ? 3.0 * t_s : 3.0 * 0.5 * (jp->t_fo + jp->t_fu);
    // Levels below the top of the side's joint-plane section; side 1 is measured from the
    // second beam, whose top lies lower by the side offset.
    double shift = c->side == 1 ? g->side_offset : 0.0;
    // The target levels are the mid-planes of the two flanges, measured down from the section top:
    // h = 300 with 10 mm flanges gives 5 and 295.
    double upper = 0.5 * jp->t_fo;
    double lower = jp->h - 0.5 * jp->t_fu;
    // The joint plane lies an end plate's thickness away from the column, so an inclined beam
    // meets the column at shifted levels. Both move by the same amount: a 20 mm plate at 10
    // degrees gives about 3.5 mm.
    if (c->sd->member.inclined && c->sd->connection_type == CONNECTION_END_PLATE) {
        double off = c->sd->end_plate.t * tan(c->sd->member.alpha_b * Pi / 180.0);
        upper += off;
        lower += off;
    }
    double levels[4] = {col->stiffener_level, col->stiffener_level + col->d_sto,
                        col->stiffener_level + col->d_stu, col->stiffener_level + col->d_st};
    int at_upper = 0, at_lower = 0;
    for (int i = 0; i < 4; ++i) {
        // The two middle levels count only with an offset above 0.1; an unset offset would merely
        // repeat the first stiffener level. The first and last levels are tested in every case.
        if (i > 0 && i < 3 && (i == 1 ? col->d_sto : col->d_stu) <= 0.1)
            continue;
        double s = levels[i] - shift;
        if (fabs(s - upper) <= tol)
            at_upper = 1;
        if (fabs(s - lower) <= tol)
            at_lower = 1;
    }
    // Component 1 needs stiffeners at both flanges. Component 2 needs them at the lower flange and
    // the other components at the upper one; a mirrored model swaps the two.
    int effective = 0;
    if (n == 1)
        effective = at_upper && at_lower;
    else if (n == 2)
        effective = c->sr->mirrored ? at_upper : at_lower;
    else
        effective = c->sr->mirrored ? at_lower : at_upper;
    // No match leaves the flag as it stands, so a 1 set for an earlier component of this side
    // result remains.
    if (!effective)
        return;
    if (n == 1 && !col->full_depth_stiffener) { // only a full-depth pair ends the panel
        if (c->printing)
            Write_Oli_Text(c->list,
                           "%sStegsteifen können nur als zwischenliegende Quersteifen zur "
                           "Tragfähigkeit beitragen  ê  nicht wirksam !\n",
                           Oli_Line_Prefix);
        c->sr->stiffeners_effective = 0;
        return;
    }
    c->sr->stiffeners_effective = 1;
}

// Longitudinal stress at the edge of the column web, N/A + M/W with compression positive, in N and
// mm. N_c = 500 kN on 10000 mm² gives 50 N/mm², and M_c = 50 kNm on W = 1000 cm³ another 50, so
// 100 is stored.
void Prepare_Column_Stress(const _Component_Call *c) {
    const Profile_Record *col = &c->joint->geometry.column.profile;
    Side_Result *sr = c->sr;
    double z = 0.5 * col->d_w;
    // Missing section values drop their term instead of dividing by zero: without a web depth W
    // stays 0 and the moment adds nothing.
    double W = z > 0.001 ? col->I_y / z : 0.0;
    double sigma = 0.0;
    if (W > 0.001)
        sigma += sr->M_c / W;
    if (col->A > 0.001)
        sigma += sr->N_c / col->A;
    // Tension and values up to 0.001 are stored as 0, and the listing is then left out. The result
    // is set before the printing test, so it does not depend on the list.
    sr->sigma_com_Ed_column = sigma > 0.001 ? sigma : 0.0;
    if (!c->printing || sr->sigma_com_Ed_column <= 0.0)
        return;
    Write_Oli_Text(c->list, "%sLängsdruckspannung im Stützensteg ╠╬\\com,Ed╬r", Oli_Line_Prefix);
    // Level 1 stops after the value. Higher levels add the formula and its inputs, converted from
    // N, mm² and Nmm to kN, cm² and kNm.
    if (c->level <= 1) {
        Write_Oli_Text(c->list, " = %.2lf N/mm²\n", sigma);
        return;
    }
    Write_Oli_Text(c->list, " = N╬\\c╬r/A╬\\c╬r + M╬\\c╬r/W╬\\w,c╬r");
    Write_Oli_Text(c->list, " = %.2lf N/mm²", sigma);
    Write_Oli_Text(c->list, "\n%s", Oli_Line_Prefix);
    Write_Oli_Text(c->list, "  N╬\\c╬r = %.1lf kN,  A╬\\c╬r = %.1lf cm²", sr->N_c / 1000.0,
                   col->A / 100.0);
    Write_Oli_Text(c->list,
                   ",  M╬\\c╬r = %.1lf kNm,  W╬\\w,c╬r = I╬\\y,c╬r/z╬\\w,c╬r = %.1lf cm·,  "
                   "z╬\\w,c╬r = %.1lf mm\n",
                   sr->M_c / 1.0e6, W / 1000.0, z);
}

// Counterpart of Prepare_Column_Stress for the beam web at the lower flange, using N_vd and M_vd.
// It also sets beam_web_plate_flag.
void Prepare_Beam_Stress(const _Component_Call *c) {
    Side_Result *sr = c->sr;
    const Profile_Record *b = &sr->member.profile;
    // The web ends above the root of the lower flange: a rolled section loses its fillet radius, a
    // welded one the leg of the weld, which is the root of 2 times the throat. A throat of 5 mm
    // takes off 7.07 mm.
    double r_w = b->rolled ? b->r : sqrt(2.0) * b->a_u;
    // Distance from the centroid down to the web end. With h = 300, z_s = 150, a 10 mm flange and
    // r = 15 it is 125 mm.
    double z = b->h - b->z_s - b->t_fu - r_w;
    // z turns negative when the centroid lies below the web end. W then carries that sign and
    // reverses the moment term, which is why both tests use the magnitude.
    double W = fabs(z) > 0.001 ? b->I_y / z : 0.0;
    double sigma = 0.0;
    if (b->A > 0.001)
        sigma += sr->N_vd / b->A;
    if (fabs(W) > 0.001)
        sigma += sr->M_vd / W;
    sr->sigma_com_Ed_beam = sigma > 0.001 ? sigma : 0.0;
    // Set before the printing exit below, so that a run without a list gets the same flag. It
    // needs the joint's switch as well as web plates on the beam.
    sr->beam_web_plate_flag = c->joint->switch_23 && sr->member.web_plates > 0 ? 1 : 0;
    if (!c->printing || sr->sigma_com_Ed_beam <= 0.0)
        return;
    Write_Oli_Text(c->list, "%sLängsdruckspannung im Trägersteg ╠╬\\com,Ed╬r", Oli_Line_Prefix);
    if (c->level <= 1) {
        Write_Oli_Text(c->list, " = %.2lf N/mm²\n", sigma);
        return;
    }
    Write_Oli_Text(c->list, " = N╬\\v,d╬r/A╬\\b╬r + M╬\\v,d╬r/W╬\\w,b╬r");
    Write_Oli_Text(c->list, " = %.2lf N/mm²", sigma);
    Write_Oli_Text(c->list, "\n%s", Oli_Line_Prefix);
    Write_Oli_Text(c->list, "  N╬\\v,d╬r = %.1lf kN,  A╬\\b╬r = %.1lf cm²", sr->N_vd / 1000.0,
                   b->A / 100.0);
    Write_Oli_Text(c->list,
                   ",  M╬\\v,d╬r = %.1lf kNm,  W╬\\w,b╬r = I╬\\y,b╬r/z╬\\w,b╬r = %.1lf cm·,  "
                   "z╬\\w,b╬r = %.1lf mm\n",
                   sr->M_vd / 1.0e6, W / 1000.0, z);
}

// Stores the beam's section class for components 7, 9 and 20. It has to run before
// Test_Applicability, which reads the class to refuse components 7 and 20.
void Prepare_Section_Class(int n, const _Component_Call *c) {
    Side_Result *sr = c->sr;
    const Beam_Member_Data *m = &sr->member;
    if (n == 7 && m->haunched && sr->mirrored && !m->double_sided_haunch && c->printing)
        Write_Oli_Text(c->list, "%sgespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend %s\n",
                       Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
    // With no moment and N_d zero or negative there is no compression to classify for, so class 1
    // is stored straight away. N_d counts as compression when positive.
    if (!(sr->N_d > 0.001 || fabs(sr->M_d) > 0.001)) {
        sr->beam_section_class = 1;
        return;
    }
    // Component 20 is classified with the section in the joint plane, components 7 and 9 with the
    // beam's own profile.
    const Profile_Record *section = n == 20 ? &m->joint_profile : &m->profile;
    const char *label = n == 20 ? " des Trägers in der Anschlussebene" : " des Trägers";
    int cA = 0, cB = 0, cC = 0;
    // The classification gets the list from level 2 on. At level 1 it stays silent and the single
    // line at the end of this function reports the class.
    int cls = Classify_Profile_Section(section, sr->N_d, sr->M_d, 0.0, c->joint->factors.gamma_M0,
                                       0, 0, &cA, &cB, &cC, 0, nullptr,
                                       c->level >= 2 ? c->list : nullptr, c->level, label);
    // Class 0 makes Test_Applicability end component 7 with status 1, and component 20 too while
    // Get_NAD_Variant() is 0. Component 9 has no such test there.
    if (cls < 0) {
        sr->beam_section_class = 0; // not determined: the component refuses
        return;
    }
    // Component 9 looks at the compression flange alone, so the class of the whole section is
    // replaced by that of one flange, cA in a mirrored model and cB otherwise.
    if (n == 9)
        cls = sr->mirrored ? cA : cB;
    // Raised to at least 1, because 0 is kept for a class that could not be determined.
    sr->beam_section_class = cls < 1 ? 1 : cls;
    if (c->list && c->level == 1) {
        if (n == 9)
            Write_Oli_Text(c->list, "%sQuerschnittsklasse des Druckflanschs: %d\n", Oli_Line_Prefix,
                           sr->beam_section_class);
        else if (n == 20)
            Write_Oli_Text(c->list, "%sQuerschnittsklasse des Trägers in der Anschlussebene: %d\n",
                           Oli_Line_Prefix, sr->beam_section_class);
        else
            Write_Oli_Text(c->list, "%sQuerschnittsklasse des Trägers: %d\n", Oli_Line_Prefix,
                           sr->beam_section_class);
    }
}

// Shear force across the inclined beam direction, from the joint's N_d and V_d. At angle 0 it is
// simply |V_d|; at 30 degrees with N_d = 100 kN and V_d = 50 kN it is |50 - 43.3| = 6.7 kN.
// Magnitudes up to 0.001 N become 0.
void Prepare_Interaction_Shear(const _Component_Call *c) {
    Side_Result *sr = c->sr;
    double alpha = sr->member.alpha_b * Pi / 180.0;
    double V = fabs(sr->N_d * Sin_Of_Angle(alpha) - sr->V_d * Cos_Of_Angle(alpha));
    sr->V_Ed_interaction = V > 0.001 ? V : 0.0;
    if (c->printing)
        Write_Oli_Text(
            c->list,
            "%sZur Berücksichtigung der Momenten-Querkraft-Interaktion V╬\\Ed╬r = %.1lf kN\n",
            Oli_Line_Prefix, sr->V_Ed_interaction / 1000.0);
}

// The call record only points into the joint and the result, so both must outlive it, and writes
// through sr land directly in the caller's result. The sketch switch starts at 0;
// Calc_Basic_Components sets it afterwards.
void Init_Call(_Component_Call *c, const Joint_Record *joint, int side, Load_Case_Result *result,
               FILE *list, int level) {
    c->joint = joint;
    c->side = side;
    c->sd = &joint->geometry.side[side];
    c->result = result;
    c->sr = &result->side[side];
    c->list = list;
    c->level = level;
    c->printing = list && level >= 1;
    c->sketch = 0;
}

// Applicability tests of the driver that end the call before the set-up; -1 means go on.
int Test_Applicability(int n, const _Component_Call *c) {
    // Of the two final results, 0 means that the component does not apply or lacks a prerequisite,
    // and 1 that the data were refused. Calc_Basic_Components returns either one unchanged as its
    // status.
    int kind = c->sd->connection_type;
    int bolted = kind == CONNECTION_END_PLATE || kind == CONNECTION_FLANGE_CLEATS;
    int bolts = c->sd->bolts_per_row;
    switch (n) {
    case 3:
    case 4:
    case 5:
    case 8:
    case 10:
        // Only end plates are tested for tension rows; the other connection kinds go on to the
        // tests below.
        if (kind == CONNECTION_END_PLATE && _Tension_Row_Count(c) <= 0) {
            Write_Not_Calculated_Line(c->list, "keine Schrauben zur Zugkraftübertragung vorhanden");
            return 0;
        }
        // Bit 0x8 of status_flags stands for component 4, as bit n-1 belongs to component n. A
        // bolted side must therefore have component 4 calculated before 3, or this ends with a
        // note and status 0.
        if (n == 3 && bolted && !(c->sr->status_flags & 0x8)) {
            Print_Component_Needed_Note(c->list, 4);
            return 0;
        }
        // The same dependence for component 8, which needs component 5 first: bit 0x10.
        if (n == 8 && bolted && !(c->sr->status_flags & 0x10)) {
            Print_Component_Needed_Note(c->list, 5);
            return 0;
        }
        // Component 4 needs the bolt count only on a bolted side, since a welded one has no rows,
        // while component 5 is tested for every kind. Two or four bolts per row are accepted.
        if ((n == 4 && bolted) || n == 5) {
            if (bolts != 2 && bolts != 4) {
                Write_Data_Check_Error_Line(c->list, "(Anzahl Schrauben je Reihe)");
                return 1;
            }
        }
        break;
    case 6:
        // Stricter than components 4, 5 and 15: four bolts per row are refused here.
        if (bolts != 2) {
            Write_Data_Check_Error_Line(c->list, "(Anzahl Schrauben je Reihe)");
            return 1;
        }
        break;
    case 7:
        if (c->sr->beam_section_class < 1) {
            Write_Data_Check_Error_Line(c->list, "(Querschnittsklasse des Trägers)");
            return 1;
        }
        break;
    case 9:
        if (kind != CONNECTION_WELDED) {
            Write_Not_Calculated_Line(c->list, "kein geschweißter Anschluss");
            return 0;
        }
        break;
    case 11:
    case 12:
        if (kind == CONNECTION_END_PLATE && _Shear_Row_Count(c) <= 0) {
            Write_Not_Calculated_Line(c->list,
                                      "keine Schrauben zur Querkraftübertragung vorhanden");
            return 0;
        }
        break;
    case 15:
        // Ends without a line in the list: a side without an end plate or thermal layer simply has
        // no component 15.
        if (kind != CONNECTION_END_PLATE || !c->sd->thermal_layer)
            return 0;
        if (bolts != 2 && bolts != 4) {
            Write_Data_Check_Error_Line(c->list, "(Anzahl Schrauben je Reihe)");
            return 1;
        }
        break;
    case 19:
        // One of the two welds is enough to go on; the component is dropped when both throats are
        // below 0.1.
        if (c->sr->welds[0].a < 0.1 && c->sr->welds[2].a < 0.1) {
            Write_Not_Calculated_Line(c->list, "keine Schweißnähte vorhanden");
            return 0;
        }
        break;
    case 20:
        // Unlike component 7, an undetermined class stops component 20 only for variant 0. Under
        // other variants the set-up still runs with class 0.
        if (c->sr->beam_section_class < 1 && Get_NAD_Variant() == 0) {
            Write_Data_Check_Error_Line(c->list, "(Querschnittsklasse des Trägers)");
            return 1;
        }
        break;
    default:
        break;
    }
    return -1;
}

// Component 1's own refusals: unequal beam heights and diagonal stiffeners.
int Test_Gk1(const _Component_Call *c) {
    const Joint_Geometry *g = &c->joint->geometry;
    if (g->sides == JOINT_SIDE_BOTH) {
        double h0 = g->side[0].member.joint_profile.h;
        double h1 = g->side[1].member.joint_profile.h;
        // Beams on both sides may differ in height by a tenth of the column depth. With a 300 mm
        // column, 400 and 425 mm beams pass, while 400 and 440 mm end the component with status 0
        // and the shear panel note.
        if (fabs(h0 - h1) > 0.1 * g->column.profile.h) {
            if (c->list)
                Write_Oli_Text(
                    c->list,
                    "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen "
                    "werden (Trägerhöhen unterschiedlich).\n",
                    Oli_Line_Prefix);
            Write_Shear_Panel_Lines(c);
            return 0;
        }
    }
    // Diagonal stiffeners carry the force instead of the web panel, so the component ends with
    // status 0. The listing then points to the stiffener check, or says that one is required.
    if (g->column.stiffeners == 2 && !Is_Between_Limits(g->column.diagonal.t)) {
        if (c->list)
            Write_Oli_Text(c->list, "%sKraftübertragung durch Diagonalsteifen  ê  ",
                           Oli_Line_Prefix);
        Print_Component_Not_Required_Note(c->list);
        if (c->printing) {
            Write_Oli_Text(c->list, "%sAnforderungen an die Steifen: ", Oli_Line_Prefix);
            if (c->joint->stiffener_check)
                Write_Oli_Text(c->list, "s. Nachweis der Stegsteifen\n");
            else
                Write_Oli_Text(c->list, "Nachweis der Stegsteifen erforderlich %s\n",
                               Get_Blue_Exclamation_Mark());
        }
        return 0;
    }
    return -1;
}

} // namespace

// A null list gives 0 and no output, so callers can pass their list on without testing it.
int Print_Component_Needed_Note(FILE *list, int n) {
    if (!list)
        return 0;
    return Write_Oli_Text(
        list,
        "%sGrundkomponente %d muss zur Bestimmung der effektiven Breiten ebenfalls "
        "berechnet werden %s\n",
        Oli_Line_Prefix, n, Get_Blue_Exclamation_Mark());
}

int Print_Component_Not_Required_Note(FILE *list) {
    if (!list)
        return 0;
    return Write_Oli_Text(list, "%sDie Berechnung der Grundkomponente ist nicht erforderlich %s\n",
                          Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
}

// Resets the side to no preset values. A beta_j of 0 matters most: Calc_Transformation_Parameter
// takes 0.001 or more as given and works the value out otherwise.
void Clear_Joint_Side_Extension(Beam_Side_Data *side) {
    if (!side)
        return;
    side->beta_j = 0.0;
    side->e_u = 0.0;
    side->inner_gauge = 0.0;
    side->corner_angle = 0.0;
    side->side_switch_52 = 0;
    side->intermediate_active = 0;
    side->column_stiffeners = 0;
}

// Returns beta_j from the first source that has a value: the preset of the side, the joint moments
// M_b and M_b2 of both sides, or the side's own M_d. It stores nothing; the caller writes the
// value into the side result.
double Calc_Transformation_Parameter(const Joint_Record *joint, int side,
                                     const Load_Case_Result *result, FILE *list, int level) {
    const Beam_Side_Data *sd = &joint->geometry.side[side];
    const Side_Result *sr = &result->side[side];
    int printing = list && level >= 1;
    // A preset is used as it stands, without the limits applied below. A preset of 0 cannot be
    // told from none and leads to the calculation.
    if (sd->beta_j >= 0.001) {
        if (printing)
            Write_Oli_Text(list, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf (Vorgabewert)\n",
                           Oli_Line_Prefix, sd->beta_j);
        return sd->beta_j;
    }
    // The side's own lever arm counts only where both moments do: taken there alone.
    double z_1 = 0.0;
    // Lever arm of the opposite side: opp_val_1 less the mean of the other two, so 400, 15 and 15
    // give 385. Negative results become 0, which later counts as no lever arm.
    double z_2 = sr->opp_val_1 - 0.5 * (sr->opp_val_2 + sr->opp_val_3);
    if (z_2 < 0.0)
        z_2 = 0.0;
    double M_1 = sr->M_b, M_2 = sr->M_b2; // joint moments at the column
    double beta = 0.0;
    if (fabs(M_1) > 0.001 || fabs(M_2) > 0.001) {
        int moments = 2;
        double r = 1.0;
        // Without an own moment the opposite one takes its place, which avoids dividing by zero,
        // and beta becomes 1 as for any single moment. If that one is also below 0.1 Nmm, beta is
        // 0 and the listing reports both as zero.
        if (fabs(M_1) < 0.1) {
            M_1 = M_2;
            z_1 = z_2;
            z_2 = 0.0;
            M_2 = 0.0;
            beta = fabs(M_1) >= 0.1 ? 1.0 : 0.0;
            moments = fabs(M_1) >= 0.1 ? 1 : 0;
        } else if (fabs(M_2) <= 0.1) {
            beta = 1.0;
            moments = 1;
        } else {
            z_1 = Calc_Lever_Arm_By_Joint_Type(&joint->geometry, side, sr, nullptr, nullptr,
                                               nullptr, 0);
            // The lever arms turn the moment ratio into a ratio of forces. Where the opposite side
            // has none, r = 1 leaves the plain moment ratio.
            r = z_2 <= 0.001 ? 1.0 : z_1 / z_2;
            // Equal moments and arms cancel to 0, opposite ones give 2. M_1 = 100, M_2 = 50, z_1 =
            // 300 and z_2 = 400 give r = 0.75 and |1 - 0.375| = 0.625. Values within 0.001 of 0 or
            // 1 are rounded to them, and 2 is the upper limit.
            double b = fabs(1.0 - (M_2 / M_1) * r);
            if (b < 0.001)
                beta = 0.0;
            else if (b > 2.0 - 0.001)
                beta = 2.0;
            else if (fabs(b - 1.0) < 0.001)
                beta = 1.0;
            else
                beta = b;
        }
        if (printing) {
            Write_Oli_Text(list, "%sÜbertragungsparameter (EC 3-1-8, 5.3(9)) ╗╬\\j╬r",
                           Oli_Line_Prefix);
            if (moments == 2) {
                // The lever arms are listed only when their ratio differs from 1 by more than 0.1.
                // The value of beta contains the ratio in either case.
                int ratio = fabs(r - 1.0) > 0.1;
                Write_Oli_Text(list, " = |1 - M╬\\j2╬r/M╬\\j1╬r");
                if (ratio)
                    Write_Oli_Text(list, "%sz╬\\1╬r/z╬\\2╬r", Oli_Multiplication_Dot);
                Write_Oli_Text(list, "|");
                Write_Oli_Text(list, " = %.2lf ¾ 2", beta);
                if (ratio)
                    Write_Oli_Text(list, "\n%s", Oli_Line_Prefix);
                Write_Oli_Text(list, "  für M╬\\j1╬r = %.2lf kNm,  M╬\\j2╬r = %.2lf kNm",
                               M_1 / 1.0e6, M_2 / 1.0e6);
                if (ratio)
                    Write_Oli_Text(list, ",  z╬\\1╬r = %.1lf mm,  z╬\\2╬r = %.1lf mm", z_1, z_2);
            } else if (moments == 1) {
                Write_Oli_Text(list, " = %.2lf ¾ 2", beta);
                Write_Oli_Text(list, "  für M╬\\j1╬r = %.2lf kNm (M╬\\j2╬r = 0)", M_1 / 1.0e6);
            } else {
                Write_Oli_Text(list, " = %.2lf ¾ 2", beta);
                Write_Oli_Text(list, "  für M╬\\j1╬r = M╬\\j2╬r = 0");
            }
            Write_Oli_Text(list, "\n");
        }
        return beta;
    }
    // One-sided use of Table 5.4: the side's own moment decides.
    beta = fabs(sr->M_d) >= 0.1 ? 1.0 : 0.0;
    if (printing) {
        Write_Oli_Text(list, "%sÜbertragungsparameter (Tabelle 5.4) ╗╬\\j╬r = %.1lf",
                       Oli_Line_Prefix, beta);
        Write_Oli_Text(list, "  für  ");
        if (beta > 0.5)
            Write_Oli_Text(list, "M╬\\1╬r = %.2lf kNm (M╬\\2╬r = 0)", sr->M_d / 1.0e6);
        else
            Write_Oli_Text(list, "M╬\\1╬r = M╬\\2╬r = 0");
        Write_Oli_Text(list, "\n");
    }
    return beta;
}

namespace {

// The shared quantities of component n, for the call c (its sketch switch unread).
void Prepare_Shared_Quantities(int n, const _Component_Call *c) {
    // Fills the side result fields that the tests and the set-up of component n read, so it must
    // run before both. Fields that n does not use keep what an earlier component left in them.
    const Column_Data *col = &c->joint->geometry.column;
    int diagonal = col->stiffeners == 2;
    // With diagonal stiffeners the shear panel of component 1 gets neither beta_j nor the
    // stiffener test. Components 2 and 3 still get their beta_j.
    if (Components_Needing_Beta(n) && !(n == 1 && diagonal))
        c->sr->beta_j =
            Calc_Transformation_Parameter(c->joint, c->side, c->result, c->list, c->level);
    if (n == 2)
        Prepare_Column_Stress(c);
    // Component 3 takes part only on a welded side, component 4 on any side.
    int stiffener_test =
        n == 1 || n == 2 || n == 4 || (n == 3 && c->sd->connection_type == CONNECTION_WELDED);
    if (stiffener_test && col->stiffeners > 0 && !(n == 1 && diagonal))
        Test_Stiffeners_At_Flanges(n, c);
    if (n == 20)
        Prepare_Beam_Stress(c);
    if (n == 7 || n == 9 || n == 20)
        Prepare_Section_Class(n, c);
    if (n == 7 || n == 20)
        Prepare_Interaction_Shear(c);
}

} // namespace

// Gives other callers the shared quantities without running the component. Joint, result and side
// are used without a test, so both pointers must be valid and side 0 or 1.
void Prepare_Shared_Side_Quantities(int n, const Joint_Record *joint, int side,
                                    Load_Case_Result *result, FILE *list, int level) {
    _Component_Call c;
    Init_Call(&c, joint, side, result, list, level);
    Prepare_Shared_Quantities(n, &c);
}

// One drawer for the whole process. Until one is set, or after a null is set, sketches are skipped
// without a message.
static Component_Sketch_Drawer component_sketch_drawer;

void Set_Component_Sketch_Drawer(Component_Sketch_Drawer drawer) {
    component_sketch_drawer = drawer;
}

// The record goes on as an untyped pointer, so n has to match the module whose record is passed;
// the drawer has nothing else to tell the types apart.
void _Draw_Component_Sketch(const _Component_Call *c, int n, const void *record) {
    if (!c->sketch || !c->list || !component_sketch_drawer)
        return;
    const int welded_splice_side = n == 19 && c->joint->geometry.kind == JOINT_KIND_BEAM_SPLICE &&
                                   c->sd->connection_type == CONNECTION_WELDED;
    component_sketch_drawer(n, record, welded_splice_side, c->list);
}

// Runs one component from heading to result: shared quantities, refusal tests, then the set-up.
// The order of calls for a side matters, because on bolted sides component 3 relies on the status
// bit of 4, and component 8 on that of 5.
int Calc_Basic_Components(int n, const Joint_Record *joint, int side, Load_Case_Result *result,
                          FILE *list, int level, int sketch) {
    if (!joint || !result || side < 0 || side > 1)
        return 1;
    _Component_Call c;
    Init_Call(&c, joint, side, result, list, level);
    c.sketch = sketch && list;
    // The heading comes before any test, so that a refusal or note stands under its own component.
    // Space is reserved first, more of it when a sketch will follow.
    if (list) {
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, sketch ? 8.0f : 3.0f);
        if (level < 1) {
            Write_Oli_Text(list, "%s╬_Gk %d: %s\n", Oli_Line_Prefix, n, Get_Component_Name(n, 1));
        } else {
            Write_Chapter_Heading(list, Chapter_Level, "Gk %d: %s", n, Get_Component_Name(n, 0));
            Add_Oli_Vertical_Space(0.3);
        }
    }
    int status = 0;
    // Other numbers, such as 13 or 16, get a heading but no calculation, and return status 0.
    int known = (n >= 1 && n <= 12) || n == 15 || n == 19 || n == 20;
    if (known) {
        Prepare_Shared_Quantities(n, &c);
        // Component 1 passes its own test first; the general test then has no case for it and lets
        // it go on. A result of 0 or more ends the call before the set-up.
        int pre = n == 1 ? Test_Gk1(&c) : -1;
        if (pre < 0)
            pre = Test_Applicability(n, &c);
        // Every set-up through the kept outcomes: those a run keeps are given from them where
        // they are open, and the others are known to have run.
        auto setup = [&](int (*set_up)(const _Component_Call *)) {
            return Run_Kept_Setup(n, &c, set_up);
        };
        if (pre >= 0) {
            status = pre;
        } else {
            switch (n) {
            case 1:
                status = setup(_Setup_Gk1);
                // Status 2 of this set-up does not reach the caller. It becomes 0 when the joint
                // has a shear field check, which covers the panel, and 1 when it has none and the
                // panel still needs its own verification.
                if (status == 2) {
                    Write_Shear_Panel_Lines(&c);
                    status = joint->shear_field_check ? 0 : 1;
                }
                break;
            case 2:
                status = setup(_Setup_Gk2);
                break;
            case 3:
                status = setup(_Setup_Gk3);
                break;
            case 4:
                status = setup(_Setup_Gk4);
                break;
            case 5:
                status = setup(_Setup_Gk5);
                break;
            case 6:
                status = setup(_Setup_Gk6);
                break;
            case 7:
                status = setup(_Setup_Gk7);
                break;
            case 8:
                status = setup(_Setup_Gk8);
                break;
            case 9:
                status = setup(_Setup_Gk9);
                break;
            case 10:
                status = setup(_Setup_Gk10);
                break;
            case 11:
                status = setup(_Setup_Gk11);
                break;
            case 12:
                status = setup(_Setup_Gk12);
                break;
            case 15:
                status = setup(_Setup_Gk15);
                break;
            case 19:
                status = setup(_Setup_Gk19);
                break;
            case 20:
                status = setup(_Setup_Gk20);
                break;
            default:
                break;
            }
        }
    }
    if (c.printing)
        Add_Oli_Vertical_Space(0.3);
    return status;
}

namespace {

// Facts about one side, gathered once so that the refusal test, the offer test and the listing
// judge by the same values.
struct Selection_Facts {
    int kind;       // connection kind of the side
    int splice;     // beam splice
    int haunch;     // the side's beam has a haunch
    int inclined;   // the side's beam is inclined
    int layer;      // thermal separation layer
    int stiffeners; // the column has web stiffeners
    int welds;      // the flange welds count as a component
    int weld_condition;
};

Selection_Facts Get_Selection_Facts(const Joint_Record *joint, int side) {
    const Beam_Side_Data *sd = &joint->geometry.side[side];
    Selection_Facts f;
    f.kind = sd->connection_type;
    f.splice = joint->geometry.kind == JOINT_KIND_BEAM_SPLICE;
    f.haunch = sd->member.haunched;
    f.inclined = sd->member.inclined;
    f.layer = sd->thermal_layer;
    f.stiffeners = joint->geometry.column.stiffeners > 0;
    // Kept apart from welds because Any_Chosen_Applies checks haunch and inclination itself on
    // welded sides. The combined fact also requires one of these two.
    f.weld_condition = joint->weld_component == 1 && !joint->weld_component_off;
    f.welds = (f.haunch || f.inclined) && f.weld_condition;
    return f;
}

// 1 when component n is one the type of joint offers in calculation mode 1.
int Is_Offered(const Selection_Facts &f, int n) {
    // Components 7 and 20 exclude each other: a haunched beam is offered 20, a plain one 7. At a
    // splice there is no column, so components 1 to 4 drop out for welded and end plate
    // connections.
    switch (f.kind) {
    case CONNECTION_WELDED:
        if (n >= 1 && n <= 3)
            return !f.splice;
        if (n == 4)
            return !f.splice && !f.stiffeners;
        return (n == 7 && !f.haunch) || n == 9 || (n == 19 && f.welds) || (n == 20 && f.haunch);
    case CONNECTION_END_PLATE:
        if (n >= 1 && n <= 4)
            return !f.splice;
        return n == 5 || (n == 7 && !f.haunch) || n == 8 || n == 10 || n == 11 || n == 12 ||
               n == 15 || (n == 19 && f.welds) || (n == 20 && f.haunch);
    case CONNECTION_FLANGE_CLEATS:
        return (n >= 1 && n <= 4) || n == 6 || (n >= 10 && n <= 12);
    default:
        return 0;
    }
}

// 1 when a chosen component applies to the side (the refusal test of mode 1).
int Any_Chosen_Applies(const Selection_Facts &f, int set) {
    // Bit n-1 of the set stands for component n: 0x48 has bits 3 and 6 and so means components 4
    // and 7.
    auto has = [set](int n) { return (set >> (n - 1)) & 1; };
    auto any = [&](std::initializer_list<int> list) {
        for (int n : list)
            if (has(n))
                return true;
        return false;
    };
    int welds_inclined = f.inclined && f.weld_condition;
    switch (f.kind) {
    case CONNECTION_WELDED:
        if (!f.splice && (any({1, 2, 3}) || (has(4) && !f.stiffeners)))
            return 1;
        // A haunch settles the answer here, so the line after it concerns beams without one, where
        // weld component 19 needs an inclined beam.
        if (f.haunch)
            return any({9, 20}) || (has(19) && f.weld_condition);
        return any({7, 9}) || (has(19) && welds_inclined);
    case CONNECTION_END_PLATE:
        if (f.splice ? any({5, 8, 10, 11, 12}) : any({1, 2, 3, 4, 5, 8, 10, 11, 12}))
            return 1;
        if ((has(7) && !f.haunch) || (has(20) && f.haunch))
            return 1;
        if (has(19) && f.welds)
            return 1;
        // Reached when no other chosen component applies. At a splice, component 15 alone is then
        // enough.
        return f.splice && has(15);
    case CONNECTION_FLANGE_CLEATS:
        return any({1, 2, 3, 4, 6, 10, 11, 12});
    default:
        // An unknown connection kind is not refused here, and Select_Basic_Components then writes
        // no component line for it.
        return 1;
    }
}

// Lists the components of the joint type when none are chosen by hand. It has its own rules beside
// Is_Offered: component 1 depends on column_web_panel, and 11 and 12 on bolts_shear_bearing. A
// change to the offered components has to be made in both.
void Write_Type_Components(FILE *list, const Joint_Record *joint, const Selection_Facts &f) {
    int panel = joint->column_web_panel;
    int shear = joint->bolts_shear_bearing;
    Write_Oli_Text(list, "╬tGrundkomponenten:");
    if (f.kind == CONNECTION_WELDED) {
        if (f.splice) {
            if (f.welds)
                Write_Oli_Text(list, " 19");
        } else {
            // Entries up to component 4 bring a trailing comma and the later optional ones a
            // leading comma, so that leaving one out does not leave a stray comma.
            if (panel)
                Write_Oli_Text(list, " 1,");
            Write_Oli_Text(list, " 2, 3,");
            if (!f.stiffeners)
                Write_Oli_Text(list, " 4,");
            Write_Oli_Text(list, f.haunch ? " 20" : " 7");
            if (f.welds)
                Write_Oli_Text(list, ", 19");
        }
    } else if (f.kind == CONNECTION_END_PLATE) {
        if (!f.splice) {
            if (panel)
                Write_Oli_Text(list, " 1,");
            Write_Oli_Text(list, " 2,");
            Write_Oli_Text(list, " 3,");
            Write_Oli_Text(list, " 4,");
        }
        Write_Oli_Text(list, " 5");
        if (!f.haunch)
            Write_Oli_Text(list, ", 7");
        Write_Oli_Text(list, ", 8");
        Write_Oli_Text(list, ", 10");
        if (shear)
            Write_Oli_Text(list, ", 11, 12");
        if (f.layer)
            Write_Oli_Text(list, ", 15");
        if (f.welds)
            Write_Oli_Text(list, ", 19");
        if (f.haunch)
            Write_Oli_Text(list, ", 20");
    } else {
        if (panel)
            Write_Oli_Text(list, " 1,");
        Write_Oli_Text(list, " 2, 3, 4, 6, 10");
        if (shear)
            Write_Oli_Text(list, ", 11, 12");
    }
    Write_Oli_Text(list, "\n");
}

} // namespace

// Checks and lists the selection for one side without changing the joint. It returns 1 for bad
// arguments or a manual choice with no applicable component, and 0 otherwise.
int Select_Basic_Components(const Joint_Record *joint, int side, FILE *list, int level) {
    if (!joint || side < 0 || side > 1)
        return 1;
    Selection_Facts f = Get_Selection_Facts(joint, side);
    int mode = joint->manual_components;
    int set = joint->component_set;
    // Only a manual choice can be refused. The return value is 1 even without a list, so callers
    // must test it rather than rely on the message.
    if (mode == 1 && !Any_Chosen_Applies(f, set)) {
        if (list) {
            Write_Oli_Text(list,
                           "%s╬HZur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n",
                           Oli_Line_Prefix);
            Write_Oli_Text(list, "%s╬HDie Berechnung kann nicht durchgeführt werden %s\n",
                           Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
            Add_Oli_Vertical_Space(0.3);
        }
        return 1;
    }
    if (!list || level < 2)
        return 0;
    const char *line = nullptr;
    switch (f.kind) {
    case CONNECTION_WELDED:
        line =
            f.splice ? "%s%sGeschweißter Trägerstoß:╬r  " : "%s%sGeschweißter Trägeranschluss:╬r  ";
        break;
    case CONNECTION_END_PLATE:
        line = f.splice ? "%s%sTrägerstoß mit Stirnblech:╬r  " : "%s%sStirnblechanschluss:╬r  ";
        break;
    case CONNECTION_FLANGE_CLEATS:
        line = "%s%sAnschluss mit Flanschwinkeln:╬r  ";
        break;
    default:
        break;
    }
    if (line) {
        Write_Oli_Text(list, line, Oli_Line_Prefix, "");
        if (mode == 0) {
            Write_Type_Components(list, joint, f);
        } else {
            Write_Oli_Text(list, "╬tgewählte Grundkomponente(n): ");
            int written = 0;
            for (int n = 1; n <= 20; ++n) {
                // A chosen component that the joint type does not offer is left out of the line
                // without a message, such as 20 on a beam without a haunch.
                if (!((set >> (n - 1)) & 1) || !Is_Offered(f, n))
                    continue;
                // The comma depends on what was written, not on n, since skipped numbers may come
                // before the first entry.
                Write_Oli_Text(list, written ? ", %d" : " %d", n);
                ++written;
            }
            Write_Oli_Text(list, "\n");
        }
    }
    Add_Oli_Vertical_Space(0.3);
    return 0;
}
