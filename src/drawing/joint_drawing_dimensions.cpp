// Dimensions and labels of the elevation: the column's flanges and depth, the web-plate
// label, the level step of two beams, the chain along the beam (gap, end plate, haunch,
// angles), the bolt rows of a haunched end plate, the separation layer, the rib legs and the
// inclination labels.
#include <cmath>
#include <cstdio>

#include "base/base_helpers.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "joint/joint_side_plates.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/plot_file.h"
#include "oli/result_marks.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "screen/pixel_primitives.h"

namespace {

constexpr double Text_Height = 0.1;
constexpr int Max_Rows = 20; // the rows an end plate can carry

void _Dim(double x1, double y1, double x2, double y2, int code) {
    Draw_Dimension(x1, y1, x2, y2, Text_Height, code);
}

// The plain forms would add the column part's web next to the face when it is dimensioned
// separately, but the joint record keeps neither that web length nor its flag.
void _Column_Dimensions(Drawing_Geometry *geo, const Side_Refs *ref, double row_1, double row_2) {
    double x_j = ref->x_j, h_c = geo->h_c, z_sc = geo->h_c - geo->z_c;
    bool forms = geo->F21 || geo->F22 || geo->F23 || geo->F31 || geo->F32;
    if (ref->s == 1) {
        _Dim(x_j + h_c, row_1, x_j + h_c - geo->t_fcu, row_1, -2);
        _Dim(x_j + geo->t_fc, row_1, x_j, row_1, 2);
        if (forms)
            _Dim(x_j + z_sc, row_1, x_j + geo->t_fc, row_1, -2);
        _Dim(x_j + h_c, row_2, x_j, row_2, 0);
    } else {
        _Dim(x_j, row_1, x_j - geo->t_fcu, row_1, -2);
        _Dim(x_j - h_c + geo->t_fc, row_1, x_j - h_c, row_1, 2);
        if (forms)
            _Dim(x_j - geo->t_fcu, row_1, x_j - (h_c - z_sc), row_1, -2);
        _Dim(x_j, row_2, x_j - h_c, row_2, 0);
    }
}

// The chain outwards along the beam from the connection face.
// Where the beams differ or step, the web plates' place on each beam: the plate's height
// and its distances to the beam's top and bottom faces, left of the first beam's stub and
// right of the second's.
void _Web_Plate_Chains(const Drawing_Geometry *geo, const Side_Refs *ref) {
    const Joint_Geometry *g = geo->g;
    const Splice_Plate_Set *web = &g->splice[1], *up = &g->splice[0];
    double b_w = web->has_outer_plate && web->outer_plate.t > 0.001 ? web->outer_plate.b : 0.0;
    if (!(b_w > 0.001) || (geo->same_profiles && !(std::fabs(geo->d_2) > 0.1)))
        return;
    bool upper = up->has_outer_plate && up->outer_plate.t > 0.001;
    double t_ao = upper ? up->outer_plate.t : 0.0, s_o = upper ? up->face_offset_outer : 0.0;
    double d_s = 0.6 * geo->r, l_s = geo->side[ref->s].l_s, y_t = ref->y_t;
    double y_W = (upper ? y_t + t_ao + std::fmax(s_o, 0.0) : y_t + geo->d_2) + geo->z_W;
    double top_1 = y_t + t_ao - std::fmin(s_o, 0.0);
    double y_2 = y_t + geo->z_W + geo->d_2 + t_ao - std::fmin(s_o, 0.0);
    struct Beam {
        double x, y_c, top, h;
    } beams[2] = {{ref->x_j - l_s - d_s / 2, y_W, top_1, g->side[0].member.profile.h},
                  {ref->x_j + l_s + d_s, y_2, y_2 - geo->z_W, g->side[1].member.profile.h}};
    for (const Beam &b : beams) {
        double lo = b.y_c + b_w / 2, hi = b.y_c - b_w / 2;
        _Dim(b.x, lo, b.x, hi, 2);
        _Dim(b.x, hi, b.x, b.top, -2);
        _Dim(b.x, lo, b.x, b.top + b.h, 2);
    }
}

// The cover-plate splice: its gap, the outer plates' lengths (the upper one again on its own
// row when the two differ by more than 0.2 mm) and, where the section shows the web bolts
// as a chain, their distances and the web plate's length.
void _Cover_Plate_Chain(Drawing_Geometry *geo, const Side_Refs *ref, double x_c, double y_r) {
    double x_j = ref->x_j;
    const Joint_Geometry *g = geo->g;
    double d_s = 0.6 * geo->r, ds = geo->delta_s;
    if (ds > 0.001) {
        _Dim(x_c + ds / 2, y_r, x_c - ds / 2, y_r, -2);
        y_r += d_s;
    }
    const Splice_Plate_Set *up = &g->splice[0], *lo = &g->splice[2], *web = &g->splice[1];
    double l_uo = up->has_outer_plate ? up->outer_plate.l : 0.0;
    double l_lo = lo->has_outer_plate ? lo->outer_plate.l : 0.0;
    double l = l_lo != 0.0 ? l_lo : l_uo;
    if (l > 0.001)
        _Dim(x_c + l / 2, y_r, x_c - l / 2, y_r, -2);
    if (l_uo > 0.001 && l_lo > 0.001 && std::fabs(l_uo / 2 - l_lo / 2) > 0.1)
        _Dim(x_c + l_uo / 2, -d_s / 2, x_c - l_uo / 2, -d_s / 2, -2);
    _Web_Plate_Chains(geo, ref);
    if (geo->chain_W) {
        const Splice_Bolt_Group *G = &web->right_bolts;
        double y = geo->H + d_s, x = x_j - ds / 2;
        _Dim(x, y, x - G->e11, y, 0);
        x -= G->e11;
        for (int i = 0; i < G->row_count - 1; i++, x -= G->p1)
            _Dim(x, y, x - G->p1, y, 0);
        _Dim(x, y, x - G->e1, y, 2);
        double l_w = web->outer_plate.l;
        _Dim(x_j + l_w / 2, -d_s / 2, x_j - l_w / 2, -d_s / 2, 0);
    }
}

void _Chain(Drawing_Geometry *geo, const Side_Refs *ref, double y_r) {
    const Drawing_Side *d = &geo->side[ref->s];
    double x_j = ref->x_j, w_j = ref->w_j, sg = ref->sg, r = geo->r;
    double x_c = x_j;
    if (w_j > 0.1) {
        _Dim(x_j + w_j / 2, y_r, x_j - w_j / 2, y_r, 2);
        x_c = x_j + sg * w_j / 2;
    }
    if (d->cs == CONNECTION_END_PLATE) {
        if (ref->sg < 0)
            _Dim(x_c, y_r, x_c - d->t_p, y_r, 2);
        else
            _Dim(x_c + d->t_p, y_r, x_c, y_r, -2);
        x_c += sg * d->t_p;
    }
    if (d->haunch_drawn) {
        if (d->cut) {
            Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 7);
            Print_Aligned_Text(x_j + sg * r, y_r, 0, ref->sg < 0 ? 1 : 3, "Lv = %.1lf mm", d->L_v);
            Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
        } else if (ref->sg < 0) {
            _Dim(x_c, y_r, x_c - d->L_v, y_r, 2);
        } else {
            _Dim(x_c + d->L_v, y_r, x_c, y_r, -2);
        }
    }
    if (d->cs == CONNECTION_FLANGE_CLEATS) {
        double a_L = d->data->cleat_angle.b_fo;
        if (ref->sg < 0)
            _Dim(x_c, y_r, x_c - a_L, y_r, 2);
        else
            _Dim(x_c + a_L, y_r, x_c, y_r, -2);
    }
    if (d->cs == CONNECTION_COVER_PLATES)
        _Cover_Plate_Chain(geo, ref, x_c, y_r);
}

// The first and the last bolt row of a haunched end plate against the flanges' inner faces.
void _Haunch_Bolt_Rows(Drawing_Geometry *geo, const Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Side_Data *b = d->data;
    int n = b->bolt_rows < Max_Rows ? b->bolt_rows : Max_Rows;
    if (n < 1)
        return;
    double d_s = 0.6 * geo->r, y_t = ref->y_t;
    double x_v = ref->x_j + ref->sg * (ref->w_j / 2 + d->t_p + 2 * d_s);
    double y_1 = y_t + d->t_fj;
    double row = y_t - d->h_po + d->e_o;
    for (int i = 0; i < n - 1 && row <= y_1; i++)
        row += b->p[i];
    _Dim(x_v, y_1, x_v, row, -2);
    double y_2 = y_t + d->h_j - d->t_fuj;
    row = y_t + d->h_j + d->h_pu - b->e_u;
    for (int i = n - 2; i >= 0 && row >= y_2; i--)
        row -= b->p[i];
    _Dim(x_v, row, x_v, y_2, 2);
}

void _Rib_Legs(Drawing_Geometry *geo, const Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    double b = d->b_R >= 0.1 ? d->b_R : d->l_R, l_R = d->l_R;
    double d_s = 0.6 * geo->r, y_jh = ref->y_t + d->h_j, sg = ref->sg, x_j = ref->x_j;
    double y_b = y_jh + b + d_s;
    if (geo->F22 || geo->F32) {
        _Dim(sg > 0 ? x_j + b : x_j, y_b, sg > 0 ? x_j : x_j - b, y_b, -2);
        double over = sg > 0 ? d->h_pu : d->h_po;
        double y_s = y_jh + (d->cs == CONNECTION_END_PLATE && over > 0.1 ? d->t_p : 0.0);
        double x = sg > 0 ? x_j + b + d_s : x_j;
        _Dim(x, y_s, x, y_s + l_R, -2);
        return;
    }
    double x_0 = x_j;
    if (d->cs == CONNECTION_END_PLATE && d->h_po > 0.1)
        x_0 += sg * d->t_p;
    double x_1;
    if (sg < 0) {
        _Dim(x_0, y_b, x_0 - b, y_b, -2);
        x_1 = x_0 - b - d_s;
    } else {
        _Dim(x_0 + b, y_b, x_0, y_b, -2);
        x_1 = x_0 + b + d_s;
    }
    if (geo->kind == JOINT_KIND_BEAM_TO_COLUMN)
        _Dim(x_1, ref->y_t - l_R, x_1, ref->y_t, -2);
    _Dim(x_1, y_jh, x_1, y_jh + l_R, -2);
}

void _Angle_Label(const Drawing_Geometry *geo, const Side_Refs *ref, double x, double y,
                  double degrees) {
    double sg = ref->sg;
    Draw_Sketch_Line(x, y, x + sg * 0.5 * geo->r, y, 0, 1);
    Print_Aligned_Text(x, y, degrees > 0.1 ? 0 : 2, sg < 0 ? 1 : 3, "%d\xf8",
                       Round_To_Pixel(degrees));
}

void _Inclination_Labels(Drawing_Geometry *geo, const Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Member_Data *m = &d->data->member;
    double sg = ref->sg;
    if (m->inclined && std::fabs(m->alpha_b) > 0.1) {
        double dist = d->l_s;
        _Angle_Label(geo, ref, ref->x_j + sg * dist, ref->y_t - dist * d->t_b, m->alpha_b);
    }
    if (d->haunch_drawn && std::fabs(m->alpha_v) > 0.1) {
        double dist = std::fmin(0.7 * d->L_v, d->l_s);
        if (d->cs == CONNECTION_END_PLATE)
            dist += d->t_p;
        _Angle_Label(geo, ref, ref->x_j + sg * dist, ref->y_t + d->h_j - dist * d->t_v, m->alpha_v);
    }
}

} // namespace

void _Format_Web_Plate_Label(char *text, size_t size, int count, double t) {
    snprintf(text, size, "Stegblechverst\x84rkung (%sseitig), t = %.1lf mm",
             count == 1 ? "ein" : "beid", t);
}

void _Draw_Web_Plate_Label(Drawing_Geometry *geo, int count, double t) {
    char text[96];
    _Format_Web_Plate_Label(text, sizeof text, count, t);
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 7);
    Draw_Text(0.0, geo->H + 1.8 * geo->r, text);
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
}

void _Draw_Dimensions_And_Labels(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    double r = geo->r, d_s = 0.6 * r, H = geo->H;
    if (geo->sketch_open) {
        Set_Plot_Layer(2);
        Set_Plot_Pen(0);
    }
    Set_Sketch_Colour(0);
    bool both = geo->selection == JOINT_SIDE_BOTH && geo->sides == JOINT_SIDE_BOTH;
    double y_r = H + d_s;
    if (geo->column) {
        y_r = H + 2 * d_s;
        if (ref->s == 0 || !both) {
            _Column_Dimensions(geo, ref, H + d_s, H + 2 * d_s);
            int n_D = 0;
            double u_1 = 0, u_2 = 0;
            Steel_Plate plate{};
            // F22's panel is reinforced by the beam's web plates, whose corner figure writes
            // the same line; elsewhere the column's web plates are meant.
            int beam_side = geo->F22 ? 1 : 0;
            Get_Joint_Side_Plate_D(geo->g, ref->s, 0, &n_D, &u_1, &u_2, &plate, beam_side);
            if (n_D > 0)
                _Draw_Web_Plate_Label(geo, n_D, plate.t > 0.1 ? plate.t : geo->t_wc);
        }
    }
    if (both && ref->s == 0 && std::fabs(geo->dz_T) > 0.1) {
        double x = ref->x_j + d->l_s + d_s;
        _Dim(x, ref->y_t, x, ref->y_t + geo->dz_T, geo->dz_T < -0.1 ? 2 : -2);
    }
    _Chain(geo, ref, y_r);
    if (d->cs == CONNECTION_END_PLATE && d->haunch_drawn && !geo->F22)
        _Haunch_Bolt_Rows(geo, ref);
    // The gap of a welded splice holds no layer: only a side with one dimensions it.
    if (ref->w_j > 0.1 && d->layer > 0.001) {
        const Beam_Side_Data *b = d->data;
        double x = ref->x_j - d->t_p - 2 * d_s - ref->w_j / 2;
        double y = ref->y_t - d->h_po + b->u_e;
        _Dim(x, y, x, y + b->layer_plate.l, 2);
    }
    if (d->rib)
        _Rib_Legs(geo, ref);
    _Inclination_Labels(geo, ref);
    Set_Sketch_Colour(0);
}
