// Cover-plate splice check of one load case. Each beam is verified on its own: net-section
// stresses, load sharing, flanges, web, section at the cut, then its governing value. A
// beam's results lie in the block of the other connection. The beam's governing value, with
// the section at the cut taken in, is stored as that block's U_splice and folded into the
// load case's U_max, so a failed or not computable splice decides the verdict.
#include "jointcheck/splice_check.h"

#include <cmath>
#include <cstring>

#include "jointcheck/section_at_cut_splice.h"
#include "jointcheck/splice_flange.h"
#include "jointcheck/splice_internal.h"
#include "jointcheck/splice_web.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "profile/profile_prepare.h"

// The splice's headings stand at the joint checks' current chapter level.
int _Splice_Chapter_Level(void) {
    // The level is read at each call because Check_Splice_Plates raises Chapter_Level while a
    // beam's chapter is open. Headings written inside a beam therefore land one level deeper than
    // the closing result.
    return Chapter_Level;
}

// Check_Splice_Plates does not call this itself, so a caller that needs the flange and web tables
// reset has to do it.
void Reset_Splice_Check_State(void) {
    Reset_Splice_Flange_Tables();
    Reset_Splice_Web_Tables();
}

namespace {

// A utilisation of exactly 1.0 still passes. The value -1 for not computable would pass as well,
// so both callers rule it out before they print the mark.
const char *_Mark(double u) {
    return u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

// The governing rule of the splice: a larger value or a not computable one replaces the
// current value; once the current value is not computable it stays.
void _Take(double *current, const char **name, double value, const char *value_name) {
    // The limit -0.1 instead of 0 keeps a tiny negative rounding error from being read as not
    // computable.
    if (*current < -0.1)
        return;
    // Starting from 0.60, the values 0.85, -1 and 1.20 give 0.85, then -1, and 1.20 is ignored. An
    // equal value does not replace the current one, so the first of two equal items keeps its
    // name.
    if (value > *current || value < -0.1) {
        *current = value < -0.1 ? -1.0 : value;
        if (name)
            *name = value_name;
    }
}

// One candidate for the governing value: a utilisation, negative when it is not computable, and
// the text that names it in the list. The order of items in an array decides between equal values.
struct Walk_Item {
    double value;
    const char *name;
};

// Folds the items with _Take and returns the governing value, or -1 as soon as one item is not
// computable; name then points to that item. If no value is above zero, the result is 0 with an
// empty name.
double _Walk(const Walk_Item *items, int count, const char **name) {
    double value = 0.0;
    *name = "";
    for (int i = 0; i < count && value >= -0.1; i++)
        _Take(&value, name, items[i].value, items[i].name);
    return value;
}

} // namespace

// Works in two stages: U_beam holds the flange and web result without the section at the cut,
// while U_splice and U_max receive the value with it. The not_computable flag forces -1 without
// looking at the part values. Values are stored before the list is tested, so they do not depend
// on printing.
void _Govern_Splice_Beam(Splice_Beam_State *st, Load_Case_Result *result, int not_computable,
                         int *splice_result, int single_side) {
    Splice_Result *a = &st->block->splice;
    const char *name = "";
    if (not_computable) {
        a->U_beam = -1.0;
    } else {
        const bool flat = st->flat_bar;
        const Walk_Item upper[5] = {{a->fo_U_outer_plate, "Obergurt - Außenlasche"},
                                    {a->fo_U_inner_plates, "Obergurt - Innenlaschen"},
                                    {a->fo_U_bolt_shear, "Obergurt - Schrauben (Abscheren)"},
                                    {a->fo_U_bearing, "Obergurt - Schrauben (Lochleibung)"},
                                    {a->fo_U_stress_max, "Obergurt - Spannungen"}};
        const Walk_Item lower[5] = {{a->fu_U_outer_plate, "Untergurt - Außenlasche"},
                                    {a->fu_U_inner_plates, "Untergurt - Innenlaschen"},
                                    {a->fu_U_bolt_shear, "Untergurt - Schrauben (Abscheren)"},
                                    {a->fu_U_bearing, "Untergurt - Schrauben (Lochleibung)"},
                                    {a->fu_U_stress_max, "Untergurt - Spannungen"}};
        const Walk_Item web[4] = {
            {a->w_U_plate, flat ? "Laschen" : "Steg - Laschen"},
            {a->w_U_bolt_shear, flat ? "Schrauben (Abscheren)" : "Steg - Schrauben (Abscheren)"},
            {a->w_U_bearing, flat ? "Schrauben (Lochleibung)" : "Steg - Schrauben (Lochleibung)"},
            {a->w_U_stress_max, flat ? "Spannungen" : "Steg - Spannungen"}};
        const char *upper_name, *lower_name, *web_name;
        a->fo_U_gov = _Walk(upper, 5, &upper_name);
        a->fu_U_gov = _Walk(lower, 5, &lower_name);
        a->w_U_gov = _Walk(web, 4, &web_name);
        // The winner of each part is passed on with its own name, so the final name tells the
        // exact check and not just the part. With 0.72, 0.65 and 0.80 the web's winning item is
        // named.
        const Walk_Item beam[3] = {
            {a->fo_U_gov, upper_name}, {a->fu_U_gov, lower_name}, {a->w_U_gov, web_name}};
        a->U_beam = _Walk(beam, 3, &name);
    }
    // The beam's value for the verdict: the section at the cut taken in.
    double U = a->U_beam;
    // A beam that is already not computable stays so, which is why the values at the cut are not
    // looked at in this case.
    if (U < -0.1)
        *splice_result = 1;
    else {
        _Take(&U, &name, a->U_sigma_cut_moved, "Querschnitt - Spannungen");
        _Take(&U, &name, a->U_ct_cut_moved, "Querschnitt - c/t-Wert");
    }
    st->block->U_splice = U;
    Fold_Governing_Value(&result->U_max, U < -0.1 ? -1.0 : U);
    // Taking in the section at the cut can turn a computable beam value into -1, so the test is
    // needed again after it.
    if (U < -0.1)
        *splice_result = 1;

    FILE *list = st->list;
    if (!list)
        return;
    if (st->texts) {
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        Write_Chapter_Heading(list, _Splice_Chapter_Level(), "Nachweisergebnis");
        Add_Oli_Vertical_Space(0.3);
    }
    if (*splice_result == 0 && U >= -0.1) {
        Write_Oli_Text(list, "%s%sMaximale Ausnutzung╬r:  max U╬\\%s╬r = %.3lf  %s  1  %s\n",
                       Oli_Line_Prefix, st->detail == 0 ? "╬_╬H" : "",
                       single_side     ? ""
                       : st->beam == 1 ? "rechts"
                                       : "links",
                       U, Get_Comparison_Sign(U, 1.0), _Mark(U));
        // The name is empty when no utilisation was above zero; the line is then left out.
        if (st->texts && name[0])
            Write_Oli_Text(list, "%s╬S%s\n", Oli_Line_Prefix, Get_Violet_Text(name));
    } else {
        Write_Calculation_Error_Line(list, "");
    }
}

// Written only when no beam failed, from detail 1 on and for a load case index of at least 0. The
// index counts from zero and is printed plus one.
void _Write_Splice_Closing_Result(const Load_Case_Result *result, FILE *list, int load_case,
                                  int detail, int splice_result) {
    if (splice_result != 0 || !list || load_case < 0 || detail < 1)
        return;
    // Left beam (results in the first block), then the right beam.
    double U = 0.0;
    for (int b = 0; b < 2; b++) {
        const Splice_Result *a = &result->side[b].splice;
        // U_beam does not contain the section at the cut, so the two moved values have to be
        // folded in here once more.
        _Take(&U, nullptr, a->U_beam, "");
        _Take(&U, nullptr, a->U_sigma_cut_moved, "");
        _Take(&U, nullptr, a->U_ct_cut_moved, "");
    }
    Close_Oli_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    Write_Chapter_Heading(list, _Splice_Chapter_Level(), "Nachweisergebnis gesamt");
    Add_Oli_Vertical_Space(0.3);
    if (U > 0.001)
        Write_Oli_Text(list, "%sMaximale Ausnutzung:  max U╬\\Lf%d╬r = %.3lf  %s  1  %s\n",
                       Oli_Line_Prefix, load_case + 1, U, Get_Comparison_Sign(U, 1.0), _Mark(U));
    else if (U < -0.1)
        Write_Calculation_Error_Line(list, "");
}

// Needs the design forces of both sides in result before the call. Returns 0 when every beam
// looked at could be computed, otherwise 1; a utilisation above 1 is still a 0. load_case serves
// only the closing result line.
int Check_Splice_Plates(const Joint_Record *joint, int load_case, Load_Case_Result *result,
                        FILE *list, int message_boxes) {
    if (!joint || !result)
        return 1;
    // A working copy whose beam profiles carry their section values (a record read from a
    // text may hold the dimensions only). Shallow: it only reads what the record owns.
    Joint_Record work = *joint;
    // The negated comparison also catches an area that is not a number. Only the profiles in the
    // working copy are completed; the caller's record stays as it was.
    for (Beam_Side_Data &s : work.geometry.side)
        if (!(s.member.profile.A > 0.001))
            Prepare_Profile(&s.member.profile, nullptr, 0, "");
    // From here on every pointer taken from joint, such as the profiles and bolt groups in the
    // beam state, leads into the local copy and is valid only until this function returns.
    joint = &work;
    const Joint_Geometry *g = &joint->geometry;
    const Output_Options *o = &joint->options;
    const int detail = o->result_detail;
    const bool texts = list && detail >= 1;
    const Profile_Record *left = &g->side[0].member.profile;
    const Profile_Record *right = &g->side[1].member.profile;
    const bool flat = left->type == 1;
    const bool by_plates = _Splice_Shares_By_Plates(joint);
    const char *red = Get_Red_Exclamation_Mark();

    if (list && !flat)
        Write_Oli_Text(list, "%sLastaufteilung auf die Laschen über die %ssteifigkeiten\n",
                       Oli_Line_Prefix, by_plates ? "Laschen" : "Profil");
    const double dz = g->height_offset;
    bool single_side = false;
    if (std::fabs(dz) > 0.001) {
        if (texts)
            Write_Oli_Text(list,
                           "%sDas Versatzmoment beträgt úM╬\\y,Ed╬r = N╬\\Ed╬r%súz╬\\s╬r = %.2lf "
                           "kNm  mit úz╬\\s╬r = %.1lf mm.\n",
                           Oli_Line_Prefix, Oli_Multiplication_Dot,
                           (result->side[0].M_d - result->side[1].M_d) * 1e-6, dz);
        if (list)
            Write_Oli_Text(list, "%sDie Laschen werden für%s links und rechts bemessen %s\n",
                           Oli_Line_Prefix,
                           flat ? " die Schnittgrößen in den Trägern"
                                : " die Teilschnittgrößen im Flansch/Steg der Träger",
                           Get_Blue_Exclamation_Mark());
    } else {
        // One beam can stand for both only if the profiles and the bolt groups of all three splice
        // positions agree. The first difference ends the comparison, and both beams are then
        // verified in chapters of their own.
        bool same = Compare_Profile_Record(left, right) == 1;
        for (int k = 0; k < 3 && same; k++)
            same =
                Compare_Splice_Bolt_Group(&g->splice[k].left_bolts, &g->splice[k].right_bolts) == 1;
        single_side = same;
        if (single_side && texts)
            Write_Oli_Text(list, "%sEs wird nur eine Trägerseite betrachtet.\n", Oli_Line_Prefix);
    }
    if (!g->splice[0].has_outer_plate && !g->splice[1].has_outer_plate &&
        !g->splice[2].has_outer_plate) {
        Write_Oli_Text(list, "%skeine Laschen vorhanden  ê  kein Nachweis %s\n", Oli_Line_Prefix,
                       red);
        return 1;
    }
    const bool chapters = !single_side;

    // Shared by both beams and never set back: one beam that is not computable makes the whole
    // call return 1 and suppresses the closing result.
    int splice_result = 0;
    bool right_skipped = false, both_verified = true;
    // The right beam (1) comes first because the decision about the left one depends on whether
    // the right one was skipped.
    for (int beam = 1; beam >= 0; beam--) {
        // The indices cross here. For the right beam the profile comes from geometry side 1, the
        // forces from result side 0, and the results go to result side 1; for the left beam it is
        // the other way round.
        const Side_Result *forces = &result->side[beam == 1 ? 0 : 1];
        Side_Result *block = &result->side[beam == 1 ? 1 : 0];
        if (single_side) {
            // Only the sign of the product counts. With 50 kNm and 20 kN on the right it is
            // positive, so the right beam is skipped and the left one verified. With -50 kNm and
            // 20 kN the right beam is verified, and the left one is dropped if its own product is
            // negative too. A product of zero skips neither.
            const double MV = forces->M_d * forces->V_d;
            // The mirror image of a verified right beam needs no check of its own; after a
            // skipped right beam the left one is verified in any case.
            if (beam == 1 && MV > 0.0) {
                right_skipped = true;
                both_verified = false;
                continue;
            }
            if (beam == 0 && MV < 0.0 && !right_skipped) {
                both_verified = false;
                break;
            }
            if (texts) {
                Add_Oli_Vertical_Space(0.3);
                Write_Oli_Text(list, "%s╬_Träger %s\n", Oli_Line_Prefix,
                               beam == 1 ? "rechts" : "links");
            }
        }
        // Skipped beams have left the loop before this point, so the level is raised only for a
        // beam that also reaches the matching decrement at the end of the loop body.
        if (chapters && list) {
            if (beam == 0)
                Add_Oli_Vertical_Space(0.3);
            Close_Oli_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0f);
            Write_Chapter_Heading_Marked(list, Chapter_Level, 16, "%sTräger %s", Oli_Line_Prefix,
                                         beam == 1 ? "rechts" : "links");
            // Must be undone under the same condition at the end of the loop body. That is why the
            // steps below record a failure in failed instead of returning.
            Chapter_Level++;
            Add_Oli_Vertical_Space(0.3);
        }

        Splice_Beam_State st = {};
        st.joint = joint;
        st.geometry = g;
        st.beam = beam;
        st.profile = beam == 1 ? right : left;
        for (int k = 0; k < 3; k++)
            st.bolts[k] = beam == 1 ? &g->splice[k].right_bolts : &g->splice[k].left_bolts;
        st.forces = forces;
        st.block = block;
        st.gamma_M0 = joint->factors.gamma_M0;
        st.gamma_M2 = joint->factors.gamma_M2;
        st.gamma_M3 = joint->factors.gamma_M3;
        st.utilisation = _Splice_Forms_Utilisations(joint) ? 1 : 0;
        st.list = list;
        st.detail = detail;
        st.texts = texts;
        st.full_texts = list && detail >= 2;
        st.sketches = o->print_sketches && detail >= 1;
        st.point_section = o->print_intermediate_results;
        st.input_note = o->print_graphics;
        st.message_boxes = message_boxes;
        st.flat_bar = flat;
        // Clears what an earlier calculation left in the block. Zero is neutral in _Take, so a
        // part that is not checked below cannot govern.
        memset(&block->splice, 0, sizeof block->splice);
        block->U_splice = 0.0;

        // Forces below 10 N or 0.01 kNm count as none.
        st.N_Ed = std::fabs(forces->N_d) * 0.001 < 0.01 ? 0.0 : -forces->N_d;
        // Axial force and moment change sign here, the shear force does not. N_d = -120000 N
        // becomes N_Ed = +120000 N, while 8 N gives 0.008 kN and is set to zero.
        st.M_Ed = std::fabs(forces->M_d) * 1e-6 < 0.01 ? 0.0 : -forces->M_d;
        st.V_Ed = forces->V_d;

        bool failed = false;
        if (texts && st.point_section) {
            Close_Oli_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0f);
            Write_Chapter_Heading(list, Chapter_Level, "Elastische Spannungen am Nettoquerschnitt");
            Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(list, "%sN╬\\Ed╬r = %.2lf kN", Oli_Line_Prefix, st.N_Ed * 0.001);
            if (std::fabs(st.M_Ed) > 0.001)
                Write_Oli_Text(list, ",  M╬\\y,Ed╬r = %.2lf kNm", st.M_Ed * 1e-6);
            Write_Oli_Text(list, "\n");
        }
        // Fills the stresses that decide on contact and enter the flange checks, so it has to come
        // before both.
        if (Calc_Splice_Net_Section(g, beam, st.stresses, st.N_Ed, st.M_Ed, 0, list, detail,
                                    st.point_section) != 0) {
            Write_Oli_Text(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Oli_Line_Prefix,
                           red);
            failed = true;
        }
        if (texts && st.point_section)
            Add_Oli_Vertical_Space(0.3);
        if (!failed) {
            const bool contact = g->contact_compression != 0;
            // With contact a compressed flange passes its force through the profile's flange.
            st.upper_by_contact = contact && st.stresses[1] < -0.001;
            st.lower_by_contact = contact && st.stresses[2] < -0.001;
            // A flange without plates takes part only when it is compressed and contact is
            // allowed. Both flags must be set before the loads are shared, since the sharing sees
            // them through the beam state.
            st.upper_takes_part = g->splice[0].has_outer_plate || st.upper_by_contact;
            st.lower_takes_part = g->splice[2].has_outer_plate || st.lower_by_contact;
            failed = _Share_Splice_Loads(&st) != 0;
        }
        // The flange number is the splice index plus one: 1 is the upper flange with splice 0, 3
        // the lower one with splice 2. Number 2, the web, is handled separately below.
        for (int flange = 1; !failed && flange <= 3; flange += 2) {
            if (!(flange == 1 ? st.upper_takes_part : st.lower_takes_part))
                continue;
            if (Calc_Splice_Flange_Forces(g, st.stresses, result, st.gamma_M0, st.gamma_M2,
                                          st.gamma_M3, beam, flange, list, detail, st.sketches,
                                          st.input_note, st.point_section) != 0)
                failed = true;
        }
        Splice_Result *a = &block->splice;
        // Runs after the flange calculation so that plate and bolt values set there are dropped.
        // The flange stress utilisations are not touched and can still govern.
        if (!st.utilisation) {
            a->fo_U_outer_plate = a->fo_U_inner_plates = a->fo_U_bolt_shear = a->fo_U_bearing = 0.0;
            a->fu_U_outer_plate = a->fu_U_inner_plates = a->fu_U_bolt_shear = a->fu_U_bearing = 0.0;
        }
        if (!failed && g->splice[1].has_outer_plate &&
            (std::fabs(a->N_w) >= 0.001 || std::fabs(a->M_y_w) >= 0.001 ||
             std::fabs(a->V_z_w) >= 0.001)) {
            // A result of 1 ends the web check at once. With 2 the bolts are still checked before
            // the beam counts as failed, so the bolt call must stay on the left of the or.
            const int web = _Check_Splice_Web(&st);
            if (web == 1)
                failed = true;
            else if (_Check_Splice_Web_Bolts(&st) != 0 || web == 2)
                failed = true;
        }
        if (!failed && _Splice_Checks_Cut(joint) && joint->loaded_case_count > 0) {
            // Carries the moment over half of delta_s with the unturned forces: 40 kNm and 60 kN
            // with 20 mm give 40000000 + 60000 * 10 = 40600000 Nmm, or 40.6 kNm.
            const double M_cut = forces->M_d + forces->V_d * g->delta_s / 2.0;
            a->M_cut = std::fabs(M_cut) < 0.001 ? 0.0 : M_cut;
            if (list && detail == 0)
                Add_Oli_Vertical_Space(0.3);
            const int cut = Check_Section_At_Cut(joint, beam, result, list, detail);
            // The governing value and the closing result read only the moved fields. The originals
            // are set back to zero after the copy, so the order of these lines matters.
            a->U_sigma_cut_moved = a->U_sigma_cut;
            a->U_ct_cut_moved = a->U_ct_cut;
            a->U_sigma_cut = a->U_ct_cut = a->M_cut = 0.0;
            if (cut != 0)
                failed = true;
        }
        if (failed && !(a->U_beam < -0.1))
            a->U_beam = -1.0;
        // Called after a failure as well, because this is where -1 reaches U_splice and U_max and
        // the return value becomes 1.
        _Govern_Splice_Beam(&st, result, failed ? 1 : 0, &splice_result, single_side ? 1 : 0);
        if (chapters && list) {
            Close_Oli_Paragraph(list);
            OLI_setBookmark(list, 17, nullptr);
            Chapter_Level--;
        }
    }
    // A single beam has already printed its own result, so a total is formed only when both beams
    // were verified in their own chapters. The level is back at its outer value by now.
    if (!single_side && both_verified)
        _Write_Splice_Closing_Result(result, list, load_case, detail, splice_result);
    return splice_result;
}
