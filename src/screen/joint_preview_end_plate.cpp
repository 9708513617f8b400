// Joint preview: the end plates of a beam-to-column joint or a beam splice in elevation, with
// their flange welds, the separation layer between a splice's plates and the bolt rows.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "joint/joint_record.h"
#include "platform/ruvowin.h"
#include "screen/bolt_figures.h"
#include "screen/joint_preview.h"
#include "screen/joint_preview_internal.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

namespace joint_preview {

namespace {

// An end plate on the face x_ref (dir +1 right-hand, -1 left-hand) with its four flange welds;
// the beam neither inclined nor haunched.
void Draw_Preview_Plate(const Beam_Side_Data *side, const Side_Frame &f, int dir, double t_e) {
    const Profile_Record *cut = Section(side);
    const double D = Section_Depth(side);
    const double h_po = side->h_p_o, h_pu = side->h_p_u;
    const int x_c = f.x_ref + dir * Round_To_Pixel(0.5 * f.s * t_e);
    const int x_o = x_c + dir * RP(f, side->end_plate.t);
    const int y_u = f.y_ref - RP(f, h_po), y_l = y_u + RP(f, side->end_plate.l);
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    px[0] = x_c, py[0] = y_u;
    px[1] = x_o, py[1] = y_u;
    px[2] = x_o, py[2] = y_l;
    px[3] = x_c, py[3] = y_l;
    pxFgc(Screen_Colours.lavender);
    pxFill(4, px, py);
    pxFgc(Screen_Colours.black);
    for (int i = 0; i < 4; ++i)
        pxTkLn(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4], 1);
    // Flange welds: legs a / cos(phi/2) in corners of angle phi, or the throat itself where the
    // plate's overhang is too short for the leg. The flanges slope with the beam, or with a
    // haunch that takes their place at the plate.
    const Side_Shape h = Shape_Of(side);
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double th_o = h.haunch && h.both ? -h.a_v : h.a_b, th_u = h.haunch ? h.a_v : h.a_b;
    const double t_o = h.haunch && h.both ? h.t_fv / cos(h.a_v) : cut->t_fo;
    const double t_u = h.haunch ? h.t_fv / cos(h.a_v) : cut->t_fu;
    const double steep = 0.3141592653589793; // beyond it the leg is the throat
    const double phi_o = M_PI / 2 - th_o, L_o = a_o / cos(phi_o / 2);
    if (L_o <= h_po + 0.001 && !(h.haunch && h.both && h.a_v > steep))
        Preview_Weld(x_o, f.y_ref, RP(f, L_o), th_o, phi_o, dir);
    else if (h_po <= -0.001)
        Preview_Weld(x_o, f.y_ref - RP(f, h_po), RP(f, a_o), M_PI / 2, M_PI / 2, dir);
    else
        Preview_Weld(x_o, f.y_ref, RP(f, a_o), 3 * M_PI / 2, th_o + M_PI / 2, dir);
    if (h_po > -t_o)
        Preview_Weld(x_o, f.y_ref + RP(f, t_o), RP(f, a_o / cos((th_o + M_PI / 2) / 2)),
                     3 * M_PI / 2, th_o + M_PI / 2, dir);
    const int y_b = f.y_ref + RP(f, D);
    const double phi_u = th_u + M_PI / 2, L_u = a_u / cos(phi_u / 2);
    if (L_u <= h_pu + 0.001 && !(h.haunch && h.a_v > steep))
        Preview_Weld(x_o, y_b, RP(f, L_u), 3 * M_PI / 2, phi_u, dir);
    else if (h_pu <= -0.001)
        Preview_Weld(x_o, y_b + RP(f, h_pu), RP(f, a_u), -M_PI / 2, -M_PI / 2, dir);
    else
        Preview_Weld(x_o, y_b, RP(f, a_u), th_u, M_PI / 2 - th_u, dir);
    if (h_pu > -t_u)
        Preview_Weld(x_o, y_b - RP(f, t_u), RP(f, a_u / cos((M_PI / 2 - th_u) / 2)), th_u,
                     M_PI / 2 - th_u, dir);
}

} // namespace

// The end plates of a side (a splice shows both from side 0's values), the separation layer
// between them and the bolt rows through the plate and the column flange or the other plate.
void Draw_Preview_End_Plate(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Kinds q = Kinds_Of(g);
    if (q.over_column()) {
        Draw_Preview_Cross_Plate(g, f);
        Draw_Preview_Cross_Plate_Bolts(g, f);
        return;
    }
    if (q.k23) {
        Draw_Preview_Cut_Plate(g, f);
        Draw_Preview_Cut_Bolts(g, f);
        return;
    }
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const double t_e = !column && side->thermal_layer ? side->layer_plate.t : 0.0;
    Draw_Preview_Plate(side, f, f.dir, t_e);
    if (!column && f.k == 0)
        Draw_Preview_Plate(side, f, -1, t_e);
    if (t_e > 0.1) {
        const int half = Round_To_Pixel(0.5 * f.s * t_e);
        const int y = f.y_ref - RP(f, side->h_p_o) + RP(f, side->u_e);
        Draw_Pixel_Box(f.x_ref - half, y, f.x_ref + half, y + RP(f, side->layer_plate.l),
                       Screen_Colours.pale_orange, 1, Screen_Colours.black);
    }
    // Bolt sizes in pixels, halves of the scale taken before rounding.
    const Fastener *b = &side->fastener;
    const double h = f.s / 2;
    const int r = Round_To_Pixel(h * b->d), e = Round_To_Pixel(h * b->d_e);
    const int k = RP(f, b->t_k), m = RP(f, b->t_m), wh = Round_To_Pixel(h * b->d_p);
    const int w2 = RP(f, b->t_p), w1 = b->washers == 2 ? w2 : 0;
    const double t_cf =
        column ? (f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo) : side->end_plate.t;
    const int half_e = Round_To_Pixel(0.5 * f.s * t_e);
    const int x_i = f.x_ref - f.dir * (RP(f, t_cf) + half_e);
    const double t_bp = side->packing && side->packing_plate.t > 0.1 ? side->packing_plate.t : 0.0;
    const int x_n = x_i - f.dir * RP(f, t_bp);
    const int x_h = f.x_ref + f.dir * (half_e + RP(f, side->end_plate.t));
    // The row arrays hold JOINT_MAX_BOLT_ROWS entries.
    const int n = std::min(side->bolt_rows, (int)JOINT_MAX_BOLT_ROWS);
    int y = f.y_ref - RP(f, side->h_p_o) + RP(f, side->e_o);
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            y += RP(f, side->p[i - 2]);
        if (t_bp > 0)
            Draw_Pixel_Box(x_i, y - Round_To_Pixel(0.5 * f.s * side->packing_plate.l), x_n,
                           y + Round_To_Pixel(0.5 * f.s * side->packing_plate.l),
                           Screen_Colours.light_grey, 1, Screen_Colours.grey);
        if (f.dir > 0)
            Draw_Pixel_Bolt_Elevation(x_h, y, x_n, y, r, e, k, m, w1, w2, wh, 0,
                                      Screen_Colours.faint_green, 1, Screen_Colours.black);
        else
            Draw_Pixel_Bolt_Elevation(x_n, y, x_h, y, r, e, k, m, w1, w2, wh, 2,
                                      Screen_Colours.faint_green, 1, Screen_Colours.black);
        if (i <= 9) {
            char text[4];
            snprintf(text, sizeof text, "%d", i);
            Draw_Pixel_Label(x_h + f.dir * 2 * k, y, text, f.dir > 0 ? 0 : 1, Screen_Colours.green,
                             0);
        }
    }
}

} // namespace joint_preview
