// Set-up of the end-plate and beam components: the end plate in bending (5) with its row in
// the lower projection, the beam web in tension (8) on the effective lengths component 5
// left, the beam flange and web in compression (7) and the haunched beam (20), both
// strengthened by a triangular rib, and the flange cleat in bending (6).
#include <cmath>

#include "base/record_bytes.h"
#include "component/beam_components.h"
#include "component/end_plate.h"
#include "component/flange_cleat.h"
#include "component/haunched_beam.h"
#include "joint/joint_side_geometry.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/resistance_internal.h"
#include "resistance/rib_checks.h"

namespace {

const double Pi = 3.14159265358979323846;

int Check_Status(int status, FILE *list) {
    if (status)
        Write_Data_Check_Error_Line(list, "");
    return status;
}

void Fill_End_Plate(const _Component_Call *c, End_Plate_Bending_Record *r, int n) {
    const Joint_Record *j = c->joint;
    const Joint_Geometry *g = &j->geometry;
    const Beam_Side_Data *sd = c->sd;
    const Side_Result *sr = c->sr;
    const Profile_Record *jp = &sr->member.joint_profile;
    Init_End_Plate_Bending(r);
    r->standard_factors = 1;
    r->gamma_M0 = j->factors.gamma_M0;
    r->gamma_M2 = j->factors.gamma_M2;
    r->gamma_M7 = j->factors.gamma_M7;
    Copy_Steel_Plate(&sd->end_plate, &r->end_plate);
    Copy_Record(&r->fastener, &sd->fastener);
    Copy_Steel_Material(&sr->member.profile.material, &r->beam_material);
    r->n = n;
    r->n_g = sr->n_rows_tension < n ? sr->n_rows_tension : n;
    r->bolts_per_row = sd->bolts_per_row;
    r->e1 = sr->edge_dist_top;
    r->e2 = sd->e_2;
    if (sd->bolts_per_row == 4) {
        r->w2 = sd->w_2;
        // e2 stays the outer bolts' edge distance also when every row holds two bolts: the
        // module places a row's pair by its kind (the inner pair at e_2 + w_2), as the column
        // flange does. An inner pair's e_2 + w_2 given here would move it w_2 further in.
        r->four_bolt_method = g->end_plate_method;
    }
    for (int i = 0; i + 1 < n; ++i)
        r->p[i] = sr->row_pitch[i];
    r->h_b = jp->h;
    r->b_fb = jp->b_fo;
    r->t_fb = jp->t_fo;
    r->t_fb2 = jp->t_fu;
    r->t_wb = jp->t_w;
    r->a_f = sr->welds[0].a;
    r->a_w = sr->welds[1].a;
    r->a_f2 = sr->welds[2].a;
    r->h_pu = sr->flange_offset_top;
    if (g->kind == JOINT_KIND_BEAM_SPLICE) {
        const Beam_Side_Data *other = &g->side[1 - c->side];
        r->t_fc = other->end_plate.t + (sd->thermal_layer ? sd->layer_plate.t : 0.0);
        r->b_fc = other->end_plate.b;
        if (sd->thermal_layer)
            r->fastener.hv = 0;
    } else {
        r->t_fc = g->column.profile.t_fo;
        r->b_fc = g->column.profile.b_fo;
    }
    // The flange reinforcement (packing) plate lies in the bolts' grip.
    if (sd->packing)
        r->t_fc += sd->packing_plate.t;
    r->last_row_at_free_edge = jp->b_fu <= jp->t_w + 0.1;
    r->welds_ignored = !g->tstub_welds;
    r->corresponding_row_control = g->tstub_corresponding_row;
    r->alternative_method = g->tstub_alternative;
    r->automatic_groups = g->automatic_groups;
    r->group_option = g->group_reference;
    for (int i = 0; i < n; ++i) {
        r->row_bolts[i] = sr->row_bolts[i];
        r->row_kind[i] = sr->row_inner[i];
        if (sd->bolts_per_row == 4 && i > 0 &&
            (sr->row_bolts[i] != sr->row_bolts[0] || sr->row_inner[i] != sr->row_inner[0])) {
            r->automatic_groups = 0;
            r->n_g = 1;
        }
    }
    // A rib on the projection stiffens the extension row's T-stub. On frame corners and
    // corner heads of variant 1 the side result drops the rib of a mirrored side; the rib of
    // the side block then stiffens the extension.
    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN)
        r->option_A = sr->rib_flag ? 1 : 0;
    else if ((g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD) &&
             g->corner_variant == 1)
        r->option_A = sd->rib && !sr->rib_flag ? 1 : 0;
    else
        r->option_A = 0;
    if (sr->member.haunched && sr->member.profile.rolled) {
        const Beam_Member_Data *m = &sr->member;
        double h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
        if (sr->mirrored) {
            // Turned over, the flange at the haunch end lies the beam's own depth, not the
            // haunch's, from the flange across; the height at the joint plane and the plate
            // grow by half the difference of its flanges.
            h_v = (m->profile.h - m->profile.t_fu) / cos(m->alpha_b * Pi / 180.0);
            const double longer = (jp->t_fo - jp->t_fu) / 2.0;
            r->h_b += longer;
            r->end_plate.l += longer;
        }
        r->intermediate_stiffener = 1;
        r->a_st = 0.0;
        if (!m->double_sided_haunch) {
            r->t_st = m->profile.t_fu;
            r->p_st = r->h_b - h_v - (m->profile.t_fu + jp->t_fo) / 2.0;
        } else {
            r->t_st = m->profile.t_fo;
            r->p_st = (r->t_st - jp->t_fo) / 2.0 + h_v;
        }
    }
}

void Copy_End_Plate_Results(const End_Plate_Bending_Record *r, Side_Result *sr, int n,
                            int first_slot) {
    for (int i = 0; i < n && first_slot + i < SIDE_RESULT_ROWS; ++i) {
        int k = first_slot + i;
        sr->F_t_ep_Rd_row[k] = r->F_row[i];
        sr->b_eff_t_wb_row[k] = r->l_eff_row[i];
        sr->l_eff_ep_row[k] = r->l_eff_min[i];
        sr->psi_F_ep_row[k] = r->third_result[i];
        sr->m2_ep_row[k] = r->m2_row[i];
        sr->m_ep_row[k] = r->m_row[i];
    }
}

} // namespace

int _Setup_Gk5(const _Component_Call *c) {
    Side_Result *sr = c->sr;
    int n = _Tension_Row_Count(c);
    int in_lower = _Last_Row_In_Lower_Projection(c, n);
    int n_main = in_lower && n > 1 ? n - 1 : n;
    End_Plate_Bending_Record r; // the fill clears it
    Fill_End_Plate(c, &r, n_main);
    const int option = c->joint->options.print_additional_info;
    int status = 0;
    // The record after the calculation: the memory's own on a hit, read in place.
    const End_Plate_Bending_Record *out = &r;
    if (!c->list) {
        int input = 0;
        status = Quiet_End_Plate_Bending(&r, option, c->level, &input, &out);
        if (input)
            return input;
    } else {
        status = Check_Status(Check_End_Plate_Bending_Input(&r, c->list, option, 0), c->list);
        if (status)
            return status;
        _Draw_Component_Sketch(c, 5, &r);
        status = Calc_End_Plate_Bending(&r, c->list, c->level);
    }
    sr->status_flags |= 0x10;
    Copy_End_Plate_Results(out, sr, n_main, 0);
    for (int k = 0; k < SIDE_RESULT_ROWS; ++k) {
        sr->l_eff_ep_group[k] = out->l_eff_group[k];
        sr->F_t_ep_Rd_group[k] = out->F_group[k];
        sr->plate_group_first[k] = out->group_first[k];
        sr->plate_group_last[k] = out->group_last[k];
        sr->row_in_plate_group[k] = 0;
    }
    sr->F_t_ep_Rd = out->F_governing;
    sr->l_eff_ep = out->l_eff_governing;
    if (out->F_governing > 0.1)
        for (int i = 0; i < out->governing_group_rows && i < SIDE_RESULT_ROWS; ++i)
            sr->row_in_plate_group[i] = 1;
    if (in_lower && n > 1) {
        if (c->printing) {
            Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(c->list, "%s╬HSchraubenreihe im unteren Stirnblechüberstand:\n",
                           Oli_Line_Prefix);
        }
        // The row below the compression flange: a T-stub of its own, seen from the lower edge.
        const Profile_Record *jp = &sr->member.joint_profile;
        int rows = n >= 3 ? 2 : 1;
        End_Plate_Bending_Record low;
        Fill_End_Plate(c, &low, rows);
        low.e1 = sr->edge_dist_bottom;
        low.h_pu = sr->flange_offset_bottom;
        low.t_fb = jp->t_fu;
        low.t_fb2 = jp->t_fo;
        low.a_f = sr->welds[2].a;
        low.a_f2 = sr->welds[0].a;
        low.corresponding_row_control = 0;
        if (rows == 2)
            low.p[0] = sr->row_pitch[n - 2];
        for (int i = 0; i < rows; ++i) {
            low.row_bolts[i] = sr->row_bolts[n - 1 - i];
            low.row_kind[i] = sr->row_inner[n - 1 - i];
        }
        int input = 0, failed = 0;
        if (!c->list)
            failed = Quiet_End_Plate_Bending(&low, 0, c->level, &input) || input;
        else
            failed = Check_End_Plate_Bending_Input(&low, c->list, 0, 0) ||
                     Calc_End_Plate_Bending(&low, c->list, c->level);
        if (failed) {
            status = 1;
        } else {
            sr->F_t_ep_Rd_row[n - 1] = low.F_row[0];
            sr->b_eff_t_wb_row[n - 1] = low.l_eff_row[0];
            sr->l_eff_ep_row[n - 1] = low.l_eff_min[0];
            sr->psi_F_ep_row[n - 1] = low.third_result[0];
            sr->m2_ep_row[n - 1] = low.m2_row[0];
            sr->m_ep_row[n - 1] = low.m_row[0];
        }
    }
    return status;
}

namespace {

void Fill_Web_Tension(const _Component_Call *c, Beam_Web_Tension_Record *r, double b_eff) {
    const Joint_Record *j = c->joint;
    const Side_Result *sr = c->sr;
    Init_Beam_Web_Tension(r);
    r->standard_factors = 1;
    r->gamma_M0 = j->factors.gamma_M0;
    r->gamma_M2 = j->factors.gamma_M2;
    r->t_wb = sr->member.joint_profile.t_w;
    Copy_Steel_Material(&sr->member.profile.material, &r->material);
    // The joint's weld check lets the web welds limit this component, where the component
    // method on its own keeps them out and leaves them to the welds' check among the joint
    // checks. A typified joint computed for its resistances alone runs no joint check, so
    // nothing else would hold the web's tension to what its welds carry (IPE 400 in S355
    // with 4 mm web welds: 515.9 kN by the welds against 639.3 kN by the web). Kept so, on
    // the safe side.
    r->weld_check_off = !j->weld_check;
    r->weld_method = j->weld_component;
    r->a_w = sr->welds[1].a;
    r->b_eff_t_wb = b_eff;
}

} // namespace

int _Setup_Gk8(const _Component_Call *c) {
    Side_Result *sr = c->sr;
    const Joint_Geometry *g = &c->joint->geometry;
    int have5 = (sr->status_flags & 0x10) != 0;
    int n = _Tension_Row_Count(c);
    int skip_first = n > 1 && _First_Row_In_Upper_Projection(c);
    int skip_last = _Last_Row_In_Lower_Projection(c, n);
    Beam_Web_Tension_Record r; // the fill clears it
    Fill_Web_Tension(c, &r, have5 ? sr->b_eff_t_wb_row[skip_first ? 1 : 0] : 0.0);
    const int option = c->joint->options.print_additional_info;
    int status = c->list
                     ? Check_Status(Check_Beam_Web_Tension_Input(&r, c->list, option, 0), c->list)
                     : Quiet_Check_Beam_Web_Tension_Input(&r, option);
    if (status)
        return status;
    _Draw_Component_Sketch(c, 8, &r);
    // Without a list every calculation comes from the component result memory where it holds.
    auto calc = [c](Beam_Web_Tension_Record *record, FILE *list) {
        return c->list ? Calc_Beam_Web_Tension(record, list, c->level)
                       : Quiet_Calc_Beam_Web_Tension(record, c->level);
    };
    FILE *row_list = c->level >= 1 ? c->list : nullptr;
    if (c->printing)
        Write_Oli_Text(c->list, "%s╬HFür jede einzelne Schraubenreihe:\n", Oli_Line_Prefix);
    int computed = 0;
    for (int i = 0; i < n; ++i) {
        sr->F_t_wb_Rd_row[i] = 0.0;
        if ((i == 0 && skip_first) || (i == n - 1 && skip_last))
            continue;
        double b_eff = have5 ? sr->b_eff_t_wb_row[i] : 0.0;
        if (b_eff <= 0.001)
            continue;
        Fill_Web_Tension(c, &r, b_eff);
        double indent = Get_Oli_Left_Indent();
        if (row_list) {
            Write_Oli_Text(row_list, "%s%sReihe %d\n", Oli_Line_Prefix, c->level > 1 ? "╬H" : "",
                           i + 1);
            Set_Oli_Left_Indent(indent + 0.3);
        }
        if (calc(&r, row_list))
            status = 1;
        if (row_list)
            Set_Oli_Left_Indent(indent);
        sr->F_t_wb_Rd_row[i] = r.F_t_wb_Rd;
        ++computed;
    }
    if (c->list && c->level < 1 && computed) {
        Write_Oli_Text(c->list, "Tragfähigkeit eines Trägerstegs mit Zug (je Schraubenreihe)╬r\n");
        for (int i = 0; i < n; ++i)
            if (sr->F_t_wb_Rd_row[i] > 0.0)
                Write_Oli_Text(c->list,
                               "F╬\\t,wb,Rd,%d╬r = %.2lf kN,  b╬\\eff,t╬r = %.1lf mm  (s. Gk 5)\n",
                               i + 1, sr->F_t_wb_Rd_row[i] / 1000.0, sr->b_eff_t_wb_row[i]);
    }
    if (c->list && !computed)
        Write_Oli_Text(c->list, "%skeine Schraubenreihe zwischen den Trägerflanschen vorhanden\n",
                       Oli_Line_Prefix);
    int two_bolt = c->sd->bolts_per_row == 2;
    if (c->sd->bolts_per_row == 4) {
        two_bolt = 1;
        for (int i = 0; i < n; ++i)
            if (sr->row_bolts[i] != 2 || sr->row_inner[i] != sr->row_inner[0])
                two_bolt = 0;
    }
    if (two_bolt && have5) {
        if (!g->automatic_groups || g->group_reference == 0) {
            if (sr->l_eff_ep > 0.1) {
                if (c->printing)
                    Write_Oli_Text(c->list, "%s╬HFür eine Gruppe von Schraubenreihen maßgebend:\n",
                                   Oli_Line_Prefix);
                Fill_Web_Tension(c, &r, sr->l_eff_ep);
                if (calc(&r, row_list))
                    status = 1;
                sr->F_t_wb_Rd = r.F_t_wb_Rd;
                sr->F_t_wb_Rd_group[0] = r.F_t_wb_Rd;
                if (c->list && c->level < 1)
                    Write_Oli_Text(c->list,
                                   "Tragfähigkeit eines Trägerstegs mit Zug (Schraubengruppe)╬r  "
                                   "F╬\\t,wb,Rd╬r = %.2lf kN,  b╬\\eff,t╬r = %.1lf mm\n",
                                   r.F_t_wb_Rd / 1000.0, sr->l_eff_ep);
            }
        } else {
            int first_printed = 0;
            for (int k = 0; k < SIDE_RESULT_ROWS; ++k) {
                int first = sr->plate_group_first[k], last = sr->plate_group_last[k];
                if (sr->l_eff_ep_group[k] < 0.1 || first < 0 || last < first || last >= n)
                    continue;
                double indent = Get_Oli_Left_Indent();
                if (c->printing) {
                    if (!first_printed)
                        Add_Oli_Vertical_Space(0.3);
                    Write_Oli_Text(c->list, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n",
                                   Oli_Line_Prefix, k + 1);
                    Set_Oli_Left_Indent(indent + 0.3);
                }
                first_printed = 1;
                Fill_Web_Tension(c, &r, sr->l_eff_ep_group[k]);
                if (calc(&r, row_list))
                    status = 1;
                if (c->printing)
                    Set_Oli_Left_Indent(indent);
                sr->F_t_wb_Rd_group[k] = r.F_t_wb_Rd;
                if (g->group_reference == 1)
                    _Reduce_Rows_By_Group(sr->F_t_wb_Rd_row, sr->F_t_ep_Rd_row, first, last,
                                          r.F_t_wb_Rd);
            }
        }
    }
    if (c->printing) {
        Write_Oli_Text(c->list, "Tragfähigkeiten eines Trägerstegs mit Zugbeanspruchung (einschl. "
                                "Schraubengruppen, mit Gk 5, je Schraubenreihe):\n");
        for (int i = 0; i < n; ++i)
            Write_Oli_Text(c->list, "F╬\\wb,Rd,%d╬r = %.2lf kN\n", i + 1,
                           sr->F_t_wb_Rd_row[i] / 1000.0);
    }
    sr->status_flags |= 0x80;
    return status;
}

double _Add_Rib_Resistance(double F, double dF, int *limited) {
    *limited = 0;
    if (dF <= 0.001)
        return F;
    if (dF <= 0.2 * F)
        return F + dF;
    *limited = 1;
    return 1.2 * F;
}

double _Rib_Cut_Out(double c_rib, double a_weld, int end_plate, double projection, double t_p,
                    double *rib_length) {
    double c = c_rib >= 0.001 ? c_rib : 2.1213203435596424 * a_weld;
    if (end_plate) {
        if (projection < 0.001) {
            if (c < t_p)
                c = t_p;
        } else if (projection < *rib_length) {
            *rib_length = projection;
        }
    }
    return c;
}

namespace {

// The triangular rib at one flange strengthens its resistance F; returns the new F.
double Add_Rib_At_Flange(const _Component_Call *c, double F, int lower) {
    const Beam_Side_Data *sd = c->sd;
    const Side_Result *sr = c->sr;
    if (!sr->rib_flag)
        return F;
    Steel_Plate rib;
    Init_Steel_Plate(&rib);
    Copy_Steel_Material(&sd->rib_plate.material, &rib.material);
    rib.t = sd->rib_plate.t;
    rib.l = sd->rib_plate.l;
    rib.b = sd->rib_plate.b < 0.001 ? sd->rib_plate.l : sd->rib_plate.b;
    int end_plate = sd->connection_type == CONNECTION_END_PLATE;
    double projection = lower ? sr->flange_offset_bottom : sr->flange_offset_top;
    double c_cut =
        _Rib_Cut_Out(sd->c_R, sr->welds[2].a, end_plate, projection, sd->end_plate.t, &rib.l);
    const Partial_Factors *f = &c->joint->factors;
    double dF =
        Check_Triangular_Rib(&rib, c->list, c->level, c_cut, sd->a_R, f->gamma_M0, f->gamma_M2);
    if (dF <= 0.001)
        return F;
    int limited = 0;
    double result = _Add_Rib_Resistance(F, dF, &limited);
    if (c->printing) {
        double indent = Get_Oli_Left_Indent();
        if (limited) {
            Set_Oli_Left_Indent(indent + (c->level > 1 ? 0.6 : 0.3));
            Write_Oli_Text(c->list,
                           "%súF╬\\c,f,Rd╬r > 20%%%sF╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = %.2lf kN\n",
                           Oli_Line_Prefix, Oli_Multiplication_Dot, 0.2 * F / 1000.0);
            Set_Oli_Left_Indent(indent);
        }
        Write_Oli_Text(c->list, "%s%sTragfähigkeit gesamt F╬\\c,f,Rd╬r = %.2lf kN\n",
                       Oli_Line_Prefix, c->level > 1 ? "╬H" : "", result / 1000.0);
    }
    return result;
}

void Fill_Flange_Compression(const _Component_Call *c, Beam_Flange_Web_Compression_Record *r) {
    const Side_Result *sr = c->sr;
    Init_Beam_Flange_Web_Compression(r);
    r->standard_factors = 1;
    r->gamma_M0 = c->joint->factors.gamma_M0;
    r->section_class = sr->beam_section_class;
    r->V_Ed = sr->V_Ed_interaction;
    r->from_profile = 1;
    Copy_Profile_Record(&sr->member.joint_profile, &r->beam);
    Copy_Steel_Material(&sr->member.joint_profile.material, &r->material);
}

// The upper flange with component 7's module; its resistance with a rib's addition.
int Calc_Upper_Flange(const _Component_Call *c, double *F) {
    const Profile_Record *jp = &c->sr->member.joint_profile;
    Beam_Flange_Web_Compression_Record r; // the fill clears it
    Fill_Flange_Compression(c, &r);
    r.beam.t_fo = r.beam.t_fu = (jp->t_fo + jp->t_fu) / 2.0;
    r.beam.b_fu = jp->b_fo;
    r.t_f = r.beam.t_fo;
    r.b_f = jp->b_fo;
    int status = 0;
    const Beam_Flange_Web_Compression_Record *out = &r; // the memory's own record on a hit
    if (!c->list) {
        int input = 0;
        status = Quiet_Beam_Flange_Web_Compression(&r, 0, c->level, &input, &out);
        if (input)
            return input;
    } else {
        status = Check_Status(Check_Beam_Flange_Web_Compression_Input(&r, c->list, 0, 0), c->list);
        if (status)
            return status;
        status = Calc_Beam_Flange_Web_Compression(&r, c->list, c->level);
    }
    if (status)
        return status;
    *F = Add_Rib_At_Flange(c, out->F_c_fb_Rd, 0);
    return 0;
}

} // namespace

int _Setup_Gk7(const _Component_Call *c) {
    Side_Result *sr = c->sr;
    Beam_Flange_Web_Compression_Record r; // the fill clears it
    Fill_Flange_Compression(c, &r);
    r.weld_flag = 1;
    const int option = c->joint->options.print_additional_info;
    int status = 0;
    const Beam_Flange_Web_Compression_Record *out = &r; // the memory's own record on a hit
    if (!c->list) {
        int input = 0;
        status = Quiet_Beam_Flange_Web_Compression(&r, option, c->level, &input, &out);
        if (input)
            return input;
    } else {
        status =
            Check_Status(Check_Beam_Flange_Web_Compression_Input(&r, c->list, option, 0), c->list);
        if (status)
            return status;
        _Draw_Component_Sketch(c, 7, &r);
        status = Calc_Beam_Flange_Web_Compression(&r, c->list, c->level);
    }
    if (status)
        return status;
    sr->status_flags |= 0x40;
    const double V_pl_Rd = out->V_pl_Rd;
    sr->F_c_fb_Rd = Add_Rib_At_Flange(c, out->F_c_fb_Rd, 1);
    sr->V_pl_Rd_wb = V_pl_Rd;
    sr->F_c_v_Rd = 0.0;
    if (c->printing) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(c->list, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", Oli_Line_Prefix);
    }
    double F_upper = 0.0;
    status = Calc_Upper_Flange(c, &F_upper);
    if (status)
        return status;
    sr->F_c_fb_Rd_2 = F_upper;
    return 0;
}

int _Setup_Gk20(const _Component_Call *c) {
    Side_Result *sr = c->sr;
    const Beam_Member_Data *m = &sr->member;
    const Joint_Record *j = c->joint;
    double alpha_b = m->inclined && m->alpha_b > 0.001 ? m->alpha_b : 0.0;
    double tan_b = tan(alpha_b * Pi / 180.0), cos_b = cos(alpha_b * Pi / 180.0);
    double alpha_v20 = m->alpha_v - alpha_b;
    // A vertical beam has no plane of the haunch to transform into.
    if (cos_b <= 0.001) {
        Write_Data_Check_Error_Line(c->list, "");
        return 1;
    }
    Haunched_Beam_Record r = {};
    Init_Haunched_Beam(&r);
    r.standard_factors = 1;
    r.gamma_M0 = j->factors.gamma_M0;
    r.gamma_M1 = j->factors.gamma_M1;
    r.t_w_v = m->t_w_v;
    r.b_f_v = m->b_f_v;
    r.t_f_v = m->t_f_v;
    r.L_v = m->L_v / cos_b - m->profile.h * tan_b;
    r.alpha_v = alpha_v20;
    r.a_v = m->a_v;
    Copy_Steel_Material(&m->profile.material, &r.material);
    r.from_profile = 1;
    Copy_Profile_Record(&m->profile, &r.beam);
    // Both cuts of the haunch: at the column (flange in compression) and at the haunch's end,
    // where its flange presses on the beam web (EN 1993-1-8 6.2.6.7(3)); without either the
    // module has no resistance to give.
    r.haunch_column = 1;
    r.haunch_beam = 1;
    r.section_class = sr->beam_section_class;
    r.V_Ed_v = sr->V_Ed_interaction;
    r.sigma_com_Ed = sr->sigma_com_Ed_beam;
    if (sr->beam_web_plate_flag && m->web_plates > 0) {
        r.stiffeners = 1;
        Copy_Steel_Plate(&m->web_plate, &r.stiffener);
        r.c_st = m->c_st >= 0.1 ? m->c_st : Calc_Clear_Web_Offset(&m->profile);
    }
    if (c->printing && alpha_b > 0.001)
        Write_Oli_Text(c->list,
                       "%sTransformation in die Betrachtungsebene (wg. Trägerneigung): "
                       "L╬\\v,Gk20╬r = L╬\\v╬r%scos ║╬\\b╬r = %.1lf mm,  ║╬\\v,Gk20╬r = %.2lf°\n",
                       Oli_Line_Prefix, Oli_Multiplication_Dot, r.L_v, alpha_v20);
    int status = Check_Status(
        Check_Haunched_Beam_Input(&r, c->list, j->options.print_additional_info, 0), c->list);
    if (status)
        return status;
    _Draw_Component_Sketch(c, 20, &r);
    status = Calc_Haunched_Beam(&r, c->list, c->level);
    sr->status_flags |= 0x80000;
    double cos_v = cos(m->alpha_v * Pi / 180.0), cos_v20 = cos(alpha_v20 * Pi / 180.0);
    double F = fabs(cos_v20) > 0.001 ? r.F_c_v_Rd * cos_v / cos_v20 : r.F_c_v_Rd;
    sr->F_c_v_Rd = F;
    if (c->printing && alpha_b > 0.001 && F > 0.001)
        Write_Oli_Text(c->list,
                       "%sRücktransformation (wg. Trägerneigung) F╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos "
                       "║╬\\v,Gk20╬r = %.2lf kN\n",
                       Oli_Line_Prefix, Oli_Multiplication_Dot, F / 1000.0);
    if (status)
        return status;
    if (m->double_sided_haunch) {
        sr->F_c_v_Rd_2 = F;
        if (c->printing) {
            Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(c->list, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n",
                           Oli_Line_Prefix);
            Write_Oli_Text(c->list, "%sF╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos ║╬\\v,Gk20╬r = %.2lf kN\n",
                           Oli_Line_Prefix, Oli_Multiplication_Dot, F / 1000.0);
        }
        return 0;
    }
    if (c->printing) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(c->list, "%s╬HTragfähigkeit des oberen Trägerflanschs (Gk 7):\n",
                       Oli_Line_Prefix);
    }
    if (sr->beam_section_class < 1) {
        Write_Data_Check_Error_Line(c->list, "(Querschnittsklasse des Trägers)");
        return 1;
    }
    double F_upper = 0.0;
    status = Calc_Upper_Flange(c, &F_upper);
    if (status)
        return status;
    sr->F_c_v_Rd_2 = F_upper;
    return 0;
}

int _Setup_Gk6(const _Component_Call *c) {
    const Joint_Record *j = c->joint;
    const Beam_Side_Data *sd = c->sd;
    Flange_Cleat_Bending_Record r = {};
    Init_Flange_Cleat_Bending(&r);
    r.standard_factors = 1;
    r.gamma_M0 = j->factors.gamma_M0;
    r.gamma_M2 = j->factors.gamma_M2;
    r.gamma_M7 = j->factors.gamma_M7;
    // The angle's second leg (b, t_f) is bolted to the column flange and bends; its first leg
    // (h, t_w) lies on the beam flange. m and the edge distance belong to the bent leg: e_1 is
    // its bolt row's distance from its free edge (the beam-flange rows' e_t has no part here).
    const Profile_Record *a = &sd->cleat_angle;
    r.t_1a = a->t_fo > 0.001 ? a->t_fo : a->t_w;
    r.l_1a = a->b_fo;
    r.t_2a = a->t_w;
    r.r_a = a->rolled ? a->r : 0.0;
    r.b_a = sd->b_a;
    r.g_a = sd->g_a;
    r.e_1 = sd->e_o;
    Copy_Steel_Material(&a->material, &r.material);
    Copy_Record(&r.fastener, &sd->fastener);
    r.t_2 = j->geometry.column.profile.t_fo;
    r.leg_check = j->geometry.angle_leg_bending;
    r.alternative_method = j->geometry.tstub_alternative;
    int status = Check_Status(
        Check_Flange_Cleat_Bending_Input(&r, c->list, j->options.print_additional_info, 0),
        c->list);
    if (status)
        return status;
    _Draw_Component_Sketch(c, 6, &r);
    status = Calc_Flange_Cleat_Bending(&r, c->list, c->level);
    if (status)
        return status;
    c->sr->F_t_cleat_Rd = r.F_a_Rd;
    c->sr->status_flags |= 0x20;
    return 0;
}
