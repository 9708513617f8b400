// Joint lines of the elevation: the dashed system lines of column and beam, the section
// axes beside the connection and the marks where the internal forces of the load table act.
#include <cmath>

#include "base/base_helpers.h"
#include "base/plane_geometry.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "joint/joint_side_geometry.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/plot_file.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/symbols.h"

namespace {

constexpr double Root_2 = 1.4142135623730951;
constexpr double Pi = 3.141592653589793;
constexpr double Half_Pi = 1.5707963267948966;

void _System_Line(const double *a, const double *b, int slot) {
    Draw_Sketch_Line(a[0], a[1], b[0], b[1], slot, 2);
}

void _Plot_State(const Drawing_Geometry *geo, int layer, int pen, int linetype) {
    if (!geo->sketch_open)
        return;
    Set_Plot_Layer(layer);
    Set_Plot_Pen(pen);
    Set_Plot_Linetype(linetype);
}

// Slope of the system line: the beam's own inclination (0 for a side that is not inclined).
double _T_n(const Drawing_Side *d) {
    return d->inclined ? d->t_b : 0.0;
}

double _Column_Centroid(const Drawing_Geometry *geo) {
    return geo->h_c - geo->z_c;
}

// Distance from the connection face to the column axis, on the column's side of the face.
double _Face_To_Column_Axis(const Drawing_Geometry *geo, int s) {
    return s == 0 ? geo->z_c : _Column_Centroid(geo);
}

bool _Plain_Form(const Drawing_Geometry *geo) {
    return !(geo->F21 || geo->F22 || geo->F23 || geo->F31 || geo->F32);
}

// F22 with a haunch: the column axis starts at the side's depth at the column axis (Q); from
// there a line along the bisector of the haunch's corner meets the beam's system line (X),
// and stands for the beam axis up to the column axis. False when the two lines are parallel.
bool _F22_Haunch_Points(const Drawing_Geometry *geo, const Side_Refs *ref, double *Q, double *X) {
    const Drawing_Side *d = &geo->side[ref->s];
    double dist = _Face_To_Column_Axis(geo, ref->s);
    double t_p = d->cs == CONNECTION_END_PLATE ? d->t_p : 0.0;
    Q[0] = ref->x_j - ref->sg * dist;
    Q[1] = ref->y_t + Calc_Side_Depth_At_Column_Axis(d->data, t_p, dist);
    double half = (Half_Pi - d->a_v) / 2;
    double phi = ref->s == 0 ? half : Pi - half;
    double y_n = ref->y_t + Get_Joint_Side_Length(d->data, 1);
    double B0[2] = {Q[0], y_n + d->t_b * geo->z_c};
    double B1[2] = {Q[0] + 100.0, B0[1] - ref->sg * 100.0 * d->t_b};
    double Q1[2] = {Q[0] + 100.0 * std::tan(phi), Q[1] - 100.0};
    if (Intersect_Lines(Q[0], Q[1], Q1[0], Q1[1], B0[0], B0[1], B1[0], B1[1], &X[0], &X[1]) != 0)
        return false;
    return std::isfinite(X[0]) && std::isfinite(X[1]);
}

void _Column_Axis(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    if (geo->selection == JOINT_SIDE_BOTH && geo->sides == JOINT_SIDE_BOTH) {
        // One axis for both sides: the side whose reference point lies higher draws it.
        double o = Calc_Inclined_Joint_Offset(geo->g);
        if ((ref->s == 0) != (o > -0.001))
            return;
    }
    double dist = _Face_To_Column_Axis(geo, ref->s);
    double x_a = ref->x_j - ref->sg * dist;
    double y_1;
    if (_Plain_Form(geo)) {
        if (d->e_1 > 0.1) {
            double u = 0.0;
            if (d->cs == CONNECTION_END_PLATE && d->h_po > 0.1)
                u = d->h_po;
            else if (d->cs == CONNECTION_FLANGE_CLEATS)
                u = d->b_a;
            y_1 = d->cs == CONNECTION_WELDED ? ref->y_t - d->e_1 : ref->y_t - d->e_1 + d->e_o - u;
        } else {
            y_1 = 0.0 - d->t_s; // never "-0" in the list
        }
    } else if (geo->F22 && d->haunch_drawn) {
        double Q[2] = {0.0, 0.0}, X[2] = {0.0, 0.0};
        bool meets = _F22_Haunch_Points(geo, ref, Q, X);
        double a[2] = {x_a, Q[1]}, b[2] = {x_a, geo->H};
        _System_Line(a, b, 0);
        if (meets)
            _System_Line(Q, X, 0);
        return;
    } else {
        double t_n = _T_n(d);
        double y_n = ref->y_t + Get_Joint_Side_Length(d->data, geo->F22 ? 1 : 0);
        y_1 = y_n + t_n * (ref->s == 1 ? geo->h_c - geo->z_c : geo->z_c);
        if ((geo->F21 || geo->F31) && d->cs == CONNECTION_END_PLATE)
            y_1 += t_n * d->t_p;
    }
    double a[2] = {x_a, y_1}, b[2] = {x_a, geo->H};
    _System_Line(a, b, 0);
}

// Pulls a point beyond the break line of a cut haunch back to it along its slope.
void _Pull_Back(double *P, double x_cut, double sg, double slope) {
    double over = sg * (P[0] - x_cut);
    if (over > 0.0) {
        P[1] += over * slope;
        P[0] = x_cut;
    }
}

// The beam's axis of one half, sg +1 to the right of the joint, -1 to the left.
void _Beam_Axis(Drawing_Geometry *geo, const Side_Refs *ref, double sg) {
    const Drawing_Side *d = &geo->side[ref->s];
    double t_n = _T_n(d);
    double z_n = Get_Joint_Side_Length(d->data, geo->F22 ? 1 : 0);
    double y_0 = ref->y_t + z_n;
    if (d->cs == CONNECTION_COVER_PLATES) {
        // The axis follows the second beam's centroid, placed by the upper splice plates.
        const Profile_Record *p1 = &geo->g->side[1].member.profile;
        double z_1 = p1->h > 0.1 ? p1->z_s : d->data->member.profile.z_s;
        y_0 = ref->y_t + d->t_s + z_1 +
              (geo->t_o1 > 0.001 ? geo->t_o1 + std::fmax(geo->d_1, 0.0) : geo->d_cg);
    }
    double P0[2] = {ref->x_j + sg * ref->w_j / 2, y_0};
    double P1[2] = {P0[0], y_0};
    bool forms = geo->F22 || geo->F23 || geo->F32;
    if (!forms) {
        if (d->cs == CONNECTION_END_PLATE) {
            P0[1] = y_0 + t_n * d->t_p;
            P1[0] = P0[0] + sg * d->t_p;
        } else if (d->cs == CONNECTION_FLANGE_CLEATS) {
            P1[0] = P0[0] + sg * d->data->g_a;
        } else if (d->cs == CONNECTION_COVER_PLATES) {
            P1[0] = P0[0] + sg * geo->delta_s / 2;
        }
    }
    double P2[2];
    bool haunch_figure = d->haunch_drawn || (geo->F21 && d->end_plate_in_beam);
    if (!haunch_figure) {
        P2[0] = P1[0] + sg * d->l_s;
        P2[1] = P1[1] - d->l_s * t_n;
    } else if (d->haunch2) {
        double h_v =
            Calc_Haunch_Height(d->L_v, d->data->member.alpha_b, d->data->member.alpha_v, nullptr);
        P0[1] += h_v;
        P1[1] += h_v;
        P2[0] = P1[0] + sg * (d->L_v + d->h / 2);
        P2[1] = P1[1];
    } else {
        double z = d->data->member.profile.z_s;
        double cd = std::cos((d->a_v - d->a_b) / 2);
        if (!_Divisor_Ok(cd) || !_Divisor_Ok(d->c_b))
            return; // a haunch square to the beam has no kink to draw
        double A = d->L_v - std::sin((d->a_v + d->a_b) / 2) * (d->h - z) / cd;
        double B = d->L_v - d->s_b * (d->h - z);
        P2[0] = P1[0] + sg * A;
        P2[1] = P1[1] - t_n * A;
        double P4[2] = {P2[0], P2[1]};
        double P3[2] = {P1[0] + sg * (B + d->h / 2), P2[1] + d->t_b * (A - B - d->h / 2)};
        double P5[2] = {P1[0], P1[1] - z_n + z / d->c_b};
        if (d->cut) {
            _Pull_Back(P2, ref->x_cut, sg, t_n);
            _Pull_Back(P3, ref->x_cut, sg, d->t_b);
            _Pull_Back(P4, ref->x_cut, sg, d->t_b);
        }
        _System_Line(P4, P5, 2);
        if (sg * (P3[0] - P2[0]) > 0.1)
            _System_Line(P2, P3, 0);
    }
    if (!geo->column) {
        // A splice has no column axis: each half's axis starts in the joint plane.
        _System_Line(P0, P2, 0);
        return;
    }
    if (geo->F22 && d->haunch_drawn)
        return; // the line from the column axis's start stands for it
    double P6[2];
    if (geo->F32) {
        P6[0] = P0[0] - sg * (geo->h_c + d->l_s);
        P6[1] = P0[1] + (d->l_s + geo->h_c) * t_n;
    } else {
        double dist = _Face_To_Column_Axis(geo, ref->s);
        P6[0] = P0[0] - sg * dist;
        P6[1] = P0[1] + dist * t_n;
    }
    _System_Line(P6, P2, 0);
}

void _Mark(double x, double y, double rho) {
    Draw_Filled_Circle(x, y, 2 * rho);
    Draw_Arc(x, y, 2 * rho, 0.0, 360.0);
}

// F23: a thin dotted outline of the column (up to its inclined head) and the beam's edges.
void _Dotted_Outline(const Drawing_Geometry *geo, const Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    double ca = std::cos(d->a_d);
    if (!_Divisor_Ok(ca))
        return; // an upright head: the column figure is skipped as well
    double sg = ref->sg, x_j = ref->x_j, h_c = geo->h_c, y_t = ref->y_t, l_s = d->l_s;
    double y_a = d->e_top + d->h_j + d->t_p / ca, t_c = std::tan(d->a_d);
    double h_b = Calc_Inclined_Section_Height(d->data);
    _Plot_State(geo, 0, 6, 3);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
    double x_f = x_j - sg * h_c;
    Draw_Sketch_Line(x_j, y_a, x_j, geo->H, 0, 1);
    Draw_Sketch_Line(x_f, geo->H, x_f, y_a - t_c * h_c, 0, 1);
    Draw_Sketch_Line(x_f, y_t + d->t_b * h_c, x_j + sg * l_s, y_t - d->t_b * l_s, 0, 1);
    Draw_Sketch_Line(x_j, y_t + h_b, x_j + sg * l_s, y_t + h_b - d->t_b * l_s, 0, 1);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    if (geo->sketch_open) {
        Set_Plot_Pen(2);
        Set_Plot_Linetype(0);
    }
}

} // namespace

void _Draw_System_Lines(Drawing_Geometry *geo, Side_Refs *ref) {
    if (geo->F23)
        _Dotted_Outline(geo, ref);
    _Plot_State(geo, 0, 6, 1);
    Set_Dash_Pattern(3);
    if (geo->column)
        _Column_Axis(geo, ref);
    _Beam_Axis(geo, ref, ref->sg);
    if (!geo->column && ref->s == 0)
        _Beam_Axis(geo, ref, -1.0); // a splice drawn from side 0 shows both halves
    Set_Dash_Pattern(0);
    _Plot_State(geo, 0, 2, 0);
    if (!geo->column) {
        if (geo->sketch_open) {
            Set_Plot_Layer(2);
            Set_Plot_Pen(0);
        }
        Set_Sketch_Colour(0);
    }
}

void _Draw_Section_Axes(Drawing_Geometry *geo, Side_Refs *ref) {
    if (!geo->column)
        return;
    const Drawing_Side *d = &geo->side[ref->s];
    double r = geo->r, sg = ref->sg;
    double t_c = d->cs == CONNECTION_END_PLATE ? d->t_p : d->G / 2;
    Set_Sketch_Colour(16);
    if (geo->sketch_open) {
        Set_Plot_Layer(4);
        Set_Plot_Pen(3);
        Set_Plot_Linetype(2);
        Set_Plot_Font(4);
    }
    double y_1 = ref->y_t + d->h_j + d->h_pu + 0.2 * r + d->t_b * t_c;
    double y_2 = ref->y_t - d->h_po - 0.2 * r;
    if (geo->F22 || geo->F32) {
        // The inclined faces of these forms: the axis spans the side's whole drawn depth.
        y_1 = d->e_top + d->h_sec + d->e_bot + 0.2 * r;
        y_2 = std::fmin(y_2, -0.2 * r);
    }
    const char *letter = "A";
    double x, offset;
    if (ref->s == 1 && geo->sides == JOINT_SIDE_BOTH) {
        letter = "B";
        x = ref->x_j - t_c - r;
        offset = 0.2;
    } else {
        x = ref->x_j + sg * (t_c + r);
        offset = -0.2 * sg;
    }
    double x_1 = x, x_2 = x;
    if (geo->F23) {
        // Square to the inclined beam: turned by its angle about the connection point.
        Rotate_Sketch_Point(&x_1, &y_1, ref->x_j, ref->y_t, sg * d->a_d);
        Rotate_Sketch_Point(&x_2, &y_2, ref->x_j, ref->y_t, sg * d->a_d);
    }
    Draw_Dash_Dot_Axis(x_1, y_1, x_2, y_2, offset, letter, letter);
    if (geo->F22 || geo->F32) {
        double t_a = d->haunch_drawn ? d->t_v : d->t_b;
        double a = 0.5 * d->l_s + Root_2 * std::fmax(d->a_fo, d->a_fu);
        double b = 0.2 * r;
        double y_3 = geo->H + 0.2 * r;
        Draw_Dash_Dot_Axis(ref->x_j + sg * a, y_3 - (a + b) * t_a, ref->x_j - sg * b, y_3, 0.2 * sg,
                           "B", "B");
    }
    if (geo->sketch_open) {
        Set_Plot_Layer(0);
        Set_Plot_Pen(2);
        Set_Plot_Linetype(0);
        Set_Plot_Font(2);
        Set_Plot_Layer(2);
        Set_Plot_Pen(0);
    }
    Set_Sketch_Colour(0);
}

void _Draw_Force_Reference(Drawing_Geometry *geo, Side_Refs *ref) {
    int kind = geo->load_kind;
    if (kind != 0 && kind != 1 && kind != 2 && kind != 4)
        return;
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Member_Data *m = &d->data->member;
    double rho = 0.1 * geo->r, sg = ref->sg, t_n = _T_n(d);
    double x = ref->x_j;
    double y = ref->y_t + Get_Joint_Side_Length(d->data, geo->F22 ? 1 : 0);
    if (m->haunched)
        y += Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
    if (d->cs == CONNECTION_COVER_PLATES) {
        if (geo->t_o1 > 0.001) {
            y += geo->t_o1;
            if (geo->d_1 < -0.001)
                y -= geo->d_1;
        }
        y += geo->g->height_offset;
    }
    double y_0 = y;     // P0
    double along = 0.0; // distance along the face that the end plate or angle adds
    if (d->cs == CONNECTION_END_PLATE)
        along = d->t_p;
    else if (d->cs == CONNECTION_FLANGE_CLEATS && geo->kind == JOINT_KIND_BEAM_TO_COLUMN)
        along = d->data->g_a;
    Set_Fill_Pattern(64);
    if (geo->sketch_open) {
        Set_Plot_Layer(3);
        Set_Plot_Pen(6);
    }
    double z_sc = geo->h_c - geo->z_c;
    // F22 with a haunch: the node lies at the side's depth at the column axis, the forces at
    // the face act where the haunch's line meets the beam's system line (the joint lines' two
    // points).
    double Q[2] = {0.0, 0.0}, X[2] = {0.0, 0.0};
    bool haunch22 = geo->F22 && d->haunch_drawn;
    bool meets = haunch22 && _F22_Haunch_Points(geo, ref, Q, X);
    if (kind == 1) {
        Set_Sketch_Colour(4);
        if (d->cs == CONNECTION_END_PLATE)
            y += t_n * d->t_p;
        if (haunch22) { // Q is set whether or not the lines meet
            x = Q[0];
            y = Q[1];
        } else if (geo->column) {
            double dist = ref->s == 1 ? z_sc : geo->z_c;
            x -= sg * dist;
            y += t_n * dist;
        }
        _Mark(x, y, rho);
    } else {
        Set_Sketch_Colour(6);
        if (meets) {
            _Mark(X[0], X[1], rho);
        } else if (geo->F22 || geo->F32) {
            double half = 0.5 * (ref->s == 0 ? geo->t_fcu : geo->t_fc);
            _Mark(x - sg * half, y + t_n * half, rho);
            if (geo->F32)
                _Mark(x - sg * geo->h_c, y + t_n * geo->h_c, rho);
        } else if (geo->kind == JOINT_KIND_BEAM_SPLICE || geo->F23) {
            _Mark(x, y, rho);
        } else {
            _Mark(x, y + t_n * along, rho);
        }
    }
    if (geo->kind == JOINT_KIND_CORNER_HEAD && geo->column) {
        // The node on the column's own system line, as the node mark of load kind 1 finds it
        // (that one moved y already: start again from P0).
        double dist = ref->s == 1 ? z_sc : geo->z_c;
        double plate = d->cs == CONNECTION_END_PLATE ? t_n * d->t_p : 0.0;
        _Mark(ref->x_j - sg * dist, y_0 + plate + t_n * dist, rho);
    }
    Set_Sketch_Colour(0);
}
