// Joint preview: the cover-plate splice in elevation and end view, with its plates, packings
// and bolts, and the welded splice in elevation.
#include <algorithm>
#include <cmath>

#include "joint/joint_record.h"
#include "joint/splice_plate.h"
#include "platform/ruvowin.h"
#include "screen/bolt_figures.h"
#include "screen/cover_plate_plan.h"
#include "screen/joint_preview.h"
#include "screen/joint_preview_internal.h"
#include "screen/pixel_primitives.h"
#include "screen/profile_picture.h"
#include "widgets/screen_colours.h"

namespace joint_preview {

namespace {

// A packing box beside a flange from x over the plate's half length less the half gap.
void Packing_Box(const Side_Frame &f, int x, int dir, double l, double gap, int y, int h) {
    const int x_end = x + dir * (Round_To_Pixel(0.5 * f.s * l) - Round_To_Pixel(0.5 * f.s * gap));
    Draw_Pixel_Box(std::min(x, x_end), y, std::max(x, x_end), y + h, Screen_Colours.light_grey, 1,
                   Screen_Colours.grey);
}

// One beam of a cover-plate splice: the second right of the joint axis (dir +1) with the
// positive packings, the first left of it (dir -1) with the negative ones. Leaves its body's
// corners in points 0 to 3.
void Draw_Cover_Splice_Beam(const Side_Frame &f, const Cover_Splice &c, int dir) {
    const int second = dir > 0;
    const Profile_Record *b = second ? c.b2 : c.b1;
    const int x_b = f.x_ref + dir * Round_To_Pixel(0.5 * f.s * c.gap);
    int *px = Preview_Points_X, *py = Preview_Points_Y;
    int top;
    if (second)
        top = c.t_o <= 0.001 ? f.y_ref + RP(f, c.z_0)
                             : f.y_ref + RP(f, c.t_o) + (c.f_o > 0.001 ? RP(f, c.f_o) : 0);
    else
        top = f.y_ref + (c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.n_o) : 0);
    px[0] = x_b, py[0] = top;
    px[1] = x_b, py[1] = top + RP(f, b->h);
    px[2] = x_b + dir * RP(f, f.L), py[2] = py[1];
    px[3] = px[2], py[3] = py[0];
    pxFgc(Screen_Colours.pale_blue);
    pxFill(4, px, py);
    // Packings: the second beam takes the positive ones, the first the negative ones.
    const double p_o = second ? c.f_o : c.n_o, p_oi = second ? c.f_oi : c.n_oi;
    const double p_u = second ? c.f_u : c.n_u, p_ui = second ? c.f_ui : c.n_ui;
    const double l_o = c.top->outer_plate.l, l_u = c.bottom->outer_plate.l;
    if (c.t_o > 0.001 && p_o > 0.001)
        Packing_Box(f, x_b, dir, l_o, c.gap, f.y_ref + RP(f, c.t_o), RP(f, p_o));
    if (c.t_oi > 0.001 && p_oi > 0.001)
        Packing_Box(f, x_b, dir, l_o, c.gap, py[0] + RP(f, b->t_fo), RP(f, p_oi));
    if (c.t_u > 0.001 && p_u > 0.001)
        Packing_Box(f, x_b, dir, l_u, c.gap, py[1], RP(f, p_u));
    if (c.t_ui > 0.001 && p_ui > 0.001)
        Packing_Box(f, x_b, dir, l_u, c.gap, py[1] - RP(f, b->t_fu) - RP(f, p_ui), RP(f, p_ui));
    if (Is_Profile_Type_In_Group(4, b->type)) {
        if (b->t_fo > 0.001) {
            Set_Point(4, px[0], py[0]);
            Set_Point(5, px[0], py[0] + RP(f, b->t_fo));
            Set_Point(6, px[3], py[3] + RP(f, b->t_fo));
            Set_Point(7, px[3], py[3]);
            Preview_Quad(4, Screen_Colours.light_blue, 1 | 2);
        }
        if (b->t_fu > 0.001) {
            Set_Point(4, px[1], py[1]);
            Set_Point(5, px[2], py[2]);
            Set_Point(6, px[2], py[2] - RP(f, b->t_fu));
            Set_Point(7, px[1], py[1] - RP(f, b->t_fu));
            Preview_Quad(4, Screen_Colours.light_blue, 4 | 8);
        }
    }
    pxFgc(Screen_Colours.black);
    pxTkLn(px[1], py[1], px[2], py[2], 1);
    pxTkLn(px[0], py[0], px[3], py[3], 1);
    if (c.gap > 0.001)
        pxTkLn(px[0], py[0], px[1], py[1], 1);
}

// The flange bolts of one group, vertical through plates and flange from y_top to y_bot,
// columns from x stepping dx.
void Cover_Flange_Bolts(const Side_Frame &f, const Splice_Bolt_Group *group, int x, int dx,
                        int y_top, int y_bot) {
    const Fastener *b = &group->fastener;
    const int r = Round_To_Pixel(0.5 * f.s * b->d), e = Round_To_Pixel(0.5 * f.s * b->d_e);
    const int wh = Round_To_Pixel(0.5 * f.s * b->d_p);
    const int k = RP(f, b->t_k), m = RP(f, b->t_m), w2 = RP(f, b->t_p);
    const int w1 = b->washers == 2 ? w2 : 0;
    for (int j = 0; j < group->row_count; ++j, x += dx)
        Draw_Pixel_Bolt_Elevation(x, y_top, x, y_bot, r, e, k, m, w1, w2, wh, 1,
                                  Screen_Colours.faint_green, 1, Screen_Colours.black);
}

// The web plate's bolts end-on: columns from x stepping dx, rows from y downward.
void Cover_Web_Bolts(const Side_Frame &f, const Splice_Bolt_Group *group, int x, int dx, int y) {
    const Fastener *b = &group->fastener;
    const int r = Round_To_Pixel(0.5 * f.s * b->d), e = Round_To_Pixel(0.5 * f.s * b->d_e);
    const int wh = Round_To_Pixel(0.5 * f.s * b->d_p);
    for (int j = 0; j < group->row_count; ++j, x += dx) {
        int yy = y;
        for (int i = 0; i < group->bolts_per_row; ++i, yy += RP(f, group->p2))
            Draw_Pixel_Bolt_End_View(x, yy, r, e, wh, Screen_Colours.faint_green,
                                     Screen_Colours.black);
    }
}

} // namespace

// A cover-plate splice in elevation: both beams, the plates at the flanges edge-on and the web
// plate face-on, the contact pieces in the gap, and the bolts.
void Draw_Preview_Cover_Splice(const Joint_Geometry *g, const Side_Frame &f) {
    const Cover_Splice c = Cover_Splice_Of(g);
    Draw_Cover_Splice_Beam(f, c, 1);
    Draw_Cover_Splice_Beam(f, c, -1);
    const int lavender = Screen_Colours.lavender, black = Screen_Colours.black;
    auto plate = [&](double l, int y, int h) {
        const int half = Round_To_Pixel(0.5 * f.s * l);
        Draw_Pixel_Box(f.x_ref - half, y, f.x_ref + half, y + h, lavender, 1, black);
    };
    const int y_2 = f.y_ref + (c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.f_o) : RP(f, c.z_0));
    // The web plate and its bolts end-on.
    if (c.web->has_outer_plate && c.web->outer_plate.t > 0.001) {
        const double l = c.web->outer_plate.l, b = c.web->outer_plate.b;
        const int y_w = y_2 + RP(f, c.z_w), half_b = Round_To_Pixel(0.5 * f.s * b);
        plate(l, y_w - half_b, 2 * half_b);
        const int half_l = Round_To_Pixel(0.5 * f.s * l);
        const Splice_Bolt_Group *right = &c.web->right_bolts, *left = &c.web->left_bolts;
        Cover_Web_Bolts(f, right, f.x_ref + half_l - RP(f, right->e1), -RP(f, right->p1),
                        y_w - half_b + RP(f, right->e2));
        Cover_Web_Bolts(f, left, f.x_ref - half_l + RP(f, left->e1), RP(f, left->p1),
                        y_w - half_b + RP(f, left->e2));
    }
    // The top flange's plates, or the contact piece in the gap.
    const double l_o = c.top->outer_plate.l, l_u = c.bottom->outer_plate.l;
    const int contact = g->contact_compression && c.gap > 0.1;
    const int half_gap = Round_To_Pixel(0.5 * f.s * c.gap);
    if (c.t_o > 0.001) {
        plate(l_o, f.y_ref, RP(f, c.t_o));
        if (c.t_oi > 0.001)
            plate(l_o, f.y_ref + RP(f, c.t_o) + RP(f, c.f_o) + RP(f, c.b2->t_fo) + RP(f, c.f_oi),
                  RP(f, c.t_oi));
    } else if (contact) {
        Draw_Pixel_Box(f.x_ref - half_gap, f.y_ref, f.x_ref + half_gap,
                       f.y_ref + RP(f, std::max(c.z_0 + c.b2->t_fo, c.b1->t_fo)), lavender, 1,
                       black);
    }
    const int y_b = y_2 + RP(f, c.b2->h);
    if (c.t_u > 0.001) {
        plate(l_u, y_b + RP(f, c.f_u), RP(f, c.t_u));
        if (c.t_ui > 0.001)
            plate(l_u, y_b - RP(f, c.b2->t_fu) - RP(f, c.f_ui) - RP(f, c.t_ui), RP(f, c.t_ui));
    } else if (contact) {
        // From the higher of the two bottom flanges' inner faces to the lower bottom edge.
        const double h_1 = c.b1->h + c.n_o, h_2 = c.b2->h + c.f_o;
        const int y_lo = f.y_ref + RP(f, c.t_o) + RP(f, std::max(h_1, h_2));
        const int y_hi =
            f.y_ref + RP(f, c.t_o) + RP(f, std::min(h_1 - c.b1->t_fu, h_2 - c.b2->t_fu));
        Draw_Pixel_Box(f.x_ref - half_gap, y_hi, f.x_ref + half_gap, y_lo, lavender, 1, black);
    }
    // The flange bolts, each group through its own beam's flange.
    if (c.t_o > 0.001) {
        const int half = Round_To_Pixel(0.5 * f.s * l_o);
        const Splice_Bolt_Group *right = &c.top->right_bolts, *left = &c.top->left_bolts;
        Cover_Flange_Bolts(f, right, f.x_ref + half - RP(f, right->e1), -RP(f, right->p1), f.y_ref,
                           f.y_ref + RP(f, c.t_o) + RP(f, c.f_o) + RP(f, c.b2->t_fo) +
                               RP(f, c.f_oi) + RP(f, c.t_oi));
        Cover_Flange_Bolts(f, left, f.x_ref - half + RP(f, left->e1), RP(f, left->p1), f.y_ref,
                           f.y_ref + RP(f, c.t_o) + RP(f, c.n_o) + RP(f, c.b1->t_fo) +
                               RP(f, c.n_oi) + RP(f, c.t_oi));
    }
    if (c.t_u > 0.001) {
        const int half = Round_To_Pixel(0.5 * f.s * l_u);
        const int y_end = y_b + RP(f, c.f_u) + RP(f, c.t_u);
        const Splice_Bolt_Group *right = &c.bottom->right_bolts, *left = &c.bottom->left_bolts;
        Cover_Flange_Bolts(f, right, f.x_ref + half - RP(f, right->e1), -RP(f, right->p1),
                           y_b - RP(f, c.b2->t_fu) - RP(f, c.f_ui) - RP(f, c.t_ui), y_end);
        Cover_Flange_Bolts(f, left, f.x_ref - half + RP(f, left->e1), RP(f, left->p1),
                           y_b + RP(f, c.f_u) - RP(f, c.n_u) - RP(f, c.b1->t_fu) - RP(f, c.n_ui) -
                               RP(f, c.t_ui),
                           y_end);
    }
}

// A welded splice: the intermediate plate between the beam ends with fillet welds at both its
// faces, or, without it, the butt-weld symbols at the joint axis (half size for weld form 1;
// form 0 leaves out the flanges' inner faces).
void Draw_Preview_Welded_Splice(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Profile_Record *cut = Section(side);
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double th_u = h.haunch ? h.a_v : h.a_b;
    const int y_D = f.y_ref + RP(f, Section_Depth(side));
    const double t_zw = g->intermediate_plate.t;
    if (t_zw > 0.1) {
        const int half = Round_To_Pixel(0.5 * f.s * t_zw);
        const int y_u = f.y_ref - RP(f, g->h_zw_o);
        Set_Point(4, f.x_ref - half, y_u);
        Set_Point(5, f.x_ref + half, y_u);
        Set_Point(6, f.x_ref + half, y_u + RP(f, g->intermediate_plate.l));
        Set_Point(7, f.x_ref - half, y_u + RP(f, g->intermediate_plate.l));
        Preview_Quad(4, Screen_Colours.lavender, 15);
        for (int dir : {1, -1}) {
            const int x = f.x_ref + dir * half;
            Preview_Weld(x, f.y_ref, RP(f, a_o / cos((M_PI / 2 - h.a_b) / 2)), h.a_b,
                         M_PI / 2 - h.a_b, dir);
            Preview_Weld(x, f.y_ref + RP(f, cut->t_fo), RP(f, a_o / cos((M_PI / 2 + h.a_b) / 2)),
                         3 * M_PI / 2, M_PI / 2 + h.a_b, dir);
            Preview_Weld(x, y_D, RP(f, a_u / cos((M_PI / 2 + th_u) / 2)), 3 * M_PI / 2,
                         M_PI / 2 + th_u, dir);
            Preview_Weld(x, y_D - RP(f, cut->t_fu), RP(f, a_u / cos((M_PI / 2 - th_u) / 2)), th_u,
                         M_PI / 2 - th_u, dir);
        }
        return;
    }
    // A pair of triangles per flange face, one into each beam.
    const int w = side->weld_sides;
    const double size = w == 1 ? 0.5 : 1.0;
    const int leg_o = RP(f, size * a_o), leg_u = RP(f, size * a_u);
    auto pair = [&](int y, int leg, double start, double span) {
        Preview_Weld(f.x_ref, y, leg, start, span, 1);
        Preview_Weld(f.x_ref, y, leg, start, span, -1);
    };
    pair(f.y_ref, leg_o, 3 * M_PI / 2, h.a_b + M_PI / 2);
    if (w != 0)
        pair(f.y_ref + RP(f, cut->t_fo), leg_o, h.a_b, M_PI / 2 - h.a_b);
    pair(y_D, leg_u, th_u, M_PI / 2 - th_u);
    if (w != 0)
        pair(y_D - RP(f, cut->t_fu), leg_u, 3 * M_PI / 2, th_u + M_PI / 2);
}

// A cover-plate splice seen along the beams: both sections, the outer plates and the web
// plates with their bolts from the side; below the picture the flange plates in plan with
// their captions, the bottom one only when it differs from the top one.
void End_View_Cover_Splice(Joint_Geometry *g, int x_c, int y_t, double s, int x1, int y2,
                           int x_joint) {
    const Cover_Splice c = Cover_Splice_Of(g);
    Side_Frame f{};
    f.s = s;
    auto ph = [&](double v) { return Round_To_Pixel(s / 2 * v); };
    const int y_1 = y_t + (c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.n_o) : 0);
    const int y_2 = y_t + (c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.f_o) : RP(f, c.z_0));
    int colours[2] = {Screen_Colours.pale_blue, Screen_Colours.light_blue};
    const int tops[2] = {y_2, y_1};
    Profile_Record *beams[2] = {&g->side[1].member.profile, &g->side[0].member.profile};
    for (int i = 0; i < 2; ++i) {
        Profile_Picture rq;
        Init_Profile_Picture(&rq);
        rq.left = x_c;
        rq.top = tops[i];
        rq.scale = s;
        rq.fill_colour = colours[i];
        rq.line_thickness = 1;
        rq.line_colour = Screen_Colours.black;
        rq.profile = beams[i];
        Draw_Profile_Picture(&rq, 0);
    }
    const int lavender = Screen_Colours.lavender, black = Screen_Colours.black;
    const int green = Screen_Colours.faint_green;
    auto bolt_sizes = [&](const Splice_Bolt_Group *group, int *r, int *e, int *k, int *m, int *w1,
                          int *w2, int *wh) {
        const Fastener *b = &group->fastener;
        *r = ph(b->d), *e = ph(b->d_e), *wh = ph(b->d_p);
        *k = RP(f, b->t_k), *m = RP(f, b->t_m), *w2 = RP(f, b->t_p);
        *w1 = b->washers == 2 ? *w2 : 0;
    };
    int r, e, k, m, w1, w2, wh;
    // Flange plates and the first beam's bolts through them, across the plate.
    const int y_b = y_2 + RP(f, c.b2->h);
    for (const Splice_Plate_Set *set : {c.top, c.bottom}) {
        const int top = set == c.top;
        const double t = top ? c.t_o : c.t_u;
        if (t <= 0.001)
            continue;
        const int half = ph(set->outer_plate.b);
        const int y_p = top ? y_t : y_b + RP(f, c.f_u);
        Draw_Pixel_Box(x_c - half, y_p, x_c + half, y_p + RP(f, t), lavender, 1, black);
        const Splice_Bolt_Group *group = &set->left_bolts;
        bolt_sizes(group, &r, &e, &k, &m, &w1, &w2, &wh);
        const int y_a = top ? y_t
                            : y_b + RP(f, c.f_u) - RP(f, c.n_u) - RP(f, c.b1->t_fu) -
                                  RP(f, c.n_ui) - RP(f, c.t_ui);
        const int y_z = top ? y_t + RP(f, c.t_o) + RP(f, c.n_o) + RP(f, c.b1->t_fo) +
                                  RP(f, c.n_oi) + RP(f, c.t_oi)
                            : y_b + RP(f, c.f_u) + RP(f, c.t_u);
        for (int i = 0; i < group->bolts_per_row; ++i)
            for (int side : {-1, 1}) {
                const int x = x_c + side * (half - RP(f, group->e2) - i * RP(f, group->p2));
                Draw_Pixel_Bolt_Elevation(x, y_a, x, y_z, r, e, k, m, w1, w2, wh, 1, green, 1,
                                          black);
            }
    }
    // Web plates on both faces of the first beam's web, bolted across it.
    if (c.web->has_outer_plate && c.web->outer_plate.t > 0.001) {
        const int y_w = y_2 + RP(f, c.z_w), half_b = ph(c.web->outer_plate.b);
        const int x_w = ph(c.b1->t_w), t = RP(f, c.web->outer_plate.t);
        Draw_Pixel_Box(x_c - x_w - t, y_w - half_b, x_c - x_w, y_w + half_b, lavender, 1, black);
        Draw_Pixel_Box(x_c + x_w, y_w - half_b, x_c + x_w + t, y_w + half_b, lavender, 1, black);
        const Splice_Bolt_Group *group = &c.web->left_bolts;
        bolt_sizes(group, &r, &e, &k, &m, &w1, &w2, &wh);
        int y = y_w - half_b + RP(f, group->e2);
        for (int i = 0; i < group->bolts_per_row; ++i, y += RP(f, group->p2))
            Draw_Pixel_Bolt_Elevation(x_c + x_w + t, y, x_c - x_w - t, y, r, e, k, m, w1, w2, wh, 0,
                                      green, 1, black);
    }
    // The flange plates in plan below the picture.
    const int same = c.top->has_outer_plate && c.bottom->has_outer_plate &&
                     Compare_Splice_Plate_Set(c.top, c.bottom);
    int cursor = y2 + 10;
    if (c.top->has_outer_plate) {
        Draw_Pixel_Label(x1 + 10, y2 + 20, "Obergurtlasche", 0, black, 1);
        if (same)
            Draw_Pixel_Label(x1 + 90, y2 + 20, "= Untergurtlasche", 0, black, 1);
        cursor = y2 + 30;
        Draw_Cover_Plate_Plan(x_joint, &cursor, c.top, s, c.gap);
        cursor += 10;
    }
    if (c.bottom->has_outer_plate && !same) {
        Draw_Pixel_Label(x1 + 10, cursor + 10, "Untergurtlasche", 0, black, 1);
        int y = cursor + 20;
        Draw_Cover_Plate_Plan(x_joint, &y, c.bottom, s, c.gap);
    }
}

} // namespace joint_preview
