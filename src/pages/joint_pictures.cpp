/*
 * Draws the column and beam cross-sections and the joint preview. The profile painters share one
 * scale in Joint_Pages.picture_scale, so that column and beams keep their true proportions to each
 * other; without a usable scale a picture is given its whole rectangle instead. The Add functions
 * store a pointer into the joint and the painters read it later, so the joint must outlive the
 * view items. The preview also takes its mode and side from Joint_Pages at paint time.
 */
#include "pages/joint_pictures.h"

#include <algorithm>

#include "joint/joint_record.h"
#include "pages/joint_page_state.h"
#include "platform/ruvowin.h"
#include "profile/profile_record.h"
#include "screen/joint_preview.h"
#include "screen/pixel_primitives.h"
#include "screen/profile_picture.h"
#include "widgets/view_items.h"

// Width and height of a profile in the common picture; 0 for a type without a picture.
static int _Extents(const Profile_Record &p, double *width, double *height) {
    // Types 3 and 8 swap the axes: h is the width and b_fo the height. On a return of 0 both
    // outputs stay unset, so callers must test the result before reading them.
    switch (p.type) {
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        *width = std::max(p.b_fo, p.b_fu), *height = p.h;
        return 1;
    case 3:
    case 8:
        *width = p.h, *height = p.b_fo;
        return 1;
    case 6:
    case 11:
    case 12:
    case 15:
        *width = p.b_fo, *height = p.h;
        return 1;
    case 1:
        *width = p.t_w, *height = p.h;
        return 1;
    case 2:
    case 9:
        *width = *height = p.h;
        return 1;
    // The wider of the lower and the upper outline counts: b_fu 200 with b_uu 50 gives 300, which
    // beats b_fo 250 with b_uo 0.
    case 16:
        *width = std::max(p.b_fu + 2.0 * p.b_uu, p.b_fo + 2.0 * p.b_uo), *height = p.h;
        return 1;
    case 17:
        *width = p.b_fu, *height = p.h;
        return 1;
    default:
        return 0;
    }
}

double Calc_Profile_Picture_Scale(const Joint_Geometry *g, int width, int height) {
    if (!g)
        return Joint_Pages.picture_scale;
    // With these start values w - origin is -2e6 as long as no profile contributes, so the test at
    // the end fails and the previous scale survives.
    double w = -1e6, h = -1e6, origin = 1e6;
    double pw, ph;
    if (Is_Profile_Type_In_Group(4, g->column.profile.type) &&
        _Extents(g->column.profile, &pw, &ph)) {
        w = pw, h = ph, origin = 0.0;
    }
    const Profile_Record *beams[2] = {nullptr, nullptr};
    // Side 0 counts for every arrangement but the left one, side 1 for left and both.
    if (g->sides != JOINT_SIDE_LEFT)
        beams[0] = &g->side[0].member.profile;
    if (g->sides == JOINT_SIDE_LEFT || g->sides == JOINT_SIDE_BOTH)
        beams[1] = &g->side[1].member.profile;
    for (const Profile_Record *p : beams) {
        if (p && _Extents(*p, &pw, &ph)) {
            w = std::max(w, pw);
            h = std::max(h, ph);
            origin = 0.0;
        }
    }
    // The smaller ratio wins so that the largest profile fits both ways. A column 300 x 300 and a
    // beam 150 x 400 in a box of 120 x 120 give min(0.4, 0.3) = 0.3.
    if (w - origin >= 1.0 && h - origin >= 1.0)
        Joint_Pages.picture_scale = std::min(width / (w - origin), height / (h - origin));
    return Joint_Pages.picture_scale;
}

void Add_Beam_Profile_Picture(int area, int x, int y, int size, Joint_Geometry *g, int width,
                              int height, int side) {
    if (!g || side < 0 || side > 1)
        return;
    Calc_Profile_Picture_Scale(g, width, height);
    Add_Painter_to_View_Area(area, x, y, x + size, y + size, &g->side[side], Paint_Beam_Profile);
}

void Add_Joint_Preview_Painter(int area, int x0, int y0, int x1, int y1, Joint_Geometry *g) {
    if (!g)
        return;
    Joint_Pages.preview_mode = 1;
    Joint_Pages.preview_side = g->sides;
    Add_Painter_to_View_Area(area, x0, y0, x1, y1, g, Paint_Joint_Preview);
}

// Anchored at the centre of the rectangle when a common scale is known; fitted otherwise.
static void _Place(Profile_Picture *rq, int x0, int y0, int x1, int y1, double threshold,
                   int shift) {
    const double s = Joint_Pages.picture_scale;
    // With a common scale both corners collapse to one anchor point, horizontally central and at
    // the top edge. Type 6 with b_fo 100 and h 200 at scale 0.3 moves it 15 pixels left and 30
    // down.
    if (s > threshold) {
        const Profile_Record &p = *rq->profile;
        double dx = 0.0, dy = 0.0;
        if (shift) {
            if (p.type == 3)
                dx = -p.h / 2.0, dy = p.b_fo;
            else if (p.type == 6 || p.type == 12)
                dx = -p.b_fo / 2.0, dy = p.h / 2.0;
            else if (p.type == 1)
                dx = -p.t_w / 2.0;
        }
        rq->left = rq->right = (x0 + x1) / 2 + Round_To_Pixel(dx * s);
        rq->top = rq->bottom = y0 + Round_To_Pixel(dy * s);
        rq->scale = s;
    } else {
        rq->left = x0, rq->top = y0, rq->right = x1, rq->bottom = y1;
        rq->scale = 0.0;
    }
    rq->fill_colour = Nearest_Color_Index(213, 213, 255);
    rq->line_colour = BLACK_CI;
    rq->line_thickness = 1;
}

void Paint_Beam_Profile(int x0, int y0, int x1, int y1, const void *data) {
    Beam_Side_Data *b = (Beam_Side_Data *)data;
    if (!b)
        return;
    Profile_Picture rq;
    Init_Profile_Picture(&rq);
    rq.profile = &b->member.profile;
    _Place(&rq, x0, y0, x1, y1, 0.0001, 1);
    rq.web_plate_count = b->member.web_plates;
    rq.web_plate = &b->member.web_plate;
    rq.web_plate_weld = b->member.a_s;
    rq.stiffener_count = b->member.stiffeners;
    rq.stiffener_plate = &b->member.stiffener;
    rq.stiffener_snipe = b->member.c_st;
    Draw_Profile_Picture(&rq, 1);
}

void Paint_Column_Profile(int x0, int y0, int x1, int y1, const void *data) {
    Column_Data *c = (Column_Data *)data;
    if (!c)
        return;
    Profile_Picture rq;
    Init_Profile_Picture(&rq);
    rq.profile = &c->profile;
    _Place(&rq, x0, y0, x1, y1, 0.001, 0);
    rq.web_plate_count = c->web_plates;
    rq.web_plate = &c->web_plate;
    rq.web_plate_weld = c->a_s;
    rq.stiffener_count = c->stiffeners;
    rq.stiffener_plate = &c->stiffener;
    rq.stiffener_snipe = c->c_st;
    Draw_Profile_Picture(&rq, 1);
}

void Paint_Joint_Preview(int x0, int y0, int x1, int y1, const void *data) {
    Joint_Geometry *g = (Joint_Geometry *)data;
    if (!g)
        return;
    // Store, draw and load must stay in this order. The joint is handed over as writable here,
    // although the painter interface passes it as const.
    Store_Joint_Page_State(g);
    Prepare_Joint_Preview(Joint_Pages.preview_mode, Joint_Pages.preview_side);
    Joint_Pages.preview_height = Draw_Joint_Preview(x0, y0, x1, y1, 0.0, g);
    Load_Joint_Page_State(g);
}
