// Joint preview: the beam stub in elevation, its haunch, ribs and web stiffeners, and the
// stiffeners, extra plate and haunches of a beam running over the column.
#include <cmath>

#include "joint/joint_record.h"
#include "joint/joint_side_geometry.h"
#include "platform/ruvowin.h"
#include "screen/joint_preview.h"
#include "screen/joint_preview_internal.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

namespace joint_preview {

namespace {

// The haunch under the beam start (or, mirrored about a horizontal line, above it): web
// triangle Q0 Q1 Q2, its flange and its two black edges. Points 4 to 8.
void Draw_Preview_Haunch(const Side_Frame &f, const Side_Shape &h, int x_h, int y_0, int up) {
    const int v = up ? -1 : 1; // vertical offsets from Q0
    const int *px = Preview_Points_X, *py = Preview_Points_Y;
    Set_Point(4, x_h, y_0);
    Set_Point(5, x_h, y_0 + v * RP(f, h.h_v));
    Set_Point(6, x_h + f.dir * RP(f, h.L_v), y_0 - v * RP(f, h.L_v * h.tan_b));
    pxFgc(Screen_Colours.pale_blue);
    pxFill(3, px + 4, py + 4);
    if (h.t_fv > 0.001) {
        // Q1, Q2, Q3, Q4: Q3 the flange's inner corner at the haunch end.
        const double d = h.t_fv / (h.form ? sin(h.a_v - h.a_b) : cos(h.a_v - h.a_b));
        int dx, dy;
        if (h.form == 0) {
            dx = -RP(f, d * h.sin_b);
            dy = -RP(f, d * h.cos_b);
        } else {
            dx = -RP(f, d * h.cos_b);
            dy = RP(f, d * h.sin_b);
        }
        Set_Point(8, px[6] + f.dir * dx, py[6] + v * dy);
        Set_Point(9, px[5], py[5] - v * RP(f, h.t_fv / cos(h.a_v)));
        Set_Point(7, px[6], py[6]);
        Set_Point(6, px[5], py[5]);
        Preview_Quad(6, Screen_Colours.light_blue, 1 << 2);
        // Q1 and Q2 back in 5 and 6.
        Set_Point(6, px[7], py[7]);
    }
    pxFgc(Screen_Colours.black);
    pxTkLn(px[5], py[5], px[6], py[6], 1);
    pxTkLn(px[4], py[4], px[5], py[5], 1);
}

// A web stiffener of the beam from the point arrays' corners 8 to 11 (S0 lower near, S1, S2,
// S3): filled, its long edges and, when it is shorter than the web, its top edge.
void Beam_Stiffener_Quad(double l_bs) {
    Preview_Quad(8, Screen_Colours.light_grey, 0);
    const int *px = Preview_Points_X + 8, *py = Preview_Points_Y + 8;
    pxFgc(Screen_Colours.black);
    pxTkLn(px[1], py[1], px[2], py[2], 1);
    pxTkLn(px[0], py[0], px[3], py[3], 1);
    if (l_bs > 0.1)
        pxTkLn(px[2], py[2], px[3], py[3], 1);
}

// The beam over the column (frame corner 2/2, corner head 3/2), after its body: the extra
// plate at its end, its web stiffeners over the column's flanges and a corner head's haunches
// at both column faces. Body corners in points 0 to 3.
void Draw_Preview_Beam_Over_Column(const Joint_Geometry *g, const Side_Frame &f,
                                   const Side_Shape &h, double t_z) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Beam_Member_Data *member = &side->member;
    const Profile_Record *beam = &member->profile;
    const Kinds q = Kinds_Of(g);
    const int dir = f.dir;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double sin_b = h.sin_b, cos_b = h.cos_b, tan_b = h.tan_b;
    const double h_c = g->column.profile.h;
    const double t_cn = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
    const double t_cf = f.k == 0 ? g->column.profile.t_fo : g->column.profile.t_fu;
    int *px = Preview_Points_X, *py = Preview_Points_Y;
    // The extra plate closing the beam's end beyond the far face.
    if (q.k22 && end_plate && g->t_pz > 0.1) {
        const double t_x = g->t_pz;
        Set_Point(4, px[0] + dir * RP(f, beam->t_fo / 2 * sin_b),
                  py[0] + RP(f, beam->t_fo / 2 * cos_b));
        Set_Point(5, px[4] - dir * RP(f, t_x * cos_b), py[4] + RP(f, t_x * sin_b));
        Set_Point(7, px[1] - dir * RP(f, beam->t_fu / 2 * sin_b),
                  py[1] - RP(f, beam->t_fu / 2 * cos_b));
        Set_Point(6, px[7] - dir * RP(f, t_x * cos_b), py[7] + RP(f, t_x * sin_b));
        Preview_Quad(4, Screen_Colours.light_grey, 15);
    }
    const double D = Section_Depth(side);
    const double D1 = q.k32 && member->haunched ? beam->h : D; // D' of the ribs and stiffeners
    const double t_bs = member->stiffener.t, l_bs = member->stiffener.l;
    const double a_bs = member->a_st_f;
    const double a_v = member->alpha_v * M_PI / 180, L_v = member->L_v, t_fv = member->t_f_v;
    if (member->stiffeners > 0 && t_bs > 0.001 && q.k32) {
        // Square to the beam axis over both flanges, or at the haunches' ends.
        const double l = l_bs < 0.1 ? beam->h - beam->t_fo - beam->t_fu : l_bs;
        int base[2][2];
        if (member->haunched && sin(a_v) != 0 && tan(a_v) != 0) {
            const int half = RP(f, t_fv / (2 * sin(a_v)));
            const int out = end_plate ? RP(f, side->end_plate.t / tan(a_v)) : 0;
            base[0][0] = f.x_ref - dir * (RP(f, h_c) + RP(f, L_v) - half + out);
            base[0][1] = f.y_ref + RP(f, D1) + RP(f, h_c * tan_b);
            base[1][0] = f.x_ref + dir * (RP(f, L_v) - half + out);
            base[1][1] = f.y_ref + RP(f, D1);
        } else {
            base[0][0] = f.x_ref - dir * (RP(f, h_c) - RP(f, t_cf / 2));
            base[0][1] = f.y_ref + RP(f, D1) + RP(f, h_c * tan_b) - RP(f, t_cf / 2 * tan_b);
            base[1][0] = f.x_ref - dir * RP(f, t_cn / 2);
            base[1][1] = f.y_ref + RP(f, D1) + RP(f, t_cn / 2 * tan_b);
        }
        for (auto &b : base) {
            const int x0 = b[0] - dir * RP(f, beam->t_fu * sin_b) - dir * RP(f, t_bs / 2 * cos_b);
            const int y0 = b[1] - RP(f, beam->t_fu * cos_b) + RP(f, t_bs / 2 * sin_b);
            Set_Point(8, x0, y0);
            Set_Point(9, x0 + dir * RP(f, t_bs * cos_b), y0 - RP(f, t_bs * sin_b));
            Set_Point(10, px[9] - dir * RP(f, l * sin_b), py[9] - RP(f, l * cos_b));
            Set_Point(11, x0 - dir * RP(f, l * sin_b), y0 - RP(f, l * cos_b));
            Beam_Stiffener_Quad(l_bs);
            if (a_bs > 0.001) {
                const int leg = RP(f, a_bs * Sqrt2);
                Preview_Weld(px[9], py[9], leg, h.a_b, M_PI / 2, dir);
                Preview_Weld(px[11], py[11], leg, h.a_b + M_PI, M_PI / 2, dir);
                Preview_Weld(px[8], py[8], leg, h.a_b + M_PI / 2, M_PI / 2, dir);
                Preview_Weld(px[10], py[10], leg, h.a_b + 3 * M_PI / 2, M_PI / 2, dir);
            }
        }
    } else if (member->stiffeners > 0 && t_bs > 0.001 && q.k22) {
        const Profile_Record *cut = Section(side);
        const double l = l_bs < 0.1 ? D - cut->t_fo - cut->t_fu : l_bs;
        const double h_po = end_plate ? side->h_p_o : 0.0;
        const int x_F = f.x_ref - dir * (RP(f, h_c) - RP(f, t_cf / 2));
        const int y_F = f.y_ref + RP(f, h_c * tan_b) - RP(f, t_cf / 2 * tan_b) + RP(f, cut->t_fo);
        if (t_z <= 0.1) {
            // Over the far flange, vertical.
            Set_Point(8, x_F - dir * RP(f, t_bs / 2), y_F + RP(f, t_bs / 2 * tan_b) + RP(f, l));
            Set_Point(9, px[8] + dir * RP(f, t_bs), py[8] - RP(f, t_bs * tan_b));
            Set_Point(10, px[9], py[9] - RP(f, l));
            Set_Point(11, px[8], py[8] - RP(f, l));
            Beam_Stiffener_Quad(l_bs);
            if (a_bs > 0.001) {
                const double phi1 = M_PI / 2 - h.a_b, phi2 = M_PI / 2 + h.a_b;
                const double L1 = a_bs / cos(phi1 / 2), L2 = a_bs / cos(phi2 / 2);
                const double tol = dir > 0 ? 0.1 : 0.001; // the left-hand drawing's own test
                Preview_Weld(px[9], py[9], RP(f, L1), h.a_b, phi1, dir);
                if (tan_b * l + h_po <= L1 + tol)
                    Preview_Weld(px[11], py[11], RP(f, L1), -M_PI / 2, h.a_b + M_PI / 2, dir);
                else
                    Preview_Weld(px[11], py[11], RP(f, L1), h.a_b + M_PI, phi1, dir);
                if (h_po <= L2 + tol)
                    Preview_Weld(px[8], py[8], RP(f, L2), M_PI / 2, h.a_b - M_PI / 2, dir);
                else
                    Preview_Weld(px[8], py[8], RP(f, L2), M_PI / 2, phi2, dir);
                Preview_Weld(px[10], py[10], RP(f, L2), 3 * M_PI / 2, phi2, dir);
            }
        }
        // Over the near flange, or square to the beam with a haunch.
        double theta = 0;
        if (!h.haunch) {
            const int x_N = f.x_ref - dir * RP(f, t_cn / 2);
            const int y_N = f.y_ref + RP(f, t_cn / 2 * tan_b) + RP(f, D) - RP(f, cut->t_fu);
            Set_Point(8, x_N - dir * RP(f, t_bs / 2), y_N + RP(f, t_bs / 2 * tan_b));
            Set_Point(9, x_N + dir * RP(f, t_bs / 2), y_N - RP(f, t_bs / 2 * tan_b));
            Set_Point(10, px[9], py[9] - RP(f, l));
            Set_Point(11, px[8], py[8] - RP(f, l));
        } else {
            theta = h.a_b;
            const double e_s = member->d_st;
            const int cx = x_F + dir * RP(f, e_s * cos_b), cy = y_F + RP(f, l) - RP(f, e_s * sin_b);
            const int hx = RP(f, t_bs / 2 * cos_b), hy = -RP(f, t_bs / 2 * sin_b);
            Set_Point(8, cx - dir * hx, cy - hy);
            Set_Point(9, cx + dir * hx, cy + hy);
            const int ux = RP(f, l * cos_b * sin_b), uy = RP(f, l * cos_b * cos_b);
            Set_Point(10, px[9] - dir * ux, py[9] - uy);
            Set_Point(11, px[8] - dir * ux, py[8] - uy);
        }
        Beam_Stiffener_Quad(l_bs);
        if (a_bs > 0.001) {
            const double phi = h.a_b + M_PI / 2 - theta, phi2 = M_PI / 2 - h.a_b + theta;
            const int leg = RP(f, a_bs / cos(phi / 2)), leg2 = RP(f, a_bs / cos(phi2 / 2));
            Preview_Weld(px[8], py[8], leg, theta + M_PI / 2, phi, dir);
            Preview_Weld(px[9], py[9], leg2, h.a_b, phi2, dir);
            Preview_Weld(px[11], py[11], leg2, h.a_b + M_PI, phi2, dir);
            Preview_Weld(px[10], py[10], leg, theta + 3 * M_PI / 2, phi, dir);
        }
    }
    // A corner head's haunches at both column faces, drawn once with side 0.
    if (q.k32 && member->haunched && f.k == 0 && sin(a_v) != 0 && cos(a_v) != 0) {
        const double h_v = Calc_Haunch_Height(L_v, member->alpha_b, member->alpha_v, nullptr);
        for (int far = 0; far <= 1; ++far) {
            const double over = far ? side->h_p_o : side->h_p_u;
            const int v = far ? -1 : 1; // the haunch runs away from the column
            const int x0 = f.x_ref - (far ? RP(f, h_c) : 0);
            const int y0 =
                f.y_ref + RP(f, beam->h) + (end_plate && over > 0.1 ? RP(f, side->end_plate.t) : 0);
            Set_Point(4, x0, y0);
            Set_Point(5, x0, y0 + RP(f, h_v));
            Set_Point(6, x0 + v * RP(f, L_v), y0);
            pxFgc(Screen_Colours.pale_blue);
            pxFill(3, px + 4, py + 4);
            if (t_fv > 0.001) {
                // H1, H2, H3, H4 in 8 to 11.
                Set_Point(8, px[5], py[5]);
                Set_Point(9, px[6], py[6]);
                Set_Point(10, px[6] - v * RP(f, t_fv / sin(a_v)), py[6]);
                Set_Point(11, px[5], py[5] - RP(f, t_fv / cos(a_v)));
                Preview_Quad(8, Screen_Colours.light_blue, 1 << 2);
            }
            pxFgc(Screen_Colours.black);
            pxTkLn(px[5], py[5], px[6], py[6], 1);
            pxTkLn(px[4], py[4], px[5], py[5], 1);
        }
    }
}

} // namespace

// The beam stub in elevation: haunch, body, triangular ribs, web stiffener at the haunch end,
// flanges and edges; on a left-hand drawing (dir -1) the mirror image. Leaves the body's
// corners in points 0 to 3 for the later sections.
void Draw_Preview_Beam(const Joint_Geometry *g, const Side_Frame &f, double L) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Beam_Member_Data *member = &side->member;
    const Profile_Record *beam = &member->profile;
    const Profile_Record *cut = Section(side);
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double t_e = g->kind == JOINT_KIND_BEAM_SPLICE && end_plate && side->thermal_layer
                           ? side->layer_plate.t
                           : 0.0;
    const Kinds q = Kinds_Of(g);
    const double h_c = g->kind != JOINT_KIND_BEAM_SPLICE ? g->column.profile.h : 0.0;
    // A frame corner's welded side may end at its tension plate inside the column.
    const double t_z =
        q.k22 && side->connection_type == CONNECTION_WELDED ? Plate_A_Thickness(g, f.k) : 0.0;
    int x_b = f.x_ref;
    if (end_plate && !q.k22 && !q.k23 && !q.k32)
        x_b += (RP(f, t_e / 2) + RP(f, side->end_plate.t)) * f.dir;
    else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
        x_b += RP(f, side->g_a) * f.dir;
    const int depth = RP(f, beam->h / h.cos_b);
    // The haunch under the beam (and above it when it runs on both flanges).
    if (h.haunch) {
        int y_0 = f.y_ref + depth;
        if (q.k22 && end_plate)
            y_0 += RP(f, side->end_plate.t / h.cos_b); // under the end plate
        else if (h.both)
            y_0 += RP(f, h.h_v);
        Draw_Preview_Haunch(f, h, x_b, y_0, 0);
        if (h.both)
            Draw_Preview_Haunch(f, h, x_b, f.y_ref + RP(f, h.h_v), 1);
    }
    int *px = Preview_Points_X, *py = Preview_Points_Y;
    px[0] = x_b, py[0] = f.y_ref + (h.haunch && h.both ? RP(f, h.h_v) : 0);
    px[1] = x_b, py[1] = py[0] + depth;
    // A haunched beam, and a welded frame corner's beam with its splice plates (at the same
    // distance), end half a depth beyond that distance, cut square to the beam axis.
    const int cut_square = h.haunch || Has_Plate_Pair(g, side);
    if (cut_square) {
        // Shorter, cut square to the beam axis.
        const double run = beam->h / 2 + member->L_v;
        px[2] = px[1] + RP(f, run) * f.dir, py[2] = py[1] - RP(f, run * h.tan_b);
        px[3] = px[2] - RP(f, beam->h * h.sin_b) * f.dir, py[3] = py[2] - RP(f, beam->h * h.cos_b);
    } else {
        px[2] = px[1] + RP(f, L) * f.dir, py[2] = py[1] - RP(f, L * h.tan_b);
        px[3] = px[2], py[3] = py[0] - RP(f, L * h.tan_b);
    }
    const double sin_b = h.sin_b, cos_b = h.cos_b, tan_b = h.tan_b;
    if (q.k32) {
        // The beam runs its stub length beyond the column's far face.
        px[1] -= (RP(f, h_c) + RP(f, L)) * f.dir;
        py[1] += RP(f, h_c * tan_b) + RP(f, L * tan_b);
        px[0] = px[1], py[0] = py[1] - depth;
    } else if (q.k22 && t_z <= 0.1) {
        // Cut square to the beam axis beyond the far face, where the end plate lies.
        const double h_po = end_plate ? side->h_p_o : 0.0,
                     t_p = end_plate ? side->end_plate.t : 0.0;
        px[1] -= (RP(f, h_c) + RP(f, h_po * cos_b) + RP(f, t_p * sin_b)) * f.dir;
        py[1] += RP(f, h_c * tan_b) + RP(f, h_po * cos_b * tan_b) + RP(f, t_p * sin_b * tan_b);
        px[0] = px[1] - RP(f, beam->h * sin_b) * f.dir, py[0] = py[1] - RP(f, beam->h * cos_b);
    } else if (q.k22) {
        // Ends at the tension plate.
        const int x = f.x_ref + (-RP(f, h_c) + RP(f, t_z)) * f.dir;
        const int dy = RP(f, h_c * tan_b) - RP(f, t_z * tan_b);
        px[0] = px[1] = x;
        py[0] += dy, py[1] += dy;
    } else if (q.k23) {
        // The beam's end follows the diagonal cut.
        const double q0 =
            f.s * Cut_Plate_Thickness(g, side) * cos_b / cos(M_PI / 2 - Cut_Angle(side) - h.a_b);
        px[0] -= (RP(f, h_c) - Round_To_Pixel(q0)) * f.dir;
        py[0] += RP(f, h_c * tan_b) - Round_To_Pixel(q0 * tan_b);
        px[1] += Round_To_Pixel(q0) * f.dir;
        py[1] -= Round_To_Pixel(q0 * tan_b);
    }
    pxFgc(Screen_Colours.pale_blue);
    pxFill(4, px, py);
    if (q.over_column())
        Draw_Preview_Beam_Over_Column(g, f, h, t_z);
    // The haunch end on the bottom edge.
    const int F_x = px[1] + RP(f, h.L_v) * f.dir, F_y = py[1] - RP(f, h.L_v * h.tan_b);
    if (h.ribs && q.k32 && f.dir > 0) {
        // Two lower ribs at the column's faces, pointing away from the column.
        const double h_r = side->rib_plate.l;
        const double l_r = side->rib_plate.b < 0.1 ? h_r : side->rib_plate.b;
        const double c_r = side->c_R < 0.1 ? 1.5 * Sqrt2 * side->bottom_weld.a : side->c_R;
        const int y = f.y_ref + RP(f, member->haunched ? beam->h : Section_Depth(side));
        for (int far = 0; far <= 1; ++far) {
            const int bx = f.x_ref - (far ? RP(f, h_c) : 0), v = far ? -1 : 1;
            const double over = far ? side->h_p_o : side->h_p_u;
            const int by = y + (end_plate && over > 0.1 ? RP(f, side->end_plate.t) : 0);
            Set_Point(4, bx, by + RP(f, c_r));
            Set_Point(5, bx, by + RP(f, h_r));
            Set_Point(6, bx + v * RP(f, l_r), by);
            Set_Point(7, bx + v * RP(f, c_r), by);
            Preview_Quad(4, Screen_Colours.light_grey, 15);
        }
    } else if (h.ribs && !q.k32) {
        // Upper rib (beam to column only) and lower rib against the plate; its chamfer from
        // the flange weld when none is given, its length from its height.
        const double h_r = side->rib_plate.l;
        const double l_r = side->rib_plate.b < 0.1 ? h_r : side->rib_plate.b;
        for (int lower = g->kind == JOINT_KIND_BEAM_TO_COLUMN ? 0 : 1; lower <= 1; ++lower) {
            const double a = lower ? side->bottom_weld.a : side->top_weld.a;
            const double c_r = side->c_R < 0.1 ? 1.5 * Sqrt2 * a : side->c_R;
            const double over = lower ? side->h_p_u : side->h_p_o;
            int bx = lower ? px[1] : px[0];
            const int by = lower ? py[1] : py[0];
            if (end_plate && over < 0.1)
                bx -= RP(f, side->end_plate.t) * f.dir;
            const int v = lower ? 1 : -1;
            Set_Point(4, bx, by + v * RP(f, c_r));
            Set_Point(5, bx, by + v * RP(f, h_r));
            Set_Point(6, bx + RP(f, l_r) * f.dir, by);
            Set_Point(7, bx + RP(f, c_r) * f.dir, by);
            Preview_Quad(4, Screen_Colours.light_grey, 15);
        }
    }
    if (h.haunch && !q.over_column() && !Has_Plate_Pair(g, side) && member->stiffeners > 0 &&
        member->stiffener.t > 0.001) {
        // Web stiffener at the haunch end, on the bottom flange's inner face.
        const double t_bs = member->stiffener.t, l_bs = member->stiffener.l;
        const double l = l_bs < 0.1 ? beam->h - beam->t_fo - beam->t_fu : l_bs;
        const int sx = F_x - RP(f, beam->t_fu * h.sin_b) * f.dir,
                  sy = F_y - RP(f, beam->t_fu * h.cos_b);
        Set_Point(4, sx, sy);
        Set_Point(5, sx + RP(f, t_bs * h.cos_b) * f.dir, sy - RP(f, t_bs * h.sin_b));
        Set_Point(7, sx - RP(f, l * h.sin_b) * f.dir, sy - RP(f, l * h.cos_b));
        Set_Point(6, px[7] + RP(f, t_bs * h.cos_b) * f.dir, py[7] - RP(f, t_bs * h.sin_b));
        // Edges S1-S2, S3-S0 and, on a shortened stiffener, S2-S3.
        Preview_Quad(4, Screen_Colours.light_grey, 2 | 8 | (l_bs > 0.1 ? 4 : 0));
        const double a = member->a_st_f;
        if (a > 0.001) {
            const int leg = RP(f, a * Sqrt2);
            const int x0 = px[4], y0 = py[4], x1 = px[5], y1 = py[5];
            const int x2 = px[6], y2 = py[6], x3 = px[7], y3 = py[7];
            Preview_Weld(x0, y0, leg, h.a_b + M_PI / 2, M_PI / 2, f.dir);
            Preview_Weld(x1, y1, leg, h.a_b, M_PI / 2, f.dir);
            if (member->full_depth_stiffener) {
                Preview_Weld(x3, y3, leg, h.a_b + M_PI, M_PI / 2, f.dir);
                Preview_Weld(x2, y2, leg, h.a_b + 3 * M_PI / 2, M_PI / 2, f.dir);
            }
        }
    }
    if (beam->t_fo > 0.001) {
        // P0, P5, P6, P3
        px[4] = px[0], py[4] = py[0];
        px[5] = px[0], py[5] = py[0] + RP(f, beam->t_fo / h.cos_b);
        if (q.k23) {
            const double qo =
                f.s * cos(Cut_Angle(side)) * beam->t_fo / cos(M_PI / 2 - Cut_Angle(side) - h.a_b);
            px[5] = px[0] + Round_To_Pixel(qo) * f.dir;
            py[5] = py[0] + RP(f, beam->t_fo) - Round_To_Pixel(qo * tan_b);
        } else if (q.k22 && t_z <= 0.1) {
            px[5] = px[0] + RP(f, beam->t_fo * sin_b) * f.dir;
            py[5] = py[0] + RP(f, beam->t_fo * cos_b);
        }
        if (cut_square)
            px[6] = px[3] + RP(f, beam->t_fo * h.sin_b) * f.dir,
            py[6] = py[3] + RP(f, beam->t_fo * h.cos_b);
        else
            px[6] = px[3], py[6] = py[3] + RP(f, cut->t_fo);
        px[7] = px[3], py[7] = py[3];
        pxFgc(Screen_Colours.light_blue);
        pxFill(4, px + 4, py + 4);
        pxFgc(Screen_Colours.black);
        pxTkLn(px[5], py[5], px[6], py[6], 1);
        if (!q.k32 || f.dir < 0)
            pxTkLn(px[4], py[4], px[5], py[5], 1);
    }
    // The bottom flange starts at the haunch end (not on a frame corner's right-hand side).
    const int hidden = h.haunch && h.form == 0 && !(q.k22 && f.dir > 0);
    if (beam->t_fu > 0.001) {
        // F4, P2, F6, F7
        if (hidden)
            px[4] = F_x, py[4] = F_y;
        else
            px[4] = px[1], py[4] = py[1];
        px[5] = px[2], py[5] = py[2];
        if (cut_square) {
            px[6] = px[2] - RP(f, beam->t_fu * h.sin_b) * f.dir;
            py[6] = py[2] - RP(f, beam->t_fu * h.cos_b);
            if (q.k22)
                px[7] = px[4] - RP(f, beam->t_fu * sin_b) * f.dir,
                py[7] = py[4] - RP(f, beam->t_fu * cos_b);
            else
                px[7] = px[4], py[7] = py[4] - RP(f, beam->t_fu / h.cos_b);
        } else {
            px[6] = px[2], py[6] = py[2] - RP(f, beam->t_fu);
            px[7] = px[1], py[7] = py[1] - RP(f, cut->t_fu);
            if (q.k23) {
                const double qu = f.s * cos(Cut_Angle(side)) * beam->t_fu /
                                  cos(M_PI / 2 - Cut_Angle(side) - h.a_b);
                px[7] = px[1] - Round_To_Pixel(qu) * f.dir;
                py[7] = py[1] - RP(f, beam->t_fu) + Round_To_Pixel(qu * tan_b);
            } else if (q.k22) {
                px[7] = px[1] - RP(f, beam->t_fu * sin_b) * f.dir;
                py[7] = py[1] - RP(f, beam->t_fu * cos_b);
            } else if (q.k32) {
                py[7] = py[1] - RP(f, beam->t_fu / cos_b);
            }
        }
        pxFgc(Screen_Colours.light_blue);
        pxFill(4, px + 4, py + 4);
        pxFgc(Screen_Colours.black);
        pxTkLn(px[6], py[6], px[7], py[7], 1);
        if (!q.k32 || f.dir < 0)
            pxTkLn(px[4], py[4], px[7], py[7], 1);
    }
    if (hidden && h.t_fv > 0.001) {
        // The haunch flange closed against the beam flange at the haunch end.
        const double d = h.t_fv / sin(h.a_v - h.a_b);
        Set_Point(8, F_x, F_y);
        Set_Point(9, F_x, F_y - RP(f, h.t_fv / cos(h.a_v)));
        Set_Point(10, F_x - RP(f, d * h.cos_b) * f.dir, F_y + RP(f, d * h.sin_b));
        pxFgc(Screen_Colours.light_blue);
        pxFill(3, px + 8, py + 8);
        pxFgc(Screen_Colours.black);
        pxTkLn(px[9], py[9], px[10], py[10], 1);
    }
    if (hidden) {
        pxFgc(Screen_Colours.grey_180);
        pxTkLn(px[1], py[1], px[2], py[2], 1);
        pxFgc(Screen_Colours.black);
        pxTkLn(F_x, F_y, px[2], py[2], 1);
    } else {
        pxFgc(Screen_Colours.black);
        pxTkLn(px[1], py[1], px[2], py[2], 1);
    }
    pxTkLn(px[0], py[0], px[3], py[3], 1);
    // The end line: at a column face, at a splice's plates, not along a diagonal cut nor, on
    // the right-hand side, at the free end of a beam over a corner head.
    if (!q.k23 && (!q.k32 || f.dir < 0))
        pxTkLn(px[0], py[0], px[1], py[1], 1);
}

} // namespace joint_preview
