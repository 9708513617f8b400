/*
 * Checks the input of a steel joint and completes it in place, so that the calculation finds
 * consistent data. Check_Joint_Data first forces the input into what the joint kind allows, then
 * handles the column or the cover plates, the beam sides, the column's stiffener levels and
 * finally the bolt arrangement. The steps share one Check_Run, which carries the list, the message
 * flag and the collected error. Their order matters, because later steps read lengths, edge
 * distances and flags that earlier ones have written into the joint.
 */
#include "joint/joint_check.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <initializer_list>

#include "fastener/fastener_prepare.h"
#include "joint/component_rules.h"
#include "joint/joint_prepare.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "joint/splice_geometry.h"
#include "material/ec3_grades.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_prepare.h"
#include "widgets/message.h"

namespace {

// One run of the check: where findings go and what was found.
struct Check_Run {
    // May be null, in which case nothing is listed while the values are still derived and checked.
    FILE *list;
    // Above 0 the heading and the ok lines are written, above 1 also the length of the diagonal
    // stiffener.
    int detail;
    int messages;
    // 0 or 1. Steps only raise it, except _Check_Side, which clears it for its own use and merges
    // the old value back.
    int result;
};

void _Clamp(double *value, double low, double high) {
    if (*value < low)
        *value = low;
    if (*value > high)
        *value = high;
}

// Index 0 is the right side and index 1 the left one. A joint set to one side excludes the other
// index, and any other setting uses both.
bool _Side_Used(const Joint_Geometry *g, int i) {
    return !((i == 0 && g->sides == JOINT_SIDE_LEFT) || (i == 1 && g->sides == JOINT_SIDE_RIGHT));
}

// Stiffener plates thinner than 2.5 mm count as an input slip: no stiffeners.
void _Beam_Stiffener_Rule(Beam_Side_Data *s) {
    // A thickness of 0 is not caught here, so stiffeners without a thickness stay. The comparison
    // relies on the order of the CONNECTION_ constants, as several below do.
    if (s->connection_type <= CONNECTION_FLANGE_CLEATS && Is_Between_Limits(s->member.stiffener.t))
        s->member.stiffeners = 0;
}

// Intermediate stiffeners remain only beside column stiffeners, without column web plates and with
// a side setting of at most 1. Otherwise their number is set to 0, which switches off the later
// steps for them.
void _Intermediate_Stiffener_Rule(const Joint_Geometry *g, Beam_Side_Data *s) {
    if (!(g->column.stiffeners != 0 && g->column.web_plates == 0 && g->sides <= 1))
        s->intermediate_stiffeners = 0;
}

// Runs before anything is prepared or checked and overwrites input that the joint kind does not
// allow, without a finding. Later steps rely on it: they test kind, variant and connection type
// and do not ask again whether the combination makes sense.
void _Normalize_By_Kind(Joint_Geometry *g, int model) {
    if (g->group_reference == 1)
        g->group_reference = 2;
    switch (g->kind) {
    case JOINT_KIND_BEAM_SPLICE: {
        Beam_Side_Data *s = &g->side[0];
        // A splice is described by side 0 alone. With cover plates side 1 still holds the second
        // beam, which Check_Joint_Data and _Check_Side treat separately.
        g->sides = JOINT_SIDE_RIGHT;
        s->member.end_plate_splice = 0;
        _Clamp(&s->member.alpha_b, -70.0, 70.0);
        s->rib = 0;
        // Has to come before the test for end plates below, so that a converted side also loses
        // its intermediate plate.
        if (s->connection_type == CONNECTION_FLANGE_CLEATS)
            s->connection_type = CONNECTION_END_PLATE;
        if (s->connection_type == CONNECTION_COVER_PLATES) {
            s->member.web_plates = 0;
            s->member.stiffeners = 0;
            s->member.alpha_v = 0.0;
            s->member.alpha_b = 0.0;
            g->intermediate_plate.t = 0.0;
        }
        if (s->connection_type == CONNECTION_END_PLATE)
            g->intermediate_plate.t = 0.0;
        _Beam_Stiffener_Rule(s);
        s->beta_j = 0.0;
        break;
    }
    case JOINT_KIND_BEAM_TO_COLUMN:
        if (g->column.stiffeners > 1)
            g->column.stiffeners = 1;
        for (int i = 0; i < 2; i++) {
            if (!_Side_Used(g, i))
                continue;
            Beam_Side_Data *s = &g->side[i];
            s->member.end_plate_splice = 0;
            _Clamp(&s->member.alpha_b, -70.0, 70.0);
            s->thermal_layer = 0;
            // A head plate without thickness cannot take part. One end-plate side is enough to
            // clear the flag for the whole joint.
            if (s->connection_type == CONNECTION_END_PLATE && g->t_pz < 0.1)
                g->head_plate_effective = 0;
            _Beam_Stiffener_Rule(s);
            _Intermediate_Stiffener_Rule(g, s);
        }
        g->intermediate_plate.t = 0.0;
        break;
    case JOINT_KIND_FRAME_CORNER: {
        if (g->sides == JOINT_SIDE_BOTH)
            g->sides = JOINT_SIDE_RIGHT;
        // Variants outside 1 to 3 are moved to the nearest valid one, because the branches below
        // and the geometry steps tell only these three apart.
        if (g->corner_variant < 1)
            g->corner_variant = 1;
        if (g->corner_variant > 3)
            g->corner_variant = 3;
        if (g->column.stiffeners > 0) {
            g->column.stiffener.l = 0.0;
            if (model && g->corner_variant == 1)
                g->column.stiffener_level_mode = 1;
        }
        // The corner has one beam, stored at the index of its side. All rules below work on that
        // entry.
        const int used = g->sides == JOINT_SIDE_LEFT ? 1 : 0;
        Beam_Side_Data *s = &g->side[used];
        s->bolts_per_row = 2;
        s->thermal_layer = 0;
        // The cap at end plates comes first, so that the next test also catches sides that had
        // another bolted connection.
        if (s->connection_type > CONNECTION_END_PLATE)
            s->connection_type = CONNECTION_END_PLATE;
        if (s->connection_type == CONNECTION_END_PLATE)
            s->member.end_plate_splice = 0;
        if (g->corner_variant == 2) {
            _Clamp(&s->member.alpha_b, 0.0, 70.0);
            // A welded beam gets equal angles for haunch and beam. With an end plate the haunch
            // angle stays as entered.
            if (s->connection_type == CONNECTION_WELDED)
                s->member.alpha_v = s->member.alpha_b;
            g->head_plate_effective = 0;
            g->intermediate_plate.t = 0.0;
        } else if (g->corner_variant == 3) {
            _Clamp(&s->member.alpha_b, 0.0, 70.0);
            s->member.alpha_v = s->member.alpha_b;
            g->head_plate_effective = 0;
            // The welded diagonal joint needs a plate in between: without an input it takes the
            // thickness of the beam web as it stands in the profile at this point, for example 7.1
            // mm. Both sides are welded.
            if (s->connection_type == CONNECTION_WELDED) {
                s->weld_sides = 2;
                if (g->intermediate_plate.t < 0.1)
                    g->intermediate_plate.t = s->member.profile.t_w;
            } else {
                g->intermediate_plate.t = 0.0;
            }
        } else {
            // In variant 1 the flag is kept only for an end plate below a real head plate.
            // Check_Joint_Data may still switch it on later, when the overhang of the end plate is
            // known.
            if (!(g->t_pz > 0.1 && s->connection_type == CONNECTION_END_PLATE))
                g->head_plate_effective = 0;
            g->intermediate_plate.t = 0.0;
        }
        _Beam_Stiffener_Rule(s);
        _Intermediate_Stiffener_Rule(g, s);
        s->beta_j = 0.0;
        // Copied last, so that the unused side receives the values after the rules above and not
        // the raw input.
        Copy_Beam_Side_Data(s, &g->side[1 - used]);
        break;
    }
    case JOINT_KIND_CORNER_HEAD:
        if (g->corner_variant >= 3)
            g->corner_variant = 1;
        // Variant 1 has a beam on both sides. Otherwise only the right entry is used.
        g->sides = g->corner_variant == 1 ? JOINT_SIDE_BOTH : JOINT_SIDE_RIGHT;
        for (int i = 0; i < 2; i++) {
            if (!_Side_Used(g, i))
                continue;
            Beam_Side_Data *s = &g->side[i];
            s->bolts_per_row = 2;
            s->thermal_layer = 0;
            if (s->connection_type == CONNECTION_FLANGE_CLEATS)
                s->connection_type = CONNECTION_END_PLATE;
            s->member.end_plate_splice = 0;
            if (g->corner_variant == 2) {
                _Clamp(&s->member.alpha_b, -70.0, 70.0);
                // An inclined beam takes its own slope as haunch angle. A horizontal one is
                // treated as haunched on both sides, a setting that _Check_Side keeps for this
                // variant.
                if (std::fabs(s->member.alpha_b) > 0.001)
                    s->member.alpha_v = s->member.alpha_b;
                else
                    s->member.double_sided_haunch = 1;
            }
            // The flag belongs to the whole joint, so a single side that is not an end plate
            // clears it for both.
            if (!(g->corner_variant == 1 && g->t_pz > 0.1 &&
                  s->connection_type == CONNECTION_END_PLATE))
                g->head_plate_effective = 0;
            _Beam_Stiffener_Rule(s);
            _Intermediate_Stiffener_Rule(g, s);
            s->beta_j = 0.0;
        }
        if (g->corner_variant == 2)
            g->t_pz = 0.0;
        g->intermediate_plate.t = 0.0;
        break;
    default:
        break;
    }
    // The value 2 asks for a diagonal stiffener in _Column_Second_Half. It is not combined with
    // column web plates, so it falls back to 1 here, after the rules of each kind.
    if (g->kind != JOINT_KIND_BEAM_SPLICE && g->column.web_plates > 0 && g->column.stiffeners == 2)
        g->column.stiffeners = 1;
}

void _Heading(Check_Run *run) {
    if (run->list && run->detail > 0)
        Write_Oli_Text(run->list, "%s╬HDatencheck\n", Oli_Line_Prefix);
}

void _Ok_Line(Check_Run *run) {
    if (run->list && run->detail > 0)
        Write_Oli_Text(run->list, "%s%s\n", Oli_Line_Prefix, Get_Ok_Mark());
}

// Text for the group numbers used in the lists below. An unknown number gives an empty text, so it
// adds nothing to the notice.
const char *_Group_Name(int group) {
    switch (group) {
    case 4:
        return "Doppel-T-Profile";
    case 3:
        return "L-Profile";
    case 1:
        return "Flachstähle";
    default:
        return "";
    }
}

// The bolt-row count bounds every row loop of a side.
bool _Rows_Checked(Check_Run *run, const Beam_Side_Data *s) {
    // 0 rows are valid. The upper limit is the length of the row tables, which _Check_Side fills
    // to the end. A count outside is reported as an error but not corrected, and the caller has to
    // skip the side.
    if (s->bolt_rows >= 0 && s->bolt_rows <= JOINT_MAX_BOLT_ROWS)
        return true;
    if (run->list)
        Write_Oli_Text(run->list, "%sAnzahl der Schraubenreihen %d unzulässig (0 bis 20)!%s\n",
                       Oli_Line_Prefix, s->bolt_rows, Get_Red_Exclamation_Mark());
    if (run->messages)
        Show_Box_Message("%s", "Anzahl der Schraubenreihen unzulässig!");
    run->result = 1;
    return false;
}

// The lists of allowed groups end with -1, which the loops over them need in order to stop.
const int Double_T_Groups[] = {4, -1};
const int Splice_Beam_Groups[] = {4, 1, -1};
const int Angle_Groups[] = {3, -1};

void _Check_Profile(Check_Run *run, Profile_Record *p, const int *groups, const char *label) {
    if (_Check_Profile_Type_Allowed(p, groups, run->list, run->messages, label) != 0)
        run->result = 1;
}

} // namespace

// Looks for the profile's type in the allowed groups. On a hit the profile is prepared without any
// output and 0 is returned, so a successful call also changes the record. Otherwise 1 is returned,
// with a notice such as "Trägerprofil: Es sind nur Doppel-T-Profile zugelassen!" when a list or
// boxes are wanted. Neither the profile nor the groups may be null.
int _Check_Profile_Type_Allowed(Profile_Record *profile, const int *groups, FILE *list,
                                int messages, const char *prefix) {
    for (const int *g = groups; *g >= 0; g++) {
        if (Is_Profile_Type_In_Group(*g, profile->type)) {
            Prepare_Profile(profile, nullptr, 0, "");
            return 0;
        }
    }
    if (list || messages) {
        char notice[160];
        std::snprintf(notice, sizeof notice, "%sEs sind nur ", prefix ? prefix : "");
        for (const int *g = groups; *g >= 0; g++)
            std::strncat(notice, _Group_Name(*g), sizeof notice - std::strlen(notice) - 1);
        // Each append is limited to what is left in the notice, so a long prefix shortens the text
        // instead of overrunning the buffer.
        std::strncat(notice, " zugelassen!", sizeof notice - std::strlen(notice) - 1);
        if (list)
            Write_Oli_Text(list, "%s%s\n", Oli_Line_Prefix, notice);
        if (!list || messages)
            Show_Box_Message("%s", notice);
    }
    return 1;
}

// The entry for other modules: no profile, no groups or an empty list of groups means no
// restriction and gives 0.
int Check_Profile_Type_Allowed(Profile_Record *profile, const int *groups, FILE *list,
                               int messages, const char *prefix) {
    if (!profile || !groups || groups[0] < 0)
        return 0;
    return _Check_Profile_Type_Allowed(profile, groups, list, messages, prefix);
}

namespace {

// One finding: the list line (format with its values, the line prefix first) and, with the
// message flag, the box text (formatted with the same values first; null: no box).
void _Finding(Check_Run *run, bool error, const char *box, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
// With error false the finding is a warning: it is listed but leaves the result alone. The line is
// formatted first and then handed on as a value, so that percent signs in it are not read as a
// format again. Lines longer than the buffer are cut.
void _Finding(Check_Run *run, bool error, const char *box, const char *format, ...) {
    if (run->list) {
        char line[600];
        va_list args;
        va_start(args, format);
        std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        Write_Oli_Text(run->list, "%s%s", Oli_Line_Prefix, line);
    }
    if (run->messages && box)
        Show_Box_Message("%s", box);
    if (error)
        run->result = 1;
}

double _Washer(const Fastener *f) { return f->d_p; }

// Both the table size and the entered diameter are handed over, together with the flag for fitted
// bolts.
double _Shank(const Fastener *f) { return Get_Bolt_Diameter(f->size_index, f->d, f->fitted); }

// Beam side checks; returns whether the side found an error.
bool _Check_Side(Check_Run *run, Joint_Geometry *g, int i, bool cover) {
    Beam_Side_Data *s = &g->side[i];
    Beam_Member_Data *m = &s->member;
    const int before = run->result;
    // Cleared so that the ok line can depend on this side alone. The saved value is merged back at
    // the end.
    run->result = 0;
    bool quiet = false; // a raised rib weld suppresses the "ok" line
    if (!cover) {
        _Check_Profile(run, &m->profile, Double_T_Groups, "Trägerprofil: ");
        if (s->connection_type == CONNECTION_FLANGE_CLEATS)
            _Check_Profile(run, &s->cleat_angle, Angle_Groups, "Winkelprofil: ");
    }
    if (s->connection_type == CONNECTION_FLANGE_CLEATS) {
        // Flange cleats are handled without slopes. The angles must be 0 before
        // Prepare_Member_Data reads the member.
        m->section_angle = m->alpha_v = m->alpha_b = 0.0;
        if (s->b_a < 1.0)
            _Finding(run, true, "Flanschwinkel: Winkelbreite überprüfen!",
                     "Flanschwinkel: Winkelbreite überprüfen!\n");
        if (s->g_a > s->cleat_angle.t_w + 0.001)
            _Finding(run, true, "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!",
                     "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!\n");
    }
    // A haunch on both sides is possible only in these joints. The flag is cleared before
    // Prepare_Member_Data works with it.
    if (!(g->kind == JOINT_KIND_BEAM_TO_COLUMN ||
          (g->kind == JOINT_KIND_CORNER_HEAD && g->corner_variant == 2)))
        m->double_sided_haunch = 0;
    // 1 in corners where the beam runs through. The column's profile is handed over for this case.
    const int column_mode =
        (g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD) &&
        g->corner_variant == 2;
    if (Prepare_Member_Data(s, g->dimension_check, column_mode, &g->column.profile, run->list,
                            run->detail, run->messages) != 0)
        run->result = 1;
    // A cover-plate splice uses side 0 only, so the loop over the sides does not reach the second
    // beam. It is prepared together with the first.
    if (cover && i == 0 &&
        Prepare_Member_Data(&g->side[1], g->dimension_check, 0, nullptr, run->list, run->detail,
                            run->messages) != 0)
        run->result = 1;
    const Profile_Record *p = &m->profile;
    const Profile_Record *j = &m->joint_profile;
    const Profile_Record *c = &g->column.profile;
    // Derivations by connection type.
    if (s->connection_type == CONNECTION_WELDED && g->kind == JOINT_KIND_BEAM_SPLICE) {
        Steel_Plate *zw = &g->intermediate_plate;
        if (zw->t <= 0.1) {
            // Without a thickness there is no plate, and width and length are cleared with it so
            // that no old size remains.
            zw->t = zw->b = zw->l = 0.0;
        } else {
            zw->b = std::max(j->b_fu, j->b_fo);
            if (m->haunched)
                zw->b = std::max(zw->b, p->b_fu);
            // The plate covers the joint section and its overhangs: 300 mm depth with 10 mm above
            // and below gives 320 mm.
            zw->l = g->h_zw_o + g->h_zw_u + j->h;
        }
    }
    if (s->connection_type == CONNECTION_END_PLATE) {
        const double cos_b = m->inclined ? std::cos(m->alpha_b * M_PI / 180.0) : 1.0;
        if ((g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD) &&
            g->corner_variant == 2) {
            // A negative overhang means that the plate ends within the flange. It may lose at most
            // 80 % of the flange thickness: with a 10 mm flange the overhang is not below -8 mm.
            s->h_p_o = std::max(s->h_p_o, -0.8 * c->t_fo);
            s->h_p_u = std::max(s->h_p_u, -0.8 * c->t_fu);
            // Where the beam runs through, the plate lies across the column's depth, measured
            // along the slope of the beam.
            s->end_plate.l = c->h / cos_b + s->h_p_o + s->h_p_u;
            if (m->haunched) {
                s->end_plate.l += m->L_v / cos_b;
                if (g->kind == JOINT_KIND_CORNER_HEAD)
                    s->end_plate.l += m->L_v;
            }
        } else if (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3) {
            const double th = m->inclined ? m->alpha_b * M_PI / 180.0 : 0.0;
            // phi is the slope of the diagonal cut and psi the angle that is left at the corner.
            // For a horizontal beam with both depths 300 mm, phi and psi are 45 degrees. The plate
            // is then 300 / cos 45 = 424.3 mm long, plus its overhangs.
            const double phi =
                std::atan2(c->h / std::cos(th) - std::tan(th) * p->h, p->h);
            const double psi = M_PI / 2.0 - (th + phi);
            // The plate's thickness sets the least overhangs of the slanted cut. In the case of 45
            // degrees and a 20 mm plate they are -20 mm at the top and 20 mm at the bottom.
            s->h_p_o = std::max(s->h_p_o, std::tan(th - M_PI / 2.0 + psi) * s->end_plate.t);
            s->h_p_u = std::max(s->h_p_u, std::tan(psi) * s->end_plate.t);
            s->corner_angle = psi * 57.29577951308232;
            s->end_plate.l = p->h / std::cos(phi) + s->h_p_o + s->h_p_u;
        } else {
            s->h_p_o = std::max(s->h_p_o, -0.8 * p->t_fo);
            s->h_p_u = std::max(s->h_p_u, -0.8 * p->t_fu);
            // The depth of the joint section counts here, not that of the bare beam: 300 mm with
            // overhangs of 80 and 20 mm gives 400 mm.
            s->end_plate.l = s->h_p_o + s->h_p_u + j->h;
        }
        const int n = s->bolt_rows;
        if (!g->all_rows_individually) {
            // Row groups given by hand cannot reach beyond the existing rows.
            s->tension_rows_top = std::min(s->tension_rows_top, n);
            s->tension_rows_bottom = std::min(s->tension_rows_bottom, n);
            s->shear_rows_top = std::min(s->shear_rows_top, n);
            s->shear_rows_bottom = std::min(s->shear_rows_bottom, n);
        } else if (!g->automatic_groups) {
            // The rows not used for tension carry shear, but at least one row does. With 5 rows, 2
            // tension rows leave 3 for shear, and 5 tension rows still leave 1.
            s->shear_rows_top = std::max(1, n - s->tension_rows_top);
            s->shear_rows_bottom = std::max(1, n - s->tension_rows_bottom);
        } else {
            s->tension_rows_top = s->tension_rows_bottom = n;
            s->shear_rows_top = s->shear_rows_bottom = n;
        }
        // A missing pitch repeats the one before it, so the order from top to bottom matters: 80,
        // 0, 0 with four rows becomes 80, 80, 80. The first pitch is not filled in.
        for (int k = 1; k < n - 1; k++)
            if (s->p[k] < 0.1)
                s->p[k] = s->p[k - 1];
        double sum = 0.0;
        for (int k = 0; k < n - 1; k++)
            sum += s->p[k];
        // The lower edge distance is what the plate leaves, so it needs the final length and the
        // completed pitches. A 400 mm plate with e_o = 50 and pitches of 240 mm in total leaves
        // 110 mm. Nothing left means that a row lies off the plate.
        s->e_u = s->end_plate.l - s->e_o - sum;
        if (s->e_u < 0.001)
            _Finding(run, true, "Schraubenreihe außerhalb des Stirnblechs!",
                     "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n");
        if (s->bolts_per_row == 4 && g->kind != JOINT_KIND_BEAM_SPLICE)
            _Finding(run, true,
                     "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß "
                     "nachgewiesen werden!",
                     "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß "
                     "nachgewiesen werden!\n");
    }
    if (s->connection_type == CONNECTION_FLANGE_CLEATS && s->cleat_rows > 0) {
        const Profile_Record *a = &s->cleat_angle;
        const double r_a = a->rolled ? a->r : a->a_o;
        // The rows need room on the leg beyond thickness and root. A leg of 150 mm with t = 15, r
        // = 16, e_t = 50 and two rows at 70 mm leaves -1 mm, which is an error.
        if (a->h - a->t_fo - r_a - s->e_t - (s->cleat_rows - 1) * s->p_t < 0.001)
            _Finding(run, true, "Schraubenreihe außerhalb des Winkelschenkels 1 (Trägerflansch)!",
                     "Mindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels "
                     "1 (Trägerflansch)!\n");
    }
    // Row tables.
    if (s->connection_type >= 1) {
        // With two bolts a row the tables are set for every existing row. With four, rows may
        // differ: only rows that hold four bolts get kind 1, and the others keep the kind from the
        // input.
        for (int k = 0; k < s->bolt_rows; k++) {
            if (s->bolts_per_row == 2) {
                s->bolts_in_row[k] = 2;
                s->bolt_kind[k] = 1;
            } else if (s->bolts_in_row[k] == 4) {
                s->bolt_kind[k] = 1;
            }
        }
        for (int k = s->bolt_rows; k < JOINT_MAX_BOLT_ROWS; k++) {
            s->bolts_in_row[k] = s->bolts_per_row;
            s->bolt_kind[k] = 1;
        }
        // Clears the pitches behind the last row, so that a smaller row count leaves no old
        // values. The lower bound keeps the index valid when there are no rows.
        for (int k = std::max(0, s->bolt_rows - 1); k < JOINT_MAX_BOLT_ROWS; k++)
            s->p[k] = 0.0;
    }
    // Triangular rib.
    if (s->rib) {
        const double l_R = s->rib_plate.l;
        if (s->connection_type == CONNECTION_END_PLATE) {
            // For a plate without overhang the rib stands on the column, above the first row. With
            // e_o = 50 and a 100 mm rib the free edge must be at least 150 mm. A column edge of 0
            // means that none is given, and the test is skipped.
            if (g->kind == JOINT_KIND_BEAM_TO_COLUMN && s->h_p_o < 0.001 &&
                s->e_1_column > 0.001 && s->e_1_column < s->e_o + l_R)
                _Finding(run, true, "Dreieckrippe: Blechlänge > freier Rand der Stütze!",
                         "Dreieckrippe: Blechlänge > freier Rand der Stütze.\n");
            if (g->kind == JOINT_KIND_BEAM_TO_COLUMN && s->h_p_o > 0.001 && s->h_p_o < l_R)
                _Finding(run, true, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand!",
                         "Dreieckrippe oben: Blechlänge > Stirnblechüberstand.\n");
            if (s->h_p_u > 0.001 && s->h_p_u < l_R)
                _Finding(run, true, "Dreieckrippe unten: Blechlänge > Stirnblechüberstand!",
                         "Dreieckrippe unten: Blechlänge > Stirnblechüberstand.\n");
        } else if (g->kind == JOINT_KIND_BEAM_TO_COLUMN && s->e_1_column > 0.001 &&
                   s->e_1_column < l_R) {
            _Finding(run, true, "Dreieckrippe: Blechlänge > freier Rand der Stütze!",
                     "Dreieckrippe: Blechlänge > freier Rand der Stütze.\n");
        }
        if (s->c_R > 0.001 && l_R < s->c_R + 0.001)
            _Finding(run, true, "Dreieckrippe: Blechlänge < Aussparung!",
                     "Dreieckrippe: Blechlänge < Aussparung.\n");
        // A rib weld below 3 mm is raised and listed, but it is no error. Since the side then has
        // a line of its own, quiet holds back the ok line. A weld of 0 stays 0.
        if (s->a_R > 0.01 && s->a_R < 3.0) {
            s->a_R = 3.0;
            quiet = true;
            if (run->list)
                Write_Oli_Text(run->list,
                               "%sDreieckrippe: wirksame Nahtdicke a╬\\R╬r < %.1lf mm, wird auf "
                               "a╬\\R╬r = %.1lf mm gesetzt.\n",
                               Oli_Line_Prefix, 3.0, 3.0);
        }
        // The check works on a copy, because a missing width is assumed equal to the length only
        // for it. Just the prepared material goes back to the input.
        Steel_Plate rib;
        Init_Steel_Plate(&rib);
        Copy_Steel_Plate(&s->rib_plate, &rib);
        if (rib.b < 0.1)
            rib.b = rib.l;
        if (Prepare_Steel_Plate(&rib, run->list, run->messages, 0x71, "Dreieckrippen: ") != 0)
            run->result = 1;
        Copy_Steel_Material(&rib.material, &s->rib_plate.material);
    }
    // End plate: lateral distance and thermal layer.
    if (s->connection_type == CONNECTION_END_PLATE) {
        // Prepared without output here because the washer diameter is needed at once. The call
        // that reports comes further below.
        Prepare_Fastener(&s->fastener, nullptr, 0);
        // The washer must fit beside the beam web. With b = 200, t_w = 8 and a 40 mm washer, e_2
        // is at most 76 mm, and the inner gauge becomes 200 - 152 = 48 mm.
        s->e_2 = std::min(s->e_2, (s->end_plate.b - p->t_w - _Washer(&s->fastener)) / 2.0);
        // The gauge follows the edge distance the washer leaves, as the checks and the drawing
        // take it.
        s->inner_gauge = s->end_plate.b - 2.0 * s->e_2;
        // w_2 lies between the outer and the inner bolt on both halves, so it is taken off twice.
        if (s->bolts_per_row == 4)
            s->inner_gauge -= 2.0 * s->w_2;
        if (s->thermal_layer) {
            Steel_Plate *e = &s->layer_plate;
            // The layer may be as thick as the end plate, but 20 mm are accepted at this step.
            // With a 15 mm plate an input of 25 is cut to 20, and the comparison further down then
            // reports it as thicker than the plate.
            e->t = std::min(e->t, std::max(s->end_plate.t, 20.0));
            // The layer stays back from the plate's edge by u_e on each side.
            e->b = s->end_plate.b - 2.0 * s->u_e;
            e->l = s->end_plate.l - 2.0 * s->u_e;
            // Too wide is an error. Too long is only a hint, because the layer can be fitted in
            // several parts, and it is given only when the width is in order.
            if (e->b > 1200.1)
                _Finding(run, true, "Maximale Trennschichtgröße überschritten!",
                         "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten!\n");
            else if (e->l > 1200.1 && run->list)
                Write_Oli_Text(run->list,
                               "%sDie maximale Trennschichtlänge von 1200 mm ist überschritten, "
                               "Trennschicht muss mehrteilig eingebaut werden %s\n",
                               Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
            Init_Steel_Material(&e->material);
            if (Prepare_Steel_Plate(e, run->list, run->messages, 0x70, "Trennschicht: ") != 0)
                run->result = 1;
            // Set after the plate has been prepared, so that the layer goes on without a stiffness
            // of its own.
            e->material.E = 0.0;
            s->gamma_e = 1.0;
            if (e->t > s->end_plate.t + 0.001)
                _Finding(run, true, "Trennschichtdicke größer Stirnblechdicke!",
                         "Die Trennschichtdicke ist größer als die Stirnblechdicke %s\n",
                         Get_Red_Exclamation_Mark());
        }
    }
    // Welds.
    Weld *welds[3] = {&s->top_weld, &s->web_weld, &s->bottom_weld};
    const bool welded_splice =
        s->connection_type == CONNECTION_WELDED && g->kind == JOINT_KIND_BEAM_SPLICE;
    const bool welded_diagonal = s->connection_type == CONNECTION_WELDED &&
                                 g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3;
    const double a_b = m->inclined ? m->alpha_b : 0.0;
    if (welded_splice || welded_diagonal) {
        // With a plate in between the parts meet it in fillet welds at about a right angle.
        // Without it they are joined directly by butt welds with angle 0.
        const bool plate = g->intermediate_plate.t > 0.1;
        for (Weld *w : welds) {
            w->kind = plate ? WELD_FILLET : WELD_BUTT;
            w->theta = plate ? 90.0 : 0.0;
        }
        if (plate && welded_splice) {
            if (s->top_weld.a > 0.1 && m->inclined)
                s->top_weld.theta = 90.0 - m->alpha_b;
            // The slope of the beam opens the lower angle, and a haunch replaces the slope by its
            // own: with alpha_b = 5 and alpha_v = 20 the angle is 90 + 5 + 15 = 110 degrees. Welds
            // of no thickness keep the 90 degrees.
            if (s->bottom_weld.a > 0.1) {
                s->bottom_weld.theta = 90.0 + a_b;
                if (m->haunched)
                    s->bottom_weld.theta += m->alpha_v - m->alpha_b;
            }
        } else if (plate) {
            // On the diagonal plate the two angles add up to 180 degrees: a corner angle of 45
            // under a horizontal beam gives 45 at the top and 135 at the bottom.
            if (s->top_weld.a > 0.1)
                s->top_weld.theta = m->alpha_b + s->corner_angle;
            if (s->bottom_weld.a > 0.1)
                s->bottom_weld.theta = 180.0 - (m->alpha_b + s->corner_angle);
        }
    } else {
        for (Weld *w : welds) {
            w->kind = WELD_FILLET;
            w->theta = 90.0;
        }
        if (s->connection_type <= CONNECTION_END_PLATE) {
            if (s->top_weld.a > 0.1) {
                // The upper weld closes by the angle that opens the lower one. Only a haunch on
                // both sides also changes the upper angle: alpha_b = 0 and alpha_v = 20 gives 70
                // degrees.
                s->top_weld.theta = 90.0 - a_b;
                if (m->haunched && m->double_sided_haunch)
                    s->top_weld.theta += m->alpha_b - m->alpha_v;
            }
            if (s->bottom_weld.a > 0.1) {
                s->bottom_weld.theta = 90.0 + a_b;
                if (m->haunched)
                    s->bottom_weld.theta += m->alpha_v - m->alpha_b;
            }
        }
    }
    // Runs after kind and angle are set, since both belong to the weld that is handed over.
    // Cover-plate joints have no welds to look at.
    if (s->connection_type != CONNECTION_COVER_PLATES) {
        const int sides = (welded_splice || welded_diagonal) ? (s->weld_sides == 1 ? 0 : 1) : 0;
        for (Weld *w : welds)
            Check_Weld_Limits(w, 0.0, 0.0, sides, 0, nullptr, 0, "", 0);
    }
    // Packing plate defaults: only bolted sides have a packing plate under their bolts.
    if (s->connection_type == CONNECTION_END_PLATE || s->connection_type == CONNECTION_FLANGE_CLEATS) {
        const double d = _Shank(&s->fastener);
        Prepare_Fastener(&s->fastener, nullptr, 0);
        const double d_w = _Washer(&s->fastener);
        Steel_Plate *f = &s->packing_plate;
        // A missing size of the packing plate becomes four bolt diameters, 80 mm for d = 20. A
        // given one is raised to the washer's diameter when it is smaller. The sizes are filled in
        // even when no packing plate is chosen.
        if (f->b < 0.001)
            f->b = 4.0 * d;
        if (f->b < d_w)
            f->b = d_w;
        if (f->l < 0.001)
            f->l = 4.0 * d;
        if (f->l < d_w)
            f->l = d_w;
    }
    if (s->connection_type == CONNECTION_END_PLATE || s->connection_type == CONNECTION_FLANGE_CLEATS) {
        // The type is tested first, so only the plate that the connection really has is prepared
        // and reported.
        if (s->connection_type == CONNECTION_END_PLATE &&
            Prepare_Steel_Plate(&s->end_plate, run->list, run->messages, 0x71, "Stirnblech: ") !=
                0)
            run->result = 1;
        if (s->connection_type == CONNECTION_FLANGE_CLEATS &&
            Prepare_Profile(&s->cleat_angle, run->list, run->messages, "Winkelprofil: ") != 0)
            run->result = 1;
        if (Prepare_Fastener(&s->fastener, run->list, run->messages) != 0)
            run->result = 1;
        // Packing plates are checked only when chosen and only with a column, not in a splice.
        if (g->kind != JOINT_KIND_BEAM_SPLICE && s->packing &&
            Prepare_Steel_Plate(&s->packing_plate, run->list, run->messages, 0x51,
                                "Flanschverstärkung: ") != 0)
            run->result = 1;
        // A fitted bolt bears with its shank, so the input that puts the thread into the shear
        // plane contradicts it.
        if (s->fastener.fitted && s->thread_in_shear_plane)
            _Finding(run, true, "Bei Passschrauben liegt der Schaft in der Scherfuge !",
                     "Bei Passschrauben liegt der Schaft in der Scherfuge %s\n",
                     Get_Red_Exclamation_Mark());
        if (s->connection_type == CONNECTION_END_PLATE) {
            const int n = s->bolt_rows;
            // The second row must lie below the upper edge of the beam. With an overhang of 150,
            // e_o = 50 and a first pitch of 80 it sits at 130, still in the overhang, which is an
            // error.
            if (s->e_o < s->h_p_o && n > 1 && s->e_o + s->p[0] <= s->h_p_o)
                _Finding(run, true,
                         "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt "
                         "werden !",
                         "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt "
                         "werden %s\n",
                         Get_Red_Exclamation_Mark());
            // The same from the lower edge. p[n - 2] is the last pitch, so at least two rows are
            // required before it is read.
            if (s->e_u < s->h_p_u && n >= 2 && s->e_u + s->p[n - 2] <= s->h_p_u)
                _Finding(run, true,
                         "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt "
                         "werden !",
                         "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt "
                         "werden %s\n",
                         Get_Red_Exclamation_Mark());
        }
        const Fastener *f = &s->fastener;
        // Bolts that cannot be preloaded carry no preload. A value from the input is kept but not
        // below 0, and otherwise the preload follows from strength and stress area.
        if (!f->preloadable)
            s->F_p_C = 0.0;
        else if (f->F_pC_given > 0.001)
            s->F_p_C = std::max(s->F_p_C, 0.0);
        else
            s->F_p_C = Calc_Preload_Fp_C(f->f_ub, f->A_s, 0.0, nullptr, 0);
    }
    const bool side_error = run->result != 0;
    // In a joint with one side Check_Joint_Data writes the ok line, so it is left out here to
    // avoid a second one.
    if (!side_error && !quiet && g->sides == JOINT_SIDE_BOTH)
        _Ok_Line(run);
    run->result = before || side_error;
    return side_error;
}

// Column stiffening, first half.
void _Column_First_Half(Check_Run *run, Joint_Geometry *g) {
    Column_Data *c = &g->column;
    if (Prepare_Column_Data(c, g->dimension_check, run->list, run->detail, run->messages) != 0)
        run->result = 1;
    const Profile_Record *p = &c->profile;
    const double clear = p->h - p->t_fo - p->t_fu;
    for (int i = 0; i < 2; i++) {
        if (!_Side_Used(g, i))
            continue;
        Beam_Side_Data *s = &g->side[i];
        s->intermediate_active = 0;
        if (c->stiffeners > 0 && s->intermediate_stiffeners > 0) {
            // A stiffener that ends close to the far flange is taken over the full clear depth,
            // and a very short one loses its length. With 270 mm clear and c_st = 20, a length of
            // 255 becomes 270 and one of 30 becomes 0.
            if (s->l_st_z > clear + 0.001 - c->c_st)
                s->l_st_z = clear;
            if (s->l_st_z < 2.0 * c->c_st)
                s->l_st_z = 0.0;
            if (Is_Between_Limits(s->t_st_z))
                s->intermediate_stiffeners = 0;
        }
        // Tested after the thickness rule above, which may have removed the stiffeners. A level
        // must be given for them to count.
        if ((g->kind == JOINT_KIND_BEAM_TO_COLUMN ||
             ((g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD) &&
              g->corner_variant == 1)) &&
            s->intermediate_stiffeners > 0 && s->d_st_z > 0.001)
            s->intermediate_active = 1;
    }
    for (int i = 0; i < 2; i++) {
        if (!_Side_Used(g, i))
            continue;
        Beam_Side_Data *s = &g->side[i];
        double &e1 = s->e_1_column;
        if (s->connection_type == CONNECTION_END_PLATE) {
            if (g->kind == JOINT_KIND_BEAM_SPLICE) {
                e1 = 0.0;
            } else if (g->kind == JOINT_KIND_BEAM_TO_COLUMN) {
                // Up to 0.5 mm counts as no edge given. A real edge cannot be nearer to the first
                // row than the end plate's own edge, so it is raised to e_o.
                if (e1 <= 0.5)
                    e1 = 0.0;
                else if (e1 < s->e_o)
                    e1 = s->e_o;
            } else if (g->corner_variant == 1) {
                // In a corner the column ends at the beam, so the edge follows from the plate. In
                // a corner head, when the first row lies below the upper edge of the beam, the
                // overhang is taken off: e_o = 90 with an overhang of 30 gives 60.
                e1 = s->e_o;
                if (g->kind == JOINT_KIND_CORNER_HEAD && s->e_o > s->h_p_o + 0.1)
                    e1 = s->e_o - s->h_p_o;
                // The sloping beam changes the edge over the thickness of the column flange. At 10
                // degrees and 20 mm it is 3.5 mm less than e_o.
                if (g->kind == JOINT_KIND_FRAME_CORNER && s->member.inclined)
                    e1 = s->e_o - std::tan(s->member.alpha_b * M_PI / 180.0) * p->t_fu;
            } else if (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 2) {
                e1 = s->e_o;
            } else {
                e1 = 0.0;
            }
        } else if (s->connection_type == CONNECTION_WELDED) {
            if (g->kind == JOINT_KIND_CORNER_HEAD && g->corner_variant == 1)
                e1 = 0.1;
            else if (g->kind != JOINT_KIND_BEAM_TO_COLUMN)
                e1 = 0.0;
            else if (e1 < 0.1)
                e1 = 0.0;
        }
    }
    // With beams on both sides the two edge distances describe the same column end. The right one
    // leads and the left one is computed from it through the plate overhangs and the height
    // offset, so the left input is overwritten.
    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN && g->sides == JOINT_SIDE_BOTH) {
        Beam_Side_Data *r = &g->side[0];
        Beam_Side_Data *l = &g->side[1];
        // How far the connection reaches above the beam: the plate's overhang, the leg of the
        // cleat or nothing for a welded beam.
        auto ext = [](const Beam_Side_Data *s) {
            if (s->connection_type == CONNECTION_END_PLATE)
                return s->h_p_o;
            if (s->connection_type == CONNECTION_FLANGE_CLEATS)
                return s->cleat_angle.b_fo;
            return 0.0;
        };
        double &e_r = r->e_1_column;
        double &e_l = l->e_1_column;
        const double G3 = g->side_offset;
        bool none = false;
        if (r->connection_type == CONNECTION_WELDED) {
            if (e_r <= 0.001) {
                none = true;
            } else {
                // This is the upper edge of the left connection below the column's end. If it
                // would stand above the end, no edge is used. A bolted left side then adds the way
                // to its first row.
                e_l = (ext(r) - ext(l)) + e_r + G3;
                if (e_l < 0.1)
                    none = true;
                else if (l->connection_type > 0)
                    e_l += l->e_o;
            }
        } else if (l->connection_type == CONNECTION_WELDED) {
            if (e_r <= 0.001) {
                none = true;
            } else {
                if (e_r < r->e_o)
                    e_r = r->e_o;
                e_l = (G3 - r->e_o) + e_r + ext(r);
            }
        } else if (e_r <= 0.001) {
            none = true;
        } else {
            if (e_r < r->e_o)
                e_r = r->e_o;
            // Goes from the right row to the right beam's top, over the offset to the left beam,
            // and on to the left row. With e_r = 100, right e_o = 50 and overhang 30, left e_o =
            // 40 and overhang 20 and an offset of 10, the left row is 110 mm from the end.
            const double v = (e_r - ext(l)) + (ext(r) - r->e_o) + l->e_o + G3;
            if (v >= l->e_o) {
                e_l = v;
            } else {
                e_l = l->e_o;
                if (l->e_o > 0.001) {
                    // The left plate would stand above the column, so its upper edge is placed at
                    // the end and the right distance is computed back. In the example above an
                    // offset of -80 gives 20, too little for the left side. It then gets 40 and
                    // the right side 120. If the right plate does not fit either, no edge is used.
                    e_r = (r->e_o - G3) + (ext(l) - ext(r));
                    if (e_r < r->e_o)
                        none = true;
                } else {
                    none = true;
                }
            }
        }
        // 0 on both sides means that the column has no end near the joint. A value on one side
        // only would contradict the shared geometry.
        if (none)
            e_r = e_l = 0.0;
    }
    // One welded side is enough to take head plate and tension plate out of the joint's
    // calculation.
    if (g->kind == JOINT_KIND_CORNER_HEAD && g->corner_variant == 1 &&
        (g->side[0].connection_type == CONNECTION_WELDED ||
         g->side[1].connection_type == CONNECTION_WELDED)) {
        if (g->t_pz > 0.1)
            g->head_plate_effective = 0;
        g->tension_plate.t = g->tension_plate.b = 0.0;
    }
    if (c->web_plates > 0) {
        // Width and, between stiffeners, length are not input but follow from the geometry, so old
        // values are cleared. The length is settled in _Column_Second_Half.
        c->web_plate.b = 0.0;
        Set_Steel_Material_For_Thickness(&p->material, &c->web_plate.material, c->web_plate.t);
        if (c->stiffeners > 0)
            c->web_plate.l = 0.0;
        // A weld is given but no plate thickness: the weld is then set to the thickness of the
        // column web.
        if (g->dimension_check && c->a_s > 0.001 && c->web_plate.t < 0.1)
            c->a_s = p->t_w;
    }
}

// Distance of the beam stiffeners that continue the column flanges (M32); in a frame corner
// whose beam runs through (variant 2) a haunch lengthens it.
double _Beam_Stiffener_Distance(const Joint_Geometry *g, int i) {
    const Beam_Side_Data *s = &g->side[i];
    const Beam_Member_Data *m = &s->member;
    const Profile_Record *cp = &g->column.profile;
    const bool corner = g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD;
    const bool through = corner && g->corner_variant == 2;
    const double alpha_b = m->inclined ? m->alpha_b * M_PI / 180.0 : 0.0;
    const double dv = (m->alpha_v - m->alpha_b) * M_PI / 180.0;
    double d = cp->h;
    if (through && m->haunched) {
        const double k = g->kind == JOINT_KIND_CORNER_HEAD ? 2.0 : 1.0;
        // A haunch lengthens the distance on one side of the beam, in a corner head on both. A 300
        // mm column, a 300 mm haunch at 20 degrees, a 20 mm end plate and a 12 mm haunch flange
        // give 300 + 300 + 55.0 - 35.1 = 619.9 mm in a frame corner. The tests against 1e-9 avoid
        // a division by 0 for a haunch parallel to the beam.
        d += k * m->L_v / std::cos(alpha_b);
        if (s->connection_type == CONNECTION_END_PLATE && std::fabs(std::tan(dv)) > 1e-9)
            d += k * s->end_plate.t / std::tan(dv);
    }
    if (through && m->haunched && std::fabs(std::sin(dv)) > 1e-9) {
        d -= m->t_f_v / std::sin(dv);
    } else if (through && g->kind == JOINT_KIND_FRAME_CORNER &&
               s->connection_type == CONNECTION_WELDED) {
        // In the welded corner one end lies at a column flange and the other at the tension plate,
        // if there is one. With h = 300, a 20 mm flange and a 15 mm tension plate the distance is
        // 300 - 10 - 7.5 = 282.5 mm.
        d -= i == 0 ? cp->t_fu / 2.0 : cp->t_fo / 2.0;
        int count = 0;
        Steel_Plate tension;
        Get_Joint_Side_Plate_A(g, i, 0, &count, nullptr, nullptr, nullptr, &tension);
        if (count > 0 && tension.t > 0.1)
            d -= tension.t / 2.0;
    } else {
        d -= cp->t_fu / 2.0 + cp->t_fo / 2.0;
    }
    if (g->kind == JOINT_KIND_CORNER_HEAD && m->inclined)
        d /= std::cos(alpha_b);
    return d;
}

// Web plate of a frame-corner beam: the beam's steel for the plate's thickness; breadth and
// (between stiffeners) length follow from the geometry.
void _Corner_Beam_Web_Plate(const Joint_Geometry *g, Beam_Member_Data *m) {
    if (m->web_plates <= 0)
        return;
    const Profile_Record *p = &m->profile;
    // A missing thickness is replaced only for choosing the material. The plate's own thickness
    // stays 0, which the weld rule below then meets.
    const double t = m->web_plate.t > 0.001 ? m->web_plate.t : p->t_w;
    Set_Steel_Material_For_Thickness(&p->material, &m->web_plate.material, t);
    m->web_plate.b = 0.0;
    if (m->stiffeners > 0)
        m->web_plate.l = 0.0;
    if (g->dimension_check && m->a_s > 0.001 && m->web_plate.t < 0.1)
        m->a_s = p->t_w;
}

// Tension plate of a welded frame corner: prepared like every plate, and its flange weld
// no thicker than the thinnest plate it joins.
void _Check_Tension_Plate(Check_Run *run, Joint_Geometry *g, int i) {
    int count = 0;
    double d1 = 0.0, a_f = 0.0, a_w = 0.0;
    Steel_Plate plate;
    Get_Joint_Side_Plate_A(g, i, 0, &count, &d1, &a_f, &a_w, &plate);
    // Without a tension plate on this side the local plate is not evaluated.
    if (count <= 0)
        return;
    if (Prepare_Steel_Plate(&plate, run->list, run->messages, 97, "Zugblech: ") != 0)
        run->result = 1;
    // The plate is a local copy, so its prepared material has to be written back. This is done for
    // the frame corner only.
    if (g->kind == JOINT_KIND_FRAME_CORNER)
        Copy_Steel_Material(&plate.material, &g->tension_plate.material);
    const bool column = g->kind != JOINT_KIND_BEAM_SPLICE;
    // With a 15 mm plate, a 12.7 mm beam flange and a 14 mm column flange the limit is 12.7 mm,
    // and a weld of 13 mm is an error.
    double t_min = std::min(plate.t, g->side[i].member.profile.t_fo);
    if (column)
        t_min = std::min(t_min, g->column.profile.t_fo);
    if (g->a_z_f > t_min + 0.001) {
        if (run->list)
            Write_Oli_Text(run->list,
                           "%sSchweißnaht am Zugblech a╬\\z,f╬r = %.1lf mm > Blechdicke "
                           "min(t╬\\z╬r%s, t╬\\b,fo╬r) = %.2lf mm %s\n",
                           Oli_Line_Prefix, g->a_z_f, column ? ", t╬\\c,fo╬r" : "", t_min,
                           Get_Red_Exclamation_Mark());
        if (run->messages)
            Show_Box_Message("%s", "Schweißnaht am Zugblech überprüfen!");
        run->result = 1;
    }
}

// Frame corner with the column running through (variant 1): the stiffeners continue the
// beam flanges; their distance C15 and the upper level C16, and the diagonal stiffener.
void _Corner_Stiffener_Levels(Check_Run *run, Joint_Geometry *g, int u) {
    Column_Data *c = &g->column;
    Beam_Side_Data *s = &g->side[u];
    const Beam_Member_Data *m = &s->member;
    const Profile_Record *j = &m->joint_profile;
    const Profile_Record *cp = &c->profile;
    const double theta = m->inclined ? m->alpha_b * M_PI / 180.0 : 0.0;
    const double t = std::tan(theta);
    const double t_v = m->haunched ? std::tan(m->alpha_v * M_PI / 180.0) : t;
    const bool plate = s->connection_type == CONNECTION_END_PLATE;
    // Way of the sloping flanges through the end plate's thickness. Without a haunch a and b are
    // equal and cancel in the distance.
    const double a = plate ? s->end_plate.t * t : 0.0;
    const double b = plate && (m->inclined || m->haunched) ? s->end_plate.t * t_v : 0.0;
    // A horizontal beam of 300 mm with 10 mm flanges gives a distance of 290 mm and an upper level
    // of 5 mm.
    c->d_st = j->h + b - j->t_fu / 2.0 - j->t_fo / 2.0 - a;
    c->stiffener_level = j->t_fo / 2.0;
    if (!c->stiffener_level_mode) {
        // The level is followed through the column flange that faces the beam: at 10 degrees and
        // 20 mm it moves down by 3.5 mm.
        const double t_f = u == 0 ? cp->t_fu : cp->t_fo;
        c->d_st -= t * t_f;
        c->stiffener_level = t * t_f + j->t_fo / 2.0;
    }
    double d = 0.0;
    if (!g->head_plate_effective) {
        // A welded side has no rows: its tension plate always takes the upper level.
        if (!plate || s->h_p_o < s->e_o) {
            int count = 0;
            Steel_Plate tension;
            Get_Joint_Side_Plate_A(g, u, 0, &count, nullptr, nullptr, nullptr, &tension);
            // Moves the level to the middle of the tension plate. A 20 mm plate at a 10 mm flange,
            // horizontal, gives d = 5, so the level goes from 5 to 10 mm.
            if (count > 0 && tension.t > 0.1)
                d = (tension.t / std::cos(theta) - j->t_fo) / 2.0;
        }
    } else {
        // The upper stiffener lies in the middle of the head plate, which sits above the end
        // plate. With t_pz = 20, t_fo = 10 and an overhang of 20, d is -15, so the level lies 10
        // mm above the beam.
        d = g->t_pz / (2.0 * std::cos(theta)) - j->t_fo / 2.0 - std::max(s->h_p_o, 0.0);
    }
    c->d_st -= d;
    c->stiffener_level += d;
    if (c->diagonal_marker) {
        const double h_w = cp->h - cp->t_fo - cp->t_fu;
        const double half = c->stiffener.t / 2.0;
        // x is the height that the diagonal climbs between the stiffeners over the clear web
        // depth. With x and h_w both 200 it stands at 45 degrees, and a 10 mm thick one is 282.8 -
        // 10 = 272.8 mm long.
        double x = c->d_st - half;
        if (!plate || !g->head_plate_effective)
            x -= half / std::cos(theta);
        if (m->inclined)
            x -= t * h_w;
        c->alpha_d = std::atan2(x, h_w) * 57.29577951308232;
        c->diagonal.l =
            std::sqrt(x * x + h_w * h_w) - std::tan(c->alpha_d / 57.29577951308232) * c->diagonal.t;
        if (run->list && run->detail > 1)
            Write_Oli_Text(run->list, "%sLänge der Diagonalsteife l╬\\st,diag╬r = %.1lf mm\n",
                           Oli_Line_Prefix, c->diagonal.l);
    }
    if (c->stiffeners > 0)
        s->column_stiffeners = 3;
}

// Column stiffening, second half: stiffener levels of the beam-to-column joint.
void _Column_Second_Half(Check_Run *run, Joint_Geometry *g) {
    Column_Data *c = &g->column;
    c->diagonal_marker = 0;
    c->d_st = c->stiffener_level = c->d_sto = c->d_stu = 0.0;
    g->side[0].column_stiffeners = g->side[1].column_stiffeners = 0;
    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN && c->stiffeners > 0)
        c->stiffeners = 1;
    if (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1) {
        const int u = g->sides == JOINT_SIDE_LEFT ? 1 : 0;
        const Beam_Side_Data *s = &g->side[u];
        // Must be set before the levels are computed, which also work out the diagonal.
        if (u == 0 && s->connection_type <= CONNECTION_END_PLATE && c->stiffeners == 2)
            c->diagonal_marker = 1;
        _Corner_Stiffener_Levels(run, g, u);
    }
    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN) {
        double y_o[2] = {0, 0}, y_u[2] = {0, 0};
        for (int i = 0; i < 2; i++) {
            if (!_Side_Used(g, i))
                continue;
            const Beam_Side_Data *s = &g->side[i];
            const Profile_Record *j = &s->member.joint_profile;
            const bool plate = s->connection_type == CONNECTION_END_PLATE;
            const double m_o = Calc_Half_Flange_Thickness(j->t_fo, plate ? s->h_p_o : 0.0);
            const double m_u = Calc_Half_Flange_Thickness(j->t_fu, plate ? s->h_p_u : 0.0);
            // Both beams are measured from the upper edge of the right one. The left beam lies
            // lower by the offset.
            const double off = i == 1 ? g->side_offset : 0.0;
            y_o[i] = m_o + off;
            y_u[i] = j->h + off - m_u;
        }
        if (g->sides != JOINT_SIDE_BOTH) {
            const int i = g->sides == JOINT_SIDE_LEFT ? 1 : 0;
            if (c->stiffeners > 0)
                g->side[i].column_stiffeners = 3;
            c->d_st = y_u[i] - y_o[i];
            c->stiffener_level = y_o[i];
        } else {
            // With beams on both sides the outer stiffeners sit at the highest and the lowest
            // flange. A beam whose flange is within one stiffener thickness of that level shares
            // it: levels 5 and 12 with a 15 mm stiffener mark both beams.
            const double tol = std::max(c->stiffener.t, 0.001);
            const double y_top = std::min(y_o[0], y_o[1]);
            const double y_bot = std::max(y_u[0], y_u[1]);
            if (c->stiffeners > 0) {
                for (int i = 0; i < 2; i++) {
                    if (std::fabs(y_o[i] - y_top) < tol)
                        g->side[i].column_stiffeners |= 1;
                    if (std::fabs(y_u[i] - y_bot) < tol)
                        g->side[i].column_stiffeners |= 2;
                }
            }
            c->d_st = y_bot - y_top;
            c->stiffener_level = y_top;
            if (c->d_st > 0.1) {
                c->stiffeners_at_all_flanges = 1;
                c->full_depth_stiffener = 1;
                // Nearest distance at which a further stiffener is still placed. Without a
                // stiffener thickness it is derived from the mean flange thickness of the left
                // beam.
                double t3 = 3.0 * c->stiffener.t;
                if (c->stiffener.t <= 0.1) {
                    const Profile_Record *lp = &g->side[1].member.profile;
                    t3 = 3.0 * (lp->t_fo + lp->t_fu) / 2.0;
                }
                // The flanges between the outer levels, measured from the upper one and sorted.
                // With the left beam 100 mm lower, upper levels 5 and 105 and lower ones 295 and
                // 395 give 100 and 290 in a distance of 390.
                c->d_sto = std::max(y_o[0], y_o[1]) - y_top;
                c->d_stu = std::min(y_u[0], y_u[1]) - y_top;
                if (c->d_stu < c->d_sto)
                    std::swap(c->d_sto, c->d_stu);
                // A level too close to an outer stiffener is dropped, and 0 then means none. With
                // an offset of only 20 mm and a limit of 30, levels 20 and 290 in a distance of
                // 310 both go.
                for (double *level : {&c->d_sto, &c->d_stu})
                    if (std::fabs(*level) < t3 || std::fabs(*level - c->d_st) < t3)
                        *level = 0.0;
            }
        }
    }
    for (int i = 0; i < 2; i++) {
        Beam_Side_Data *s = &g->side[i];
        if (!_Side_Used(g, i) || s->intermediate_stiffeners <= 0)
            continue;
        // An intermediate stiffener keeps three thicknesses away from the others. For 10 mm this
        // is 30: a level of 10 becomes 30, and one of 110 beside an inner stiffener at 100 becomes
        // 130. Only the first rule that applies moves it.
        const double t = 3.0 * (s->t_st_z > 0.1 ? s->t_st_z : c->stiffener.t);
        if (s->d_st_z < t)
            s->d_st_z = t;
        else if (c->d_sto > 0.1 && std::fabs(s->d_st_z - c->d_sto) < t)
            s->d_st_z = c->d_sto + t;
        else if (c->d_stu > 0.1 && s->d_st_z > c->d_stu - t)
            s->d_st_z = c->d_stu - t;
        else if (c->d_st > 0.1 && s->d_st_z > c->d_st - t)
            s->d_st_z = c->d_st - t;
    }
    // Column web plates: never longer than the stiffeners leave room for.
    if (c->web_plates > 0) {
        // A longer input is cut to the available length. Without an input the stored length stays
        // 0, and the computed one goes to the list and into the copy checked below.
        const double l_s = Get_Joint_Side_Plate_C(g, 0, 0);
        if (c->web_plate.l > l_s)
            c->web_plate.l = l_s;
        if (c->web_plate.l < 0.001 && run->list)
            Write_Oli_Text(run->list, "%s(mittlere) Länge des Stegblechs l╬\\s╬r = %.1lf mm\n",
                           Oli_Line_Prefix, l_s);
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        Copy_Steel_Plate(&c->web_plate, &plate);
        if (plate.l < 0.001)
            plate.l = l_s;
        // Listed only; the plate's own check follows in the calculation.
        Check_Web_Plate(&plate, c->a_s, c->profile.t_w, c->profile.d_w, &c->profile.material, 0.0,
                        0.0, 0.0, g->dimension_check ? 1 : 0, run->list, 0, 0);
    }
    for (int i = 0; i < 2; i++) {
        Beam_Side_Data *s = &g->side[i];
        // Cleared before the test for use, so that an unused side does not keep an old distance.
        s->member.d_st = 0.0;
        if (!_Side_Used(g, i))
            continue;
        Beam_Member_Data *m = &s->member;
        m->d_st = _Beam_Stiffener_Distance(g, i);
        if (m->web_plates <= 0)
            continue;
        // Only the side named by the side configuration has its web plate computed.
        const double l_s = Get_Joint_Side_Plate_C(g, 0, 1);
        if (m->stiffeners > 0) {
            if (m->web_plate.l > l_s)
                m->web_plate.l = l_s;
            if (m->web_plate.l < 0.001 && run->list) {
                Write_Oli_Text(run->list, "%srechnerische Stegblechlänge l╬\\s╬r = %.1lf mm\n",
                               Oli_Line_Prefix, l_s);
                Add_Oli_Vertical_Space(0.3);
            }
        }
        // The copy takes the computed length, so that the input keeps its 0 as the sign for a
        // derived value.
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        Copy_Steel_Plate(&m->web_plate, &plate);
        if (plate.l < 0.001)
            plate.l = l_s;
        Check_Web_Plate(&plate, m->a_s, m->profile.t_w, m->profile.d_w, &m->profile.material, 0.0,
                        0.0, 0.0, g->dimension_check ? 1 : 0, run->list, 0, 0);
    }
}

// The bolt gauge of an end-plate or flange-cleat side across the beam and the column: with two
// bolts a row the bolt axes within the beam's flanges (a warning only), and with a column the
// bolts within its flange and their washers clear of its web.
void _Check_Bolt_Gauge(Check_Run *run, Joint_Geometry *g, Beam_Side_Data *s, double B,
                       bool *finding, bool *error) {
    // Level 1 lists the checks in detail, counts failures as errors and may show boxes. Level 2
    // writes warnings only.
    const int level = g->bolt_arrangement_check;
    const Profile_Record *p = &s->member.profile;
    const Profile_Record *c = &g->column.profile;
    const double d_w = _Washer(&s->fastener);
    const double gauge = B - 2.0 * s->e_2;
    FILE *list = level == 1 ? run->list : nullptr;
    // A second run whose output is held back outside level 1. Its result is dropped, so an error
    // leaves this method through *error alone.
    Check_Run quiet = {list, run->detail, run->messages && level == 1, 0};
    // Two bolts a row: the bolt axes inside the beam's flanges (a warning only).
    if (s->bolts_per_row == 2) {
        const double flanges[3] = {p->b_fo, p->b_fu, s->member.haunched ? s->member.b_f_v : 0.0};
        double least = 0.0;
        bool any = false;
        for (double b_f : flanges) {
            // Distance from the bolt axis to the flange edge: a gauge of 120 on a 100 mm flange
            // gives -10 and is listed. Widths equal to the gauge are passed over, and the smallest
            // of the others counts.
            const double v = (b_f - gauge) / 2.0;
            if (b_f > 0.01 && std::fabs(v) > 0.001 && (!any || v < least)) {
                least = v;
                any = true;
            }
        }
        if (any && least < -0.001 && run->list)
            Write_Oli_Text(run->list,
                           "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs "
                           "beträgt úe╬\\2╬r = %.1lf mm < 0 %s\n",
                           Oli_Line_Prefix, least, Get_Red_Exclamation_Mark());
    }
    // A splice has no column, so the column's profile must not be used below.
    if (g->kind == JOINT_KIND_BEAM_SPLICE)
        return;
    // A bolt axis on or beyond the flange edge cannot be carried out: flange 200 and gauge 120
    // leave 40 mm.
    const double e2c = (c->b_fu - gauge) / 2.0;
    if (e2c < 0.001) {
        if (level == 2) {
            _Finding(run, false, nullptr,
                     "Seitl. Schraubenabstände zum Stützenflansch nicht ausführbar "
                     "(e'╬\\2╬r = %.1lf mm ¾ 0) %s\n",
                     e2c, Get_Red_Exclamation_Mark());
            *finding = true;
        } else {
            char box[160];
            std::snprintf(box, sizeof box,
                          "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = "
                          "%.1lf mm ¾ 0) !",
                          e2c);
            _Finding(&quiet, true, box,
                     "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = "
                     "%.1lf mm ¾ 0) %s\n",
                     e2c, Get_Red_Exclamation_Mark());
            *finding = *error = true;
        }
    }
    // The washers clear the column web, its welds and web plates.
    double r = 0.0;
    // A welded section has its fillet welds beside the web, and the larger leg counts. A web plate
    // that is thicker than this takes its place.
    if (!c->rolled) {
        double leg_o = 0.0, leg_u = 0.0;
        Get_Profile_Weld_Legs(c, &leg_o, &leg_u, nullptr);
        r = std::max(leg_o, leg_u);
    }
    if (g->column.web_plates > 0)
        r = std::max(r, g->column.web_plate.t);
    // With a gauge of 100, a 10 mm web, r = 8 and a 40 mm washer, 45 - 8 - 20 = 17 mm remain. A
    // negative rest is a warning and does not fail the joint.
    const double e_wc = (gauge - c->t_w) / 2.0 - r - d_w / 2.0;
    if (e_wc < -0.001) {
        *finding = true;
        _Finding(run, false, nullptr,
                 "Schraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = %.1lf mm ¾ 0) %s\n",
                 e_wc, Get_Red_Exclamation_Mark());
    }
}

// A heading of the edge and spacing checks, set apart from an error the side already has.
void _Spacing_Heading(FILE *list, bool error, const char *heading) {
    if (!list)
        return;
    if (error)
        Add_Oli_Vertical_Space(0.3);
    Write_Oli_Text(list, "%s%s\n", Oli_Line_Prefix, heading);
}

// Bolt arrangement of an end-plate side.
void _Check_End_Plate_Bolts(Check_Run *run, Joint_Geometry *g, Beam_Side_Data *s, bool *finding,
                            bool *error) {
    const int level = g->bolt_arrangement_check;
    const Profile_Record *p = &s->member.profile;
    const Profile_Record *c = &g->column.profile;
    const double d_w = _Washer(&s->fastener);
    const int n = s->bolt_rows;
    const double B = s->end_plate.b;
    const double gauge = B - 2.0 * s->e_2;
    FILE *list = level == 1 ? run->list : nullptr;
    _Check_Bolt_Gauge(run, g, s, B, finding, error);
    // T-stub model of a row in an overhang.
    if (s->e_o + 0.01 < s->h_p_o) {
        // x is the distance of the outer row above the flange, y that of the next row below it.
        // With a single row the plate's length stands for y, as no second row is near.
        const double x = s->h_p_o - s->e_o;
        const double y = n > 1 ? s->p[0] - x - p->t_fo : s->end_plate.l;
        // The model wants both distances to be similar. For x = 40 a y of 70 differs by 30 and
        // passes, while 100 differs by 60 and is reported. It is a finding but no error.
        if (x < std::fabs(y - x)) {
            *finding = true;
            if (list) {
                Write_Oli_Text(list,
                               "%sT-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch "
                               "%.1lf mm %s %.1lf mm.\n",
                               Oli_Line_Prefix, y, y > x ? ">>" : "<<", x);
                if (g->tstub_corresponding_row == 0)
                    Write_Oli_Text(list, "%sDie Gültigkeit des Verfahrens ist nicht gewährleistet %s\n",
                                   Oli_Line_Prefix, Get_Red_Exclamation_Mark());
                else
                    Write_Oli_Text(list, "%s ê  Berechnung als L-Stummel %s\n", Oli_Line_Prefix,
                                   Get_Blue_Exclamation_Mark());
            }
        }
    }
    if (s->e_u + 0.01 < s->h_p_u) {
        const double x = s->h_p_u - s->e_u;
        // With a haunch its flange, not the beam's own, meets the plate at the bottom.
        const double t_f = s->member.haunched ? s->member.t_f_v : p->t_fu;
        const double y = n > 1 ? s->p[n - 2] - x - t_f : s->end_plate.l;
        if (x < std::fabs(y - x)) {
            *finding = true;
            if (list) {
                Write_Oli_Text(list,
                               "%sT-Stummel-Modell: Abstand der vorletzten Schraubenreihe zum "
                               "Flansch %.1lf mm %s %.1lf mm.\n",
                               Oli_Line_Prefix, y, y > x ? ">>" : "<<", x);
                if (g->tstub_corresponding_row == 0)
                    Write_Oli_Text(list, "%sDie Gültigkeit des Verfahrens ist nicht gewährleistet %s\n",
                                   Oli_Line_Prefix, Get_Red_Exclamation_Mark());
                else
                    Write_Oli_Text(list, "%s ê  Berechnung als L-Stummel %s\n", Oli_Line_Prefix,
                                   Get_Blue_Exclamation_Mark());
            }
        }
    }
    // Clearance of the bolts to the welds.
    double z[JOINT_MAX_BOLT_ROWS];
    Calc_Cumulative_Positions(n, z, s->e_o, s->p);
    const double r2 = std::sqrt(2.0);
    // Start at 0 and keep only the smallest value, so they turn negative just when a row is too
    // close.
    double e_fl_o = 0.0, e_fl_u = 0.0, e_w = 0.0;
    for (int k = 0; k < n; k++) {
        const double zu = s->end_plate.l - z[k];
        if (s->top_weld.kind != WELD_BUTT) {
            // Clear distance from the row to the near face of the upper flange, whether the row
            // lies above or below it. Weld leg and half the washer are taken off: 20 mm with a 5
            // mm weld and a 40 mm washer gives 20 - 7.07 - 20 = -7.07.
            const double d = z[k] < s->h_p_o ? s->h_p_o - z[k] : z[k] - s->h_p_o - p->t_fo;
            e_fl_o = std::min(e_fl_o, d - s->top_weld.a * r2 - d_w / 2.0);
        }
        if (s->bottom_weld.kind != WELD_BUTT) {
            const double d = zu >= s->h_p_u ? zu - s->h_p_u - p->t_fu : s->h_p_u - zu;
            e_fl_u = std::min(e_fl_u, d - s->bottom_weld.a * r2 - d_w / 2.0);
        }
        // The web weld matters only for rows between the flanges. With four bolts a row the inner
        // bolt is nearer to the web by w_2.
        if (s->web_weld.kind != WELD_BUTT && z[k] > s->h_p_o && zu > s->h_p_u) {
            double v = (B - p->t_w) / 2.0 - s->e_2 - s->web_weld.a * r2 - d_w / 2.0;
            if (s->bolts_per_row == 4)
                v -= s->w_2;
            e_w = std::min(e_w, v);
        }
    }
    const bool weld_lines = e_fl_o < -0.001 || e_fl_u < -0.001 || e_w < -0.001;
    if (weld_lines) {
        if (run->messages)
            Show_Box_Message("%s", "Schraubenabstände zu den Schweißnähten überprüfen !");
        if (run->list) {
            char line[300] = "";
            const char *sep = "";
            char part[80];
            const struct {
                double v;
                const char *text;
            } parts[] = {{e_fl_o, "úe╬\\fl,o╬r = %.1lf mm ¾ 0"},
                         {e_fl_u, "úe╬\\fl,u╬r = %.1lf mm ¾ 0"},
                         {e_w, "úe╬\\w╬r = %.1lf mm ¾ 0"}};
            // Only the distances that fall short are joined into the line, with a comma from the
            // second one on.
            for (const auto &q : parts) {
                if (q.v >= -0.001)
                    continue;
                std::snprintf(part, sizeof part, q.text, q.v);
                std::strncat(line, sep, sizeof line - std::strlen(line) - 1);
                std::strncat(line, part, sizeof line - std::strlen(line) - 1);
                sep = ", ";
            }
            Write_Oli_Text(run->list, "%sSchraubenabstände zu den Schweißnähten überprüfen (%s) %s\n",
                           Oli_Line_Prefix, line, Get_Red_Exclamation_Mark());
        }
    }
    // The side's findings so far stand apart from its edge and spacing checks.
    if ((weld_lines || *finding) && run->list)
        Add_Oli_Vertical_Space(0.3);
    // Edge and spacing distances.
    double t = s->end_plate.t;
    // Limits follow from the thinner of the connected parts, here end plate or column flange, and
    // one weathering steel among them is enough for the stricter case to be passed on.
    int weathering = Is_Weathering_Grade(s->end_plate.material.grade);
    if (g->kind != JOINT_KIND_BEAM_SPLICE) {
        t = std::min(t, c->t_fu);
        weathering = weathering || Is_Weathering_Grade(c->material.grade);
    }
    _Spacing_Heading(list, *error, "╬_Schraubenabstände am Stirnblech");
    // Collects the results of all calls: bit 1 is a minimum not met, bit 2 a maximum exceeded.
    // Only the minimum makes an error.
    int bits = 0;
    const Fastener *f = &s->fastener;
    // Across the plate from its edge: e_2, with four bolts a row the spacing w_2 of the outer
    // and inner bolt, then the inner gauge.
    const double w_2 = s->bolts_per_row == 4 ? s->w_2 : 0.0;
    const double inner = B - 2.0 * (s->e_2 + w_2);
    if (s->bolts_per_row == 4) {
        bits |= Check_Fastener_Spacing(f, t, s->e_2, w_2, 0, weathering, "horizontal:", list, 0,
                                       level == 1, 1);
        // The edge distance is already covered by the call before, so it is 0 here and only the
        // inner gauge is compared.
        bits |= Check_Fastener_Spacing(f, t, 0.0, inner, 0, weathering, "horizontal:", list, 0,
                                       level == 1, 1);
    } else {
        bits |= Check_Fastener_Spacing(f, t, s->e_2, inner, 0, weathering, "horizontal:", list, 0,
                                       level == 1, 1);
    }
    bits |= Check_Fastener_Spacing(f, t, s->e_o, 0.0, 1, weathering, "oben-unten:", list, 0,
                                   level == 1, 1);
    bits |= Check_Fastener_Spacing(f, t, s->e_1_column, 0.0, 1, weathering, "oben-unten:", list,
                                   0, level == 1, 1);
    for (int k = 0; k < n - 1; k++)
        bits |= Check_Fastener_Spacing(f, t, 0.0, s->p[k], 1, weathering, "oben-unten:", list, 0,
                                       level == 1, 1);
    bits |= Check_Fastener_Spacing(f, t, s->e_u, 0.0, 1, weathering, "oben-unten:", list, 0,
                                   level == 1, 1);
    if (g->kind != JOINT_KIND_BEAM_SPLICE) {
        const double e2c = (c->b_fu - gauge) / 2.0;
        // Without a positive distance the gauge check has already reported it, and there is
        // nothing left to compare.
        if (e2c > 0.001) {
            _Spacing_Heading(list, *error, "╬_Schraubenabstand vom Stützenrand");
            bits |= Check_Fastener_Spacing(f, t, e2c, 0.0, 0, weathering, "horizontal:", list, 0,
                                           level == 1, 1);
        }
    }
    // Level 2 gives one note for a missed minimum and no error. Otherwise the details are in the
    // list, and the finding is set in any case, so that no ok line follows them.
    if (level == 2) {
        if (bits & 1) {
            *finding = true;
            if (run->list)
                Write_Oli_Text(run->list, "%s%s\n", Oli_Line_Prefix,
                               "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und "
                               "Lochabstände von Schrauben einzuhalten !!");
        }
    } else {
        if ((bits & 2) && list)
            Write_Oli_Text(list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von "
                                 "Korrosion sowie zur Verhinderung lokalen Beulens eingehalten "
                                 "werden.\n",
                           Oli_Line_Prefix);
        if (bits & 1) {
            if (list) {
                Write_Oli_Text(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten "
                                     "werden %s\n",
                               Oli_Line_Prefix, Get_Red_Exclamation_Mark());
                Write_Oli_Text(list, "%sSchraubenabstände am Stirnblech überprüfen %s\n",
                               Oli_Line_Prefix, Get_Red_Exclamation_Mark());
            }
            if (run->messages)
                Show_Box_Message("%s", "Schraubenabstände am Stirnblech überprüfen !");
            *error = true;
        }
        *finding = true;
    }
}

// Bolt arrangement of a flange-cleat side.
void _Check_Cleat_Bolts(Check_Run *run, Joint_Geometry *g, Beam_Side_Data *s, bool *finding,
                        bool *error) {
    const int level = g->bolt_arrangement_check;
    const Fastener *f = &s->fastener;
    const Profile_Record *p = &s->member.profile;
    const Profile_Record *c = &g->column.profile;
    const Profile_Record *a = &s->cleat_angle;
    const double gauge = s->b_a - 2.0 * s->e_2;
    _Check_Bolt_Gauge(run, g, s, s->b_a, finding, error);
    // Half the room a bolt needs: the larger of the washer and the mean of d_s and d_e. With 37,
    // 30 and 33.5 it is 37 / 2 = 18.5 mm.
    const double clear = std::max(f->d_p, (f->d_s + f->d_e) / 2.0) / 2.0;
    FILE *list = level == 1 ? run->list : nullptr;
    // The three clearances share one pattern: the first text is for level 2, where it stays a
    // warning, the second for the checked case with its box.
    struct Clearance {
        bool failed;
        const char *not_possible, *check, *box;
    } checks[] = {
        {(c->b_fu - gauge) / 2.0 < clear, "Stützenflansch: Abstände nicht ausführbar %s\n",
         "Stützenflansch: Abstände überprüfen %s\n", "Stützenflansch: Abstände überprüfen !"},
        {(p->b_fo - gauge) / 2.0 < clear, "Trägerflansch: Abstände nicht ausführbar %s\n",
         "Trägerflansch: Abstände überprüfen %s\n", "Trägerflansch: Abstände überprüfen !"},
        {s->e_2 < clear || s->e_o < clear, "Flanschwinkel: Abstände nicht ausführbar %s\n",
         "Flanschwinkel: Abstände überprüfen %s\n", "Flanschwinkel: Abstände überprüfen !\n"},
    };
    for (int k = 0; k < 3; k++) {
        const Clearance &q = checks[k];
        if (!q.failed)
            continue;
        if (level == 2) {
            _Finding(run, false, nullptr, q.not_possible, Get_Red_Exclamation_Mark());
            *finding = true;
        } else {
            _Finding(run, true, run->messages ? q.box : nullptr, q.check,
                     Get_Red_Exclamation_Mark());
            *finding = *error = true;
        }
    }
    // Without rows at the beam flange nothing more is checked.
    if (s->cleat_rows <= 0)
        return;
    double t = std::min(a->t_fo, p->t_fo);
    const int weathering =
        Is_Weathering_Grade(a->material.grade) || Is_Weathering_Grade(p->material.grade);
    int bits = 0;
    const double w_2 = s->bolts_per_row == 4 ? s->w_2 : 0.0;
    _Spacing_Heading(list, *error, "╬_Schraubenabstände am Winkelschenkel 2 (Stütze)");
    bits |= Check_Fastener_Spacing(f, t, s->e_2, s->b_a - 2.0 * (s->e_2 + w_2), 0, weathering,
                                   "horizontal:", list, 0, level == 1, 1);
    bits |= Check_Fastener_Spacing(f, t, s->e_o, 0.0, 1, weathering, "oben-unten:", list, 0,
                                   level == 1, 1);
    if (s->e_1_column > 0.001)
        bits |= Check_Fastener_Spacing(f, t, s->e_1_column, 0.0, 1, weathering, "oben-unten:",
                                       list, 0, level == 1, 1);
    // Distance between the rows at the upper and lower cleat, across the beam. Legs of 100 with
    // e_o = 40 at a beam of 300 give 2 * 60 + 300 = 420 mm.
    bits |= Check_Fastener_Spacing(f, t, 0.0, 2.0 * (a->b_fo - s->e_o) + p->h, 1, weathering,
                                   "oben-unten:", list, 0, level == 1, 1);
    _Spacing_Heading(list, *error, "╬_Schraubenabstände am Winkelschenkel 1 (Trägerflansch)");
    // A single row has no pitch, so only its edge distance is compared.
    bits |= Check_Fastener_Spacing(f, t, s->e_t, s->cleat_rows > 1 ? s->p_t : 0.0, 1, weathering,
                                   "in Kraftrichtung:", list, 0, level == 1, 1);
    if (level == 2) {
        if ((bits & 1) && run->list) {
            *finding = true;
            Write_Oli_Text(run->list, "%s%s\n", Oli_Line_Prefix,
                           "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und "
                           "Lochabstände von Schrauben einzuhalten !!");
        }
        return;
    }
    if ((bits & 2) && list)
        Write_Oli_Text(list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von "
                             "Korrosion sowie zur Verhinderung lokalen Beulens eingehalten "
                             "werden.\n",
                       Oli_Line_Prefix);
    if (bits & 1) {
        if (list) {
            Write_Oli_Text(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten "
                                 "werden %s\n",
                           Oli_Line_Prefix, Get_Red_Exclamation_Mark());
            Write_Oli_Text(list, "%sSchraubenabstände an den Winkelschenkeln überprüfen %s\n",
                           Oli_Line_Prefix, Get_Red_Exclamation_Mark());
        }
        if (run->messages)
            Show_Box_Message("%s", "Schraubenabstände an den Winkelschenkeln überprüfen !");
        *error = true;
    }
    *finding = true;
}

// Clear distances between the flanges that meet the end plate (the stiffeners of the
// T-stub model); 1 when two of them are closer than their thickness.
bool _Flange_Spacing_Failed(Check_Run *run, const Joint_Geometry *g, const Beam_Side_Data *s) {
    const Beam_Member_Data *m = &s->member;
    const Profile_Record *p = &m->profile;
    const int n = s->bolt_rows;
    const bool below_top = s->h_p_o + 0.001 < s->e_o ||
                           (n > 1 && s->h_p_o + 0.001 < s->e_o + s->p[0]);
    const bool bottom_in_overhang =
        s->e_u <= s->h_p_u + 0.001 && (n <= 1 || s->e_u + s->p[n - 2] <= s->h_p_u + 0.001);
    // Without one of the first two rows below the upper flange, or with the last rows in the lower
    // overhang, there is no row between flanges and nothing to test.
    if (!below_top || bottom_in_overhang)
        return false;
    const double A = (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3)
                         ? s->corner_angle
                         : 90.0;
    // The plate cuts a sloping flange at an angle, which makes it thicker along the plate by 1 /
    // c. For a beam at 10 degrees c is 0.985, and a 10 mm flange counts 10.15 mm.
    const double angle = M_PI / 2.0 - (A + m->alpha_b) * M_PI / 180.0;
    const double c = std::fabs(angle) < 0.001 ? 1.0 : std::cos(angle);
    const double h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
    const double t_fv = m->t_f_v;
    double x[4] = {}, y[3] = {};
    int count = 2;
    // Distance between the beam's own flanges, 290 mm for h = 300 and 10 mm flanges.
    const double plain = (p->h - (p->t_fo + p->t_fu) / 2.0) / c;
    if (!m->haunched) {
        x[0] = p->t_fo / c;
        x[1] = p->t_fu / c;
        y[0] = plain;
    } else if (!m->double_sided_haunch && !p->rolled) {
        x[0] = p->t_fo / c;
        x[1] = t_fv;
        y[0] = plain + p->t_fu / 2.0 + h_v - t_fv / 2.0;
    } else if (!m->double_sided_haunch) {
        // A rolled beam keeps its lower flange above the haunch, which adds a third level.
        count = 3;
        x[0] = p->t_fo / c;
        x[1] = p->t_fu;
        x[2] = t_fv;
        y[0] = plain;
        y[1] = (p->t_fu - t_fv) / 2.0 + h_v;
    } else if (!p->rolled) {
        x[0] = x[1] = t_fv;
        y[0] = p->t_fo / 2.0 + p->h - (p->t_fo + p->t_fu + t_fv) / 2.0 + h_v + p->t_fu / 2.0 +
               h_v - t_fv / 2.0;
    } else {
        // Haunches above and below a rolled beam add a level on each side: haunch flange, both
        // beam flanges, haunch flange.
        count = 4;
        x[0] = t_fv;
        x[1] = p->t_fo / c;
        x[2] = p->t_fu;
        x[3] = t_fv;
        y[0] = (p->t_fo - t_fv) / 2.0 + h_v;
        y[1] = p->h - (p->t_fo + p->t_fu) / 2.0;
        y[2] = (p->t_fu - t_fv) / 2.0 + h_v;
    }
    bool failed = false;
    double sum = 0.0;
    for (int i = 0; i < count - 1; i++) {
        // A negative distance from a flat haunch becomes 0. It fails the next test and does not
        // reduce the sum.
        if (y[i] < 0.001)
            y[i] = 0.0;
        sum += y[i];
        if (y[i] < x[i] + 0.001) {
            char box[160];
            std::snprintf(box, sizeof box,
                          "Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm ¾ %.1lf mm",
                          i + 1, i + 2, y[i], x[i]);
            _Finding(run, true, box,
                     "Abstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r = %.1lf mm ¾ "
                     "t╬\\st╬r = %.1lf mm\n",
                     i + 1, i + 2, y[i], x[i]);
            failed = true;
        }
    }
    // At most one row above the top flange and none at a flange: the T-stub model's rows.
    // Rows are measured from the plate's top edge; the first flange lies x_1 below the first row.
    const double x_1 = (s->h_p_o - s->e_o) + p->t_fo / (2.0 * c);
    int rows = n;
    // The welds get no allowance here, as their clearance is checked in _Check_End_Plate_Bolts.
    const double no_allowance[4] = {};
    if (Check_Rows_Above_Stiffener(&rows, s->p, s->e_o, count, y, x_1, x, no_allowance,
                                   _Washer(&s->fastener), run->list, run->messages) != 0)
        failed = true;
    return failed || sum < 0.01;
}

void _Check_Bolts(Check_Run *run, Joint_Geometry *g, bool cover) {
    if (cover) {
        // Cover plates know only the detailed check, and _Check_Splice has already reduced the
        // level to at most 1.
        if (g->bolt_arrangement_check != 1)
            return;
        const Profile_Record *b1 = &g->side[0].member.profile;
        const Profile_Record *b2 = &g->side[1].member.profile;
        // Equal flange plates at top and bottom would give the same lines twice, so the lower set
        // is then skipped.
        const bool same = Compare_Splice_Plate_Set(&g->splice[0], &g->splice[2]);
        for (int k = 0; k < 3; k++) {
            if (k == 2 && same)
                continue;
            if (Check_Splice_Bolt_Spacing(&g->splice[k], b1, b2, k, run->list, run->messages,
                                          run->detail) != 0)
                run->result = 1;
        }
        return;
    }
    for (int i = 0; i < 2; i++) {
        if (!_Side_Used(g, i))
            continue;
        Beam_Side_Data *s = &g->side[i];
        if (s->connection_type != CONNECTION_END_PLATE &&
            s->connection_type != CONNECTION_FLANGE_CLEATS)
            continue;
        if (s->bolt_rows < 0 || s->bolt_rows > JOINT_MAX_BOLT_ROWS)
            continue;
        const bool both = g->sides == JOINT_SIDE_BOTH;
        // Kept so that the indent can be restored after the side's lines.
        const double indent = Get_Oli_Left_Indent();
        if (both && run->list) {
            Write_Oli_Text(run->list, "%sSchrauben %s:\n", Oli_Line_Prefix,
                           i == 0 ? "rechts" : "links");
            Set_Oli_Left_Indent(indent + 0.3);
        }
        bool finding = false, error = false;
        if (s->connection_type == CONNECTION_END_PLATE) {
            _Check_End_Plate_Bolts(run, g, s, &finding, &error);
            if (_Flange_Spacing_Failed(run, g, s))
                error = finding = true;
        } else
            _Check_Cleat_Bolts(run, g, s, &finding, &error);
        // With one side the ok line of the data check stands for the bolts as well.
        if (!finding && !error && both)
            _Ok_Line(run);
        if (error)
            run->result = 1;
        if (both && run->list)
            Set_Oli_Left_Indent(indent);
    }
}

// Splice phase of a cover-plate splice.
void _Check_Splice(Check_Run *run, Joint_Geometry *g) {
    Profile_Record *b1 = &g->side[0].member.profile;
    Profile_Record *b2 = &g->side[1].member.profile;
    static const int flat_bars[] = {1, -1};
    // Used as a silent question here: without list and messages the refusal leaves no trace. A
    // flat bar has no flanges, so its flange plates are removed before the test for missing
    // plates.
    const bool flat = _Check_Profile_Type_Allowed(b1, flat_bars, nullptr, 0, "") == 0;
    if (flat) {
        g->splice[0].has_outer_plate = 0;
        g->splice[2].has_outer_plate = 0;
    }
    if (g->splice[0].has_outer_plate == 0 && g->splice[1].has_outer_plate == 0 &&
        g->splice[2].has_outer_plate == 0)
        _Finding(run, true, "Laschenstoß: keine Laschen vorhanden!",
                 "Laschenstoß: keine Laschen vorhanden!\n");
    Beam_Member_Data *m = &g->side[0].member;
    m->section_angle = m->alpha_v = m->alpha_b = 0.0;
    if (g->beam_centred)
        g->height_offset = 0.0;
    // Transition from flange to web: the root radius, or the leg of the fillet weld in a welded
    // section.
    auto r_f = [](const Profile_Record *p) { return p->rolled ? p->r : p->a_o * std::sqrt(2.0); };
    if (g->cover_plate_position == 1) {
        g->delta_z_Lw = g->height_offset / 2.0;
    } else if (g->cover_plate_position == 2) {
        // The web plates are centred on the beam with the smaller clear web, measured from the
        // first beam's centroid. For a symmetric beam of 300 with t_f = 10, r = 15 and d_w = 250
        // it is 15 + 10 + 125 - 150 = 0.
        if (b1->d_w <= b2->d_w)
            g->delta_z_Lw = r_f(b1) + b1->t_fo + b1->d_w / 2.0 - b1->z_s;
        else
            g->delta_z_Lw = b2->t_fo + g->height_offset + b2->d_w / 2.0 - b2->z_s + r_f(b2);
    }
    // The gap between the beams is cut to 20 mm without a finding, before the plate widths are
    // checked with it.
    g->delta_s = std::min(g->delta_s, 20.0);
    g->bolt_arrangement_check = std::min(g->bolt_arrangement_check, 1);
    const bool flanges_empty = !g->splice[0].has_outer_plate && !g->splice[2].has_outer_plate;
    const char *labels[3] = {"Gurtlasche oben: ", flanges_empty ? "Lasche: " : "Steglasche: ",
                             "Gurtlasche unten: "};
    for (int k = 0; k < 3; k++) {
        // The vertical shift concerns the web plates only, so the flange sets get 0.
        if (Check_Splice_Plate_Widths(&g->splice[k], b1, b2, g->height_offset,
                                      k == 1 ? g->delta_z_Lw : 0.0, g->delta_s, k, run->list,
                                      run->messages, run->detail, labels[k]) != 0)
            run->result = 1;
    }
    if (b1->type == 1) {
        g->contact_compression = 0;
    } else if (g->contact_compression) {
        // Height of the second beam's upper edge below the first one's, from the offset of the
        // centroids.
        const double dz = g->height_offset + b1->z_s - b2->z_s;
        const bool no_top = !g->splice[0].has_outer_plate || g->splice[0].outer_plate.t < 0.001;
        // Contact needs one flange to lie within the height of the other. Two 10 mm flanges with
        // dz = 5 cover 0 to 10 and 5 to 15: neither lies within the other, so contact is switched
        // off. With dz = 0 it stays. A flange plate makes the test unnecessary.
        if (no_top && (dz <= -0.001 || b1->t_fo + 0.001 <= b2->t_fo + dz) &&
            (dz >= 0.001 || b2->t_fo + dz <= b1->t_fo - 0.001))
            g->contact_compression = 0;
        const bool no_bottom = !g->splice[2].has_outer_plate || g->splice[2].outer_plate.t < 0.001;
        // Lower edge of the second beam on the same axis. The test repeats the upper one for the
        // lower flanges.
        const double b_2 = dz + b2->h;
        if (no_bottom &&
            (b_2 - b2->t_fu <= b1->h - b1->t_fu - 0.001 || b1->h + 0.001 <= b_2) &&
            (b1->h - b1->t_fu + 0.001 <= b_2 - b2->t_fu || b_2 <= b1->h - 0.001))
            g->contact_compression = 0;
    }
}

} // namespace

// Runs the whole check and returns 1 when an error was found, otherwise 0, also for a null joint.
// The joint is changed even when nothing is listed: disallowed input is replaced and derived
// values are stored. Errors do not stop the run, except that a side with an invalid row count
// skips its own checks.
int Check_Joint_Data(Joint_Geometry *g, int model, FILE *list, int detail, int messages) {
    if (!g)
        return 0;
    Check_Run run = {list, detail, messages, 0};
    _Normalize_By_Kind(g, model);
    const bool cover = g->kind == JOINT_KIND_BEAM_SPLICE &&
                       g->side[0].connection_type == CONNECTION_COVER_PLATES;
    const bool column = g->kind != JOINT_KIND_BEAM_SPLICE;
    // The offset compares two beams, so with one side it must not shift any level.
    if (g->sides < 2)
        g->side_offset = 0.0;
    _Heading(&run);
    // The row count bounds every row loop of a side: a side outside it is reported first
    // and skips its row-indexed steps.
    bool rows_ok[2] = {true, true};
    for (int i = 0; i < 2; i++)
        if (_Side_Used(g, i))
            rows_ok[i] = _Rows_Checked(&run, &g->side[i]);
    if (cover) {
        _Check_Profile(&run, &g->side[0].member.profile, Splice_Beam_Groups, "Trägerprofil: ");
        _Check_Profile(&run, &g->side[1].member.profile, Splice_Beam_Groups,
                       "Trägerprofil rechts: ");
        _Check_Splice(&run, g);
    } else if (column) {
        // The profile comes first, because the column step reads its flange and web dimensions.
        _Check_Profile(&run, &g->column.profile, Double_T_Groups, "Stützenprofil: ");
        _Column_First_Half(&run, g);
    }
    if (g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD)
        for (int i = 0; i < 2; i++)
            if (_Side_Used(g, i)) {
                if (g->side[i].connection_type == CONNECTION_WELDED)
                    _Check_Tension_Plate(&run, g, i);
                _Corner_Beam_Web_Plate(g, &g->side[i].member);
            }
    // Sets the errors of column and plates apart from the lines of the sides.
    if (run.result && list)
        Add_Oli_Vertical_Space(0.3);
    for (int i = 0; i < 2; i++) {
        if (!_Side_Used(g, i) || !rows_ok[i])
            continue;
        const bool both = g->sides == JOINT_SIDE_BOTH;
        const double indent = Get_Oli_Left_Indent();
        if (both && list) {
            Write_Oli_Text(list, "%sAnschluss %s:\n", Oli_Line_Prefix, i == 0 ? "rechts" : "links");
            Set_Oli_Left_Indent(indent + 0.3);
        }
        _Check_Side(&run, g, i, cover);
        if (both && list)
            Set_Oli_Left_Indent(indent);
    }
    if (g->sides == JOINT_SIDE_BOTH && rows_ok[0] && rows_ok[1]) {
        const Beam_Side_Data *r = &g->side[0];
        const Beam_Side_Data *l = &g->side[1];
        if (r->intermediate_active && l->intermediate_active) {
            auto thick = [g](const Beam_Side_Data *s) {
                return s->t_st_z > 0.1 ? s->t_st_z : g->column.stiffener.t;
            };
            const double t = std::max(thick(r), thick(l));
            const Profile_Record *c = &g->column.profile;
            // Difference in height between the two intermediate stiffeners, each measured from its
            // beam's upper flange. With levels 100 on the right and 80 on the left, an offset of
            // 15 and equal flanges it is 5 mm.
            const double level = (r->d_st_z - g->side_offset) + r->member.profile.t_fo / 2.0 -
                                 l->d_st_z - l->member.profile.t_fo / 2.0;
            // Stiffeners at one height are an error only when they meet in the web: together they
            // are longer than the clear depth, or one has no length of its own.
            if (std::fabs(level) < t &&
                (r->l_st_z < 0.1 || l->l_st_z < 0.1 ||
                 r->l_st_z + l->l_st_z > c->h - c->t_fo - c->t_fu))
                _Finding(&run, true,
                         "Zwischensteifen an Träger rechts und links liegen übereinander!",
                         "Zwischensteifen an Träger rechts und links liegen übereinander!\n");
        }
    } else if (run.result == 0) {
        // Joints with two sides have written their ok lines in _Check_Side. An invalid row count
        // has set the result, so it does not end up here.
        _Ok_Line(&run);
    }
    if (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1) {
        for (int i = 0; i < 2; i++) {
            const Beam_Side_Data *s = &g->side[i];
            if (!_Side_Used(g, i) || s->connection_type == 0 || g->t_pz <= 0.1 ||
                g->head_plate_effective)
                continue;
            // If the end plate rises less than the head plate's thickness along the slope, the
            // head plate takes part whatever the input says: 20 mm with an overhang of 10 switches
            // it on. This needs the overhang as _Check_Side has limited it.
            double t = g->t_pz;
            if (s->member.inclined)
                t /= std::cos(s->member.alpha_b * M_PI / 180.0);
            if (s->h_p_o < t)
                g->head_plate_effective = 1;
        }
    }
    // Must follow the decision on the head plate, on which the stiffener levels of a frame corner
    // depend.
    if (column)
        _Column_Second_Half(&run, g);
    // Corner heads and frame corners of variant 2 are left out of the bolt arrangement check.
    const bool bolt_kind_ok = g->kind == JOINT_KIND_BEAM_TO_COLUMN ||
                              g->kind == JOINT_KIND_BEAM_SPLICE ||
                              (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant != 2);
    if (g->bolt_arrangement_check > 0 && bolt_kind_ok && rows_ok[0] && rows_ok[1])
        _Check_Bolts(&run, g, cover);
    return run.result;
}
