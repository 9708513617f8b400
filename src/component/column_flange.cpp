// Record, input check, text form and input print of the column flange in bending.
#include "component/column_flange.h"

#include <cstring>

#include "component/component_frame.h"
#include "component/component_internal.h"
#include "component/result_memory.h"
#include "component/tstub_compression.h"
#include "component/web_rules.h"
#include "fastener/fastener_prepare.h"
#include "material/material_print.h"
#include "material/partial_factors.h"
#include "profile/profile_section_values.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "profile/profile_print.h"
#include "profile/profile_text.h"
#include "widgets/message.h"

// Clears the calculated values only. The inputs, selected_row and m_row are left alone, so a
// caller can reset results without losing what was entered. A null pointer is handed straight
// back.
Column_Flange_Bending_Record *Reset_Column_Flange_Bending_Result(Column_Flange_Bending_Record *r) {
    if (!r)
        return r;
    r->end_group_rows = r->governing_group_rows = 0;
    r->F_end_group = r->l_eff_end_group = r->F_governing = r->l_eff_governing = 0.0;
    r->F_welded = r->b_eff_welded = 0.0;
    for (int i = 0; i < COMPONENT_MAX_ROWS; ++i) {
        r->F_row[i] = r->l_eff_row[i] = r->l_eff_min[i] = r->third_result[i] = 0.0;
        r->m2_row[i] = r->l_eff_group[i] = r->F_group[i] = 0.0;
        // Row indexes start at 0, so an unused group entry needs -1; a zero here would read as a
        // group beginning and ending at the first row.
        r->group_first[i] = r->group_last[i] = -1;
    }
    return r;
}

// Brings a record to its starting state, with two exceptions: m_row and option_B are saved before
// the clear and put back after it. They therefore survive from whatever the record held before the
// call, also when Copy_Column_Flange_Bending or Set_Column_Flange_Bending_Defaults calls this.
void Init_Column_Flange_Bending(Column_Flange_Bending_Record *r) {
    if (!r)
        return;
    double m_row[COMPONENT_MAX_ROWS];
    memcpy(m_row, r->m_row, sizeof m_row);
    int option_B = r->option_B;
    memset(static_cast<void *>(r), 0, sizeof *r);
    memcpy(r->m_row, m_row, sizeof m_row);
    r->option_B = option_B;
    // The nonzero defaults and the nested Init calls must come after the memset, which would
    // otherwise wipe them.
    r->standard_factors = 1;
    r->four_bolt_method = 2;
    Init_Profile_Record(&r->column);
    r->column.kind = 1;
    r->alternative_method = 1;
    Init_Steel_Plate(&r->column_flange);
    Init_Fastener(&r->fastener);
    Init_Steel_Plate(&r->backing_plate);
    Init_Steel_Plate(&r->stiffener);
    Init_Steel_Plate(&r->beam_flange);
    Reset_Column_Flange_Bending_Result(r);
    // The result reset does not touch selected_row, so the value outside the row indexes has to be
    // set here; after the memset it would still point to row 0.
    r->selected_row = -1;
}

// Overwrites the three factors only while standard_factors is set; otherwise the values entered by
// the user stay. The index into f matches the number in the factor's name, so f[7] is gamma_M7.
void Apply_Column_Flange_Bending_Factors(Column_Flange_Bending_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
    r->gamma_M0 = f[0];
    r->gamma_M2 = f[2];
    r->gamma_M7 = f[7];
}

namespace {

// The stiffener list: thicknesses and weld throats of the n_st stiffeners.
void Stiffener_Lists(const Column_Flange_Bending_Record *r, double *t, double *a) {
    // Rows of the list beyond the first and last take the separate thickness t_st_z, if one is
    // given. With n_st = 4, stiffener.t = 10 and t_st_z = 8, t becomes 10, 8, 8, 10; with t_st_z =
    // 0 it is 10 throughout. Only the first weld uses a_st1, the other three use a_st.
    for (int k = 0; k < r->n_st && k < COMPONENT_MAX_ROWS; ++k) {
        int first = k == 0, last = k == r->n_st - 1;
        t[k] = first || last || r->t_st_z < 0.1 ? r->stiffener.t : r->t_st_z;
        a[k] = first ? r->a_st1 : r->a_st;
    }
}

} // namespace

// Checks the input and also completes it in place, so the record can differ after the call:
// derived values are filled in, counts adjusted and unused array entries cleared. Returns 0 when
// the input can be used and 1 when not. Most failures only set the flag and go on, so that one run
// reports as many problems as possible. A null record returns 0.
int Check_Column_Flange_Bending_Input(Column_Flange_Bending_Record *r, FILE *list, int option,
                                      int show_box) {
    (void)option;
    if (!r)
        return 0;
    const char *D = Oli_Multiplication_Dot;
    int failed = 0;
    char line[400], box[400];
    // With a profile given, the profile is the source and any web thickness, radius or flange
    // values entered by hand are overwritten. This has to precede the plate preparation below,
    // which works on column_flange.
    if (r->column_from_profile) {
        Prepare_Profile(&r->column, nullptr, 0, nullptr);
        r->t_wc = r->column.t_w;
        // A rolled section has a root radius. A welded one uses the leg of its fillet weld, the
        // throat times the square root of 2: a throat of 5 mm gives a leg of 7.07 mm.
        r->s_c = r->column.rolled ? r->column.r : r->column.a_o * 1.4142135623730951;
        r->column_flange.t = r->column.t_fo;
        r->column_flange.b = r->column.b_fo;
        Copy_Steel_Material(&r->column.material, &r->column_flange.material);
    }
    // A welded joint has no bolt rows, so only the two flanges and the web thickness matter. It
    // returns here, leaving the bolt, spacing and stiffener fields unchecked and unchanged.
    if (!r->bolted) {
        if (Prepare_Steel_Plate(&r->column_flange, list, show_box, 65, "Stützenflansch: ") ||
            r->t_wc < 0.1)
            failed = 1;
        if (Prepare_Steel_Plate(&r->beam_flange, list, show_box, 97, "Trägerflansch: "))
            failed = 1;
        return failed;
    }
    if (r->bolts_per_row != 2 && r->bolts_per_row != 4)
        r->bolts_per_row = 2;
    // The row and stiffener arrays hold 20 entries.
    if (r->n > COMPONENT_MAX_ROWS || r->n_g > COMPONENT_MAX_ROWS || r->n < 0 || r->n_g < 0 ||
        (r->stiffeners && (r->n_st > COMPONENT_MAX_ROWS || r->n_st < 0)))
        return 1;
    // Rows used for groups are part of all rows, so n is raised to at least n_g: n = 3 with n_g =
    // 5 becomes n = 5. This relies on the range check above having bounded both counts.
    if (r->n < r->n_g)
        r->n = r->n_g;
    if (r->n_g == 0 || r->n == 0)
        failed = 1;
    else if (r->e2s < 0.1)
        failed = 1;
    double d_p = r->fastener.d_p;
    if (r->bolts_per_row == 4 && r->w2 < d_p) {
        snprintf(
            line, sizeof line,
            "%sAbstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n",
            "", r->w2, d_p);
        snprintf(box, sizeof box,
                 "Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm", r->w2, d_p);
        _Check_Message(list, show_box, &failed, line, box);
    }
    _Check_Row_Spacings(r->p, r->n, d_p, list, show_box, &failed);
    if (Prepare_Steel_Plate(&r->column_flange, list, show_box, 97, "Stützenflansch: "))
        failed = 1;
    if (Prepare_Fastener(&r->fastener, list, show_box))
        failed = 1;
    if (r->backing_plates &&
        Prepare_Steel_Plate(&r->backing_plate, list, show_box, 65, "Flanschverstärkung: "))
        failed = 1;
    // The diameters are read after Prepare_Fastener, which gets the fastener by a non-const
    // pointer, so the edge, stiffener and plate width checks below work with the prepared values.
    d_p = r->fastener.d_p;
    double d = r->fastener.d;
    // An e1s of practically 0 means that the column runs on past the joint, so there is no free
    // end to check against. Only a real edge distance must exceed the bolt diameter.
    if (r->e1s > 0.001 && r->e1s < d + 0.001) {
        snprintf(line, sizeof line,
                 "%sDie erste Schraubenreihe befindet sich nicht mehr an der Stütze (e╬\\1╬r' = "
                 "%.1lf mm < d = %.1lf mm)\n",
                 "", r->e1s, d);
        _Check_Message(list, show_box, &failed, line,
                       "Die erste Schraubenreihe befindet sich nicht mehr an der Stütze");
    }
    if (r->stiffeners) {
        double t[COMPONENT_MAX_ROWS], a[COMPONENT_MAX_ROWS];
        if (r->n_st >= 2) {
            Stiffener_Lists(r, t, a);
            // With two or more stiffeners the single spacings are the input and d_st is derived as
            // their sum, replacing any entered value: spacings of 100 and 200 give d_st = 300.
            r->d_st = 0.0;
            for (int k = 0; k < r->n_st - 1; ++k) {
                r->d_st += r->p_st[k];
                if (r->p_st[k] < t[k] + 0.001) {
                    snprintf(line, sizeof line,
                             "%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ¾ "
                             "t╬\\st╬r = %.1lf mm\n",
                             "", k + 1, k + 2, r->p_st[k], t[k]);
                    snprintf(box, sizeof box,
                             "Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ¾ %.1lf mm", k + 1,
                             k + 2, r->p_st[k], t[k]);
                    _Check_Message(list, show_box, &failed, line, box);
                }
            }
        } else {
            // With fewer than two stiffeners listed, d_st itself is the input. It is turned into
            // the list form, two equal stiffeners with one spacing between them, so that the row
            // check below needs only one kind of data.
            r->n_st = 2;
            r->p_st[0] = r->d_st;
            t[0] = t[1] = r->stiffener.t;
            a[0] = a[1] = r->a_st;
        }
        // n_st stiffeners have n_st - 1 gaps, so entry n_st - 1 is the first unused one. Leftover
        // spacings from a longer list are cleared from there on.
        for (int k = r->n_st - 1; k < COMPONENT_MAX_ROWS; ++k)
            r->p_st[k] = 0.0;
        if (r->d_st < 0.1)
            failed = 1;
        if (Prepare_Steel_Plate(&r->stiffener, list, show_box, 65, "Quersteifen: "))
            failed = 1;
        // The row count goes in by pointer and may come back changed. n_g is then limited again,
        // because it must not exceed n. Both t and a are filled in either branch above, which this
        // call depends on.
        if (Check_Rows_Above_Stiffener(&r->n, r->p, r->e1s, r->n_st, r->p_st, r->e_st, t, a, d_p,
                                       list, show_box))
            failed = 1;
        if (r->n_g > r->n)
            r->n_g = r->n;
    }
    double b_fc = r->column_flange.b;
    // A plate width near 0 means not given, and the plate is then taken to be as wide as the
    // column flange, which needs no width check.
    if (r->b_ep < 0.1) {
        r->b_ep = b_fc;
    } else {
        // The plate must cover the circles of diameter d_p around the outer bolts. For b_fc = 280,
        // e2s = 75 and d_p = 30 the outer bolts are 130 apart, and the limit is 280 - 2 * (75 -
        // 15) = 160.
        double limit = b_fc - 2.0 * (r->e2s - 0.5 * d_p);
        if (r->b_ep < limit) {
            snprintf(line, sizeof line,
                     "%sStirnblech bzw. Flanschwinkel: Blechbreite b╬\\ep╬r = %.1lf mm < "
                     "b╬\\fc╬r - 2%s(e╬\\2s╬r-0.5%sd╬\\p╬r) = %.1lf mm\n",
                     "", r->b_ep, D, D, limit);
            snprintf(box, sizeof box, "%sBlechbreite bep = %.1lf mm < %.1lf mm\n", "", r->b_ep,
                     limit);
            _Check_Message(list, show_box, &failed, line, box);
        }
    }
    if (r->bolts_per_row == 4 && r->four_bolt_method != 2) {
        // The note appears only if automatic groups were requested. As the flag is cleared right
        // after, checking the same record again does not repeat it.
        if (r->automatic_groups && list)
            Write_Oli_Text(list,
                           "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe "
                           "nicht untersucht.\n",
                           "");
        r->automatic_groups = 0;
    }
    // Makes the row data agree with bolts_per_row. In rows of two, a positive count becomes 2 and
    // a count of 0 stays 0. In rows of four, a row holding all four bolts is marked as kind 1,
    // while a row with fewer keeps the kind that was entered.
    for (int i = 0; i < r->n; ++i) {
        if (r->bolts_per_row == 2) {
            if (r->row_bolts[i] > 0)
                r->row_bolts[i] = 2;
            r->row_kind[i] = 0;
        } else if (r->row_bolts[i] == 4) {
            r->row_kind[i] = 1;
        }
    }
    // Entries behind the last row get fixed values, so nothing from an earlier, longer row list
    // stays behind. With n = 2, p[0] is kept and p[1] to p[18] become 0, while row_bolts from
    // index 2 on takes bolts_per_row. For n = 0 the clearing starts at p[0].
    if (r->n < COMPONENT_MAX_ROWS) {
        for (int i = r->n > 0 ? r->n - 1 : 0; i < COMPONENT_MAX_ROWS - 1; ++i)
            r->p[i] = 0.0;
        for (int i = r->n; i < COMPONENT_MAX_ROWS; ++i) {
            r->row_bolts[i] = r->bolts_per_row;
            r->row_kind[i] = 0;
        }
    }
    return failed;
}

// Builds a complete bolted example with two rows on an HE280A column. The order of the steps
// matters, because the input check in the middle both fills and clears fields.
void Set_Column_Flange_Bending_Defaults(Column_Flange_Bending_Record *r) {
    if (!r)
        return;
    Init_Column_Flange_Bending(r);
    r->bolted = 1;
    r->n = r->n_g = 2;
    r->bolts_per_row = 2;
    r->column_from_profile = 1;
    Init_Profile_HE280A(&r->column);
    // Called for its side effects: it takes the flange and web values from the profile. The result
    // is ignored, since e2s is still 0 and the check must report a failure. The spacings are set
    // afterwards because this call clears those behind the second row.
    Check_Column_Flange_Bending_Input(r, nullptr, 0, 0);
    r->beam_flange.t = 12.5;
    r->beam_flange.b = 260;
    Reset_Steel_Material(&r->beam_flange.material);
    r->b_ep = r->column_flange.b;
    r->e1s = 0.0;
    r->e2s = 75.0;
    r->p[0] = 95.0;
    for (int i = 1; i < 19; ++i)
        r->p[i] = 80.0;
    Set_Default_Fastener(&r->fastener);
    r->backing_plates = 0;
    r->stiffeners = 0;
    for (int i = 0; i < r->n; ++i)
        r->row_bolts[i] = 0;
    Apply_Column_Flange_Bending_Factors(r);
}

// Copies the input and leaves the results in their reset state. dst keeps its own option_B and
// m_row. A null src leaves dst freshly initialised. The two must be different records, as dst is
// cleared before src is read.
void Copy_Column_Flange_Bending(const Column_Flange_Bending_Record *src,
                                Column_Flange_Bending_Record *dst) {
    if (!dst)
        return;
    int option_B = dst->option_B;
    Init_Column_Flange_Bending(dst);
    if (!src)
        return;
    dst->standard_factors = src->standard_factors;
    dst->gamma_M0 = src->gamma_M0;
    dst->gamma_M2 = src->gamma_M2;
    dst->gamma_M7 = src->gamma_M7;
    dst->t_wc = src->t_wc;
    Copy_Steel_Plate(&src->column_flange, &dst->column_flange);
    dst->s_c = src->s_c;
    dst->column_from_profile = src->column_from_profile;
    Copy_Profile_Record(&src->column, &dst->column);
    dst->bolted = src->bolted;
    dst->n = src->n;
    dst->n_g = src->n_g;
    Copy_Fastener(&src->fastener, &dst->fastener);
    dst->backing_plates = src->backing_plates;
    Copy_Steel_Plate(&src->backing_plate, &dst->backing_plate);
    dst->e1s = src->e1s;
    // Only the loop bound is limited, so a count out of range cannot lead past the arrays; dst->n
    // still receives the count as it is. With n = 25, 20 rows and 19 spacings are copied.
    int rows = src->n < 0 ? 0 : src->n > COMPONENT_MAX_ROWS ? COMPONENT_MAX_ROWS : src->n;
    for (int i = 0; i + 1 < rows; ++i)
        dst->p[i] = src->p[i];
    dst->e2s = src->e2s;
    dst->stiffeners = src->stiffeners;
    dst->n_st = src->n_st;
    Copy_Steel_Plate(&src->stiffener, &dst->stiffener);
    dst->d_st = src->d_st;
    dst->e_st = src->e_st;
    dst->a_st1 = src->a_st1;
    dst->a_st = src->a_st;
    for (int k = 0; k < COMPONENT_MAX_ROWS; ++k)
        dst->p_st[k] = src->p_st[k];
    dst->t_st_z = src->t_st_z;
    dst->last_row_flag = src->last_row_flag;
    dst->b_ep = src->b_ep;
    dst->t_ep = src->t_ep;
    dst->alternative_method = src->alternative_method;
    dst->automatic_groups = src->automatic_groups;
    dst->group_option = src->group_option;
    dst->bolts_per_row = src->bolts_per_row;
    dst->w2 = src->w2;
    dst->four_bolt_method = src->four_bolt_method;
    for (int i = 0; i < rows; ++i) {
        dst->row_bolts[i] = src->row_bolts[i];
        dst->row_kind[i] = src->row_kind[i];
    }
    dst->joint_distance = src->joint_distance;
    Copy_Steel_Plate(&src->beam_flange, &dst->beam_flange);
    dst->a = src->a;
    dst->ultimate_option = src->ultimate_option;
    dst->selected_row = src->selected_row;
    dst->option_B = option_B;
}

// Writes the input in the newest layout, beginning with the version number. The order must match
// Read_Cfb_Values field for field, so a new field belongs at the end, together with a higher
// version and a matching read step. Results, selected_row, last_row_flag and ultimate_option are
// not stored. Numbers are written with six decimals. Returns 1 on failure.
int Write_Column_Flange_Bending(FILE *file, const Column_Flange_Bending_Record *r) {
    if (!file || !r)
        return 1;
    // The counts are tested before the first output, so a refused record writes nothing at all.
    if (r->n < 0 || r->n > COMPONENT_MAX_ROWS || r->n_g < 0 || r->n_g > COMPONENT_MAX_ROWS ||
        r->n_st < 0 || r->n_st > COMPONENT_MAX_ROWS)
        return 1;
    if (fprintf(file, " %d\n", COLUMN_FLANGE_BENDING_VERSION) < 0 ||
        fprintf(file, " %d %d %d %d\n", r->bolted, r->backing_plates, r->n_g, r->stiffeners) < 0)
        return 1;
    const double six[6] = {r->gamma_M0, r->gamma_M2, r->s_c, r->b_ep, r->e1s, r->e2s};
    for (double v : six)
        if (fprintf(file, " %lf", v) < 0)
            return 1;
    // The spacings are stored in two parts. With n_g = 3 and n = 5, p[0] and p[1] are written
    // here, and p[2] and p[3] follow further down after the second n.
    for (int i = 0; i < r->n_g - 1; ++i)
        if (fprintf(file, " %lf", r->p[i]) < 0)
            return 1;
    if (fprintf(file, "\n") < 0 ||
        fprintf(file, " %lf %lf %lf %lf\n", r->d_st, r->e_st, r->a_st, r->t_wc) < 0)
        return 1;
    if (Write_Fastener(file, &r->fastener) || Write_Steel_Plate(file, &r->stiffener) ||
        Write_Steel_Plate(file, &r->backing_plate) || Write_Steel_Plate(file, &r->column_flange) ||
        Write_Steel_Plate(file, &r->beam_flange))
        return 1;
    if (fprintf(file, " %d", r->standard_factors) < 0 || fprintf(file, " %lf", r->t_ep) < 0 ||
        fprintf(file, " %d", r->n) < 0 || fprintf(file, " %d %lf", r->bolts_per_row, r->w2) < 0 ||
        fprintf(file, " %d\n", r->column_from_profile) < 0)
        return 1;
    if (Write_Profile_Record(file, &r->column))
        return 1;
    // n is written a second time on purpose: the reader takes it once from version 4 on and again
    // from version 7 on, directly before the remaining spacings.
    if (fprintf(file, " %d", r->n) < 0)
        return 1;
    for (int i = r->n_g > 0 ? r->n_g - 1 : 0; i < r->n - 1; ++i)
        if (fprintf(file, " %lf", r->p[i]) < 0)
            return 1;
    // The constant 0 fills a place that the reader consumes and discards from version 9 on.
    // Leaving it out would shift every later value.
    if (fprintf(file, "\n") < 0 || fprintf(file, " %lf %d %d", r->gamma_M7, 0, r->n_st) < 0)
        return 1;
    for (int k = 0; k < r->n_st - 1; ++k)
        if (fprintf(file, " %lf", r->p_st[k]) < 0)
            return 1;
    if (fprintf(file, "\n") < 0 || fprintf(file, " %lf %d %lf %d\n", r->t_st_z, r->automatic_groups,
                                           r->joint_distance, r->four_bolt_method) < 0)
        return 1;
    for (int i = 0; i < r->n; ++i)
        if (fprintf(file, " %d %d", r->row_bolts[i], r->row_kind[i]) < 0)
            return 1;
    if (fprintf(file, "\n") < 0 || fprintf(file, " %d", r->group_option) < 0 ||
        fprintf(file, " %d %lf %lf\n", r->alternative_method, r->a, r->a_st1) < 0)
        return 1;
    return 0;
}

namespace {

// Reads the fields in the order of writing, where v tells how far the file goes. Fields that an
// older version lacks keep the value r had before the call, so r should be initialised first. The
// first failure returns 1 and leaves r partly filled.
int Read_Cfb_Values(FILE *file, Column_Flange_Bending_Record *r, int v) {
    if (fscanf(file, "%d%d%d%d", &r->bolted, &r->backing_plates, &r->n_g, &r->stiffeners) != 4)
        return 1;
    // A count outside the arrays is a broken file: refused before any spacing is read.
    if (r->n_g < 0 || r->n_g > COMPONENT_MAX_ROWS)
        return 1;
    if (fscanf(file, "%lf%lf%lf%lf%lf%lf", &r->gamma_M0, &r->gamma_M2, &r->s_c, &r->b_ep, &r->e1s,
               &r->e2s) != 6)
        return 1;
    for (int i = 0; i < r->n_g - 1; ++i)
        if (fscanf(file, "%lf", &r->p[i]) != 1)
            return 1;
    if (fscanf(file, "%lf%lf%lf%lf", &r->d_st, &r->e_st, &r->a_st, &r->t_wc) != 4)
        return 1;
    if (Read_Fastener(file, &r->fastener) || Read_Steel_Plate(file, &r->stiffener) ||
        Read_Steel_Plate(file, &r->backing_plate) || Read_Steel_Plate(file, &r->column_flange) ||
        Read_Steel_Plate(file, &r->beam_flange))
        return 1;
    if (v >= 2 && fscanf(file, "%d", &r->standard_factors) != 1)
        return 1;
    if (v >= 3 && fscanf(file, "%lf", &r->t_ep) != 1)
        return 1;
    // Counts are range-checked as soon as they are read, because the loops below use them as array
    // bounds. Files before version 4 have no n, so the record's own value remains.
    if (v >= 4) {
        if (fscanf(file, "%d", &r->n) != 1)
            return 1;
        if (r->n < 0 || r->n > COMPONENT_MAX_ROWS)
            return 1;
    }
    if (v >= 5 && fscanf(file, "%d%lf", &r->bolts_per_row, &r->w2) != 2)
        return 1;
    if (v >= 6 &&
        (fscanf(file, "%d", &r->column_from_profile) != 1 || Read_Profile_Record(file, &r->column)))
        return 1;
    if (v >= 7) {
        if (fscanf(file, "%d", &r->n) != 1 || r->n < 0 || r->n > COMPONENT_MAX_ROWS)
            return 1;
        // Continues where the first spacing loop stopped. If n_g is 0, that loop read nothing and
        // this one starts at p[0]; if n is not above n_g, nothing is left to read.
        for (int i = r->n_g > 0 ? r->n_g - 1 : 0; i < r->n - 1; ++i)
            if (fscanf(file, "%lf", &r->p[i]) != 1)
                return 1;
    }
    if (v >= 8 && fscanf(file, "%lf", &r->gamma_M7) != 1)
        return 1;
    int ignored = 0;
    if (v >= 9 && fscanf(file, "%d", &ignored) != 1)
        return 1;
    if (v >= 10) {
        if (fscanf(file, "%d", &r->n_st) != 1 || r->n_st < 0 || r->n_st > COMPONENT_MAX_ROWS)
            return 1;
        for (int k = 0; k < r->n_st - 1; ++k)
            if (fscanf(file, "%lf", &r->p_st[k]) != 1)
                return 1;
    }
    if (v >= 11 && fscanf(file, "%lf", &r->t_st_z) != 1)
        return 1;
    if (v >= 12 && fscanf(file, "%d", &r->automatic_groups) != 1)
        return 1;
    if (v >= 13) {
        if (fscanf(file, "%lf%d", &r->joint_distance, &r->four_bolt_method) != 2)
            return 1;
        for (int i = 0; i < r->n; ++i)
            if (fscanf(file, "%d%d", &r->row_bolts[i], &r->row_kind[i]) != 2)
                return 1;
    }
    if (v >= 14) {
        if (fscanf(file, "%d", &r->group_option) != 1)
            return 1;
        // A stored 1 is taken as 2, so option 1 never results from reading a file.
        if (r->group_option == 1)
            r->group_option = 2;
    }
    if (v >= 15 && fscanf(file, "%d", &r->alternative_method) != 1)
        return 1;
    if (v >= 16 && fscanf(file, "%lf", &r->a) != 1)
        return 1;
    if (v >= 17 && fscanf(file, "%lf", &r->a_st1) != 1)
        return 1;
    return 0;
}

} // namespace

// Returns 0 on success and 1 when the version number cannot be read, is refused, or the values are
// incomplete. An accepted version of 0 or less counts as success without any field being read.
int Read_Column_Flange_Bending(FILE *file, Column_Flange_Bending_Record *r) {
    if (!file || !r)
        return 1;
    int version = 0, result = 1;
    if (fscanf(file, "%d", &version) == 1 &&
        Check_File_Version(version, COLUMN_FLANGE_BENDING_VERSION, 0))
        result = version <= 0 ? 0 : Read_Cfb_Values(file, r, version);
    // Files before version 17 hold one weld throat for all stiffeners, so the first stiffener
    // takes over that common value.
    if (result == 0 && version < 17)
        r->a_st1 = r->a_st;
    // This option is not part of the file. It is set to 0 even after a failed read, so no earlier
    // setting carries over.
    r->ultimate_option = 0;
    return result;
}

// Writes the input to the list along the same split as the input check: profile or plain flange,
// then bolted or welded. It changes no input of its own and prints the record as it stands, so
// values derived by the check appear only if that ran before.
void Print_Column_Flange_Bending_Input(Column_Flange_Bending_Record *r, FILE *list,
                                       unsigned flags) {
    if (!r || !list)
        return;
    (void)flags;
    if (r->column_from_profile) {
        Write_Oli_Text(list, "%sStütze:\n", "");
        _Indent_Up(list);
        Print_Profile_Parameters(&r->column, list, 1, 0, 1);
        _Indent_Down(list);
    } else {
        Write_Oli_Text(list, "%sStützenflansch:\n", "");
        _Indent_Up(list);
        Print_Steel_Plate(&r->column_flange, list, 97, 0, "fc");
        _Indent_Down(list);
        Write_Oli_Text(list, "%sDicke des Stützenstegs t╬\\wc╬r = %.1lf mm\n", "", r->t_wc);
        Write_Oli_Text(
            list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n",
            "", r->s_c);
    }
    if (r->bolted) {
        Write_Oli_Text(list, "%sBreite", "");
        // A thickness up to 0.1 mm counts as not given. The same condition guards the word here
        // and the number below, and the two must stay in step for the sentence to fit.
        if (r->t_ep > 0.1)
            Write_Oli_Text(list, ", Dicke");
        Write_Oli_Text(list, " des Stirnblechs oder Flanschwinkels b╬\\ep╬r = %.1lf mm", r->b_ep);
        if (r->t_ep > 0.1)
            Write_Oli_Text(list, ",  t╬\\ep╬r = %.1lf mm", r->t_ep);
        Write_Oli_Text(list, "\n");
        Write_Oli_Text(list, "%sVerbindungsmittel:\n", "");
        _Indent_Up(list);
        Print_Fastener(&r->fastener, -1, 0, list, 1);
        if (r->backing_plates) {
            Write_Oli_Text(list, "%sFlanschverstärkung: ", "");
            Print_Steel_Plate(&r->backing_plate, list, 64, 0, "bp");
        }
        _Indent_Down(list);
        Write_Oli_Text(list, "%sInsgesamt %d Schraubenreihen", "", r->n);
        Write_Oli_Text(list, ", davon maximal %d Schraubenreihen für die Gruppenbildung", r->n_g);
        Write_Oli_Text(list, "\n");
        int four = r->bolts_per_row == 4;
        _Print_Group_Options(list, r->n, r->automatic_groups, r->group_option, four, r->row_bolts,
                             r->row_kind, r->four_bolt_method);
        if (r->e1s > 0.001)
            Write_Oli_Text(
                list,
                "%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e╬\\1s╬r "
                "= %.1lf mm\n",
                "", r->e1s);
        if (r->n > 1) {
            Write_Oli_Text(list, "%sAbstand der Schraubenreihen voneinander", "");
            // n rows have n - 1 spacings; the limit of 19 is the number that 20 rows can have.
            _Print_Spacings(list, "p╬\\", r->p, r->n - 1 < 19 ? r->n - 1 : 19);
        }
        double b_fc = r->column_flange.b;
        Write_Oli_Text(list,
                       "%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs "
                       "e╬\\2s╬r = %.1lf mm",
                       "", r->e2s);
        // The edge distance on the end plate differs by half the difference in width: e2s = 75
        // with b_ep = 260 and b_fc = 280 gives 75 - 10 = 65. It is added only when the widths
        // differ by more than 0.1 mm in either direction.
        if (b_fc - r->b_ep > 0.1 || r->b_ep - b_fc > 0.1)
            Write_Oli_Text(list, " (des Stirnblechs e╬\\2╬r = %.1lf mm)",
                           r->e2s + 0.5 * (r->b_ep - b_fc));
        Write_Oli_Text(list, "\n");
        // The distance between the inner bolts is what remains of the flange width: b_fc = 300, w2
        // = 60 and e2s = 40 give 300 - 2 * 100 = 100.
        if (four)
            Write_Oli_Text(
                list,
                "%sAbstand der Schrauben voneinander w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n", "",
                r->w2, b_fc - 2.0 * (r->w2 + r->e2s));
        if (r->stiffeners) {
            Write_Oli_Text(list, "%sVerstärkung des Stützenstegs durch Quersteifen:\n", "");
            _Indent_Up(list);
            Print_Steel_Plate(&r->stiffener, list, 65, 0, "st");
            // A passed input check leaves at least two stiffeners, so the branches for fewer serve
            // records that have not been through it.
            if (r->n_st > 1) {
                Write_Oli_Text(list, "%sInsgesamt %d Steifen", "", r->n_st);
                if (r->n_st > 2) {
                    Write_Oli_Text(list, ", davon %d Zwischensteife%s", r->n_st - 2,
                                   r->n_st == 3 ? "" : "n");
                    // The thickness of the intermediate stiffeners is mentioned only if it was
                    // given and differs from that of the outer ones.
                    double dz = r->t_st_z - r->stiffener.t;
                    if (r->t_st_z > 0.001 && (dz > 0.001 || dz < -0.001))
                        Write_Oli_Text(list, " der Dicke t╬\\st,z╬r = %.1lf mm", r->t_st_z);
                }
                Write_Oli_Text(list, "\n");
                Write_Oli_Text(list, "%sAbstand der Steifen voneinander", "");
                _Print_Spacings(list, "p╬\\st,", r->p_st, r->n_st - 1 < 19 ? r->n_st - 1 : 19);
            } else if (r->d_st > 0.001) {
                Write_Oli_Text(list, "%sAbstand der Quersteifen voneinander d╬\\st╬r = %.1lf mm\n",
                               "", r->d_st);
            } else {
                Write_Oli_Text(list,
                               "%sQuersteifen in Höhe von Druck- und Zugflansch des Trägers\n", "");
            }
            Write_Oli_Text(list,
                           "%sAbstand der obersten Steife von der ersten Schraubenreihe e╬\\st╬r = "
                           "%.1lf mm\n",
                           "", r->e_st);
            Write_Oli_Text(
                list,
                "%sDicke der Schweißnaht zwischen Steife%s und Stützenflansch a╬\\st╬r = "
                "%.1lf mm\n",
                "", r->n_st > 1 ? "n" : "", r->a_st);
            _Indent_Down(list);
        }
        Write_Oli_Text(
            list, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", "",
            r->alternative_method ? "alternativen " : "Standard-");
    } else {
        Write_Oli_Text(list, "%sTrägerflansch:\n", "");
        _Indent_Up(list);
        Print_Steel_Plate(&r->beam_flange, list, 97, 0, "b");
        _Indent_Down(list);
        Write_Oli_Text(list,
                       "%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a = %.1lf mm\n",
                       "", r->a);
    }
    const char *names[3] = {"M0", "M2", "M7"};
    double values[3] = {r->gamma_M0, r->gamma_M2, r->gamma_M7};
    Print_Component_Factors(list, 3, names, values, r->standard_factors);
}

// Takes the nearest stiffener on each side of the row and measures to its face. A side is dropped
// if another bolt row lies nearer than that face. Both z and s must ascend and share one origin.
// Example: stiffeners at 0 and 200 with h = 10, rows at 50 and 130. Row 0 has 40 above, and its
// 140 below exceeds the row spacing of 80, so the result is 40. Row 1 gets 60 from below.
double Calc_Row_Stiffener_Distance(int i, int n, const double *z, const double *h, int n_s,
                                   const double *s) {
    if (i < 0 || i >= n)
        return 0.0;
    double x = z[i];
    int above = -1;
    // Keeps the last stiffener at or before the row, which is the nearest one only because s
    // ascends. If there is none, above stays -1 and below becomes 0, the first stiffener.
    for (int k = 0; k < n_s; ++k)
        if (s[k] <= x)
            above = k;
    int below = above + 1;
    // A row less than 0.001 before the next stiffener counts as lying on it and has no clear
    // distance.
    if (below < n_s && s[below] < x + 0.001)
        return 0.0;
    double d = 0.0, f = 0.0;
    // A half-width of practically 0 makes the stiffener count for nothing on this side; the search
    // does not move on to the one beyond it.
    if (above >= 0 && h[above] > 0.001) {
        d = x - s[above] - h[above];
        if (d < 0.0)
            d = 0.0;
        if (i > 0 && d > x - z[i - 1])
            d = 0.0;
    }
    if (below < n_s && h[below] > 0.001) {
        f = s[below] - x - h[below];
        if (f < 0.0)
            f = 0.0;
        if (i < n - 1 && f > z[i + 1] - x)
            f = 0.0;
    }
    // With a distance on both sides the smaller one governs. Otherwise the side that has one is
    // returned, or 0 if neither does.
    if (d > 0.001 && f > 0.001)
        return d < f ? d : f;
    return d > 0.001 ? d : f;
}

namespace {

Component_Result_Memory<Column_Flange_Bending_Record, 32> column_flange_memory;

} // namespace

// Refusals and failed calculations are computed anew every time.
int Quiet_Column_Flange_Bending(Column_Flange_Bending_Record *r, int option, int level,
                                int *input_status, const Column_Flange_Bending_Record **result) {
    // The plastic moduli flag is a setting outside the record, so it is part of the key along with
    // option and level. It is read once, so that the search and the later store use the same
    // value. r and input_status must not be null.
    const int plastic = Get_Plastic_Moduli_Flag();
    if (const auto *s = column_flange_memory.Find(*r, option, level, plastic)) {
        // The stored record is the one after check and calculation, so the copy brings the
        // adjusted inputs into *r as well as the results. When a pointer is returned instead, *r
        // still holds the unchecked input.
        if (result)
            *result = &s->out;
        else
            Copy_Record_Bytes(r, &s->out, sizeof *r);
        Count_Component_Result_Memory_Hit();
        *input_status = s->input_status;
        return s->calc_status;
    }
    // Set before the check, so that *result is valid on a refusal too.
    if (result)
        *result = r;
    // The input is saved before the check, because check and calculation both write to r. The
    // memory is searched with unchecked input, so the stored key must be in that same state or a
    // later identical call would not match it.
    Column_Flange_Bending_Record in;
    memcpy(static_cast<void *>(&in), r, sizeof in);
    *input_status = Check_Column_Flange_Bending_Input(r, nullptr, option, 0);
    // The return value 0 also stands for a successful calculation, so the caller has to look at
    // *input_status first.
    if (*input_status)
        return 0;
    const int status = Calc_Column_Flange_Bending(r, nullptr, level);
    if (status == 0)
        column_flange_memory.Store(in, *r, option, level, plastic, 0, 0);
    return status;
}
