/*
 * Writes a joint record as text and reads it back, also from files of older versions. Writing uses
 * one fixed layout, headed by one version number for the record and a second one for the geometry.
 * Reading fills the record with defaults, takes in the values each version holds, converts older
 * geometries and then applies program rules and the data check. Numbers carry no names in the
 * file, so writer and reader must keep the same order, and a new value needs a version test in the
 * reader. Joint_Import_Mode and Refresh_Mode decide whether most conversion notices appear.
 */
#include "joint/joint_text.h"

#include <cmath>

#include "base/application_numbers.h"
#include "base/run_mode.h"
#include "joint/joint_check.h"
#include "joint/joint_example.h"
#include "joint/joint_internal.h"
#include "joint/joint_side_plates.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"
#include "profile/profile_text.h"
#include "widgets/message.h"

// Nonzero while data are imported from another file: mutes the notices that ask _Notices_Shown,
// passes another kind to Check_File_Version and makes _Read_Body compare the joint with the
// running program.
int Joint_Import_Mode = 0;

void Reset_Joint_Text_State(void) { Joint_Import_Mode = 0; }

// Zero rows are valid: the row and spacing loops then simply do nothing. The upper bound keeps
// these loops inside the row arrays.
static bool _Rows_Valid(int rows) { return rows >= 0 && rows <= JOINT_MAX_BOLT_ROWS; }

// ---- writer ------------------------------------------------------------------------

#define PUT(...)                                                                           \
    do {                                                                                   \
        if (fprintf(file, __VA_ARGS__) < 0)                                                \
            return 1;                                                                      \
    } while (0)
// Any nonzero result of the nested call becomes a return of 1 from the enclosing function. A
// function with several result codes, such as _Read_Body with its 2, would lose them here, so
// Read_Joint_Record takes that result directly.
#define SUB(call)                                                                          \
    do {                                                                                   \
        if ((call) != 0)                                                                   \
            return 1;                                                                      \
    } while (0)

// What follows the profile and the first line of the member part.
static int _Write_Member_Rest(FILE *file, const Beam_Member_Data *m) {
    // From here on the order is the one Read_Member_Section_Data expects. A value added at the end
    // must also be added at the end there, behind a test for the new geometry version.
    SUB(Write_Steel_Plate(file, &m->stiffener));
    PUT(" %lf %lf %lf\n", m->a_st_f, m->a_st_w, m->c_st);
    SUB(Write_Steel_Plate(file, &m->splice_plate));
    PUT(" %d %lf %lf %lf", m->end_plate_splice, m->splice_e_2, m->splice_e_o, m->splice_p);
    PUT(" %lf %lf %lf", m->splice_values[0], m->splice_values[1], m->splice_values[2]);
    PUT(" %d %lf\n", m->rolled_haunch, m->r_v);
    SUB(Write_Steel_Plate(file, &m->web_plate));
    PUT(" %d %lf", m->web_plates, m->a_s);
    PUT(" %d\n", m->double_sided_haunch);
    SUB(Write_Steel_Plate(file, &m->diagonal));
    return 0;
}

// Not the exact counterpart of Read_Member_Section_Data: this writes the profile and the eight
// first values too, while the reader starts after them. Whoever reads such a block must take these
// in first, as _Read_Member does.
int Write_Member_Section_Data(FILE *file, const Beam_Side_Data *side) {
    if (!file || !side)
        return 1;
    const Beam_Member_Data *m = &side->member;
    SUB(Write_Profile_Record(file, &m->profile));
    // The format %lf keeps six decimals, so a value such as 1.23456789 comes back as 1.234568.
    // Repeated saving does not shift it further.
    PUT(" %d %lf %lf %lf ", m->stiffeners, m->alpha_b, m->alpha_v, m->L_v);
    PUT(" %lf %lf %lf %lf\n", m->t_w_v, m->b_f_v, m->t_f_v, m->a_v);
    return _Write_Member_Rest(file, m);
}

// There is one spacing fewer than rows: 5 rows give 4 values, and 0 or 1 row gives an empty line.
// The reader derives the number of values from bolt_rows, which must therefore stand earlier in
// the file.
static int _Write_Spacings(FILE *file, const Beam_Side_Data *s) {
    for (int i = 0; i < s->bolt_rows - 1; i++)
        PUT(" %lf", s->p[i]);
    // The line break is only for legibility, as fscanf skips white space before a number. What
    // counts is the sequence of the values.
    PUT("\n");
    return 0;
}

// Each row gives a pair, the number of bolts and then the kind, so 3 rows give 6 integers. Files
// below geometry version 36 hold the number alone, which _Read_Row_Kinds takes into account.
static int _Write_Row_Kinds(FILE *file, const Beam_Side_Data *s) {
    for (int i = 0; i < s->bolt_rows; i++)
        PUT(" %d %d", s->bolts_in_row[i], s->bolt_kind[i]);
    PUT("\n");
    return 0;
}

// Returns 0 when everything was written, otherwise 1. Null arguments and bad row counts are
// refused before the first output; a write error later leaves an incomplete record in the file,
// which the caller has to deal with.
int Write_Joint_Record(FILE *file, Joint_Record *r) {
    if (!file || !r)
        return 1;
    const Joint_Geometry *g = &r->geometry;
    const Beam_Side_Data *s1 = &g->side[0];
    const Beam_Side_Data *s2 = &g->side[1];
    // The row arrays hold 20 rows: a count outside them cannot be written meaningfully.
    if (!_Rows_Valid(s1->bolt_rows) || !_Rows_Valid(s2->bolt_rows))
        return 1;
    const Column_Data *c = &g->column;
    // The first of two independent versions. This one governs the header switches at the end of
    // the record, the one before the column governs all geometry. A change of layout must raise
    // the version of the part it belongs to.
    PUT(" %d\n", JOINT_RECORD_VERSION);
    PUT(" %d %d %d\n", r->component_set, r->switch_8, r->uniform_steel);
    SUB(Write_Partial_Factors(file, &r->factors));
    SUB(Write_Steel_Material(file, &r->steel));
    SUB(Write_Load_Table(file, &r->loads));
    PUT(" %d\n", JOINT_GEOMETRY_VERSION);
    SUB(Write_Profile_Record(file, &c->profile));
    SUB(Write_Steel_Plate(file, &c->web_plate));
    SUB(Write_Steel_Plate(file, &c->stiffener));
    // The order is historical in effect: a_st_w and the last flag are read under later versions
    // than the five values before them, so they stay behind these even where they belong together
    // by subject.
    PUT(" %d %d %lf %lf %lf %lf %d\n", c->web_plates, c->stiffeners, c->c_st, c->a_st_f, c->a_s,
        c->a_st_w, c->stiffeners_at_all_flanges);
    SUB(Write_Steel_Plate(file, &c->diagonal));
    SUB(Write_Member_Section_Data(file, s1));
    // Kind, connection type and side selection follow directly after the member of side 1. On
    // import the reader uses them at this point to refuse a joint that does not fit the program.
    PUT(" %d %d %d\n", g->kind, s1->connection_type, g->sides);
    SUB(Write_Steel_Plate(file, &s1->end_plate));
    SUB(Write_Profile_Record(file, &s1->cleat_angle));
    PUT(" %lf %lf %lf %lf", s1->h_p_o, s1->h_p_u, s1->b_a, s1->g_a);
    PUT(" %d %lf %lf %lf %d", s1->tension_rows_top, s1->e_2, s1->e_o, s1->e_1_column,
        g->bolt_arrangement_check);
    PUT(" %d %lf %lf %d %d %d\n", s1->cleat_rows, s1->e_t, s1->p_t, s1->packing,
        s1->shear_rows_top, s1->bolt_rows);
    SUB(_Write_Spacings(file, s1));
    PUT(" %d\n", s1->thread_in_shear_plane);
    SUB(Write_Steel_Plate(file, &s1->packing_plate));
    SUB(Write_Fastener(file, &s1->fastener));
    SUB(Write_Weld(file, &s1->top_weld));
    SUB(Write_Weld(file, &s1->web_weld));
    SUB(Write_Weld(file, &s1->bottom_weld));
    PUT(" %d", s1->tension_rows_bottom);
    PUT(" %d", s1->slip_class);
    PUT(" %d", s1->weld_sides);
    PUT(" %d %lf", s1->bolts_per_row, s1->w_2);
    PUT(" %d", s1->shear_rows_bottom);
    PUT(" %d", g->end_plate_method);
    PUT(" %d %d\n", g->all_rows_individually, g->limit_bolt_resistance);
    SUB(Write_Steel_Plate(file, &g->tension_plate));
    // The closing 0 holds the place of an integer that the reader expects from geometry version 13
    // on. Dropping it would shift every later value. A nonzero number there matters only when
    // corners below version 33 are converted.
    PUT(" %d %lf %lf %d", g->corner_variant, g->a_z_w, g->a_z_f, 0);
    PUT(" %d %lf\n", s1->thermal_layer, s1->gamma_e);
    SUB(Write_Steel_Plate(file, &s1->layer_plate));
    PUT(" %lf %d %d %d %d %lf", s1->F_p_C, s1->layer_bolt_forces, g->tstub_welds, g->weld_check,
        g->angle_leg_bending, s1->side_value_5);
    PUT(" %d %d %d %lf %lf\n", g->dimension_check, g->tension_bolts_elastic, s1->rib, s1->a_R,
        s1->c_R);
    SUB(Write_Steel_Plate(file, &s1->rib_plate));
    PUT(" %lf %d %lf %lf %lf\n", s1->u_e, g->tstub_alternative, g->delta_s, g->height_offset,
        g->delta_z_Lw);
    // All sets are written whatever the connection type, since the reader loops over the same
    // array without a count in the file.
    for (const Splice_Plate_Set &set : g->splice)
        SUB(Write_Splice_Plate_Set(file, &set));
    PUT(" %d %d %d %d", g->automatic_groups, g->beam_centred, g->cover_plate_position,
        g->contact_compression);
    PUT(" %lf %d %d %d\n", g->t_pz, g->head_plate_effective, g->tstub_corresponding_row,
        g->shear_all_rows);
    SUB(_Write_Row_Kinds(file, s1));
    // Stands before the intermediate plate although it is read from version 41 and the plate from
    // version 36. The reader tests them in this same unusual order, so neither may be moved alone.
    PUT(" %lf\n", s1->beta_j);
    SUB(Write_Steel_Plate(file, &g->intermediate_plate));
    PUT(" %lf %lf %d %d %d %d\n", g->h_zw_o, g->h_zw_u, g->group_reference, g->mnv_interaction,
        g->no_block_tearing, g->end_plate_shear_check);
    PUT(" %lf\n", g->side_offset);
    PUT(" %d %lf %lf %lf\n", s1->intermediate_stiffeners, s1->d_st_z, s1->l_st_z, s1->t_st_z);
    // Beam side 2.
    SUB(Write_Member_Section_Data(file, s2));
    // Side 2 is written for one-sided joints as well, because the reader expects it from geometry
    // version 38 on. Its order differs from side 1: the thread flag follows the welds, and the
    // layer and rib plates precede the thermal values. The two sides therefore need separate read
    // functions.
    SUB(Write_Steel_Plate(file, &s2->end_plate));
    SUB(Write_Profile_Record(file, &s2->cleat_angle));
    PUT(" %d", s2->connection_type);
    PUT(" %lf %lf %lf %lf", s2->h_p_o, s2->h_p_u, s2->b_a, s2->g_a);
    PUT(" %d %lf %lf %lf", s2->tension_rows_top, s2->e_2, s2->e_o, s2->e_1_column);
    PUT(" %d %lf %lf %d %d %d\n", s2->cleat_rows, s2->e_t, s2->p_t, s2->packing,
        s2->shear_rows_top, s2->bolt_rows);
    SUB(_Write_Spacings(file, s2));
    SUB(Write_Steel_Plate(file, &s2->packing_plate));
    SUB(Write_Fastener(file, &s2->fastener));
    SUB(Write_Weld(file, &s2->top_weld));
    SUB(Write_Weld(file, &s2->web_weld));
    SUB(Write_Weld(file, &s2->bottom_weld));
    PUT(" %d", s2->thread_in_shear_plane);
    PUT(" %d", s2->tension_rows_bottom);
    PUT(" %d", s2->slip_class);
    PUT(" %d", s2->weld_sides);
    PUT(" %d %lf", s2->bolts_per_row, s2->w_2);
    PUT(" %d\n", s2->shear_rows_bottom);
    SUB(Write_Steel_Plate(file, &s2->layer_plate));
    SUB(Write_Steel_Plate(file, &s2->rib_plate));
    PUT(" %d %lf", s2->thermal_layer, s2->gamma_e);
    PUT(" %lf %d %lf", s2->F_p_C, s2->layer_bolt_forces, s2->side_value_5);
    PUT(" %d %lf %lf", s2->rib, s2->a_R, s2->c_R);
    PUT(" %lf", s2->u_e);
    PUT(" %d %lf %lf %lf\n", s2->intermediate_stiffeners, s2->d_st_z, s2->l_st_z, s2->t_st_z);
    SUB(_Write_Row_Kinds(file, s2));
    PUT(" %lf\n", s2->beta_j);
    // Header switches.
    SUB(Write_Output_Options(file, &r->options));
    PUT(" %d %d %d %d %d %d", r->switch_12, r->partial_forces, r->switch_16, r->haunch_check,
        r->weld_check, r->manual_components);
    PUT(" %d %d %d", r->weld_component, r->bolts_shear_bearing, r->stiffener_check);
    PUT(" %d %d", r->switch_11, r->switch_9);
    // The 0 after column_web_panel fills the place of a former switch, read from record version 5
    // on and used only for a notice on files below version 14.
    PUT(" %d %d %d %d %d %d %d %d %d\n", r->column_web_panel, 0, r->buckling_check,
        r->shear_field_check, r->switch_20, r->switch_23, r->advanced_settings,
        r->uniform_fastener, r->switch_10);
    SUB(Write_Fastener(file, &r->fastener));
    // Two reserved places, which the reader takes in and drops from record version 14 on.
    PUT(" %d %lf", 0, 0.0);
    PUT(" %d", r->switch_27);
    PUT(" %d %d %d\n", r->example_marker, r->switch_28, r->weld_component_off);
    return 0;
}

// ---- reader ------------------------------------------------------------------------

#define GET(count, ...)                                                                    \
    do {                                                                                   \
        if (fscanf(file, __VA_ARGS__) != (count))                                          \
            return 1;                                                                      \
    } while (0)

// Notices belong to a user opening a file. A refresh or an import reads records without this
// dialogue, so either mode is enough to mute them.
static bool _Notices_Shown(void) { return !Refresh_Mode && !Joint_Import_Mode; }

// A notice of several lines, not shown in the refresh or while importing.
static void _Notice(const char *const *lines, int count) {
    // Only the display is left out. The callers still carry out the conversion that the notice
    // describes.
    if (!_Notices_Shown())
        return;
    Init_Message();
    Set_Message_Title("Hinweis");
    // The count may be smaller than the array: callers pass fewer lines to leave out closing hints
    // that do not apply.
    for (int i = 0; i < count; i++)
        Fill_Message(lines[i]);
    Draw_Message();
}

// Expects the file position behind the profile and the eight first member values, and v as the
// geometry version. Values that version v lacks are not touched, so the caller must have
// initialised the side. On a read error the result is 1 and the values read so far remain in
// place.
int Read_Member_Section_Data(FILE *file, Beam_Side_Data *side, int v) {
    if (!file || !side)
        return 1;
    Beam_Member_Data *m = &side->member;
    if (v >= 3) {
        SUB(Read_Steel_Plate(file, &m->stiffener));
        GET(2, "%lf%lf", &m->a_st_f, &m->a_st_w);
    }
    if (v >= 9)
        GET(1, "%lf", &m->c_st);
    if (v >= 11) {
        SUB(Read_Steel_Plate(file, &m->splice_plate));
        GET(4, "%d%lf%lf%lf", &m->end_plate_splice, &m->splice_e_2, &m->splice_e_o,
            &m->splice_p);
        GET(3, "%lf%lf%lf", &m->splice_values[0], &m->splice_values[1], &m->splice_values[2]);
    }
    if (v >= 14)
        GET(2, "%d%lf", &m->rolled_haunch, &m->r_v);
    if (v >= 15) {
        SUB(Read_Steel_Plate(file, &m->web_plate));
        GET(2, "%d%lf", &m->web_plates, &m->a_s);
    }
    // Versions 29 to 37 held one more profile here. It has no field any longer but must still be
    // consumed, otherwise the next read would start in the middle of it.
    if (v >= 29 && v <= 37) {
        Profile_Record dropped;
        Init_Profile_Record(&dropped);
        SUB(Read_Profile_Record(file, &dropped));
    }
    // Version 39 holds the flag alone, version 40 and later the flag and the diagonal plate. Below
    // 39 both keep their initial values.
    if (v >= 39) {
        GET(1, "%d", &m->double_sided_haunch);
        if (v != 39)
            SUB(Read_Steel_Plate(file, &m->diagonal));
    }
    return 0;
}

// The member sub-record with the profile and the first values.
static int _Read_Member(FILE *file, Beam_Side_Data *side, int v) {
    // Every version holds the profile and these eight values, so they are read without a test. The
    // rest depends on v and is left to Read_Member_Section_Data.
    Beam_Member_Data *m = &side->member;
    SUB(Read_Profile_Record(file, &m->profile));
    GET(4, "%d%lf%lf%lf", &m->stiffeners, &m->alpha_b, &m->alpha_v, &m->L_v);
    GET(4, "%lf%lf%lf%lf", &m->t_w_v, &m->b_f_v, &m->t_f_v, &m->a_v);
    // Old files left the haunch angle open on an inclined beam without haunch.
    if (v <= 4 && std::fabs(m->alpha_b) > 0.1 && std::fabs(m->alpha_v) < 0.1 && m->L_v < 0.1)
        m->alpha_v = m->alpha_b;
    // Comes after the angle correction only because that needs no further data; the values read
    // from here on do not influence it.
    return Read_Member_Section_Data(file, side, v);
}

// Rows and spacings: a count outside the arrays is refused before any row is read.
static int _Read_Rows_And_Spacings(FILE *file, Beam_Side_Data *s) {
    GET(6, "%d%lf%lf%d%d%d", &s->cleat_rows, &s->e_t, &s->p_t, &s->packing, &s->shear_rows_top,
        &s->bolt_rows);
    // _Read_Row_Kinds also relies on this test, since it loops to the same bolt_rows without
    // checking it again.
    if (!_Rows_Valid(s->bolt_rows))
        return 1;
    for (int i = 0; i < s->bolt_rows - 1; i++)
        GET(1, "%lf", &s->p[i]);
    return 0;
}

// May run only after _Read_Rows_And_Spacings has read and bounded bolt_rows. Below version 36 the
// kinds are not in the file and keep their initial values.
static int _Read_Row_Kinds(FILE *file, Beam_Side_Data *s, int v) {
    for (int i = 0; i < s->bolt_rows; i++) {
        GET(1, "%d", &s->bolts_in_row[i]);
        if (v >= 36)
            GET(1, "%d", &s->bolt_kind[i]);
    }
    return 0;
}

// Called only from geometry version 38 on, when side 2 got its own data. Most values therefore
// need no version test; only beta_j came later, and the member part does its own tests with v.
static int _Read_Side_2(FILE *file, Beam_Side_Data *s, int v) {
    SUB(_Read_Member(file, s, v));
    SUB(Read_Steel_Plate(file, &s->end_plate));
    SUB(Read_Profile_Record(file, &s->cleat_angle));
    GET(1, "%d", &s->connection_type);
    GET(4, "%lf%lf%lf%lf", &s->h_p_o, &s->h_p_u, &s->b_a, &s->g_a);
    GET(4, "%d%lf%lf%lf", &s->tension_rows_top, &s->e_2, &s->e_o, &s->e_1_column);
    SUB(_Read_Rows_And_Spacings(file, s));
    SUB(Read_Steel_Plate(file, &s->packing_plate));
    SUB(Read_Fastener(file, &s->fastener));
    SUB(Read_Weld(file, &s->top_weld));
    SUB(Read_Weld(file, &s->web_weld));
    SUB(Read_Weld(file, &s->bottom_weld));
    GET(4, "%d%d%d%d", &s->thread_in_shear_plane, &s->tension_rows_bottom, &s->slip_class,
        &s->weld_sides);
    GET(3, "%d%lf%d", &s->bolts_per_row, &s->w_2, &s->shear_rows_bottom);
    SUB(Read_Steel_Plate(file, &s->layer_plate));
    SUB(Read_Steel_Plate(file, &s->rib_plate));
    GET(2, "%d%lf", &s->thermal_layer, &s->gamma_e);
    GET(3, "%lf%d%lf", &s->F_p_C, &s->layer_bolt_forces, &s->side_value_5);
    GET(3, "%d%lf%lf", &s->rib, &s->a_R, &s->c_R);
    GET(1, "%lf", &s->u_e);
    GET(4, "%d%lf%lf%lf", &s->intermediate_stiffeners, &s->d_st_z, &s->l_st_z, &s->t_st_z);
    SUB(_Read_Row_Kinds(file, s, v));
    if (v >= 41)
        GET(1, "%lf", &s->beta_j);
    return 0;
}

static int _Read_Column(FILE *file, Column_Data *c, int v) {
    SUB(Read_Profile_Record(file, &c->profile));
    SUB(Read_Steel_Plate(file, &c->web_plate));
    SUB(Read_Steel_Plate(file, &c->stiffener));
    GET(5, "%d%d%lf%lf%lf", &c->web_plates, &c->stiffeners, &c->c_st, &c->a_st_f, &c->a_s);
    // From here the tests follow the order in the file, not the order of versions: the flag of
    // version 43 stands before the diagonal plate of version 10.
    if (v >= 2)
        GET(1, "%lf", &c->a_st_w);
    // Takes up values that versions up to 37 stored and that have no field now. They are read only
    // to bring the file position to the next value that is still used.
    int skipped;
    double skipped_real;
    if (v >= 7 && v <= 37)
        GET(1, "%d", &skipped);
    if (v >= 43)
        GET(1, "%d", &c->stiffeners_at_all_flanges);
    if (v >= 10)
        SUB(Read_Steel_Plate(file, &c->diagonal));
    if (v >= 21 && v <= 37)
        GET(2, "%lf%lf", &skipped_real, &skipped_real);
    if (v >= 27 && v <= 37)
        GET(1, "%lf", &skipped_real);
    return 0;
}

// Beam side 1 after its member part, kind and connection type, with the geometry switches
// that older versions added in between.
static int _Read_Side_1(FILE *file, Joint_Geometry *g, int v, int *former_literal_out) {
    // Values of versions newer than v are skipped and keep what Init_Joint_Geometry gave them,
    // except where an else branch sets something different. The geometry switches lie between the
    // side values because each version appended its additions at the end of this block.
    Beam_Side_Data *s = &g->side[0];
    SUB(Read_Steel_Plate(file, &s->end_plate));
    SUB(Read_Profile_Record(file, &s->cleat_angle));
    GET(4, "%lf%lf%lf%lf", &s->h_p_o, &s->h_p_u, &s->b_a, &s->g_a);
    GET(5, "%d%lf%lf%lf%d", &s->tension_rows_top, &s->e_2, &s->e_o, &s->e_1_column,
        &g->bolt_arrangement_check);
    SUB(_Read_Rows_And_Spacings(file, s));
    GET(1, "%d", &s->thread_in_shear_plane);
    SUB(Read_Steel_Plate(file, &s->packing_plate));
    SUB(Read_Fastener(file, &s->fastener));
    SUB(Read_Weld(file, &s->top_weld));
    SUB(Read_Weld(file, &s->web_weld));
    SUB(Read_Weld(file, &s->bottom_weld));
    if (v >= 1)
        GET(1, "%d", &s->tension_rows_bottom);
    if (v >= 2)
        GET(1, "%d", &s->slip_class);
    if (v >= 4)
        GET(1, "%d", &s->weld_sides);
    if (v >= 5)
        GET(2, "%d%lf", &s->bolts_per_row, &s->w_2);
    if (v >= 6)
        GET(1, "%d", &s->shear_rows_bottom);
    // Files without this switch get method 2 explicitly and do not rely on the initial value.
    if (v >= 7)
        GET(1, "%d", &g->end_plate_method);
    else
        g->end_plate_method = 2;
    if (v >= 8)
        GET(2, "%d%d", &g->all_rows_individually, &g->limit_bolt_resistance);
    if (v >= 10)
        SUB(Read_Steel_Plate(file, &g->tension_plate));
    if (v >= 11)
        GET(2, "%d%lf", &g->corner_variant, &g->a_z_w);
    if (v >= 12)
        GET(1, "%lf", &g->a_z_f);
    int former_literal = 0;
    // Not kept in the record but handed to _Convert_Geometry, where it helps to recognise older
    // bolted corners. Below version 13 it is 0, so that conversion does not apply to them.
    if (v >= 13)
        GET(1, "%d", &former_literal);
    *former_literal_out = former_literal;
    if (v >= 16) {
        GET(2, "%d%lf", &s->thermal_layer, &s->gamma_e);
        SUB(Read_Steel_Plate(file, &s->layer_plate));
    }
    if (v >= 17)
        GET(2, "%lf%d", &s->F_p_C, &s->layer_bolt_forces);
    if (v >= 18)
        GET(1, "%d", &g->tstub_welds);
    if (v >= 19)
        GET(1, "%d", &g->weld_check);
    if (v >= 20)
        GET(1, "%d", &g->angle_leg_bending);
    if (v >= 22)
        GET(1, "%lf", &s->side_value_5);
    if (v >= 23)
        GET(1, "%d", &g->dimension_check);
    if (v >= 24)
        GET(1, "%d", &g->tension_bolts_elastic);
    if (v >= 25) {
        GET(3, "%d%lf%lf", &s->rib, &s->a_R, &s->c_R);
        SUB(Read_Steel_Plate(file, &s->rib_plate));
    }
    if (v >= 26)
        GET(1, "%lf", &s->u_e);
    if (v >= 28)
        GET(1, "%d", &g->tstub_alternative);
    if (v >= 29) {
        // The sets get v as well, because their own content depends on the geometry version.
        GET(3, "%lf%lf%lf", &g->delta_s, &g->height_offset, &g->delta_z_Lw);
        for (Splice_Plate_Set &set : g->splice)
            SUB(Read_Splice_Plate_Set(file, &set, v));
        GET(1, "%d", &g->automatic_groups);
    }
    if (v >= 30)
        GET(2, "%d%d", &g->beam_centred, &g->cover_plate_position);
    if (v >= 31)
        GET(1, "%d", &g->contact_compression);
    if (v >= 33)
        GET(2, "%lf%d", &g->t_pz, &g->head_plate_effective);
    if (v >= 34)
        GET(1, "%d", &g->tstub_corresponding_row);
    // Row data can be read here because bolt_rows of side 1 was taken in and bounded far above.
    if (v >= 35) {
        GET(1, "%d", &g->shear_all_rows);
        SUB(_Read_Row_Kinds(file, s, v));
    }
    // Read before the intermediate plate although it is newer. Files from 36 to 40 go straight to
    // the plate, files from 41 on have this value first.
    if (v >= 41)
        GET(1, "%lf", &s->beta_j);
    if (v >= 36) {
        SUB(Read_Steel_Plate(file, &g->intermediate_plate));
        GET(2, "%lf%lf", &g->h_zw_o, &g->h_zw_u);
    }
    if (v >= 37)
        GET(4, "%d%d%d%d", &g->group_reference, &g->mnv_interaction, &g->no_block_tearing,
            &g->end_plate_shear_check);
    if (v >= 38) {
        GET(1, "%lf", &g->side_offset);
        GET(4, "%d%lf%lf%lf", &s->intermediate_stiffeners, &s->d_st_z, &s->l_st_z, &s->t_st_z);
        SUB(_Read_Side_2(file, &g->side[1], v));
    } else {
        // Older files describe one beam side for both. The copy has to be the last step, so that
        // side 2 receives everything read into side 1 above.
        Copy_Beam_Side_Data(&g->side[0], &g->side[1]);
    }
    return 0;
}

// Conversions of older geometries, with their notices.
static void _Convert_Geometry(Joint_Record *r, int v, int former_literal) {
    // Needs the complete geometry with both sides, so it runs after _Read_Side_1. Each step tests
    // v for itself, and one old file can pass through several of them in turn; their order matters
    // where a later step uses results of an earlier one, such as t_pz and head_plate_effective.
    Joint_Geometry *g = &r->geometry;
    Beam_Side_Data *s1 = &g->side[0];
    const bool thermal = CurOb_Application_Number() == Thermal_Layer_Application_Number;
    if (v < 29 && s1->connection_type == CONNECTION_END_PLATE && s1->bolt_rows >= 2) {
        static const char *const lines[] = {
            "Stirnblechanschluss:",
            "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch "
            "gebildet.",
            "--------------------",
            "Bei Aktivierung der Funktion 'weitere Einstellungen' (s. 1.Registerblatt) kann die",
            "automatische Generierung von Schraubengruppen (s. 'Schraubengruppen automatisch',",
            "2.Registerblatt) unterdrückt und der bisherige Zustand wieder hergestellt werden."};
        // In the thermal layer program only the first two lines appear; the hint on 'weitere
        // Einstellungen' is left out.
        _Notice(lines, thermal ? 2 : 6);
    }
    if (v < 30 && !thermal && r->advanced_settings == 0 && s1->connection_type >= 1 &&
        r->uniform_fastener && r->fastener.fitted) {
        static const char *const lines[] = {
            "Anschluss mit Passschrauben:",
            "Diese können nun bei Aktivierung der Funktion 'weitere Einstellungen'",
            "(s. 1.Registerblatt) verwendet werden."};
        _Notice(lines, 3);
        r->advanced_settings = 1;
    }
    // Bolted frame corners of the corner program before the head plate had its own fields:
    // the plate at the tension flange was the head plate.
    if (v < 33 && CurOb_Application_Number() == Frame_Corner_Application_Number &&
        (g->corner_variant == 1 || g->corner_variant == 2) &&
        s1->connection_type == CONNECTION_END_PLATE && former_literal != 0) {
        int count = 0;
        Steel_Plate plate;
        // The plate is filled only when count comes back above 0, hence the test before its
        // thickness is used. Cut-out and welds are of no interest here, so null is passed for
        // them.
        Get_Joint_Side_Plate_A(g, 0, 0, &count, nullptr, nullptr, nullptr, &plate);
        g->t_pz = count > 0 ? plate.t : 0.0;
        // An end plate projecting by more than 0.1 at the top makes the head plate ineffective and
        // tells the user so. Without such a projection it stays effective and no notice is needed.
        if (s1->h_p_o > 0.1) {
            const bool only_plates = (g->corner_variant == 1 && g->column.stiffeners == 0) ||
                                     (g->corner_variant == 2 && s1->member.stiffeners == 0);
            static const char *const lines[] = {
                "Kopfplatte bei geschraubten Rahmenecken:",
                "Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung "
                "nicht berücksichtigt!",
                "------", "Aussteifend wirken nur Stegbleche und Stegsteifen."};
            // The two extra lines say that only web plates and web stiffeners act as stiffening.
            // They appear when the member concerned has no stiffeners: the column for variant 1,
            // the beam for variant 2.
            _Notice(lines, only_plates ? 4 : 2);
            g->head_plate_effective = 0;
        } else {
            g->head_plate_effective = 1;
        }
    }
    // Uses t_pz and head_plate_effective, which the step above may just have set for files below
    // version 33. It must therefore stay behind that step.
    if (v < 42 && g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1 &&
        g->head_plate_effective && g->t_pz > 0.1) {
        bool changed = false;
        for (int i = 0; i < 2; i++) {
            // Skips the side that is not part of the joint: JOINT_SIDE_LEFT leaves side[1] to
            // convert, JOINT_SIDE_RIGHT leaves side[0], and a joint with two sides converts both.
            if ((i == 0 && g->sides == JOINT_SIDE_LEFT) || (i == 1 && g->sides == JOINT_SIDE_RIGHT))
                continue;
            Beam_Side_Data *s = &g->side[i];
            if (s->connection_type != CONNECTION_END_PLATE || s->intermediate_stiffeners < 1 ||
                s->d_st_z <= 0.001 || g->column.stiffeners < 1)
                continue;
            // alpha_b counts only when the member is marked as inclined; otherwise a leftover
            // angle would distort the plate thickness measured along the slope. The angle is in
            // degrees and converted for std::cos.
            const double alpha = s->member.inclined ? s->member.alpha_b : 0.0;
            const double cos_a = std::cos(alpha * M_PI / 180.0);
            // Example without inclination, t_pz 20: with h_p_o 5, y is 10 - 5 = 5 and the distance
            // grows by 5. With h_p_o 30, y is 10 - 30 = -20, and as 20 is not above 30, y is
            // subtracted and the distance grows by 20.
            const double y = g->t_pz / (2.0 * cos_a) - s->h_p_o;
            s->d_st_z = g->t_pz / cos_a > s->h_p_o ? s->d_st_z + y : s->d_st_z - y;
            changed = true;
        }
        // One notice serves both sides, so it waits until the loop is done.
        if (changed) {
            static const char *const lines[] = {
                "Der Abstand der Zwischensteifen bezieht sich auf die oberen Stützensteifen.",
                "Ist die Kopfplatte 'statisch wirksam', wird sie maßgebend für den Abstand.",
                "Daher wurde Abstand der Zwischensteifen von den oberen Stützensteifen "
                "angepasst!"};
            _Notice(lines, 3);
        }
    }
    if (g->limit_bolt_resistance && r->advanced_settings == 0)
        r->advanced_settings = 1;
    if (v < 43 && g->sides == JOINT_SIDE_BOTH && g->column.stiffeners >= 1 &&
        (g->kind == JOINT_KIND_BEAM_TO_COLUMN ||
         ((g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD) &&
          g->corner_variant == 1))) {
        // Clears number and distance together, so that no distance remains without a stiffener.
        // The box appears once for each side that had some.
        for (Beam_Side_Data &s : g->side) {
            if (s.intermediate_stiffeners >= 1) {
                s.intermediate_stiffeners = 0;
                s.d_st_z = 0.0;
                if (_Notices_Shown())
                    Show_Box_Message("%s", "Bei zweiseitigen Anschlussknoten können "
                                           "Zwischensteifen nicht berücksichtigt werden!");
            }
        }
        const Profile_Record *p = &g->column.profile;
        // Clear height between the flanges less c_st, with 0.001 added against rounding. For h
        // 300, flanges of 15 each and c_st 0 it is 270.001: a stiffener length of 200 or 270 is
        // reset to 0, one of 280 stays, and so does one not above 0.1.
        const double clear = p->h - p->t_fo - p->t_fu - g->column.c_st + 0.001;
        if (g->column.stiffener.l > 0.1 && g->column.stiffener.l < clear) {
            g->column.stiffener.l = 0.0;
            if (_Notices_Shown())
                Show_Box_Message("%s", "Bei zweiseitigen Anschlussknoten sind Stegsteifen stets "
                                       "zwischenliegend anzuordnen!");
        }
    }
}

// All tests here use the record version v1, not the geometry version. Must run after the geometry,
// both because of the order in the file and because older records take their fastener from side 1.
static int _Read_Header_Switches(FILE *file, Joint_Record *r, int v1, int *former_19) {
    SUB(Read_Output_Options(file, &r->options));
    GET(6, "%d%d%d%d%d%d", &r->switch_12, &r->partial_forces, &r->switch_16, &r->haunch_check,
        &r->weld_check, &r->manual_components);
    if (v1 >= 1)
        GET(3, "%d%d%d", &r->weld_component, &r->bolts_shear_bearing, &r->stiffener_check);
    if (v1 >= 2)
        GET(2, "%d%d", &r->switch_11, &r->switch_9);
    if (v1 >= 3)
        GET(1, "%d", &r->column_web_panel);
    // Replaces the value that _Read_Body has already read from the head of the record.
    if (v1 < 4)
        r->switch_8 = 1;
    // Handed back because it has no field in the record. Below version 5 the caller's 0 remains.
    if (v1 >= 5)
        GET(1, "%d", former_19);
    if (v1 >= 6)
        GET(1, "%d", &r->buckling_check);
    if (v1 >= 7)
        GET(1, "%d", &r->shear_field_check);
    if (v1 >= 8)
        GET(1, "%d", &r->switch_20);
    if (v1 >= 9)
        GET(1, "%d", &r->switch_23);
    if (v1 >= 10)
        GET(1, "%d", &r->advanced_settings);
    else
        r->advanced_settings = 1;
    if (v1 >= 13) {
        GET(2, "%d%d", &r->uniform_fastener, &r->switch_10);
        SUB(Read_Fastener(file, &r->fastener));
    } else {
        // Before version 13 the record had no fastener of its own. The one of side 1, already
        // read, takes its place and is marked as uniform for the joint.
        r->uniform_fastener = 1;
        Copy_Fastener(&r->geometry.side[0].fastener, &r->fastener);
    }
    if (v1 >= 14) {
        int reserved;
        double reserved_real;
        GET(2, "%d%lf", &reserved, &reserved_real);
    }
    if (v1 >= 15)
        GET(1, "%d", &r->switch_27);
    if (v1 >= 16)
        GET(1, "%d", &r->example_marker);
    if (v1 >= 17)
        GET(1, "%d", &r->switch_28);
    if (v1 >= 18) {
        GET(1, "%d", &r->weld_component_off);
    } else {
        // Applies to every record below version 18 and overrides a 0 read for advanced_settings
        // above.
        r->advanced_settings = 1;
        r->weld_component_off = 1;
    }
    return 0;
}

// Returns 0 for success, 1 for an error or a refused file, and 2 for a negative record version, on
// which the caller sets the example joint.
static int _Read_Body(FILE *file, Joint_Record *r, int *v1_out) {
    Joint_Geometry *g = &r->geometry;
    int v1;
    GET(1, "%d", &v1);
    *v1_out = v1;
    // Tested before Check_File_Version, so that the negative marker is not treated as a version
    // number.
    if (v1 < 0)
        return 2;
    const int check_kind = Joint_Import_Mode ? 1 : 0;
    if (!Check_File_Version(v1, JOINT_RECORD_VERSION, check_kind))
        return 1;
    GET(3, "%d%d%d", &r->component_set, &r->switch_8, &r->uniform_steel);
    SUB(Read_Partial_Factors(file, &r->factors));
    SUB(Read_Steel_Material(file, &r->steel));
    SUB(Read_Load_Table(file, &r->loads));
    int v2;
    GET(1, "%d", &v2);
    // A negative geometry version has no special meaning, unlike the record version, and counts as
    // an error.
    if (v2 < 0 || !Check_File_Version(v2, JOINT_GEOMETRY_VERSION, check_kind))
        return 1;
    // Must come before the column is read: files of older versions leave fields out, and these
    // then hold the initial values.
    Init_Joint_Geometry(g);
    SUB(_Read_Column(file, &g->column, v2));
    SUB(_Read_Member(file, &g->side[0], v2));
    GET(3, "%d%d%d", &g->kind, &g->side[0].connection_type, &g->sides);
    // Beam splices with cover plates may only be imported into the two cover plate programs, and
    // these take nothing else. The test waits until kind and connection type are known; by then
    // parts of the record are already overwritten, so after a refusal the old content is gone.
    if (Joint_Import_Mode) {
        const bool cover = g->kind == JOINT_KIND_BEAM_SPLICE &&
                           g->side[0].connection_type == CONNECTION_COVER_PLATES;
        const int program = CurOb_Application_Number();
        const bool cover_program = program == Cover_Plate_Application_Number ||
                                   program == Cover_Plate_Single_Application_Number;
        if (cover_program && !cover) {
            Show_Box_Message("%s", "!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm "
                                   "Q9-LASKO - Laschenstoß übernommen werden!");
            return 1;
        }
        if (!cover_program && cover) {
            Show_Box_Message("%s", "!! ACHTUNG !!\nDie Importdaten können nicht aus dem "
                                   "Programm Q9-LASKO - Laschenstoß übernommen werden!");
            return 1;
        }
    }
    int former_literal = 0;
    SUB(_Read_Side_1(file, g, v2, &former_literal));
    // Gets the former integer as an argument because nothing in the record keeps it.
    _Convert_Geometry(r, v2, former_literal);
    int former_19 = 0;
    SUB(_Read_Header_Switches(file, r, v1, &former_19));
    if (v1 < 11 && g->kind == JOINT_KIND_BEAM_TO_COLUMN && g->side[0].e_1_column > 0.1)
        r->advanced_settings = 1;
    if (v1 <= 11 && r->weld_check)
        Show_Box_Message("%s", "*** Nachweis der Schweißnähte ***\nNach der konventionellen "
                               "Methode werden die Querkräfte\njetzt alleine von den Stegnähten "
                               "übernommen.");
    // former_19 can be nonzero only for versions 5 to 13: older files do not hold it, and newer
    // ones are excluded by the first test.
    if (v1 < 14 && r->partial_forces && !r->weld_check && former_19)
        Show_Box_Message("%s", "*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung "
                               "der Grundkomponente 19 wird nicht mehr unterstützt.\nAktivieren "
                               "Sie bitte den Nachweis der Schweißnähte.");
    return 0;
}

// Reads from the current file position and does not close the file. Returns 0 for a complete
// record, 1 for an error and 2 when the example joint was set. After an error r holds defaults
// mixed with the values read so far, and the steps below are still applied to it.
int Read_Joint_Record(FILE *file, Joint_Record *r) {
    if (!file || !r)
        return 1;
    _Init_Joint_Defaults(r);
    int v1 = 0;
    const int result = _Read_Body(file, r, &v1);
    // The example joint is returned as it is, without the program rules, notice and data check
    // that follow.
    if (result == 2) {
        Set_Example_Joint(r);
        return 2;
    }
    Joint_Geometry *g = &r->geometry;
    _Apply_Program_Header_Switches(r);
    // Overrides the value from the file, so the stored column_web_panel has no influence after
    // reading.
    r->column_web_panel = 1;
    Set_Joint_Defaults_By_Program(g);
    // Shown only after a successful read, once the program rules above have settled the switches
    // it asks for. An end plate on either side is enough.
    if (result == 0 && _Notices_Shown() && r->advanced_settings == 0 &&
        (g->side[0].connection_type == CONNECTION_END_PLATE ||
         g->side[1].connection_type == CONNECTION_END_PLATE) &&
        g->automatic_groups && g->group_reference == 0) {
        static const char *const lines[] = {
            "Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde "
            "implementiert.",
            "------",
            "Um ältere Ergebnisse zu reproduzieren, kann die Einstellung geändert werden,",
            "indem der Schalter 'weitere Einstellungen' auf dem ersten Registerblatt gesetzt "
            "wird.",
            "Der Schalter zur Änderung des Verfahrens für 'Schraubengruppen automatisch bilden'",
            "befindet sich in den Registern zur Anschlussbeschreibung."};
        _Notice(lines, 6);
    }
    // Whatever the outcome: the check bounds its row loops by itself.
    Check_Joint_Data(g, 0, nullptr, 0, 0);
    // Reports only how the reading went; a result of the data check is not passed on.
    return result;
}
