// Set-up of the column-side components: the column web panel in shear (1), the column web
// in transverse compression (2) and tension (3) and the column flange in bending (4). The
// records take copies of the column, stiffener and web-plate data; component 3 of a bolted
// side works row by row and group by group on the effective lengths component 4 left.
#include <cmath>
#include <cstring>

#include "base/record_bytes.h"
#include "component/column_flange.h"
#include "component/column_web_compression.h"
#include "component/column_web_shear.h"
#include "component/column_web_tension.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/component_method.h"
#include "resistance/resistance_internal.h"

namespace {

const double Pi = 3.14159265358979323846;

// s_c: the root radius of a rolled column, the weld leg of a welded one; a butt weld has no
// leg that widens the web's dispersion.
double Column_Fillet(const Profile_Record *col) {
    if (col->rolled)
        return col->r;
    return col->butt_o ? 0.0 : sqrt(2.0) * col->a_o;
}

// Spacing of the stiffeners that bound the side's flanges. The inclined beam of a frame
// corner of variant 1 meets the column head at a slant: its stiffeners follow the flanges.
double Stiffener_Spacing(const _Component_Call *c) {
    const Joint_Geometry *g = &c->joint->geometry;
    const Beam_Member_Data *m = &c->sr->member;
    if (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1 && m->inclined) {
        if (g->column.stiffener_level_mode) {
            const Profile_Record *b = &m->profile;
            return b->h - 0.5 * (b->t_fo + b->t_fu);
        }
        const Profile_Record *col = &g->column.profile;
        double t = tan(m->alpha_b * Pi / 180.0);
        return fabs(t) * (col->t_fo + col->t_fu - col->h) / 2.0 - col->t_fu * t + g->column.d_st;
    }
    return g->column.d_st;
}

// A two-sided joint's column carries stiffeners for both beams: the spacing of this side is
// that of the two stiffener levels at its own flanges (flange centre lines below the top of
// the joint-plane section); 0 when fewer than two levels lie there.
int Two_Sided_Stiffener_Spacing(const _Component_Call *c, double *d_st) {
    const Joint_Geometry *g = &c->joint->geometry;
    const Column_Data *col = &g->column;
    const Beam_Member_Data *m = &c->sr->member;
    const Profile_Record *jp = &m->joint_profile;
    double t = m->stiffeners > 0 && m->stiffener.t > 0.1 ? m->stiffener.t : col->stiffener.t;
    double tol = t > 0.1 ? 3.0 * t : 3.0 * 0.5 * (jp->t_fo + jp->t_fu);
    double shift = c->side == 1 ? g->side_offset : 0.0;
    double upper = 0.5 * jp->t_fo, lower = jp->h - 0.5 * jp->t_fu;
    double levels[4] = {col->stiffener_level, col->stiffener_level + col->d_sto,
                        col->stiffener_level + col->d_stu, col->stiffener_level + col->d_st};
    int at_upper = 0, at_lower = 0;
    double l_upper = 0.0, l_lower = 0.0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && i < 3 && (i == 1 ? col->d_sto : col->d_stu) <= 0.1)
            continue;
        double y = levels[i] - shift;
        if (!at_upper && fabs(y - upper) <= tol) {
            at_upper = 1;
            l_upper = y;
        } else if (!at_lower && fabs(y - lower) <= tol) {
            at_lower = 1;
            l_lower = y;
        }
    }
    if (!at_upper || !at_lower)
        return 0;
    *d_st = fabs(l_lower - l_upper);
    return 1;
}

// The stiffener plate of the side when stiffeners act at its flanges; 0 when none counts.
// n is the component.
int Get_Stiffener(const _Component_Call *c, int n, Steel_Plate *plate, double *d_st) {
    if (!c->sr->stiffeners_effective)
        return 0;
    int count = 0;
    double d1 = 0.0, d2 = 0.0, d3 = 0.0;
    Init_Steel_Plate(plate);
    Get_Joint_Side_Plate_B(&c->joint->geometry, c->side, c->sr->mirrored, &count, &d1, &d2, &d3,
                           plate);
    if (count <= 0)
        return 0;
    const Joint_Geometry *g = &c->joint->geometry;
    const int corner_slant = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1 &&
                             c->sr->member.inclined;
    if ((n == 2 || n == 3) && g->sides == JOINT_SIDE_BOTH && !corner_slant)
        return Two_Sided_Stiffener_Spacing(c, d_st);
    *d_st = Stiffener_Spacing(c);
    return 1;
}

void Get_Web_Plate(const _Component_Call *c, int *n_s, Steel_Plate *plate, double *a_s) {
    const Column_Data *col = &c->joint->geometry.column;
    *n_s = col->web_plates;
    if (col->web_plates > 0) {
        Copy_Steel_Plate(&col->web_plate, plate);
        *a_s = col->a_s;
    }
}

int Check_Status(int status, FILE *list) {
    if (status)
        Write_Data_Check_Error_Line(list, "");
    return status;
}

} // namespace

int _Setup_Gk1(const _Component_Call *c) {
    const Joint_Record *j = c->joint;
    const Profile_Record *col = &j->geometry.column.profile;
    Column_Web_Panel_Shear_Record r; // the initialisation clears it
    Init_Column_Web_Panel_Shear(&r);
    r.standard_factors = 1;
    r.gamma_M0 = j->factors.gamma_M0;
    r.gamma_M2 = j->factors.gamma_M2;
    r.d_c = col->d_w;
    r.t_wc = col->t_w;
    r.t_fc = col->t_fo;
    r.b_fc = col->b_fo;
    r.A_vc = col->A_vz;
    Copy_Steel_Material(&col->material, &r.material);
    r.s = Column_Fillet(col);
    r.stiffeners = Get_Stiffener(c, 1, &r.stiffener, &r.d_st);
    Get_Web_Plate(c, &r.n_s, &r.web_plate, &r.a_s);
    // A weld thinner than the web plate may carry less than the plate's share of the shear.
    const double t_s = r.web_plate.t < 0.1 ? r.t_wc : r.web_plate.t;
    if (r.n_s > 0 && r.a_s > 0.001 && r.a_s < t_s - 0.001)
        r.weld_check_off = 0;
    const int option = j->options.print_additional_info;
    int status = 0;
    const Column_Web_Panel_Shear_Record *out = &r; // the memory's own record on a hit
    if (!c->list) {
        int input = 0;
        status = Quiet_Column_Web_Panel_Shear(&r, option, c->level, &input, &out);
        if (input)
            return input;
    } else {
        status = Check_Status(Check_Column_Web_Panel_Shear_Input(&r, c->list, option, 0), c->list);
        if (status)
            return status;
        _Draw_Component_Sketch(c, 1, &r);
        status = Calc_Column_Web_Panel_Shear(&r, c->list, c->level);
    }
    if (status)
        return status;
    c->sr->V_wp_Rd = out->V_wp_Rd;
    c->sr->status_flags |= 0x1;
    return 0;
}

namespace {

// Dispersion through the end plate at one flange: s_p = t_p + min(t_p, u); *a_p becomes 0
// when the projection itself is taken.
double End_Plate_Dispersion(double t_p, double projection, double *a_p, int whole) {
    double weld = sqrt(2.0) * *a_p;
    double u;
    if (whole || projection < weld) {
        u = projection;
        *a_p = 0.0;
    } else {
        u = projection - weld;
    }
    if (u < 0.0)
        u = 0.0;
    return t_p + fmin(t_p, u);
}

void Fill_Compression(const _Component_Call *c, Column_Web_Compression_Record *r) {
    const Joint_Record *j = c->joint;
    const Profile_Record *col = &j->geometry.column.profile;
    Init_Column_Web_Compression(r);
    r->standard_factors = 1;
    r->gamma_M0 = j->factors.gamma_M0;
    r->gamma_M1 = j->factors.gamma_M1;
    r->d_wc = col->d_w;
    r->t_wc = col->t_w;
    r->A_vc = col->A_vz;
    r->beta = c->sr->beta_j;
    Copy_Steel_Material(&col->material, &r->material);
    r->sigma_com_Ed = c->sr->sigma_com_Ed_column;
    r->kind = c->sd->connection_type;
    r->t_fc = col->t_fo;
    r->s_c = Column_Fillet(col);
    r->stiffeners = Get_Stiffener(c, 2, &r->stiffener, &r->d_st);
    Get_Web_Plate(c, &r->n_s, &r->web_plate, &r->a_s);
}

} // namespace

int _Setup_Gk2(const _Component_Call *c) {
    const Beam_Side_Data *sd = c->sd;
    Side_Result *sr = c->sr;
    const Profile_Record *jp = &sr->member.joint_profile;
    Column_Web_Compression_Record r; // the fill clears it
    Fill_Compression(c, &r);
    int cleats = sd->connection_type == CONNECTION_FLANGE_CLEATS;
    int end_plate = sd->connection_type == CONNECTION_END_PLATE;
    if (cleats) {
        r.t_fb = sd->cleat_angle.t_w;
        r.a = sd->cleat_angle.rolled ? sd->cleat_angle.r : 0.0;
    } else {
        r.t_fb = jp->t_fu;
        r.a = sr->welds[2].a;
    }
    if (end_plate)
        r.s_p = End_Plate_Dispersion(sd->end_plate.t, sr->flange_offset_bottom, &r.a,
                                     sr->member.haunched);
    const int option = c->joint->options.print_additional_info;
    int status = 0;
    const Column_Web_Compression_Record *out = &r; // the memory's own record on a hit
    if (!c->list) {
        int input = 0;
        status = Quiet_Column_Web_Compression(&r, option, c->level, &input, &out);
        if (input)
            return input;
    } else {
        status = Check_Status(Check_Column_Web_Compression_Input(&r, c->list, option, 0), c->list);
        if (status)
            return status;
        _Draw_Component_Sketch(c, 2, &r);
        status = Calc_Column_Web_Compression(&r, c->list, c->level);
    }
    if (status)
        return status;
    sr->F_c_wc_Rd = out->F_c_wc_Rd;
    sr->b_eff_c_wc = out->b_eff_c_wc;
    sr->status_flags |= 0x2;
    if (cleats) {
        sr->F_c_wc_Rd_2 = sr->F_c_wc_Rd;
        return 0;
    }
    if (c->printing) {
        Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(c->list, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", Oli_Line_Prefix);
    }
    Fill_Compression(c, &r);
    r.t_fb = jp->t_fo;
    r.a = sr->welds[0].a;
    if (end_plate) {
        int whole = sr->member.haunched && sr->member.double_sided_haunch;
        r.s_p = End_Plate_Dispersion(sd->end_plate.t, sr->flange_offset_top, &r.a, whole);
    }
    out = &r;
    if (!c->list) {
        int input = 0;
        status = Quiet_Column_Web_Compression(&r, option, c->level, &input, &out);
        if (input)
            return input;
    } else {
        status = Check_Status(Check_Column_Web_Compression_Input(&r, c->list, option, 0), c->list);
        if (status)
            return status;
        status = Calc_Column_Web_Compression(&r, c->list, c->level);
    }
    if (status)
        return status;
    sr->F_c_wc_Rd_2 = out->F_c_wc_Rd;
    return 0;
}

int _First_Row_In_Upper_Projection(const _Component_Call *c) {
    if (c->sd->connection_type != CONNECTION_END_PLATE)
        return 0;
    return c->sr->flange_offset_top > 0.001 && c->sr->edge_dist_top < c->sr->flange_offset_top;
}

int _Last_Row_In_Lower_Projection(const _Component_Call *c, int n) {
    if (c->sd->connection_type != CONNECTION_END_PLATE || n <= 0)
        return 0;
    if (n != c->sd->bolt_rows)
        return 0;
    return c->sr->flange_offset_bottom > 0.001 &&
           c->sr->edge_dist_bottom < c->sr->flange_offset_bottom;
}

void _Reduce_Rows_By_Group(double *rows, const double *partner, int first, int last,
                           double F_group) {
    if (first < 0 || last >= SIDE_RESULT_ROWS || first > last)
        return;
    double S = 0.0;
    for (int i = first; i <= last; ++i)
        S += partner ? fmin(rows[i], partner[i]) : rows[i];
    if (F_group >= S)
        return;
    double carry = -(S - F_group);
    for (int i = last; i >= first && carry < 0.0; --i) {
        double value = rows[i] + carry;
        if (value < 0.0) {
            carry = value;
            rows[i] = 0.0;
        } else {
            rows[i] = value;
            carry = 0.0;
        }
    }
}

namespace {

void Fill_Tension(const _Component_Call *c, Column_Web_Tension_Record *r) {
    const Joint_Record *j = c->joint;
    const Profile_Record *col = &j->geometry.column.profile;
    const Side_Result *sr = c->sr;
    Init_Column_Web_Tension(r);
    r->standard_factors = 1;
    r->gamma_M0 = j->factors.gamma_M0;
    r->d_wc = col->d_w;
    r->t_wc = col->t_w;
    r->A_vc = col->A_vz;
    r->beta = sr->beta_j;
    Copy_Steel_Material(&col->material, &r->material);
    r->bolted = c->sd->connection_type != CONNECTION_WELDED;
    r->t_fb = c->sd->connection_type == CONNECTION_FLANGE_CLEATS ? c->sd->cleat_angle.t_w
                                                                 : sr->member.joint_profile.t_fu;
    r->a_b = sr->welds[0].a;
    r->t_fc = col->t_fo;
    r->s_c = Column_Fillet(col);
    double d_st = 0.0;
    r->stiffeners = Get_Stiffener(c, 3, &r->stiffener, &d_st);
    Get_Web_Plate(c, &r->n_s, &r->web_plate, &r->a_s);
}

} // namespace

int _Setup_Gk3(const _Component_Call *c) {
    Side_Result *sr = c->sr;
    const Joint_Record *j = c->joint;
    Column_Web_Tension_Record r; // the fill clears it
    // A bolted side fills the record afresh for each row and group; the first fill serves its
    // sketch alone.
    const int bolted = c->sd->connection_type != CONNECTION_WELDED;
    if (!bolted || c->sketch)
        Fill_Tension(c, &r);
    int status = 0;
    const int option = j->options.print_additional_info;
    // The record after the calculation: the memory's own on a hit, read in place.
    const Column_Web_Tension_Record *out = &r;
    if (!bolted) {
        if (!c->list) {
            int input = 0;
            status = Quiet_Column_Web_Tension(&r, option, c->level, &input, &out);
            if (input)
                return input;
        } else {
            status = Check_Status(Check_Column_Web_Tension_Input(&r, c->list, option, 0), c->list);
            if (status)
                return status;
            _Draw_Component_Sketch(c, 3, &r);
            status = Calc_Column_Web_Tension(&r, c->list, c->level);
        }
        if (status)
            return status;
        sr->F_t_wc_Rd = out->F_t_wc_Rd;
        sr->b_eff_t_wc = out->b_eff_t_wc;
        sr->status_flags |= 0x4;
        return 0;
    }
    // One row or group of a bolted side on its effective width, its resistance in
    // out->F_t_wc_Rd; 1 when it fails.
    auto run = [&](double b_eff, FILE *list) {
        Fill_Tension(c, &r);
        r.b_eff_t = b_eff;
        out = &r;
        if (!list) {
            int input = 0;
            const int failed = Quiet_Column_Web_Tension(&r, option, c->level, &input, &out);
            if (input) {
                out = &r;
                r.F_t_wc_Rd = 0.0;
                return 1;
            }
            return failed ? 1 : 0;
        }
        if (Check_Column_Web_Tension_Input(&r, list, option, 0)) {
            Write_Data_Check_Error_Line(list, "");
            r.F_t_wc_Rd = 0.0;
            return 1;
        }
        return Calc_Column_Web_Tension(&r, list, c->level) ? 1 : 0;
    };
    // The column web lies behind every row, also behind a row in an end-plate projection
    // (EN 1993-1-8 6.2.7.2(6)): each row with an effective length from component 4 counts.
    int n = _Tension_Row_Count(c);
    if (c->sketch) {
        // One sketch for the side, on the first row the web carries.
        for (int i = 0; i < n; ++i)
            if (sr->b_eff_t_wc_row[i] > 0.001) {
                r.b_eff_t = sr->b_eff_t_wc_row[i];
                break;
            }
        _Draw_Component_Sketch(c, 3, &r);
    }
    FILE *row_list = c->level >= 1 ? c->list : nullptr;
    if (c->printing)
        Write_Oli_Text(c->list, "%s╬HFür jede einzelne Schraubenreihe:\n", Oli_Line_Prefix);
    int computed = 0;
    // Rows differ only in their effective width: without a list a row of the width of the row
    // computed before it has that row's record, and so its outcome.
    double before_b_eff = 0.0, before_F = 0.0;
    int before_failed = 0;
    for (int i = 0; i < n; ++i) {
        sr->F_t_wc_Rd_row[i] = 0.0;
        double b_eff = sr->b_eff_t_wc_row[i];
        if (b_eff <= 0.001)
            continue;
        double indent = Get_Oli_Left_Indent();
        if (row_list) {
            Write_Oli_Text(row_list, "%sReihe %d\n", Oli_Line_Prefix, i + 1);
            Set_Oli_Left_Indent(indent + 0.3);
        }
        if (c->list || b_eff != before_b_eff) {
            before_b_eff = b_eff;
            before_failed = run(b_eff, row_list);
            before_F = out->F_t_wc_Rd;
        }
        if (before_failed)
            status = 1;
        if (row_list)
            Set_Oli_Left_Indent(indent);
        sr->F_t_wc_Rd_row[i] = before_F;
        ++computed;
    }
    if (c->list && c->level < 1 && computed) {
        Write_Oli_Text(c->list,
                       "Tragfähigkeit eines Stützenstegs mit Querzug (je Schraubenreihe)╬r\n");
        for (int i = 0; i < n; ++i)
            if (sr->F_t_wc_Rd_row[i] > 0.0)
                Write_Oli_Text(c->list,
                               "F╬\\t,wc,Rd,%d╬r = %.1lf kN,  b╬\\eff,t╬r = %.1lf mm  (s. Gk 4)\n",
                               i + 1, sr->F_t_wc_Rd_row[i] / 1000.0, sr->b_eff_t_wc_row[i]);
    }
    // Groups as component 4 formed them.
    const Joint_Geometry *g = &j->geometry;
    if (!g->automatic_groups || g->group_reference == 0) {
        if (sr->l_eff_fc > 0.1) {
            if (c->printing)
                Write_Oli_Text(c->list, "%s╬HFür eine Gruppe von Schraubenreihen:\n",
                               Oli_Line_Prefix);
            if (run(sr->l_eff_fc, row_list))
                status = 1;
            sr->F_t_wc_Rd = out->F_t_wc_Rd;
            sr->F_t_wc_Rd_group[0] = out->F_t_wc_Rd;
            if (c->list && c->level < 1)
                Write_Oli_Text(c->list,
                               "Tragfähigkeit eines Stützenstegs mit Querzug (Schraubengruppe)╬r  "
                               "F╬\\t,wc,Rd╬r = %.1lf kN\n",
                               out->F_t_wc_Rd / 1000.0);
        }
    } else {
        for (int k = 0; k < SIDE_RESULT_ROWS; ++k) {
            int first = sr->column_group_first[k], last = sr->column_group_last[k];
            if (sr->l_eff_fc_group[k] < 0.1 || first < 0 || last < first || last >= n)
                continue;
            if (c->printing)
                Write_Oli_Text(c->list, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n",
                               Oli_Line_Prefix, k + 1);
            if (run(sr->l_eff_fc_group[k], row_list))
                status = 1;
            sr->F_t_wc_Rd_group[k] = out->F_t_wc_Rd;
            if (g->group_reference == 1)
                _Reduce_Rows_By_Group(sr->F_t_wc_Rd_row, sr->F_t_fc_Rd_row, first, last,
                                      out->F_t_wc_Rd);
        }
    }
    if (c->printing) {
        Write_Oli_Text(c->list, "Tragfähigkeit eines Stützenstegs mit Querzug (einschl. "
                                "Schraubengruppen, mit Gk 4, je Schraubenreihe):\n");
        for (int i = 0; i < n; ++i)
            Write_Oli_Text(c->list,
                           (i % 4 == 3 || i == n - 1) ? "F╬\\wc,Rd,%d╬r = %.2lf kN\n"
                                                      : "F╬\\wc,Rd,%d╬r = %.2lf kN;  ",
                           i + 1, sr->F_t_wc_Rd_row[i] / 1000.0);
    }
    sr->status_flags |= 0x4;
    return status;
}

namespace {

// Level of the column stiffener nearest the top of the side's joint-plane section in the
// side's model (measured downwards from that top; a mirrored side sees the column upside
// down), among the levels that lie within the beam's height.
double Top_Stiffener_Level(const _Component_Call *c) {
    const Column_Data *col = &c->joint->geometry.column;
    const double h = c->sr->member.joint_profile.h;
    const double shift = c->side == 1 ? c->joint->geometry.side_offset : 0.0;
    const double levels[4] = {col->stiffener_level, col->stiffener_level + col->d_sto,
                              col->stiffener_level + col->d_stu, col->stiffener_level + col->d_st};
    double top = 1e10;
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && i < 3 && (i == 1 ? col->d_sto : col->d_stu) <= 0.1)
            continue;
        double y = levels[i] - shift;
        if (c->sr->mirrored)
            y = h - y;
        if (y > -0.5 * h && y < 1.5 * h && y < top)
            top = y;
    }
    return top < 1e9 ? top : 0.0;
}

} // namespace

namespace {

// The column flange's defaults look the default column up in the profile catalogue and check
// it: the same record for every load case of a run, so it is made once while the memory is on.
struct Column_Flange_Defaults_Memory {
    int on;
    int made;
    Column_Flange_Bending_Record record;
};

Column_Flange_Defaults_Memory flange_defaults;

} // namespace

void Set_Component_Defaults_Memory(int on) {
    flange_defaults.on = on ? 1 : 0;
    flange_defaults.made = 0;
}

void Reset_Component_Defaults_Memory(void) {
    Set_Component_Defaults_Memory(0);
}

int _Setup_Gk4(const _Component_Call *c) {
    const Joint_Record *j = c->joint;
    const Joint_Geometry *g = &j->geometry;
    const Beam_Side_Data *sd = c->sd;
    Side_Result *sr = c->sr;
    const Profile_Record *col = &g->column.profile;
    const Profile_Record *jp = &sr->member.joint_profile;
    int bolted = sd->connection_type != CONNECTION_WELDED;
    int n_all = bolted ? _Tension_Row_Count(c) : 0;
    int low_row = bolted && n_all > 1 && _Last_Row_In_Lower_Projection(c, n_all);
    if (!bolted && g->column.stiffeners > 0) {
        int flag = sr->mirrored ? (sd->column_stiffeners & 2) : (sd->column_stiffeners & 1);
        if (flag) {
            if (c->list)
                Write_Oli_Text(c->list, "%sStegsteifen vorhanden  ê  ", Oli_Line_Prefix);
            Print_Component_Not_Required_Note(c->list);
            return 0;
        }
    }
    // The defaults give a complete record; the side's values replace them below.
    Column_Flange_Bending_Record r;
    if (flange_defaults.made) {
        memcpy(static_cast<void *>(&r), &flange_defaults.record, sizeof r); // cleared once
    } else {
        memset(static_cast<void *>(&r), 0, sizeof r);
        // The record's initialisation keeps the distance-check option its caller set: the bolt
        // distances to the flange's edge, root and stiffeners are reported, the computation
        // goes on.
        r.option_B = 2;
        Set_Column_Flange_Bending_Defaults(&r);
        if (flange_defaults.on) {
            memcpy(static_cast<void *>(&flange_defaults.record), &r, sizeof r);
            flange_defaults.made = 1;
        }
    }
    r.column_from_profile = 0;
    r.e1s = 0.0;
    r.n = r.n_g = 0;
    r.standard_factors = 1;
    r.gamma_M0 = j->factors.gamma_M0;
    r.gamma_M2 = j->factors.gamma_M2;
    r.gamma_M7 = j->factors.gamma_M7;
    r.t_wc = col->t_w;
    r.column_flange.t = col->t_fo;
    r.column_flange.b = col->b_fo;
    Copy_Steel_Material(&col->material, &r.column_flange.material);
    r.s_c = Column_Fillet(col);
    r.bolted = bolted;
    double alpha = sr->member.alpha_b * Pi / 180.0;
    if (!bolted) {
        r.beam_flange.t = jp->t_fo;
        r.beam_flange.b = jp->b_fo;
        Copy_Steel_Material(&jp->material, &r.beam_flange.material);
        if (j->weld_check) {
            r.a = sr->welds[0].a;
            if (sr->member.inclined && cos(alpha) > 0.001)
                r.a *= sqrt(sin(alpha) * sin(alpha) + 3.0 * cos(alpha) * cos(alpha)) /
                       (sqrt(2.0) * cos(alpha));
        }
    } else {
        int n = low_row ? n_all - 1 : n_all;
        r.n = n;
        // A column that ends at the joint (the head of a frame corner, or a column end given
        // for the side) gives its first row the end-row patterns of the flange; the side's row
        // offset is 0 where the column continues above the tension rows, as in a mirrored case.
        r.e1s = sr->row_offset > 0.001 ? sr->row_offset : 0.0;
        r.n_g = sr->n_rows_tension < n ? sr->n_rows_tension : n;
        Copy_Record(&r.fastener, &sd->fastener);
        r.backing_plates = sd->packing;
        if (sd->packing)
            Copy_Steel_Plate(&sd->packing_plate, &r.backing_plate);
        for (int i = 0; i + 1 < n; ++i)
            r.p[i] = sr->row_pitch[i];
        double B = sd->connection_type == CONNECTION_END_PLATE ? sd->end_plate.b : sd->b_a;
        r.e2s = (col->b_fo - B) / 2.0 + sd->e_2;
        r.b_ep = B;
        r.t_ep =
            sd->connection_type == CONNECTION_END_PLATE ? sd->end_plate.t : sd->cleat_angle.t_w;
        r.bolts_per_row = sd->bolts_per_row;
        if (sd->bolts_per_row == 4) {
            r.w2 = sd->w_2;
            r.four_bolt_method = g->end_plate_method;
        }
        r.alternative_method = g->tstub_alternative;
        r.automatic_groups = g->automatic_groups;
        r.group_option = g->group_reference;
        for (int i = 0; i < n; ++i) {
            r.row_bolts[i] = sr->row_bolts[i];
            r.row_kind[i] = sr->row_inner[i];
            if (i > 0 && (sr->row_bolts[i] != 2 || sr->row_inner[i] != sr->row_inner[0])) {
                r.automatic_groups = 0;
                r.n_g = 1;
            }
        }
        if (sr->stiffeners_effective) {
            int count = 0;
            double d1 = 0.0, d2 = 0.0, d3 = 0.0;
            Steel_Plate st;
            Init_Steel_Plate(&st);
            Get_Joint_Side_Plate_B(g, c->side, sr->mirrored, &count, &d1, &d2, &d3, &st);
            double reach = (col->b_fo - col->t_w) / 2.0 - d1 - 0.001;
            if (count > 0 && (d1 <= 0.1 || reach <= r.e2s)) {
                r.stiffeners = 1;
                r.n_st = count;
                r.stiffener = st;
                r.d_st = g->column.d_st;
                // Without the top stiffener's place and its weld the flange's rows all
                // seemed to sit at the stiffener (the input check refused every stiffened
                // column).
                r.e_st = Top_Stiffener_Level(c) - (sr->edge_dist_top - sr->flange_offset_top);
                r.a_st1 = r.a_st = d2;
            } else if (c->printing) {
                Write_Oli_Text(c->list,
                               "%sSchrauben nicht im Bereich der Stegsteifen  ê  Stegsteifen nicht "
                               "wirksam !\n",
                               Oli_Line_Prefix);
            }
        }
        r.beam_flange.t = jp->t_fo;
        r.beam_flange.b = jp->b_fo;
        Copy_Steel_Material(&jp->material, &r.beam_flange.material);
    }
    const int option = j->options.print_additional_info;
    int status = 0;
    // The record after the calculation: the memory's own on a hit, read in place.
    const Column_Flange_Bending_Record *out = &r;
    if (!c->list) {
        int input = 0;
        status = Quiet_Column_Flange_Bending(&r, option, c->level, &input, &out);
        if (input)
            return input;
    } else {
        status = Check_Status(Check_Column_Flange_Bending_Input(&r, c->list, option, 0), c->list);
        if (status)
            return status;
        _Draw_Component_Sketch(c, 4, &r);
        status = Calc_Column_Flange_Bending(&r, c->list, c->level);
    }
    sr->status_flags |= 0x8;
    if (!bolted) {
        sr->F_t_fc_Rd = out->F_welded;
        sr->l_eff_fc = out->b_eff_welded;
        return status;
    }
    for (int i = 0; i < out->n && i < SIDE_RESULT_ROWS; ++i) {
        // The row's own T-stub length carries the web in tension; the stiffness takes the
        // smallest length of the row, alone or in a group.
        sr->F_t_fc_Rd_row[i] = out->F_row[i];
        sr->b_eff_t_wc_row[i] = out->l_eff_row[i];
        sr->l_eff_fc_row[i] = out->l_eff_min[i];
        sr->psi_F_fc_row[i] = out->third_result[i];
        sr->m2_fc_row[i] = out->m2_row[i];
        sr->m_fc_row[i] = out->m_row[i];
    }
    for (int k = 0; k < SIDE_RESULT_ROWS; ++k) {
        sr->l_eff_fc_group[k] = out->l_eff_group[k];
        sr->F_t_fc_Rd_group[k] = out->F_group[k];
        sr->column_group_first[k] = out->group_first[k];
        sr->column_group_last[k] = out->group_last[k];
    }
    sr->F_t_fc_Rd = out->F_governing;
    sr->l_eff_fc = out->l_eff_governing;
    for (int i = 0; i < SIDE_RESULT_ROWS; ++i)
        sr->row_in_column_group[i] = 0;
    if (out->F_governing > 0.1)
        for (int i = 0; i < out->governing_group_rows && i < SIDE_RESULT_ROWS; ++i)
            sr->row_in_column_group[i] = 1;
    if (low_row) {
        // The row below the compression flange on its own, with the row above it when the
        // side has three rows or more; its values take the last row's slots.
        if (c->printing) {
            Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(c->list, "%s╬HSchraubenreihe im unteren Stirnblechüberstand:\n",
                           Oli_Line_Prefix);
        }
        int rows = n_all >= 3 ? 2 : 1;
        Column_Flange_Bending_Record low = *out;
        low.n = low.n_g = rows;
        low.e1s = 0.0; // these rows lie below the beam, away from a column end above it
        low.automatic_groups = 0;
        for (int i = 0; i < rows; ++i) {
            low.row_bolts[i] = sr->row_bolts[n_all - rows + i];
            low.row_kind[i] = sr->row_inner[n_all - rows + i];
        }
        if (rows == 2)
            low.p[0] = sr->row_pitch[n_all - 2];
        Reset_Column_Flange_Bending_Result(&low);
        int k = rows - 1;
        int input = 0, failed = 0;
        if (!c->list)
            failed = Quiet_Column_Flange_Bending(&low, 0, c->level, &input) || input;
        else
            failed = Check_Column_Flange_Bending_Input(&low, c->list, 0, 0) ||
                     Calc_Column_Flange_Bending(&low, c->list, c->level);
        if (failed) {
            status = 1;
        } else {
            sr->F_t_fc_Rd_row[n_all - 1] = low.F_row[k];
            sr->b_eff_t_wc_row[n_all - 1] = low.l_eff_row[k];
            sr->l_eff_fc_row[n_all - 1] = low.l_eff_min[k];
            sr->psi_F_fc_row[n_all - 1] = low.third_result[k];
            sr->m2_fc_row[n_all - 1] = low.m2_row[k];
            sr->m_fc_row[n_all - 1] = low.m_row[k];
        }
    }
    return status;
}
