// Section view beside the elevation: per drawn side the cut across the beam at its
// connection with the heading, the column behind it, the end plate or gap plate with the
// weld seams, the beam's profile, ribs and angles, the dimensions and the bolt-row numbers.
#include <algorithm>
#include <cmath>

#include "base/base_helpers.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_internal.h"
#include "joint/joint_side_geometry.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "profile/profile_prepare.h"
#include "profile/profile_sketch.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Half_Pi = 1.5707963267948966;
constexpr double Root_2 = 1.4142135623730951;
constexpr double Degree = 0.017453292519943295;
// The loops over bolt rows clamp S->bolt_rows to this, so a larger stored count cannot drive the
// reads of S->p beyond the twentieth row.
constexpr int Max_Rows = 20;

// The quantities every figure of one section view shares.
struct Section {
    // Both pointers are borrowed from the Drawing_Geometry passed to _Set_Up; the view must not
    // outlive it.
    const Drawing_Side *d;
    const Beam_Side_Data *S;
    Profile_Record profile; // the section at the connection (replaced for F23)
    int s;
    bool frame_corner, haunch_in_section, ribs, gap_plate, column;
    // Angles are in radians. c, t_b and s_b are the cosine, tangent and sine of a_b, so a flat
    // beam has 1, 0 and 0 and the divisions by c change nothing.
    double a_b, c, t_b, s_b, a_v, gamma;
    // Copies of values in profile, filled by _Read_Profile. They go stale when profile changes, so
    // the read has to be repeated after any edit of it.
    double h, t_w, b_1, t_1, b_2, t_2, r_1, r_2;
    // u_o and u_u are the plate's overhangs above y_T and below y_B, negative where the plate ends
    // inside the beam. e_o and e_u run from the plate's upper and lower edge to the first and last
    // bolt row.
    double t_p, b_p, l_p, u_o, u_u, e_o, e_u, e_1;
    double a_1, a_w, a_2;
    // x_S is the view's centre line; y_T and y_B are the section's top and bottom, with y growing
    // downwards. d_s is the step between neighbouring dimension chains, y_w and y_v the levels of
    // the two width chains below the drawing.
    double W, x_S, y_T, y_B, W_S, w_web, d_s, y_w, y_v, g;
};

// All dimensions of this view pass through here, so they share one value for the fifth argument
// and differ only in their end points and code.
void _Dim(double x1, double y1, double x2, double y2, int code) {
    Draw_Dimension(x1, y1, x2, y2, 0.1, code);
}

void _Layer(const Drawing_Geometry *geo, int layer, int pen) {
    // Without an open sketch there is no plot state to set, so callers may switch layers without
    // testing for it themselves.
    if (!geo->sketch_open)
        return;
    Set_Plot_Layer(layer);
    Set_Plot_Pen(pen);
}

void _Read_Profile(Section *v) {
    const Profile_Record *p = &v->profile;
    v->h = p->h;
    v->t_w = p->t_w;
    v->b_1 = p->b_fo;
    v->t_1 = p->t_fo;
    v->b_2 = p->b_fu;
    v->t_2 = p->t_fu;
    // A rolled profile has a fillet radius here. A welded one gets the leg of its fillet weld
    // instead, the throat times root 2: a_o of 5 gives 7.07.
    v->r_1 = p->rolled ? p->r : Root_2 * p->a_o;
    v->r_2 = p->rolled ? p->r : Root_2 * p->a_u;
}

// Set-up of the view; false when the side's section cannot be drawn.
bool _Set_Up(const Drawing_Geometry *geo, int s, Section *v) {
    const Drawing_Side *d = &geo->side[s];
    const Beam_Side_Data *S = d->data;
    const Beam_Member_Data *m = &S->member;
    v->d = d;
    v->S = S;
    v->s = s;
    v->frame_corner = geo->F22 || geo->F32;
    v->haunch_in_section = m->haunched && !v->frame_corner;
    // Ribs are left out for haunched and inclined beams, which is why _Ribs can work without any
    // slope correction.
    v->ribs = S->rib && !geo->F22 && !geo->F23 && d->cs != CONNECTION_FLANGE_CLEATS &&
              !m->haunched && !m->inclined;
    v->column = geo->column;
    v->gap_plate = (geo->kind == JOINT_KIND_BEAM_SPLICE || geo->F23) &&
                   d->cs == CONNECTION_WELDED && geo->gap > 0.1;
    // alpha_b counts only when the member is marked inclined; otherwise the slope is zero whatever
    // the stored angle says.
    v->a_b = m->inclined ? m->alpha_b * Degree : 0.0;
    v->c = std::cos(v->a_b);
    v->t_b = std::tan(v->a_b);
    v->s_b = std::sin(v->a_b);
    v->a_v = m->haunched ? m->alpha_v * Degree : v->a_b;
    // Only F23's plate turns the welds: the joint record keeps no column option, so a
    // column's own angle never does.
    v->gamma = geo->F23 ? d->a_d : 0.0;
    // The profile at the joint takes precedence; a height of 0.1 or less counts as not given and
    // the member's own profile is used.
    v->profile = m->joint_profile.h > 0.1 ? m->joint_profile : m->profile;
    _Read_Profile(v);
    // Zero for other connections, so that terms adding the plate thickness vanish there without a
    // case of their own.
    v->t_p = d->cs == CONNECTION_END_PLATE ? S->end_plate.t : 0.0;
    v->b_p = S->end_plate.b;
    v->l_p = S->end_plate.l;
    if (d->cs == CONNECTION_END_PLATE) {
        v->u_o = S->h_p_o;
        v->u_u = S->h_p_u;
    } else if (v->gap_plate) {
        v->u_o = geo->g_o;
        v->u_u = geo->g_u;
    } else {
        v->u_o = v->u_u = 0.0;
    }
    v->e_o = S->e_o;
    // The last row's distance from the plate's lower edge, from the rows themselves: the
    // stored value is derived by the data check and may be missing.
    v->e_u = v->l_p - v->e_o;
    // Takes off the distances between rows, one fewer than there are rows. With l_p 400, e_o 50
    // and distances 100 and 200, e_u becomes 50; with a single row nothing is subtracted.
    for (int i = 0; i + 1 < std::min(S->bolt_rows, Max_Rows); i++)
        v->e_u -= S->p[i];
    v->e_1 = S->e_1_column;
    v->a_1 = S->top_weld.a;
    v->a_w = S->web_weld.a;
    v->a_2 = S->bottom_weld.a;
    // W is the widest part that the section shows, and the view is placed by it, so a part left
    // out of this maximum could stick out of the room kept for the view.
    double W = v->column ? std::max(geo->b_fc, geo->b_fcu) : std::max(v->b_1, v->b_2);
    W = std::max({W, v->b_1, v->b_2});
    if (d->cs == CONNECTION_END_PLATE)
        W = std::max(W, v->b_p);
    else if (d->cs == CONNECTION_FLANGE_CLEATS)
        W = std::max(W, S->b_a);
    else if (v->gap_plate)
        W = std::max(W, geo->joint->geometry.intermediate_plate.b);
    v->W = W;
    // Side 0 is set against the left limit x_A, side 1 against the right limit b_B. With x_A 100
    // and W 300 the centre line of side 0 lies at 250.
    v->x_S = s == 0 ? geo->x_A + W / 2 : geo->b_B - W / 2;
    // Shift of the section's top caused by the slope across the plate's thickness: a plate of 20
    // at 10 degrees gives 0.176 * 20 = 3.5.
    double delta = 0.0;
    if (m->inclined && d->cs == CONNECTION_END_PLATE && (geo->F31 || geo->F21))
        delta = v->t_b * v->t_p;
    v->y_T = d->e_top - delta;
    if (geo->F23) {
        // The cut across the inclined plate: a section of its own, kept in this view's
        // working state so that the joint record stays as it is.
        double t_pp = d->cs == CONNECTION_WELDED && geo->gap > 0.1 ? geo->gap / 2 : S->end_plate.t;
        // The plate's angle and the beam's slope add up. Tangent and sine are both divisors below,
        // so an unusable value of either gives up the view instead of drawing infinite lengths.
        double tg = std::tan(v->gamma + v->a_b), sn = std::sin(v->a_b + v->gamma);
        if (!_Divisor_Ok(tg) || !_Divisor_Ok(sn))
            return false;
        // Shift along the cut over the plate's thickness: 20 at 60 degrees gives 20 / 1.732 =
        // 11.5. The upper overhang gains it and the lower one loses it, so their sum stays the
        // same.
        double q = t_pp / tg;
        v->u_o += q;
        v->u_u -= q;
        // Replaces the level set from e_top: the plate's upper edge, y_T - u_o, now falls at
        // -delta, which is the top of the drawing when delta is zero.
        v->y_T = v->u_o - delta;
        v->profile = m->profile;
        v->profile.kind = 0;
        // The oblique cut stretches the measures along the height by 1 / sin, so a height of 300
        // at 60 degrees becomes 346.4. Widths and web thickness lie across that direction and
        // stay.
        v->profile.h /= sn;
        v->profile.t_fo /= sn;
        v->profile.t_fu /= sn;
        Prepare_Profile(&v->profile, nullptr, 0, "");
        // Has to follow Prepare_Profile: h, t_1, t_2 and the radii still hold the values from
        // before the stretch.
        _Read_Profile(v);
    }
    // Comes after the F23 branch because that may change both the top and the height.
    v->y_B = v->y_T + v->h;
    if (v->column)
        v->W_S = geo->b_fcu;
    else if (d->cs == CONNECTION_WELDED)
        v->W_S = v->b_2;
    else
        v->W_S = geo->joint->geometry.side[0].end_plate.b;
    v->w_web = v->column ? geo->t_wc : v->t_w;
    v->d_s = 0.6 * geo->r;
    v->y_w = geo->H + 0.6 * geo->r;
    v->y_v = geo->H + 1.2 * geo->r;
    v->g = 0.2 * geo->r;
    // A last check for values that became infinite or not-a-number on the way; such a section is
    // refused before anything is drawn.
    return std::isfinite(v->x_S) && std::isfinite(v->y_T) && std::isfinite(v->h);
}

void _Heading_And_Column(Drawing_Geometry *geo, const Section *v) {
    if (!v->column)
        return;
    const Drawing_Side *d = v->d;
    double r = geo->r;
    Set_Sketch_Colour(0);
    // B-B is used only when both sides are drawn. A lone side is headed A-A even if it is side 1.
    bool B = v->s == 1 && geo->sides == JOINT_SIDE_BOTH;
    Print_Aligned_Text(v->x_S, -0.4 * r, 0, 4, B ? "Schnitt B-B" : "Schnitt A-A");
    _Layer(geo, 0, 2);
    // F23 gets the heading and the layer but no column band.
    if (geo->F23)
        return;
    double X0 = v->x_S - geo->b_fcu / 2, X2 = v->x_S + geo->b_fcu / 2;
    double y_1, y_2;
    bool end_edge = false;
    if (v->frame_corner) {
        // The band starts under the beam, below the end plate if there is one. The plate's
        // thickness is divided by c because the vertical cut crosses it at the beam's slope.
        y_1 = v->y_B + (d->cs == CONNECTION_END_PLATE && _Divisor_Ok(v->c) ? v->t_p / v->c : 0.0);
        y_2 = y_1 + d->e_bot;
    } else if (!(geo->F21 || geo->F31) && v->e_1 > 0.001) {
        double u = 0.0;
        if (d->cs == CONNECTION_END_PLATE && d->h_po > 0.1)
            u = d->h_po;
        else if (d->cs == CONNECTION_FLANGE_CLEATS)
            u = d->b_a;
        // e_1 is measured from the first bolt row, or from the beam's top when welded. With y_T
        // 300, e_1 80, e_o 50 and u 90, the plate starts at 210, row 1 lies at 260 and the column
        // ends at 180, which is 80 above the row.
        y_1 = d->cs == CONNECTION_WELDED ? v->y_T - v->e_1 : v->y_T - v->e_1 + v->e_o - u;
        y_2 = geo->H;
    } else {
        // A column running through; F21 and F31 too: their head level with its plates is
        // not carried into the section, the band starts at the room's top.
        y_1 = v->y_T - d->e_top;
        y_2 = geo->H;
    }
    // Tells whether the column really ends at y_1. If so, the top edge gets an outline below;
    // otherwise it keeps just the line in the band's own colour slot, as for a column that runs
    // on.
    end_edge = v->e_1 > 0.1 ||
               (d->cs == CONNECTION_WELDED && (geo->F21 || geo->F22 || geo->F31 || geo->F32));
    double x[4] = {X0, X0, X2, X2}, y[4] = {y_1, y_2, y_2, y_1};
    Set_Sketch_Colour(5);
    Set_Fill_Pattern(34);
    Draw_Filled_Polygon(4, x, y);
    if (geo->sketch_open) {
        Set_Plot_Pen(6);
        Set_Plot_Linetype(3);
    }
    Draw_Sketch_Line(X0, y_2, X2, y_2, 5, 1);
    Draw_Sketch_Line(X2, y_1, X0, y_1, 5, 1);
    // Pen and linetype go back before the outline; otherwise the column's side edges would take on
    // the linetype of the two band ends.
    if (geo->sketch_open) {
        Set_Plot_Pen(2);
        Set_Plot_Linetype(0);
    }
    if (v->frame_corner)
        Draw_Sketch_Line(X2, y_1, X0, y_1, 0, 2);
    Draw_Sketch_Line(X0, y_1, X0, y_2, 0, 2);
    Draw_Sketch_Line(X2, y_2, X2, y_1, 0, 2);
    if (end_edge)
        Draw_Sketch_Line(X2, y_1, X0, y_1, 0, 2);
    if (geo->sketch_open) {
        Set_Plot_Pen(6);
        Set_Plot_Linetype(3);
    }
    // This record and its counterpart after the two web lines form a pair in the block file:
    // leaving out the second would carry the setting over to whatever is drawn next.
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Draw_Sketch_Line(v->x_S - geo->t_wc / 2, y_1, v->x_S - geo->t_wc / 2, y_2, 6, 1);
    Draw_Sketch_Line(v->x_S + geo->t_wc / 2, y_1, v->x_S + geo->t_wc / 2, y_2, 6, 1);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    if (geo->sketch_open) {
        Set_Plot_Pen(2);
        Set_Plot_Linetype(0);
    }
    if (geo->F21 && _Divisor_Ok(v->c)) {
        // F21's plates on the column side seen across: plate A under a welded beam's flange,
        // else plate B at the column's face where the band starts.
        if (d->cs == CONNECTION_WELDED && d->t_A > 0.1)
            Draw_Sketch_Rectangle(v->x_S - d->b_pA / 2, v->y_T, v->x_S + d->b_pA / 2,
                                  v->y_T + d->t_A / v->c, 6, 26, 2, 0);
        else if (d->cs != CONNECTION_WELDED && d->t_B > 0.1)
            Draw_Sketch_Rectangle(v->x_S - d->b_pB / 2, y_1, v->x_S + d->b_pB / 2,
                                  y_1 + d->t_B / v->c, 6, 26, 2, 0);
        _Layer(geo, 0, 2);
    }
}

void _Weld(double x1, double y1, double x2, double y2) {
    // Written as a negated comparison so that a not-a-number coordinate is dropped as well as a
    // seam without width or height.
    if (!(std::fabs(x2 - x1) > 0.0) || !(std::fabs(y2 - y1) > 0.0))
        return;
    Draw_Sketch_Rectangle(x1, y1, x2, y2, 2, 59, 1, 2);
}

constexpr double Huge = 1e300; // no plate edge limits the weld

// The section's own profile and the side's haunch, as the weld scheme reads them.
void _Scheme_Profile(const Drawing_Geometry *geo, const Section *v, Weld_Scheme *w) {
    const Beam_Side_Data *S = v->S;
    const Beam_Member_Data *m = &S->member;
    w->r = geo->r;
    w->h = v->h;
    w->t_1 = v->t_1;
    w->t_2 = v->t_2;
    w->t_w = v->t_w;
    w->r_1 = v->r_1;
    w->r_2 = v->r_2;
    w->a_1 = v->a_1;
    w->a_2 = v->a_2;
    w->a_w = v->a_w;
    w->a_b = v->a_b;
    w->a_v = v->a_v;
    w->gamma = v->gamma;
    w->F23 = geo->F23;
    w->haunch = m->haunched != 0;
    w->haunch2 = w->haunch && m->double_sided_haunch;
    w->weld_size = v->profile.rolled != 0;
    w->t_wv = m->t_w_v;
    w->t_fv = m->t_f_v;
    // Same rule as for r_1 and r_2: the radius of a rolled haunch, or the weld's leg, throat times
    // root 2, of a welded one.
    w->n_v = m->rolled_haunch ? m->r_v : Root_2 * m->a_v;
    w->h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
    w->H_s = Calc_Inclined_Section_Height(S);
    // Taken from the member's profile and not from the section at the joint, with the flange
    // thickness measured along the cut through the sloping beam.
    w->T_2 = _Divisor_Ok(v->c) ? m->profile.t_fu / v->c : 0.0;
}

void _Weld_Seams(Drawing_Geometry *geo, const Section *v) {
    const Drawing_Side *d = v->d;
    const Beam_Member_Data *m = &v->S->member;
    double x_S = v->x_S, y_T = v->y_T, y_B = v->y_B;
    bool haunch = m->haunched != 0, haunch2 = haunch && m->double_sided_haunch;
    // With a haunch on both sides the upper seam lies on the haunch's flange, so its width
    // replaces that of the beam's top flange.
    double W_1 = haunch2 ? m->b_f_v : v->b_1, W_2 = v->b_2;
    if (d->cs == CONNECTION_END_PLATE) {
        // A seam cannot be wider than what it is welded to, so each limit only narrows it: a
        // flange of 200 on a plate of 180 leaves 180.
        W_1 = std::min(W_1, v->b_p);
        W_2 = std::min(W_2, v->b_p);
    }
    if (v->gap_plate) {
        double b_g = geo->joint->geometry.intermediate_plate.b;
        W_1 = std::min(W_1, b_g);
        W_2 = std::min(W_2, b_g);
    }
    if (geo->kind != JOINT_KIND_BEAM_SPLICE && d->cs == CONNECTION_WELDED &&
        (!haunch || v->profile.rolled)) {
        W_1 = std::min(W_1, geo->b_fcu);
        W_2 = std::min(W_2, geo->b_fcu);
    }
    // An entered weld length comes last and overrides the widths found above, larger or smaller.
    // Below 0.001 it counts as not entered.
    if (v->S->top_weld.l_w >= 0.001)
        W_1 = v->S->top_weld.l_w;
    if (v->S->bottom_weld.l_w >= 0.001)
        W_2 = v->S->bottom_weld.l_w;
    // Zero-initialised, so that scheme members this view does not set hold zero and not stray
    // values.
    Weld_Scheme w{};
    _Scheme_Profile(geo, v, &w);
    w.x_c = x_S;
    w.y_0 = y_T;
    w.y_t = y_B;
    w.W_1 = W_1;
    w.W_2 = W_2;
    w.L_w = v->S->web_weld.l_w >= 0.001 ? v->S->web_weld.l_w : 0.0;
    bool plate = d->cs == CONNECTION_END_PLATE;
    w.outer_1_off = d->cs == CONNECTION_WELDED && (geo->F21 || geo->F31);
    w.e_1 = d->cs == CONNECTION_WELDED ? v->e_1 : 0.0;
    // The plate's overhang is the space for the outer seam. Without an end plate or gap plate
    // there is no edge to run into, so the room is made practically unlimited.
    w.room_1 = plate || v->gap_plate ? v->u_o : Huge;
    w.room_2 = plate || v->gap_plate ? v->u_u : Huge;
    w.room_2_strict = plate;
    w.inner_needs_room = plate;
    w.steep_inside = true;
    w.web_haunch2 = haunch2;
    // The part of the plate below the beam's top edge: a length of 400 with 60 above the beam
    // leaves 340.
    w.plate_length = plate ? v->l_p - v->u_o : 0.0;
    w.pair_3_min = 0.1;
    _Draw_Weld_Scheme(&w);
}

void _Gap_Plate(Drawing_Geometry *geo, const Section *v) {
    const Steel_Plate *gp = &geo->joint->geometry.intermediate_plate;
    // The plate starts u_o above the beam's top edge, or inside the beam when u_o is negative.
    double b_g = gp->b, l_g = gp->l, x_S = v->x_S, y_g = v->y_T - v->u_o;
    double x[4] = {x_S - b_g / 2, x_S + b_g / 2, x_S + b_g / 2, x_S - b_g / 2};
    double y[4] = {y_g, y_g, y_g + l_g, y_g + l_g};
    Set_Sketch_Colour(Joint_Drawing_Style[3].slot);
    Set_Fill_Pattern(Joint_Drawing_Style[3].fill_pattern);
    Draw_Filled_Polygon(4, x, y);
    Set_Sketch_Colour(0);
    Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", 2);
    Draw_Polyline(-4, x, y);
    _Dim(x_S - b_g / 2 - v->d_s / 2, y_g, x_S - b_g / 2 - v->d_s / 2, y_g + l_g, 0);
    _Dim(x_S + b_g / 2, y_g + l_g + v->d_s, x_S - b_g / 2, y_g + l_g + v->d_s, 0);
}

// Frame corner: the haunch band or the weld under the beam, and the head plate's thickness.
void _Frame_Corner_Parts(Drawing_Geometry *geo, const Section *v) {
    const Drawing_Side *d = v->d;
    const Beam_Member_Data *m = &v->S->member;
    double c_n = std::cos(d->inclined ? d->a_b : 0.0); // the system line follows the beam
    double b_sec = v->s == 0 ? geo->b_A : geo->b_B, d_s = v->d_s;
    // y_h is the level at which the parts under the beam begin: the section's lower edge, or the
    // end plate's lower face when there is one.
    double y_h = v->y_B;
    if (d->cs == CONNECTION_END_PLATE && _Divisor_Ok(c_n))
        y_h += v->t_p / c_n;
    double x_d = v->x_S + b_sec / 2 + d_s;
    if (m->haunched) {
        double h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
        Draw_Sketch_Rectangle(v->x_S - m->b_f_v / 2, y_h, v->x_S + m->b_f_v / 2, y_h + h_v, 5, 59,
                              1, 0);
        Set_Sketch_Colour(0);
        Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", 1);
        _Dim(x_d, y_h, x_d, y_h + h_v, 0);
    } else if (v->a_2 > 0.001) {
        // An entered length wins. Otherwise the seam is as wide as the narrower of its two
        // partners, the plate or bottom flange on one side and the column's flange on the other.
        double w = v->S->bottom_weld.l_w >= 0.001
                       ? v->S->bottom_weld.l_w
                       : std::min(d->cs == CONNECTION_END_PLATE ? v->b_p : v->b_2, geo->b_fcu);
        // Half the angle between beam and column turns the throat into the visible leg. For a flat
        // beam that is cos 45 degrees, so a_2 of 5 gives 7.07.
        double co = std::cos((v->a_b + Half_Pi) / 2);
        if (_Divisor_Ok(co))
            _Weld(v->x_S - w / 2, y_h, v->x_S + w / 2, y_h + v->a_2 / co);
    }
    if (d->cs == CONNECTION_END_PLATE && _Divisor_Ok(c_n)) {
        Set_Sketch_Colour(0);
        Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", 1);
        // Goes back up from y_h by the same amount that was added above, so the dimension spans
        // just the plate.
        _Dim(x_d, y_h - v->t_p / c_n, x_d, y_h, 0);
    }
}

// Frame corner with an end plate: its band under the section with the two outer bolts.
void _Frame_Corner_End_Plate(Drawing_Geometry *geo, const Section *v) {
    const Drawing_Side *d = v->d;
    if (!_Divisor_Ok(v->c))
        return;
    // e is the plate's thickness along the vertical cut: 20 at a slope of 15 degrees shows as
    // 20.7.
    double x_S = v->x_S, y_B = v->y_B, b_p = v->b_p, e = v->t_p / v->c;
    double x[4] = {x_S - b_p / 2, x_S + b_p / 2, x_S + b_p / 2, x_S - b_p / 2};
    double y[4] = {y_B, y_B, y_B + e, y_B + e};
    Set_Sketch_Colour(Joint_Drawing_Style[3].slot);
    Set_Fill_Pattern(Joint_Drawing_Style[3].fill_pattern);
    Draw_Filled_Polygon(4, x, y);
    Set_Sketch_Colour(0);
    Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", 2);
    Draw_Polyline(-4, x, y);
    _Layer(geo, 1, 1);
    // Distance between the two outer bolts, from their edge distance e_2: a plate of 200 with 40
    // gives 120, so the bolts stand 60 to either side of the centre line.
    double w = b_p - 2 * v->S->e_2;
    double t_bp = 0.0, b_bp = 0.0;
    // Without a packing plate t_bp stays zero, and the loop below then skips its rectangle.
    if (v->column && !geo->F23 && v->S->packing) {
        t_bp = v->S->packing_plate.t;
        b_bp = v->S->packing_plate.b;
    }
    for (double bx : {x_S - w / 2, x_S + w / 2}) {
        // The grip starts at the inner face of the bottom flange. A packing plate lies on that
        // face, so its thickness moves the bolt's upper end further up and the bolt passes through
        // both.
        double y_1 = y_B - v->t_2;
        if (t_bp > 0.1) {
            Draw_Sketch_Rectangle(bx - b_bp / 2, y_1, bx + b_bp / 2, y_1 - t_bp, 2,
                                  Joint_Drawing_Style[2].fill_pattern, 1, 0);
            y_1 -= t_bp;
        }
        Draw_Bolt_Side_View(bx, y_1, bx, y_B + e, d->r_b, d->r_n, d->k, d->m, d->t_w1, d->t_w2,
                            d->r_w, 3, Joint_Drawing_Style[2].slot,
                            Joint_Drawing_Style[2].fill_pattern, 1);
    }
}

void _Connection_Parts(Drawing_Geometry *geo, const Section *v) {
    const Drawing_Side *d = v->d;
    const Beam_Member_Data *m = &v->S->member;
    switch (d->cs) {
    case CONNECTION_END_PLATE:
        // At a frame corner only the parts under the beam come here. The end plate itself with its
        // bolts follows after the profile, in _Frame_Corner_End_Plate.
        if (v->frame_corner) {
            _Layer(geo, 1, 1);
            _Frame_Corner_Parts(geo, v);
        } else {
            Draw_Sketch_Joint_Details(Joint_Drawing_Style[3].slot,
                                      Joint_Drawing_Style[3].fill_pattern, &geo->joint->geometry,
                                      v->x_S, v->y_T, geo->r, v->s, nullptr, nullptr, 2,
                                      geo->sketch_open);
            _Layer(geo, 1, 1);
            _Weld_Seams(geo, v);
        }
        break;
    case CONNECTION_WELDED:
        if (v->frame_corner) {
            if (geo->F22 && d->t_A > 0.1) { // plate A seen in the section, up to y_B
                double b = d->b_pA > 0.1 ? d->b_pA : v->b_2;
                Draw_Sketch_Rectangle(v->x_S - b / 2, v->y_B - d->t_A, v->x_S + b / 2, v->y_B, 5,
                                      26, 1, 0);
            }
            _Layer(geo, 1, 1);
            _Frame_Corner_Parts(geo, v);
            break;
        }
        // The plate is filled before the seams are drawn, since the seams lie in front of it.
        if (v->gap_plate) {
            _Gap_Plate(geo, v);
            _Layer(geo, 1, 1);
            _Weld_Seams(geo, v);
        } else if (geo->kind != JOINT_KIND_BEAM_SPLICE && !(m->haunched && !v->profile.rolled)) {
            _Layer(geo, 1, 1);
            _Weld_Seams(geo, v);
        }
        break;
    // Flange cleats add nothing here; _Draw_Section_View draws their angles after the profile.
    default:
        break;
    }
    // Some branches above leave layer 1 and its pen selected, so both are set back before the
    // profile is drawn.
    Set_Sketch_Colour(0);
    _Layer(geo, 0, 2);
}

void _Profile(Drawing_Geometry *geo, const Section *v) {
    const Drawing_Side *d = v->d;
    const Beam_Member_Data *m = &v->S->member;
    // True for the cases that show the bare profile: no filled web zone, and no stiffeners or web
    // plates passed on.
    bool path_a =
        !v->frame_corner &&
        (d->cs == CONNECTION_FLANGE_CLEATS || d->cs == CONNECTION_COVER_PLATES ||
         (d->cs == CONNECTION_WELDED && geo->kind == JOINT_KIND_BEAM_SPLICE && !v->gap_plate) ||
         (d->cs == CONNECTION_WELDED && !geo->F22 && !v->gap_plate && v->haunch_in_section &&
          !m->profile.rolled));
    double y_far = v->y_B - v->t_2; // where the filled web zone ends
    if (!path_a && geo->F22) {
        // F22's cut meets the column's face inside the web: the zone ends there, and an
        // end-plate side shows the head plate behind the end plate from there on.
        y_far = v->y_T + v->t_1 + v->t_b * geo->h_c + v->s_b * v->u_o + (1 - v->c * v->c) * v->h;
        // Serves only as a switch: the rectangle's height runs from y_far to the middle of the
        // bottom flange and does not depend on the plate's thickness.
        double t_k = d->cs == CONNECTION_END_PLATE && geo->column && geo->joint->geometry.t_pz > 0.1
                         ? geo->joint->geometry.t_pz
                         : 0.0;
        if (t_k > 0.1)
            Draw_Sketch_Rectangle(v->x_S - v->b_1 / 2, y_far, v->x_S + v->b_1 / 2,
                                  v->y_B - v->t_2 / 2, Joint_Drawing_Style[4].slot,
                                  Joint_Drawing_Style[4].fill_pattern, 1, 0);
    }
    // Only an inclined beam shows the zone: a flat one has no slope for the angle to come from.
    if (!path_a && m->alpha_b > 0.1 && m->inclined) {
        Draw_Sketch_Rectangle(v->x_S - v->b_1 / 2, v->y_T + v->t_1, v->x_S + v->b_1 / 2, y_far, 5,
                              26, 2, 0);
    }
    Profile_Sketch_Request request;
    // The request is cleared before it is filled, because the ribs, web plate and flip members are
    // set only in some of the cases below.
    Clear_Profile_Sketch_Request(&request);
    request.x0 = v->x_S;
    request.y0 = v->y_T;
    request.scale = geo->r;
    request.fill_slot = 6;
    request.outline_pen = 2;
    request.outline_slot = 0;
    request.profile = &v->profile;
    // A haunch on a rolled beam is drawn in pieces, the beam and then one or two tees; in the
    // other cases one call draws the whole section.
    bool haunch_tees = v->haunch_in_section && m->profile.rolled;
    if (!path_a && !v->haunch_in_section) {
        if (m->stiffeners) {
            request.ribs = m->stiffeners;
            request.rib_record = &m->stiffener;
            request.rib_cope = m->a_st_f;
        }
        // Web plates normally give way to stiffeners; both are passed on only for a beam inclined
        // with a negative angle.
        if (!m->stiffeners || (m->inclined && m->alpha_b < 0)) {
            request.web_plate = m->web_plates;
            request.web_plate_record = &m->web_plate;
            double t_s = m->web_plate.t;
            // The weld size is passed on only if it is smaller than the plate's thickness: 6 on a
            // plate of 10 stays 6, while 10 on 10 becomes 0.
            request.web_plate_weld_size = m->a_s > 0.001 && m->a_s < t_s - 0.001 ? m->a_s : 0.0;
        }
        if (geo->F32 && m->haunched)
            request.profile = &m->profile;
    }
    if (!haunch_tees) {
        Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
        return;
    }
    double h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
    // The stretch for the slope works on a copy, so the joint's own profile keeps its measures.
    Profile_Record copy = m->profile;
    if (m->inclined && _Divisor_Ok(v->c)) {
        copy.h /= v->c;
        copy.t_fo /= v->c;
        copy.t_fu /= v->c;
    }
    request.profile = &copy;
    // With a haunch on both sides the upper tee takes the space from y_T on, so the beam starts
    // one haunch height lower.
    request.y0 = v->y_T + (m->double_sided_haunch ? h_v : 0.0);
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
    double c_v = std::cos(v->a_v);
    // A haunch without height, or too steep to divide by its cosine, leaves just the beam drawn.
    if (!(h_v > 0.1) || !_Divisor_Ok(c_v))
        return;
    Profile_Record tee;
    Init_Profile_Record(&tee);
    tee.kind = 0;
    tee.type = 11;
    tee.h = h_v;
    tee.t_w = m->t_w_v;
    tee.b_fo = tee.b_fu = m->b_f_v;
    // The haunch flange is cut at the angle a_v, so it shows thicker: 15 at 30 degrees becomes
    // 17.3.
    tee.t_fo = tee.t_fu = m->t_f_v / c_v;
    tee.rolled = m->rolled_haunch;
    tee.r = m->r_v;
    tee.a_o = tee.a_u = m->a_v;
    Prepare_Profile(&tee, nullptr, 0, "");
    request.profile = &tee;
    request.x0 = v->x_S;
    request.y0 = v->y_B;
    // The tee is described with its flange on top. Flipped, it stands on y_B with the flange
    // downwards and the web reaching up to the beam.
    request.flip_y = 1;
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
    if (m->double_sided_haunch) {
        request.y0 = v->y_T;
        // The request is reused, so the flip has to be undone for the upper tee, whose flange lies
        // at y_T.
        request.flip_y = 0;
        Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
    }
    _Layer(geo, 1, 1);
}

void _Ribs(Drawing_Geometry *geo, const Section *v) {
    const Beam_Side_Data *S = v->S;
    double t_R = S->rib_plate.t, l_R = S->rib_plate.l, a_R = S->a_R, x_S = v->x_S;
    double w = Root_2 * a_R;
    // Draws one rib from level y over its length, upwards for dir -1 and downwards for dir 1. The
    // last two arguments choose the weld symbols left and right of it.
    auto rib = [&](double y, double dir, double a_flange, int type_l, int type_r) {
        // The rib's seams start beyond the corner cut, clear of the flange weld. Without an
        // entered size the cut is one and a half times that weld's leg: 5 gives 10.6.
        double c_R = S->c_R >= 0.1 ? S->c_R : 1.5 * Root_2 * a_flange;
        if (a_R > 0.1) {
            Draw_Sketch_Symbol(x_S - t_R / 2, y, w, type_l, 2, 1, 0);
            Draw_Sketch_Symbol(x_S + t_R / 2, y, w, type_r, 2, 1, 0);
            // If the rib is no longer than its cut there is no edge left to weld, and the seam
            // would come out reversed.
            if (l_R > c_R) {
                _Weld(x_S - t_R / 2 - w, y + dir * c_R, x_S - t_R / 2, y + dir * l_R);
                _Weld(x_S + t_R / 2, y + dir * c_R, x_S + t_R / 2 + w, y + dir * l_R);
            }
        }
        Draw_Sketch_Rectangle(x_S - t_R / 2, y, x_S + t_R / 2, y + dir * l_R,
                              Joint_Drawing_Style[4].slot, Joint_Drawing_Style[4].fill_pattern, 2,
                              0);
    };
    // The upper rib is limited to beam-to-column joints; the lower one is drawn in every case that
    // reaches this function.
    if (geo->kind == JOINT_KIND_BEAM_TO_COLUMN)
        rib(v->y_T, -1.0, v->a_1, 1, 0);
    double y_L = v->y_B;
    // On F32 the overhanging end plate lies under the beam, so the rib starts at its lower face.
    // No slope enters here, as inclined beams have no ribs.
    if (geo->F32 && v->d->cs == CONNECTION_END_PLATE && v->u_u > 0.1)
        y_L += v->t_p;
    rib(y_L, 1.0, v->a_2, 2, 3);
}

void _Dimensions(Drawing_Geometry *geo, const Section *v) {
    const Drawing_Side *d = v->d;
    const Beam_Side_Data *S = v->S;
    double x_S = v->x_S, y_T = v->y_T, y_B = v->y_B, d_s = v->d_s, W_S = v->W_S;
    Set_Sketch_Colour(0);
    double b = d->cs == CONNECTION_END_PLATE ? v->b_p : S->b_a;
    // A plate or cleat narrower than W_S gets a chain of three pieces: for 200 within 300 these
    // are 50, 200 and 50. Otherwise the web's thickness is dimensioned at that level.
    if ((d->cs == CONNECTION_END_PLATE || d->cs == CONNECTION_FLANGE_CLEATS) && b < W_S) {
        _Dim(x_S - b / 2, v->y_w, x_S - W_S / 2, v->y_w, 2);
        _Dim(x_S + b / 2, v->y_w, x_S - b / 2, v->y_w, 0);
        _Dim(x_S + W_S / 2, v->y_w, x_S + b / 2, v->y_w, -2);
    } else if (d->cs != CONNECTION_COVER_PLATES) {
        _Dim(x_S + v->w_web / 2, v->y_w, x_S - v->w_web / 2, v->y_w, -2);
    }
    if (d->cs != CONNECTION_COVER_PLATES && !geo->F23)
        _Dim(x_S - W_S / 2 + W_S, v->y_v, x_S - W_S / 2, v->y_v, -2);
    // x_h is the place of the next vertical chain. It starts right of the widest part and moves on
    // by d_s after a finished chain, so the order of the blocks below fixes which chain stands
    // where.
    double x_h = x_S + std::max({v->b_1, v->b_2, W_S}) / 2 + d_s;
    if (v->haunch_in_section && S->member.profile.rolled) {
        // Splits the total height into the beam's own part and the rest taken by the haunch.
        double h_1 = Calc_Inclined_Section_Height(S);
        _Dim(x_h, y_T, x_h, y_T + h_1, 2);
        _Dim(x_h, y_T + h_1, x_h, y_B, 2);
        x_h += d_s;
    }
    int n = std::min(S->bolt_rows, Max_Rows);
    const double *p = S->p;
    if (d->cs == CONNECTION_END_PLATE && !v->frame_corner && n >= 1) {
        double u_o = v->u_o, u_u = v->u_u, e_o = v->e_o, e_u = v->e_u, t_1 = v->t_1, t_2 = v->t_2;
        double y;
        int next = 0; // index of the next distance of the chain
        // First row above the beam. With u_o 90 and e_o 50 the chain reads 50 from the edge to the
        // row, 40 to the beam's top, then the flange's thickness.
        if (e_o < u_o) {
            _Dim(x_h, y_T - u_o, x_h, y_T - u_o + e_o, -2);
            _Dim(x_h, y_T - u_o + e_o, x_h, y_T, 0);
            _Dim(x_h, y_T, x_h, y_T + t_1, 0);
            y = y_T + t_1;
            if (n >= 2 && e_o + p[0] < v->h + u_o) {
                _Dim(x_h, y, x_h, y_T - u_o + e_o + p[0], 0);
                y = y_T - u_o + e_o + p[0];
                // The first distance has been used up by going straight from the flange to row 2,
                // so the chain goes on with the second.
                next = 1;
            }
        } else {
            // The flange gets its own piece only if the row lies below its inner face; otherwise
            // the next piece would have a negative length.
            if (e_o - u_o > t_1) {
                _Dim(x_h, y_T, x_h, y_T + t_1, -2);
                _Dim(x_h, y_T + t_1, x_h, y_T + e_o - u_o, 0);
            }
            y = y_T + e_o - u_o;
        }
        // Stops before the last distance, because the piece to the last row depends on whether
        // that row lies below the beam or inside it. For four rows p[2] is left over.
        for (; next < n - 2; next++) {
            _Dim(x_h, y, x_h, y + p[next], 0);
            y += p[next];
        }
        // Last row below the beam: the chain goes from the row before it to the bottom flange,
        // across it, on to the last row and to the plate's edge. With u_u 90 and e_u 50 the last
        // two pieces are 40 and 50.
        if (e_u < u_u) {
            _Dim(x_h, y, x_h, y_B - t_2, 0);
            _Dim(x_h, y_B - t_2, x_h, y_B, 0);
            _Dim(x_h, y_B, x_h, y_B + u_u - e_u, 0);
            _Dim(x_h, y_B + u_u - e_u, x_h, y_B + u_u, 2);
        } else {
            // With two rows the upper part may already have used the single distance; next is then
            // 1 and this test keeps it from being added twice.
            if (n >= 2 && next <= n - 2) {
                _Dim(x_h, y, x_h, y + p[n - 2], 0);
                y += p[n - 2];
            }
            if (t_2 < e_u - u_u) {
                _Dim(x_h, y, x_h, y_B - t_2, 0);
                _Dim(x_h, y_B - t_2, x_h, y_B, 2);
            }
        }
        x_h += d_s;
    }
    if (d->cs != CONNECTION_COVER_PLATES && !geo->F23)
        _Dim(x_h, y_T, x_h, y_B, -2);
    if (d->cs == CONNECTION_FLANGE_CLEATS) {
        double h_a = S->cleat_angle.h;
        _Dim(x_h, y_T - h_a, x_h, y_T, -2);
        _Dim(x_h, y_B, x_h, y_B + h_a, 2);
        // The column's end stands e_1 above the bolt row of the upper cleat. It gets a chain of
        // its own further out, as its lower end overlaps the cleat's dimension.
        if (v->e_1 > 0.1)
            _Dim(x_h + d_s, y_T - h_a + v->e_o - v->e_1, x_h + d_s, y_T - h_a + v->e_o, -2);
    }
    if (d->cs != CONNECTION_END_PLATE || v->frame_corner)
        return;
    double y_P = y_T - v->u_o, u_o = v->u_o, u_u = v->u_u, l_p = v->l_p;
    if (std::fabs(u_o) > 0.1 || std::fabs(u_u) > 0.1) {
        if (u_o > 0.1)
            _Dim(x_h, y_P, x_h, y_T, -2);
        if (u_u > 0.1)
            _Dim(x_h, y_B, x_h, y_P + l_p, 2);
        // A negative overhang means that the plate ends inside the beam. The set-back and the
        // plate's length then go on a separate chain, because they overlap the beam's height at
        // x_h.
        if (u_o < -0.1 || u_u < -0.1) {
            double x2 = x_h + d_s;
            if (u_o < -0.1)
                _Dim(x2, y_T, x2, y_P, -2);
            _Dim(x2, y_P, x2, y_P + l_p, 0);
            if (u_u < -0.1)
                _Dim(x2, y_P + l_p, x2, y_B, 2);
        }
    }
    // Shown when the column rises above the plate: with e_1 80 and e_o 50 the piece is 30 long.
    if (v->column && v->e_1 > v->e_o + 0.001 && u_o >= -0.1)
        _Dim(x_h, y_P + v->e_o - v->e_1, x_h, y_P, -2);
    // Row numbers beside the plate, each at its own row's level.
    double x_n = x_S - v->b_p / 2 - v->g, y = y_P + v->e_o;
    for (int k = 0; k < n; k++) {
        // A row without bolts is not printed but still counts, both for the level and for the
        // numbers of the rows after it.
        bool numbered = S->bolts_in_row[k] > 0;
        if (numbered)
            Print_Aligned_Text(x_n, y, 4, 4, "%d", k + 1);
        if (k + 1 < n) {
            // A distance of zero after a numbered row ends the numbering, as the next number would
            // be printed on top of this one.
            if (numbered && p[k] < 0.001)
                break;
            y += p[k];
        }
    }
}

} // namespace

// Draws the view of one side from back to front: column, connection parts, profile, then the
// bolts, cleats and ribs that lie over it, and the dimensions last. The order matters because
// filled areas cover what was drawn before them.
void _Draw_Section_View(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    if (d->cs == CONNECTION_COVER_PLATES)
        return; // the splice's own sections stand there
    if ((ref->s == 0 && !(geo->b_A > 0.0)) || (ref->s == 1 && !(geo->b_B > 0.0)))
        return; // no room kept for this section
    Section v;
    // v holds no usable values until this succeeds, so on failure the side is skipped without
    // drawing anything.
    if (!_Set_Up(geo, ref->s, &v))
        return;
    _Heading_And_Column(geo, &v);
    _Connection_Parts(geo, &v);
    _Profile(geo, &v);
    if (d->cs == CONNECTION_END_PLATE && v.frame_corner)
        _Frame_Corner_End_Plate(geo, &v);
    // The two flag values stand for the two cleats: 4 is placed at the beam's top edge, 12 at its
    // bottom edge.
    if (d->cs == CONNECTION_FLANGE_CLEATS) {
        // The angles at both flanges, seen along the beam.
        for (int flags : {4, 12})
            Draw_Sketch_Section_Detail(Joint_Drawing_Style[3].slot,
                                       Joint_Drawing_Style[3].fill_pattern, &geo->joint->geometry,
                                       v.x_S, flags == 4 ? v.y_T : v.y_B, geo->r, ref->s, nullptr,
                                       flags);
    }
    if (v.ribs)
        _Ribs(geo, &v);
    // Dimensions and row numbers go on a layer of their own, apart from the steel parts.
    _Layer(geo, 2, 0);
    _Dimensions(geo, &v);
    Set_Sketch_Colour(0);
}
