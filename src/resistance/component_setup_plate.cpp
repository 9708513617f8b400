// Set-up of the plate, bolt, weld and thermal-layer components: the tension flange of a
// welded side (9), the bolts in tension (10) and in shear (11), the plate in bearing per
// shear row (12), the end plate on a thermal separation layer (15) and the flange welds (19).
#include <cmath>
#include <cstring>

#include "base/record_bytes.h"
#include "component/plate_bolt_components.h"
#include "component/thermal_layer.h"
#include "component/weld_component.h"
#include "fastener/bolted_connection.h"
#include "joint/joint_side_geometry.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/lever_arm.h"
#include "resistance/resistance_internal.h"

namespace {

const double Pi = 3.14159265358979323846;

int Check_Status(int status, FILE *list) {
    if (status)
        Write_Data_Check_Error_Line(list, "");
    return status;
}

// Thickness times tensile strength: the weaker connected part resists punching and bearing.
double Capacity(double t, const Steel_Material *m) {
    return t * m->fu;
}

void Set_Column_Flange_Plate(const Joint_Record *j, Steel_Plate *plate) {
    const Profile_Record *col = &j->geometry.column.profile;
    Init_Steel_Plate(plate);
    plate->t = col->t_fo;
    plate->b = col->b_fo;
    Copy_Steel_Material(&col->material, &plate->material);
}

// 1 when each of the given rows carries the side's bolt count.
int Rows_Uniform(const _Component_Call *c, int first, int count, const int32_t *bolts) {
    int expected = c->sd->bolts_per_row;
    for (int i = first; i < first + count && i < SIDE_RESULT_ROWS; ++i) {
        int b = c->joint->geometry.mnv_interaction ? expected : bolts[i];
        if (b != expected)
            return 0;
    }
    return 1;
}

// Block tearing of the shear rows (EN 1993-1-8 3.10.2) toward the plate edge: the inner block
// between the bolt lines, the two outer strips, and the whole group torn to one side edge
// under eccentric load. When the weakest block resists less than the rows' bearing sum, the
// row values shrink in proportion so that their sum is that block's resistance, which is
// returned.
double Limit_By_Block_Tearing(const _Component_Call *c, const Plate_Bearing_Record *r, int first,
                              int n_all, double sum, double *F_row) {
    Side_Result *sr = c->sr;
    const Partial_Factors *f = &c->joint->factors;
    double d_0 = Get_Fastener_Hole_Diameter(&r->fastener);
    int n = n_all - first;
    double L = r->e1;
    for (int i = first; i + 1 < n_all; ++i)
        L += Get_Row_Pitch_As_Built(c->sd, sr->mirrored, i);
    double l_nv = L - (n - 0.5) * d_0;
    if (l_nv < 0.0)
        l_nv = 0.0;
    double t = r->plate.t, f_y = r->plate.material.fy, f_u = r->plate.material.fu;
    struct Mode {
        int concentric;
        double l_nt, l_nv;
    } modes[3] = {{1, r->p2 - d_0, 2.0 * l_nv},
                  {1, 2.0 * (r->e2 - 0.5 * d_0), 2.0 * l_nv},
                  {0, r->p2 + r->e2 - 1.5 * d_0, l_nv}};
    const char *labels[3] = {"%sVersagensform 1: ", "%sVersagensform 2: ", "%sVersagensform 3: "};
    FILE *list = c->printing ? c->list : nullptr;
    if (list)
        Write_Oli_Text(list, "%sBlockversagen:\n", Oli_Line_Prefix);
    const char *thickness = r->plate.t == c->sd->end_plate.t ? "t╬\\p╬r" : "t╬\\f╬r";
    double V_min = -1.0;
    for (int k = 0; k < 3; ++k) {
        double l_nt = modes[k].l_nt > 0.0 ? modes[k].l_nt : 0.0;
        if (list) {
            Write_Oli_Text(list, labels[k], Oli_Line_Prefix);
            Write_Oli_Text(list, "Zug: A╬\\nt╬r = %s%sb╬\\net╬r = %.2lf cm²", thickness,
                           Oli_Multiplication_Dot, t * l_nt / 100.0);
            Write_Oli_Text(list, ", Schub: A╬\\nv╬r = %s%sh╬\\net╬r = %.2lf cm²\n", thickness,
                           Oli_Multiplication_Dot, t * modes[k].l_nv / 100.0);
        }
        double V = Calc_Block_Tearing_Resistance(modes[k].concentric, t, l_nt, modes[k].l_nv, f_y,
                                                 f_u, f->gamma_M0, f->gamma_M2, list, c->level);
        if (list)
            Write_Oli_Text(list, "\n");
        if (V > 0.001 && (V_min < 0.0 || V < V_min))
            V_min = V;
    }
    double governing = V_min > 0.0 && V_min < sum ? V_min : sum;
    if (list)
        Write_Oli_Text(list,
                       "%sLochleibungstragfähigkeit einschl. Blockversagen:  "
                       "min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r) = %.1lf kN\n",
                       Oli_Line_Prefix, governing / 1000.0);
    if (governing < sum)
        for (int i = first; i < n_all; ++i)
            F_row[i] *= governing / sum;
    return governing;
}

} // namespace

int _Setup_Gk9(const _Component_Call *c) {
    const Profile_Record *jp = &c->sr->member.joint_profile;
    Plate_Tension_Compression_Record r = {};
    Init_Plate_Tension_Compression(&r);
    r.standard_factors = 1;
    r.gamma_M0 = c->joint->factors.gamma_M0;
    r.gamma_M2 = c->joint->factors.gamma_M2;
    r.t = jp->t_fo;
    r.b = jp->b_fo;
    r.b_net = jp->b_fo;
    r.l = 2.0 * jp->b_fo;
    r.tension = 1;
    r.compression = 0;
    r.shear = 0;
    Copy_Steel_Material(&jp->material, &r.material);
    int status = Check_Status(Check_Plate_Tension_Compression_Input(
                                  &r, c->list, c->joint->options.print_additional_info, 0),
                              c->list);
    if (status)
        return status;
    _Draw_Component_Sketch(c, 9, &r);
    if (Calc_Plate_Tension_Compression(&r, c->level > 0 ? c->list : nullptr, c->level))
        return 1;
    c->sr->F_plate_t_Rd = r.N_t_Rd;
    c->sr->status_flags |= 0x100;
    if (c->list)
        Write_Oli_Text(c->list, "%sTragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = %.1lf kN\n",
                       Oli_Line_Prefix, r.N_t_Rd / 1000.0);
    return 0;
}

int _Setup_Gk10(const _Component_Call *c) {
    const Joint_Record *j = c->joint;
    const Beam_Side_Data *sd = c->sd;
    Side_Result *sr = c->sr;
    Bolts_Tension_Record r; // the initialisation clears it
    Init_Bolts_Tension(&r);
    r.standard_factors = 1;
    r.gamma_M2 = j->factors.gamma_M2;
    r.gamma_M7 = j->factors.gamma_M7;
    Copy_Record(&r.fastener, &sd->fastener);
    r.n_s = sd->bolts_per_row;
    r.tension = 1;
    r.punching = 1;
    Steel_Plate column_flange;
    Set_Column_Flange_Plate(j, &column_flange);
    int beam_to_column = j->geometry.kind != JOINT_KIND_BEAM_SPLICE;
    if (sd->connection_type == CONNECTION_FLANGE_CLEATS) {
        const Profile_Record *a = &sd->cleat_angle;
        const Profile_Record *jp = &sr->member.joint_profile;
        Steel_Plate leg;
        Init_Steel_Plate(&leg);
        leg.t = a->t_w;
        Copy_Steel_Material(&a->material, &leg.material);
        Steel_Plate weak =
            Capacity(column_flange.t, &column_flange.material) < Capacity(leg.t, &leg.material)
                ? column_flange
                : leg;
        Steel_Plate flange;
        Init_Steel_Plate(&flange);
        flange.t = fmin(jp->t_fo, jp->t_fu);
        Copy_Steel_Material(&jp->material, &flange.material);
        Steel_Plate other_leg = leg;
        other_leg.t = a->t_fo > 0.001 ? a->t_fo : a->t_w;
        Steel_Plate beam_side =
            Capacity(flange.t, &flange.material) < Capacity(other_leg.t, &other_leg.material)
                ? flange
                : other_leg;
        r.plate = Capacity(weak.t, &weak.material) < Capacity(beam_side.t, &beam_side.material)
                      ? weak
                      : beam_side;
    } else {
        Copy_Steel_Plate(&sd->end_plate, &r.plate);
        if (beam_to_column && Capacity(column_flange.t, &column_flange.material) <
                                  Capacity(sd->end_plate.t, &sd->end_plate.material))
            r.plate = column_flange;
    }
    const int option = j->options.print_additional_info;
    int status = 0;
    if (!c->list) {
        int input = 0;
        status = Quiet_Bolts_Tension(&r, option, c->level, &input);
        if (input)
            return input;
    } else {
        status = Check_Status(Check_Bolts_Tension_Input(&r, c->list, option, 0), c->list);
        if (status)
            return status;
        _Draw_Component_Sketch(c, 10, &r);
        status = Calc_Bolts_Tension(&r, c->list, c->level);
    }
    if (status)
        return status;
    sr->F_t_Rd_bolts = r.F_tp_Rd;
    sr->status_flags |= 0x200;
    if (!c->list)
        return 0;
    // Per-row values scale the row's bolts against the side's bolt count.
    double per_bolt = sd->bolts_per_row > 0 ? r.F_tp_Rd / sd->bolts_per_row : 0.0;
    int n_all = sd->bolt_rows < SIDE_RESULT_ROWS ? sd->bolt_rows : SIDE_RESULT_ROWS;
    int n_shear = _Shear_Row_Count(c);
    int first_shear = n_all - n_shear < 0 ? 0 : n_all - n_shear;
    if (n_shear > 0) {
        if (Rows_Uniform(c, first_shear, n_shear, sr->row_bolts_shear)) {
            Write_Oli_Text(c->list,
                           "%sZugtragfähigkeit einer Schraubenreihe (Schub):  "
                           "▓F╬\\tp,Rd╬r = %.1lf kN\n",
                           Oli_Line_Prefix, r.F_tp_Rd / 1000.0);
        } else {
            Write_Oli_Text(c->list, "%sZugtragfähigkeiten je Reihe (Schub):", Oli_Line_Prefix);
            for (int i = first_shear; i < n_all; ++i)
                Write_Oli_Text(c->list, "%s  ▓F╬\\tp,Rd,%d╬r = %.1lf kN", "", i + 1,
                               per_bolt * sr->row_bolts_shear[i] / 1000.0);
            Write_Oli_Text(c->list, "\n");
        }
    }
    if (Rows_Uniform(c, 0, n_all, sr->row_bolts)) {
        Write_Oli_Text(c->list,
                       "%sZugtragfähigkeit einer Schraubenreihe (Biegung):  "
                       "▓F╬\\tp,Rd╬r = %.1lf kN\n",
                       Oli_Line_Prefix, r.F_tp_Rd / 1000.0);
    } else {
        Write_Oli_Text(c->list, "%sZugtragfähigkeiten je Reihe (Biegung):", Oli_Line_Prefix);
        for (int i = 0; i < n_all; ++i)
            Write_Oli_Text(c->list, "%s  ▓F╬\\tp,Rd,%d╬r = %.1lf kN", "", i + 1,
                           per_bolt * sr->row_bolts[i] / 1000.0);
        Write_Oli_Text(c->list, "\n");
    }
    return 0;
}

int _Setup_Gk11(const _Component_Call *c) {
    const Joint_Record *j = c->joint;
    const Beam_Side_Data *sd = c->sd;
    Side_Result *sr = c->sr;
    Bolts_Shear_Record r; // the initialisation clears it
    Init_Bolts_Shear(&r);
    r.standard_factors = 1;
    r.gamma_M2 = j->factors.gamma_M2;
    r.gamma_M3 = j->factors.gamma_M3;
    r.options = sd->thread_in_shear_plane ? 4 : 0;
    Copy_Record(&r.fastener, &sd->fastener);
    r.n_s = sd->bolts_per_row;
    r.m = 1;
    r.slip_class = sd->slip_class;
    // t_p is the packing under the bolts (3.6.1(12)), not the connected plate.
    r.t_p = sd->packing ? sd->packing_plate.t : 0.0;
    const int option = j->options.print_additional_info;
    int status = 0;
    if (!c->list) {
        int input = 0;
        status = Quiet_Bolts_Shear(&r, option, c->level, &input);
        if (input)
            return input;
    } else {
        status = Check_Status(Check_Bolts_Shear_Input(&r, c->list, option, 0), c->list);
        if (status)
            return status;
        _Draw_Component_Sketch(c, 11, &r);
        status = Calc_Bolts_Shear(&r, c->list, c->level);
    }
    if (status)
        return status;
    sr->F_v_Rd_bolts = r.F_v_Rd;
    sr->status_flags |= 0x400;
    if (!c->list)
        return 0;
    int n_all = sd->bolt_rows < SIDE_RESULT_ROWS ? sd->bolt_rows : SIDE_RESULT_ROWS;
    int n_shear = _Shear_Row_Count(c);
    int first_shear = n_all - n_shear < 0 ? 0 : n_all - n_shear;
    if (Rows_Uniform(c, first_shear, n_shear, sr->row_bolts_shear)) {
        Write_Oli_Text(c->list,
                       "%sAbschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = %.1lf kN",
                       Oli_Line_Prefix, r.F_v_Rd / 1000.0);
        Write_Oli_Text(c->list, "  (%d Schrauben)\n", sd->bolts_per_row);
    } else {
        double per_bolt = sd->bolts_per_row > 0 ? r.F_v_Rd / sd->bolts_per_row : 0.0;
        Write_Oli_Text(c->list, "%sje Reihe:", Oli_Line_Prefix);
        for (int i = first_shear; i < n_all; ++i)
            Write_Oli_Text(c->list, "%s  ▓F╬\\v,Rd,%d╬r = %.1lf kN", "", i + 1,
                           per_bolt * sr->row_bolts_shear[i] / 1000.0);
        Write_Oli_Text(c->list, "\n");
    }
    return 0;
}

namespace {

// An end distance up to this (mm) is no end distance to the bearing resistance.
const double Bearing_Edge_Resolution = 0.1;

// One direction of the shear force on the shear rows: the end distance toward the plate edge
// the bolts bear against (negative: no edge near the rows), and the row next to that edge.
struct Bearing_Direction {
    const char *sign; // nullptr when the direction does not matter
    double edge;
    int edge_row; // from 0; -1 without an edge
    double F_row[SIDE_RESULT_ROWS];
    double sum, governing;
};

// Without a list the check and the calculation come from the component result memory where
// it holds.
int Check_Bearing(const _Component_Call *c, Plate_Bearing_Record *r) {
    const int option = c->joint->options.print_additional_info;
    if (!c->list)
        return Quiet_Check_Plate_Bearing_Input(r, option);
    return Check_Status(Check_Plate_Bearing_Input(r, c->list, option, 0), c->list);
}

int Calc_Bearing(const _Component_Call *c, Plate_Bearing_Record *r, FILE *row_list) {
    if (!c->list)
        return Quiet_Calc_Plate_Bearing(r, c->level);
    return Calc_Plate_Bearing(r, row_list, c->level);
}

// Bearing of each shear row for one direction; a failed row counts 0 and fails the component.
int Calc_Bearing_Rows(const _Component_Call *c, const Plate_Bearing_Record *r, int first, int n_all,
                      int column_flange, Bearing_Direction *d) {
    const Side_Result *sr = c->sr;
    FILE *row_list = c->level >= 1 ? c->list : nullptr;
    int status = 0;
    d->sum = 0.0;
    for (int i = 0; i < SIDE_RESULT_ROWS; ++i)
        d->F_row[i] = 0.0;
    // The rows of a direction differ only in their number of bolts and in whether they stand
    // next to the edge: without a list a row like the row before it has that row's record,
    // and so its outcome.
    int before_n_s2 = -1, before_failed = 0;
    double before_F = 0.0;
    // Toward a plate edge only the row next to it is an end row (EN 1993-1-8 Table 3.4:
    // alpha_d = e_1 / 3 d_0); the rows behind it bear against the holes before them, their
    // alpha_d the spacing's. That row takes the spacing as well, as every row does.
    const int edge_row = d->edge >= 0.0 ? d->edge_row : -1;
    int before_edge = -1;
    for (int i = first; i < n_all; ++i) {
        if (row_list) {
            Write_Oli_Text(row_list, "%sReihe %d\n", Oli_Line_Prefix, i + 1);
            Write_Oli_Text(row_list, column_flange ? "%sStützenflansch" : "%sStirnblech",
                           Oli_Line_Prefix);
            if (d->sign)
                Write_Oli_Text(row_list, " ╬S(für V╬\\b╬r╬S %s 0)╬r", d->sign);
            Write_Oli_Text(row_list, "\n");
        }
        const int at_edge_row = i == edge_row;
        // A row at the plate's edge has nothing to bear on toward it. The bearing reads an end
        // distance up to 0.1 mm as no edge at all, which would give the full resistance.
        if (at_edge_row && d->edge <= Bearing_Edge_Resolution) {
            if (c->list)
                Write_Oli_Text(c->list,
                               "%sRandabstand e╬\\1╬r = %.1lf mm: Schraubenreihe am Blechrand, "
                               "keine Lochleibungstragfähigkeit %s\n",
                               Oli_Line_Prefix, d->edge, Get_Red_Exclamation_Mark());
            status = 1;
            continue;
        }
        const int n_s2 = sr->row_bolts_shear[i] > 0 ? sr->row_bolts_shear[i] : c->sd->bolts_per_row;
        if (c->list || n_s2 != before_n_s2 || at_edge_row != before_edge) {
            Plate_Bearing_Record row;
            Copy_Record(&row, r);
            // Away from a plate edge no end distance: the spacing, where there is one, and the
            // bolt's strength bound alpha_b.
            row.e1 = at_edge_row ? d->edge : 0.0;
            row.n_s2 = n_s2;
            before_n_s2 = n_s2;
            before_edge = at_edge_row;
            before_failed = Calc_Bearing(c, &row, row_list) ? 1 : 0;
            before_F = row.F_b_Rd;
        }
        if (before_failed) {
            status = 1;
            continue;
        }
        d->F_row[i] = before_F;
        d->sum += before_F;
    }
    d->governing = d->sum;
    return status;
}

// Bearing of the cleat rows: row 1 in the leg at the column flange, rows 2 .. n + 1 in the leg
// at the beam flange and in the beam flange itself, each plate with its own distances; the
// weaker of the two holds the row. A failed row counts 0 and fails the component.
int Calc_Cleat_Bearing_Rows(const _Component_Call *c, const Plate_Bearing_Record *column_leg,
                            const Plate_Bearing_Record *beam_leg,
                            const Plate_Bearing_Record *beam_flange, int n_beam, double *F_row) {
    FILE *row_list = c->level >= 1 ? c->list : nullptr;
    int status = 0;
    for (int i = 0; i < SIDE_RESULT_ROWS; ++i)
        F_row[i] = 0.0;
    for (int i = 0; i <= n_beam; ++i) {
        if (row_list) {
            Write_Oli_Text(row_list, "%sReihe %d\n", Oli_Line_Prefix, i + 1);
            Write_Oli_Text(row_list,
                           i == 0 ? "%sSchenkel am Stützenflansch\n"
                                  : "%sSchenkel am Trägerflansch\n",
                           Oli_Line_Prefix);
        }
        Plate_Bearing_Record row = i == 0 ? *column_leg : *beam_leg;
        if (Calc_Bearing(c, &row, row_list)) {
            status = 1;
            continue;
        }
        F_row[i] = row.F_b_Rd;
        if (i == 0)
            continue;
        if (row_list)
            Write_Oli_Text(row_list, "%sTrägerflansch\n", Oli_Line_Prefix);
        Plate_Bearing_Record flange = *beam_flange;
        if (Calc_Bearing(c, &flange, row_list)) {
            status = 1;
            F_row[i] = 0.0;
            continue;
        }
        F_row[i] = fmin(F_row[i], flange.F_b_Rd);
    }
    return status;
}

} // namespace

int _Setup_Gk12(const _Component_Call *c) {
    const Joint_Record *j = c->joint;
    const Beam_Side_Data *sd = c->sd;
    Side_Result *sr = c->sr;
    int cleats = sd->connection_type == CONNECTION_FLANGE_CLEATS;
    Plate_Bearing_Record r; // the initialisation clears it
    Init_Plate_Bearing(&r);
    r.standard_factors = 1;
    r.gamma_M2 = j->factors.gamma_M2;
    Copy_Record(&r.fastener, &sd->fastener);
    r.n_s1 = 1;
    r.n_s2 = sd->bolts_per_row;
    r.m = 1;
    // The end plate is held by the beam, a cleat's leg by its other leg: neither is a lap
    // joint of two flat plates with one row whose bolts may tilt.
    r.single_lap = 0;
    double B = cleats ? sd->b_a : sd->end_plate.b;
    r.e2 = sd->e_2;
    r.p2 =
        sd->bolts_per_row == 4 ? fmin(sd->w_2, B - 2.0 * (sd->e_2 + sd->w_2)) : B - 2.0 * sd->e_2;
    Steel_Plate column_flange;
    Set_Column_Flange_Plate(j, &column_flange);
    int n_all = sd->bolt_rows < SIDE_RESULT_ROWS ? sd->bolt_rows : SIDE_RESULT_ROWS;
    int n_shear = _Shear_Row_Count(c);
    int first_shear = n_all - n_shear < 0 ? 0 : n_all - n_shear;
    int on_column_flange = 0;
    // The first direction (V_b > 0) bears toward the lower plate edge, the second toward the
    // upper one.
    Bearing_Direction dirs[2] = {{nullptr, -1.0, -1, {}, 0.0, 0.0}, {"<", -1.0, -1, {}, 0.0, 0.0}};
    int n_dirs = 1;
    // Flange cleats: the leg at the beam flange and the beam flange are computed with their own
    // plates and distances.
    Plate_Bearing_Record beam_leg, beam_flange; // cleared for flange cleats, read by them alone
    int n_beam = 0;
    if (cleats) {
        std::memset(static_cast<void *>(&beam_leg), 0, sizeof beam_leg);
        std::memset(static_cast<void *>(&beam_flange), 0, sizeof beam_flange);
        // The angle's second leg (t_f) lies on the column flange, its first (t_w) on the beam
        // flange.
        const Profile_Record *a = &sd->cleat_angle;
        Steel_Plate leg;
        Init_Steel_Plate(&leg);
        leg.t = a->t_fo > 0.001 ? a->t_fo : a->t_w;
        Copy_Steel_Material(&a->material, &leg.material);
        r.plate =
            Capacity(column_flange.t, &column_flange.material) < Capacity(leg.t, &leg.material)
                ? column_flange
                : leg;
        // The shear force pushes one of the two cleats toward its free edge.
        r.e1 = sd->e_o;
        r.p1 = 0.0;
        n_beam = sd->cleat_rows < SIDE_RESULT_ROWS - 1 ? sd->cleat_rows : SIDE_RESULT_ROWS - 1;
        if (n_beam > 0) {
            // The flange force pulls the rows toward the leg's free edge and the beam's end, or
            // pushes them toward each other: every row takes both the end distance and the
            // spacing, so all rows bear alike and the group is n times one row.
            beam_leg = r;
            beam_leg.plate = leg;
            beam_leg.plate.t = a->t_w;
            beam_leg.e1 = sd->e_t;
            beam_leg.p1 = n_beam > 1 ? sd->p_t : 0.0;
            beam_leg.t_p = 0.0; // a packing lies at the column flange only
            // The beam flange (the thinner and narrower of the two, with the beam's steel): the
            // rows lie at h - e_t - j p_t from the column face (h the leg on the beam flange),
            // the beam's end g_a from it; the two bolts of a row stand at the leg's gauge,
            // centred on the flange.
            const Profile_Record *jp = &sr->member.joint_profile;
            beam_flange = beam_leg;
            Init_Steel_Plate(&beam_flange.plate);
            beam_flange.plate.t = fmin(jp->t_fo, jp->t_fu);
            Copy_Steel_Material(&jp->material, &beam_flange.plate.material);
            // A row off the beam's end, or bolts beside the flange, keep a token distance: a
            // zero would read as no edge at all and give the full resistance.
            double e1 = a->h - sd->e_t - (n_beam - 1) * sd->p_t - sd->g_a;
            beam_flange.e1 = e1 > 0.11 ? e1 : 0.11;
            double e2 = 0.5 * (fmin(jp->b_fo, jp->b_fu) - r.p2);
            beam_flange.e2 = e2 > 0.01 ? e2 : 0.01;
        }
    } else {
        Copy_Steel_Plate(&sd->end_plate, &r.plate);
        if (j->geometry.kind != JOINT_KIND_BEAM_SPLICE &&
            Capacity(column_flange.t, &column_flange.material) <
                Capacity(sd->end_plate.t, &sd->end_plate.material)) {
            r.plate = column_flange;
            on_column_flange = 1;
        }
        // A plate edge counts for the end distance only where a row lies in a projection;
        // between the flanges the beam holds the plate and the spacing alone governs. Edges
        // and spacings as the plate has them: the pitches of the rows a load case drops from
        // its lever arms are 0 in the side result, and the last row would seem far from the
        // edge it bears against.
        double spacing = 0.0;
        for (int i = 0; i + 1 < n_all; ++i)
            spacing += Get_Row_Pitch_As_Built(sd, sr->mirrored, i);
        double e_low = sd->end_plate.l - sr->edge_dist_top - spacing;
        if (e_low < 0.0)
            e_low = 0.0;
        double edge_low = e_low < sr->flange_offset_bottom ? e_low : -1.0;
        double edge_up =
            n_shear == n_all && _First_Row_In_Upper_Projection(c) ? sr->edge_dist_top : -1.0;
        dirs[0].edge = edge_low;
        dirs[0].edge_row = n_all - 1;
        if (fabs(edge_low - edge_up) > 0.001) {
            // The end distance depends on the direction of the shear force: both are shown.
            dirs[0].sign = ">";
            dirs[1].edge = edge_up;
            dirs[1].edge_row = first_shear;
            n_dirs = 2;
        }
        r.e1 = dirs[0].edge >= 0.0 ? dirs[0].edge : 0.0;
        double p1 = 0.0;
        for (int i = n_all - n_shear; i + 1 < n_all; ++i) {
            const double p = i >= 0 ? Get_Row_Pitch_As_Built(sd, sr->mirrored, i) : 0.0;
            if (p >= 0.001 && (p1 <= 0.0 || p < p1))
                p1 = p;
        }
        r.p1 = p1;
    }
    r.t_p = sd->packing ? sd->packing_plate.t : 0.0; // packing, not the bearing plate
    int status = Check_Bearing(c, &r);
    if (!status && n_beam > 0)
        status = Check_Bearing(c, &beam_leg);
    if (!status && n_beam > 0)
        status = Check_Bearing(c, &beam_flange);
    if (status)
        return status;
    _Draw_Component_Sketch(c, 12, &r);
    if (cleats) {
        double F_row[SIDE_RESULT_ROWS];
        status = Calc_Cleat_Bearing_Rows(c, &r, &beam_leg, &beam_flange, n_beam, F_row);
        if (c->list && c->level < 1) {
            Write_Oli_Text(c->list, "%sLochleibungstragfähigkeit (je Schraubenreihe)\n",
                           Oli_Line_Prefix);
            Write_Oli_Text(c->list, "Lochleibungstragfähigkeiten (%d Reihen)\n", n_beam + 1);
            for (int i = 0; i <= n_beam; ++i)
                Write_Oli_Text(c->list, "▓F╬\\b,Rd,%d╬r = %.2lf kN\n", i + 1, F_row[i] / 1000.0);
        }
        // Per row as for an end plate; the summary values hold the column row and the sum of
        // the rows at the beam flange, which carry one flange force together.
        sr->F_b_Rd_beam_rows = 0.0;
        for (int i = 0; i < SIDE_RESULT_ROWS; ++i) {
            sr->F_b_Rd_row[i] = F_row[i];
            if (i >= 1 && i <= n_beam)
                sr->F_b_Rd_beam_rows += F_row[i];
        }
        sr->F_b_Rd_column_row = F_row[0];
        if (c->list && n_beam > 0)
            Write_Oli_Text(c->list,
                           "%sLochleibungstragfähigkeit einer Schraubenreihe am Trägerflansch:  "
                           "F╬\\b,Rd╬r = %.1lf kN\n",
                           Oli_Line_Prefix, F_row[1] / 1000.0);
        sr->status_flags |= 0x800;
        return status;
    }
    // The side's resistance must hold for either direction: the weaker one is kept.
    int kept = 0;
    for (int k = 0; k < n_dirs; ++k) {
        Bearing_Direction *d = &dirs[k];
        if (Calc_Bearing_Rows(c, &r, first_shear, n_all, on_column_flange, d))
            status = 1;
        if (c->list && c->level < 1) {
            Write_Oli_Text(c->list, "%sLochleibungstragfähigkeit (je Schraubenreihe)\n",
                           Oli_Line_Prefix);
            Write_Oli_Text(c->list, "Lochleibungstragfähigkeiten (%d Reihen)", n_shear);
            if (d->sign)
                Write_Oli_Text(c->list, " ╬S(für V╬\\b╬r╬S %s 0)╬r", d->sign);
            Write_Oli_Text(c->list, "\n");
            for (int i = first_shear; i < n_all; ++i)
                Write_Oli_Text(c->list, "▓F╬\\b,Rd,%d╬r = %.2lf kN\n", i + 1, d->F_row[i] / 1000.0);
        }
        if (d->edge >= 0.0 && !j->geometry.no_block_tearing && n_shear > 0 && d->sum > 0.001) {
            r.e1 = d->edge;
            d->governing = Limit_By_Block_Tearing(c, &r, first_shear, n_all, d->sum, d->F_row);
        }
        if (d->governing < dirs[kept].governing)
            kept = k;
    }
    for (int i = 0; i < SIDE_RESULT_ROWS; ++i)
        sr->F_b_Rd_row[i] = dirs[kept].F_row[i];
    sr->status_flags |= 0x800;
    return status;
}

double _Layer_Row_Force(double F_tr_Rd, double U_MNV) {
    // A utilisation that could not be computed (-1) must not turn the bolt forces into
    // compression: the row then carries its full resistance.
    return F_tr_Rd * (U_MNV >= 0.0 ? U_MNV : 1.0);
}

int _Setup_Gk15(const _Component_Call *c) {
    const Joint_Record *j = c->joint;
    const Beam_Side_Data *sd = c->sd;
    Side_Result *sr = c->sr;
    const Profile_Record *jp = &sr->member.joint_profile;
    Thermal_Layer_Record r = {};
    Init_Thermal_Layer(&r);
    r.gamma_Me = sd->gamma_e;
    Copy_Steel_Plate(&sd->layer_plate, &r.layer);
    r.uniform_forces = 1;
    int n = sd->bolt_rows < THERMAL_LAYER_MAX_ROWS ? sd->bolt_rows : THERMAL_LAYER_MAX_ROWS;
    r.n_sr = n;
    r.n_s = sd->bolts_per_row;
    double z =
        Calc_Lever_Arm_By_Joint_Type(&j->geometry, c->side, sr, nullptr, nullptr, nullptr, 0);
    double position = sr->edge_dist_top;
    for (int i = 0; i < n; ++i) {
        r.F_r[i] = _Layer_Row_Force(sr->F_tr_Rd[i], sr->U_MNV);
        // Each row at its place on the plate, also one the load case dropped from its lever
        // arms.
        if (i > 0)
            position += Get_Row_Pitch_As_Built(sd, sr->mirrored, i - 1);
        r.z_r[i] = z - (position - sr->flange_offset_top);
    }
    Copy_Record(&r.fastener, &sd->fastener);
    double l_p = sd->end_plate.l;
    r.z_se =
        (l_p - sr->flange_offset_bottom - jp->t_fu / 2.0) + ((sd->layer_plate.l - l_p) / 2.0 - z);
    r.N = sr->N_d / 1.4;
    r.M = sr->M_d / 1.4;
    r.F_p_C = sd->F_p_C;
    r.standard_factors = 1;
    r.gamma_M0 = j->factors.gamma_M0;
    r.gamma_M2 = j->factors.gamma_M2;
    r.t_p = sd->end_plate.t;
    r.a_p = sr->welds[2].a;
    r.h_b = jp->h;
    r.t_fb = jp->t_fu;
    r.u_e = sd->u_e;
    r.V_Ed = sr->V_d;
    int status = Check_Status(
        Check_Thermal_Layer_Input(&r, c->list, j->options.print_additional_info, 0), c->list);
    if (status)
        return status;
    _Draw_Component_Sketch(c, 15, &r);
    status = Calc_Thermal_Layer(&r, c->list, c->level);
    sr->U_tt = r.U_e;
    sr->U_ts = r.U_b;
    if (!status && r.F_c_e_Rd > 0.001) {
        sr->F_c_e_Rd = r.F_c_e_Rd;
        sr->A_eff_layer = r.A_eff;
        sr->status_flags |= 0x4000;
    }
    return status;
}

int _Setup_Gk19(const _Component_Call *c) {
    const Joint_Record *j = c->joint;
    const Beam_Side_Data *sd = c->sd;
    Side_Result *sr = c->sr;
    const Profile_Record *jp = &sr->member.joint_profile;
    int qualifies[2];
    for (int k = 0; k < 2; ++k) {
        const Weld *w = &sr->welds[k == 0 ? 0 : 2];
        qualifies[k] = w->a >= 0.1 && fabs(w->theta - 90.0) > 0.1;
    }
    if (!qualifies[0] && !qualifies[1])
        return 0;
    if (c->printing)
        Write_Oli_Text(c->list, "%sBerechnung mit dem vereinfachten Verfahren\n", Oli_Line_Prefix);
    int status = 0;
    double alpha_b = sr->member.alpha_b * Pi / 180.0;
    double alpha_v = sr->member.alpha_v * Pi / 180.0;
    for (int k = 0; k < 2; ++k) {
        if (!qualifies[k])
            continue;
        const Weld *w = &sr->welds[k == 0 ? 0 : 2];
        if (c->list)
            Write_Oli_Text(c->list, "%s%s%s\n", Oli_Line_Prefix, c->level > 1 ? "╬H" : "",
                           k == 0 ? "Trägerflansch mit Zug" : "Trägerflansch mit Druck");
        double t_f = k == 0 ? jp->t_fo * cos(alpha_b) : jp->t_fu * cos(alpha_v);
        Weld_Component_Record r = {};
        Init_Weld_Component(&r);
        r.standard_factors = 1;
        r.gamma_M2 = j->factors.gamma_M2;
        Init_Steel_Plate(&r.plate_1);
        if (sd->connection_type == CONNECTION_END_PLATE) {
            Copy_Steel_Plate(&sd->end_plate, &r.plate_1);
        } else if (j->geometry.kind == JOINT_KIND_BEAM_SPLICE) {
            r.plate_1.t = t_f;
            Copy_Steel_Material(&sr->member.profile.material, &r.plate_1.material);
        } else {
            r.plate_1.t = j->geometry.column.profile.t_fo;
            Copy_Steel_Material(&j->geometry.column.profile.material, &r.plate_1.material);
        }
        Init_Steel_Plate(&r.plate_2);
        r.plate_2.t = t_f;
        Copy_Steel_Material(&sr->member.profile.material, &r.plate_2.material);
        r.weld = *w;
        double b_f = k == 0 ? sr->member.profile.b_fo : sr->member.profile.b_fu;
        double c_f = k == 0 ? sr->member.profile.c_fo : sr->member.profile.c_fu;
        // A full-penetration butt weld ends at the flange's edges.
        int corners = !(w->kind == WELD_BUTT && w->full_penetration);
        r.weld.l_w = b_f + (corners ? 2.0 * c_f : 0.0);
        r.weld.theta = 90.0;
        r.check_only = 0;
        r.directional = 0;
        if (c->list && c->level > 1) {
            Write_Oli_Text(c->list, "%sNahtlänge l╬\\w╬r = b╬\\f╬r", Oli_Line_Prefix);
            if (corners)
                Write_Oli_Text(c->list, " + 2%sc╬\\f╬r", Oli_Multiplication_Dot);
            Write_Oli_Text(c->list, " = %.1lf mm", r.weld.l_w);
            Write_Oli_Text(c->list, ",  Winkel ┌ = %.1lf°", r.weld.theta);
            Write_Oli_Text(c->list, "\n");
        }
        int check = Check_Weld_Component_Input(&r, c->list, j->options.print_additional_info, 0);
        if (check) {
            Write_Data_Check_Error_Line(c->list, "");
            return check;
        }
        if (k == 0) // one sketch for both flange welds
            _Draw_Component_Sketch(c, 19, &r);
        if (Calc_Weld_Component(&r, c->list, c->level)) {
            status = 1;
            continue;
        }
        if (k == 0)
            sr->F_w_Rd_tension = r.F_w_Rd;
        else
            sr->F_w_Rd_compression = r.F_w_Rd;
    }
    sr->status_flags |= 0x40000;
    return status;
}
