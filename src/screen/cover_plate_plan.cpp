// Cover plate in plan. The plate's corners live in arrays of their own, apart from the joint
// preview's shared points.
#include "screen/cover_plate_plan.h"

#include <algorithm>

#include "joint/splice_plate.h"
#include "platform/ruvowin.h"
#include "screen/bolt_figures.h"
#include "screen/pixel_primitives.h"
#include "widgets/screen_colours.h"

static int Plan_X[4], Plan_Y[4];

void Reset_Cover_Plate_Plan(void) {
    for (int i = 0; i < 4; ++i)
        Plan_X[i] = Plan_Y[i] = 0;
}

// One bolt group: n columns along the beam from x, stepping dx per column; in each column m
// pairs mirrored about the centre line y_c, counted inward from both long edges.
static void _Plan_Bolts(const Splice_Bolt_Group *group, int x, int dx, int y_c, int half_b,
                        double s) {
    const Fastener *f = &group->fastener;
    const int r = Round_To_Pixel(s * f->d / 2), e = Round_To_Pixel(s * f->d_s / 2),
              w = Round_To_Pixel(s * f->d_p / 2);
    const int e2 = Round_To_Pixel(s * group->e2), p2 = Round_To_Pixel(s * group->p2);
    for (int i = 0; i < group->row_count; ++i) {
        int y_u = y_c + e2 - half_b, y_l = y_c + half_b - e2;
        for (int j = 0; j < group->bolts_per_row; ++j) {
            Draw_Pixel_Bolt_End_View(x, y_u, r, e, w, Screen_Colours.faint_green,
                                     Screen_Colours.black);
            Draw_Pixel_Bolt_End_View(x, y_l, r, e, w, Screen_Colours.faint_green,
                                     Screen_Colours.black);
            y_u += p2;
            y_l -= p2;
        }
        x += dx;
    }
}

void Draw_Cover_Plate_Plan(int x_c, int *y, const Splice_Plate_Set *set, double s, double gap) {
    if (!y || !set || !(s >= 0.001) || !set->has_outer_plate)
        return;
    const int half_l = Round_To_Pixel(s * set->outer_plate.l / 2);
    const int half_b = Round_To_Pixel(s * set->outer_plate.b / 2);
    const int y_0 = *y, y_c = y_0 + half_b, y_e = y_0 + 2 * half_b;
    Plan_X[0] = x_c - half_l, Plan_Y[0] = y_0;
    Plan_X[1] = x_c + half_l, Plan_Y[1] = y_0;
    Plan_X[2] = x_c + half_l, Plan_Y[2] = y_e;
    Plan_X[3] = x_c - half_l, Plan_Y[3] = y_e;
    Draw_Pixel_Polygon_Closed(4, Plan_X, Plan_Y, Screen_Colours.lavender, -1, -1);
    for (int i = 0; i < 4; ++i)
        Draw_Pixel_Line(Plan_X[i], Plan_Y[i], Plan_X[(i + 1) % 4], Plan_Y[(i + 1) % 4],
                        Screen_Colours.black, 2);
    // The inner plates' inner edges under the plate.
    if (set->has_inner_plates) {
        const int b_i = Round_To_Pixel(s * set->inner_plate.b);
        Draw_Pixel_Line(Plan_X[0], y_0 + b_i, Plan_X[1], y_0 + b_i, Screen_Colours.grey, 2);
        Draw_Pixel_Line(Plan_X[0], y_e - b_i, Plan_X[1], y_e - b_i, Screen_Colours.grey, 2);
    }
    // The beam ends under the plate, dashed; one line when they touch.
    const int half_g = Round_To_Pixel(s * gap / 2);
    pxSLn(4);
    Draw_Pixel_Line(x_c - half_g, y_0, x_c - half_g, y_e, Screen_Colours.grey, 1);
    if (gap > 0.1)
        Draw_Pixel_Line(x_c + half_g, y_0, x_c + half_g, y_e, Screen_Colours.grey, 1);
    pxSLn(0);
    const Splice_Bolt_Group *left = &set->left_bolts, *right = &set->right_bolts;
    _Plan_Bolts(left, x_c - half_l + Round_To_Pixel(s * left->e1), Round_To_Pixel(s * left->p1),
                y_c, half_b, s);
    _Plan_Bolts(right, x_c + half_l - Round_To_Pixel(s * right->e1), -Round_To_Pixel(s * right->p1),
                y_c, half_b, s);
    *y = y_c + half_b;
}
