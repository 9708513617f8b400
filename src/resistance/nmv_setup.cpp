// Set-up of the N-M-V interaction of one end-plate side. The model's axis runs upwards from
// the centroidal axis of the beam section at the joint; a bolt row at h_r above the
// compression point (centre of the bottom flange) lies at h_r - z0. The values read back are
// forces of the distribution, not resistances: M_j,Rd, N_j,t,Rd and N_j,c,Rd stay 0.
#include "resistance/nmv_setup.h"

#include <cmath>

#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/assembly_internal.h"

namespace {

// Marks a minimum for which no component has supplied a value yet. It must stay above the 1e9 that
// Finish tests and above real forces in N.
const double start_value = 1e10;

// Values up to 0.001 are passed over, since a zero in the result block stands for a component
// without a value and must not pull the minimum to 0. From 1e10, the values 0, 250000 and 180000
// leave 180000.
void Take_Min(double *current, double value) {
    if (value > 0.001 && value < *current)
        *current = value;
}

// A minimum that still holds the start value becomes 0, so a row or flange without any computed
// component carries nothing instead of 1e10 N.
double Finish(double value) {
    return value > 1e9 ? 0.0 : value;
}

int Bolt_Rows(const Row_Assembly_Options *o) {
    return Rows_In_Tension_Count(o->n_bolt_rows);
}

// The section at the joint may differ from the member's own; a height of 0 means it was not
// filled, and the member's profile is used.
const Profile_Record *Joint_Section(const Side_Result *s) {
    return s->member.joint_profile.h > 0.001 ? &s->member.joint_profile : &s->member.profile;
}

// Distance from the compression point (centre of the bottom flange) to the centroidal axis.
double Centroid_Offset(const Side_Result *s) {
    // z_s counts from the top edge: h = 300, z_s = 150 and t_fu = 10.7 give 300 - 150 - 5.35 =
    // 144.65 mm.
    const Profile_Record *p = Joint_Section(s);
    return p->h - p->z_s - 0.5 * p->t_fu;
}

// Column side (0) or end-plate side (1) of the groups.
int Side_Groups(const Row_Assembly_Options *o, const Side_Result *s, int plate_side) {
    // The column side is led by component 4 with 3 beside it, the plate side by 5 with 8. One
    // computed component of the pair is enough to go on.
    const int lead = plate_side ? 5 : 4, other = plate_side ? 8 : 3;
    if (!Component_Computed(s, lead) && !Component_Computed(s, other))
        return 0;
    const int n = Rows_In_Tension_Count(s->n_rows_tension);
    // In mode 2 the groups have their own resistances, and each leading value above 0.001 makes
    // one group. Fill_NMV_Model skips entries by the same test, so the model is filled with as
    // many groups as were counted here.
    if (o->group_mode == 2) {
        const double *values = plate_side ? s->F_t_ep_Rd_group : s->F_t_fc_Rd_group;
        int count = 0;
        for (int g = 0; g < n; g++)
            count += values[g] > 0.001;
        return count;
    }
    // In the other modes a side has at most one group: it needs a flagged row and a leading
    // resistance, and the result is 0 or 1.
    const int *member = plate_side ? s->row_in_plate_group : s->row_in_column_group;
    int flagged = 0;
    for (int r = 0; r < SIDE_RESULT_ROWS; r++)
        flagged |= member[r] != 0;
    return flagged && (plate_side ? s->F_t_ep_Rd : s->F_t_fc_Rd) > 0.001;
}

// Covers every field that Store_Solution writes. A field added there has to be cleared here too,
// or a failed run would leave a force behind.
void Clear_Distribution(Side_Result *s) {
    for (int r = 0; r < SIDE_RESULT_ROWS; r++)
        s->F_tr_Rd[r] = s->F_tr_Rd_tension[r] = s->F_vr_Rd[r] = 0.0;
    s->F_c_Rd_bottom = s->F_c_Rd_top = 0.0;
    s->V_j_Rd = 0.0;
    s->U_MNV = 0.0;
    s->z_c = s->z_t = s->F_c_sum = s->F_t_sum = 0.0;
}

// Stores one solution; the tension copy only for the first.
void Store_Solution(Side_Result *s, const NMV_Result *res, const double *F, int first) {
    for (int r = 0; r < res->n_tension_rows && r < SIDE_RESULT_ROWS; r++) {
        // The solver works in kN and m, the result block in N and mm, hence the factor 1000 for
        // forces and lever arms alike; U is a plain ratio and is stored unscaled.
        s->F_tr_Rd[r] = 1000.0 * F[r];
        if (first)
            s->F_tr_Rd_tension[r] = 1000.0 * res->Ft[r];
        s->F_vr_Rd[r] = 1000.0 * res->V[r];
    }
    s->V_j_Rd = 1000.0 * res->V_lim;
    // Compression row 1 is the bottom flange and row 0 the top flange, the order in which
    // Fill_NMV_Model sets them up.
    s->F_c_Rd_bottom = 1000.0 * res->Fc[1];
    s->F_c_Rd_top = 1000.0 * res->Fc[0];
    s->U_MNV = res->U;
    s->z_c = 1000.0 * res->z_c;
    s->z_t = 1000.0 * res->z_t;
    s->F_c_sum = 1000.0 * res->Fc_sum;
    s->F_t_sum = 1000.0 * res->Ft_sum;
}

} // namespace

int Count_NMV_Tension_Groups(const Row_Assembly_Options *o, const Side_Result *s) {
    // A group needs at least two rows in tension. Mode 1 with groups considered yields none
    // either. The model must be created with exactly this count.
    if ((o->groups_considered && o->group_mode == 1) || s->n_rows_tension < 2)
        return 0;
    return Side_Groups(o, s, 0) + Side_Groups(o, s, 1);
}

void Fill_NMV_Model(const Row_Assembly_Options *o, const Side_Result *s, NMV_Model *model,
                    double *caps) {
    const int n_b = o->bolts_per_row > 0 ? o->bolts_per_row : 2;
    const int rows =
        model->n_tension_rows < SIDE_RESULT_ROWS ? model->n_tension_rows : SIDE_RESULT_ROWS;
    const int n_t = Rows_In_Tension_Count(s->n_rows_t);
    const int c10 = Component_Computed(s, 10);
    const double z0 = Centroid_Offset(s);

    // Built in N, like everything up to the scaling at the end. Four bolts in a row with n_b = 2
    // and 180000 N for the bolts give 0.95 * 4 / 2 * 180000 = 342000 N, which leaves as 342 kN.
    for (int r = 0; r < SIDE_RESULT_ROWS; r++)
        caps[r] = c10 && r < n_t ? 0.95 * s->row_bolts[r] / n_b * s->F_t_Rd_bolts : 0.0;

    // Shear rows are counted from the last row backwards: 4 rows with 2 shear rows give
    // first_shear = 2, so rows 2 and 3 carry shear. A row may carry tension and shear at once.
    const int first_shear = rows - Rows_In_Tension_Count(s->n_shear_rows);
    for (int r = 0; r < model->n_tension_rows; r++) {
        NMV_Row *row = &model->tension_rows[r];
        row->resistance = row->shear_resistance = row->z = row->stiffness = 0.0;
        row->flags = 0;
        // The side's arrays end at SIDE_RESULT_ROWS; rows beyond that stay in the model with zero
        // resistance.
        if (r >= SIDE_RESULT_ROWS)
            continue;
        if (r < n_t) {
            double F = start_value;
            const double values[4] = {s->F_t_wc_Rd_row[r], s->F_t_fc_Rd_row[r], s->F_t_ep_Rd_row[r],
                                      s->F_t_wb_Rd_row[r]};
            // The component numbers stand in the same order as the values above; the two arrays
            // must be changed together.
            const int numbers[4] = {3, 4, 5, 8};
            for (int k = 0; k < 4; k++)
                if (Component_Computed(s, numbers[k]))
                    Take_Min(&F, values[k]);
            F = Finish(F);
            // The cap lowers the resistance here only if the options ask for it. Otherwise the row
            // keeps its full value, and Calc_NMV_Distribution compares the solved forces with the
            // caps.
            if (o->limit_by_bolts && c10 && caps[r] < F)
                F = caps[r];
            row->resistance = F;
            row->z = s->h_r[r] - z0;
        }
        if (r >= first_shear) {
            double F = start_value;
            // An end plate without the simplified shear rule has its own number of shear bolts in
            // each row; the other cases use one number for all rows. The cast below keeps 1 / 2
            // from becoming 0.
            const int n_bv = o->connection_type == CONNECTION_END_PLATE && !o->simplified_shear
                                 ? s->row_bolts_shear[r]
                                 : o->shear_bolts_per_row;
            if (Component_Computed(s, 11))
                Take_Min(&F, (double)n_bv / n_b * s->F_v_Rd_bolts);
            if (Component_Computed(s, 12))
                Take_Min(&F, s->F_b_Rd_row[r]);
            row->shear_resistance = Finish(F);
        }
    }

    const Profile_Record *p = Joint_Section(s);
    for (int c = 0; c < 2 && c < model->n_compression_rows; c++) {
        NMV_Row *row = &model->compression_rows[c];
        const int bottom = c == 1;
        double F = start_value;
        // The panel's shear resistance limits the flange force through beta_j: 400 kN with beta_j
        // = 0.5 allows 800 kN. A beta_j near 0 puts no shear into the panel, so the component is
        // left out, which also avoids the division.
        if (Component_Computed(s, 1) && s->beta_j > 0.001)
            Take_Min(&F, s->V_wp_Rd / s->beta_j);
        if (Component_Computed(s, 2))
            Take_Min(&F, bottom ? s->F_c_wc_Rd : s->F_c_wc_Rd_2);
        if (Component_Computed(s, 7))
            Take_Min(&F, bottom ? s->F_c_fb_Rd : s->F_c_fb_Rd_2);
        if (Component_Computed(s, 20))
            Take_Min(&F, bottom ? s->F_c_v_Rd : s->F_c_v_Rd_2);
        if (Component_Computed(s, 15))
            Take_Min(&F, s->F_c_e_Rd);
        row->resistance = Finish(F);
        row->shear_resistance = row->stiffness = 0.0;
        row->flags = 0;
        // Heights are relative to the centroidal axis, so the bottom flange is negative. For h =
        // 300, flanges of 10.7 and z0 = 144.65 the top lies at 289.3 - 144.65 = +144.65 and the
        // bottom at -144.65.
        row->z = bottom ? -z0 : p->h - 0.5 * (p->t_fo + p->t_fu) - z0;
    }

    int g_index = 0;
    const int n_tension = Rows_In_Tension_Count(s->n_rows_tension);
    for (int plate_side = 0; plate_side < 2 && model->n_tension_groups > 0; plate_side++) {
        if (!Side_Groups(o, s, plate_side))
            continue;
        if (o->group_mode == 2) {
            const double *lead = plate_side ? s->F_t_ep_Rd_group : s->F_t_fc_Rd_group;
            const double *other = plate_side ? s->F_t_wb_Rd_group : s->F_t_wc_Rd_group;
            const int *firsts = plate_side ? s->plate_group_first : s->column_group_first;
            const int *lasts = plate_side ? s->plate_group_last : s->column_group_last;
            for (int g = 0; g < n_tension && g_index < model->n_tension_groups; g++) {
                if (lead[g] <= 0.001)
                    continue;
                NMV_Group *group = &model->tension_groups[g_index++];
                // The group takes the smaller of the two component values; a second value of 0
                // means it was not computed and does not count.
                double F = lead[g];
                if (other[g] > 0.001 && other[g] < F)
                    F = other[g];
                group->resistance = Finish(F);
                group->first_row = firsts[g];
                group->last_row = lasts[g];
                group->flags = 0;
            }
        } else if (g_index < model->n_tension_groups) {
            const int *member = plate_side ? s->row_in_plate_group : s->row_in_column_group;
            // The single group runs from the first to the last flagged row, so an unflagged row
            // between them falls inside its range.
            int first = -1, last = -1;
            for (int r = 0; r < SIDE_RESULT_ROWS; r++)
                if (member[r]) {
                    if (first < 0)
                        first = r;
                    last = r;
                }
            double F = start_value;
            Take_Min(&F, plate_side ? s->F_t_ep_Rd : s->F_t_wc_Rd);
            Take_Min(&F, plate_side ? s->F_t_wb_Rd : s->F_t_fc_Rd);
            NMV_Group *group = &model->tension_groups[g_index++];
            group->resistance = Finish(F);
            group->first_row = first;
            group->last_row = last;
            group->flags = 0;
        }
    }

    // Conversion to kN and m comes last because the comparisons above, such as a row's force
    // against its cap, are made in N. A resistance set after these loops would be too large by
    // 1000.
    for (int r = 0; r < model->n_tension_rows; r++) {
        model->tension_rows[r].resistance *= 0.001;
        model->tension_rows[r].shear_resistance *= 0.001;
        model->tension_rows[r].z *= 0.001;
    }
    for (int c = 0; c < model->n_compression_rows; c++) {
        model->compression_rows[c].resistance *= 0.001;
        model->compression_rows[c].z *= 0.001;
    }
    for (int g = 0; g < model->n_tension_groups; g++)
        model->tension_groups[g].resistance *= 0.001;
    for (int r = 0; r < SIDE_RESULT_ROWS; r++)
        caps[r] *= 0.001;
    Clear_NMV_Loads(model);
    // The sign of N_d is turned because the model counts tension as positive. M_d goes from Nmm to
    // kNm. Shear enters as a magnitude, since its direction does not matter to the bolts.
    model->dN = -0.001 * s->N_d;
    model->dM = 1e-6 * s->M_d;
    model->dV = 0.001 * std::fabs(s->V_d);
}

int Calc_NMV_Distribution(const Row_Assembly_Options *o, Side_Result *s, FILE *list) {
    const char *prefix = Oli_Line_Prefix;
    if (list && o->output_level >= 2) {
        Write_Oli_Text(list,
                       "%sDie MNV-Interaktion berechnet die optimale Verteilung der Kräfte auf die "
                       "Traganteile der Verbindung.\n",
                       prefix);
        Write_Oli_Text(list,
                       "%sDie Werte F╬\\tr,Rd╬r, F╬\\c,Rd╬r, F╬\\vr,Rd╬r sind daher keine "
                       "Tragfähigkeiten sondern resultierende Kräfte aus der Verteilung.\n",
                       prefix);
        Write_Oli_Text(
            list,
            "%sMaximal aufnehmbare Größen (M╬\\j,Rd╬r, V╬\\j,Rd╬r etc.) werden nicht ermittelt.\n",
            prefix);
    }

    int failed = 0;
    // No model is solved in load state 1 without the moment flag, or when all three design forces
    // are practically zero. That counts as success, and the distribution already in the block is
    // left as it is.
    const int model_needed =
        !(s->load_state == 1 && !s->moment_component_flag) &&
        !(std::fabs(s->N_d) < 0.01 && std::fabs(s->M_d) < 0.01 && std::fabs(s->V_d) < 0.01);
    if (model_needed) {
        const int rows = Bolt_Rows(o), groups = Count_NMV_Tension_Groups(o, s);
        NMV_Model *model = New_NMV_Model(rows, 2, groups, 0);
        NMV_Result *res = New_NMV_Result(rows, 2, groups, 0);
        // Failure is assumed until the first solve succeeds, so a model or result that could not
        // be created ends in the same fallback.
        failed = 1;
        if (model && res) {
            Reset_NMV_Model(model);
            double caps[SIDE_RESULT_ROWS];
            Fill_NMV_Model(o, s, model, caps);
            if (Solve_NMV_Interaction(model, res)) {
                double F[SIDE_RESULT_ROWS] = {};
                for (int r = 0; r < rows; r++)
                    F[r] = res->Ft[r];
                // Stored before any further solve: F_tr_Rd_tension keeps this first distribution,
                // even if the row forces are replaced later.
                Store_Solution(s, res, F, 1);
                const double first_bottom = s->F_c_Rd_bottom;
                failed = 0;
                int resolved = 0;
                // Second stage for bolts that were not capped in the model: rows whose force
                // exceeds their cap make the solver run again in its linearised mode.
                if (rows >= 2 && !o->limit_by_bolts && Component_Computed(s, 10)) {
                    const int n_t = Rows_In_Tension_Count(s->n_rows_t);
                    // The more heavily compressed flange serves as reference. If both flanges
                    // carry the same force within 0.001 kN there is no such flange, and the first
                    // solution stands.
                    const int bottom = res->Fc[1] > res->Fc[0] + 0.001;
                    const int top = res->Fc[0] > res->Fc[1] + 0.001;
                    if (bottom || top) {
                        model->mode |= NMV_LINEARISE;
                        model->lin_z0 = model->compression_rows[bottom ? 1 : 0].z;
                        for (int k = 0; k < n_t && !failed; k++) {
                            // The walk starts at row 0 for compression at the bottom and at the
                            // last tension row for compression at the top. With three tension rows
                            // the order is 0, 1 in the first case and 2, 1, 0 in the second.
                            const int r = bottom ? k : n_t - 1 - k;
                            if (bottom && r > n_t - 2)
                                break;
                            if (F[r] > caps[r] + 0.001) {
                                model->lin_row = r;
                                if (!Solve_NMV_Interaction(model, res)) {
                                    failed = 1;
                                    break;
                                }
                                resolved = 1;
                                // The new forces replace the old ones at once, so the next row is
                                // judged by the distribution that already includes this
                                // linearisation.
                                for (int q = 0; q < rows; q++)
                                    F[q] = res->Ft[q];
                            }
                        }
                    }
                }
                // The linearised solution is taken over when the bottom flange is compressed by
                // more than 0.1 N before and after it. In the other cases the block keeps the
                // first solution. Fc is in kN, first_bottom already in N.
                if (!failed && resolved && first_bottom > 0.1 && 1000.0 * res->Fc[1] > 0.1)
                    Store_Solution(s, res, F, 0);
                // A load multiple this large means that nothing limited the solution, so it is
                // treated as a failure and cleared below.
                if (!failed && s->U_MNV > 1e9)
                    failed = 1;
            }
        }
        Free_NMV_Model(model);
        Free_NMV_Result(res);
    }

    if (failed) {
        // The forces of a failed solve are no resistances: the caller computes the rows anew.
        Clear_Distribution(s);
        Write_Oli_Text(list,
                       "%sMNV-Interaktion nicht erfolgreich  ê  Berechnung ohne MNV-Interaktion %s",
                       prefix, Get_Blue_Exclamation_Mark());
        if (list)
            Write_Oli_Text(list, "\n");
        return 1;
    }

    if (list) {
        // The list printer needs other settings than the assembly; changing a copy keeps the
        // caller's options intact.
        Row_Assembly_Options listed = *o;
        listed.mnv_path = 1;
        listed.n_rows = o->n_bolt_rows;
        Print_Bolt_Row_List(&listed, s, 0, list);
        if (s->F_c_Rd_bottom > 0.001 || s->F_c_Rd_top > 0.001) {
            Write_Oli_Text(list, "%s%sDruckkraft in den Flanschen╬r (MNV-Interaktion)\n", prefix,
                           o->output_level >= 1 ? "╬H" : "");
            if (s->F_c_Rd_bottom > 0.001)
                Write_Oli_Text(list, "%sunten: ╬tF╬\\c,Rd╬r = %.1lf kN\n", prefix,
                               s->F_c_Rd_bottom * 0.001);
            if (s->F_c_Rd_top > 0.001)
                Write_Oli_Text(list, "%soben: ╬tF╬\\c,Rd╬r = %.1lf kN\n", prefix,
                               s->F_c_Rd_top * 0.001);
            Add_Oli_Vertical_Space(0.3);
        }
    }
    s->M_j_Rd = s->N_j_t_Rd = s->N_j_c_Rd = 0.0;
    return 0;
}
