// Views under the elevation: for the one beam side drawn alone, the large joint details
// side by side at the list's left margin, and beside them the end-plate splice of a welded
// side whose beam is spliced by end plates.
#include <algorithm>
#include <cmath>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_internal.h"
#include "fastener/fastener.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/graphic_value.h"
#include "oli/lines.h"
#include "oli/list_file.h"
#include "oli/paragraph.h"
#include "oli/plot_file.h"
#include "oli/result_marks.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "platform/ruvogrft.h"
#include "profile/profile_defaults.h"
#include "profile/profile_sketch.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Half_Pi = 1.5707963267948966;
// Turns the throat of a right-angled fillet weld into its leg: a throat of 5 mm gives a leg of
// 7.07 mm.
constexpr double Root_2 = 1.4142135623730951;

void _Dim(double x1, double y1, double x2, double y2, int code) {
    Draw_Dimension(x1, y1, x2, y2, 0.1, code);
}

// A value above 0.001 given with the fastener wins. Otherwise the entry of its bolt size is taken
// from the table, which must hold BOLT_SIZE_COUNT entries. An index outside the table gives 0, so
// a caller gets a zero radius and not a read past the end.
double _Measure(double own, const double *table, const Fastener *f) {
    if (own > 0.001)
        return own;
    if (f->size_index < 0 || f->size_index >= BOLT_SIZE_COUNT)
        return 0.0;
    return table[f->size_index];
}

// The strip from (x1, y1) to (x2, y2) is the weld seen along its length, and the section symbol
// for throat a goes to (mx, my). The corners may come in either order, unlike in _Detail_Weld,
// which needs x2 beyond x1.
void _Weld(double x1, double y1, double x2, double y2, double mx, double my, double a, int code,
           double r) {
    // Written as a negated comparison so that a NaN coordinate ends here too, along with strips of
    // no width or no height.
    if (!(std::fabs(x2 - x1) > 0.0) || !(std::fabs(y2 - y1) > 0.0))
        return;
    Draw_Sketch_Rectangle(x1, y1, x2, y2, 2, Joint_Drawing_Style[2].fill_pattern, 1, 2);
    Draw_Fillet_Weld_Section(mx, my, a, code, r, -1, 1, 0);
}

// The measures shared by the frame calculation and the drawing of the "Details" view.
// _Set_Details_View fills them in model mm with y counted from the view's lower edge; r alone
// stays 0 until _Draw_Details_View knows its scale.
struct Details_View {
    // A copy and not a pointer, because a corner's profile is stretched for the inclined cut and
    // the joint's own record must keep its sizes.
    Profile_Record Q;
    double x_c, y_0, y_t, h, t_w, t_1, b_2, t_2, r_1, r_2;
    double a_b, a_v, c_b, e_1, a_1, a_w, a_2, B, gamma, r;
    double t_pp, o_t; // the plate under the beam (negative), the reach above it
    bool ribs;
};

// Like _Weld, but a strip whose x2 is not beyond x1 is dropped, so a piece that turns out negative
// because the web and its roots take up the flange draws nothing. With twice set, the section
// symbol is that of a weld on both faces.
void _Detail_Weld(double x1, double y1, double x2, double y2, double mx, double my, double a,
                  int code, double r, bool twice) {
    if (!(x2 - x1 > 0.0) || !(std::fabs(y2 - y1) > 0.0))
        return;
    Draw_Sketch_Rectangle(x1, y1, x2, y2, 2, Joint_Drawing_Style[2].fill_pattern, 1, 2);
    if (twice)
        Draw_Double_Fillet_Weld_Section(mx, my, a, code, r, -1, 1, 0);
    else
        Draw_Fillet_Weld_Section(mx, my, a, code, r, -1, 1, 0);
}

// A haunch on both faces of the supporting profile (F32): the haunches as tees standing on
// its flanges, their flange welds where the tees' flanges meet the profile, and the webs'
// welds beside both haunch webs and the profile's web.
void _Haunch_On_Support(const Beam_Side_Data *S, const Details_View *v) {
    const Beam_Member_Data *m = &S->member;
    double x_c = v->x_c, y_0 = v->y_0, y_t = v->y_t, r = v->r;
    double L_v = m->L_v, t_wv = m->t_w_v, b_fv = m->b_f_v, t_fv = m->t_f_v;
    // The room in the corner between the haunch's web and flange: the root radius of a rolled
    // haunch, or the leg of the web's own fillet weld in a welded one. The flange welds and the
    // web welds below stop short by this much.
    double n_v = m->rolled_haunch ? m->r_v : Root_2 * m->a_v;
    double sa = std::sin(v->a_v), ca2 = std::cos(v->a_v / 2);
    if (!_Divisor_Ok(sa) || !_Divisor_Ok(ca2))
        return; // a haunch flat against the beam has no flange to weld
    // The haunch flange meets the support at the angle a_v, so its cut is thicker than the plate:
    // 10 mm at 30 degrees measures 10 / 0.5 = 20 mm.
    double t_s = t_fv / sa;
    // One entry for each haunch. y_base is the inner face of its flange and dir points from there
    // towards the beam, so one loop serves both mirrored halves. With y_0 = 200, L_v = 150, t_s =
    // 20 and h = 300 the bases are 70 and 630. An entered weld length takes the place of the
    // flange width.
    struct Flange {
        double a, width, y_base, dir;
        int left, right, sym_left, sym_right;
    } flanges[2] = {{v->a_1, S->top_weld.l_w >= 0.001 ? S->top_weld.l_w : b_fv, y_0 - L_v + t_s,
                     1.0, 2, 3, 2, 3},
                    {v->a_2, S->bottom_weld.l_w >= 0.001 ? S->bottom_weld.l_w : b_fv,
                     y_0 + v->h + L_v - t_s, -1.0, 1, 0, 1, 0}};
    for (const Flange &f : flanges) {
        if (!(f.a > 0.1))
            continue;
        // The leg follows from the throat over half the haunch angle: a throat of 5 mm at 60
        // degrees gives 5 / cos 30 = 5.77 mm.
        double l = f.a / ca2, y1 = f.y_base, y2 = f.y_base + f.dir * l;
        double lo = std::min(y1, y2), hi = std::max(y1, y2);
        double xl = x_c - f.width / 2, xr = x_c - t_wv / 2 - n_v;
        if (xr > xl)
            _Detail_Weld(xl, lo, xr, hi, (xl + xr) / 2, y2, f.a, f.left, r, false);
        xl = x_c + t_wv / 2 + n_v;
        xr = x_c + f.width / 2;
        if (xr > xl)
            _Detail_Weld(xl, lo, xr, hi, (xl + xr) / 2, y2, f.a, f.right, r, false);
        // A rolled haunch has a root radius here, so the corner welds between web and flange
        // belong to the welded haunch alone.
        if (!m->rolled_haunch) {
            Draw_Sketch_Symbol(x_c - t_wv / 2, f.y_base, n_v, f.sym_left, 2, 1, 0);
            Draw_Sketch_Symbol(x_c + t_wv / 2, f.y_base, n_v, f.sym_right, 2, 1, 0);
        }
    }
    if (v->a_w > 0.001) {
        // c is what remains of the haunch web for its weld after the flange, the corner and one
        // weld leg next to the profile. L_v = 150, t_s = 20, n_v = 8 and l = 7 leave 115, which
        // for y_0 = 200 runs from 78 to 193. A short haunch can leave nothing, hence the test that
        // follows.
        double l = Root_2 * v->a_w, c = L_v - t_s - n_v - l;
        if (c > 0.0) {
            // Beside both haunch webs, on either side of the profile.
            double ys[2][2] = {{y_0 - c - l, y_0 - l}, {y_t + l, y_t + l + c}};
            for (int i = 0; i < 2; i++) {
                double y1 = ys[i][0], y2 = ys[i][1];
                // The left strip carries the section symbol for both sides of the web, so the
                // right one is a bare rectangle.
                _Detail_Weld(x_c - t_wv / 2 - l, y1, x_c - t_wv / 2, y2, x_c - t_wv / 2 - l,
                             (y1 + y2) / 2, v->a_w, i == 0 ? 2 : 1, r, true);
                Draw_Sketch_Rectangle(x_c + t_wv / 2, y1, x_c + t_wv / 2 + l, y2, 2,
                                      Joint_Drawing_Style[2].fill_pattern, 1, 2);
            }
        }
        // The weld on the profile's web runs between the two roots, where the web is flat; a
        // profile without such a stretch gets none.
        double y1 = y_0 + v->t_1 + v->r_1, y2 = y_t - v->t_2 - v->r_2;
        if (y2 > y1) {
            _Detail_Weld(x_c - v->t_w / 2 - l, y1, x_c - v->t_w / 2, y2, x_c - v->t_w / 2 - l,
                         (y1 + y2) / 2, v->a_w, 1, r, true);
            Draw_Sketch_Rectangle(x_c + v->t_w / 2, y1, x_c + v->t_w / 2 + l, y2, 2,
                                  Joint_Drawing_Style[2].fill_pattern, 1, 2);
        }
    }
    // The haunch has no profile record of its own, so a tee is started from a standard one and
    // given the haunch's sizes. The flange takes the oblique thickness t_s, to agree with the
    // faces the welds above were placed on.
    Profile_Record tee;
    Init_Profile_T100(&tee);
    tee.h = L_v;
    tee.t_w = t_wv;
    tee.b_fo = tee.b_fu = b_fv;
    tee.t_fo = tee.t_fu = t_s;
    tee.rolled = m->rolled_haunch;
    tee.r = m->r_v;
    tee.a_o = tee.a_u = m->a_v;
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    request.x0 = x_c;
    request.y0 = y_0 - L_v;
    request.scale = r;
    request.fill_slot = Joint_Drawing_Style[6].slot;
    request.outline_pen = 2;
    request.outline_slot = 0;
    request.profile = &tee;
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
    request.y0 = y_0 + m->profile.h + L_v;
    request.flip_y = 1;
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
}

// Welds of the beam on the supporting profile and the ribs.
void _Details_Welds(const Drawing_Geometry *geo, const Beam_Side_Data *S, const Details_View *v,
                    bool ribs) {
    const Beam_Member_Data *m = &S->member;
    // False for F22 and F32 even when the beam has a haunch. For F32 the haunches are drawn by
    // _Haunch_On_Support instead, and for F22 the weld lengths fall back on the beam's own
    // flanges.
    bool haunch = m->haunched && !geo->F22 && !geo->F32, haunch2 = haunch && m->double_sided_haunch;
    double x_c = v->x_c, y_0 = v->y_0, y_t = v->y_t, r = v->r;
    double n_v = m->rolled_haunch ? m->r_v : Root_2 * m->a_v;
    if (geo->F32 && m->haunched) {
        _Haunch_On_Support(S, v);
    } else if (geo->kind != JOINT_KIND_BEAM_SPLICE) {
        double b_1 = haunch ? m->b_f_v : m->profile.b_fo;
        double b_2 = haunch2 ? m->b_f_v : m->profile.b_fu;
        // A weld can be no longer than the narrower of the two flanges it joins: a beam flange of
        // 200 on a column flange of 180 gives 180. A haunch on a welded beam keeps its full flange
        // width.
        if (!haunch || m->profile.rolled) {
            b_1 = std::min(b_1, geo->g->column.profile.b_fo);
            b_2 = std::min(b_2, geo->g->column.profile.b_fo);
        }
        Weld_Scheme w{};
        w.x_c = x_c;
        w.y_0 = y_0;
        w.y_t = y_t;
        w.r = r;
        w.h = v->h;
        w.t_1 = v->t_1;
        w.t_2 = v->t_2;
        w.t_w = v->t_w;
        w.r_1 = v->r_1;
        w.r_2 = v->r_2;
        w.a_1 = v->a_1;
        w.a_2 = v->a_2;
        w.a_w = v->a_w;
        w.a_b = v->a_b;
        w.a_v = v->a_v;
        w.gamma = v->gamma;
        w.F23 = geo->F23;
        w.haunch = haunch;
        w.haunch2 = haunch2;
        w.weld_size = m->profile.rolled != 0;
        w.t_wv = m->t_w_v;
        w.t_fv = m->t_f_v;
        w.n_v = n_v;
        w.h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
        w.H_s = Calc_Inclined_Section_Height(S);
        w.T_2 = _Divisor_Ok(v->c_b) ? m->profile.t_fu / v->c_b : 0.0;
        // An entered length of at least 0.001 goes before the flange width. The web has no such
        // substitute here and passes on 0 when nothing was entered.
        w.W_1 = S->top_weld.l_w >= 0.001 ? S->top_weld.l_w : b_1;
        w.W_2 = S->bottom_weld.l_w >= 0.001 ? S->bottom_weld.l_w : b_2;
        w.L_w = S->web_weld.l_w >= 0.001 ? S->web_weld.l_w : 0.0;
        w.labels = true;
        w.outer_1_off = geo->F31 || geo->F21 || geo->F22;
        w.outer_2_off = geo->F21;
        w.e_1 = v->e_1;
        w.room_1 = w.room_2 = 1e300;
        // A haunch on both sides of the beam seen from a frame corner's column.
        w.web_haunch2 = m->haunched && m->double_sided_haunch && !haunch;
        _Draw_Weld_Scheme(&w);
    }
    if (!ribs)
        return;
    double t_r = S->rib_plate.t, l_r = S->rib_plate.l, a_r = S->a_R, w = Root_2 * a_r;
    // A rib stands on the flange face at y and grows in the direction dir, away from the beam;
    // left and right are the symbol codes for its two sides.
    struct Rib {
        double y, dir, a_flange;
        int left, right;
    } at[2] = {{y_0, -1.0, v->a_1, 1, 0}, {y_t, 1.0, v->a_2, 2, 3}};
    // The rib at the first flange stands where the view keeps room for it beyond that flange.
    bool first = geo->kind == JOINT_KIND_BEAM_TO_COLUMN || geo->F22 || geo->F32;
    for (const Rib &rb : at) {
        if (rb.dir < 0 && !first)
            continue;
        // The rib's weld strips begin this far from the flange. Without an entered value of at
        // least 0.1 it is one and a half legs of the flange weld, so a throat of 5 mm gives 1.5 *
        // 1.414 * 5 = 10.6 mm.
        double c_r = S->c_R >= 0.1 ? S->c_R : 1.5 * Root_2 * rb.a_flange;
        Draw_Sketch_Rectangle(x_c - t_r / 2, rb.y, x_c + t_r / 2, rb.y + rb.dir * l_r,
                              Joint_Drawing_Style[4].slot, Joint_Drawing_Style[4].fill_pattern, 2,
                              0);
        if (a_r > 0.1) {
            Draw_Sketch_Symbol(x_c - t_r / 2, rb.y, w, rb.left, 2, 1, 0);
            Draw_Sketch_Symbol(x_c + t_r / 2, rb.y, w, rb.right, 2, 1, 0);
            Draw_Double_Fillet_Weld_Section(x_c + t_r / 2, rb.y + rb.dir * 0.7 * a_r, a_r, rb.left,
                                            r, -1, 1, 0);
            // A rib no longer than that distance has no length left for strips and keeps just the
            // welds at the flange.
            if (l_r > c_r) {
                double y1 = rb.y + rb.dir * c_r, y2 = rb.y + rb.dir * l_r;
                Draw_Sketch_Rectangle(x_c - t_r / 2 - w, y1, x_c - t_r / 2, y2, 2,
                                      Joint_Drawing_Style[2].fill_pattern, 1, 2);
                Draw_Sketch_Rectangle(x_c + t_r / 2, y1, x_c + t_r / 2 + w, y2, 2,
                                      Joint_Drawing_Style[2].fill_pattern, 1, 2);
                double y_m = (y1 + y2) / 2; // each strip's section at its outer edge
                Draw_Fillet_Weld_Section(x_c - t_r / 2 - w, y_m, a_r, rb.left, r, -1, 1, 0);
                Draw_Fillet_Weld_Section(x_c + t_r / 2 + w, y_m, a_r, rb.right, r, -1, 1, 0);
            }
        }
    }
}

// The "Details" view's measures for a welded side: the supporting profile with the beam's
// welds, its width W and height H (model mm). False when the side gets no such view.
bool _Set_Details_View(const Drawing_Geometry *geo, int s, Details_View &v, double *W_out,
                       double *H_out) {
    const Beam_Side_Data *S = &geo->g->side[s];
    const Beam_Member_Data *m = &S->member;
    // A welded splice or F23 connection whose gap exceeds 0.1 mm gets no "Details" view. Nothing
    // has been written to v at this point, and the width and height are written on success alone.
    bool Fk = (geo->kind == JOINT_KIND_BEAM_SPLICE || geo->F23) &&
              S->connection_type == CONNECTION_WELDED && geo->gap > 0.1;
    if (S->connection_type != CONNECTION_WELDED || Fk)
        return false;
    v = Details_View{};
    v.a_b = m->inclined ? m->alpha_b * 0.017453292519943295 : 0.0;
    v.c_b = std::cos(v.a_b);
    // Without a haunch the angle a_v falls back on the beam's inclination, which itself is 0 for a
    // beam not marked as inclined.
    v.a_v = m->haunched ? m->alpha_v * 0.017453292519943295 : v.a_b;
    v.gamma = geo->F23 ? geo->side[s].a_d : 0.0; // no column option in the record: no column angle
    v.e_1 = S->e_1_column;
    v.a_1 = S->top_weld.a;
    v.a_w = S->web_weld.a;
    v.a_2 = S->bottom_weld.a;
    bool corner = geo->F22 || geo->F32;
    if (corner) {
        if (!_Divisor_Ok(v.c_b))
            return false;
        // At a corner the support is the column, cut along the inclined beam. Its depth and flange
        // thicknesses grow by 1 / cos: a depth of 300 at 20 degrees becomes 319. The web thickness
        // and the flange widths lie across the slope and stay as they are.
        v.Q = geo->g->column.profile;
        v.Q.h /= v.c_b;
        v.Q.t_fo /= v.c_b;
        v.Q.t_fu /= v.c_b;
    } else {
        v.Q = m->joint_profile.h > 0.1 ? m->joint_profile : m->profile;
    }
    const Profile_Record *Q = &v.Q;
    v.h = Q->h;
    v.t_w = Q->t_w;
    v.t_1 = Q->t_fo;
    v.b_2 = Q->b_fu;
    v.t_2 = Q->t_fu;
    v.r_1 = Q->rolled ? Q->r : Root_2 * Q->a_o;
    v.r_2 = Q->rolled ? Q->r : Root_2 * Q->a_u;
    bool kind_1 = geo->kind == JOINT_KIND_BEAM_SPLICE;
    // B is the width of the band behind the profile: the beam's flange at a corner, the column's
    // flange elsewhere. A splice has no such member, and the 0 makes _Draw_Details_View leave out
    // the band and its dimensions.
    double B = corner ? m->profile.b_fu : (kind_1 ? 0.0 : geo->g->column.profile.b_fo);
    double t_pp = 0.0;
    // The plate thickness is taken along the inclined cut and kept negative, so that subtracting
    // t_pp further on adds the plate: 20 mm without inclination is stored as -20.
    if (geo->F21) {
        int count = 0;
        Steel_Plate plate{};
        Get_Joint_Side_Plate_A(geo->g, s, 0, &count, nullptr, nullptr, nullptr, &plate);
        if (count > 0 && plate.t > 0.1 && _Divisor_Ok(v.c_b))
            t_pp = -plate.t / v.c_b;
    }
    double o_b, o_t;
    if (geo->F22) {
        o_b = 0.0;
        o_t = B / 4;
    } else if (geo->F32) {
        // With haunches on both faces the view has to reach past each of them, by L_v and a tenth
        // of the width.
        o_b = o_t = std::max(0.1 * B + (m->haunched ? m->L_v : 0.0), 0.0);
    } else if (kind_1) {
        o_b = o_t = 0.0;
    } else {
        o_t = B / 4;
        // An entered end distance counts from the plate, whose thickness comes on top: 30 with a
        // 20 mm plate gives 30 - (-20) = 50. Without one, an F21 joint ends at the profile and the
        // others go on for a quarter of the width.
        o_b = v.e_1 > 0.001 ? v.e_1 - t_pp : (geo->F21 ? 0.0 : B / 4);
    }
    bool ribs = !geo->F22 && !geo->F23 && S->rib && !m->inclined && !m->haunched;
    if (ribs) {
        // Ribs must fit inside the view: with B = 200 and a rib of 100 the reach becomes at least
        // 120. The condition for widening o_b must agree with the one in _Details_Welds that
        // decides whether the rib at the first flange is drawn.
        o_t = std::max(o_t, 0.1 * B + S->rib_plate.l);
        if (geo->kind == JOINT_KIND_BEAM_TO_COLUMN || corner)
            o_b = std::max(o_b, 0.1 * B + S->rib_plate.l);
    }
    // For a splice with weld_sides equal to 1 the flange and web thicknesses take the place of the
    // weld throats.
    if (kind_1 && S->weld_sides == 1) {
        v.a_2 = v.t_2;
        v.a_w = v.t_w;
        v.a_1 = v.t_1;
    }
    const double W = std::max(B, v.b_2), H = o_b + v.h + o_t;
    // A view under 1 mm either way has no usable scale. The finite test is needed because a NaN
    // height would pass the comparison with 1.
    if (W < 1.0 || H < 1.0 || !std::isfinite(H))
        return false;
    v.B = B;
    // y runs from 0 through the reach o_b, the profile and the reach o_t up to H: reaches of 50
    // around a depth of 300 put the profile between 50 and 350 in a height of 400.
    v.y_0 = o_b;
    v.y_t = o_b + v.h;
    v.x_c = W / 2;
    v.t_pp = t_pp;
    v.o_t = o_t;
    v.ribs = ribs;
    *W_out = W;
    *H_out = H;
    return true;
}

// The "Details" view's frame at r_g (0: at a scale of its own): the chains across in two
// rows above it, those along it in two rows to its right. False when it is not drawn.
bool _Details_Frame(const Drawing_Geometry *geo, int s, double r_g, Details_View &v, double *W,
                    double *H, View_Frame *frame) {
    if (!_Set_Details_View(geo, s, v, W, H))
        return false;
    // k is the cm of paper for one mm of the model and r_g its inverse, so r_g = 100 gives k =
    // 0.01. Without r_g the scale is chosen from the view's size. A k that is not positive is
    // refused before it is divided by.
    double k = r_g > 0.0 ? 1.0 / r_g : Choose_Drawing_Scale(*W, *H, 3.333333333333333, 9.0, 1);
    if (!(k > 0.0))
        return false;
    *frame = View_Frame_Around(*W, *H, 1.0 / k, k, 1.6, 1.6, 0.0);
    return true;
}

// The "Details" view of a welded side at r_g (0: at a scale of its own).
void _Draw_Details_View(const Drawing_Geometry *geo, int s, double r_g) {
    FILE *stream = geo->stream;
    Details_View v;
    double W = 0.0, H = 0.0;
    View_Frame frame;
    // The frame comes from the same function that _Views_From_The_Margin measures with, so the
    // width reserved for the views beside this one fits what is drawn here.
    if (!stream || !_Details_Frame(geo, s, r_g, v, &W, &H, &frame))
        return;
    const double k = frame.k, r = frame.r;
    v.r = r;
    const Beam_Side_Data *S = &geo->g->side[s];
    const Profile_Record *Q = &v.Q;
    const double B = v.B, t_pp = v.t_pp, o_t = v.o_t;
    const bool ribs = v.ribs;
    Set_Sketch_Colour(0);
    // The height is turned into cm before the request: 500 mm at k = 0.01 needs 5 cm, and 3 cm are
    // added for what stands around the picture. The request precedes the heading, so that it
    // covers heading and picture together.
    OLI_reserveSpaceCM(stream, (float)(H * k + 3.0));
    Write_Oli_Text(stream, "%sDetails", Oli_Line_Prefix);
    if (geo->F22)
        Write_Oli_Text(stream, " \xceS(Schnitt B-B)");
    else
        Write_Oli_Text(stream, " \xceS(Schnitt %s)",
                       s == 1 && geo->sides == JOINT_SIDE_BOTH ? "B - B" : "A - A");
    Write_Oli_Text(stream, "\n");
    Close_Oli_Paragraph(stream);
    // Slot 1 now holds the line below the heading. _Draw_End_Plate_Splice_View goes back to slot 1
    // to stand beside the views at the margin.
    Store_List_Y_Position(stream, 1);
    Open_Graphic_Block(stream, frame.x1, frame.y1, frame.x2, frame.y2, k, k, 0.0, nullptr);
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
    _Begin_Block_Records();
    // r is the model length of one cm of paper, so the rows of dimensions stand 0.6 cm apart at
    // whatever scale the view has; both fit in the 1.6 cm that _Details_Frame keeps free.
    double x_c = v.x_c, d = 0.6 * r, y_1 = H + d, b_2 = v.b_2;
    if (B > 0.001) {
        // The narrower width is nested in the wider one so that the chain runs from edge to edge.
        // B = 300 over a flange of 200 reads 50, 200, 50, with the 300 in the second row.
        if (B > b_2 - 0.001) {
            _Dim(x_c - b_2 / 2, y_1, x_c - B / 2, y_1, 2);
            _Dim(x_c + b_2 / 2, y_1, x_c - b_2 / 2, y_1, 0);
            _Dim(x_c + B / 2, y_1, x_c + b_2 / 2, y_1, -2);
        } else {
            _Dim(x_c - B / 2, y_1, x_c - b_2 / 2, y_1, 2);
            _Dim(x_c + B / 2, y_1, x_c - B / 2, y_1, 0);
            _Dim(x_c + b_2 / 2, y_1, x_c + B / 2, y_1, -2);
        }
        _Dim(x_c + B / 2, y_1 + d, x_c - B / 2, y_1 + d, 0);
    } else {
        _Dim(x_c + b_2 / 2, y_1, x_c - b_2 / 2, y_1, 0);
    }
    double x_1 = W + d;
    // The chain splits the depth into flange, clear height and flange: 300 with flanges of 15
    // reads 15, 270, 15.
    _Dim(x_1, v.y_0, x_1, v.y_0 + v.t_1, -2);
    _Dim(x_1, v.y_0 + v.t_1, x_1, v.y_t - v.t_2, 0);
    _Dim(x_1, v.y_t - v.t_2, x_1, v.y_t, 2);
    _Dim(x_1 + d, v.y_0, x_1 + d, v.y_t, 0); // the zero-length dimension after it is left out
    if (B > 0.001) {
        // For F21 the band begins on the far side of the end plate. As t_pp is negative, y_0 = 50
        // with a 20 mm plate gives 70. Without F21, t_pp is 0 and the band starts at the view's
        // edge.
        double y_s = (geo->F21 ? v.y_0 : 0.0) - t_pp, y_e = v.y_t + o_t;
        double x[4] = {x_c - B / 2, x_c + B / 2, x_c + B / 2, x_c - B / 2};
        double y[4] = {y_s, y_s, y_e, y_e};
        int slot = Joint_Drawing_Style[6].slot;
        Set_Sketch_Colour(slot);
        Set_Fill_Pattern(slot != 0 ? Joint_Drawing_Style[6].fill_pattern : 0);
        Draw_Filled_Polygon(4, x, y);
        Draw_Sketch_Line(x_c + B / 2, y_s, x_c + B / 2, y_e, 0, 2);
        Draw_Sketch_Line(x_c - B / 2, y_s, x_c - B / 2, y_e, 0, 2);
        // A closing line is drawn at y_s just where the member ends there or an end distance is
        // given. Otherwise the band stays open, as it is at y_e, to show that the member goes on.
        if (geo->F31 || geo->F32 || geo->F21 || geo->F22 || v.e_1 > 0.1)
            Draw_Sketch_Line(x_c - B / 2, y_s, x_c + B / 2, y_s, 0, 2);
    }
    // Found with the same call and tests as in _Set_Details_View, so the plate fills exactly the
    // strip between y_0 and the start of the band.
    if (geo->F21) {
        int count = 0;
        Steel_Plate plate{};
        Get_Joint_Side_Plate_A(geo->g, s, 0, &count, nullptr, nullptr, nullptr, &plate);
        if (count > 0 && plate.t > 0.1 && _Divisor_Ok(v.c_b))
            Draw_Sketch_Rectangle(x_c - plate.b / 2, v.y_0, x_c + plate.b / 2,
                                  v.y_0 + plate.t / v.c_b, Joint_Drawing_Style[5].slot,
                                  Joint_Drawing_Style[5].fill_pattern, 2, 0);
    }
    _Details_Welds(geo, S, &v, ribs);
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    request.x0 = x_c;
    request.y0 = v.y_0;
    request.scale = r;
    request.fill_slot = Joint_Drawing_Style[6].slot;
    request.outline_pen = 2;
    request.outline_slot = 0;
    request.profile = Q;
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
    Set_Sketch_Colour(0);
    _Dim(x_c + v.t_w / 2, v.y_0 + 0.75 * v.h, x_c - v.t_w / 2, v.y_0 + 0.75 * v.h, -2);
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
    Set_List_Margins_CM(stream, 1, 0, 0);
    Set_List_Y_Position_CM(stream, 4, 0);
    Set_List_Y_Position_CM(stream, 1, -0.5f);
}

// The end-plate splice view's measures (model mm); false when the side has none.
bool _End_Plate_Splice_Extent(const Drawing_Geometry *geo, int s, double *W, double *H) {
    const Beam_Side_Data *S = &geo->g->side[s];
    const Beam_Member_Data *m = &S->member;
    if (!geo->F21 || S->connection_type != CONNECTION_WELDED || !m->end_plate_splice)
        return false;
    // The beam and the column flange compete for the width, and a quarter of the column flange is
    // added to the height: a depth of 300 with a flange of 200 gives 350.
    const double b_c = geo->g->column.profile.b_fo;
    *W = std::max(m->profile.b_fu, b_c);
    *H = m->profile.h + 0.25 * b_c;
    return *W >= 1.0 && *H >= 1.0;
}

// The end-plate splice view's frame at r_g (0: at a scale of its own), beside the views at
// left: the plate's chains in two rows above it and to its right. False when there is none.
bool _End_Plate_Splice_Frame(const Drawing_Geometry *geo, int s, double r_g, double left, double *W,
                             double *H, View_Frame *frame) {
    if (!_End_Plate_Splice_Extent(geo, s, W, H))
        return false;
    double f = r_g > 0.0 ? 1.0 / r_g : Choose_Drawing_Scale(*W, *H, 3.333333333333333, 9.0, 1);
    if (!(f > 0.0))
        return false;
    *frame = View_Frame_Around(*W, *H, 1.0 / f, f, 1.6, 1.6, 0.0);
    // Moved after the frame is built, since View_Frame_Around is given no place beside other
    // views. left is the reach of the views at the margin in cm.
    frame->left = left;
    return true;
}

} // namespace

// The splice's end plate face on with its four bolts, the beam profile and its welds.
void _Draw_End_Plate_Splice_View(const Drawing_Geometry *geo, int s, double r_g, double used) {
    FILE *stream = geo->stream;
    const Beam_Side_Data *S = &geo->g->side[s];
    const Beam_Member_Data *m = &S->member;
    if (!stream || !geo->F21 || S->connection_type != CONNECTION_WELDED || !m->end_plate_splice)
        return;
    // This function can be called from outside the file, so it prepares the palette and the style
    // table itself before it reads Joint_Drawing_Style.
    Init_Sketch_Palette();
    Fill_Joint_Drawing_Style();
    // Goes back to the height stored for the views at the margin and moves the left margin by the
    // width they use, which puts the splice beside them and not below. The margin is set back to 0
    // after the drawing.
    Restore_List_Y_Position(stream, 1);
    Set_List_Margins_CM(stream, 1, (float)used, 0);
    const Profile_Record *P = &m->profile;
    double h = P->h, t_w = P->t_w, b_1 = P->b_fo, t_1 = P->t_fo, b_2 = P->b_fu, t_2 = P->t_fu;
    double b_p = m->splice_plate.b, h_p = m->splice_plate.l;
    double e = m->splice_e_2, e_1 = m->splice_e_o, p = m->splice_p;
    const double b_c = geo->g->column.profile.b_fo;
    double W = 0.0, H = 0.0;
    View_Frame frame;
    if (!_End_Plate_Splice_Frame(geo, s, r_g, used, &W, &H, &frame))
        return;
    const double f = frame.k, r = frame.r;
    Open_Graphic_Block(stream, frame.x1, frame.y1, frame.x2, frame.y2, f, f, 0.0, nullptr);
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
    FILE *block = Plot_Writer->block;
    _Begin_Block_Records();
    // The plate is centred on the beam and its chain is measured from its left edge: b_p = 200
    // with e = 40 reads 40, 120, 40.
    double x_c = W / 2, x_p = x_c - b_p / 2;
    double y_1 = h_p + 0.6 * r;
    _Dim(x_p + e, y_1, x_p, y_1, 2);
    _Dim(x_p + b_p - e, y_1, x_p + e, y_1, 0);
    _Dim(x_p + b_p, y_1, x_p + b_p - e, y_1, -2);
    _Dim(x_p + b_p, y_1 + 0.6 * r, x_p, y_1 + 0.6 * r, 0);
    double x_1 = W + 0.6 * r;
    // The last piece is whatever remains of the plate: h_p = 340, e_1 = 60 and p = 200 leave 80.
    _Dim(x_1, 0, x_1, e_1, -2);
    _Dim(x_1, e_1, x_1, e_1 + p, 0);
    _Dim(x_1, e_1 + p, x_1, h_p, 2);
    _Dim(x_1 + 0.6 * r, 0, x_1 + 0.6 * r, h_p, -2);
    double x[4] = {x_c - b_p / 2, x_c + b_p / 2, x_c + b_p / 2, x_c - b_p / 2};
    double y[4] = {0, 0, h_p, h_p};
    Set_Sketch_Colour(Joint_Drawing_Style[3].slot);
    Set_Fill_Pattern(Joint_Drawing_Style[3].fill_pattern);
    Draw_Filled_Polygon(4, x, y);
    for (int i = 0; i < 4; i++)
        Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], 0, 1);
    const Fastener *fa = &S->fastener;
    const Bolt_Size_Tables &t = Bolt_Size_Table;
    // _Measure returns diameters, hence the halving. r_d stays 0 unless the fastener has two
    // washers.
    double r_d = fa->washers == 2 ? _Measure(fa->d, t.d, fa) / 2 : 0.0;
    double r_e = _Measure(fa->d_e, t.d_e, fa) / 2, r_w = _Measure(fa->d_p, t.d_p, fa) / 2;
    // Two columns at the edge distance e from either side of the plate, crossed with two rows p
    // apart, give the four bolts.
    for (double bx : {x_c + e - b_p / 2, x_c + b_p / 2 - e})
        for (double by : {e_1, e_1 + p})
            Draw_Bolt_Symbol(bx, by, r_d, r_e, r_w, Joint_Drawing_Style[2].slot,
                             Joint_Drawing_Style[2].fill_pattern, 0, 1);
    double a_b = m->inclined ? m->alpha_b * 0.017453292519943295 : 0.0;
    double r_1 = P->rolled ? P->r : Root_2 * P->a_o, r_2 = P->rolled ? P->r : Root_2 * P->a_u;
    double w_1 = S->top_weld.l_w >= 0.001 ? S->top_weld.l_w : std::min(b_1, b_c);
    double w_2 = S->bottom_weld.l_w >= 0.001 ? S->bottom_weld.l_w : std::min(b_2, b_c);
    double a_1 = S->top_weld.a, a_w = S->web_weld.a, a_2 = S->bottom_weld.a;
    // The flange meets the plate at 90 degrees less or plus the beam's inclination, and half that
    // angle links throat and leg. Without inclination both cosines are 0.707 and a throat of 5
    // gives 7.07. At 10 degrees the legs become 5 / cos 40 = 6.53 and 5 / cos 50 = 7.78.
    double c_minus = std::cos((Half_Pi - a_b) / 2), c_plus = std::cos((a_b + Half_Pi) / 2);
    if (a_1 > 0.1 && _Divisor_Ok(c_minus)) {
        double l_1 = a_1 / c_minus, e_1c = S->e_1_column;
        if (e_1c > 0.1 && e_1c + 0.001 < l_1)
            _Weld(x_c - w_1 / 2, -l_1, x_c + w_1 / 2, 0, x_c, -l_1, a_1, 0, r);
        if (t_1 > 0) {
            double xl = x_c - w_1 / 2, xr = x_c - t_w / 2 - r_1;
            if (xr > xl)
                _Weld(xl, t_1, xr, t_1 + l_1, (xl + xr) / 2, t_1 + l_1, a_1, 2, r);
            xl = x_c + t_w / 2 + r_1;
            xr = x_c + w_1 / 2;
            if (xr > xl)
                _Weld(xl, t_1, xr, t_1 + l_1, (xl + xr) / 2, t_1 + l_1, a_1, 3, r);
        }
    }
    // The outer weld lies in the corner opened by the inclination and the inner ones in the closed
    // corner, so each takes its own cosine, and both are tested before the divisions.
    if (a_2 > 0.1 && _Divisor_Ok(c_plus) && _Divisor_Ok(c_minus)) {
        double l_2 = a_2 / c_plus, l_2i = a_2 / c_minus;
        _Weld(x_c - w_2 / 2, h, x_c + w_2 / 2, h + l_2, x_c, h + l_2, a_2, 3, r);
        if (t_2 > 0) {
            double yi = h - t_2 - l_2i;
            double xl = x_c - w_2 / 2, xr = x_c - t_w / 2 - r_2;
            if (xr > xl)
                _Weld(xl, yi, xr, h - t_2, (xl + xr) / 2, yi, a_2, 1, r);
            xl = x_c + t_w / 2 + r_2;
            xr = x_c + w_2 / 2;
            if (xr > xl)
                _Weld(xl, yi, xr, h - t_2, (xl + xr) / 2, yi, a_2, 0, r);
        }
    }
    if (a_w > 0.001) {
        double l_w = Root_2 * a_w;
        // An entered length is used as it stands; otherwise the weld fills the web between the
        // roots. With h = 300, flanges of 15, r_1 = 10 and r_2 = 6 that is 254.
        double L_w = S->web_weld.l_w >= 0.001 ? S->web_weld.l_w : h - t_1 - t_2 - r_1 - r_2;
        // The middle of the flat part of the web, which is off the half depth when the roots
        // differ. The same numbers give 15 + (270 + 4) / 2 = 152, so the weld runs from 25 to 279.
        double y_w = t_1 + (h - t_1 - t_2 + r_1 - r_2) / 2;
        _Weld(x_c - t_w / 2 - l_w, y_w - L_w / 2, x_c - t_w / 2, y_w + L_w / 2, x_c - t_w / 2 - l_w,
              y_w, a_w, 1, r);
        _Weld(x_c + t_w / 2, y_w - L_w / 2, x_c + t_w / 2 + l_w, y_w + L_w / 2, x_c + t_w / 2 + l_w,
              y_w, a_w, 0, r);
    }
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    request.x0 = x_c;
    request.scale = r;
    request.fill_slot = Joint_Drawing_Style[6].slot;
    request.outline_pen = 2;
    request.outline_slot = 0;
    request.profile = P;
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
    Print_To_Optional_File(block, " 7 %d\n", 9);
    Set_Sketch_Colour(0);
    Print_Aligned_Text(x_c, -0.2 * r, 4, 4, "Stirnblechsto\xe1");
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
    Set_List_Margins_CM(stream, 1, 0, 0);
    Set_List_Y_Position_CM(stream, 4, 0);
    Set_List_Y_Position_CM(stream, 1, -0.5f);
}

namespace {

// What the joint details view draws of the joint's kind (its view code).
int _Details_Code(const Drawing_Geometry *geo) {
    // Tested first, so a corner with sub 2 gets its code even when F23 is set. The frames and the
    // drawing of the joint details both take their code from here, which keeps measured and drawn
    // views alike.
    if ((geo->kind == JOINT_KIND_FRAME_CORNER || geo->kind == JOINT_KIND_CORNER_HEAD) &&
        geo->sub == 2)
        return 18;
    if (geo->F23)
        return 22;
    return geo->detail == 1 ? 6 : 14;
}

// The views of a side after the elevation at r_g (0: each at a scale of its own) that stand
// from the list's margin (flange angles, "Details", joint details): their frames in the order
// written, and how far the widest reaches (cm).
int _Views_From_The_Margin(const Drawing_Geometry *geo, int s, double r_g, View_Frame *frames,
                           double *beside) {
    int count = Section_Detail_Frames(geo->g, r_g, s, 6, frames);
    Details_View v;
    double W = 0.0, H = 0.0;
    // The frame is written to the next free place and counts only on success, so a refused view is
    // overwritten by the one after it. The caller's array must have room for the views of the row.
    if (_Details_Frame(geo, s, r_g, v, &W, &H, &frames[count]))
        count++;
    count += Joint_Details_Frames(geo->g, r_g, s, _Details_Code(geo), frames + count);
    *beside = 0.0;
    for (int i = 0; i < count; i++)
        *beside = std::max(*beside, View_Frame_Reach(frames[i]));
    return count;
}

// The views of a side after the elevation at r_g (0: each at a scale of its own), each in its
// frame; the splice views beside the widest of those standing from the margin.
void _Views_Row(Drawing_Geometry *geo, int s, double r_g) {
    View_Frame frames[Row_View_Count];
    double beside = 0.0;
    // Measured before anything is drawn, because the splice views need the reach of the others for
    // their margin. The frames themselves are dropped: the drawing functions work theirs out
    // again, so both passes must be given the same side and scale.
    _Views_From_The_Margin(geo, s, r_g, frames, &beside);
    Store_List_Y_Position(geo->stream, 1); // the views of the pass start from here
    Draw_Sketch_Section_Detail(Joint_Drawing_Style[3].slot, Joint_Drawing_Style[3].fill_pattern,
                               geo->g, 0.0, 0.0, r_g, s, geo->stream, 6);
    _Draw_Details_View(geo, s, r_g);
    Draw_Sketch_Joint_Details(Joint_Drawing_Style[3].slot, Joint_Drawing_Style[3].fill_pattern,
                              geo->g, 0.0, 0.0, r_g, s, nullptr, geo->stream, _Details_Code(geo),
                              0);
    _Draw_End_Plate_Splice_View(geo, s, r_g, beside);
    _Draw_Splice_Position_Views(geo, s, beside);
}

bool _Has_Views(const Drawing_Geometry *geo, int s) {
    if (!geo->stream || geo->selection == JOINT_SIDE_BOTH || !geo->side[s].drawn)
        return false;
    int sides = geo->sides;
    // Side 0 is the right one. In a joint with both sides a side gets its views when it is the one
    // selected; in a joint with a single side that side gets them, whichever single side the
    // selection names.
    bool runs = s == 0 ? sides == JOINT_SIDE_RIGHT ||
                             (sides == JOINT_SIDE_BOTH && geo->selection == JOINT_SIDE_RIGHT)
                       : sides == JOINT_SIDE_LEFT ||
                             (sides == JOINT_SIDE_BOTH && geo->selection == JOINT_SIDE_LEFT);
    return runs && geo->detail >= 1;
}

} // namespace

// Measures the row without drawing, in the order _Views_Row writes it. The views at the margin
// come first because their reach is the left edge of the splice views. frames needs Row_View_Count
// places; the return value says how many are filled.
int _Views_Row_Frames(const Drawing_Geometry *geo, int s, double r_g,
                      View_Frame frames[Row_View_Count]) {
    double beside = 0.0;
    int count = _Views_From_The_Margin(geo, s, r_g, frames, &beside);
    double W = 0.0, H = 0.0;
    if (_End_Plate_Splice_Frame(geo, s, r_g, beside, &W, &H, &frames[count]))
        count++;
    count += _Splice_Position_Frames(geo, s, r_g, beside, frames + count);
    return count;
}

// Gives the width in cm that the views would take at the scale 1:n, or 0 when neither side has
// views. The sides are compared and not added, so the wider one decides.
double _Views_Width_At(const Drawing_Geometry *geo, double n) {
    double widest = 0.0;
    for (int s = 0; s < 2; s++) {
        if (!_Has_Views(geo, s))
            continue;
        View_Frame frames[Row_View_Count];
        // At 1:n one cm of paper stands for 10 * n mm of the model: n = 10 gives r_g = 100.
        const int count = _Views_Row_Frames(geo, s, 10 * n, frames);
        for (int i = 0; i < count; i++)
            widest = std::max(widest, View_Frame_Reach(frames[i]));
    }
    return widest;
}

// With a given scale the views share the elevation's r. Otherwise the 0 lets each of them choose a
// scale of its own.
void _Draw_Views_After_Elevation(Drawing_Geometry *geo, int s) {
    if (_Has_Views(geo, s))
        _Views_Row(geo, s, geo->scale_given ? geo->r : 0.0);
}
