// Calculation model of frame corners and T-joints.
//
// A frame corner of variant 1 computes the beam-to-column connection with the cantilever as
// the opposite beam; a welded one with a bolted end-plate splice in the beam (at L_p) computes
// that splice as a second model, a beam splice loaded by the forces at the splice. A diagonal
// corner (variant 3) is a splice between beam and column: the joint's own model is the beam's
// half, the second model the column's half, both under the forces of the splice plane.
#include "jointcheck/frame_corner_model.h"

#include <cmath>

#include "drawing/joint_drawing.h"
#include "joint/joint_check.h"
#include "joint/joint_prepare.h"
#include "joint/load_table.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/cut_forces.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_record.h"

namespace {


int Side_Present(const Joint_Geometry *g, int side) {
    return side == 0 ? g->sides != JOINT_SIDE_LEFT : g->sides != JOINT_SIDE_RIGHT;
}

// The member of the second model: a plain beam (no haunch, no reinforcement of its own) of
// the given profile, at the inclination of the joint's beam.
void Plain_Member(Beam_Member_Data *m) {
    m->alpha_v = m->alpha_b;
    m->L_v = 0.0;
    m->double_sided_haunch = 0;
    m->rolled_haunch = 0;
    m->web_plates = 0;
    m->stiffeners = 0;
    m->end_plate_splice = 0;
}

// The bolted end-plate splice of a welded corner's beam: 2 rows of 2 bolts in its splice plate.
void Set_Splice_End_Plate(Beam_Side_Data *s) {
    const Beam_Member_Data &m = s->member;
    s->connection_type = CONNECTION_END_PLATE;
    s->end_plate = m.splice_plate;
    const double overhang = (m.splice_plate.l - m.profile.h) / 2.0;
    s->h_p_o = s->h_p_u = overhang > 0.0 ? overhang : 0.0;
    s->bolts_per_row = 2;
    s->bolt_rows = 2;
    s->e_2 = m.splice_e_2;
    s->w_2 = 0.0;
    s->e_o = m.splice_e_o;
    s->e_1_column = 0.0;
    for (int i = 0; i < JOINT_MAX_BOLT_ROWS; i++) {
        s->p[i] = 0.0;
        s->bolts_in_row[i] = i < 2 ? 2 : 0;
        s->bolt_kind[i] = i < 2 ? 1 : 0;
    }
    s->p[0] = m.splice_p;
    // The moment at the splice may take either sign: each row is the tension row of one
    // side and both take shear.
    s->tension_rows_top = s->tension_rows_bottom = 1;
    s->shear_rows_top = s->shear_rows_bottom = 1;
}

} // namespace

Load_Case_Result Joint_Check_Work_Second;

void Reset_Frame_Corner_Model(void) {
    Joint_Check_Work_Second = Load_Case_Result{};
}

void Set_Corner_Model(const Joint_Record *copy, Corner_Model *m) {
    *m = {};
    const Joint_Geometry *g = &copy->geometry;
    if (g->kind != JOINT_KIND_FRAME_CORNER && g->kind != JOINT_KIND_CORNER_HEAD)
        return;
    m->active = 1;
    m->kind = g->kind;
    m->variant = g->corner_variant;
    m->used_side = g->sides == JOINT_SIDE_LEFT ? 1 : 0;
    const Beam_Side_Data *s = &g->side[m->used_side];
    m->beam_1 = 1;
    if (m->kind == JOINT_KIND_FRAME_CORNER) {
        // The lower column's forces follow from the beams; the cantilever (the opposite
        // beam) acts in variants 1 and 2, the upper column only in variant 2.
        m->beam_2 = m->variant != 3;
        m->column_above = m->variant == 2;
        if (m->variant == 1 && s->connection_type == CONNECTION_WELDED &&
            s->member.end_plate_splice && s->member.splice_plate.t > 0.1)
            m->second = CORNER_SECOND_BEAM_SPLICE;
        if (m->variant == 3) {
            m->second = CORNER_SECOND_COLUMN;
            m->local_loads =
                s->connection_type == CONNECTION_WELDED && g->intermediate_plate.t > 0.1;
        }
    } else {
        // A column head: the column below carries the beams, nothing stands above it.
        m->beam_2 = m->beam_2_axial = m->variant == 1;
        m->column_below = 1;
    }
}

void Clear_Corner_Loads(Joint_Record *copy, const Corner_Model *m) {
    if (!m->active)
        return;
    // The flags name the joint's own beam and its opposite; a left-only corner computes
    // the record's beam 2 as its own beam.
    const int own = m->used_side == 1 ? N_b2 : N_b1;
    const int opposite = m->used_side == 1 ? N_b1 : N_b2;
    Load_Record *arrays[3] = {copy->loads.face_loads_system, copy->loads.node_loads,
                              copy->loads.face_loads_ec3};
    for (Load_Record *a : arrays)
        for (int i = 0; a && i < copy->loads.count; i++) {
            double *v = a[i].values;
            for (int k = 0; k < 3; k++) {
                if (!m->beam_1)
                    v[own + k] = 0.0;
                if (!m->beam_2 || (k == 0 && !m->beam_2_axial))
                    v[opposite + k] = 0.0;
                if (!m->column_below)
                    v[N_c1 + k] = 0.0;
                if (!m->column_above)
                    v[N_c2 + k] = 0.0;
            }
        }
}

const char *Get_Second_Model_Heading(const Joint_Record *copy, const Corner_Model *m) {
    switch (m->second) {
    case CORNER_SECOND_BEAM_SPLICE:
        return "Stirnblechstoß";
    case CORNER_SECOND_COLUMN:
        return copy->geometry.side[m->used_side].connection_type == CONNECTION_WELDED
                   ? "Stützenstoß"
                   : "Stirnblechstoß (Stütze)";
    default:
        return nullptr;
    }
}

const char *Get_First_Model_Heading(const Corner_Model *m) {
    return m->second == CORNER_SECOND_BEAM_SPLICE ? "geschweißter Anschluss" : nullptr;
}

void Write_Calculation_Model(const Joint_Record *copy, const Corner_Model *m,
                             const Joint_Record *second, FILE *list, double *drawing_scale) {
    if (!list || !m->active)
        return;
    const char *p = Oli_Line_Prefix;
    Write_Oli_Text(list, "%s╬HBerechnungsmodell", p);
    if (m->variant == 2) {
        Write_Oli_Text(list, ":╬r vertikaler Stützen-Träger-Anschluss");
    } else if (m->kind == JOINT_KIND_FRAME_CORNER && m->variant == 3) {
        Write_Oli_Text(list, ":╬r Trägerstoß");
        const double alpha = copy->geometry.side[m->used_side].member.alpha_b;
        if (std::fabs(alpha) > 0.1)
            Write_Oli_Text(list, " mit einer Neigung von %.2lf° gegen die Horizontale", alpha);
    }
    Write_Oli_Text(list, "\n");
    const Output_Options *o = &copy->options;
    const int drawings = o->print_graphics && o->print_sketches;
    // A scale the user fixed holds for these drawings too; else each is fitted.
    const double scale = o->graphics_scale > 0.1 ? *drawing_scale : 0.0;
    if (drawings)
        Draw_Joint_Sketch(copy, copy->geometry.sides, nullptr, scale, -1, list, 0, 0);
    const char *heading = Get_Second_Model_Heading(copy, m);
    if (heading && second) {
        Write_Oli_Text(list, "%s╬H%s\n", p, heading);
        if (drawings)
            *drawing_scale = 0.1 * Draw_Joint_Sketch(second, 0, nullptr, scale, -1, list, 0, 0);
    }
    Add_Oli_Vertical_Space(0.3);
}

int Build_Second_Model(const Joint_Record *copy, const Corner_Model *m, Joint_Record *second) {
    Copy_Joint_Record_For_Checks(copy, second);
    if (m->second == CORNER_SECOND_NONE)
        return 1;
    const Joint_Geometry *cg = &copy->geometry;
    Joint_Geometry *g = &second->geometry;
    Beam_Side_Data *s = &g->side[0];
    Copy_Beam_Side_Data(&cg->side[m->used_side], s);
    if (m->second == CORNER_SECOND_BEAM_SPLICE)
        Set_Splice_End_Plate(s);
    else
        Copy_Profile_Record(&cg->column.profile, &s->member.profile);
    Plain_Member(&s->member);
    s->rib = 0;
    s->packing = 0;
    s->thermal_layer = 0;
    s->intermediate_stiffeners = 0;
    Copy_Beam_Side_Data(s, &g->side[1]);
    // A beam splice of one computed side, normalised as the driver normalises splices.
    g->kind = JOINT_KIND_BEAM_SPLICE;
    g->sides = JOINT_SIDE_RIGHT;
    g->t_pz = 0.0;
    g->head_plate_effective = 0;
    second->switch_27 = 1;
    second->buckling_check = 0;
    if (s->connection_type == CONNECTION_WELDED)
        second->switch_16 = 0;
    second->checks_active = copy->checks_active;

    // Its loads: the forces of the joint's cut at the splice, perpendicular to the plane.
    const int count = copy->loads.count;
    Resize_Load_Table(&second->loads, count, LOAD_KIND_FACE_EC3);
    const Load_Record *names = Load_Array_In_Force(&copy->loads);
    int loaded = 0;
    for (int lc = 0; lc < count; lc++) {
        Load_Record *r = &second->loads.face_loads_ec3[lc];
        if (names)
            for (size_t i = 0; i < sizeof r->name; i++)
                r->name[i] = names[lc].name[i];
        Clear_Cut_Forces(&Cut_Forces_Result);
        Calc_Forces_At_Cut(copy, lc, m->used_side, nullptr, 0, 0, 0, m->variant);
        const Cut_Forces &f = Cut_Forces_Result;
        const double N = m->second == CORNER_SECOND_BEAM_SPLICE ? f.N_vd : f.N_d;
        const double M = m->second == CORNER_SECOND_BEAM_SPLICE ? f.M_vd : f.M_d;
        const double V = m->second == CORNER_SECOND_BEAM_SPLICE ? f.V_vd : f.V_d;
        r->values[N_b1] = std::fabs(N) > 0.001 ? N : 0.0;
        r->values[M_b1] = std::fabs(M) > 0.001 ? M : 0.0;
        r->values[V_b1] = std::fabs(V) > 0.001 ? V : 0.0;
        if (Is_Load_Record_Nonzero(&second->loads, lc))
            loaded++;
    }
    Clear_Cut_Forces(&Cut_Forces_Result);
    second->loaded_case_count = loaded;
    Normalize_Joint_Record(second);
    return Check_Joint_Data(g, 0, nullptr, 0, 0) ? 1 : 0;
}

void Fold_Second_Model(const Joint_Record *copy, Load_Case_Result *first,
                       const Load_Case_Result *second) {
    const double U = second->U_max;
    for (int s = 0; s < 2; s++)
        if (Side_Present(&copy->geometry, s))
            first->side[s].U_second = U;
    Fold_Governing_Value(&first->U_max, U);
}

void Take_Over_Column_Sections(Joint_Record *copy, const Joint_Record *second) {
    if (!copy->results || !second->results)
        return;
    const int side = copy->geometry.sides == JOINT_SIDE_LEFT ? 1 : 0;
    for (int lc = 0; lc < copy->loads.count && lc < second->loads.count; lc++) {
        Side_Summary *to = &copy->results[lc].side[side];
        const Side_Summary *from = &second->results[lc].side[0];
        to->U_sigma_c = from->U_sigma_b;
        to->U_ct_c = from->U_ct_b;
        to->M_c_Rd_c = from->M_c_Rd;
    }
}

void Take_Over_Column_Stiffness(Joint_Record *copy, const Joint_Record *second) {
    if (!copy->results || !second->results)
        return;
    const int side = copy->geometry.sides == JOINT_SIDE_LEFT ? 1 : 0;
    for (int lc = 0; lc < copy->loads.count && lc < second->loads.count; lc++) {
        Side_Summary *to = &copy->results[lc].side[side];
        const Side_Summary *from = &second->results[lc].side[0];
        // The softer half governs; a stiffness that cannot be computed stays in.
        if (to->S_j < -0.001)
            continue;
        if (from->S_j < -0.001 ||
            (from->S_j > 0.001 && (to->S_j <= 0.001 || from->S_j < to->S_j))) {
            to->S_j = from->S_j;
            to->S_j_ini = from->S_j_ini;
            to->phi_j = from->phi_j;
        }
    }
}
