// Joint preview: the flange angles in elevation and end view, with their bolts into the column
// flange and the beam flanges and the backing plates.
#include <initializer_list>

#include "joint/joint_record.h"
#include "platform/ruvowin.h"
#include "screen/bolt_figures.h"
#include "screen/joint_preview.h"
#include "screen/joint_preview_internal.h"
#include "screen/pixel_primitives.h"
#include "screen/profile_picture.h"
#include "widgets/screen_colours.h"

namespace joint_preview {

// The flange angles of a side, true sections on the beam's top flange and under its bottom
// flange, with the bolts through their legs into the column flange and the beam flanges, and
// the backing plates behind the column flange; a left-hand side mirrored.
void Draw_Preview_Flange_Angles(Joint_Geometry *g, const Side_Frame &f) {
    Beam_Side_Data *side = &g->side[f.k];
    Profile_Record *angle = &side->cleat_angle;
    const Profile_Record *cut = Section(side);
    const double D = Section_Depth(side);
    const double l_1 = angle->h, l_2 = angle->b_fo, t_1 = angle->t_w, t_2 = angle->t_fo;
    const Fastener *b = &side->fastener;
    const double hs = f.s / 2;
    const int r = Round_To_Pixel(hs * b->d), e = Round_To_Pixel(hs * b->d_e);
    const int k = RP(f, b->t_k), m = RP(f, b->t_m), wh = Round_To_Pixel(hs * b->d_p);
    const int w2 = RP(f, b->t_p), w1 = b->washers == 2 ? w2 : 0;
    const double t_cf = g->kind != JOINT_KIND_BEAM_SPLICE
                            ? (f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo)
                            : 0.0;
    const double t_bp = side->packing && side->packing_plate.t > 0.1 ? side->packing_plate.t : 0.0;
    const int x_i = f.x_ref - f.dir * RP(f, t_cf);
    const int x_n = x_i - f.dir * RP(f, t_bp);
    const int x_h = f.x_ref + f.dir * RP(f, t_2);
    const int green = Screen_Colours.faint_green, black = Screen_Colours.black;
    const int y_D = f.y_ref + RP(f, D);
    for (int lower = 0; lower <= 1; ++lower) {
        Profile_Picture rq;
        Init_Profile_Picture(&rq);
        rq.left = f.x_ref;
        rq.top = lower ? y_D : f.y_ref;
        rq.scale = f.s;
        rq.fill_colour = Screen_Colours.lavender;
        rq.line_thickness = 1;
        rq.line_colour = black;
        rq.mirror_horizontally = f.dir < 0;
        rq.mirror_vertically = lower;
        rq.profile = angle;
        Draw_Profile_Picture(&rq, 0);
        // The bolt through the vertical leg, e_1 from the leg's end.
        const int y_a =
            lower ? y_D + RP(f, l_2) - RP(f, side->e_o) : f.y_ref - RP(f, l_2) + RP(f, side->e_o);
        if (t_bp > 0.1) {
            const int half = Round_To_Pixel(0.5 * f.s * side->packing_plate.l);
            Draw_Pixel_Box(x_i, y_a - half, x_n, y_a + half, Screen_Colours.light_grey, 1,
                           Screen_Colours.grey);
        }
        if (f.dir > 0)
            Draw_Pixel_Bolt_Elevation(x_h, y_a, x_n, y_a, r, e, k, m, w1, w2, wh, 0, green, 1,
                                      black);
        else
            Draw_Pixel_Bolt_Elevation(x_n, y_a, x_h, y_a, r, e, k, m, w1, w2, wh, 2, green, 1,
                                      black);
        // The bolts through the horizontal leg and the beam flange, counted from the leg's tip;
        // under the beam the nut sits on the flange.
        for (int j = 0; j < side->cleat_rows; ++j) {
            const int x = f.x_ref + f.dir * (RP(f, l_1) - RP(f, side->e_t) - j * RP(f, side->p_t));
            if (lower)
                Draw_Pixel_Bolt_Elevation(x, y_D - RP(f, cut->t_fu), x, y_D + RP(f, t_1), r, e, m,
                                          k, w2, w1, wh, 1, green, 1, black);
            else
                Draw_Pixel_Bolt_Elevation(x, f.y_ref - RP(f, t_1), x, f.y_ref + RP(f, cut->t_fo), r,
                                          e, k, m, w1, w2, wh, 1, green, 1, black);
        }
    }
}

// The flange angles seen along the beam: each angle's vertical leg as a box across the joint,
// the bolts through it end-on, those through the beam flanges from the side, and the marks of
// the bolts' edge distances and the angles' length below the lower angle.
void End_View_Flange_Angles(Joint_Geometry *g, int k, int x_c, int y_t, double s) {
    const Beam_Side_Data *side = &g->side[k];
    const Profile_Record *angle = &side->cleat_angle;
    const Profile_Record *cut = Section(side);
    Side_Frame f{};
    f.s = s;
    auto ph = [&](double v) { return Round_To_Pixel(s / 2 * v); };
    const int left = x_c - ph(side->b_a), right = x_c + ph(side->b_a);
    const int y_D = y_t + RP(f, Section_Depth(side)), l_2 = RP(f, angle->b_fo);
    const int t_1 = RP(f, angle->t_w);
    Draw_Pixel_Box(left, y_t - l_2, right, y_t, Screen_Colours.lavender, 1, Screen_Colours.black);
    Draw_Pixel_Box(left, y_D, right, y_D + l_2, Screen_Colours.lavender, 1, Screen_Colours.black);
    const Fastener *b = &side->fastener;
    const int r = ph(b->d), e = ph(b->d_e), wh = ph(b->d_p);
    const int kh = RP(f, b->t_k), m = RP(f, b->t_m), w2 = RP(f, b->t_p);
    const int w1 = b->washers == 2 ? w2 : 0;
    const int e_2 = RP(f, side->e_2);
    const int green = Screen_Colours.faint_green, black = Screen_Colours.black;
    for (int x : {left + e_2, right - e_2}) {
        Draw_Pixel_Bolt_End_View(x, y_t - l_2 + RP(f, side->e_o), r, e, wh, green, black);
        Draw_Pixel_Bolt_End_View(x, y_D + l_2 - RP(f, side->e_o), r, e, wh, green, black);
        if (side->cleat_rows >= 1) {
            Draw_Pixel_Bolt_Elevation(x, y_t - t_1, x, y_t + RP(f, cut->t_fo), r, e, kh, m, w1, w2,
                                      wh, 1, green, 1, black);
            Draw_Pixel_Bolt_Elevation(x, y_D - RP(f, cut->t_fu), x, y_D + t_1, r, e, m, kh, w2, w1,
                                      wh, 1, green, 1, black);
        }
    }
    const int y_a = y_D + l_2;
    Horizontal_Mark(left, y_a + 20, e_2, 1, "e2");
    Horizontal_Mark(right - e_2, y_a + 20, e_2, 1, "e2");
    Horizontal_Mark(left, y_a + 40, RP(f, side->b_a), 1, "ba");
}

} // namespace joint_preview
