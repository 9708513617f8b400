// Joint preview: the end view of a side beside its elevation, the column or the other beam's
// section, the plates and the bolt rows, and the ribs at the beam end.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "joint/joint_library_mode.h"
#include "joint/joint_record.h"
#include "platform/ruvowin.h"
#include "screen/bolt_figures.h"
#include "screen/joint_preview.h"
#include "screen/joint_preview_internal.h"
#include "screen/pixel_primitives.h"
#include "screen/profile_picture.h"
#include "widgets/screen_colours.h"

namespace joint_preview {

namespace {

// The triangular ribs at the beam end seen along the beam: the rib, the welds beside it and
// the weld triangles at its foot on the flange.
void End_View_Ribs(const Joint_Geometry *g, const Beam_Side_Data *side, const Side_Frame &f,
                   int x_c, int y_top, int y_bottom) {
    const int half = Round_To_Pixel(f.s / 2 * side->rib_plate.t);
    const double leg_mm = side->a_R * Sqrt2;
    const int leg = RP(f, leg_mm), height = RP(f, side->rib_plate.l);
    for (int lower = g->kind == JOINT_KIND_BEAM_TO_COLUMN ? 0 : 1; lower <= 1; ++lower) {
        const double a = lower ? side->bottom_weld.a : side->top_weld.a;
        const int snipe = RP(f, side->c_R < 0.1 ? 1.5 * Sqrt2 * a : side->c_R);
        const int y = lower ? y_bottom : y_top, v = lower ? 1 : -1;
        Draw_Pixel_Quadrant_Wedge(x_c - half, y, leg, lower ? 2 : 1, Screen_Colours.grey, 1,
                                  Screen_Colours.black);
        Draw_Pixel_Quadrant_Wedge(x_c + half, y, leg, lower ? 3 : 0, Screen_Colours.grey, 1,
                                  Screen_Colours.black);
        Draw_Pixel_Box(x_c - half - leg, y + v * snipe, x_c - half, y + v * height,
                       Screen_Colours.lavender, 1, Screen_Colours.grey);
        Draw_Pixel_Box(x_c + half, y + v * snipe, x_c + half + leg, y + v * height,
                       Screen_Colours.lavender, 1, Screen_Colours.grey);
        Draw_Pixel_Box(x_c - half, y, x_c + half, y + v * height, Screen_Colours.light_grey, 1,
                       Screen_Colours.black);
    }
}

} // namespace

// The view onto a side's connection face beside its elevation: column flange, end plate,
// bolts end-on, flange and web seams, the beam's section and the bolt pattern's marks.
void Draw_Preview_End_View(Joint_Geometry *g, int k, const Preview_Model &m, double s, int x1,
                           int y1, int y2) {
    Beam_Side_Data *side = &g->side[k];
    Side_Frame f{};
    f.s = s;
    const int column = g->kind != JOINT_KIND_BEAM_SPLICE;
    const int end_plate = side->connection_type == CONNECTION_END_PLATE;
    const int welded = side->connection_type == CONNECTION_WELDED;
    auto ph = [&](double v) { return Round_To_Pixel(s / 2 * v); };
    const int x_c =
        k == 0 ? x1 + 10 + RP(f, m.Wm - m.E[0]) + ph(m.E[0]) : x1 + 10 + RP(f, m.E[1]) - ph(m.E[1]);
    const int y_t = y1 + 10 + RP(f, m.T[k]);
    if (Is_Cover_Plate_Splice(g)) {
        if (k == 0)
            End_View_Cover_Splice(g, x_c, y_t, s, x1, y2, x1 + 10 + RP(f, m.xo));
        return;
    }
    const double h_po = side->h_p_o, h_pu = side->h_p_u;
    const Steel_Plate *plate = &side->end_plate;
    // 1. The column flange behind the joint.
    if (column) {
        const double b_c = k == 0 ? g->column.profile.b_fu : g->column.profile.b_fo;
        const double e1c = side->e_1_column;
        int y_c0 = y_t - RP(f, m.T[k]);
        if (e1c > 0.001) {
            y_c0 = y_t - RP(f, e1c);
            if (!welded)
                y_c0 += RP(f, side->e_o) - RP(f, Plate_Above_Beam(side));
        }
        int *px = Preview_Points_X, *py = Preview_Points_Y;
        px[0] = x_c - ph(b_c), py[0] = y_c0;
        px[1] = px[0], py[1] = y2 - 10;
        px[2] = x_c + ph(b_c), py[2] = y2 - 10;
        px[3] = px[2], py[3] = y_c0;
        pxFgc(Screen_Colours.pale_blue);
        pxFill(4, px, py);
        pxFgc(Screen_Colours.black);
        pxTkLn(px[0], py[0], px[1], py[1], 1);
        pxTkLn(px[2], py[2], px[3], py[3], 1);
        if (e1c > 0.1)
            pxTkLn(px[0], py[0], px[3], py[3], 1);
    }
    const Fastener *b = &side->fastener;
    if (end_plate) {
        // 2. The plate; 3. its bolts end-on.
        const int x_p = x_c - ph(plate->b), y_p = y_t - RP(f, h_po);
        Draw_Pixel_Box(x_p, y_p, x_p + RP(f, plate->b), y_p + RP(f, plate->l),
                       Screen_Colours.lavender, 1, Screen_Colours.black);
        const int four = side->bolts_per_row == 4;
        const double c = four ? 2 * side->w_2 : 0.0;
        const int inner = ph(plate->b - 2 * side->e_2 - c), outer = RP(f, side->w_2);
        const int n = std::min(side->bolt_rows, (int)JOINT_MAX_BOLT_ROWS);
        int y = y_p + RP(f, side->e_o);
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                y += RP(f, side->p[i - 1]);
            for (int half = -1; half <= 1; half += 2) {
                const int x_i = x_c + half * inner;
                // On a side of two bolts per row x_i already is the bolt's place.
                const int at_inner = !four || side->bolts_in_row[i] == 4 || side->bolt_kind[i];
                const int at_outer = four && (side->bolts_in_row[i] == 4 || !side->bolt_kind[i]);
                if (at_inner)
                    Draw_Pixel_Bolt_End_View(x_i, y, ph(b->d), ph(b->d_e), ph(b->d_p),
                                             Screen_Colours.faint_green, Screen_Colours.black);
                if (at_outer)
                    Draw_Pixel_Bolt_End_View(x_i + half * outer, y, ph(b->d), ph(b->d_e),
                                             ph(b->d_p), Screen_Colours.faint_green,
                                             Screen_Colours.black);
            }
        }
        // 4. The separation layer, dashed.
        if (side->thermal_layer && side->layer_plate.t > 0.1) {
            const int x_e = x_c - ph(side->layer_plate.b), y_e = y_p + RP(f, side->u_e);
            pxSLn(4);
            Draw_Pixel_Box(x_e, y_e, x_e + RP(f, side->layer_plate.b),
                           y_e + RP(f, side->layer_plate.l), -1, 1, Screen_Colours.grey);
            pxSLn(0);
        }
    }
    if (side->connection_type == CONNECTION_FLANGE_CLEATS)
        End_View_Flange_Angles(g, k, x_c, y_t, s);
    // 5.-7. Flange and web seams (beam neither inclined nor haunched: 45 degree corners).
    Profile_Record *cut =
        side->member.joint_profile.h > 0.1 ? &side->member.joint_profile : &side->member.profile;
    const Profile_Record *beam = &side->member.profile;
    const double D = Section_Depth(side);
    const double leg_o = beam->rolled ? beam->r : Sqrt2 * beam->a_o;
    const double leg_u = beam->rolled ? beam->r : Sqrt2 * beam->a_u;
    const double bp = end_plate ? plate->b : 1e30;
    const double a_b = side->member.inclined ? side->member.alpha_b * M_PI / 180 : 0.0;
    const int seams = welded || end_plate;
    const double a_fo = seams ? side->top_weld.a : 0.0, a_fu = seams ? side->bottom_weld.a : 0.0,
                 a_w = seams ? side->web_weld.a : 0.0;
    const int lavender = Screen_Colours.lavender, grey = Screen_Colours.grey;
    if (a_fo > 0.1) {
        const int w =
            side->top_weld.l_w > 0 ? RP(f, side->top_weld.l_w) : RP(f, std::min(cut->b_fo, bp));
        // Seam heights: the legs in the corners the sloping flange makes with the plate.
        const int h = RP(f, a_fo / cos((M_PI / 2 - a_b) / 2));
        if (welded || RP(f, h_po) >= h)
            Draw_Pixel_Box(x_c - w / 2, y_t - h, x_c + w / 2, y_t, lavender, 1, grey);
        if (welded || h_po > -cut->t_fo) {
            const int h_in = RP(f, a_fo / cos((a_b + M_PI / 2) / 2));
            const int y_w = y_t + RP(f, cut->t_fo) + h_in;
            const int h = h_in;
            const int x_l = x_c - ph(cut->t_w) - RP(f, leg_o);
            const int x_r = x_c + ph(cut->t_w) + RP(f, leg_o);
            if (x_c - w / 2 < x_l)
                Draw_Pixel_Box(x_c - w / 2, y_w - h, x_l, y_w, lavender, 1, grey);
            if (x_r < x_c + w / 2)
                Draw_Pixel_Box(x_c + w / 2, y_w - h, x_r, y_w, lavender, 1, grey);
        }
    }
    if (a_fu > 0.1) {
        const int w = side->bottom_weld.l_w > 0 ? RP(f, side->bottom_weld.l_w)
                                                : RP(f, std::min(cut->b_fu, bp));
        const int h = RP(f, a_fu / cos((a_b + M_PI / 2) / 2));
        const int y_b = y_t + RP(f, D);
        if (welded || h <= RP(f, h_pu))
            Draw_Pixel_Box(x_c - w / 2, y_b, x_c + w / 2, y_b + h, lavender, 1, grey);
        if (welded || h_pu > -cut->t_fu) {
            // The corner above the bottom flange mirrors the one under the top flange (a
            // half angle of (pi - a_b)/2 would divide by zero for a horizontal beam).
            const int h = RP(f, a_fu / cos((M_PI / 2 - a_b) / 2));
            const int y_e = y_b - RP(f, cut->t_fu);
            const int x_l = x_c - ph(cut->t_w) - RP(f, leg_u);
            const int x_r = x_c + ph(cut->t_w) + RP(f, leg_u);
            if (x_c - w / 2 < x_l)
                Draw_Pixel_Box(x_c - w / 2, y_e - h, x_l, y_e, lavender, 1, grey);
            if (x_r < x_c + w / 2)
                Draw_Pixel_Box(x_c + w / 2, y_e - h, x_r, y_e, lavender, 1, grey);
        }
    }
    if (a_w > 0.1) {
        double depth = D, t_u = cut->t_fu, l_u = leg_u;
        if (end_plate && !(D <= plate->l - h_po + 0.1)) {
            depth = plate->l - h_po;
            t_u = l_u = 0;
        }
        const int length = side->web_weld.l_w > 0 ? RP(f, side->web_weld.l_w)
                                                  : RP(f, depth - cut->t_fo - t_u - leg_o - l_u);
        const int cy = y_t + RP(f, cut->t_fo) + ph(leg_o - l_u + depth - cut->t_fo - t_u);
        const int ww = RP(f, a_w * Sqrt2), xw = ph(cut->t_w);
        Draw_Pixel_Box(x_c - xw - ww, cy - length / 2, x_c - xw, cy + length / 2, lavender, 1,
                       grey);
        Draw_Pixel_Box(x_c + xw, cy - length / 2, x_c + xw + ww, cy + length / 2, lavender, 1,
                       grey);
    }
    // 8. The beam's section with its web stiffener, or its web plate.
    Profile_Picture rq;
    Init_Profile_Picture(&rq);
    rq.left = x_c;
    rq.top = y_t;
    rq.scale = s;
    rq.fill_colour = Screen_Colours.light_blue;
    rq.line_thickness = 1;
    rq.line_colour = Screen_Colours.black;
    rq.profile = cut;
    Beam_Member_Data *member = &side->member;
    rq.stiffener_count = member->stiffeners;
    rq.stiffener_plate = &member->stiffener;
    rq.stiffener_snipe = member->c_st;
    if (member->stiffeners <= 0 || (member->inclined && member->alpha_b < 0)) {
        rq.web_plate_count = member->web_plates;
        rq.web_plate = &member->web_plate;
        const double a = member->a_s;
        rq.web_plate_weld = a > 0.001 && a < member->web_plate.t - 0.001 ? a : 0.0;
    }
    const Side_Shape shape = Shape_Of(side, Kinds_Of(g));
    if (!shape.haunch) {
        Draw_Profile_Picture(&rq, 0);
    } else {
        // The beam itself (as deep as it is cut, when inclined), and the haunch's T-section
        // hanging from the section's lower edge (standing on the beam as well, when it runs on
        // both flanges).
        Profile_Record own, tee;
        Copy_Profile_Record(&member->profile, &own);
        own.h /= shape.cos_b;
        own.t_fo /= shape.cos_b;
        own.t_fu /= shape.cos_b;
        rq.profile = &own;
        rq.top = y_t + (shape.both ? RP(f, shape.h_v) : 0);
        Draw_Profile_Picture(&rq, 0);
        Init_Profile_Record(&tee);
        tee.type = 11;
        tee.kind = PROFILE_KIND_PARAMETRISED;
        tee.rolled = member->rolled_haunch;
        tee.h = shape.h_v;
        tee.b_fo = member->b_f_v;
        tee.t_fo = member->t_f_v;
        tee.t_w = member->t_w_v;
        tee.a_o = member->a_v;
        tee.r = member->r_v;
        Profile_Picture hq = rq;
        hq.profile = &tee;
        hq.stiffener_count = hq.web_plate_count = 0;
        hq.top = y_t + RP(f, D);
        hq.mirror_vertically = 1;
        Draw_Profile_Picture(&hq, 0);
        if (shape.both) {
            hq.top = y_t;
            hq.mirror_vertically = 0;
            Draw_Profile_Picture(&hq, 0);
        }
    }
    // 9. Triangular ribs above (beside a column) and below the beam, with their welds.
    if (shape.ribs && !side->member.haunched && !side->member.inclined)
        End_View_Ribs(g, side, f, x_c, y_t, y_t + RP(f, D));
    // 10. Marks of the bolt pattern across the plate.
    if (!end_plate)
        return;
    const int four = side->bolts_per_row == 4;
    const char *pitch = Joint_Library_Mode == 0 ? "w2" : "p2";
    const int r = y2 - 35;
    const int left = x_c - ph(plate->b), right = x_c + ph(plate->b);
    int a = left + RP(f, side->e_2), z = right - RP(f, side->e_2);
    // The edge distances' labels go outside the plate where they do not fit in and the column
    // or the beam drawn wider than the plate leaves them room.
    const Profile_Record *shown = Section(side);
    double widest = std::max(shown->b_fo, shown->b_fu);
    if (g->kind != JOINT_KIND_BEAM_SPLICE)
        widest = std::max({widest, g->column.profile.b_fo, g->column.profile.b_fu});
    const int room = ph(widest) - ph(plate->b) >= 15;
    Horizontal_Mark(left, r, RP(f, side->e_2), 1, "e2", room);
    if (four) {
        Horizontal_Mark(a, r, RP(f, side->w_2), 1, pitch);
        a += RP(f, side->w_2);
    }
    Horizontal_Mark(right, r, RP(f, side->e_2), -1, "e2", room);
    if (four) {
        Horizontal_Mark(z, r, RP(f, side->w_2), -1, pitch);
        z -= RP(f, side->w_2);
    }
    if (Joint_Library_Mode != 0)
        Draw_Marked_Distance(a, r, z, r, "w", 0);
    Horizontal_Mark(left, y2 - 15, RP(f, plate->b), 1, "bp");
    if (Kinds_Of(g).k23 && end_plate) {
        // A plate at a diagonal cut: its overhangs and rows measured beside the end view, on
        // the elevation's side (left of side 0's view; right of side 1's, which stands at the
        // picture's left edge).
        const Profile_Record *cut = Section(side);
        const double b_c = k == 0 ? g->column.profile.b_fu : g->column.profile.b_fo;
        const int v = k == 0 ? -1 : 1;
        const int x_L = x_c + v * ph(std::max({plate->b, b_c, cut->b_fo, cut->b_fu}));
        const int y_T = y_t - RP(f, h_po);
        Vertical_Mark(x_L + v * 30, y_T, RP(f, h_po), "hpo");
        Vertical_Mark(x_L + v * 30, y_t + RP(f, Section_Depth(side)), RP(f, h_pu), "hpu");
        int y = Vertical_Mark(x_L + v * 60, y_T, RP(f, side->e_o), "eo");
        char label[32];
        for (int i = 1; i < Row_Count(side); ++i) {
            snprintf(label, sizeof label, "p%d-%d", i, i + 1);
            y = Vertical_Mark(x_L + v * 60, y, RP(f, side->p[i - 1]), label);
        }
    }
}

} // namespace joint_preview
