// Joint preview: the system lines and system points of the elevation and its dimension marks,
// and the marks the end views share.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/plane_geometry.h"
#include "joint/joint_library_mode.h"
#include "joint/joint_record.h"
#include "joint/joint_side_geometry.h"
#include "platform/ruvowin.h"
#include "screen/joint_preview.h"
#include "screen/joint_preview_internal.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

namespace joint_preview {

namespace {

// The first beam's top edge below y_ref in a cover-plate splice: under the top plate and its
// negative packing; 0 for other joints.
int Cover_Offset(const Joint_Geometry *g, const Side_Frame &f) {
    if (!Is_Cover_Plate_Splice(g) || f.k != 0)
        return 0;
    const Cover_Splice c = Cover_Splice_Of(g);
    return c.t_o > 0.001 ? RP(f, c.t_o) + RP(f, c.n_o) : 0;
}

// The slope of the beam's axis at the face: a haunch on one side lowers the axis there, which
// then rises at the mean of the two slopes to the beam's own axis; else the beam's slope.
double Haunch_Axis_Slope(const Beam_Side_Data *side, const Side_Shape &h, double z_b) {
    const double drop = z_b - side->member.profile.z_s / h.cos_b;
    const double m = tan((h.a_b + h.a_v) / 2);
    if (h.haunch && !h.both && drop > 0.001 && m - h.tan_b > 0.001)
        return m;
    return h.tan_b;
}

// The column's axis in the side's frame.
int Column_Axis_X(const Joint_Geometry *g, const Side_Frame &f) {
    const double h_c = g->column.profile.h, z_c = g->column.profile.z_s;
    return f.k == 0 ? f.x_ref - RP(f, h_c - z_c) : f.x_ref + RP(f, z_c);
}

// Where the axis through (x, y) at a slope (rising away from the column) meets the column's
// axis x_cs; non-zero when the two do not meet.
int Haunch_Axis_At_Column(const Side_Frame &f, int x, int y, double slope, int x_cs, int *xi,
                          int *yi) {
    double ix = 0, iy = 0;
    if (Intersect_Lines(x, y, x + f.dir * 100.0, y - 100.0 * slope, x_cs, 0.0, x_cs, 100.0, &ix,
                        &iy) != 0 ||
        !std::isfinite(ix) || !std::isfinite(iy))
        return 1;
    *xi = Round_To_Pixel(ix);
    *yi = Round_To_Pixel(iy);
    return 0;
}

} // namespace

// The column's and the beam's axes of a side (horizontal beam, no haunch): heavy dashed
// lines; the column's only once for a two-sided joint drawn whole.
void Draw_Preview_System_Lines(const Joint_Geometry *g, const Side_Frame &f, int y2) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double h_c = g->column.profile.h, z_c = g->column.profile.z_s;
    pxFgc(Screen_Colours.black);
    if (column && (f.k == 0 || Preview_Side_Selection != 2)) {
        const int x_cs = f.k == 0 ? f.x_ref - RP(f, h_c - z_c) : f.x_ref + RP(f, z_c);
        int y_cs = f.y_ref - RP(f, f.T);
        if (side->e_1_column > 0.1) {
            y_cs = f.y_ref - RP(f, side->e_1_column);
            if (side->connection_type != CONNECTION_WELDED)
                y_cs += RP(f, side->e_o) - RP(f, Plate_Above_Beam(side));
        }
        pxSLn(5);
        pxTkLn(x_cs, y_cs, x_cs, y2 - 10, 2);
        pxSLn(0);
    }
    const double t_e = !column && side->thermal_layer ? side->layer_plate.t : 0.0;
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const double k = h.tan_b, z_b = Get_Joint_Side_Length(side, 0);
    const int t_p = end_plate ? RP(f, side->end_plate.t) : 0;
    // On the plate's inner face, then its outer face (the angles' or the gap's set-off).
    const int x0 = f.x_ref + f.dir * Round_To_Pixel(f.s / 2 * t_e);
    const int y0 =
        f.y_ref + RP(f, z_b) + (end_plate ? RP(f, side->end_plate.t * k) : 0) + Cover_Offset(g, f);
    int x1 = x0, y1 = y0;
    if (end_plate)
        x1 += f.dir * t_p, y1 -= RP(f, side->end_plate.t * k);
    else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
        x1 += f.dir * RP(f, side->g_a);
    else if (Is_Cover_Plate_Splice(g))
        x1 += f.dir * Round_To_Pixel(f.s / 2 * g->delta_s);
    int x3 = x0, y3 = y0;
    if (column) {
        const double c = f.k == 0 ? h_c - z_c : z_c;
        x3 = x0 - f.dir * RP(f, c);
        y3 = y0 + RP(f, c * k);
    }
    // A haunch on one side lowers the axis at the face; it slopes up to the beam's own axis
    // (the mean of the two slopes) and runs on along the beam from there.
    // A frame corner's haunch: from its flange's centre line at the column's face, along it.
    const int inclined_joint = Kinds_Of(g).k22 && column && h.haunch && !h.both;
    double depth = z_b, slope = Haunch_Axis_Slope(side, h, z_b);
    if (inclined_joint) {
        const Haunch_Line l = Corner_Haunch_Line(side, h);
        depth = l.depth, slope = l.slope;
        x1 = f.x_ref, y1 = f.y_ref + RP(f, depth) + Cover_Offset(g, f);
    }
    double run = f.L;
    if (slope != k)
        run = std::min((depth - side->member.profile.z_s / h.cos_b) / (slope - k), f.L);
    const int x2 = x1 + f.dir * RP(f, run), y2_ = y1 - RP(f, run * slope);
    if (slope != k && run > 0) {
        // The beam's own axis over the haunch, thin and grey, up to the break where the
        // lowered system line meets it: the haunch's side of that break.
        pxFgc(Screen_Colours.grey_180);
        pxTkLn(x1, y2_ + RP(f, run * k), x2, y2_, 1);
        pxFgc(Screen_Colours.black);
    }
    pxSLn(5);
    int xi, yi;
    if (inclined_joint &&
        Haunch_Axis_At_Column(f, x1, y1, slope, Column_Axis_X(g, f), &xi, &yi) == 0) {
        // A frame corner's haunched beam meets the column in an inclined joint: the haunch
        // flange's line runs on to the column's axis.
        pxTkLn(x1, y1, x2, y2_, 2);
        pxTkLn(xi, yi, x1, y1, 2);
    } else {
        pxTkLn(x3, y3, x2, y2_, 2);
    }
    if (run < f.L) {
        const int x4 = x2 + f.dir * RP(f, f.L - run), y4 = y2_ - RP(f, (f.L - run) * k);
        if (std::abs(x4 - x2) + std::abs(y4 - y2_) > 0)
            pxTkLn(x2, y2_, x4, y4, 2);
    }
    pxSLn(0);
}

namespace {

const unsigned char Disc_Rows[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

void Disc(int x, int y, int colour) {
    pxFgc(colour);
    pxMask(x - 2, y - 2, x + 2, y + 2, Disc_Rows, 1);
}

} // namespace

// The points where the internal forces are taken: blue where the beam's axis meets the
// connection face, red at the joint's system point on the column's axis.
void Draw_Preview_System_Points(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const double h_c = g->column.profile.h, z_c = g->column.profile.z_s;
    const Side_Shape h = Shape_Of(side, Kinds_Of(g));
    const double k = h.tan_b;
    int y_b = f.y_ref + RP(f, Get_Joint_Side_Length(side, 0));
    if (h.haunch && h.both)
        y_b += RP(f, h.h_v);
    y_b += Cover_Offset(g, f);
    // The beam's axis at the plate's outer face; in a splice on the contact face.
    int dy = 0;
    if (end_plate)
        dy = RP(f, side->end_plate.t * k);
    else if (side->connection_type == CONNECTION_FLANGE_CLEATS)
        dy = RP(f, side->g_a * k);
    const Kinds q = Kinds_Of(g);
    // A frame corner's haunch carries the beam's force at the face: both discs lie on the
    // haunch flange's centre line (its haunch hangs under the end plate below the beam).
    const int haunch_corner = q.k22 && column && h.haunch && !h.both;
    const Haunch_Line l = Corner_Haunch_Line(side, h);
    const int y_v = f.y_ref + RP(f, l.depth) + Cover_Offset(g, f);
    if (haunch_corner)
        Disc(f.x_ref, y_v, Screen_Colours.blue);
    else
        Disc(f.x_ref, y_b + (column && !q.k23 ? dy : 0), Screen_Colours.blue);
    if ((g->kind == JOINT_KIND_BEAM_TO_COLUMN && Joint_Library_Mode == 0) || q.k31) {
        const Column_Data *c = &g->column;
        const int x = f.k == 0 ? f.x_ref - RP(f, h_c) + RP(f, z_c) : f.x_ref + RP(f, z_c);
        const double shift = f.k == 1 && g->sides == 2 ? g->side_offset : 0.0;
        Disc(x, f.y_ref + RP(f, c->stiffener_level + c->d_st - shift), Screen_Colours.blue);
        if (!q.k31)
            Disc(x, f.y_ref + RP(f, c->stiffener_level - shift), Screen_Colours.blue);
    }
    // The joint's system point: the beam's axis continued to the column's (a plate under the
    // beam or at a diagonal cut does not move it).
    int x = f.x_ref, y = y_b + (end_plate && !q.k22 && !q.k23 && !q.k32 ? dy : 0);
    if (q.k32 && side->member.haunched) {
        // The haunch flange's line at the column's far face, where the second haunch hangs
        // (under the plate when it reaches over that face).
        const double v = end_plate && side->h_p_o > 0.1 ? side->end_plate.t : 0.0;
        const double d = Calc_Side_Height_At_Joint(side, v);
        Disc(f.x_ref - f.dir * RP(f, h_c), f.y_ref + RP(f, d) + RP(f, h_c * k),
             Screen_Colours.blue);
    }
    int xi, yi;
    if (haunch_corner &&
        Haunch_Axis_At_Column(f, f.x_ref, y_v, l.slope, Column_Axis_X(g, f), &xi, &yi) == 0) {
        // The haunch flange's line continued to the column's axis.
        Disc(xi, yi, Screen_Colours.red);
        return;
    }
    if (column) {
        const double c = f.k == 0 ? h_c - z_c : z_c;
        x -= f.dir * RP(f, c);
        y += RP(f, c * k);
    }
    Disc(x, y, Screen_Colours.red);
}

namespace {

// The pixels a label of the marks takes along its line (the small font's pitch) and across.
const int Label_Pitch = 6, Label_Height = 12;

} // namespace

// Horizontal dimension mark on line r from x over pixels v in direction dir, with extension
// lines 10 pixels either side of the line.
void Horizontal_Mark(int x, int r, int v, int dir, const char *label, int outside) {
    pxFgc(Screen_Colours.black);
    pxTkLn(x, r - 10, x, r + 10, 1);
    pxTkLn(x + dir * v, r - 10, x + dir * v, r + 10, 1);
    const int length = label ? (int)strlen(label) : 0;
    if (!outside || std::abs(v) >= Label_Pitch * length + 4) {
        Draw_Marked_Distance(x, r, x + dir * v, r, label, 0);
        return;
    }
    // Too narrow: beside the tick at its start, away from the chain, 3 pixels clear of it.
    Draw_Marked_Distance(x, r, x + dir * v, r, nullptr, 0);
    pxText(dir > 0 ? x - 3 - Label_Pitch * length : x + 3, r - 2, label, length);
}

// Vertical dimension mark at column c from y over pixels v with its two ticks; the end of a
// chain's mark, where the next one starts.
int Vertical_Mark(int c, int y, int v, const char *label, int beyond) {
    pxFgc(Screen_Colours.black);
    pxTkLn(c - 10, y, c + 10, y, 1);
    pxTkLn(c - 10, y + v, c + 10, y + v, 1);
    if (beyond == 0 || !label || v >= Label_Height) {
        Draw_Marked_Distance(c, y, c, y + v, label, 1);
        return y + v;
    }
    // Too short: above its upper tick or below its lower one, clear of both.
    Draw_Marked_Distance(c, y, c, y + v, nullptr, 1);
    pxText(c + 4, beyond < 0 ? y - 3 : y + v + 10, label, (int)strlen(label));
    return y + v;
}

namespace {

// A short line of 20 pixels from (x, y) away from the column with a two-byte angle label
// beyond it, dy above (negative) or below its end.
void Angle_Mark(int x, int y, int dir, const char *label, int dy) {
    pxTkLn(x, y, x + 20 * dir, y, 1);
    pxText(x + 22 * dir, y + dy, label, 2);
}

// The beam's inclination at x: under the top flange when it rises, at the top edge else.
void Inclination_Mark(const Beam_Side_Data *side, const Side_Frame &f, int x) {
    const double a_b = side->member.alpha_b;
    if (!side->member.inclined || std::fabs(a_b) <= 0.1)
        return;
    const int rises = a_b > 0.1;
    const int y = rises ? f.y_ref + RP(f, Section(side)->t_fo) : f.y_ref;
    Angle_Mark(x, y, f.dir,
               "\xBA"
               "b",
               rises ? -2 : 2);
}

// The marks of a flange-angle side: the bolt row in the vertical leg from the column's end and
// from the leg's end, the beam's set-off, the bolts along the horizontal leg and the legs' names.
void Flange_Angle_Marks(const Joint_Geometry *g, const Side_Frame &f) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Profile_Record *angle = &side->cleat_angle;
    const double l_1 = angle->h, l_2 = angle->b_fo, t_1 = angle->t_w, t_2 = angle->t_fo;
    const int y_top = f.y_ref - RP(f, l_2), y_row = y_top + RP(f, side->e_o);
    int c = f.x_ref + f.dir * (RP(f, t_2) + RP(f, side->fastener.t_k) + 40);
    pxSLn(0);
    pxFgc(Screen_Colours.black);
    if (g->kind != JOINT_KIND_BEAM_SPLICE && side->e_1_column > 0.1) {
        Vertical_Mark(c, y_row - RP(f, side->e_1_column), RP(f, side->e_1_column), "e'1");
        c += 30 * f.dir;
    }
    Vertical_Mark(c, y_top, RP(f, side->e_o), "eo");
    // Below the lower angle: the set-off of the beam end, and above it the bolts of the
    // horizontal leg counted back from the leg's tip.
    const int r = f.y_ref + RP(f, Section_Depth(side)) + RP(f, l_2) + 20;
    Horizontal_Mark(f.x_ref, r, RP(f, side->g_a), f.dir, "");
    pxText(f.x_ref + f.dir * (RP(f, side->g_a) + 5), r - 2, "ga", 2);
    if (side->cleat_rows >= 1) {
        const int tip = f.x_ref + f.dir * RP(f, l_1);
        Horizontal_Mark(tip, r - 20, RP(f, side->e_t), -f.dir, "et");
        if (side->cleat_rows >= 2)
            Horizontal_Mark(tip - f.dir * RP(f, side->e_t), r - 20, RP(f, side->p_t), -f.dir, "pt");
    }
    // The legs' names at the upper angle: the vertical leg's middle, the horizontal leg's.
    const int vx = f.x_ref + f.dir * Round_To_Pixel(f.s / 2 * t_2),
              vy = f.y_ref - Round_To_Pixel(f.s / 2 * l_2);
    pxFgc(Screen_Colours.black);
    pxTkLn(vx, vy, vx + 10 * f.dir, vy - 15, 1);
    pxText(vx + 10 * f.dir, vy - 17, "Schenkel 2", 10);
    const int hx = f.x_ref + f.dir * Round_To_Pixel(f.s / 2 * l_1),
              hy = f.y_ref - Round_To_Pixel(f.s / 2 * t_1);
    pxTkLn(hx, hy, hx + 10 * f.dir, hy - 15, 1);
    pxText(hx - 40, hy - 17, "Schenkel 1", 10);
    Inclination_Mark(side, f, f.x_ref + f.dir * RP(f, side->g_a));
}

} // namespace

// The dimension marks of an end-plate side's elevation: column end, beam offset, the bolt-row
// chain, the plate's thickness and the separation layer.
void Draw_Preview_Marks(const Joint_Geometry *g, const Side_Frame &f, const Preview_Model &m,
                        int x1) {
    const Beam_Side_Data *side = &g->side[f.k];
    const Beam_Member_Data *member = &side->member;
    const int welded = side->connection_type == CONNECTION_WELDED;
    if (side->connection_type == CONNECTION_FLANGE_CLEATS) {
        Flange_Angle_Marks(g, f);
        return;
    }
    if (side->connection_type != CONNECTION_END_PLATE && !welded)
        return;
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const double t_e = !column && !welded && side->thermal_layer ? side->layer_plate.t : 0.0;
    const double h_po = side->h_p_o, h_pu = side->h_p_u;
    const int y_T = f.y_ref - RP(f, h_po), y_D = f.y_ref + RP(f, Section_Depth(side));
    const int y_P = y_D + RP(f, h_pu);
    const int half_e = RP(f, t_e / 2);
    const int x_L = f.x_ref + f.dir * half_e;
    const int haunch =
        member->haunched && member->L_v > 0.1 && std::fabs(member->alpha_v - member->alpha_b) > 0.1;
    pxSLn(0);
    pxFgc(Screen_Colours.black);
    if (welded) {
        // Only the haunch's length and angle and the beam's inclination.
        if (haunch) {
            pxTkLn(f.x_ref, y_D + 20, f.x_ref, y_D + 40, 1);
            const int x_v = f.x_ref + f.dir * RP(f, member->L_v);
            pxTkLn(x_v, y_D + 20, x_v, y_D + 40, 1);
            Draw_Marked_Distance(f.x_ref, y_D + 30, x_v, y_D + 30, "Lv", 0);
            Angle_Mark(f.x_ref, y_D, f.dir, "\xBAv", -2);
        }
        Inclination_Mark(side, f, x_L);
        return;
    }
    // The column's free end above the first row.
    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN && side->e_1_column > 0.1) {
        const double t_cf = f.k == 0 ? g->column.profile.t_fu : g->column.profile.t_fo;
        const int gap = RP(f, t_cf) + 2 * RP(f, side->fastener.t_m) + 30;
        Vertical_Mark(f.x_ref - f.dir * gap, y_T + RP(f, side->e_o) - RP(f, side->e_1_column),
                      RP(f, side->e_1_column), "e'1");
    }
    // The offset of the two beams' top edges, once, with side 0.
    if (column && g->sides == 2 && Preview_Side_Selection == 2 && f.k == 0 &&
        std::fabs(g->side_offset) > 0.1)
        Vertical_Mark(f.x_ref - RP(f, 0.4 * g->column.profile.h), f.y_ref, RP(f, g->side_offset),
                      "\xA3v");
    // The bolt-row chain; a mirrored connection counts its rows from the bottom.
    const int mirrored = Preview_Mirrored_Flag;
    const int n = std::min(side->bolt_rows, (int)JOINT_MAX_BOLT_ROWS);
    char label[32];
    if (Kinds_Of(g).over_column()) {
        // The plate under the beam: its values in two chains along the picture's lower edge.
        const int y2 = f.bottom + 10;
        const int x_s = f.x_ref - f.dir * (RP(f, g->column.profile.h) + RP(f, h_po));
        Horizontal_Mark(x_s, y2 - 15, RP(f, h_po), f.dir, "hpo");
        Horizontal_Mark(f.x_ref, y2 - 15, RP(f, h_pu), f.dir, "hpu");
        int x = x_s + f.dir * RP(f, side->e_o);
        Horizontal_Mark(x_s, y2 - 35, RP(f, side->e_o), f.dir, "eo");
        for (int k = 1; k < n; ++k) {
            snprintf(label, sizeof label, "p%d-%d", k, k + 1);
            const int v = RP(f, side->p[k - 1]);
            Horizontal_Mark(x, y2 - 35, v, f.dir, label);
            x += f.dir * v;
        }
        // A frame corner's haunch hangs under the end plate: its marks below its lower end.
        const Side_Shape h = Shape_Of(side, Kinds_Of(g));
        if (Kinds_Of(g).k22 && h.haunch && haunch && std::fabs(member->alpha_v) > 0.1) {
            const int y_v = f.y_ref + RP(f, member->profile.h / h.cos_b) +
                            RP(f, side->end_plate.t / h.cos_b) + RP(f, h.h_v);
            Horizontal_Mark(f.x_ref, y_v + 20, RP(f, member->L_v), f.dir, "Lv");
            Angle_Mark(f.x_ref, y_v, f.dir, "\xBAv", -2);
        }
        Inclination_Mark(side, f, f.x_ref + f.dir * (RP(f, side->end_plate.t) + half_e));
        return;
    }
    if (Joint_Library_Mode == 0) {
        const int x_A =
            f.k == 0 ? x1 + 10 + RP(f, m.Wm - m.E[0]) - 70 : x1 + 10 + RP(f, m.E[1]) + 50;
        Vertical_Mark(x_A, y_T, RP(f, h_po), "hpo", -1);
        Vertical_Mark(x_A, y_D, RP(f, h_pu), "hpu", 1);
        int y = Vertical_Mark(x_A + 30 * f.dir, y_T, RP(f, side->e_o), "eo");
        for (int k = 1; k < n; ++k) {
            snprintf(label, sizeof label, "p%d-%d", k, k + 1);
            y = Vertical_Mark(x_A + 30 * f.dir, y, RP(f, side->p[k - 1]), label);
        }
    } else {
        const int x_A =
            f.k == 0 ? x1 + 10 + RP(f, m.Wm - m.E[0]) - 90 : x1 + 10 + RP(f, m.E[1]) + 90;
        // Above 1 the marks whose labels end in n are left out.
        const int with_n = Joint_Library_Mode == 1;
        auto mark = [&](int c, int y, int v, const char *text, int beyond = 0) {
            const size_t len = strlen(text);
            if (!with_n && len > 0 && text[len - 1] == 'n')
                return y + v;
            return Vertical_Mark(c, y, v, text, beyond);
        };
        // The plate's ends beyond the beam: their labels above and below the plate.
        mark(x_A, y_T, RP(f, h_po), mirrored ? "u1n" : "u1", -1);
        mark(x_A, y_D, RP(f, h_pu), mirrored ? "u1" : "u1n", 1);
        const int c = x_A + 30 * f.dir;
        int y = mark(c, y_T, RP(f, side->e_o), mirrored ? "e1n" : "e1");
        for (int k = 1; k < n; ++k) {
            snprintf(label, sizeof label, "p1,%d", mirrored ? n - k : k);
            y = mark(c, y, RP(f, side->p[k - 1]), label);
        }
        mark(c, y, RP(f, side->e_u), mirrored ? "e1" : "e1n");
        mark(x_A + 60 * f.dir, y_T, RP(f, side->end_plate.l), "hp");
    }
    // The plate's thickness below the plate.
    Horizontal_Mark(x_L, y_P + 20, RP(f, side->end_plate.t), f.dir, "");
    pxText(f.dir > 0 ? x_L - 20 : x_L + 10, y_P + 18, "tp", 2);
    const int x_O = f.x_ref + f.dir * (RP(f, side->end_plate.t) + half_e);
    // The haunch: its length along the plate's lower edge and its angle at the section's.
    if (haunch && std::fabs(member->alpha_v) > 0.1) {
        Horizontal_Mark(x_O, y_P + 20, RP(f, member->L_v), f.dir, "Lv");
        Angle_Mark(x_O, y_D, f.dir, "\xBAv", -2);
    }
    // The separation layer of a splice.
    if (t_e > 0.1) {
        Vertical_Mark(f.x_ref - f.dir * (RP(f, side->end_plate.t) - half_e - 90),
                      y_T + RP(f, side->u_e), RP(f, side->layer_plate.l), "le");
        const int x_t = f.x_ref + half_e, w = RP(f, t_e);
        pxTkLn(x_t, y_P + 20, x_t, y_P + 40, 1);
        pxTkLn(x_t - w, y_P + 20, x_t - w, y_P + 40, 1);
        Draw_Marked_Distance(x_t, y_P + 30, x_t - w, y_P + 30, "", 0);
        pxText(x_t - w - 15, y_P + 28, "te", 2);
    }
    Inclination_Mark(side, f, t_e > 0.1 ? f.x_ref + half_e : x_O);
}

} // namespace joint_preview
