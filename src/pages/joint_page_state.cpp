// Loads and stores convert in place (the fasteners' units, the layer preload N <-> kN): they
// must alternate, as the preview painter's store-draw-load cycle does.
#include "pages/joint_page_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "joint/joint_check.h"
#include "joint/joint_side_geometry.h"
#include "pages/fastener_page.h"
#include "pages/page_states.h"

Joint_Page_State Joint_Pages;

const double Joint_Layer_Thickness[4] = {5.0, 10.0, 15.0, 20.0};

// Clearing the whole struct also clears first_load_done, so the next load derives the "same as"
// ticks from the data again. The values set afterwards are the defaults that are not zero.
void Reset_Joint_Page_State(void) {
    Joint_Pages = Joint_Page_State{};
    Joint_Pages.hint_on = 1;
    Joint_Pages.preview_side = -1;
    for (Joint_Side_Page_State &s : Joint_Pages.side) {
        s.weld_choice = 1;
        s.hy = 1;
    }
}

namespace {
// The constructor runs during static initialisation, after Joint_Pages above it in this file, so
// the non-zero defaults are in place without an explicit call.
struct Initial_State {
    Initial_State() { Reset_Joint_Page_State(); }
} initial_state;
} // namespace

// Counts are edited as numbers; 0.1 absorbs a typed 2.9999.
static int _Count(double value) {
    // The sum is truncated, not rounded to the nearest: 2.95 gives 3, but 2.5 gives 2.
    return (int)(value + 0.1);
}

// Rows the side's arrays can hold: a larger n is left to the data check.
static int _Row_Limit(int n) {
    return std::clamp(n, 0, (int)JOINT_MAX_BOLT_ROWS);
}

void Load_Side_Page_State(Beam_Side_Data *b, int side) {
    if (!b || side < 0 || side > 1)
        return;
    Joint_Side_Page_State &s = Joint_Pages.side[side];
    Beam_Member_Data &m = b->member;
    Fastener_To_Page_Units(&b->fastener);
    Weld_To_Page_Units(&b->top_weld);
    Weld_To_Page_Units(&b->web_weld);
    Weld_To_Page_Units(&b->bottom_weld);

    s.n = b->bolt_rows;
    s.n_zo = b->tension_rows_top;
    s.n_zu = b->tension_rows_bottom;
    s.n_qo = b->shear_rows_top;
    s.n_qu = b->shear_rows_bottom;
    s.n_t = b->cleat_rows;
    // four_bolts_before keeps what the record held, so that the store can tell a fresh switch to
    // four bolts from an existing four-bolt layout.
    s.four_bolts = s.four_bolts_before = b->bolts_per_row == 4;
    // The tick is set here but not cleared: a box the user has just ticked while the angle is
    // still 0 survives the store and load of a repaint. The haunch tick below works the same way.
    if (std::fabs(m.alpha_b) > 0.1)
        s.inclined = 1;
    if (std::fabs(m.alpha_v - m.alpha_b) > 0.1)
        s.haunched = 1;
    s.haunch_both_sides = m.double_sided_haunch;
    s.alpha_b = m.alpha_b;
    s.alpha_v = m.alpha_v;
    s.L_v = m.L_v;
    s.h_v = Calc_Haunch_Height(m.L_v, m.alpha_b, m.alpha_v, nullptr);
    // The store applies the same subtraction, so the angle comes back unchanged: 80 is shown as 10
    // and stored as 80.
    s.alpha_p = 90.0 - b->corner_angle;
    s.l_p = b->end_plate.l;
    s.thread_in_shear_plane = b->thread_in_shear_plane;
    s.web_plates_on = m.web_plates > 0;
    // At least 1, so that ticking the box later yields a plate even if the record had none.
    s.web_plate_count = std::max(m.web_plates, 1);
    s.stiffeners_on = m.stiffeners > 0;
    s.stiffener_second_kind = m.stiffeners == 2;
    s.end_plate_splice = m.end_plate_splice;
    s.layer_index = 0;
    // A thickness that matches no entry leaves index 0 selected; the cleared layer_picked then
    // keeps the store from writing 5 mm over it.
    for (int i = 0; i < 4; i++)
        if (std::fabs(b->layer_plate.t - Joint_Layer_Thickness[i]) <= 0.01)
            s.layer_index = i;
    s.layer_picked = 0;
    // weld_sides 1 becomes choice 1, 0 becomes choice 0 with hy set, and 2 becomes choice 0
    // without hy. Load_Joint_Page_State may raise the last case to choice 2 afterwards.
    s.weld_choice = b->weld_sides == 1 ? 1 : 0;
    s.hy = b->weld_sides == 0;
    s.contact_percent = b->side_value_5 * 100.0;
    const int rows = _Row_Limit(b->bolt_rows);
    // The loop covers the whole array, so codes beyond the current rows are reset to 0 and do not
    // linger from an earlier, longer layout.
    for (int i = 0; i < JOINT_MAX_BOLT_ROWS; i++) {
        int code = 0;
        if (i < rows && b->bolts_in_row[i] == 2)
            code = b->bolt_kind[i] == 1 ? 2 : 1;
        s.row_codes[i] = code;
    }
    b->F_p_C *= 0.001;
}

void Store_Side_Page_State(Beam_Side_Data *b, int side) {
    if (!b || side < 0 || side > 1)
        return;
    Joint_Side_Page_State &s = Joint_Pages.side[side];
    Beam_Member_Data &m = b->member;
    Fastener_From_Page_Units(&b->fastener);
    Weld_From_Page_Units(&b->top_weld);
    Weld_From_Page_Units(&b->web_weld);
    Weld_From_Page_Units(&b->bottom_weld);

    b->tension_rows_top = _Count(s.n_zo);
    b->tension_rows_bottom = _Count(s.n_zu);
    b->cleat_rows = _Count(s.n_t);
    b->shear_rows_top = _Count(s.n_qo);
    b->shear_rows_bottom = _Count(s.n_qu);
    b->bolt_rows = _Count(s.n);
    b->bolts_per_row = s.four_bolts ? 4 : 2;

    // alpha_b must be settled first: without a haunch alpha_v takes its value, and this equality
    // is what the load reads as "no haunch".
    m.alpha_b = s.inclined ? s.alpha_b : 0.0;
    m.alpha_v = s.haunched ? s.alpha_v : m.alpha_b;
    b->corner_angle = 90.0 - s.alpha_p;
    m.L_v = s.L_v;
    m.double_sided_haunch = s.haunch_both_sides;
    b->thread_in_shear_plane = s.thread_in_shear_plane;
    m.end_plate_splice = s.end_plate_splice;
    m.web_plates = s.web_plates_on ? s.web_plate_count : 0;
    m.stiffeners = s.stiffeners_on ? (s.stiffener_second_kind ? 2 : 1) : 0;

    b->F_p_C *= 1000.0;
    // A thickness outside the list (a stored 12 mm) stays until the user picks an entry.
    if (s.layer_picked)
        b->layer_plate.t = Joint_Layer_Thickness[std::clamp(s.layer_index, 0, 3)];
    b->side_value_5 = s.contact_percent * 0.01;

    // Choice 2 stores the same 2 as a partial weld without hy. The intermediate plate's thickness
    // tells the two apart on the next load.
    if (s.weld_choice == 1)
        b->weld_sides = 1;
    else if (s.weld_choice == 0)
        b->weld_sides = s.hy ? 0 : 2;
    else
        b->weld_sides = 2;

    if (b->bolts_per_row == 4) {
        const int rows = _Row_Limit(b->bolt_rows);
        for (int i = 0; i < rows; i++) {
            const int code = s.row_codes[i];
            // Codes map back as 0 to four bolts, 1 to two with kind 0, and 2 to two with kind 1.
            // After a switch from two bolts the codes still describe two-bolt rows, so following
            // them would undo the switch; each row gets four bolts and only the kind is taken from
            // its code.
            if (s.four_bolts_before) {
                b->bolts_in_row[i] = code == 0 ? 4 : 2;
                b->bolt_kind[i] = code == 1 ? 0 : 1;
            } else {
                b->bolts_in_row[i] = 4;
                b->bolt_kind[i] = code != 1;
            }
        }
    }
    s.four_bolts_before = s.four_bolts;
}

static void _Group_To_Page_Units(Splice_Plate_Set *set) {
    Fastener_To_Page_Units(&set->left_bolts.fastener);
    Fastener_To_Page_Units(&set->right_bolts.fastener);
}

void Load_Joint_Page_State(Joint_Geometry *g) {
    if (!g)
        return;
    Joint_Page_State &p = Joint_Pages;
    p.column_web_plates_on = g->column.web_plates > 0;
    p.column_web_plate_count = std::max(g->column.web_plates, 1);
    p.column_stiffeners_on = g->column.stiffeners > 0;
    p.column_diagonal = g->column.stiffeners == 2;
    p.spacing_check = g->bolt_arrangement_check > 0;
    p.tstub_lateral_check = g->bolt_arrangement_check == 1;

    for (Splice_Plate_Set &set : g->splice)
        _Group_To_Page_Units(&set);
    for (int k = 0; k < 3; k++) {
        const Splice_Bolt_Group *groups[2] = {&g->splice[k].left_bolts, &g->splice[k].right_bolts};
        for (int j = 0; j < 2; j++) {
            p.splice_rows[k][j][0] = groups[j]->row_count;
            p.splice_rows[k][j][1] = groups[j]->bolts_per_row;
        }
    }
    // Later loads must not compare again, or the repaint cycle would overwrite the ticks the user
    // has set since.
    if (!p.first_load_done) {
        for (int k = 0; k < 3; k++)
            p.same_bolts[k] =
                Compare_Splice_Bolt_Group(&g->splice[k].left_bolts, &g->splice[k].right_bolts);
        p.bottom_as_top = Compare_Splice_Plate_Set(&g->splice[0], &g->splice[2]) != 0;
        p.first_load_done = 1;
    }
    const Profile_Record &right = g->side[0].member.profile;
    const Profile_Record &left = g->side[1].member.profile;
    // The page shows the offset with the difference of the z_s values added: offset 0 with z_s 150
    // right and 100 left gives 50. The store solves the same equation for height_offset.
    p.delta_z = g->height_offset + right.z_s - left.z_s;
    p.delta_z_lw = g->delta_z_Lw + right.z_s - g->splice[1].outer_plate.b / 2.0;
    for (int k = 0; k < 3; k++) {
        p.filler_outer[k] = std::fabs(g->splice[k].face_offset_outer);
        p.filler_inner[k] = std::fabs(g->splice[k].face_offset_inner);
    }
    for (int i = 0; i < 2; i++) {
        Load_Side_Page_State(&g->side[i], i);
        // Runs after the side load, which can yield only 0 or 1 for the weld choice.
        if (g->side[i].weld_sides > 1 && g->intermediate_plate.t > 0.1)
            p.side[i].weld_choice = 2;
    }
    if (g->t_pz > 0.1)
        p.head_plate_on = 1;
}

// Web-to-flange transition: the fillet of a rolled profile, the weld's leg of a welded one.
static double _Transition(const Profile_Record &p) {
    return p.rolled ? p.r : p.a_o * std::sqrt(2.0);
}

static void _Store_Group_Counts(Splice_Bolt_Group *group, const double rows[2]) {
    group->row_count = _Count(rows[0]);
    group->bolts_per_row = _Count(rows[1]);
}

int Store_Joint_Page_State(Joint_Geometry *g) {
    if (!g)
        return 0;
    Joint_Page_State &p = Joint_Pages;
    g->column.web_plates = p.column_web_plates_on ? p.column_web_plate_count : 0;
    g->column.stiffeners = p.column_stiffeners_on ? (p.column_diagonal ? 2 : 1) : 0;
    g->bolt_arrangement_check = p.spacing_check ? (p.tstub_lateral_check ? 1 : 2) : 0;

    // Every splice fastener is back in record units before the group copies below, so no copy
    // mixes units.
    for (Splice_Plate_Set &set : g->splice) {
        Fastener_From_Page_Units(&set.left_bolts.fastener);
        Fastener_From_Page_Units(&set.right_bolts.fastener);
    }
    for (int k = 0; k < 3; k++)
        _Store_Group_Counts(&g->splice[k].left_bolts, p.splice_rows[k][0]);
    for (int k = 0; k < 2; k++) {
        if (p.same_bolts[k])
            Copy_Splice_Bolt_Group(&g->splice[k].left_bolts, &g->splice[k].right_bolts);
        else
            _Store_Group_Counts(&g->splice[k].right_bolts, p.splice_rows[k][1]);
    }
    // A tie between the two flange sets covers both of their bolt groups, so it takes precedence
    // over same_bolts[2].
    if (p.bottom_as_top) {
        Copy_Splice_Plate_Set(&g->splice[0], &g->splice[2]);
    } else if (p.same_bolts[2]) {
        Copy_Splice_Bolt_Group(&g->splice[2].left_bolts, &g->splice[2].right_bolts);
    } else {
        _Store_Group_Counts(&g->splice[2].right_bolts, p.splice_rows[2][1]);
    }

    const Profile_Record &right = g->side[0].member.profile;
    const Profile_Record &left = g->side[1].member.profile;
    // Needed before the web plate position below, which uses the new height_offset in two of its
    // cases.
    g->height_offset = g->beam_centred ? 0.0 : left.z_s + p.delta_z - right.z_s;
    Splice_Plate_Set &web = g->splice[1];
    if (g->cover_plate_position == 1) {
        g->delta_z_Lw = g->height_offset / 2.0;
    } else if (g->cover_plate_position == 0) {
        g->delta_z_Lw = web.outer_plate.b / 2.0 - right.z_s + p.delta_z_lw;
    } else if (g->cover_plate_position == 2) {
        // The beam with the lower straight web decides, the right one on a tie. The left beam's
        // result is shifted by height_offset.
        const bool take_left = left.d_w < right.d_w;
        const Profile_Record &b = take_left ? left : right;
        // Distance from z_s to the middle of the straight web: d_w = 230, z_s = 150, t_fo = 15 and
        // a transition of 20 give 115 - 150 + 15 + 20 = 0, the symmetric case.
        g->delta_z_Lw = b.d_w / 2.0 - b.z_s + b.t_fo + _Transition(b);
        if (take_left)
            g->delta_z_Lw += g->height_offset;
    }

    if (web.has_outer_plate) {
        Splice_Bolt_Group *groups[2] = {&web.left_bolts, &web.right_bolts};
        for (int j = 0; j < 2; j++) {
            if (!p.even_request[j])
                continue;
            // The request is used up once; the spacing can then be edited freely. The counts it
            // relies on were stored above.
            p.even_request[j] = 0;
            Splice_Bolt_Group *group = groups[j];
            // Half the plate less the gap holds the rows: l = 410, delta_s = 10, e1 = 40 and 3
            // rows give (200 - 80) / 2 = 60. A single row has no spacing and would divide by zero.
            if (group->row_count > 1)
                group->p1 = ((web.outer_plate.l - g->delta_s) / 2.0 - 2.0 * group->e1) /
                            (group->row_count - 1);
            if (group->bolts_per_row > 1)
                group->p2 = (web.outer_plate.b - 2.0 * group->e2) / (group->bolts_per_row - 1);
        }
    }

    for (int i = 0; i < 2; i++)
        Store_Side_Page_State(&g->side[i], i);

    if (!p.head_plate_on)
        g->t_pz = 0.0;
    // The right side's choice alone governs the plate. Choosing it without a thickness starts with
    // the right web's t_w, since a plate of 0 would load back as a partial weld.
    if (p.side[0].weld_choice != 2)
        g->intermediate_plate.t = 0.0;
    else if (g->intermediate_plate.t < 0.1)
        g->intermediate_plate.t = right.t_w;

    return Check_Joint_Data(g, 0, nullptr, 0, 0);
}

void Set_Extended_Settings_Hint(int flag) {
    Joint_Pages.hint_on = flag;
}

// The callbacks receive no side, so they rely on current_side, which the page build sets. Any
// value other than 1 means side 0.
static Joint_Side_Page_State &_Current(void) {
    return Joint_Pages.side[Joint_Pages.current_side == 1 ? 1 : 0];
}

void Clamp_Beam_Inclination(int, double *number) {
    if (number)
        *number = std::clamp(*number, -85.0, 85.0);
}

void Clamp_Contact_Share(int, double *number) {
    if (number)
        *number = std::clamp(*number, 0.0, 75.0);
}

// The field is limited before the height is derived, so h_v follows the angle that remains: a
// typed 90 counts as 85.
void On_Haunch_Angle_Changed(int, double *number) {
    if (number)
        *number = std::clamp(*number, -85.0, 85.0);
    Joint_Side_Page_State &s = _Current();
    s.h_v = Calc_Haunch_Height(s.L_v, s.alpha_b, s.alpha_v, nullptr);
}

void On_Haunch_Length_Changed(int, double *number) {
    if (number && *number < 0.0)
        *number = 0.0;
    Joint_Side_Page_State &s = _Current();
    s.h_v = Calc_Haunch_Height(s.L_v, s.alpha_b, s.alpha_v, nullptr);
}

// The reverse direction: length and beam inclination stay, and the haunch angle is solved from the
// new height.
void On_Haunch_Height_Changed(int, double *number) {
    if (number && *number < 0.0)
        *number = 0.0;
    Joint_Side_Page_State &s = _Current();
    s.alpha_v = Calc_Haunch_Angle(s.L_v, s.alpha_b, s.h_v);
}

void On_Layer_Thickness_Picked(int, double *) {
    _Current().layer_picked = 1;
}
