// Record, input check, text form and input print of the end plate in bending.
#include "component/end_plate.h"

#include <cmath>
#include <cstring>

#include "component/component_frame.h"
#include "component/component_internal.h"
#include "component/result_memory.h"
#include "component/tstub_compression.h"
#include "component/web_rules.h"
#include "fastener/fastener_prepare.h"
#include "material/material_print.h"
#include "material/partial_factors.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_section_values.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "profile/profile_print.h"
#include "profile/profile_text.h"
#include "widgets/message.h"

// Holds everything around the end plate record except the calculation itself: fresh and default
// values, input check, copy, text form and input print. A record is first filled by
// Init_End_Plate_Bending, by the defaults or by the reader, then passes
// Check_End_Plate_Bending_Input, which also corrects it in place, and only then goes to
// Calc_End_Plate_Bending. Quiet_End_Plate_Bending chains check and calculation without a list and
// keeps good results in a memory shared by its calls. Writer and reader must keep the same order
// of fields, and the copy lists the input fields by hand, so a new input field concerns all three.
End_Plate_Bending_Record *Reset_End_Plate_Bending_Result(End_Plate_Bending_Record *r) {
    if (!r)
        return r;
    r->governing_group_rows = 0;
    r->F_governing = r->l_eff_governing = 0.0;
    for (int i = 0; i < COMPONENT_MAX_ROWS; ++i) {
        r->F_row[i] = r->l_eff_row[i] = r->l_eff_min[i] = r->third_result[i] = 0.0;
        r->m2_row[i] = r->m_row[i] = r->l_eff_group[i] = r->F_group[i] = 0.0;
        // Row indices count from 0, so -1 marks a group slot without a result. The group summary
        // in Calc_End_Plate_Bending tests group_first >= 0 to skip such slots.
        r->group_first[i] = r->group_last[i] = -1;
    }
    return r;
}

namespace {

// Builds the record that Init_End_Plate_Bending hands out. The memset has to come first: it gives
// 0 to the fields not named here and would wipe whatever the Init calls set if it ran after them.
void Build_Fresh_End_Plate_Bending_Record(End_Plate_Bending_Record *r) {
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    // With rows of four bolts, 2 is the only method for which the calculation forms bolt groups;
    // the input check switches automatic_groups off for the others.
    r->four_bolt_method = 2;
    Init_Profile_Record(&r->beam);
    r->beam.kind = 1;
    r->corresponding_row_control = 1;
    r->alternative_method = 1;
    Init_Steel_Plate(&r->end_plate);
    Init_Steel_Material(&r->beam_material);
    Init_Fastener(&r->fastener);
    Reset_End_Plate_Bending_Result(r);
    r->weld_method = 1;
    // -1 means that the rows are all calculated. A value from 0 upwards limits the calculation to
    // the row with that index.
    r->selected_row = -1;
    r->option_B = 1;
}

} // namespace

void Init_End_Plate_Bending(End_Plate_Bending_Record *r) {
    if (!r)
        return;
    _Copy_Fresh_Record<End_Plate_Bending_Record, Build_Fresh_End_Plate_Bending_Record>(r);
    // Set after the fresh record is in place, because the copy would overwrite it.
    r->beam.pm_available = Init_Profile_Manager_Link(nullptr);
}

// Works only while standard_factors is set, so factors entered by hand survive the call. Entries
// 0, 2 and 7 of the table are gamma_M0, gamma_M2 and gamma_M7.
void Apply_End_Plate_Bending_Factors(End_Plate_Bending_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
    r->gamma_M0 = f[0];
    r->gamma_M2 = f[2];
    r->gamma_M7 = f[7];
}

namespace {

// Takes the beam's dimensions and steel from its profile and overwrites what the record held for
// them. Prepare_Profile runs first because the values below are read from the prepared profile.
// The upper flange becomes the tension flange t_fb, the lower one t_fb2; the width comes from the
// upper flange alone.
void Beam_From_Profile(End_Plate_Bending_Record *r) {
    Prepare_Profile(&r->beam, nullptr, 0, nullptr);
    r->h_b = r->beam.h;
    r->t_wb = r->beam.t_w;
    r->b_fb = r->beam.b_fo;
    r->t_fb = r->beam.t_fo;
    r->t_fb2 = r->beam.t_fu;
    Copy_Steel_Material(&r->beam.material, &r->beam_material);
}

} // namespace

// Returns 1 when an input rules out the calculation. Most failures only set the flag and let the
// check run on, so one pass can report several; a row count outside the arrays ends it at once.
// The record is changed on the way: counts, flange values, b_fc and the row tables are put in
// order for the calculation.
int Check_End_Plate_Bending_Input(End_Plate_Bending_Record *r, FILE *list, int option,
                                  int show_box) {
    (void)option;
    if (!r)
        return 0;
    const char *D = Oli_Multiplication_Dot;
    int failed = 0;
    char line[400], box[400];
    if (r->beam_from_profile)
        Beam_From_Profile(r);
    // A negative overhang means that the plate ends below the outer face of the flange. It is held
    // at half the flange thickness, so the flange axis h_pu + t_fb / 2 never lies above the
    // plate's edge: with t_fb = 13, -20 becomes -6.5.
    if (r->h_pu < -0.5 * r->t_fb)
        r->h_pu = -0.5 * r->t_fb;
    // A second flange left empty takes thickness and weld from the tension flange. When the last
    // row sits at a free edge, the values stay as entered.
    if (!r->last_row_at_free_edge) {
        if (r->t_fb2 < 0.001)
            r->t_fb2 = r->t_fb;
        if (r->a_f2 < 0.001)
            r->a_f2 = r->a_f;
    }
    double l_p = r->end_plate.l;
    // Clear web height between the flanges. A beam 270 mm high with flanges of 13 mm has 244 mm; a
    // plate of 400 mm with 80 mm overhang leaves 320 mm below the flange's outer face, so it
    // passes.
    double h_w = r->h_b - r->t_fb - r->t_fb2;
    if (h_w - 0.001 > l_p - r->h_pu) {
        snprintf(line, sizeof line,
                 "%sStirnblechlänge l╬\\ep╬r-h╬\\pü╬r = %.1lf mm < Steghöhe h╬\\w╬r = %.1lf mm\n",
                 "", l_p - r->h_pu, h_w);
        snprintf(box, sizeof box, "Stirnblechlänge lep-hpü = %.1lf mm < Steghöhe hw = %.1lf mm",
                 l_p - r->h_pu, h_w);
        // The list gets the text with its Oli marks, the message box the same text without them.
        // The failure flag goes in by pointer.
        _Check_Message(list, show_box, &failed, line, box);
    }
    // Has to stand before the tests for four bolts below, which know only the values 2 and 4.
    if (r->bolts_per_row != 2 && r->bolts_per_row != 4)
        r->bolts_per_row = 2;
    // The row arrays hold 20 entries.
    if (r->n < 0 || r->n > COMPONENT_MAX_ROWS || r->n_g < 0 || r->n_g > COMPONENT_MAX_ROWS)
        return 1;
    // The rows open to grouping are part of all rows, so n is raised to n_g here: n = 2 with n_g =
    // 4 becomes 4. The reverse step follows further down, once n may have shrunk.
    if (r->n < r->n_g)
        r->n = r->n_g;
    // Missing basic dimensions fail without a message of their own. The check still goes on, so
    // that the other messages appear as well.
    if (r->n == 0 || r->n_g == 0 || r->e1 < 0.01 || r->e2 < 0.01 || r->h_b < 0.01 ||
        r->t_fb < 0.01 || r->t_wb < 0.01)
        failed = 1;
    double d_p = r->fastener.d_p;
    if (r->bolts_per_row == 4) {
        // In a row of four, the outer and the inner bolt on one side need at least d_p between
        // their axes.
        if (r->w2 < d_p) {
            snprintf(line, sizeof line,
                     "%sAbstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm < d╬\\p╬r = "
                     "%.1lf mm\n",
                     "", r->w2, d_p);
            snprintf(box, sizeof box,
                     "Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm", r->w2,
                     d_p);
            _Check_Message(list, show_box, &failed, line, box);
        }
        // Flange width and beam steel are demanded only for rows of four bolts, where the beam
        // flange enters the T-stub as a stiffener with its own resistance.
        if (r->b_fb < 0.01)
            failed = 1;
        if (Prepare_Steel_Material(&r->beam_material, r->end_plate.t, list, show_box,
                                   "Stirnblech: "))
            failed = 1;
    }
    _Check_Row_Spacings(r->p, r->n, d_p, list, show_box, &failed);
    if (Prepare_Fastener(&r->fastener, list, show_box))
        failed = 1;
    // Read again because Prepare_Fastener works on the fastener itself and may have set d_p; the
    // checks from here on use the new value.
    d_p = r->fastener.d_p;
    // Entered when a row lies below the outer face of the tension flange, either the first or the
    // second. With e1 = 40, p[0] = 95 and h_pu = 80 the second row at 135 mm decides. A single row
    // in the overhang needs no check against the stiffeners.
    if (r->e1 > r->h_pu + 0.001 || (r->n > 1 && r->e1 + r->p[0] > r->h_pu + 0.001)) {
        double t[3], a[3], dist[3];
        int m = 0;
        // The stiffeners go into t and a from top to bottom: tension flange, intermediate
        // stiffener if present, second flange unless the edge is free. dist[j] is the distance
        // from entry j to entry j + 1, so k ends up one less than m.
        t[m] = r->t_fb;
        a[m++] = r->a_f;
        // Distance between the two flange axes, 270 - 0.5 x (13 + 13) = 257 mm for example. An
        // intermediate stiffener at 100 mm takes its share and leaves 157 mm to the second flange.
        double rest = r->h_b - 0.5 * (r->t_fb + r->t_fb2);
        int k = 0;
        if (r->intermediate_stiffener) {
            dist[k++] = r->p_st;
            t[m] = r->t_st;
            a[m++] = r->a_st;
            rest -= r->p_st;
        }
        if (!r->last_row_at_free_edge) {
            dist[k++] = rest;
            t[m] = r->t_fb2;
            a[m++] = r->a_f2;
        }
        double total = 0.0;
        for (int j = 0; j < k; ++j) {
            // A stiffener entered below the second flange gives a negative rest, such as 257 - 300
            // = -43. It becomes 0 and then fails the test against the thickness just below.
            if (dist[j] < 0.001)
                dist[j] = 0.0;
            total += dist[j];
            if (dist[j] < t[j] + 0.001) {
                snprintf(
                    line, sizeof line,
                    "%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf "
                    "mm\n",
                    "", j + 1, j + 2, dist[j], t[j]);
                snprintf(box, sizeof box,
                         "Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ¾ %.1lf mm", j + 1,
                         j + 2, dist[j], t[j]);
                _Check_Message(list, show_box, &failed, line, box);
            }
        }
        if (k > 0 && total < 0.01)
            failed = 1;
        if (Prepare_Steel_Plate(&r->end_plate, list, show_box, 113, "Stirnblech: "))
            failed = 1;
        // n goes in by address and can come back smaller. The sixth argument is the distance from
        // the first row to the axis of the tension flange, 80 + 6.5 - 40 = 46.5 mm, and is
        // negative for a first row below that axis.
        if (Check_Rows_Above_Stiffener(&r->n, r->p, r->e1, m, dist, r->h_pu + 0.5 * r->t_fb - r->e1,
                                       t, a, d_p, list, show_box))
            failed = 1;
    }
    // Restores n_g <= n after the check above may have lowered n.
    if (r->n_g > r->n)
        r->n_g = r->n;
    double d = r->fastener.d;
    if (r->n > 1) {
        // z_n is the position of the last row measured from the plate's tension edge. For e1 = 40
        // and p[0] = 95 it is 135 mm, which leaves 265 mm below it on a 400 mm plate, so the edge
        // distance tested is 40 mm. A single row is not tested.
        double z_n = r->e1;
        for (int i = 0; i < r->n - 1; ++i)
            z_n += r->p[i];
        double edge = fmin(r->e1, l_p - z_n);
        if (edge < d - 0.001) {
            snprintf(line, sizeof line,
                     "%sEine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech "
                     "(e╬\\1╬r = %.1lf mm < d = %.1lf mm)\n",
                     "", edge, d);
            _Check_Message(list, show_box, &failed, line,
                           "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech");
        }
    }
    double b_p = r->end_plate.b;
    // An empty column flange width takes the plate's width. Otherwise the flange must reach at
    // least half of d_p beyond the outer bolt axes.
    if (r->b_fc < 0.01) {
        r->b_fc = b_p;
    } else if (b_p + 2.0 * (0.5 * d_p - r->e2) > r->b_fc) {
        // Smallest width allowed: with b_p = 280, e2 = 70 and d_p = 30 it is 280 - 2 x (70 - 15) =
        // 170 mm.
        double limit = b_p - 2.0 * (r->e2 - 0.5 * d_p);
        snprintf(line, sizeof line,
                 "%sStützenflansch: Blechbreite b╬\\fc╬r = %.1lf mm < b╬\\ep╬r - 2%s(e╬\\2╬r-0.5%s"
                 "d╬\\ep╬r) = %.1lf mm\n",
                 "", r->b_fc, D, D, limit);
        snprintf(box, sizeof box, "Stützenflansch: Blechbreite bfc = %.1lf mm < %.1lf mm", r->b_fc,
                 limit);
        _Check_Message(list, show_box, &failed, line, box);
    }
    if (r->bolts_per_row == 4 && r->four_bolt_method != 2) {
        // Found before automatic_groups is cleared, as it depends on that flag. A group needs two
        // rows below the tension flange, so a row in the overhang raises the limit from n_g > 1 to
        // n_g > 2. The notice does not make the check fail.
        int notice = r->automatic_groups || (r->h_pu > r->e1 && r->n_g > 2) ||
                     (r->h_pu < r->e1 && r->n_g > 1);
        r->automatic_groups = 0;
        if (notice && list)
            Write_Oli_Text(list,
                           "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe "
                           "nicht untersucht.\n",
                           "");
    }
    for (int i = 0; i < r->n; ++i) {
        if (r->bolts_per_row == 2) {
            // A count of 0 or less is kept, since the calculation takes it as a row switched off.
            // Any other count becomes 2 when the plate has two bolts per row.
            if (r->row_bolts[i] > 0)
                r->row_bolts[i] = 2;
            r->row_kind[i] = 0;
        } else if (r->row_bolts[i] == 4) {
            // For a plate with four bolts per row, row_kind says which pair is meant when only two
            // bolts act: 1 the inner, otherwise the outer. A full row gets 1, so it falls back to
            // its inner pair if the calculation has to drop two bolts.
            r->row_kind[i] = 1;
        }
    }
    for (int i = r->n; i < COMPONENT_MAX_ROWS; ++i) {
        // Slots behind the last row hold full rows, so raising n later does not bring back old
        // entries.
        r->row_bolts[i] = r->bolts_per_row;
        r->row_kind[i] = 0;
    }
    return failed;
}

// Gives a complete example connection that can be calculated without further input.
// Init_End_Plate_Bending has to run first, as it clears the record and sets standard_factors, on
// which the last call here depends.
void Set_End_Plate_Bending_Defaults(End_Plate_Bending_Record *r) {
    if (!r)
        return;
    Init_End_Plate_Bending(r);
    r->n = r->n_g = 2;
    r->bolts_per_row = 2;
    r->beam_from_profile = 1;
    Init_Profile_HE280A(&r->beam);
    Beam_From_Profile(r);
    r->a_f = 7;
    r->a_w = 4;
    r->h_pu = 80;
    r->end_plate.t = 20;
    r->end_plate.b = 280;
    r->end_plate.l = 400;
    Reset_Steel_Material(&r->end_plate.material);
    r->b_fc = 280;
    r->t_fc = 20;
    r->e1 = 40;
    r->e2 = 70;
    // The first spacing spans the tension flange. The rows lie at 40 and 135 mm from the plate's
    // edge, the 13 mm flange between 80 and 93 mm, so the bolt axes are 40 mm above and 42 mm
    // below it.
    r->p[0] = 95;
    for (int i = 1; i < 19; ++i)
        r->p[i] = 80;
    for (int i = 0; i < 19; ++i) {
        r->row_bolts[i] = r->bolts_per_row;
        r->row_kind[i] = 1;
    }
    Set_Default_Fastener(&r->fastener);
    Apply_End_Plate_Bending_Factors(r);
}

// Copies the input and the caller's options; the results of dst are left as Init_End_Plate_Bending
// sets them. Source and target must be two records, because the target is cleared before the
// source is read. A null source leaves a fresh record.
void Copy_End_Plate_Bending(const End_Plate_Bending_Record *src, End_Plate_Bending_Record *dst) {
    if (!dst)
        return;
    Init_End_Plate_Bending(dst);
    if (!src)
        return;
    dst->standard_factors = src->standard_factors;
    dst->gamma_M0 = src->gamma_M0;
    dst->gamma_M2 = src->gamma_M2;
    dst->gamma_M7 = src->gamma_M7;
    Copy_Steel_Plate(&src->end_plate, &dst->end_plate);
    dst->n = src->n;
    dst->n_g = src->n_g;
    Copy_Fastener(&src->fastener, &dst->fastener);
    dst->e1 = src->e1;
    // The count itself is copied unchanged, but the loops over the row arrays use this bounded
    // one, so a count out of range cannot lead past their ends.
    int rows = src->n < 0 ? 0 : src->n > COMPONENT_MAX_ROWS ? COMPONENT_MAX_ROWS : src->n;
    for (int i = 0; i + 1 < rows; ++i)
        dst->p[i] = src->p[i];
    dst->e2 = src->e2;
    dst->h_b = src->h_b;
    dst->t_fb = src->t_fb;
    dst->t_fb2 = src->t_fb2;
    dst->t_wb = src->t_wb;
    dst->a_f = src->a_f;
    dst->a_w = src->a_w;
    dst->a_f2 = src->a_f2;
    dst->h_pu = src->h_pu;
    dst->b_fc = src->b_fc;
    dst->t_fc = src->t_fc;
    dst->last_row_at_free_edge = src->last_row_at_free_edge;
    dst->bolts_per_row = src->bolts_per_row;
    dst->w2 = src->w2;
    dst->b_fb = src->b_fb;
    Copy_Steel_Material(&src->beam_material, &dst->beam_material);
    dst->four_bolt_method = src->four_bolt_method;
    dst->beam_from_profile = src->beam_from_profile;
    Copy_Profile_Record(&src->beam, &dst->beam);
    dst->welds_ignored = src->welds_ignored;
    dst->corresponding_row_control = src->corresponding_row_control;
    dst->alternative_method = src->alternative_method;
    dst->intermediate_stiffener = src->intermediate_stiffener;
    dst->t_st = src->t_st;
    dst->p_st = src->p_st;
    dst->a_st = src->a_st;
    dst->automatic_groups = src->automatic_groups;
    dst->group_option = src->group_option;
    for (int i = 0; i < rows; ++i) {
        dst->row_bolts[i] = src->row_bolts[i];
        dst->row_kind[i] = src->row_kind[i];
    }
    dst->ultimate_option = src->ultimate_option;
    dst->weld_method = src->weld_method;
    dst->option_A = src->option_A;
    dst->selected_row = src->selected_row;
    dst->option_B = src->option_B;
}

// Returns 0 on success and 1 as soon as a write fails, which can leave a partly written file. The
// fields stand in the order in which the versions added them, so a new one belongs at the end,
// with a higher END_PLATE_BENDING_VERSION and its own step in the reader. Results and the options
// set by the caller are not stored.
int Write_End_Plate_Bending(FILE *file, const End_Plate_Bending_Record *r) {
    if (!file || !r)
        return 1;
    // Tested before the first write, so a record with a broken count leaves nothing in the file.
    if (r->n < 0 || r->n > COMPONENT_MAX_ROWS || r->n_g < 0 || r->n_g > COMPONENT_MAX_ROWS)
        return 1;
    if (fprintf(file, " %d\n", END_PLATE_BENDING_VERSION) < 0 || fprintf(file, " %d\n", r->n_g) < 0)
        return 1;
    // The reader takes these eleven values in exactly this order. %lf writes six decimals, so
    // finer digits are lost in the file.
    const double eleven[11] = {r->t_fb, r->t_wb, r->h_b, r->b_fc,     r->a_f,     r->a_w,
                               r->h_pu, r->e2,   r->e1,  r->gamma_M0, r->gamma_M2};
    for (double v : eleven)
        if (fprintf(file, " %lf", v) < 0)
            return 1;
    // Only the spacings of the first n_g rows stand here; the others follow after n itself. With
    // n_g = 3 and n = 5, p[0] and p[1] come now, p[2] and p[3] later.
    for (int i = 0; i < r->n_g - 1; ++i)
        if (fprintf(file, " %lf", r->p[i]) < 0)
            return 1;
    if (fprintf(file, "\n") < 0 || Write_Fastener(file, &r->fastener) ||
        Write_Steel_Plate(file, &r->end_plate))
        return 1;
    if (fprintf(file, " %d", r->standard_factors) < 0 || fprintf(file, " %lf", r->t_fc) < 0 ||
        fprintf(file, " %d", r->last_row_at_free_edge) < 0 ||
        fprintf(file, " %d %lf %lf\n", r->bolts_per_row, r->w2, r->b_fb) < 0)
        return 1;
    if (Write_Steel_Material(file, &r->beam_material) ||
        fprintf(file, " %d\n", r->beam_from_profile) < 0 || Write_Profile_Record(file, &r->beam))
        return 1;
    if (fprintf(file, " %d %d", r->four_bolt_method, r->n) < 0)
        return 1;
    for (int i = r->n_g > 0 ? r->n_g - 1 : 0; i < r->n - 1; ++i)
        if (fprintf(file, " %lf", r->p[i]) < 0)
            return 1;
    if (fprintf(file, "\n") < 0 || fprintf(file, " %lf %d", r->gamma_M7, r->welds_ignored) < 0 ||
        fprintf(file, " %d %lf %lf %lf %d", r->intermediate_stiffener, r->t_st, r->p_st, r->a_st,
                r->automatic_groups) < 0 ||
        fprintf(file, " %d\n", r->alternative_method) < 0)
        return 1;
    for (int i = 0; i < r->n; ++i)
        if (fprintf(file, " %d %d", r->row_bolts[i], r->row_kind[i]) < 0)
            return 1;
    if (fprintf(file, "\n") < 0 || fprintf(file, " %d", r->group_option) < 0 ||
        fprintf(file, " %lf %lf", r->t_fb2, r->a_f2) < 0 ||
        fprintf(file, " %d\n", r->corresponding_row_control) < 0)
        return 1;
    return 0;
}

namespace {

// Reads the values behind the version number. Each test v >= k guards what version k added, so an
// older file simply ends earlier and the fields it lacks keep what the record held before. The
// caller should therefore pass an initialised record. On failure the record stays partly filled.
int Read_Epb_Values(FILE *file, End_Plate_Bending_Record *r, int v) {
    if (fscanf(file, "%d", &r->n_g) != 1)
        return 1;
    // A count outside the arrays is a broken file: refused before any spacing is read.
    if (r->n_g < 0 || r->n_g > COMPONENT_MAX_ROWS)
        return 1;
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->t_fb, &r->t_wb, &r->h_b, &r->b_fc,
               &r->a_f, &r->a_w, &r->h_pu, &r->e2, &r->e1, &r->gamma_M0, &r->gamma_M2) != 11)
        return 1;
    for (int i = 0; i < r->n_g - 1; ++i)
        if (fscanf(file, "%lf", &r->p[i]) != 1)
            return 1;
    if (Read_Fastener(file, &r->fastener) || Read_Steel_Plate(file, &r->end_plate))
        return 1;
    if (v >= 2 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 3 && fscanf(file, "%lf", &r->t_fc) != 1)
        return 1;
    if (v >= 4 && fscanf(file, "%d", &r->last_row_at_free_edge) != 1)
        return 1;
    if (v >= 5 && (fscanf(file, "%d%lf%lf", &r->bolts_per_row, &r->w2, &r->b_fb) != 3 ||
                   Read_Steel_Material(file, &r->beam_material)))
        return 1;
    if (v >= 6 &&
        (fscanf(file, "%d", &r->beam_from_profile) != 1 || Read_Profile_Record(file, &r->beam)))
        return 1;
    if (v >= 7) {
        // n is tested in the same condition that reads it, before it limits the loops over p,
        // row_bolts and row_kind.
        if (fscanf(file, "%d%d", &r->four_bolt_method, &r->n) != 2 || r->n < 0 ||
            r->n > COMPONENT_MAX_ROWS)
            return 1;
        for (int i = r->n_g > 0 ? r->n_g - 1 : 0; i < r->n - 1; ++i)
            if (fscanf(file, "%lf", &r->p[i]) != 1)
                return 1;
    }
    if (v >= 8 && fscanf(file, "%lf", &r->gamma_M7) != 1)
        return 1;
    if (v >= 9 && fscanf(file, "%d", &r->welds_ignored) != 1)
        return 1;
    if (v >= 10 &&
        fscanf(file, "%d%lf%lf%lf", &r->intermediate_stiffener, &r->t_st, &r->p_st, &r->a_st) != 4)
        return 1;
    if (v >= 11 && fscanf(file, "%d", &r->automatic_groups) != 1)
        return 1;
    if (v >= 12 && fscanf(file, "%d", &r->alternative_method) != 1)
        return 1;
    if (v >= 13)
        for (int i = 0; i < r->n; ++i)
            if (fscanf(file, "%d%d", &r->row_bolts[i], &r->row_kind[i]) != 2)
                return 1;
    if (v >= 14) {
        if (fscanf(file, "%d", &r->group_option) != 1)
            return 1;
        // A stored 1 is turned into 2, so a file from version 14 on never brings in the mode in
        // which the calculation reduces the single rows by their groups. With 2 the groups are
        // only listed.
        if (r->group_option == 1)
            r->group_option = 2;
    }
    if (v >= 15) {
        if (fscanf(file, "%lf%lf", &r->t_fb2, &r->a_f2) != 2)
            return 1;
    } else {
        // Older files know one flange only, so the second takes its thickness and weld.
        r->t_fb2 = r->t_fb;
        r->a_f2 = r->a_f;
    }
    if (v >= 16 && fscanf(file, "%d", &r->corresponding_row_control) != 1)
        return 1;
    return 0;
}

} // namespace

int Read_End_Plate_Bending(FILE *file, End_Plate_Bending_Record *r) {
    if (!file || !r)
        return 1;
    int version = 0, result = 1;
    if (fscanf(file, "%d", &version) == 1 &&
        Check_File_Version(version, END_PLATE_BENDING_VERSION, 0))
        result = version <= 0 ? 0 : Read_Epb_Values(file, r, version);
    // These options are not part of the file. They get their normal values even when reading
    // failed.
    r->ultimate_option = 0;
    r->weld_method = 1;
    r->selected_row = -1;
    return result;
}

// Prints the input as it stands in the record. Values that the check corrects or fills in, such as
// b_fc, appear in their final form only if the check ran before.
void Print_End_Plate_Bending_Input(End_Plate_Bending_Record *r, FILE *list, unsigned flags) {
    if (!r || !list)
        return;
    (void)flags;
    int four = r->bolts_per_row == 4;
    double l_p = r->end_plate.l, b_p = r->end_plate.b;
    Write_Oli_Text(list, "%sStirnblech:\n", "");
    _Indent_Up(list);
    Print_Steel_Plate(&r->end_plate, list, 113, 0, "ep");
    _Indent_Down(list);
    Write_Oli_Text(list, "%sTräger:\n", "");
    _Indent_Up(list);
    if (r->beam_from_profile) {
        Print_Profile_Parameters(&r->beam, list, 1, 0, four ? 1 : 0);
    } else {
        Write_Oli_Text(list, "%sHöhe h╬\\b╬r = %.1lf mm", "", r->h_b);
        // When the beam reaches below the end of the plate, the line adds that only one flange
        // counts. For a 270 mm beam and 80 mm overhang this happens with a 300 mm plate (220 mm
        // left), not with one of 400 mm.
        if (r->h_b - 0.001 > l_p - r->h_pu) {
            Write_Oli_Text(list, " > l╬\\p╬r");
            if (r->h_pu > 0.1)
                Write_Oli_Text(list, "-h╬\\pü╬r");
            Write_Oli_Text(list, " = %.1lf mm  ê  Es wird nur ein Trägerflansch berücksichtigt.",
                           l_p - r->h_pu);
            Write_Oli_Text(list, "\n%s", "");
        } else {
            Write_Oli_Text(list, ",  ");
        }
        Write_Oli_Text(list, "Flanschdicke t╬\\fb╬r = %.1lf mm,  ", r->t_fb);
        if (four)
            Write_Oli_Text(list, "-breite b╬\\fb╬r = %.1lf mm,  ", r->b_fb);
        Write_Oli_Text(list, "Stegdicke t╬\\wb╬r = %.1lf mm", r->t_wb);
        if (four) {
            Write_Oli_Text(list, ",  ");
            Print_Material_Parameters(&r->beam_material, list, 0, 0, "");
        }
        Write_Oli_Text(list, "\n");
    }
    _Indent_Down(list);
    if (r->intermediate_stiffener) {
        _Indent_Up(list);
        Write_Oli_Text(list,
                       "%sZwischensteife im Abstand p╬\\st╬r = %.1lf mm vom oberen Trägerflansch\n",
                       "", r->p_st);
        Write_Oli_Text(
            list,
            "%sDicke der Steife t╬\\st╬r = %.1lf mm, Dicke der Schweißnähte an der Steife "
            "a╬\\st╬r = %.1lf mm\n",
            "", r->t_st, r->a_st);
        _Indent_Down(list);
    }
    Write_Oli_Text(list, "%sBreite", "");
    // A thickness up to 0.1 mm counts as not given. Caption and value test the same limit, so they
    // appear together.
    if (r->t_fc > 0.1)
        Write_Oli_Text(list, ", Dicke");
    Write_Oli_Text(list, " des Stützenflanschs b╬\\fc╬r = %.1lf mm", r->b_fc);
    if (r->t_fc > 0.1)
        Write_Oli_Text(list, ",  t╬\\fc╬r = %.1lf mm", r->t_fc);
    Write_Oli_Text(list, "\n");
    if (r->h_pu > 0.1)
        Write_Oli_Text(list, "%sÜberstand des Stirnblechs h╬\\pü╬r = %.1lf mm\n", "", r->h_pu);
    Write_Oli_Text(list, "%sSchweißnaht zwischen Stirnblech und Trägerflansch a╬\\f╬r = %.1lf mm\n",
                   "", r->a_f);
    Write_Oli_Text(list, "%sSchweißnaht zwischen Stirnblech und Trägersteg a╬\\w╬r = %.1lf mm\n",
                   "", r->a_w);
    if ((r->a_f > 0.1 || r->a_w > 0.1) && r->welds_ignored)
        Write_Oli_Text(list,
                       "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit "
                       "nicht berücksichtigt.\n",
                       "");
    Write_Oli_Text(list, "%sVerbindungsmittel:\n", "");
    _Indent_Up(list);
    Print_Fastener(&r->fastener, -1, 0, list, 1);
    _Indent_Down(list);
    Write_Oli_Text(list, "%sInsgesamt %d Schraubenreihen", "", r->n);
    if (!four)
        Write_Oli_Text(list, ", davon maximal %d Schraubenreihen für die Gruppenbildung", r->n_g);
    Write_Oli_Text(list, "\n");
    _Print_Group_Options(list, r->n, r->automatic_groups, r->group_option, four, r->row_bolts,
                         r->row_kind, r->four_bolt_method);
    Write_Oli_Text(
        list, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e╬\\2╬r = %.1lf mm",
        "", r->e2);
    // Edge distance on the column flange when it is wider or narrower than the plate: e2 = 70 with
    // b_fc = 300 and b_p = 280 gives 80 mm.
    if (fabs(r->b_fc - b_p) > 0.1)
        Write_Oli_Text(list, " (des Stützenflanschs e╬\\2s╬r = %.1lf mm)",
                       r->e2 + 0.5 * (r->b_fc - b_p));
    Write_Oli_Text(list, "\n");
    // The gap between the two inner bolts is what remains of the plate's width: 400 - 2 x (80 +
    // 50) = 140 mm for w2 = 80 and e2 = 50.
    if (four)
        Write_Oli_Text(
            list, "%sAbstand der Schrauben einer Reihe w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n",
            "", r->w2, b_p - 2.0 * (r->w2 + r->e2));
    Write_Oli_Text(
        list,
        "%sAbstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e╬\\1╬r = %.1lf mm\n", "",
        r->e1);
    if (r->n > 1) {
        Write_Oli_Text(list, "%sAbstand der Schraubenreihen voneinander", "");
        // Twenty rows have nineteen spacings between them, which is the most that is printed.
        _Print_Spacings(list, "p╬\\", r->p, r->n - 1 < 19 ? r->n - 1 : 19);
    }
    if (r->last_row_at_free_edge)
        Write_Oli_Text(list, "%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n",
                       "");
    Write_Oli_Text(list,
                   "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n",
                   "", r->alternative_method ? "alternativen " : "Standard-");
    if (!r->corresponding_row_control)
        Write_Oli_Text(
            list,
            "%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe "
            "%s\n",
            "", Get_Blue_Exclamation_Mark());
    const char *names[3] = {"M0", "M2", "M7"};
    double values[3] = {r->gamma_M0, r->gamma_M2, r->gamma_M7};
    Print_Component_Factors(list, 3, names, values, r->standard_factors);
}

namespace {

Component_Result_Memory<End_Plate_Bending_Record, 32> end_plate_memory;

} // namespace

// Refusals and failed calculations are computed anew every time.
int Quiet_End_Plate_Bending(End_Plate_Bending_Record *r, int option, int level,
                            int *input_status, const End_Plate_Bending_Record **result) {
    // This setting lives outside the record but is part of the key. Without it a result found
    // under the other setting could be returned.
    const int plastic = Get_Plastic_Moduli_Flag();
    // The search uses the record as the caller passed it, before the check corrects anything.
    if (const auto *s = end_plate_memory.Find(*r, option, level, plastic)) {
        // Without a result pointer the whole record is overwritten, the input as corrected by the
        // check included, just as a real run would leave it.
        if (result)
            *result = &s->out;
        else
            Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        *input_status = s->input_status;
        return s->calc_status;
    }
    // Set before the check, so that the pointer is valid for a refused input too.
    if (result)
        *result = r;
    End_Plate_Bending_Record in;
    // Check and calculation both change the record. The untouched input is kept as the key,
    // because the next call will search with the same uncorrected values.
    memcpy(static_cast<void *>(&in), r, sizeof in);
    *input_status = Check_End_Plate_Bending_Input(r, nullptr, option, 0);
    if (*input_status)
        return 0;
    const int status = Calc_End_Plate_Bending(r, nullptr, level);
    if (status == 0)
        end_plate_memory.Store(in, *r, option, level, plastic, 0, 0);
    return status;
}
