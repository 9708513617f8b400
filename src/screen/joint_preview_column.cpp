// Joint preview: the column in elevation, its body and flanges, web plate, stiffeners and a
// frame corner's diagonal stiffener, and the plates at the column top of a frame corner or
// corner head.
#include <cmath>
#include <initializer_list>

#include "joint/joint_record.h"
#include "joint/joint_side_plates.h"
#include "material/steel_plate.h"
#include "platform/ruvowin.h"
#include "screen/joint_preview.h"
#include "screen/joint_preview_internal.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

namespace joint_preview {

namespace {

// A stiffener box with its flange welds. leg: the weld leg in pixels (0: none);
// quadrants of the upper and lower near and far corners; far welds only when asked.
void Column_Stiffener(const Side_Frame &f, int x_s, int y, int length, int half, int leg,
                      const int quadrant[4], int far_welds) {
    const int x_far = x_s - length * f.dir;
    Draw_Pixel_Box(x_s, y - half, x_far, y + half, Screen_Colours.light_grey, 1,
                   Screen_Colours.black);
    if (leg < 1)
        return;
    const int xs[4] = {x_s, x_s, x_far, x_far}, ys[4] = {y - half, y + half, y - half, y + half};
    for (int i = 0; i < (far_welds ? 4 : 2); ++i)
        Draw_Pixel_Quadrant_Wedge(xs[i], ys[i], leg, quadrant[i], Screen_Colours.grey, 1,
                                  Screen_Colours.black);
}

// The column seen from the connection's side: body, flanges, web plate and stiffeners.
// The column's top at the side's near face: the picture's top when it runs on, its free end,
// or where it ends under the beam or its plates.
int Column_Top(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int welded = side->connection_type == CONNECTION_WELDED;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double e1_column = side->e_1_column;
    const Kinds q = Kinds_Of(g);
    const double cos_b = side->member.inclined ? cos(side->member.alpha_b * M_PI / 180) : 1.0;
    int y_top = f.y_ref - RP(f, f.T);
    if (q.k21) {
        // The column's head at the beam's top flange, under the extra plate.
        y_top = f.y_ref;
        const double t_A = Plate_A_Thickness(g, f.k);
        if (!welded && end_plate && g->t_pz > 0.1)
            y_top += RP(f, g->t_pz / cos_b);
        const double s_A = welded && t_A > 0.1 ? -t_A / cos_b : 0.0;
        double u = 0;
        // A welded side has no overhang here (its plate fields are not its own).
        if (end_plate && side->h_p_o > 0.1)
            u = side->h_p_o;
        else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
            u = side->cleat_angle.b_fo;
        y_top -= RP(f, s_A + u);
    } else if (q.k22 || q.k23 || q.k32) {
        // The column ends under the beam running over it (and under its end plate).
        const double D =
            q.k32 && side->member.haunched ? side->member.profile.h : Section_Depth(side);
        y_top = f.y_ref + RP(f, D);
        if ((q.k22 || q.k32) && end_plate)
            y_top += RP(f, side->end_plate.t / cos_b);
    } else if (e1_column > 0.001) {
        y_top = f.y_ref - RP(f, e1_column);
        if (!welded) {
            const double u = Plate_Above_Beam(side);
            y_top += RP(f, side->e_o) - RP(f, u);
        }
    }
    return y_top;
}

void Draw_Preview_Sloping_Web_Plate(const Joint_Geometry *g, const Side_Frame &f,
                                    const Steel_Plate *plate);

// A frame corner's diagonal stiffener between the stiffener levels, centred half a stiffener
// spacing above the last stiffener (x, y), rising from the near flange towards the far one at
// the column record's angle; a weld triangle in each corner between it and the flanges.
void Draw_Preview_Diagonal_Stiffener(const Joint_Geometry *g, const Side_Frame &f, int x, int y) {
    const Column_Data *c = &g->column;
    const Profile_Record *cp = &c->profile;
    const Beam_Member_Data *member = &g->side[f.k].member;
    const double clear = cp->h - cp->t_fo - cp->t_fu;
    const double tan_b = member->inclined ? tan(member->alpha_b * M_PI / 180) : 0.0;
    const double a_d = c->alpha_d * M_PI / 180;
    // Without its derived length the diagonal spans the clear web.
    const double l = c->diagonal.l > 0.1 ? c->diagonal.l : clear / cos(a_d);
    const int cx = x, cy = y - RP(f, c->d_st / 2) + RP(f, clear / 2 * tan_b);
    const int w = RP(f, c->diagonal.t), h = RP(f, l), hw = w / 2, hh = h / 2;
    const double turn = f.dir * (M_PI / 2 - a_d);
    Draw_Pixel_Rotated_Rectangle(cx, cy, w, h, turn, Screen_Colours.light_grey, 1,
                                 Screen_Colours.black);
    if (c->a_st_f <= 0.1)
        return;
    // The same corners as the rectangle's: lower end and upper end, each on the edge that
    // turns upward or downward.
    int qx[4] = {cx + hw, cx + hw, cx - hw, cx - hw}, qy[4] = {cy + hh, cy - hh, cy - hh, cy + hh};
    Rotate_Pixel_Quad(cx, cy, qx, qy, turn);
    // Side 0's corner roles; the left-hand drawing's upper and lower edges swap.
    const int upper_end_upper = f.dir > 0 ? 1 : 2, upper_end_lower = f.dir > 0 ? 2 : 1;
    const int lower_end_upper = f.dir > 0 ? 0 : 3, lower_end_lower = f.dir > 0 ? 3 : 0;
    const double wide = M_PI / 2 + a_d, narrow = M_PI / 2 - a_d;
    const struct {
        int corner;
        double start, span;
    } welds[4] = {{upper_end_upper, -a_d, wide},
                  {upper_end_lower, 3 * M_PI / 2, narrow},
                  {lower_end_upper, M_PI / 2, narrow},
                  {lower_end_lower, M_PI - a_d, wide}};
    for (const auto &wd : welds)
        Preview_Weld(qx[wd.corner], qy[wd.corner], RP(f, c->a_st_f / cos(wd.span / 2)), wd.start,
                     wd.span, f.dir);
}

} // namespace

void Draw_Preview_Column(const Joint_Geometry *g, const Side_Frame &f, int body) {
    const Column_Data *c = &g->column;
    const Profile_Record *cp = &c->profile;
    const Beam_Side_Data *side = &g->side[f.k];
    const int welded = side->connection_type == CONNECTION_WELDED;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double t_near = f.k == 0 ? cp->t_fu : cp->t_fo, t_far = f.k == 0 ? cp->t_fo : cp->t_fu;
    const double e1_column = side->e_1_column;
    if (body) {
        const Kinds q = Kinds_Of(g);
        const int y_top = Column_Top(g, f);
        int *px = Preview_Points_X, *py = Preview_Points_Y;
        px[0] = f.x_ref, py[0] = y_top;
        px[1] = f.x_ref, py[1] = f.bottom;
        px[2] = f.x_ref - RP(f, cp->h) * f.dir, py[2] = f.bottom;
        px[3] = px[2], py[3] = y_top;
        // A corner head's top follows the joint's inclination, a diagonal cut's the cut.
        double tan_n = 0, tan_f = 0; // slope of the flanges' tops, near and far
        if (q.k31) {
            const double phi = f.dir * Calc_Joint_Inclination_Angle(g, 0);
            py[3] += RP(f, cp->h * tan(phi));
            tan_n = tan(phi), tan_f = -tan(phi);
        } else if (q.k23) {
            const double t = Cut_Plate_Thickness(g, side), gm = Cut_Angle(side);
            py[0] += RP(f, t / cos(gm));
            py[3] += RP(f, t / cos(gm)) - RP(f, cp->h * tan(gm));
            tan_n = -tan(gm), tan_f = tan(gm);
        }
        pxFgc(Screen_Colours.pale_blue);
        pxFill(4, px, py);
        const int x_near = f.x_ref - RP(f, t_near) * f.dir, x_far = px[2] + RP(f, t_far) * f.dir;
        const int y_near = py[0] + RP(f, t_near * tan_n), y_far = py[3] + RP(f, t_far * tan_f);
        pxFgc(Screen_Colours.light_blue);
        if (q.k31 || q.k23) {
            int fx[4] = {f.x_ref, x_near, x_near, f.x_ref},
                fy[4] = {py[0], y_near, f.bottom, f.bottom};
            pxFill(4, fx, fy);
            int gx[4] = {px[3], x_far, x_far, px[3]}, gy[4] = {py[3], y_far, f.bottom, f.bottom};
            pxFill(4, gx, gy);
        } else {
            pxRect(f.x_ref, y_top, x_near, f.bottom);
            pxRect(px[2], y_top, x_far, f.bottom);
        }
        pxFgc(Screen_Colours.black);
        pxTkLn(px[2], py[2], px[3], py[3], 1);
        pxTkLn(px[0], py[0], px[1], py[1], 1);
        if (e1_column > 0.1 || q.k21 || q.k22 || q.k23 || q.k31)
            pxTkLn(px[0], py[0], px[3], py[3], 1);
        pxTkLn(x_near, y_near, x_near, f.bottom, 1);
        pxTkLn(x_far, y_far, x_far, f.bottom, 1);
    }
    // Web plate, centred in the clear web between the stiffener levels.
    const double clear = cp->h - cp->t_fo - cp->t_fu;
    if (body) {
        int count = 0;
        Steel_Plate plate;
        Init_Steel_Plate(&plate);
        Get_Joint_Side_Plate_D(g, f.k, 0, &count, nullptr, nullptr, &plate, 0);
        const Kinds q = Kinds_Of(g);
        if (count > 0 && (q.k21 || q.k31)) {
            Draw_Preview_Sloping_Web_Plate(g, f, &plate);
        } else if (count > 0) {
            const double a = c->a_s;
            const double leg = (a >= 0.001 && a <= plate.t - 0.001) ? a * Sqrt2 : 0.0;
            const int cx = f.x_ref - (RP(f, t_near) + Round_To_Pixel(f.s / 2 * clear)) * f.dir;
            const int cy = f.y_ref + Round_To_Pixel(f.s / 2 * c->stiffener_level) +
                           Round_To_Pixel(f.s / 2 * (c->stiffener_level + c->d_st));
            const int hw = Round_To_Pixel(f.s * plate.b / 2),
                      hh = Round_To_Pixel(f.s * plate.l / 2);
            if (leg > 0.1) {
                const int e = RP(f, leg);
                Draw_Pixel_Box(cx - hw - e, cy - hh - e, cx + hw + e, cy + hh + e,
                               Screen_Colours.grey, -1, -1);
            }
            Draw_Pixel_Box(cx - hw, cy - hh, cx + hw, cy + hh, Screen_Colours.lavender, 1,
                           Screen_Colours.black);
        }
    }
    const Kinds q = Kinds_Of(g);
    if (c->stiffeners == 0 || q.k22 || q.k23 || q.k32)
        return; // a beam running over the column needs none
    // Stiffeners from the near flange's inner face across the clear web.
    const double l_st = c->stiffener.l < 0.1 ? clear : c->stiffener.l;
    const int x_s = f.x_ref - RP(f, t_near) * f.dir;
    const int half = RP(f, c->stiffener.t / 2);
    const double a_st = c->a_st_f;
    // Quadrants of the upper near, lower near, upper far and lower far corners.
    const int normal[4] = {f.k == 0 ? 1 : 0, f.k == 0 ? 2 : 3, f.k == 0 ? 0 : 1, f.k == 0 ? 3 : 2};
    const int into[4] = {normal[1], normal[1], normal[3], normal[3]};
    int leg = a_st * Sqrt2 > 0.1 ? RP(f, a_st * Sqrt2) : 0;
    int shift = 0;
    if (f.k == 1 && g->sides == 2)
        shift = RP(f, g->side_offset);
    const int y_upper = f.y_ref + RP(f, c->stiffener_level) - shift;
    const int far = c->stiffeners_at_all_flanges;
    const int length = RP(f, l_st);
    if (!(f.k == 1 && f.both) && !q.k21 && !q.k31) {
        // The upper weld does not fit under a short plate overhang or column end: the throat.
        const double leg_mm = a_st * Sqrt2;
        int reduced = 0;
        if (leg > 0 && end_plate && leg_mm > side->h_p_o + 0.001)
            reduced = 1;
        if (leg > 0 && welded && e1_column > 0.1 && leg_mm > e1_column + 0.001)
            reduced = 1;
        if (reduced)
            leg = RP(f, a_st);
        Column_Stiffener(f, x_s, y_upper, length, half, leg, reduced ? into : normal, far);
    }
    // Stepping down: an intermediate stiffener of the side, then the lower one.
    const int step = RP(f, c->d_st);
    int drawn = 0, y_last = 0, length_last = 0; // the last stiffener drawn
    if (side->intermediate_stiffeners >= 1) {
        const int own = side->l_st_z > 0.1 && side->t_st_z > 0.1;
        const int y = y_upper + RP(f, side->d_st_z);
        if (side->d_st_z <= c->d_st + c->stiffener.t / 2) {
            Column_Stiffener(f, x_s, y, own ? RP(f, side->l_st_z) : length,
                             own ? RP(f, side->t_st_z / 2) : half, leg, normal, own ? 0 : far);
            drawn = 1, y_last = y, length_last = own ? RP(f, side->l_st_z) : length;
        }
    }
    if (f.k == 1 && f.both)
        return;
    if (step >= 1) {
        Column_Stiffener(f, x_s, y_upper + step, length, half, leg, normal, far);
        drawn = 1, y_last = y_upper + step, length_last = length;
    }
    for (double z : {c->d_stu, c->d_sto})
        if (RP(f, z) >= 1) {
            Column_Stiffener(f, x_s, y_upper + RP(f, z), length, half, leg, normal, far);
            drawn = 1, y_last = y_upper + RP(f, z), length_last = length;
        }
    if (q.k21 && c->stiffeners == 2 && drawn)
        Draw_Preview_Diagonal_Stiffener(g, f, x_s - f.dir * (length_last / 2), y_last);
}

namespace {

// The column's web plate at a frame corner (2/1) or corner head (3/1): its vertical edges stay
// vertical, its upper edge follows the column's frame angle, its top under the stiffener band.
void Draw_Preview_Sloping_Web_Plate(const Joint_Geometry *g, const Side_Frame &f,
                                    const Steel_Plate *plate) {
    const Kinds q = Kinds_Of(g);
    const Beam_Side_Data *side = &g->side[f.k];
    const Profile_Record *cp = &g->column.profile;
    const int dir = f.dir;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double psi = q.k31 ? dir * Calc_Joint_Inclination_Angle(g, 0) : a_b;
    const double tan_p = tan(psi), cos_p = cos(psi);
    const double t_cn = f.k == 0 ? cp->t_fu : cp->t_fo;
    const double b = plate->b, t_A = Plate_A_Thickness(g, f.k);
    const double terms[5] = {t_cn, cp->h / 2, -cp->t_fo / 2, -cp->t_fu / 2, -b / 2};
    int M = 0, M_t = 0;
    for (double v : terms) {
        M += RP(f, v);
        M_t += RP(f, v * tan_p);
    }
    int level;
    if (q.k31) {
        level = RP(f, t_A / cos_p);
    } else if (g->head_plate_effective) {
        level = RP(f, g->t_pz / cos_p - side->h_p_o);
    } else {
        const double t_fo = Section(side)->t_fo;
        level = RP(f, t_fo / 2) + RP(f, t_A / (2 * cos_p));
        if (!(side->connection_type == CONNECTION_END_PLATE && side->h_p_o >= side->e_o))
            level += RP(f, (t_A / cos_p - t_fo) / 2);
    }
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    px[0] = f.x_ref - dir * M, py[0] = f.y_ref + M_t + level;
    px[1] = px[0] - dir * RP(f, b), py[1] = py[0] + RP(f, b * tan_p);
    px[2] = px[1], py[2] = (int)std::floor((py[0] + py[1]) / 2.0) + RP(f, plate->l);
    px[3] = px[0], py[3] = py[2];
    const double a = g->column.a_s;
    const double gl = a >= 0.001 && a <= plate->t - 0.001 ? a * Sqrt2 : 0.0;
    if (gl > 0.1) {
        // The seam all round, then the plate lowered by it.
        const int gp = RP(f, gl), ep = RP(f, gl / cos_p), gt = RP(f, gl * tan_p);
        const int x0 = px[0], y0 = py[0], x1 = px[1], y1 = py[1], y2 = py[2];
        px[0] = x0 + dir * gp, py[0] = y0 - gt;
        px[1] = x1 - dir * gp, py[1] = y1 + gt;
        px[2] = x1 - dir * gp, py[2] = y2 + ep + gp;
        px[3] = x0 + dir * gp, py[3] = y2 + ep + gp;
        Preview_Quad(4, Screen_Colours.grey, 0);
        px[0] = x0, py[0] = y0 + ep;
        px[1] = x1, py[1] = y1 + ep;
        px[2] = x1, py[2] = y2 + ep;
        px[3] = x0, py[3] = y2 + ep;
    }
    Preview_Quad(4, Screen_Colours.lavender, 15);
}

} // namespace

// The plates at a frame corner's (2/1) or corner head's (3/1) column top: the stiffener band
// in line with the beam's top flange and the extra plate on the column's head, with welds.
void Draw_Preview_Corner_Column_Plates(const Joint_Geometry *g, const Side_Frame &f) {
    const Kinds q = Kinds_Of(g);
    if (!q.k21 && !q.k31)
        return;
    const Beam_Side_Data *side = &g->side[f.k];
    const Profile_Record *cp = &g->column.profile;
    const int dir = f.dir;
    const int welded = side->connection_type == CONNECTION_WELDED;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const double psi = q.k31 ? dir * Calc_Joint_Inclination_Angle(g, 0) : a_b;
    const double tan_p = tan(psi), cos_p = cos(psi), sin_p = sin(psi);
    const double t_cn = f.k == 0 ? cp->t_fu : cp->t_fo, t_cf = f.k == 0 ? cp->t_fo : cp->t_fu;
    const double c = cp->h - cp->t_fo - cp->t_fu;
    int count_A = 0, count_B = 0;
    double a_A = 0, a_B = 0;
    Steel_Plate plate_A, plate_B;
    Init_Steel_Plate(&plate_A);
    Init_Steel_Plate(&plate_B);
    Get_Joint_Side_Plate_A(g, f.k, 0, &count_A, nullptr, &a_A, nullptr, &plate_A);
    Get_Joint_Side_Plate_B(g, f.k, 0, &count_B, nullptr, &a_B, nullptr, &plate_B);
    const double t_A = count_A > 0 && plate_A.t > 0.1 ? plate_A.t : 0.0;
    int *px = Preview_Points_X + 4, *py = Preview_Points_Y + 4;
    auto wedge = [](int x, int y, int leg, double start, double span) {
        Draw_Pixel_Wedge(x, y, leg, start, span, Screen_Colours.grey, 1, Screen_Colours.black);
    };
    const Profile_Record *cut = Section(side);
    if (end_plate && t_A > 0) {
        // The stiffener band across the clear web.
        int level = RP(f, t_A / cos_p);
        if (q.k21) {
            level = RP(f, cut->t_fo / 2) + RP(f, t_A / (2 * cos_p));
            if (side->h_p_o < side->e_o)
                level += RP(f, (t_A / cos_p - cut->t_fo) / 2);
        }
        px[0] = f.x_ref - dir * RP(f, t_cn);
        py[0] = f.y_ref + RP(f, t_cn * tan_p) + level;
        px[1] = px[0] - dir * RP(f, c), py[1] = py[0] + RP(f, c * tan_p);
        px[2] = px[1], py[2] = py[1] - RP(f, t_A / cos_p);
        px[3] = px[0], py[3] = py[0] - RP(f, t_A / cos_p);
        Preview_Quad(4, Screen_Colours.light_grey, 15);
        const int K0x = px[0], K0y = py[0], K1x = px[1], K1y = py[1];
        const int K2x = px[2], K2y = py[2], K3x = px[3], K3y = py[3];
        const double h_po = side->h_p_o, e_1 = side->e_o;
        if (q.k31 || (h_po - 0.001 <= e_1 && (a_B <= 0.1 || h_po - 0.001 <= 2 * a_B))) {
            const int leg = RP(f, t_A / cos_p);
            if (dir > 0) {
                wedge(K3x, K3y, leg, psi + M_PI, M_PI / 2 - psi);
                wedge(K2x, K2y, leg, 3 * M_PI / 2, psi + M_PI / 2);
            } else {
                wedge(K3x, K3y, leg, -psi, psi - M_PI / 2);
                wedge(K2x, K2y, leg, -M_PI / 2, -(psi + M_PI / 2));
            }
        } else {
            const double beta = dir > 0 ? psi + M_PI / 2 : -(psi + M_PI / 2);
            const int leg = RP(f, a_B / cos(beta / 2));
            wedge(K3x, K3y, leg, M_PI / 2, beta);
            wedge(K1x, K1y, leg, 3 * M_PI / 2, beta);
            const double beta2 = dir > 0 ? M_PI / 2 - psi : psi - M_PI / 2;
            const double start = dir > 0 ? psi : M_PI - psi;
            const int leg2 = RP(f, a_B / cos(beta2 / 2));
            wedge(K2x, K2y, leg2, start, beta2);
            wedge(K0x, K0y, leg2, start + M_PI, beta2);
        }
    }
    // The extra plate on the column's head, from mid near flange to mid far flange.
    const int both_plates = g->side[0].connection_type == CONNECTION_END_PLATE &&
                            g->side[1].connection_type == CONNECTION_END_PLATE;
    if (end_plate && g->t_pz > 0.1 && (q.k21 || both_plates)) {
        const int y_top = Column_Top(g, f);
        const double w = (cp->t_fo + cp->t_fu) / 2 + c;
        const int up = RP(f, g->t_pz / cos_p);
        px[0] = f.x_ref - dir * RP(f, t_cn / 2), py[0] = y_top + RP(f, t_cn / 2 * tan_p);
        px[1] = px[0] - dir * RP(f, w), py[1] = py[0] + RP(f, w * tan_p);
        px[2] = px[1], py[2] = py[1] - up;
        px[3] = px[0], py[3] = py[0] - up;
        Preview_Quad(4, Screen_Colours.light_blue, 15);
        if (a_A > 0.1) {
            const int E0x = px[0], E0y = py[0], E1x = px[1], E1y = py[1];
            const double b1 = M_PI / 2 + psi, b2 = M_PI / 2 - psi;
            const int leg1 = RP(f, a_A / cos(b1 / 2)), leg2 = RP(f, a_A / cos(b2 / 2));
            wedge(E1x, E1y, leg1, M_PI / 2, dir * b1);
            wedge(E1x + dir * RP(f, t_cf / 2 * cos_p), E1y - RP(f, t_cf / 2 * sin_p), leg1,
                  3 * M_PI / 2, dir * b1);
            wedge(E0x, E0y, leg2, dir > 0 ? psi : M_PI / 2, b2);
            wedge(E0x - dir * RP(f, t_cn / 2 * cos_p), E0y + RP(f, t_cn / 2 * sin_p), leg2,
                  dir > 0 ? psi + M_PI : 3 * M_PI / 2, b2);
        }
    }
    if (welded && t_A > 0) {
        // The stiffener in line with the beam's top flange.
        if (q.k31) {
            px[0] = f.x_ref - dir * RP(f, t_cn);
            py[0] = f.y_ref + RP(f, t_cn * tan_p) + RP(f, t_A / cos_p);
            px[1] = px[0] - dir * RP(f, c), py[1] = py[0] + RP(f, c * tan_p);
            px[2] = px[1], py[2] = py[1] - RP(f, t_A / cos_p);
            px[3] = px[0], py[3] = py[0] - RP(f, t_A / cos_p);
            Preview_Quad(4, Screen_Colours.light_grey, 15);
        } else {
            const double cos_b = cos(a_b), reach = cp->h - cp->t_fo;
            px[0] = f.x_ref, py[0] = f.y_ref + RP(f, t_A / cos_b);
            px[1] = f.x_ref - dir * RP(f, reach), py[1] = py[0] + RP(f, reach * tan(a_b));
            px[2] = px[1] - dir * RP(f, t_A * sin(a_b)), py[2] = py[1] - RP(f, t_A * cos_b);
            px[3] = px[0], py[3] = py[0] - RP(f, t_A / cos_b);
            Preview_Quad(4, Screen_Colours.light_blue, 15);
        }
        if (a_A > 0.1) {
            const int K1x = px[1], K1y = py[1];
            wedge(K1x, K1y, RP(f, a_A / cos((psi + M_PI / 2) / 2)), 3 * M_PI / 2,
                  dir * (psi + M_PI / 2));
            wedge(K1x, K1y, RP(f, a_A * Sqrt2), dir > 0 ? psi + M_PI / 2 : -psi, M_PI / 2);
        }
    }
}

} // namespace joint_preview
