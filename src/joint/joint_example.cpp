/*
 * Fills a joint with one fixed, complete sample connection and then runs the joint data check on
 * it. The column is set up before the two beam sides, because a side may also write stiffener data
 * into the column. Program defaults and the data check come last and work on the finished values.
 * The record variant sets the record's own defaults first, then fills the geometry inside it and
 * marks the record.
 */
#include "joint/joint_example.h"

#include "joint/joint_check.h"
#include "joint/joint_prepare.h"
#include "profile/profile_defaults.h"

static void _Example_Side(Joint_Geometry *g, Beam_Side_Data *s) {
    Init_Profile_HE280A(&s->member.profile);
    Prepare_Member_Data(s, 0, 0, nullptr, nullptr, 0, 0);
    s->connection_type = CONNECTION_END_PLATE;
    Set_Default_Weld(&s->top_weld);
    Set_Default_Weld(&s->web_weld);
    Set_Default_Weld(&s->bottom_weld);
    Set_Default_Fastener(&s->fastener);
    Reset_Steel_Material(&s->fastener.material);
    s->end_plate.t = 20.0;
    s->end_plate.b = 280.0;
    s->h_p_o = g->kind == JOINT_KIND_FRAME_CORNER ? 20.0 : 80.0;
    s->h_p_u = 20.0;
    Init_Profile_L150X100X10(&s->cleat_angle);
    s->b_a = 200.0;
    s->g_a = 8.0;
    if (s->connection_type == CONNECTION_COVER_PLATES || s->thermal_layer)
        s->thread_in_shear_plane = 1;
    // A frame corner gets two bolt rows, other joints three with two of them in tension at the
    // top. The column stiffener takes the beam's upper flange thickness, so the beam profile must
    // be loaded before this.
    if (g->kind == JOINT_KIND_FRAME_CORNER) {
        s->bolt_rows = 2;
        s->tension_rows_top = s->tension_rows_bottom = 1;
        s->shear_rows_top = s->shear_rows_bottom = 2;
        s->e_o = 70.0;
        s->p[0] = 170.0;
        s->cleat_rows = 2;
        g->column.stiffeners = 1;
        g->column.stiffener.t = s->member.profile.t_fo;
        g->column.a_st_f = g->column.a_st_w = 4.0;
    } else {
        s->bolt_rows = 3;
        s->tension_rows_top = 2;
        s->tension_rows_bottom = 1;
        s->shear_rows_top = 1;
        s->shear_rows_bottom = 2;
        s->e_o = 40.0;
        s->p[0] = 90.0;
        s->p[1] = 170.0;
        s->cleat_rows = 2;
    }
    s->e_2 = 50.0;
    s->w_2 = 55.0;
    s->e_t = 30.0;
    s->p_t = 70.0;
}

void Set_Example_Joint_Geometry(Joint_Geometry *g) {
    if (!g)
        return;
    Init_Joint_Geometry(g);
    Init_Profile_HE280A(&g->column.profile);
    Prepare_Column_Data(&g->column, 0, nullptr, 0, 0);
    _Example_Side(g, &g->side[0]);
    _Example_Side(g, &g->side[1]);
    for (int i = 0; i < 3; i++)
        Init_Splice_Plate_Set(&g->splice[i], i);
    g->all_rows_individually = 1;
    g->automatic_groups = 1;
    g->beam_centred = 1;
    g->cover_plate_position = 1;
    Set_Joint_Defaults_By_Program(g);
    // Runs without list and boxes: it is called for its in-place normalisation, and its result is
    // dropped.
    Check_Joint_Data(g, 0, nullptr, 0, 0);
}

void Set_Example_Joint(Joint_Record *r) {
    if (!r)
        return;
    _Init_Joint_Defaults(r);
    Set_Example_Joint_Geometry(&r->geometry);
    const Joint_Geometry *g = &r->geometry;
    if (g->kind == JOINT_KIND_BEAM_SPLICE && g->side[0].connection_type == CONNECTION_COVER_PLATES)
        r->partial_forces = 1;
    r->example_marker = 1;
}
