/*
 * Derives the distances of a cover-plate splice and checks its plates and bolts against the two
 * beams, writing findings into the result list and, if asked, into message boxes.
 * Check_Splice_Plate_Widths has to run first: it stores w1, w2, e11 and e22 in the plate set, and
 * Check_Splice_Bolt_Spacing reads them from there. Both gather their findings in a local error
 * flag and carry on after one, so a single run can report several. Neither treats the set as
 * read-only: its plates and fasteners are handed on to be prepared.
 */
#include "joint/splice_geometry.h"

#include <algorithm>
#include <cstring>

#include "base/message_sink.h"
#include "fastener/fastener_prepare.h"
#include "material/ec3_grades.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"
#include "profile/member_section.h"

// The format has to hold exactly one %s, which text fills. A result longer than 255 characters is
// cut by snprintf.
static void _Message_Box(int message_boxes, const char *format, const char *text) {
    if (!message_boxes)
        return;
    char buffer[256];
    snprintf(buffer, sizeof buffer, format, text);
    Show_Titled_Box("Eingabeprüfung", buffer);
}

// Distance from the plate end to the innermost bolt row of a group.
static double _Inner_Row_Distance(const Splice_Bolt_Group *g) {
    // Three rows with e1 = 30 and p1 = 60 give 30 + 2 * 60 = 150 mm. The count has to be at least
    // 1, since no rows would give e1 - p1; the width check therefore leaves before it gets here
    // with an empty group.
    return g->e1 + (g->row_count - 1) * g->p1;
}

// Width the bolts of a row take from the plate edge on, to the last bolt.
static double _Row_Width(const Splice_Bolt_Group *g) {
    // Three bolts with e2 = 30 and p2 = 65 reach to 160 mm; a single bolt gives e2 alone, whatever
    // p2 holds.
    return g->e2 + (g->bolts_per_row - 1) * g->p2;
}

// The web case is finished in a branch of its own that returns; the code after it serves both
// flanges, with upper choosing between top and bottom sizes.
int Check_Splice_Plate_Widths(Splice_Plate_Set *set, const Profile_Record *left,
                              const Profile_Record *right, double dz, double web_position,
                              double gap, int position, FILE *list, int message_boxes, int,
                              const char *label) {
    if (!set || !set->has_outer_plate)
        return 0;
    if (!label)
        label = "";
    Splice_Bolt_Group *groups[2] = {&set->left_bolts, &set->right_bolts};
    // Zeroed ahead of the exit for empty groups, so that distances from an earlier run do not stay
    // in the set when nothing new is derived.
    for (Splice_Bolt_Group *g : groups)
        g->e11 = g->e22 = 0.0;
    set->face_offset_outer = set->face_offset_inner = 0.0;
    set->w1 = set->w2 = 0.0;
    for (Splice_Bolt_Group *g : groups)
        if (g->row_count == 0 || g->bolts_per_row == 0)
            return 0;

    const bool both = left && right;
    const bool web = position == SPLICE_WEB;
    // Flange thicknesses and neck sizes of left (0) and right (1) beam.
    double t_o[2] = {}, t_u[2] = {}, w_o[2] = {}, w_u[2] = {};
    if (both) {
        const Profile_Record *p[2] = {left, right};
        for (int i = 0; i < 2; i++) {
            // A type 1 profile counts as a flat without flanges: its thicknesses stay 0 and take
            // nothing from the height open to the web plate.
            if (p[i]->type != 1) {
                t_o[i] = p[i]->t_fo;
                t_u[i] = p[i]->t_fu;
            }
            // For a web plate with chamfered edges the neck sizes stay 0, so the plate may reach
            // right up to the flanges.
            if (!(web && set->chamfered_edges))
                Get_Profile_Weld_Legs(p[i], &w_o[i], &w_u[i], nullptr);
        }
    }

    const double l = set->outer_plate.l;
    set->w1 = l - _Inner_Row_Distance(&set->left_bolts) - _Inner_Row_Distance(&set->right_bolts);
    // Edge distance from the beam end to the innermost row, with the plate centred on the gap. For
    // l = 400, gap = 10 and rows reaching 150 mm this is 195 - 150 = 45 mm.
    for (Splice_Bolt_Group *g : groups)
        g->e11 = (l - gap) / 2.0 - _Inner_Row_Distance(g);

    int error = 0;
    const char *red = Get_Red_Exclamation_Mark();
    if (web) {
        set->has_inner_plates = 0;
        // Only the start of the word: the formats below add "asche", giving "Lasche" or
        // "Steglasche".
        const char *text = left && left->type == 1 ? "L" : "Stegl";
        if (Prepare_Steel_Plate(&set->outer_plate, list, message_boxes, 113, label) != 0)
            error = 1;
        if (!both)
            return error;
        // Clear web height above (D) and below (E) the left system line, less flange and neck. The
        // right beam lies dz lower, so it loses dz above and gains it below. Two equal beams with
        // 125 mm each way and dz = 10 share min(125, 115) + min(125, 135) = 240 mm.
        const double D_L = left->z_s - t_o[0] - w_o[0];
        const double D_R = right->z_s - dz - t_o[1] - w_o[1];
        const double E_L = left->h - left->z_s - t_u[0] - w_u[0];
        const double E_R = right->h - right->z_s + dz - t_u[1] - w_u[1];
        const double b = set->outer_plate.b;
        const double max_b = std::min(D_L, D_R) + std::min(E_L, E_R);
        if (b > max_b + 0.001) {
            Write_Oli_Text(list, "%sBreite der %sasche %.1lf mm > max b = %.1lf mm %s\n",
                           Oli_Line_Prefix, text, b, max_b, red);
            _Message_Box(message_boxes, "%sasche zu breit !", text);
            error = 1;
        }
        for (Splice_Bolt_Group *g : groups)
            g->e22 = b - _Row_Width(g);
        // Position findings warn only: the plates may be placed on purpose.
        const double top = b / 2.0 - web_position;
        if (top > D_L + 0.001 || top > D_R + 0.001) {
            // The figure printed is the room left in the tighter beam, hence negative here: 70 mm
            // of room and a plate reaching 75 mm give -5.0.
            Write_Oli_Text(list, "%s%sasche zu weit oben (úz = %.1lf mm) %s\n", Oli_Line_Prefix,
                           text, std::min(D_R - top, D_L - top), red);
            _Message_Box(message_boxes, "%sasche zu weit oben !", text);
        }
        const double bottom = web_position + b / 2.0;
        if (bottom > E_L + 0.001 || bottom > E_R + 0.001) {
            Write_Oli_Text(list, "%s%sasche zu weit unten (úz = %.1lf mm) %s\n", Oli_Line_Prefix,
                           text, std::min(E_R - bottom, E_L - bottom), red);
            _Message_Box(message_boxes, "%sasche zu weit unten !", text);
        }
        // Both webs are taken as centred on one plane, so their faces differ by half the
        // difference in thickness: 10 and 8 mm give 1 mm, positive when the left web is thicker.
        set->face_offset_outer = (left->t_w - right->t_w) / 2.0;
        return error;
    }

    const bool upper = position == SPLICE_UPPER_FLANGE;
    if (Prepare_Steel_Plate(&set->outer_plate, list, message_boxes, 113, "Außenlasche: ") != 0)
        error = 1;
    const double b_a = set->outer_plate.b;
    if (both) {
        const double max_b =
            upper ? std::min(left->b_fo, right->b_fo) : std::min(left->b_fu, right->b_fu);
        if (b_a > max_b + 0.001) {
            Write_Oli_Text(list, "%s%sBreite der Außenlasche %.1lf mm > max b = %.1lf mm %s\n",
                           Oli_Line_Prefix, label, b_a, max_b, red);
            _Message_Box(message_boxes, "%sAußenlasche zu breit !", label);
            error = 1;
        }
    }
    set->w2 = b_a - _Row_Width(&set->left_bolts) - _Row_Width(&set->right_bolts);
    // Step between the outer flange faces, positive when the left one lies farther out. Equal
    // beams with dz = 5 give 5 at the upper flange and -5 at the lower one.
    if (both)
        set->face_offset_outer = upper ? dz + left->z_s - right->z_s
                                       : (left->h - left->z_s) - (right->h - right->z_s + dz);
    if (set->has_inner_plates) {
        // The inner plates have no length of their own; whatever was entered is replaced by the
        // outer plate's before they are prepared.
        set->inner_plate.l = set->outer_plate.l;
        if (Prepare_Steel_Plate(&set->inner_plate, list, message_boxes, 96, "Innenlasche: ") != 0)
            error = 1;
        const double b_i = set->inner_plate.b;
        if (both) {
            // Each inner plate lies beside the web, within half the outer plate and clear of the
            // neck: 260 mm outside, an 8 mm web and a 21 mm neck leave 126 - 21 = 105 mm.
            const double max_b_i = (b_a - left->t_w) / 2.0 - (upper ? w_o[0] : w_u[0]);
            if (b_i > max_b_i + 0.001) {
                Write_Oli_Text(list, "%s%sBreite der Innenlaschen %.1lf mm > max b = %.1lf mm %s\n",
                               Oli_Line_Prefix, label, b_i, max_b_i, red);
                _Message_Box(message_boxes, "%sInnenlasche zu breit !", label);
                error = 1;
            }
        }
        for (Splice_Bolt_Group *g : groups)
            g->e22 = b_i - _Row_Width(g);
    }
    // Step between the inner flange faces, positive when the left one lies farther inwards. Equal
    // beams with dz = 5 give -5 at the upper flange, the reverse of the outer step.
    if (both)
        set->face_offset_inner =
            upper ? (left->t_fo - left->z_s) - (right->t_fo - right->z_s + dz)
                  : (right->h - right->z_s - right->t_fu + dz) - (left->h - left->z_s - left->t_fu);
    return error;
}

int Check_Splice_Bolt_Spacing(Splice_Plate_Set *set, const Profile_Record *left,
                              const Profile_Record *right, int position, FILE *list,
                              int message_boxes, int print) {
    if (!set || !set->has_outer_plate)
        return 0;
    const bool both = left && right;
    // The comparison includes the derived e11 and e22. Equal groups are prepared and checked once,
    // through the left one, and the heading then names no beam.
    const bool same = Compare_Splice_Bolt_Group(&set->left_bolts, &set->right_bolts) != 0;
    Splice_Bolt_Group *groups[2] = {&set->left_bolts, &set->right_bolts};
    const char *red = Get_Red_Exclamation_Mark();
    int error = 0;
    for (int i = 0; i < (same ? 1 : 2); i++) {
        Splice_Bolt_Group *g = groups[i];
        // The splice checks keep a group's bolts and holes in fixed tables: refuse what they
        // cannot hold rather than check part of the group.
        const long bolts = (long)g->row_count * g->bolts_per_row;
        const long limit = position == SPLICE_WEB ? (long)SPLICE_WEB_MAX_BOLTS
                                                  : (long)SPLICE_FLANGE_HALF_MAX_BOLTS;
        // The counts are tested one by one because the product can hide a bad sign: -2 rows of -3
        // bolts would pass as 6. A refused group is skipped, but the other one is still checked.
        if (g->row_count < 0 || g->bolts_per_row < 0 || bolts > limit ||
            g->bolts_per_row > SPLICE_ROW_MAX_BOLTS) {
            Write_Oli_Text(list, "%sZu viele Schrauben (%ld > %ld) %s\n", Oli_Line_Prefix, bolts,
                           limit, red);
            if (message_boxes)
                Show_Titled_Box("Eingabeprüfung", "Zu viele Schrauben !");
            error = 1;
            continue;
        }
        if (Prepare_Fastener(&g->fastener, list, message_boxes) != 0)
            error = 1;
        double t_part = set->outer_plate.t;
        if (both) {
            if (position == SPLICE_UPPER_FLANGE)
                t_part = std::min(left->t_fo, right->t_fo);
            else if (position == SPLICE_WEB)
                t_part = std::min(left->t_w, right->t_w);
            else
                t_part = std::min(left->t_fu, right->t_fu);
        }
        // The spacing limits are asked for the thinner of outer plate and beam part; without both
        // profiles the plate stands for the part too.
        const double t_min = std::min(set->outer_plate.t, t_part);
        const int weathering = Is_Weathering_Grade(set->outer_plate.material.ec_grade) ? 1 : 0;
        if (print > 0 && list) {
            if (error)
                Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(list, "%s╬_", Oli_Line_Prefix);
            if (!same)
                Write_Oli_Text(list, "%s Träger: ", i == 0 ? "linker" : "rechter");
            const bool flat = left && left->type == 1;
            Write_Oli_Text(list, "Schraubenabstände%s\n",
                           position == SPLICE_UPPER_FLANGE ? " am Obergurt"
                           : position == SPLICE_WEB        ? (flat ? "" : " am Steg")
                                                           : " am Untergurt");
        }
        struct Zero_Test {
            bool fails;
            const char *line, *box;
        };
        // The pitches p1 and p2 count only where there is a second row or bolt to measure to. Each
        // failing distance gets its own line.
        const Zero_Test zeros[4] = {
            {g->e1 < 0.01, "Schraubenabstand e╬\\1╬r = 0", "Schraubenabstand e1 = 0"},
            {g->row_count > 1 && g->p1 < 0.01, "Schraubenabstand p╬\\1╬r = 0",
             "Schraubenabstand p1 = 0"},
            {g->e2 < 0.01, "Schraubenabstand e╬\\2╬r = 0", "Schraubenabstand e2 = 0"},
            {g->bolts_per_row > 1 && g->p2 < 0.01, "Schraubenabstand p╬\\2╬r = 0",
             "Schraubenabstand p2 = 0"},
        };
        for (const Zero_Test &z : zeros) {
            if (!z.fails)
                continue;
            error = 1;
            Write_Red_Warning_Line(list, z.line);
            if (message_boxes)
                Show_Titled_Box("Eingabeprüfung", z.box);
        }
        struct Spacing {
            int direction;
            double e, p;
        };
        // Direction 0 runs across the beam, 1 along it. Besides the entered distances this covers
        // the derived ones: e22 at the far plate edge, w2 across the web, w1 across the joint and
        // e11 at the beam end. A 0 fills the place of a distance the entry does not have.
        const Spacing checks[5] = {
            {0, g->e2, g->bolts_per_row > 1 ? g->p2 : 0.0},
            {0, g->e22, position == SPLICE_WEB ? 0.0 : set->w2},
            {1, g->e1, g->row_count > 1 ? g->p1 : 0.0},
            {1, 0.0, set->w1},
            {1, g->e11, 0.0},
        };
        int status = 0;
        // The results are joined bit by bit: bit 1 stands for a minimum not kept, bit 2 for a
        // maximum exceeded. Only bit 1 makes an error; bit 2 alone adds advice to the list.
        for (const Spacing &c : checks)
            status |= Check_Fastener_Spacing(&g->fastener, t_min, c.e, c.p, c.direction, weathering,
                                             c.direction == 0 ? "vertikal:  " : "horizontal:", list,
                                             0, print > 0 ? 1 : 0, 1);
        // Used as a format with one %s for the line prefix, so a percent sign in the wording would
        // have to be doubled.
        const char *maxima = "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von "
                             "Korrosion sowie zur Verhinderung lokalen Beulens eingehalten "
                             "werden.\n";
        if (status & 1) {
            if (status & 2)
                Write_Oli_Text(list, maxima, Oli_Line_Prefix);
            Write_Oli_Text(list,
                           "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten "
                           "werden %s\n",
                           Oli_Line_Prefix, red);
            Write_Oli_Text(list, "%sSchraubenabstände überprüfen %s\n", Oli_Line_Prefix, red);
            error = 1;
            if (message_boxes)
                Show_Titled_Box("Eingabeprüfung", "Schraubenabstände überprüfen !");
        } else if (status & 2) {
            Write_Oli_Text(list, maxima, Oli_Line_Prefix);
        }
    }
    return error;
}
