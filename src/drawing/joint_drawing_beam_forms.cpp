// Further figures of a beam side in the elevation: the haunch triangles on both sides of an
// F32 column part, the triangular ribs in the corners of the connection face, the dimension
// chain of a welded splice and the flange angles with the names of their legs.
#include <cmath>

#include "base/base_helpers.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_internal.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"

namespace {

// Recess of a rib's corner when none is given: 1.5 times the weld's leg a*sqrt(2).
constexpr double Rib_Recess_Factor = 2.121320343559643;

void _Style(int pair) {
    Set_Sketch_Colour(Joint_Drawing_Style[pair - 1].slot);
    Set_Fill_Pattern(Joint_Drawing_Style[pair - 1].fill_pattern);
}

void _Filled(int n, const double (*P)[2]) {
    double x[4], y[4];
    for (int i = 0; i < n; i++) {
        x[i] = P[i][0];
        y[i] = P[i][1];
    }
    Draw_Filled_Polygon(n, x, y);
}

void _Black(const double *a, const double *b) {
    Draw_Sketch_Line(a[0], a[1], b[0], b[1], 0, 2);
}

void _Line_Width(int width) {
    Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", width);
}

// One haunch triangle with its flange band; dir +1 runs along the beam to the right.
void _Haunch_Triangle(const Drawing_Side *d, double x, double y, double dir) {
    double T[3][2] = {{x, y}, {x, y + d->h_v}, {x + dir * d->L_v, y}};
    _Style(7);
    _Filled(3, T);
    double sigma = std::sin(d->a_v);
    if (d->t_fv > 0.001 && _Divisor_Ok(sigma) && _Divisor_Ok(d->c_v)) {
        double Q[4][2] = {{T[1][0], T[1][1]},
                          {T[2][0], T[2][1]},
                          {T[2][0] - dir * d->t_fv / sigma, T[2][1]},
                          {T[1][0], T[1][1] - d->t_fv / d->c_v}};
        _Style(6);
        _Filled(4, Q);
        _Black(Q[2], Q[3]);
    }
    _Black(T[1], T[2]);
    _Black(T[0], T[1]);
}

void _Rib(double X, double Y, double dx_b, double dx_c, double dy_l, double dy_c) {
    double x[4] = {X, X, X + dx_b, X + dx_c};
    double y[4] = {Y + dy_c, Y + dy_l, Y, Y};
    Set_Sketch_Colour(15);
    Set_Fill_Pattern(26);
    Draw_Filled_Polygon(4, x, y);
    Set_Sketch_Colour(0);
    Draw_Polyline(-4, x, y); // the recess edge stays open
}

} // namespace

void _Draw_Haunch_Triangles(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Side_Data *b = d->data;
    double sg = ref->sg, x_j = ref->x_j;
    double y_jh = ref->y_t + d->h_j;
    bool end_plate = d->cs == CONNECTION_END_PLATE;
    if (geo->F32 && sg > 0 && d->haunch) {
        _Line_Width(2);
        double y = y_jh + (end_plate && d->h_pu > 0.1 ? d->t_p : 0.0);
        _Haunch_Triangle(d, x_j, y, 1.0);
        Set_Sketch_Colour(0);
        double y_d = geo->H + 0.6 * geo->r;
        Draw_Dimension(x_j + d->L_v, y_d, x_j, y_d, 0.1, 0);
        y = y_jh + (end_plate && d->h_po > 0.1 ? d->t_p : 0.0);
        _Haunch_Triangle(d, x_j - geo->h_c, y, -1.0);
        return;
    }
    bool rib = b->rib && d->cs != CONNECTION_FLANGE_CLEATS && !b->member.haunched &&
               !b->member.inclined && !geo->F22 && !geo->F23;
    if (!rib)
        return;
    double c = b->c_R < 0.1 ? Rib_Recess_Factor * b->a_R : b->c_R;
    double w = d->b_R < 0.1 ? d->l_R : d->b_R;
    const double(*P)[2] = ref->P;
    _Line_Width(2);
    if (geo->kind == JOINT_KIND_BEAM_TO_COLUMN) {
        double X = P[0][0];
        if (end_plate && d->h_po < 0.1)
            X -= sg * d->t_p;
        _Rib(X, P[0][1], sg * w, sg * c, -d->l_R, -c);
    }
    double X, Y;
    if (geo->F32 && sg > 0) {
        X = x_j;
        Y = y_jh + (end_plate && d->h_pu > 0.1 ? d->t_p : 0.0);
    } else {
        X = P[1][0];
        Y = P[1][1];
        if (end_plate && d->h_pu < 0.1)
            X -= sg * d->t_p;
    }
    _Rib(X, Y, sg * w, sg * c, d->l_R, c);
    if (geo->F32 && sg > 0) {
        Y = y_jh + (end_plate && d->h_po > 0.1 ? d->t_p : 0.0);
        _Rib(x_j - geo->h_c, Y, -w, -c, d->l_R, c);
    }
    _Line_Width(1);
    _Sketch_Pen(geo, 0, 2);
}

// Flange thicknesses and clear web of a welded splice side, one label row beyond the side's
// own stub end (side 1 too: the point side 0 left is not where side 1's beam ends; its stub
// ends on the left, so the row lies left of it).
void _Draw_Welded_Dimension_Chain(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    if (geo->kind != JOINT_KIND_BEAM_SPLICE || d->cs != CONNECTION_WELDED)
        return;
    if (geo->sketch_open) {
        Set_Plot_Layer(2);
        Set_Plot_Pen(0);
    }
    Set_Sketch_Colour(0);
    double x_d = ref->P[2][0] + ref->sg * 0.6 * geo->r, y_t = ref->y_t;
    Draw_Dimension(x_d, y_t, x_d, y_t + d->t_fj, 0.1, -2);
    Draw_Dimension(x_d, y_t + d->t_fj, x_d, y_t + d->h_j - d->t_fuj, 0.1, 0);
    Draw_Dimension(x_d, y_t + d->h_j - d->t_fuj, x_d, y_t + d->h_j, 0.1, 2);
    _Sketch_Pen(geo, 0, 2);
}

// Flange angles at both beam flanges, the lower one flipped, and the names of the upper
// angle's legs on leader lines.
void _Draw_Flange_Angles(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Profile_Record *L = &d->data->cleat_angle;
    const Joint_Drawing_Style_Pair *head = &Joint_Drawing_Style[3];
    double s = ref->sg, r = geo->r, x_j = ref->x_j, y_t = ref->y_t;
    Draw_Sketch_Section_Detail(head->slot, head->fill_pattern, geo->g, x_j, y_t, r, ref->s, nullptr,
                               2);
    Draw_Sketch_Section_Detail(head->slot, head->fill_pattern, geo->g, x_j, y_t + d->h_j, r, ref->s,
                               nullptr, 10);
    if (geo->selection == 2)
        return;
    double t1 = L->t_w, t2 = L->t_fo > 0.001 ? L->t_fo : L->t_w;
    Set_Sketch_Colour(0);
    double Q2[2] = {x_j + s * t2, y_t - L->b_fo};
    Draw_Sketch_Line(Q2[0], Q2[1], Q2[0] + s * 0.3 * r, Q2[1] - 0.6 * r, 0, 1);
    if (ref->s == 0)
        Draw_Text(Q2[0] + 0.3 * r, Q2[1] - 0.7 * r, "Schenkel 2");
    else
        Draw_Text(Q2[0] - 1.7 * r, Q2[1] - 0.5 * r, "Schenkel 2");
    double Q1[2] = {x_j + s * L->h, y_t - t1};
    Draw_Sketch_Line(Q1[0], Q1[1], Q1[0] + s * 0.3 * r, Q1[1] - 0.6 * r, 0, 1);
    Draw_Text_Right_Centred(Q1[0] + s * 0.3 * r, Q1[1] - 0.7 * r, "Schenkel 1");
}
