// Joint preview: the frame corners and corner heads in elevation, the end plate under a beam
// running over the column and its bolts, the plate at a diagonal cut with its bolts, welds and
// lines, the web plate of a beam over the column, a welded corner's bolted splice plates and a
// welded beam over the column.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/joint_side_plates.h"
#include "material/steel_plate.h"
#include "platform/ruvowin.h"
#include "screen/bolt_figures.h"
#include "screen/joint_preview.h"
#include "screen/joint_preview_internal.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

namespace joint_preview {

// The end plate of a beam running over the column: under the beam, turned with its slope,
// the column's flanges welded to its lower face; labels at its ends name the column's faces;
// the bolt rows across the beam's bottom flange.
void Draw_Preview_Cross_Plate(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Kinds q = Kinds_Of(g);
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double sin_b = sin(a_b), cos_b = cos(a_b), tan_b = tan(a_b);
    const double t_p = side->end_plate.t, h_p = side->end_plate.l;
    const double h_po = side->h_p_o, h_pu = side->h_p_u;
    const double D = Section_Depth(side);
    const double h_c = g->column.profile.h;
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    px[1] = f.x_ref + dir * RP(f, h_pu * cos_b);
    py[1] = f.y_ref + RP(f, D) + RP(f, t_p / cos_b) - RP(f, h_pu * sin_b);
    px[0] = px[1] - dir * RP(f, t_p * sin_b), py[0] = py[1] - RP(f, t_p * cos_b);
    px[2] = px[1] - dir * RP(f, h_p * cos_b), py[2] = py[1] + RP(f, h_p * sin_b);
    px[3] = px[0] - dir * RP(f, h_p * cos_b), py[3] = py[0] + RP(f, h_p * sin_b);
    Preview_Quad(4, Screen_Colours.lavender, 15);
    const int P1x = px[1], P1y = py[1], P2x = px[2], P2y = py[2];
    if (dir > 0) {
        Draw_Pixel_Label(P2x - 20, P2y + 6, "links", 0, Screen_Colours.blue, 1);
        Draw_Pixel_Label(P1x, P1y + 6, "rechts", 0, Screen_Colours.blue, 1);
    } else {
        Draw_Pixel_Label(P2x, P2y + 6, "rechts", 0, Screen_Colours.blue, 1);
        Draw_Pixel_Label(P1x - 20, P1y + 6, "links", 0, Screen_Colours.blue, 1);
    }
    // Flange welds of the column under the plate.
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double t_far = f.k == 0 ? g->column.profile.t_fo : g->column.profile.t_fu;
    const double t_near = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
    const double a_v = side->member.alpha_v * M_PI / 180, t_fv = side->member.t_f_v;
    const double L_v = side->member.L_v;
    const int haunch = side->member.haunched;
    if (q.k32 && haunch) {
        // Where the haunches' flanges meet the plate, on both sides of the column.
        const int x_f = f.x_ref - dir * (RP(f, h_c) + RP(f, L_v)), x_n = f.x_ref + dir * RP(f, L_v);
        const int step = sin(a_v) != 0 ? RP(f, t_fv / sin(a_v)) : 0;
        const int leg_o = RP(f, a_o / cos(a_v / 2)), leg_u = RP(f, a_u / cos(a_v / 2));
        auto weld = [](int x, int y, int leg, double start, double span) {
            Draw_Pixel_Wedge(x, y, leg, start, span, Screen_Colours.grey, 1, Screen_Colours.black);
        };
        weld(x_f, P2y, leg_o, 0, dir > 0 ? -a_v : a_v);
        weld(x_f + dir * step, P2y, leg_o, 0, -a_v);
        weld(x_n, P2y, leg_u, M_PI, a_v);
        weld(x_n - dir * step, P2y, leg_u, M_PI, a_v);
        return;
    }
    // a: far face, outer side, and b: inside the far flange.
    const int Ca_x = P2x + dir * RP(f, h_po * cos_b), Ca_y = P2y - RP(f, h_po * sin_b);
    const double L_a = a_o / cos((M_PI / 2 - a_b) / 2);
    if (L_a <= h_po + 0.001)
        Preview_Weld(Ca_x, Ca_y, RP(f, L_a), a_b + M_PI, M_PI / 2 - a_b, dir);
    else if (h_po > -0.001)
        Preview_Weld(Ca_x, Ca_y, RP(f, a_o), 3 * M_PI / 2, M_PI / 2 + a_b, dir);
    else
        Preview_Weld(P2x, P2y, RP(f, a_o), a_b + M_PI / 2, M_PI / 2, dir);
    if (h_po > -t_far / cos_b)
        Preview_Weld(Ca_x + dir * RP(f, t_far), Ca_y - RP(f, t_far * tan_b),
                     RP(f, a_o / cos((M_PI / 2 + a_b) / 2)), 3 * M_PI / 2, M_PI / 2 + a_b, dir);
    const int Cc_x = P1x - dir * RP(f, h_pu * cos_b), Cc_y = P1y + RP(f, h_pu * sin_b);
    if (q.k22 && haunch) {
        // The haunch's flange meets the plate instead of the near flange.
        Preview_Weld(Cc_x, Cc_y, RP(f, a_u), a_v + M_PI, a_b - a_v, dir);
        const double d = sin(a_v - a_b);
        if (d != 0)
            Preview_Weld(Cc_x - dir * RP(f, t_fv * cos_b / d), Cc_y + RP(f, t_fv * sin_b / d),
                         RP(f, a_u), a_v + M_PI, a_b - a_v, dir);
        return;
    }
    // c: near face, outer side, and d: inside the near flange.
    const double L_c = a_u / cos((M_PI / 2 + a_b) / 2);
    if (L_c <= h_pu + 0.001)
        Preview_Weld(Cc_x, Cc_y, RP(f, L_c), 3 * M_PI / 2, M_PI / 2 + a_b, dir);
    else if (h_pu > -0.001)
        Preview_Weld(Cc_x, Cc_y, RP(f, a_u), a_b + M_PI, M_PI / 2 - a_b, dir);
    else
        Preview_Weld(P1x, P1y, RP(f, a_u), a_b, M_PI / 2, dir);
    if (h_pu > -t_near / cos_b)
        Preview_Weld(Cc_x - dir * RP(f, t_near), Cc_y + RP(f, t_near * tan_b),
                     RP(f, a_u / cos((M_PI / 2 - a_b) / 2)), a_b + M_PI, M_PI / 2 - a_b, dir);
}

// Bolt rows of a cross plate, turned with the beam, and their numbers beyond the heads.
void Draw_Preview_Cross_Plate_Bolts(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double sin_b = sin(a_b), cos_b = cos(a_b);
    const double t_p = side->end_plate.t, h_p = side->end_plate.l, h_pu = side->h_p_u;
    const double t_fu = side->member.profile.t_fu;
    const Fastener *b = &side->fastener;
    const Bolt_Pixels bp = Bolt_Pixels_Of(b, f.s);
    const double t_bp = side->packing && side->packing_plate.t > 0.1 ? side->packing_plate.t : 0.0;
    const int L = RP(f, t_bp) + RP(f, t_p) + RP(f, t_fu);
    int x = f.x_ref + dir * (RP(f, side->e_o * cos_b) + RP(f, h_pu * cos_b) - RP(f, h_p * cos_b));
    int y = f.y_ref + RP(f, Section_Depth(side)) + RP(f, t_p / cos_b) - RP(f, h_pu * sin_b) +
            RP(f, h_p * sin_b) - RP(f, side->e_o * sin_b);
    const double sc = f.s * cos_b, ss = f.s * sin_b;
    const int n = Row_Count(side);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            x += dir * Round_To_Pixel(sc * side->p[i - 2]);
            y -= Round_To_Pixel(ss * side->p[i - 2]);
        }
        Draw_Pixel_Bolt_Inclined(x, y, L, bp.r, bp.e, bp.k, bp.m, bp.w1, bp.w2, bp.wh,
                                 dir * a_b + 3 * M_PI / 2, Screen_Colours.faint_green, 1,
                                 Screen_Colours.black);
        if (t_bp > 0) {
            const int cx = x - dir * (RP(f, t_p * sin_b) + RP(f, t_fu * sin_b)) -
                           dir * Round_To_Pixel(0.5 * f.s * t_bp * sin_b);
            const int cy = y - (RP(f, t_p * cos_b) + RP(f, t_fu * cos_b)) -
                           Round_To_Pixel(0.5 * f.s * t_bp * cos_b);
            Draw_Pixel_Rotated_Rectangle(cx, cy, RP(f, side->packing_plate.l), RP(f, t_bp),
                                         dir * a_b, Screen_Colours.light_grey, 1,
                                         Screen_Colours.grey);
        }
        if (i <= 9) {
            char text[4];
            const int len = snprintf(text, sizeof text, "%d", i);
            const int tx =
                x + dir * (RP(f, b->t_p * sin_b) + RP(f, b->t_k * sin_b) + 10 * Round_To_Pixel(ss));
            const int ty =
                y + RP(f, b->t_p * cos_b) + RP(f, b->t_k * cos_b) + 10 * Round_To_Pixel(sc);
            if (i == 1)
                pxRTxt(tx, ty, text, len, 0x22);
            else
                pxBTxt(tx, ty, tx, ty, text, len, 10);
        }
    }
}

// Bolt rows through both halves of the plate at a frame corner's diagonal cut, square to it.
void Draw_Preview_Cut_Bolts(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double gm = Cut_Angle(side), sin_g = sin(gm), cos_g = cos(gm);
    const double t_p = side->end_plate.t, h_po = side->h_p_o;
    const double h_c = g->column.profile.h;
    const Fastener *b = &side->fastener;
    const Bolt_Pixels bp = Bolt_Pixels_Of(b, f.s);
    const double t_bp = side->packing && side->packing_plate.t > 0.1 ? side->packing_plate.t : 0.0;
    const int L = 2 * RP(f, t_p) + RP(f, t_bp);
    const double axis = dir > 0 ? M_PI / 2 - gm : M_PI / 2 + gm;
    int x = f.x_ref - dir * (RP(f, h_c) + RP(f, h_po * cos_g) - RP(f, t_p * sin_g)) +
            dir * RP(f, side->e_o * cos_g);
    int y = f.y_ref + RP(f, Section_Depth(side)) -
            (RP(f, t_p * cos_g) + RP(f, h_c * tan(gm)) + RP(f, h_po * sin_g)) +
            RP(f, side->e_o * sin_g);
    const int n = Row_Count(side);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            x += dir * RP(f, side->p[i - 2] * cos_g);
            y += RP(f, side->p[i - 2] * sin_g);
        }
        Draw_Pixel_Bolt_Inclined(x, y, L, bp.r, bp.e, bp.k, bp.m, bp.w1, bp.w2, bp.wh, axis,
                                 Screen_Colours.faint_green, 1, Screen_Colours.black);
        if (i <= 9) {
            char text[4];
            const int len = snprintf(text, sizeof text, "%d", i);
            const int tx =
                x + dir * (RP(f, b->t_p * sin_g) + RP(f, b->t_k * sin_g) + 20 * RP(f, sin_g));
            const int ty = y - RP(f, b->t_p * cos_g) - RP(f, b->t_k * cos_g) - 20 * RP(f, cos_g);
            pxRTxt(tx, ty, text, len, 0x12);
        }
    }
}

namespace {

// Overhangs of the plate at a diagonal cut: the head plate's on a welded side that has one.
void Cut_Plate_Overhangs(const Joint_Geometry *g, const Beam_Side_Data *side, double *h_po,
                         double *h_pu) {
    const int head = side->connection_type == CONNECTION_WELDED && g->intermediate_plate.t > 0.1;
    *h_po = head ? g->h_zw_o : side->h_p_o;
    *h_pu = head ? g->h_zw_u : side->h_p_u;
}

// The beam's flanges welded to the outer face (P1 to P2) of the plate's beam-side copy.
void Cut_Plate_Beam_Welds(const Joint_Geometry *g, const Side_Frame &f, double t, int x1, int y1,
                          int x2, int y2) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double gm = Cut_Angle(side), w = gm + a_b;
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double t_fo = side->member.profile.t_fo, t_fu = side->member.profile.t_fu;
    double h_po, h_pu;
    Cut_Plate_Overhangs(g, side, &h_po, &h_pu);
    if (sin(w) == 0)
        return; // the flanges run along the cut: no corner to weld
    const double cot = 1 / tan(w);
    auto ax = [&](double d) { return dir * RP(f, d * cos(gm)); };
    auto ay = [&](double d) { return RP(f, d * sin(gm)); };
    // Top flange, upper face.
    double m = h_po + t * cot;
    double L = a_o / cos((M_PI - w) / 2);
    if (m + 0.001 < L)
        Preview_Weld(x1 + ax(m), y1 + ay(m), RP(f, a_o), a_b, -w, dir);
    else
        Preview_Weld(x1 + ax(m), y1 + ay(m), RP(f, L), a_b, M_PI - w, dir);
    // Top flange, lower face.
    int x = x1 + ax(t * cot) + ax(h_po) + ax(t_fo / sin(w));
    int y = y1 + ay(t * cot) + ay(h_po) + ay(t_fo / sin(w));
    Preview_Weld(x, y, RP(f, a_o / cos(w / 2)), -gm, w, dir);
    // Bottom flange, lower face.
    m = h_pu - t * cot;
    L = a_u / cos(w / 2);
    if (m + 0.001 < L)
        Preview_Weld(x2 - ax(m), y2 - ay(m), RP(f, a_u), M_PI - gm, w - M_PI, dir);
    else
        Preview_Weld(x2 - ax(m), y2 - ay(m), RP(f, L), -gm, w, dir);
    // Bottom flange, upper face.
    x = x2 + ax(t * cot) - ax(h_pu) - ax(t_fu / sin(w));
    y = y2 + ay(t * cot) - ay(h_pu) - ay(t_fu / sin(w));
    Preview_Weld(x, y, RP(f, a_u / cos((M_PI - w) / 2)), a_b, M_PI - w, dir);
}

// The column's flanges, whose faces stay vertical, welded to the outer face of the plate's
// column-side copy; (x0, y0) the cut line's start.
void Cut_Plate_Column_Welds(const Joint_Geometry *g, const Side_Frame &f, double t, double l,
                            int x0, int y0) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double gm = Cut_Angle(side), tan_g = tan(gm);
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    const double t_far = f.k == 0 ? g->column.profile.t_fo : g->column.profile.t_fu;
    const double t_near = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
    double h_po, h_pu;
    Cut_Plate_Overhangs(g, side, &h_po, &h_pu);
    // The face's height at x.
    auto face_y = [&](int x) {
        return y0 + RP(f, t / cos(gm)) + (int)std::lround(dir * (x - x0) * tan_g);
    };
    // Far face, outer side, then inside the far flange.
    int x = x0 + dir * RP(f, h_po * cos(gm));
    double L = a_o / cos((M_PI / 2 + gm) / 2);
    if (h_po + 0.001 + t * tan_g < L)
        Preview_Weld(x, face_y(x), RP(f, a_o), 2 * M_PI - gm, gm - M_PI / 2, dir);
    else
        Preview_Weld(x, face_y(x), RP(f, L), M_PI - gm, M_PI / 2 + gm, dir);
    x += dir * RP(f, t_far);
    Preview_Weld(x, face_y(x), RP(f, a_o / cos((M_PI / 2 - gm) / 2)), -M_PI / 2, M_PI / 2 - gm,
                 dir);
    // Near face, outer side, then inside the near flange.
    x = x0 + dir * RP(f, l * cos(gm)) - dir * RP(f, h_pu * cos(gm));
    L = a_u / cos((M_PI / 2 - gm) / 2);
    if (h_pu + 0.001 - t * tan_g < L)
        Preview_Weld(x, face_y(x), RP(f, a_u), -M_PI / 2, -M_PI / 2 - gm, dir);
    else
        Preview_Weld(x, face_y(x), RP(f, L), -M_PI / 2, M_PI / 2 - gm, dir);
    x -= dir * RP(f, t_near);
    Preview_Weld(x, face_y(x), RP(f, a_u / cos((M_PI / 2 + gm) / 2)), M_PI - gm, M_PI / 2 + gm,
                 dir);
}

} // namespace

// The plate at a frame corner's diagonal cut, drawn as two copies, one on each side of the
// cut line; with the head plate the copies form one plate and the cut line stays open.
void Draw_Preview_Cut_Plate(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const int head = side->connection_type == CONNECTION_WELDED && g->intermediate_plate.t > 0.1;
    const double t = Cut_Plate_Thickness(g, side);
    const double l = head ? g->intermediate_plate.l : side->end_plate.l;
    const double h_po = head ? g->h_zw_o : side->h_p_o;
    const double gm = Cut_Angle(side), sin_g = sin(gm), cos_g = cos(gm);
    const double h_c = g->column.profile.h;
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    const int x0 = f.x_ref - dir * (RP(f, h_c) + RP(f, h_po * cos_g));
    const int y0 =
        f.y_ref + RP(f, Section_Depth(side)) - RP(f, h_c * tan(gm)) - RP(f, h_po * sin_g);
    const int run_x = dir * RP(f, l * cos_g), run_y = RP(f, l * sin_g);
    for (int copy = 0; copy < 2; ++copy) {
        const int v = copy == 0 ? 1 : -1; // the beam's side, then the column's
        px[0] = x0, py[0] = y0;
        px[3] = x0 + run_x, py[3] = y0 + run_y;
        px[1] = x0 + v * dir * RP(f, t * sin_g), py[1] = y0 - v * RP(f, t * cos_g);
        px[2] = px[1] + run_x, py[2] = py[1] + run_y;
        Preview_Quad(4, Screen_Colours.lavender, head ? 7 : 15);
        if (copy == 0)
            Cut_Plate_Beam_Welds(g, f, t, px[1], py[1], px[2], py[2]);
        else
            Cut_Plate_Column_Welds(g, f, t, l, x0, y0);
    }
}

// A frame corner's diagonal cut: the column's faces and the beam's edges continued dashed
// over the joint.
void Draw_Preview_Cut_Lines(const Joint_Geometry *g, const Side_Frame &f, double L) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double tan_b = tan(a_b);
    const double h_c = g->column.profile.h, D = Section_Depth(side);
    const double h_b = side->member.profile.h;
    pxSLn(2);
    pxFgc(Screen_Colours.black);
    pxTkLn(f.x_ref, f.y_ref + RP(f, D), f.x_ref, f.bottom, 1);
    pxTkLn(f.x_ref - dir * RP(f, h_c), f.bottom, f.x_ref - dir * RP(f, h_c),
           f.y_ref + RP(f, D) - RP(f, h_c * tan(Cut_Angle(side))), 1);
    pxTkLn(f.x_ref - dir * RP(f, h_c), f.y_ref + RP(f, h_c * tan_b), f.x_ref + dir * RP(f, L),
           f.y_ref - RP(f, L * tan_b), 1);
    const int y_b = f.y_ref + RP(f, h_b / cos(a_b));
    pxTkLn(f.x_ref, y_b, f.x_ref + dir * RP(f, L), y_b - RP(f, L * tan_b), 1);
    pxSLn(0);
}

// The web plate of a beam running over the column, face-on, with a grey border for its fillet
// welds all round.
void Draw_Preview_Beam_Web_Plate(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Beam_Member_Data *member = &side->member;
    const Profile_Record *beam = &member->profile;
    const Kinds q = Kinds_Of(g);
    if (!member->web_plates || !q.over_column())
        return;
    int count = 0;
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    Get_Joint_Side_Plate_D(g, f.k, 0, &count, nullptr, nullptr, &plate, 1);
    if (count <= 0)
        return;
    const int dir = f.dir;
    const Side_Shape h = Shape_Of(side, q);
    const double sin_b = h.sin_b, cos_b = h.cos_b, tan_b = h.tan_b;
    const double t = plate.t, l = plate.l, a_wp = member->a_s;
    double b = plate.b;
    const double gl = a_wp >= 0.001 && a_wp <= t - 0.001 ? Sqrt2 * a_wp : 0.0;
    if (beam->rolled)
        b -= 2 * gl; // the rolled section's fillets leave less room
    double leg_top = 0, leg_bottom = 0;
    Get_Profile_Weld_Legs(beam, &leg_top, &leg_bottom, nullptr);
    const double z =
        beam->d_w / 2 + leg_bottom + beam->t_fu; // the plate's centre above the lower edge
    const double D = Section_Depth(side), h_c = g->column.profile.h;
    const double t_c1 = g->column.profile.t_fu, t_c2 = g->column.profile.t_fo;
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    auto quad = [&](int fill, int edges) { Preview_Quad(4, fill, edges); };
    if (q.k22) {
        double f_1 = t_c2, f_2 = t_c1;
        const int stiffened = member->stiffeners > 0;
        double t_A = Plate_A_Thickness(g, f.k);
        if (stiffened) {
            int n = 0;
            Steel_Plate pb;
            Init_Steel_Plate(&pb);
            Get_Joint_Side_Plate_B(g, f.k, 0, &n, nullptr, nullptr, nullptr, &pb);
            f_1 = t_A;
            f_2 = n > 0 ? pb.t : 0.0;
        }
        const double m = f.k == 0 ? f_1 + t_c2 : f_2 + t_c1;
        double e = member->d_st;
        if (h.haunch) {
            e *= cos_b;
            b /= cos_b;
        }
        const double c = h_c - m / 2 - (e - (f_1 + f_2) / 2) / 2;
        const int cx = f.x_ref - dir * RP(f, c);
        const int cy = f.y_ref + RP(f, D) + RP(f, c * tan_b) - RP(f, z / cos_b);
        px[0] = cx + dir * (RP(f, gl) + RP(f, l / 2));
        py[0] = cy - RP(f, l / 2 * tan_b) - RP(f, gl * tan_b) - RP(f, b / 2) - RP(f, gl / cos_b);
        px[1] = px[0] - dir * (2 * RP(f, gl) + RP(f, l));
        if (!stiffened) {
            // The plate stops short of the end plate's overhang beyond the far face.
            const double h_po = side->connection_type == CONNECTION_END_PLATE ? side->h_p_o : 0.0;
            const int x_lim = f.x_ref - dir * (RP(f, h_c) + RP(f, h_po) - RP(f, t_A));
            if (dir * (px[1] - x_lim) < 0) {
                const int shift = x_lim - px[1];
                px[1] = x_lim;
                px[0] += shift;
                py[0] -= (int)std::lround(shift * tan_b);
            }
        }
        py[1] = py[0] + dir * Round_To_Pixel((px[0] - px[1]) * tan_b);
        const int down = 2 * RP(f, gl / cos_b) + RP(f, b);
        px[2] = px[1], py[2] = py[1] + down;
        px[3] = px[0], py[3] = py[0] + down;
        if (h.haunch) {
            // Under a haunch the plate's edges run along and across the beam: a rectangle
            // turned with the slope about the same centre, its own breadth across the beam.
            const int xc = (px[0] + px[2]) / 2, yc = (py[0] + py[2]) / 2;
            const double hb = b * cos_b / 2;
            auto turned = [&](double hl, double hw) {
                const int lx = dir * RP(f, hl * cos_b), ly = -RP(f, hl * sin_b);
                const int bx = dir * RP(f, hw * sin_b), by = RP(f, hw * cos_b);
                px[0] = xc + lx - bx, py[0] = yc + ly - by;
                px[1] = xc - lx - bx, py[1] = yc - ly - by;
                px[2] = xc - lx + bx, py[2] = yc - ly + by;
                px[3] = xc + lx + bx, py[3] = yc + ly + by;
            };
            if (gl > 0.1) {
                turned(l / 2 + gl, hb + gl);
                quad(Screen_Colours.grey, 0);
            }
            turned(l / 2, hb);
            quad(Screen_Colours.lavender, 15);
            return;
        }
        if (gl > 0.1) {
            quad(Screen_Colours.grey, 0);
            const int gx = RP(f, gl), gy = RP(f, gl / cos_b), gt = RP(f, gl * tan_b);
            px[0] -= dir * gx, py[0] += gy + gt;
            px[1] += dir * gx, py[1] += gy - gt;
            px[2] += dir * gx, py[2] -= gy + gt;
            px[3] -= dir * gx, py[3] -= gy - gt;
        }
        quad(Screen_Colours.lavender, 15);
        return;
    }
    // Corner head: turned with the beam, centred between the column's flanges.
    const double c = (h_c + t_c1 - (t_c1 + t_c2) / 2) / 2;
    const int cx = f.x_ref - RP(f, c) - RP(f, z * sin_b);
    const int cy = f.y_ref + RP(f, D) + RP(f, c * tan_b) - RP(f, z * cos_b);
    auto corners = [&](double hl, double hb) {
        const int lx = RP(f, hl * cos_b), ly = -RP(f, hl * sin_b);
        const int bx = RP(f, hb * sin_b), by = RP(f, hb * cos_b);
        px[0] = cx + lx - bx, py[0] = cy + ly - by;
        px[1] = cx + lx + bx, py[1] = cy + ly + by;
        px[2] = cx - lx + bx, py[2] = cy - ly + by;
        px[3] = cx - lx - bx, py[3] = cy - ly - by;
    };
    if (gl > 0.1) {
        corners(l / 2 + gl, b / 2 + gl);
        quad(Screen_Colours.grey, 0);
    }
    corners(l / 2, b / 2);
    quad(Screen_Colours.lavender, 15);
}

// A welded frame corner's bolted splice in the beam: two plates square to the beam axis at the
// splice distance from the face, their two bolts and the welds of the flanges to them. The
// first plate's upper near corner and the second's upper far corner take the beam's end
// corners in the point arrays for the later sections.
void Draw_Preview_Plate_Pair(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    if (!Has_Plate_Pair(g, side))
        return;
    const Beam_Member_Data *member = &side->member;
    const Profile_Record *beam = &member->profile;
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const double sin_b = h.sin_b, cos_b = h.cos_b, tan_b = h.tan_b, a_b = h.a_b;
    const double t_s = member->splice_plate.t, L_v = member->L_v;
    // The derived plate length is the beam's depth.
    const double l_s = member->splice_plate.l > 0.1 ? member->splice_plate.l : beam->h;
    const int dir = f.dir;
    const int tx = dir * RP(f, t_s * cos_b), ty = -RP(f, t_s * sin_b); // one plate thickness
    const int lx = -dir * RP(f, l_s * sin_b), ly = -RP(f, l_s * cos_b); // up a plate
    // F on the beam's bottom edge at the splice distance.
    const int p1x = f.x_ref, p1y = f.y_ref + RP(f, beam->h / cos_b);
    const int Fx = p1x + dir * RP(f, L_v), Fy = p1y - RP(f, L_v * tan_b);
    int *px = Preview_Points_X, *py = Preview_Points_Y;
    for (int i = 0; i < 2; ++i) {
        Set_Point(4, Fx + i * tx, Fy + i * ty);
        Set_Point(5, px[4] + tx, py[4] + ty);
        Set_Point(6, px[5] + lx, py[5] + ly);
        Set_Point(7, px[6] - tx, py[6] - ty);
        Preview_Quad(4, Screen_Colours.lavender, 15);
        if (i == 0)
            Set_Point(0, px[7], py[7]);
        else
            Set_Point(1, px[6], py[6]);
    }
    // Bolts through both plates, back towards the column from the second plate's far face.
    const Bolt_Pixels bp = Bolt_Pixels_Of(&side->fastener, f.s);
    const double axis = dir > 0 ? a_b : M_PI - a_b;
    int bx = px[1] + dir * RP(f, member->splice_e_o * sin_b),
        by = py[1] + RP(f, member->splice_e_o * cos_b);
    for (int n = 0; n < (member->splice_p > 0.1 ? 2 : 1); ++n) {
        if (n == 1)
            bx += dir * RP(f, member->splice_p * sin_b), by += RP(f, member->splice_p * cos_b);
        Draw_Pixel_Bolt_Inclined(bx, by, RP(f, 2 * t_s), bp.r, bp.e, bp.k, bp.m, bp.w1, bp.w2,
                                 bp.wh, axis, Screen_Colours.faint_green, 1, Screen_Colours.black);
    }
    // The flanges welded to the plates' outer faces: the throat at the edge, the leg at the
    // flange's inner face.
    const double a_1 = side->top_weld.a, a_2 = side->bottom_weld.a;
    if (a_1 > 0.001) {
        const double u = f.s * (L_v - beam->h * sin_b);
        int x = f.x_ref + dir * Round_To_Pixel(u), y = f.y_ref - Round_To_Pixel(u * tan_b);
        int x2 = x + 2 * tx, y2 = y + 2 * ty;
        Preview_Weld(x, y, RP(f, a_1), a_b + M_PI, M_PI / 2, dir);
        Preview_Weld(x2, y2, RP(f, a_1), a_b + 3 * M_PI / 2, M_PI / 2, dir);
        // Down the plate's face (square to the beam axis) to the flange's inner face.
        const int dx = dir * RP(f, beam->t_fo * sin_b), dy = RP(f, beam->t_fo * cos_b);
        Preview_Weld(x + dx, y + dy, RP(f, a_1 * Sqrt2), a_b + M_PI, M_PI / 2, dir);
        Preview_Weld(x2 + dx, y2 + dy, RP(f, a_1 * Sqrt2), a_b + 3 * M_PI / 2, M_PI / 2, dir);
    }
    if (a_2 > 0.001) {
        const int x = Fx, y = Fy, x2 = x + 2 * tx, y2 = y + 2 * ty;
        Preview_Weld(x, y, RP(f, a_2), a_b + M_PI / 2, M_PI / 2, dir);
        Preview_Weld(x2, y2, RP(f, a_2), a_b, M_PI / 2, dir);
        const int dx = -dir * RP(f, beam->t_fu * sin_b), dy = -RP(f, beam->t_fu * cos_b);
        Preview_Weld(x + dx, y + dy, RP(f, a_2 * Sqrt2), a_b + M_PI / 2, M_PI / 2, dir);
        Preview_Weld(x2 + dx, y2 + dy, RP(f, a_2 * Sqrt2), a_b, M_PI / 2, dir);
    }
}

// A welded beam over the column: the tension plate of a frame corner with its welds, the
// column's flanges (or the haunches' flanges of a corner head) welded to the beam's lower
// edge, and the labels of the column's faces.
void Draw_Preview_Welded_Corner(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Kinds q = Kinds_Of(g);
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double tan_b = tan(a_b), cos_b = cos(a_b);
    const double D = Section_Depth(side), t_fo = Section(side)->t_fo;
    const double h_c = g->column.profile.h;
    const double a_o = side->top_weld.a, a_u = side->bottom_weld.a;
    auto weld = [](int x, int y, int leg, double start, double span) {
        Draw_Pixel_Wedge(x, y, leg, start, span, Screen_Colours.grey, 1, Screen_Colours.black);
    };
    auto L_o = [&](double phi) { return RP(f, a_o / cos(phi / 2)); };
    auto L_u = [&](double phi) { return RP(f, a_u / cos(phi / 2)); };
    int tension = 0;
    double t_z = 0;
    if (q.k22) {
        int count = 0;
        double a_z = 0;
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        Get_Joint_Side_Plate_A(g, f.k, 0, &count, nullptr, &a_z, nullptr, &plate);
        t_z = count > 0 ? plate.t : 0.0;
        if (t_z > 0.1) {
            int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
            px[0] = f.x_ref - dir * RP(f, h_c) + dir * RP(f, t_z);
            py[0] = f.y_ref + RP(f, t_fo) + RP(f, h_c * tan_b) - RP(f, t_z * tan_b);
            px[1] = px[0] - dir * RP(f, t_z), py[1] = py[0];
            px[2] = px[1], py[2] = py[0] + RP(f, t_z * tan_b) + RP(f, D - t_fo);
            px[3] = px[0], py[3] = py[0] + RP(f, D - t_fo);
            Preview_Quad(4, Screen_Colours.light_blue, 15);
            if (a_z > 0.1) {
                tension = 1;
                const int x = px[0], y = py[0];
                weld(x, y, RP(f, Sqrt2 * a_z), dir > 0 ? M_PI / 2 : 0.0, M_PI / 2);
                weld(x, y, RP(f, a_z / cos((a_b + M_PI / 2) / 2)),
                     dir > 0 ? 3 * M_PI / 2 : M_PI - a_b, a_b + M_PI / 2);
            }
        }
    }
    const double t_far = f.k == 0 ? g->column.profile.t_fo : g->column.profile.t_fu;
    const double t_near = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
    const double a_v = side->member.alpha_v * M_PI / 180, t_fv = side->member.t_f_v;
    const double L_v = side->member.L_v;
    const int haunch = q.k32 && side->member.haunched && sin(a_v) != 0;
    int x0 = f.x_ref - dir * RP(f, h_c), y0 = f.y_ref + RP(f, D) + RP(f, h_c * tan_b);
    int x1 = f.x_ref, y1 = f.y_ref + RP(f, D);
    if (tension) {
        const double t = std::min(t_far, t_z / cos_b);
        if (t_far + 0.001 <= t_z / cos_b)
            weld(x0, y0, RP(f, t), dir > 0 ? 3 * M_PI / 2 : M_PI - a_b, a_b + M_PI / 2);
        else
            weld(x0, y0, RP(f, t), dir > 0 ? a_b : M_PI / 2, M_PI / 2 - a_b);
    } else if (q.k32 && !haunch) {
        weld(x0, y0, L_o(M_PI / 2 - a_b), a_b + M_PI, M_PI / 2 - a_b);
        weld(x0 + dir * RP(f, t_far), y0 - RP(f, t_far * tan_b), L_o(a_b + M_PI / 2), 3 * M_PI / 2,
             dir * (a_b + M_PI / 2));
    } else if (haunch) {
        x0 -= RP(f, L_v);
        weld(x0, y0, L_o(a_v), 0, -a_v);
        x0 += RP(f, t_fv / sin(a_v));
        weld(x0, y0, L_o(a_v), 0, -a_v);
    }
    if (haunch) {
        x1 += RP(f, L_v);
        weld(x1, y1, L_u(a_v), M_PI, a_v);
    } else {
        weld(x1, y1, L_u(a_b + M_PI / 2), 3 * M_PI / 2, dir * (a_b + M_PI / 2));
    }
    Draw_Pixel_Label(x0 + 2, y0 + 8, dir > 0 ? "links" : "rechts", 0, Screen_Colours.blue, 1);
    Draw_Pixel_Label(x1 + 2, y1 + 8, dir > 0 ? "rechts" : "links", 0, Screen_Colours.blue, 1);
    if (haunch) {
        x1 -= RP(f, t_fv / sin(a_v));
        weld(x1, y1, L_u(a_v), M_PI, a_v);
    } else {
        x1 -= dir * RP(f, t_near);
        y1 += RP(f, t_near * tan_b);
        weld(x1, y1, L_u(a_b - M_PI / 2), 3 * M_PI / 2, dir * (a_b - M_PI / 2));
    }
}

} // namespace joint_preview
