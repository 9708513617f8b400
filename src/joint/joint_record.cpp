/*
 * Sets up, copies and releases the record of a steel joint: the column, two beam sides, splice
 * plates, loads and output options. Init_Joint writes general defaults first, then lets the
 * current application number override them, in the geometry through Set_Joint_Defaults_By_Program
 * and in the header through _Apply_Program_Header_Switches. The copy functions reset the target
 * before they transfer field by field, so a field missing from a copy list arrives with its
 * default and not with the source's value. A new field therefore needs a line in the matching init
 * function and another in the matching copy function.
 */
#include "joint/joint_record.h"

#include "base/application_numbers.h"
#include "base/memory.h"
#include "fastener/fastener_prepare.h"
#include "platform/ruvowin.h"

// An empty plate of the default steel, as the text form gives it back.
static void _Init_Plate(Steel_Plate *p) {
    Init_Steel_Plate(p);
    // The material is reset after the general init so that the default steel stands, whatever the
    // init has put there.
    Reset_Steel_Material(&p->material);
}

// Profiles and fasteners likewise carry the default steel the text form gives back.
static void _Init_Profile(Profile_Record *p) {
    Init_Profile_Record(p);
    Reset_Steel_Material(&p->material);
}

static void _Init_Fastener(Fastener *f) {
    Init_Fastener(f);
    Reset_Steel_Material(&f->material);
}

// Serves the record's uniform fastener, while the fastener of a beam side starts from
// _Init_Fastener. Both end with the same material reset.
static void _Default_Fastener(Fastener *f) {
    Set_Default_Fastener(f);
    Reset_Steel_Material(&f->material);
}

// Shared by the geometry defaults and the header switches, so that both treat the same two
// application numbers as cover plate programs.
static bool _Is_Cover_Plate_Program(int number) {
    return number == Cover_Plate_Application_Number ||
           number == Cover_Plate_Single_Application_Number;
}

// Returns 0 for a null pointer as well as after a full reset, so the result tells the caller
// nothing.
int Init_Column_Data(Column_Data *c) {
    if (!c)
        return 0;
    _Init_Profile(&c->profile);
    c->web_plates = 0;
    _Init_Plate(&c->web_plate);
    c->a_s = 0.0;
    c->stiffeners = 0;
    c->stiffeners_at_all_flanges = 0;
    _Init_Plate(&c->stiffener);
    _Init_Plate(&c->diagonal);
    c->a_st_f = c->a_st_w = c->c_st = 0.0;
    c->full_depth_stiffener = 0;
    c->diagonal_marker = 0;
    c->stiffener_level_mode = 0;
    c->d_st = c->stiffener_level = c->alpha_d = c->d_sto = c->d_stu = 0.0;
    return 0;
}

// The one reset for the member part of a beam side, used by both init functions for a side and by
// Init_Beam_Side_Data without a source. A field added here also belongs in the copy list of
// Init_Beam_Side_Data, which does not clear the target before copying.
static void _Clear_Member(Beam_Member_Data *m) {
    _Init_Profile(&m->profile);
    m->alpha_b = m->alpha_v = m->L_v = 0.0;
    m->t_w_v = m->b_f_v = m->t_f_v = m->a_v = m->r_v = 0.0;
    m->rolled_haunch = 0;
    m->double_sided_haunch = 0;
    m->web_plates = 0;
    _Init_Plate(&m->web_plate);
    m->a_s = 0.0;
    m->stiffeners = 0;
    _Init_Plate(&m->stiffener);
    _Init_Plate(&m->diagonal);
    m->c_st = m->a_st_f = m->a_st_w = 0.0;
    m->end_plate_splice = 0;
    _Init_Plate(&m->splice_plate);
    m->splice_e_2 = m->splice_e_o = m->splice_p = 0.0;
    for (double &v : m->splice_values)
        v = 0.0;
    m->full_depth_stiffener = 0;
    m->inclined = 0;
    m->haunched = 0;
    m->section_angle = 0.0;
    _Init_Profile(&m->joint_profile);
    m->d_st = 0.0;
}

// Resets the member part only; connection type, bolts, plates and welds of the side keep their
// values. _Init_Beam_Side resets both.
int _Init_Beam_Member_Data(Beam_Side_Data *side) {
    if (!side)
        return 0;
    _Clear_Member(&side->member);
    return 0;
}

// Not every default is zero: the side starts as welded, with gamma_e at 1.0, u_e at 10.0 and
// layer_bolt_forces switched on. Expects a valid pointer, as there is no null test.
void _Init_Beam_Side(Beam_Side_Data *s) {
    _Clear_Member(&s->member);
    s->connection_type = CONNECTION_WELDED;
    Init_Weld(&s->top_weld);
    Init_Weld(&s->web_weld);
    Init_Weld(&s->bottom_weld);
    s->side_value_5 = 0.0;
    _Init_Fastener(&s->fastener);
    s->thread_in_shear_plane = 0;
    s->slip_class = 0;
    s->packing = 0;
    _Init_Plate(&s->packing_plate);
    _Init_Plate(&s->end_plate);
    s->h_p_o = s->h_p_u = 0.0;
    s->thermal_layer = 0;
    _Init_Plate(&s->layer_plate);
    s->gamma_e = 1.0;
    s->F_p_C = 0.0;
    s->layer_bolt_forces = 1;
    s->u_e = 10.0;
    _Init_Profile(&s->cleat_angle);
    s->b_a = s->g_a = 0.0;
    s->rib = 0;
    _Init_Plate(&s->rib_plate);
    s->a_R = s->c_R = 0.0;
    s->weld_sides = 1;
    // The counts describe one row of two bolts, with one tension and one shear row at top and
    // bottom, while the distances below start at zero. The default is thus a row pattern without
    // dimensions.
    s->bolts_per_row = 2;
    s->bolt_rows = 1;
    s->tension_rows_top = s->tension_rows_bottom = 1;
    s->shear_rows_top = s->shear_rows_bottom = 1;
    s->e_2 = s->w_2 = s->e_1_column = s->e_o = 0.0;
    // Fills the arrays to their full length and not just up to bolt_rows, so a row count raised
    // later meets defined values: spacing 0, no bolts, kind 1.
    for (int i = 0; i < JOINT_MAX_BOLT_ROWS; i++) {
        s->p[i] = 0.0;
        s->bolts_in_row[i] = 0;
        s->bolt_kind[i] = 1;
    }
    s->cleat_rows = 0;
    s->e_t = s->p_t = 0.0;
    s->intermediate_stiffeners = 0;
    s->d_st_z = s->l_st_z = s->t_st_z = 0.0;
    s->beta_j = 0.0;
    s->e_u = s->inner_gauge = s->corner_angle = 0.0;
    s->side_switch_52 = 2;
    s->intermediate_active = 0;
    s->column_stiffeners = 0;
}

// Copies the member part only; the derived fields go with it.
int Init_Beam_Side_Data(const Beam_Side_Data *source, Beam_Side_Data *target) {
    // The source comes first and the target second. A null target or a copy onto itself changes
    // nothing, and 0 is returned in every case.
    if (!target)
        return 0;
    if (source == target)
        return 0;
    Beam_Member_Data *t = &target->member;
    // Every field is overwritten by the copy below: clear only without a source (this runs
    // once per load combination and side).
    if (!source) {
        _Clear_Member(t);
        return 0;
    }
    const Beam_Member_Data *s = &source->member;
    Copy_Profile_Record(&s->profile, &t->profile);
    t->alpha_b = s->alpha_b;
    t->alpha_v = s->alpha_v;
    t->L_v = s->L_v;
    t->t_w_v = s->t_w_v;
    t->b_f_v = s->b_f_v;
    t->t_f_v = s->t_f_v;
    t->a_v = s->a_v;
    t->r_v = s->r_v;
    t->rolled_haunch = s->rolled_haunch;
    t->double_sided_haunch = s->double_sided_haunch;
    t->web_plates = s->web_plates;
    Copy_Steel_Plate(&s->web_plate, &t->web_plate);
    t->a_s = s->a_s;
    t->stiffeners = s->stiffeners;
    Copy_Steel_Plate(&s->stiffener, &t->stiffener);
    Copy_Steel_Plate(&s->diagonal, &t->diagonal);
    t->c_st = s->c_st;
    t->a_st_f = s->a_st_f;
    t->a_st_w = s->a_st_w;
    t->end_plate_splice = s->end_plate_splice;
    Copy_Steel_Plate(&s->splice_plate, &t->splice_plate);
    t->splice_e_2 = s->splice_e_2;
    t->splice_e_o = s->splice_e_o;
    t->splice_p = s->splice_p;
    // The count 3 is written out here, whereas _Clear_Member loops over the whole array; a change
    // of the array's length must be followed here by hand.
    for (int i = 0; i < 3; i++)
        t->splice_values[i] = s->splice_values[i];
    t->full_depth_stiffener = s->full_depth_stiffener;
    t->inclined = s->inclined;
    t->haunched = s->haunched;
    t->section_angle = s->section_angle;
    Copy_Profile_Record(&s->joint_profile, &t->joint_profile);
    t->d_st = s->d_st;
    return 0;
}

// A null source is allowed and leaves the target with the defaults of _Init_Beam_Side.
void Copy_Beam_Side_Data(const Beam_Side_Data *s, Beam_Side_Data *t) {
    // Copying a side onto itself must stop here, because the reset that follows would wipe the
    // source before it is read.
    if (!t || s == t)
        return;
    _Init_Beam_Side(t);
    Init_Beam_Side_Data(s, t);
    if (!s)
        return;
    t->connection_type = s->connection_type;
    Copy_Weld(&s->top_weld, &t->top_weld);
    Copy_Weld(&s->web_weld, &t->web_weld);
    Copy_Weld(&s->bottom_weld, &t->bottom_weld);
    t->side_value_5 = s->side_value_5;
    Copy_Fastener(&s->fastener, &t->fastener);
    t->thread_in_shear_plane = s->thread_in_shear_plane;
    t->slip_class = s->slip_class;
    t->packing = s->packing;
    Copy_Steel_Plate(&s->packing_plate, &t->packing_plate);
    Copy_Steel_Plate(&s->end_plate, &t->end_plate);
    t->h_p_o = s->h_p_o;
    t->h_p_u = s->h_p_u;
    t->thermal_layer = s->thermal_layer;
    Copy_Steel_Plate(&s->layer_plate, &t->layer_plate);
    t->gamma_e = s->gamma_e;
    t->F_p_C = s->F_p_C;
    t->layer_bolt_forces = s->layer_bolt_forces;
    t->u_e = s->u_e;
    Copy_Profile_Record(&s->cleat_angle, &t->cleat_angle);
    t->b_a = s->b_a;
    t->g_a = s->g_a;
    t->rib = s->rib;
    Copy_Steel_Plate(&s->rib_plate, &t->rib_plate);
    t->a_R = s->a_R;
    t->c_R = s->c_R;
    t->weld_sides = s->weld_sides;
    t->bolts_per_row = s->bolts_per_row;
    t->bolt_rows = s->bolt_rows;
    t->tension_rows_top = s->tension_rows_top;
    t->tension_rows_bottom = s->tension_rows_bottom;
    t->shear_rows_top = s->shear_rows_top;
    t->shear_rows_bottom = s->shear_rows_bottom;
    t->e_2 = s->e_2;
    t->w_2 = s->w_2;
    t->e_1_column = s->e_1_column;
    t->e_o = s->e_o;
    // Copies all rows, including those beyond bolt_rows, so the target also keeps entries the
    // current row count does not use.
    for (int i = 0; i < JOINT_MAX_BOLT_ROWS; i++) {
        t->p[i] = s->p[i];
        t->bolts_in_row[i] = s->bolts_in_row[i];
        t->bolt_kind[i] = s->bolt_kind[i];
    }
    t->cleat_rows = s->cleat_rows;
    t->e_t = s->e_t;
    t->p_t = s->p_t;
    t->intermediate_stiffeners = s->intermediate_stiffeners;
    t->d_st_z = s->d_st_z;
    t->l_st_z = s->l_st_z;
    t->t_st_z = s->t_st_z;
    t->beta_j = s->beta_j;
    t->e_u = s->e_u;
    t->inner_gauge = s->inner_gauge;
    t->corner_angle = s->corner_angle;
    t->side_switch_52 = s->side_switch_52;
    t->intermediate_active = s->intermediate_active;
    t->column_stiffeners = s->column_stiffeners;
}

// Differs from Copy_Beam_Side_Data when the source is null: the target is then left as it is
// instead of being reset.
int Copy_Beam_Side_For_Calculation(const Beam_Side_Data *source, Beam_Side_Data *target) {
    if (!source || !target)
        return 0;
    Copy_Beam_Side_Data(source, target);
    return 0;
}

// Forces kind, sides and connection into a combination that suits the current program. Only
// side[0] is adjusted, and a second call under the same program changes nothing more, so it can be
// repeated after the geometry has been altered.
void Set_Joint_Defaults_By_Program(Joint_Geometry *g) {
    if (!g)
        return;
    const int program = CurOb_Application_Number();
    Beam_Side_Data *side = &g->side[0];
    if (program == Frame_Corner_Application_Number) {
        if (g->kind == JOINT_KIND_BEAM_TO_COLUMN) {
            // A beam-to-column joint with beams on both sides becomes a corner head, with one side
            // a frame corner. The value of sides is kept, so a corner head made here turns back
            // into a two-sided beam-to-column joint when another program takes the last branches.
            if (g->sides == JOINT_SIDE_BOTH) {
                g->kind = JOINT_KIND_CORNER_HEAD;
                g->corner_variant = 1;
            } else {
                g->kind = JOINT_KIND_FRAME_CORNER;
            }
        } else if (g->kind != JOINT_KIND_CORNER_HEAD) {
            g->kind = JOINT_KIND_FRAME_CORNER;
        }
    } else if (program == Thermal_Layer_Application_Number) {
        // A splice is described by the right side alone, whose data lie in side[0]. Stiffener and
        // web plate switches are cleared, but the plate dimensions stay in the record.
        g->kind = JOINT_KIND_BEAM_SPLICE;
        g->sides = JOINT_SIDE_RIGHT;
        side->connection_type = CONNECTION_END_PLATE;
        side->thermal_layer = 1;
        side->member.stiffeners = 0;
        side->member.web_plates = 0;
    } else if (_Is_Cover_Plate_Program(program)) {
        g->kind = JOINT_KIND_BEAM_SPLICE;
        g->sides = JOINT_SIDE_RIGHT;
        side->connection_type = CONNECTION_COVER_PLATES;
        // Unlike the thermal layer case, the cover plate case also sets both inclination angles to
        // zero.
        side->member.alpha_b = 0.0;
        side->member.alpha_v = 0.0;
        side->member.stiffeners = 0;
        side->member.web_plates = 0;
    } else if (g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD) {
        // Corner kinds exist only under the frame corner program; elsewhere they fall back to the
        // plain beam-to-column joint.
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    } else if (g->kind == JOINT_KIND_BEAM_SPLICE) {
        g->sides = JOINT_SIDE_RIGHT;
        // Cover plates are kept for their own programs, so a splice arriving with them gets an end
        // plate here. Other connection types, such as a welded splice, stay.
        if (side->connection_type == CONNECTION_COVER_PLATES)
            side->connection_type = CONNECTION_END_PLATE;
    }
}

void Init_Joint_Geometry(Joint_Geometry *g) {
    if (!g)
        return;
    // Kind and sides must have their start values before the call at the end, which branches on
    // them.
    g->kind = 0;
    g->sides = 0;
    g->side_offset = 0.0;
    g->corner_variant = 1;
    Init_Column_Data(&g->column);
    _Init_Beam_Side(&g->side[0]);
    _Init_Beam_Side(&g->side[1]);
    _Init_Plate(&g->intermediate_plate);
    _Init_Plate(&g->tension_plate);
    g->h_zw_o = g->h_zw_u = 0.0;
    g->a_z_f = g->a_z_w = g->t_pz = 0.0;
    g->head_plate_effective = 0;
    for (Splice_Plate_Set &set : g->splice)
        Clear_Splice_Plate_Set(&set);
    g->delta_s = g->height_offset = g->delta_z_Lw = 0.0;
    g->all_rows_individually = 0;
    g->tension_bolts_elastic = 0;
    g->automatic_groups = 0;
    g->beam_centred = 0;
    g->cover_plate_position = 0;
    g->contact_compression = 0;
    g->bolt_arrangement_check = 1;
    g->weld_check = 1;
    g->end_plate_method = 2;
    g->limit_bolt_resistance = 0;
    g->angle_leg_bending = 1;
    g->dimension_check = 1;
    g->tstub_welds = 1;
    g->tstub_alternative = 1;
    g->tstub_corresponding_row = 1;
    g->group_reference = 0;
    g->shear_all_rows = 0;
    g->mnv_interaction = 0;
    g->no_block_tearing = 0;
    g->end_plate_shear_check = 1;
    g->print_uniform_steel = 0;
    g->print_uniform_fastener = 0;
    // Has to come last: it replaces values set above, for instance the welded connection of
    // side[0] by an end plate under the thermal layer program.
    Set_Joint_Defaults_By_Program(g);
}

void Init_Joint_Geometry_If_Given(Joint_Geometry *g) {
    if (g)
        Init_Joint_Geometry(g);
}

int Copy_Joint_Geometry(const Joint_Geometry *s, Joint_Geometry *t) {
    // A null source leaves the target untouched, unlike the copy of a single side. Copying onto
    // itself is refused because the init below would erase the data.
    if (!s || !t || s == t)
        return 0;
    // The init also applies the defaults of the current program, but the copied values replace all
    // of them. The target therefore mirrors the source even if its kind does not suit the program;
    // adapting it takes a separate call of Set_Joint_Defaults_By_Program.
    Init_Joint_Geometry(t);
    t->kind = s->kind;
    t->sides = s->sides;
    t->side_offset = s->side_offset;
    t->corner_variant = s->corner_variant;
    Column_Data *tc = &t->column;
    const Column_Data *sc = &s->column;
    // The column has no copy function of its own, so a new column field must be added here as well
    // as in Init_Column_Data.
    Copy_Profile_Record(&sc->profile, &tc->profile);
    tc->web_plates = sc->web_plates;
    Copy_Steel_Plate(&sc->web_plate, &tc->web_plate);
    tc->a_s = sc->a_s;
    tc->stiffeners = sc->stiffeners;
    tc->stiffeners_at_all_flanges = sc->stiffeners_at_all_flanges;
    Copy_Steel_Plate(&sc->stiffener, &tc->stiffener);
    Copy_Steel_Plate(&sc->diagonal, &tc->diagonal);
    tc->a_st_f = sc->a_st_f;
    tc->a_st_w = sc->a_st_w;
    tc->c_st = sc->c_st;
    tc->full_depth_stiffener = sc->full_depth_stiffener;
    tc->diagonal_marker = sc->diagonal_marker;
    tc->stiffener_level_mode = sc->stiffener_level_mode;
    tc->d_st = sc->d_st;
    tc->stiffener_level = sc->stiffener_level;
    tc->alpha_d = sc->alpha_d;
    tc->d_sto = sc->d_sto;
    tc->d_stu = sc->d_stu;
    Copy_Beam_Side_Data(&s->side[0], &t->side[0]);
    Copy_Beam_Side_Data(&s->side[1], &t->side[1]);
    Copy_Steel_Plate(&s->intermediate_plate, &t->intermediate_plate);
    t->h_zw_o = s->h_zw_o;
    t->h_zw_u = s->h_zw_u;
    Copy_Steel_Plate(&s->tension_plate, &t->tension_plate);
    t->a_z_f = s->a_z_f;
    t->a_z_w = s->a_z_w;
    t->t_pz = s->t_pz;
    t->head_plate_effective = s->head_plate_effective;
    // Fixed count of three sets, while the init loops over the whole array; keep both in step.
    for (int i = 0; i < 3; i++)
        Copy_Splice_Plate_Set(&s->splice[i], &t->splice[i]);
    t->delta_s = s->delta_s;
    t->height_offset = s->height_offset;
    t->delta_z_Lw = s->delta_z_Lw;
    t->all_rows_individually = s->all_rows_individually;
    t->tension_bolts_elastic = s->tension_bolts_elastic;
    t->automatic_groups = s->automatic_groups;
    t->beam_centred = s->beam_centred;
    t->cover_plate_position = s->cover_plate_position;
    t->contact_compression = s->contact_compression;
    t->bolt_arrangement_check = s->bolt_arrangement_check;
    t->weld_check = s->weld_check;
    t->end_plate_method = s->end_plate_method;
    t->limit_bolt_resistance = s->limit_bolt_resistance;
    t->angle_leg_bending = s->angle_leg_bending;
    t->dimension_check = s->dimension_check;
    t->tstub_welds = s->tstub_welds;
    t->tstub_alternative = s->tstub_alternative;
    t->tstub_corresponding_row = s->tstub_corresponding_row;
    t->group_reference = s->group_reference;
    t->shear_all_rows = s->shear_all_rows;
    t->mnv_interaction = s->mnv_interaction;
    t->no_block_tearing = s->no_block_tearing;
    t->end_plate_shear_check = s->end_plate_shear_check;
    t->print_uniform_steel = s->print_uniform_steel;
    t->print_uniform_fastener = s->print_uniform_fastener;
    return 0;
}

// Header switches of the calling program (this one keeps the defaults).
void _Apply_Program_Header_Switches(Joint_Record *r) {
    // Works as an override on finished defaults, so it must run after them. For example,
    // haunch_check goes from 0 to 1 for the thermal layer, and weld_check from 1 to 0 for cover
    // plates. Switches a branch does not name keep their default.
    const int program = CurOb_Application_Number();
    if (program == Thermal_Layer_Application_Number) {
        r->advanced_settings = 0;
        r->manual_components = 0;
        r->switch_8 = 1;
        r->bolts_shear_bearing = 1;
        r->partial_forces = 0;
        r->haunch_check = 1;
        r->shear_field_check = 0;
        r->buckling_check = 0;
        r->stiffener_check = 0;
        r->switch_16 = 0;
    } else if (_Is_Cover_Plate_Program(program)) {
        r->advanced_settings = 1;
        r->manual_components = 0;
        r->switch_8 = 1;
        r->bolts_shear_bearing = 1;
        r->switch_12 = 0;
        r->haunch_check = 0;
        r->shear_field_check = 0;
        r->buckling_check = 0;
        r->stiffener_check = 0;
        r->weld_check = 0;
        r->switch_16 = 0;
    }
}

void _Init_Joint_Defaults(Joint_Record *r) {
    r->advanced_settings = 0;
    r->factors.use_nad = 1;
    double f[9];
    // The source already held in the record selects the factors. If the call returns 0, the nine
    // factors keep their earlier values.
    if (Get_Partial_Factors(r->factors.source, f)) {
        // The order of the targets must match the order of f; note that gamma_M3_ser comes last
        // and not beside gamma_M3.
        double *to[9] = {&r->factors.gamma_M0, &r->factors.gamma_M1, &r->factors.gamma_M2,
                         &r->factors.gamma_M3, &r->factors.gamma_M4, &r->factors.gamma_M5,
                         &r->factors.gamma_M6_ser, &r->factors.gamma_M7,
                         &r->factors.gamma_M3_ser};
        for (int i = 0; i < 9; i++)
            *to[i] = f[i];
    }
    r->uniform_steel = 1;
    Reset_Steel_Material(&r->steel);
    r->uniform_fastener = 1;
    _Default_Fastener(&r->fastener);
    r->component_set = Default_Component_Set;
    r->switch_8 = 1;
    r->switch_9 = 1;
    r->switch_10 = 0;
    r->switch_11 = 0;
    r->switch_12 = 1;
    r->weld_check = 1;
    r->bolts_shear_bearing = 1;
    r->partial_forces = 0;
    r->switch_16 = 0;
    r->haunch_check = 0;
    r->stiffener_check = 1;
    r->buckling_check = 1;
    r->switch_20 = 0;
    r->shear_field_check = 0;
    r->column_web_panel = 1;
    r->switch_23 = 1;
    r->weld_component = 0;
    r->weld_component_off = 0;
    r->manual_components = 0;
    r->switch_27 = 0;
    r->switch_28 = 0;
    r->example_marker = 0;
    // Must precede the test of the connection type further down, since the geometry init decides
    // it from the current program.
    Init_Joint_Geometry(&r->geometry);
    _Apply_Program_Header_Switches(r);
    r->column_web_panel = 1;
    Set_Joint_Defaults_By_Program(&r->geometry);
    Resize_Load_Table(&r->loads, 1, LOAD_KIND_NODE);
    Init_Output_Options(&r->options);
    // These switches override Init_Output_Options and so have to follow it.
    r->options.print_additional_info = 0;
    r->options.print_annex_parameters = 0;
    // After the init above, side[0] has cover plates only under a cover plate program. Other
    // programs switch off intermediate results and are finished; cover plates keep the value from
    // Init_Output_Options.
    if (r->geometry.side[0].connection_type != CONNECTION_COVER_PLATES) {
        r->options.print_intermediate_results = 0;
        return;
    }
    r->options.print_sketches = 0;
    r->fastener.size_index = 5; // M16
    if (r->uniform_fastener) {
        // The fastener is prepared after its size is changed and before it is copied, so that
        // side[0] and both bolt groups of each splice set receive the same finished state.
        Prepare_Fastener(&r->fastener, nullptr, 0);
        Copy_Fastener(&r->fastener, &r->geometry.side[0].fastener);
        for (Splice_Plate_Set &set : r->geometry.splice) {
            Copy_Fastener(&r->fastener, &set.left_bolts.fastener);
            Copy_Fastener(&r->fastener, &set.right_bolts.fastener);
        }
    }
}

// The result depends on the application number current at the time of the call, so the program
// must be set beforehand.
void Init_Joint(Joint_Record *record) {
    if (!record)
        return;
    _Init_Joint_Defaults(record);
}

// Frees the load arrays and the remarks, which the record owns; the record itself and its other
// fields stay with the caller.
void Release_Joint(Joint_Record *r) {
    if (!r)
        return;
    Mem_Free(__FILE__, __LINE__, "joint loads", r->loads.face_loads_system);
    Mem_Free(__FILE__, __LINE__, "joint loads", r->loads.node_loads);
    Mem_Free(__FILE__, __LINE__, "joint loads", r->loads.face_loads_ec3);
    Mem_Free(__FILE__, __LINE__, "joint remarks", r->options.remarks);
    // Cleared so that the record, which lives on, holds no pointers to freed memory.
    r->loads.face_loads_system = r->loads.node_loads = r->loads.face_loads_ec3 = nullptr;
    r->options.remarks = nullptr;
}
