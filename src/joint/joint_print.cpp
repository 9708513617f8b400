/*
 * Writes the input parameters of a joint to a list as German text and reports whether a profile
 * type is not allowed. Control starts in Print_Joint_Parameters, which prints the column unless
 * the joint is a beam splice, then either the cover-plate block for both beams at once or one
 * block per side present. The left indent is shared state outside these functions, so sections
 * move it in matched pairs. The check result travels by pointer and is only ever raised to 1.
 * Printing a side prepares its member first, so the geometry is passed as changeable.
 */
#include "joint/joint_print.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "joint/component_rules.h"
#include "joint/joint_check.h"
#include "joint/joint_prepare.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "material/material_print.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_print.h"

namespace {

// Indent is one running value held behind the Get and Set calls, and the list argument is not
// used. A branch that calls _In must reach _Out under the same condition, or everything printed
// afterwards stays shifted by 0.3.
void _In(FILE *) { Set_Oli_Left_Indent(Get_Oli_Left_Indent() + 0.3); }
void _Out(FILE *) {
    Set_Oli_Left_Indent(Get_Oli_Left_Indent() - 0.3);
}

// The cope of stiffeners when not given: 1.5 r rolled, 3 a / sqrt 2 welded.
double _Cope(double given, const Profile_Record *p) {
    // Sizes up to 0.1 mm count as not given, a convention used for most lengths and thicknesses
    // here.
    if (given > 0.1)
        return given;
    // The constant is 3 / sqrt 2. A rolled profile with r = 18 gives 27 mm, a welded one with a_u
    // = 5 gives about 10.6 mm. With r or a_u at zero the result is zero, and the callers then
    // leave out the cope line.
    return p->rolled ? 1.5 * p->r : 2.121320343559643 * p->a_u;
}

// Missing sizes are filled in on a copy, so the plate in the record keeps its zeros and still
// reads as not given for other code. The breadth handed back is the one printed, whether given or
// derived.
void _Stiffener_Plate(FILE *list, const Steel_Plate *plate, const Profile_Record *p, int uniform,
                      double *breadth) {
    Steel_Plate work;
    Init_Steel_Plate(&work);
    Copy_Steel_Plate(plate, &work);
    if (work.b < 0.1)
        work.b = Calc_Clear_Web_Offset(p);
    // The default length is the clear depth between the flanges: h = 300 with two 19 mm flanges
    // gives 262 mm. _Print_Column repeats this rule for the intermediate stiffeners, so the two
    // must stay alike.
    if (work.l < 0.1)
        work.l = p->h - p->t_fo - p->t_fu;
    // Callers that never refer back to the breadth pass null.
    if (breadth)
        *breadth = work.b;
    Print_Steel_Plate(&work, list, uniform ? 112 : 115, 0, "st");
}

// Completes a web plate on a copy and prints it. Thickness and breadth get defaults from the
// profile, but a missing length stays zero and only changes the print flags.
void _Web_Plate(FILE *list, const Steel_Plate *plate, const Profile_Record *p, double a_s,
                int uniform, bool beam) {
    Steel_Plate work;
    Init_Steel_Plate(&work);
    Copy_Steel_Plate(plate, &work);
    // Thickness has to be settled before the breadth, because the straight web depth below is
    // calculated with work.t.
    if (work.t < 0.1)
        work.t = p->t_w;
    if (work.b < 0.1)
        work.b = Calc_Straight_Web_Depth(p, a_s, work.t);
    unsigned flags;
    // A plate without a length drops 16 from the flags, 112 to 96 or 115 to 99. The column's plate
    // in the non-uniform case uses 3 whatever its length.
    if (uniform)
        flags = work.l > 0.1 ? 112 : 96;
    else
        flags = beam ? (work.l > 0.1 ? 115 : 99) : 3;
    Print_Steel_Plate(&work, list, flags, 0, "s");
}

// The lists are handed on without a length, so -1 has to remain the last entry. The second list
// also admits type 1 and is used for cover-plate splices only.
const int Double_T[] = {4, -1};
const int Double_T_Or_Flat[] = {4, 1, -1};

// Prints the column profile and its reinforcements. The order matters: the transverse stiffeners
// come first because the diagonal and intermediate stiffeners refer back to them by "s.
// Quersteifen" instead of repeating sizes. result is set to 1 on a refused profile type and
// otherwise left untouched, so the caller must initialise it.
void _Print_Column(Joint_Geometry *g, FILE *list, const int *groups, int *result) {
    Column_Data *c = &g->column;
    const int U = g->print_uniform_steel;
    Write_Oli_Text(list, "%s╬HParameter der Stütze\n", "");
    Print_Profile_Parameters(&c->profile, list, 0, 0, U ? 0 : 7);
    if (c->web_plates >= 1) {
        Write_Oli_Text(list, "%sVerstärkung des Profils durch %d Stegblech(e):\n", "",
                       c->web_plates);
        _In(list);
        _Web_Plate(list, &c->web_plate, &c->profile, c->a_s, U, false);
        if (c->a_s > 0.1)
            Write_Oli_Text(list, "%sSchweißnahtdicke a╬\\s╬r = %.1lf mm\n", "", c->a_s);
        _Out(list);
    }
    // Stays zero when there are no transverse stiffeners, which keeps the word "Breite" out of the
    // later references to them.
    double breadth = 0.0;
    // Worked out before the stiffener test because the diagonal and intermediate stiffener lines
    // ask for it as well.
    const double cope = _Cope(c->c_st, &c->profile);
    if (c->stiffeners >= 1) {
        Write_Oli_Text(list, "%sVerstärkung des Profils durch Quersteifen", "");
        if (c->d_st > 0.1) {
            // With beams on both sides the stiffeners belong to the larger tension and compression
            // flanges, and the inner flanges may need additional ones. The bracket opened by this
            // text stays open until those have been added.
            if (g->sides == JOINT_SIDE_BOTH) {
                Write_Oli_Text(list,
                               " (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, "
                               "d╬\\st╬r = %.1lf mm",
                               c->d_st);
                if (c->d_stu > 0.1 || c->d_sto > 0.1) {
                    Write_Oli_Text(list, ",\n%szusätzliche Stegsteifen in Höhe der inneren "
                                         "Trägerflansche",
                                   "");
                    if (c->d_sto != 0.0)
                        Write_Oli_Text(list, ", d╬\\sto╬r = %.1lf mm", c->d_sto);
                    if (c->d_stu != 0.0)
                        Write_Oli_Text(list, ", d╬\\stu╬r = %.1lf mm", c->d_stu);
                }
                // Closes the bracket in the two-sided case, with or without additional stiffeners.
                // The one-sided text below brings its own closing bracket.
                Write_Oli_Text(list, ")");
            } else {
                Write_Oli_Text(list,
                               " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, "
                               "d╬\\st╬r = %.1lf mm)",
                               c->d_st);
            }
        }
        Write_Oli_Text(list, ":\n");
        _In(list);
        // Sets breadth to the printed value, given or derived, for the references further down.
        _Stiffener_Plate(list, &c->stiffener, &c->profile, U, &breadth);
        if (cope > 0.1)
            Write_Oli_Text(list, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", "", cope);
        Write_Oli_Text(list, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm, a╬\\st,w╬r = %.1lf mm\n", "",
                       c->a_st_f, c->a_st_w);
        _Out(list);
    }
    if (c->diagonal_marker) {
        Write_Oli_Text(list,
                       "%sVerstärkung des Profils durch Diagonalsteifen (Neigung gegen die "
                       "Horizontale ║╬\\d╬r = %.2lf°):\n",
                       "", c->alpha_d);
        _In(list);
        Print_Steel_Plate(&c->diagonal, list, U ? 64 : 67, 0, "st,diag");
        // Breadth and cope are named as shared with the transverse stiffeners only if they have a
        // value; the welds are always referred back.
        Write_Oli_Text(list, "%sSchweißnähte%s%s s. Quersteifen\n", "",
                       breadth > 0.1 ? ", Breite" : "",
                       cope > 0.1 ? ", Aussparung an den Steifen" : "");
        _Out(list);
    }
    // The check runs after the profile has been printed and does not stop the output; it only
    // marks the result.
    if (_Check_Profile_Type_Allowed(&c->profile, groups, list, 0, "") != 0)
        *result = 1;
    // Counts the sides present that have intermediate stiffeners, because the layout depends on
    // it: two entries get indented lines of their own, a single one continues on the heading line.
    int Z = 0;
    for (int i = 0; i < 2; i++) {
        // side[0] is the right beam and side[1] the left one, so a joint with only a left side
        // skips index 0. The loop that prints the entries repeats this test and must select the
        // same sides.
        const bool present = !((i == 0 && g->sides == JOINT_SIDE_LEFT) ||
                               (i == 1 && g->sides == JOINT_SIDE_RIGHT));
        if (present && g->side[i].intermediate_active)
            Z++;
    }
    // The two-entry layout is kept for joints marked as two-sided, since only there does the loop
    // below name right and left.
    if (Z == 2 && g->sides != JOINT_SIDE_BOTH)
        Z = 1;
    if (Z) {
        Write_Oli_Text(list, "%sAnordnung von Zwischensteifen", "");
        // The same test on Z closes the indent after the loop, so Z must not change in between.
        if (Z == 2) {
            Write_Oli_Text(list, "\n%s", "");
            _In(list);
        } else {
            Write_Oli_Text(list, " ");
        }
        // Only decides whether "Länge" appears among the referenced sizes. It follows the default
        // of _Stiffener_Plate, so the reference points to the length printed there.
        const double length = c->stiffener.l > 0.1
                                  ? c->stiffener.l
                                  : c->profile.h - c->profile.t_fo - c->profile.t_fu;
        for (int i = 0; i < 2; i++) {
            const Beam_Side_Data *s = &g->side[i];
            const bool present = !((i == 0 && g->sides == JOINT_SIDE_LEFT) ||
                                   (i == 1 && g->sides == JOINT_SIDE_RIGHT));
            if (!present || !s->intermediate_active)
                continue;
            if (g->sides == JOINT_SIDE_BOTH)
                Write_Oli_Text(list, "%s", i == 0 ? "rechts" : "links");
            Write_Oli_Text(list, ": Achsabstand von oben d╬\\st,z╬r = %.1lf mm\n", s->d_st_z);
            Write_Oli_Text(list, "%sSchweißnähte", "");
            if (breadth > 0.1)
                Write_Oli_Text(list, ", Breite");
            // Thickness and length appear exactly one way if they have a value: as a reference to
            // the transverse stiffeners when the side has none of its own, or with their number
            // after the reference. With t_st_z = 12 "Dicke" is left out here and the 12.0 mm
            // follows below.
            if (s->t_st_z <= 0.1 && c->stiffener.t > 0.1)
                Write_Oli_Text(list, ", Dicke");
            if (s->l_st_z <= 0.1 && length > 0.1)
                Write_Oli_Text(list, ", Länge");
            if (cope > 0.1)
                Write_Oli_Text(list, ", Aussparung an den Steifen");
            Write_Oli_Text(list, " s. Quersteifen");
            if (s->t_st_z > 0.1)
                Write_Oli_Text(list, ", Dicke t╬\\st,z╬r = %.1lf mm", s->t_st_z);
            if (s->l_st_z > 0.1)
                Write_Oli_Text(list, ", Länge l╬\\st,z╬r = %.1lf mm", s->l_st_z);
            Write_Oli_Text(list, "\n");
        }
        if (Z == 2)
            _Out(list);
    }
    // The head plate is listed with the column only for corner variant 1. For variant 2 of a frame
    // corner the same t_pz is printed by _Print_Side under another symbol.
    if ((g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD) &&
        g->corner_variant == 1 && g->t_pz > 0.1) {
        Write_Oli_Text(list, "%sKopfplatte t╬\\pz╬r = %.1lf mm", "", g->t_pz);
        // Weld sizes are given only for a plate that counts in the check. One weld above 0.1 mm is
        // enough to print both.
        if (g->head_plate_effective) {
            Write_Oli_Text(list, " (statisch wirksam)");
            if (g->a_z_f > 0.1 || g->a_z_w > 0.1)
                Write_Oli_Text(list, ",  Schweißnähte a╬\\k,f╬r = %.1lf mm, a╬\\k,w╬r = %.1lf mm",
                               g->a_z_f, g->a_z_w);
        } else {
            Write_Oli_Text(list, " (statisch nicht wirksam)");
        }
        Write_Oli_Text(list, "\n");
    }
    // The factor is 180 / pi, so an angle of 0.1 rad is printed as 5.7°.
    if (g->kind == JOINT_KIND_CORNER_HEAD)
        Write_Oli_Text(list,
                       "%sNeigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = "
                       "%.1lf°\n",
                       "", Calc_Joint_Inclination_Angle(g, 0) * 57.29577951308232);
}

// Prints the bolt pattern of an end plate or of flange cleats; welded sides never come here.
// horizontal changes the edge names from top and bottom to left and right. Some fields serve both
// connection types with different meanings, so read them together with the type test around them.
void _Print_Bolts(Joint_Geometry *g, Beam_Side_Data *s, FILE *list, bool horizontal) {
    const int K = g->kind;
    // Limits the row count to 0 up to JOINT_MAX_BOLT_ROWS, because it bounds the loops over the
    // per-row arrays below. A negative count prints as no rows.
    const int n = s->bolt_rows < 0 ? 0 : std::min(s->bolt_rows, (int)JOINT_MAX_BOLT_ROWS);
    Write_Oli_Text(list, "%sSchrauben im Anschluss:\n", "");
    _In(list);
    if (s->connection_type == CONNECTION_END_PLATE) {
        // Only with four bolts per row can single rows hold fewer, so only this case lists the
        // rows one by one.
        if (s->bolts_per_row == 4) {
            bool fewer = false;
            // One row with fewer than four bolts is enough to mark the number in the heading as a
            // maximum.
            for (int k = 0; k < n; k++)
                fewer = fewer || s->bolts_in_row[k] < 4;
            Write_Oli_Text(list, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", "", n,
                           n >= 2 ? "n" : "", 4, fewer ? " (maximal):" : "");
            for (int k = 0; k < n; k++) {
                int count = s->bolts_in_row[k];
                // The word holds only the beginning, as the format adds "chrauben": "S" gives
                // "Schrauben" and "Innens" gives "Innenschrauben". bolt_kind matters only for a
                // row whose count is not 4. Kind 1 means inner bolts, kind 2 prints as 0 bolts,
                // and any other kind means outer bolts.
                const char *word = "S";
                if (count != 4) {
                    if (s->bolt_kind[k] == 1)
                        word = "Innens";
                    else if (s->bolt_kind[k] == 2)
                        count = 0;
                    else
                        word = "Außens";
                }
                if (k > 0)
                    Write_Oli_Text(list, ",  ");
                // Four rows fit on the first line and three on each further one. With eight rows
                // the breaks come before row 5 (k = 4) and row 8 (k = 7).
                if (k == 4 || (k > 4 && (k - 4) % 3 == 0))
                    Write_Oli_Text(list, "\n");
                Write_Oli_Text(list, "%sReihe %d: %d %schrauben", "", k + 1, count, word);
            }
            Write_Oli_Text(list, "\n");
        } else {
            Write_Oli_Text(list, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", "", n,
                           n >= 2 ? "n" : "", s->bolts_per_row, "");
        }
    } else {
        // Cleats have a single bolt row on the column flange. Their rows on the beam flange are
        // counted by cleat_rows and follow at the end.
        Write_Oli_Text(list, "%s1 Schraubenreihe mit %d Schrauben am Stützenflansch\n", "",
                       s->bolts_per_row);
    }
    if (g->mnv_interaction)
        Write_Oli_Text(list, "%sKomponentenmethode mit M-N-V-Interaktion des Anschlusses\n", "");
    // A distance between outer and inner bolt exists only with more than two bolts in a row. The
    // calculation method for four bolts is named for beam splices only.
    if (s->bolts_per_row > 2) {
        if (K == JOINT_KIND_BEAM_SPLICE)
            Write_Oli_Text(list, "%sBerechnungsmethode (4 Schrauben je Reihe) nach %s\n", "",
                           Get_Four_Bolt_Method_Text(g->end_plate_method));
        Write_Oli_Text(list, "%sAchsabstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm\n",
                       "", s->w_2);
    }
    const char *edge = s->connection_type == CONNECTION_END_PLATE     ? "des Stirnblechs"
                       : s->connection_type == CONNECTION_FLANGE_CLEATS ? "des Winkelprofils"
                                                                        : "des Anschlussblechs";
    Write_Oli_Text(list, "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n",
                   "", edge, s->e_2);
    // e_o has two meanings: for an end plate it is the distance from the first row to the plate
    // edge, for cleats the distance from the row to the free edge of the angle leg, printed as
    // e_1. e_u is printed for the end plate only.
    if (s->connection_type == CONNECTION_END_PLATE) {
        Write_Oli_Text(list,
                       "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) "
                       "e╬\\o╬r = %.1lf mm\n",
                       "", horizontal ? "linken (oberen)" : "oberen", "des Stirnblechs", s->e_o);
        Write_Oli_Text(list,
                       "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) "
                       "e╬\\u╬r = %.1lf mm\n",
                       "", horizontal ? "rechten (unteren)" : "unteren", "des Stirnblechs",
                       s->e_u);
    } else {
        Write_Oli_Text(list,
                       "%sAchsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien "
                       "Rand %s e╬\\1╬r = %.1lf mm\n",
                       "", "des Winkelprofils", s->e_o);
    }
    // The distance to the free end of the column makes no sense for a beam splice, and a value
    // near zero means the joint is not at the column end.
    if (K != JOINT_KIND_BEAM_SPLICE && s->e_1_column > 0.001)
        Write_Oli_Text(list,
                       "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Stütze "
                       "(Endreihe) e╬\\1╬r' = %.1lf mm\n",
                       "", s->e_1_column);
    // n rows have n - 1 gaps, so a single row gets no spacing line. p[k] is the gap between rows k
    // + 1 and k + 2.
    if (s->connection_type == CONNECTION_END_PLATE && n >= 2) {
        Write_Oli_Text(list, "%sAchsabstand der Schraubenreihen voneinander", "");
        for (int k = 0; k < n - 1; k++) {
            if (k > 0)
                Write_Oli_Text(list, ",");
            // The first line also carries the heading and takes three gaps, later lines take six.
            // Breaks therefore come before k = 3, 9, 15 and so on.
            if (k == 3 || (k > 3 && (k - 3) % 6 == 0))
                Write_Oli_Text(list, "\n%s", "");
            Write_Oli_Text(list, "  p╬\\%d-%d╬r = %.1lf mm", k + 1, k + 2, s->p[k]);
        }
        Write_Oli_Text(list, "\n");
    }
    if (s->connection_type == CONNECTION_FLANGE_CLEATS) {
        Write_Oli_Text(list, "%s%d Schraubenreihen mit je %d Schrauben am Trägerflansch\n", "",
                       s->cleat_rows, s->bolts_per_row);
        // With one row on the beam flange there is no spacing, and the edge distance is left out
        // along with it.
        if (s->cleat_rows > 1) {
            Write_Oli_Text(list,
                           "%sAchsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des "
                           "Winkels e╬\\t╬r = %.1lf mm\n",
                           "", s->e_t);
            Write_Oli_Text(list,
                           "%sAchsabstand der Schraubenreihen am Trägerflansch voneinander "
                           "p╬\\t╬r = %.1lf mm\n",
                           "", s->p_t);
        }
    }
    _Out(list);
}

// Prints the welds from top to bottom, or left to right when the joint lies horizontally. In that
// position the welds are named after the column's flanges and web instead of the beam's.
void _Print_Welds(Joint_Geometry *g, Beam_Side_Data *s, FILE *list, bool horizontal) {
    const int K = g->kind;
    // The sides clause only where the joint states it (S27 of welded splices and diagonal
    // corners); elsewhere the list does not claim one or two sides.
    int flange = -1, web = -1;
    if ((K == JOINT_KIND_BEAM_SPLICE && s->connection_type == CONNECTION_WELDED) ||
        (K == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3)) {
        // One-sided welds pass 0 and every other value of weld_sides passes 3; the -1 set above
        // remains for joints that say nothing about sides.
        flange = web = s->weld_sides == 1 ? 0 : 3;
    }
    // Only the first half of a compound word: the formats below append "flansch" or "steg".
    const char *member = horizontal ? "Stützen" : "Träger";
    Write_Oli_Text(list, "%sSchweißnähte im Anschluss:\n", "");
    _In(list);
    Write_Oli_Text(list, "%s%sflansch %s:  ", "", member, horizontal ? "links (oben)" : "oben");
    Print_Weld(&s->top_weld, flange, s->packing, list, 0);
    Write_Oli_Text(list, "%s%ssteg:  ", "", member);
    Print_Weld(&s->web_weld, web, s->packing, list, 0);
    Write_Oli_Text(list, "%s%sflansch %s:  ", "", member, horizontal ? "rechts (unten)" : "unten");
    Print_Weld(&s->bottom_weld, flange, s->packing, list, 0);
    // The share of the compression carried by contact, as the weld checks use it (at most 75 %).
    if (s->side_value_5 > 0.001)
        Write_Oli_Text(list, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n", "",
                       std::fmin(s->side_value_5, 0.75) * 100.0);
    _Out(list);
}

// Prints one side in fixed order: fasteners, beam with its haunch and reinforcements, then the
// connection with bolts, welds, ribs and a splice in the beam. It works directly on the side in
// the record, and result is only raised, as in _Print_Column.
void _Print_Side(Joint_Geometry *g, int i, FILE *list, int detail, const int *groups,
                 int *result) {
    Beam_Side_Data *s = &g->side[i];
    Beam_Member_Data *m = &s->member;
    const int K = g->kind;
    // V is the variant of a frame corner and 0 for every other kind. A corner head of variant 2
    // therefore has horizontal set while V is 0, so the two tests are not interchangeable.
    const int V = K == JOINT_KIND_FRAME_CORNER ? g->corner_variant : 0;
    const bool horizontal =
        (K == JOINT_KIND_FRAME_CORNER || K == JOINT_KIND_CORNER_HEAD) && g->corner_variant == 2;
    const int U = g->print_uniform_steel;
    if (g->sides == JOINT_SIDE_BOTH)
        Write_Oli_Text(list, "%s╬HZweiseitiger Träger-Stützenanschluss, %s\n", "",
                       i == 0 ? "rechts" : "links");
    if (s->beta_j > 0.01)
        Write_Oli_Text(list, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf\n", "", s->beta_j);
    if (s->connection_type == CONNECTION_END_PLATE ||
        s->connection_type == CONNECTION_FLANGE_CLEATS) {
        Write_Oli_Text(list, "%s╬HSchrauben\n", "");
        Print_Fastener(&s->fastener, s->thread_in_shear_plane, 0, list, 2);
        // Class 0 prints as A, 1 as B and so on. A negative class means none was chosen and the
        // line is left out.
        if (s->fastener.slip_resistant && s->slip_class >= 0)
            Write_Oli_Text(list, "%sGleitflächenklasse %c (Reibungszahl ã = %.2lf)\n", "",
                           'A' + s->slip_class, Get_Slip_Factor(s->slip_class, 0.0));
        if (s->packing) {
            Write_Oli_Text(list, "%sFutterblech (Flanschverstärkung): ", "");
            Print_Steel_Plate(&s->packing_plate, list, U ? 112 : 113, 0, "bp");
            Write_Oli_Text(list, "\n");
        }
    }
    // Must come before the member is printed, since it works out the haunch and the section at the
    // joint that are used below. Column mode is off, so the beam keeps its own profile, and with a
    // null list and messages at 0 it is asked to stay silent. The side in the record may be
    // changed from here on.
    Prepare_Member_Data(s, 0, 0, nullptr, nullptr, 0, 0);
    Write_Oli_Text(list, "%s╬HParameter des Trägers\n", "");
    Print_Profile_Parameters(&m->profile, list, 0, 0, U ? 0 : 7);
    // Height of the inclined beam measured in the joint, given in the text as h / cos of the
    // inclination: 300 mm at 10° is about 304.6 mm. It is also the first term of the total height
    // with a haunch.
    const double h_b = Calc_Inclined_Section_Height(s);
    if (m->inclined) {
        Write_Oli_Text(list, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°",
                       "", m->alpha_b);
        if (V == 1)
            Write_Oli_Text(list, "  ê  Profilhöhe im Anschluss h╬\\b╬r = h/cos(║╬\\b╬r) = %.1lf mm",
                           h_b);
        Write_Oli_Text(list, "\n");
    }
    if (m->haunched) {
        if (m->double_sided_haunch)
            Write_Oli_Text(list, "%sVoute beidseitig am Träger angeschlossen\n", "");
        Write_Oli_Text(list, "%sNeigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = %.2lf°", "",
                       m->alpha_v);
        // Both angles are measured against the horizontal, so their difference is the angle
        // between haunch and beam: 12° and 5° give 7°.
        if (m->inclined)
            Write_Oli_Text(list, "  ê  Voutenwinkel gegen den Träger ú║╬\\v╬r = %.2lf°",
                           m->alpha_v - m->alpha_b);
        Write_Oli_Text(list, "\n");
        _In(list);
        char text[160];
        // Besides returning the height, the call fills text with the wording printed after the
        // haunch length, so it has to come before that line.
        const double h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, text);
        Write_Oli_Text(list, "%sLänge der Voute L╬\\v╬r = %.1lf mm,  %s\n", "", m->L_v, text);
        // For a welded beam the haunch sizes appear only in the detailed list, for a rolled beam
        // in both.
        if (detail || m->profile.rolled) {
            Write_Oli_Text(list, "%sStegdicke t╬\\w,v╬r = %.1lf mm", "", m->t_w_v);
            Write_Oli_Text(list, ",  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm",
                           m->b_f_v, m->t_f_v);
            // A haunch cut from a rolled profile has a root radius, a welded one a weld thickness,
            // so at most one of the two is added. rolled_haunch describes the haunch, while
            // profile.rolled above describes the beam.
            if (m->rolled_haunch && m->r_v > 0.001)
                Write_Oli_Text(list, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm", m->r_v);
            if (!m->rolled_haunch && m->a_v > 0.001)
                Write_Oli_Text(list, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm", m->a_v);
            Write_Oli_Text(list, "\n");
        }
        _Out(list);
        // A haunch on both sides adds its height twice: with h_b = 300 and h_v = 150 the total is
        // 600 mm, against 450 mm for a single haunch. The formula in the text has to change
        // together with the sum.
        if (m->double_sided_haunch) {
            char twice[16];
            std::snprintf(twice, sizeof twice, "2%s", Oli_Multiplication_Dot);
            Write_Oli_Text(list, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = "
                                 "%.1lf mm\n",
                           "", twice, h_b + 2.0 * h_v);
        }
        else
            Write_Oli_Text(list, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = "
                                 "%.1lf mm\n",
                           "", "", h_b + h_v);
    }
    // Web plates of the beam are listed only for the horizontal position; in other joints the
    // column's web plates are printed by _Print_Column.
    if (m->web_plates >= 1 && horizontal) {
        Write_Oli_Text(list, "%sVerstärkung des Profils durch %d Stegblech(e):\n", "", m->web_plates);
        _In(list);
        _Web_Plate(list, &m->web_plate, &m->profile, m->a_s, U, true);
        if (m->a_s > 0.1)
            Write_Oli_Text(list, "%sSchweißnahtdicke a╬\\s╬r = %.1lf mm\n", "", m->a_s);
        _Out(list);
    }
    // Beam stiffeners need a haunch or the horizontal position to be listed, and their distance is
    // stated only for the latter.
    if (m->stiffeners >= 1 && (m->haunched || horizontal)) {
        Write_Oli_Text(list, "%sVerstärkung des Profils durch Quersteifen", "");
        if (horizontal && m->d_st > 0.1)
            Write_Oli_Text(list, " (Abstand d╬\\st╬r = %.1lf mm)", m->d_st);
        Write_Oli_Text(list, ":\n");
        _In(list);
        // No later text refers to the beam stiffener's breadth, so it is not asked for.
        _Stiffener_Plate(list, &m->stiffener, &m->profile, U, nullptr);
        const double cope = _Cope(m->c_st, &m->profile);
        if (cope > 0.1)
            Write_Oli_Text(list, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", "", cope);
        Write_Oli_Text(list, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm, a╬\\st,w╬r = %.1lf mm\n", "",
                       m->a_st_f, m->a_st_w);
        _Out(list);
    }
    // The section at the joint is listed separately only in detail and only where a haunch or an
    // inclination sets it apart from the beam's own profile.
    if (detail && (m->haunched || m->inclined)) {
        Write_Oli_Text(list, "%sIm Anschluss:  ", "");
        Print_Profile_Parameters(&m->joint_profile, list, 0, 0, 0);
    }
    if (_Check_Profile_Type_Allowed(&m->profile, groups, list, 0, "") != 0)
        *result = 1;
    if (K == JOINT_KIND_FRAME_CORNER && V == 2 && g->t_pz > 0.1)
        Write_Oli_Text(list, "%sKopfplatte t╬\\pk╬r = %.1lf mm\n", "", g->t_pz);
    Write_Oli_Text(list, "%s╬HNachweisparameter\n", "");
    const char *lying = horizontal ? " (liegend)" : "";
    if (s->connection_type == CONNECTION_END_PLATE) {
        Write_Oli_Text(list, "%sgeschraubter Stirnblechanschluss%s:\n", "", lying);
        // With a thermal layer a second plate follows, so the end plate needs a label of its own.
        if (s->thermal_layer)
            Write_Oli_Text(list, "%sStirnblech:  ", "");
        Print_Steel_Plate(&s->end_plate, list, U ? 112 : 119, 0, "p");
        if (V == 2)
            Write_Oli_Text(list, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s", "",
                           s->h_p_o, " (links)", s->h_p_u, " (rechts)");
        else
            Write_Oli_Text(list, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s", "",
                           s->h_p_o, "", s->h_p_u, "");
        // In the diagonal corner the plate's angle is taken against the vertical, as the
        // complement of the beam's inclination: 15° gives 75°.
        if (V == 3)
            Write_Oli_Text(list, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°",
                           90.0 - m->alpha_b);
        Write_Oli_Text(list, "\n");
        if (s->thermal_layer) {
            Write_Oli_Text(list, "%sthermische Trennschicht (nach Art des Kerncompactlagers der "
                                 "Calenberg Ingenieure GmbH):\n",
                           "");
            Print_Steel_Plate(&s->layer_plate, list, 112, 0, "e");
            Write_Oli_Text(list, "%sRandabstand ü╬\\e╬r = %.1lf mm", "", s->u_e);
            Write_Oli_Text(list, ",  Materialsicherheit └╬\\e╬r = %.2lf", s->gamma_e);
            if (s->layer_plate.material.E > 0.1)
                Write_Oli_Text(list, ",  Elastizitätsmodul E╬\\e╬r = %.1lf N/mm²",
                               s->layer_plate.material.E);
            // Three outcomes: 0 states that the bolt forces come from the bending resistance;
            // otherwise the preload is printed, but only for hv bolts that are not slip resistant;
            // the remaining cases add nothing. F_p_C is held in N, so 172000 prints as 172.0 kN.
            if (s->layer_bolt_forces == 0)
                Write_Oli_Text(list, ",  Schraubenkräfte aus Biegetragfähigkeit");
            else if (s->fastener.hv && !s->fastener.slip_resistant)
                Write_Oli_Text(list, ",  Vorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN",
                               s->F_p_C * 0.001);
            Write_Oli_Text(list, "\n");
        }
        _Print_Bolts(g, s, list, horizontal);
    } else if (s->connection_type == CONNECTION_FLANGE_CLEATS) {
        Write_Oli_Text(list, "%sgeschraubter Anschluss mit Flanschwinkeln:\n", "");
        Print_Profile_Parameters(&s->cleat_angle, list, 0, 0, U ? 0 : 5);
        Write_Oli_Text(list, "%sLänge der Flanschwinkel b╬\\a╬r = %.1lf mm\n", "", s->b_a);
        Write_Oli_Text(list, "%sSpalt zwischen Stützenflansch und Träger g╬\\a╬r = %.1lf mm\n", "",
                       s->g_a);
        _Print_Bolts(g, s, list, horizontal);
    } else if (s->connection_type == CONNECTION_WELDED) {
        Write_Oli_Text(list, "%sgeschweißter Anschluss%s:\n", "", lying);
        // Only a frame corner has a tension plate; at a stiffened column the plate at the
        // beam's tension flange is the column stiffener, printed with the column.
        if (K == JOINT_KIND_FRAME_CORNER && V != 3) {
            int count = 0;
            double d1 = 0.0, a_f = 0.0, a_w = 0.0;
            Steel_Plate plate;
            // Fills count, the welds and the plate. A count of zero means there is no tension
            // plate, and plate is read only after that test.
            Get_Joint_Side_Plate_A(g, i, 0, &count, &d1, &a_f, &a_w, &plate);
            if (count > 0) {
                Write_Oli_Text(list, "%sZugblech: ", "");
                Print_Steel_Plate(&plate, list, U ? 96 : 99, 0, "z");
                if (a_f > 0.1 || a_w > 0.1)
                    Write_Oli_Text(list,
                                   "%sSchweißnähte a╬\\z,f╬r = %.1lf mm, a╬\\z,w╬r = %.1lf mm\n",
                                   "", g->a_z_f, g->a_z_w);
            }
        }
        // The intermediate plate belongs to the joint rather than to the side, and its angle
        // follows the same complement rule as an end plate in the diagonal corner.
        if (K == JOINT_KIND_FRAME_CORNER && V == 3 && g->intermediate_plate.t > 0.1) {
            Write_Oli_Text(list, "%sZwischenblech: ", "");
            Print_Steel_Plate(&g->intermediate_plate, list, 112, 0, "zw");
            _In(list);
            Write_Oli_Text(list, "%sÜberstände h╬\\zw,o╬r = %.1lf mm,  h╬\\zw,u╬r = %.1lf mm", "",
                           g->h_zw_o, g->h_zw_u);
            Write_Oli_Text(list, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°",
                           90.0 - m->alpha_b);
            Write_Oli_Text(list, "\n");
            _Out(list);
        }
        // Uses the same field as the bolted case, but a welded side has no bolt row, so the
        // distance is worded from the beam's top edge.
        if (K == JOINT_KIND_BEAM_TO_COLUMN && s->e_1_column > 0.001)
            Write_Oli_Text(list,
                           "%sAbstand der Trägeroberkante zum freien Rand der Stütze (Endreihe) "
                           "e╬\\1╬r' = %.1lf mm\n",
                           "", s->e_1_column);
    }
    // Flange cleats are bolted to both parts and have no welds to list.
    if (s->connection_type == CONNECTION_WELDED || s->connection_type == CONNECTION_END_PLATE)
        _Print_Welds(g, s, list, horizontal);
    // The ending joins onto "Dreieckrippe": a beam-to-column joint reads "Dreieckrippen
    // (symmetrisch)", all other kinds have one rib at the bottom.
    if (s->rib) {
        Write_Oli_Text(list, "%sDreieckrippe%s im Anschluss:\n", "",
                       K != JOINT_KIND_BEAM_TO_COLUMN ? " (unten)" : "n (symmetrisch)");
        _In(list);
        Print_Steel_Plate(&s->rib_plate, list, U ? 112 : 113, 0, "R");
        if (s->c_R > 0.1)
            Write_Oli_Text(list, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n", "", s->c_R);
        if (s->a_R > 0.1)
            Write_Oli_Text(list, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n", "", s->a_R);
        _Out(list);
    }
    // This splice sits in the beam away from the welded corner, at the distance L_v that also
    // serves as the haunch length. Its pattern is fixed in the text at two rows of two bolts, so
    // only the distances come from the member.
    if (s->connection_type == CONNECTION_WELDED && K == JOINT_KIND_FRAME_CORNER &&
        m->end_plate_splice) {
        Write_Oli_Text(list, "%sgeschraubter Stirnblechstoß im Träger bei L╬\\p╬r = %.1lf mm:\n",
                       "", m->L_v);
        _In(list);
        Print_Steel_Plate(&m->splice_plate, list, U ? 112 : 119, 0, "p");
        Write_Oli_Text(list, "%s2 Schraubenreihen mit je 2 Schrauben:\n", "");
        Write_Oli_Text(list,
                       "%sAchsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = "
                       "%.1lf mm\n",
                       "", m->splice_e_2);
        Write_Oli_Text(list,
                       "%sAchsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs "
                       "e╬\\o╬r = %.1lf mm\n",
                       "", m->splice_e_o);
        Write_Oli_Text(list, "%sAchsabstand der Schraubenreihen voneinander p = %.1lf mm\n", "",
                       m->splice_p);
        _Out(list);
    }
}

// Prints one bolt group of a cover-plate splice. The switches lines_1 and lines_2 let a caller
// leave out the spacings along and across the tension direction, which also need more than one row
// or more than one bolt per row.
void _Print_Group(const Splice_Bolt_Group *b, FILE *list, int uniform_fastener, bool lines_1,
                  bool lines_2) {
    Write_Oli_Text(list, "%s%s in der Scherfuge\n", "", b->thread_in_shear_plane ? "Gewinde" : "Schaft");
    // With a uniform fastener the bolt is not repeated for each group. The thread position has
    // just been printed, so -1 is passed in its place.
    if (!uniform_fastener)
        Print_Fastener(&b->fastener, -1, 0, list, 2);
    Write_Oli_Text(list,
                   "%sAchsabstände der Schrauben quer zum Zugrand e╬\\2╬r = %.1lf mm, e╬\\22╬r = "
                   "%.1lf mm\n",
                   "", b->e2, b->e22);
    Write_Oli_Text(list,
                   "%sAchsabstände der Schrauben zum Zugrand e╬\\1╬r = %.1lf mm, e╬\\11╬r = %.1lf "
                   "mm\n",
                   "", b->e1, b->e11);
    if (lines_1 && b->row_count > 1)
        Write_Oli_Text(list, "%sAchsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = %.1lf mm\n",
                       "", b->p1);
    if (lines_2 && b->bolts_per_row > 1)
        Write_Oli_Text(list,
                       "%sAchsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = %.1lf "
                       "mm\n",
                       "", b->p2);
}

// Equal groups left and right are printed once without a side name, otherwise one after the other.
// For a flange the counts apply to each flange half, which only the wording shows; the format
// strings of a pair must take the same arguments.
void _Print_Bolt_Groups(const Splice_Plate_Set *set, FILE *list, int uniform_fastener,
                        bool flange) {
    const bool same = Compare_Splice_Bolt_Group(&set->left_bolts, &set->right_bolts);
    if (same) {
        Write_Oli_Text(list, flange ? "%s%d x %d Schrauben je Gurthälfte\n" : "%s%d x %d Schrauben\n",
                       "", set->left_bolts.row_count, set->left_bolts.bolts_per_row);
        _Print_Group(&set->left_bolts, list, uniform_fastener, true, true);
    } else {
        for (int side = 0; side < 2; side++) {
            const Splice_Bolt_Group *b = side == 0 ? &set->left_bolts : &set->right_bolts;
            Write_Oli_Text(list, flange ? "%s%s: %d x %d Schrauben je Gurthälfte\n"
                                        : "%s%s: %d x %d Schrauben\n",
                           "", side == 0 ? "links" : "rechts", b->row_count, b->bolts_per_row);
            _Print_Group(b, list, uniform_fastener, true, true);
        }
    }
    // The distance across the splice belongs to the plate set, not to a group, so it is printed
    // once after both.
    Write_Oli_Text(list,
                   "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n",
                   "", set->w1);
    if (flange)
        Write_Oli_Text(list,
                       "%smittiger Achsabstand der Schraubenreihen quer zur Zugrichtung w╬\\2╬r = "
                       "%.1lf mm\n",
                       "", set->w2);
}

// Bolts are needed on both sides of the splice. If one group has no rows or no bolts per row, the
// whole bolt section is left out.
bool _Has_Bolts(const Splice_Plate_Set *set) {
    return set->left_bolts.row_count > 0 && set->left_bolts.bolts_per_row > 0 &&
           set->right_bolts.row_count > 0 && set->right_bolts.bolts_per_row > 0;
}

// Prints the plates and bolts of one flange. The caller tests for the outer plate first; the inner
// plates are optional. where appears in both headings and may name both flanges at once.
void _Print_Flange_Set(const Splice_Plate_Set *set, FILE *list, int U, int uniform_fastener,
                       const char *where) {
    Write_Oli_Text(list, "%sLaschen am %s:\n", "", where);
    _In(list);
    Write_Oli_Text(list, "%sAußenlasche: ", "");
    Print_Steel_Plate(&set->outer_plate, list, U ? 112 : 113, 0, "");
    if (set->has_inner_plates) {
        Write_Oli_Text(list, "%sInnenlasche: ", "");
        Print_Steel_Plate(&set->inner_plate, list, U ? 112 : 113, 0, "");
    }
    _Out(list);
    if (_Has_Bolts(set)) {
        Write_Oli_Text(list, "%sSchrauben im %s:\n", "", where);
        _In(list);
        _Print_Bolt_Groups(set, list, uniform_fastener, true);
        _Out(list);
    }
}

// Prints the plates in the order top flange, bottom flange, web, although the web set lies between
// the flanges in the array. A set without an outer plate is skipped together with its bolts.
void _Print_Cover_Plates(Joint_Geometry *g, FILE *list, int detail) {
    const int U = g->print_uniform_steel;
    const int F = g->print_uniform_fastener;
    Write_Oli_Text(list, "%sgeschraubter Laschenanschluss:\n", "");
    if (g->delta_s > 0.1)
        Write_Oli_Text(list, "%sSpalt zwischen den Trägern ús = %.1lf mm\n", "", g->delta_s);
    const Profile_Record *b1 = &g->side[0].member.profile;
    const Profile_Record *b2 = &g->side[1].member.profile;
    // Turns the stored offset into one between the top edges by adding the difference of z_s. With
    // height_offset = 0 and z_s of 150 and 100 the top edges differ by 50 mm. The sign is kept in
    // the printed value; only the test uses the absolute amount.
    const double offset = g->height_offset + b1->z_s - b2->z_s;
    if (std::fabs(offset) > 0.1)
        Write_Oli_Text(list, "%sHöhenversatz der Trägeroberkanten úz╬\\Tr╬r = %.1lf mm\n", "",
                       offset);
    if (g->contact_compression)
        Write_Oli_Text(list, "%sDruckkraftübertragung über Kontakt\n", "");
    const Splice_Plate_Set *top = &g->splice[0];
    const Splice_Plate_Set *web = &g->splice[1];
    const Splice_Plate_Set *bottom = &g->splice[2];
    // Equal flange sets share one block headed "Ober- und Untergurt", and the bottom block is then
    // skipped. A detailed list always keeps them apart.
    const bool merged = !detail && Compare_Splice_Plate_Set(top, bottom);
    if (top->has_outer_plate)
        _Print_Flange_Set(top, list, U, F, merged ? "Ober- und Untergurt" : "Obergurt");
    if (bottom->has_outer_plate && !merged)
        _Print_Flange_Set(bottom, list, U, F, "Untergurt");
    if (web->has_outer_plate) {
        // A profile of type 1 is named as a whole beam here, since the text speaks of a web only
        // for the other types.
        const char *where = b1->type == 1 ? "Träger" : "Steg";
        Write_Oli_Text(list, "%sLaschen am %s:\n", "", where);
        _In(list);
        Write_Oli_Text(list, "%s2 Laschen: ", "");
        Print_Steel_Plate(&web->outer_plate, list, U ? 112 : 113, 0, "");
        Write_Oli_Text(list,
                       "%sAbstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = %.1lf mm",
                       "", g->delta_z_Lw);
        // Positions 1 and 2 explain how the plates were centred; any other value leaves the
        // distance without a remark.
        if (g->cover_plate_position == 1)
            Write_Oli_Text(list, " (Laschen mittig bzgl. der Systemlinie)");
        else if (g->cover_plate_position == 2)
            Write_Oli_Text(list, " (Laschen mittig bzgl. des %s)",
                           Is_Profile_Type_In_Group(4, b1->type) ? "Stegs" : "Trägers");
        Write_Oli_Text(list, "\n");
        if (web->chamfered_edges)
            Write_Oli_Text(list, "%sLaschenkanten ggf. profilfolgend abgefast\n", "");
        _Out(list);
        if (_Has_Bolts(web)) {
            Write_Oli_Text(list, "%sSchrauben im %s:\n", "", where);
            _In(list);
            _Print_Bolt_Groups(web, list, F, false);
            _Out(list);
        }
    }
}

} // namespace

// Entry point. Returns 1 if a printed profile has a type that is not allowed, otherwise 0, also
// when the geometry or the list is null. A refused type does not stop the printing, so the list is
// complete in both cases.
int Print_Joint_Parameters(Joint_Geometry *g, FILE *list, int detail) {
    if (!g || !list)
        return 0;
    int result = 0;
    // The connection type of side[0] alone decides for the whole splice.
    const bool cover = g->kind == JOINT_KIND_BEAM_SPLICE &&
                       g->side[0].connection_type == CONNECTION_COVER_PLATES;
    const int *groups = cover ? Double_T_Or_Flat : Double_T;
    if (g->kind != JOINT_KIND_BEAM_SPLICE)
        _Print_Column(g, list, groups, &result);
    if (cover) {
        const int U = g->print_uniform_steel;
        Write_Oli_Text(list, "%s╬HTräger\n", "");
        Profile_Record *b1 = &g->side[0].member.profile;
        Profile_Record *b2 = &g->side[1].member.profile;
        // Equal beams are printed and checked once, without a side name. In a splice side[0] is
        // the left beam, whereas at a column side[0] is the right one.
        if (!Compare_Profile_Record(b1, b2)) {
            Write_Oli_Text(list, "%slinks: ", "");
            Print_Profile_Parameters(b1, list, 0, 0, U ? 0 : 7);
            Write_Oli_Text(list, "%srechts: ", "");
            if (_Check_Profile_Type_Allowed(b1, groups, list, 0, "") != 0)
                result = 1;
        }
        // Reached in both cases: it either completes the line begun with "rechts:" or stands for
        // both equal beams.
        Print_Profile_Parameters(b2, list, 0, 0, U ? 0 : 7);
        if (_Check_Profile_Type_Allowed(b2, groups, list, 0, "") != 0)
            result = 1;
        Write_Oli_Text(list, "%s╬HNachweisparameter\n", "");
        _Print_Cover_Plates(g, list, detail);
        // Cover plates join both beams in one block, so the loop over single sides below must not
        // run for them.
        return result;
    }
    for (int i = 0; i < 2; i++) {
        // The same rule as in _Print_Column: index 0 is skipped for a left-only joint, index 1 for
        // a right-only one.
        if ((i == 0 && g->sides == JOINT_SIDE_LEFT) || (i == 1 && g->sides == JOINT_SIDE_RIGHT))
            continue;
        _Print_Side(g, i, list, detail, groups, &result);
    }
    return result;
}
