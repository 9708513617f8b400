// Views under the elevation: for the one beam side drawn alone, the large joint details
// side by side at the list's left margin, and beside them the end-plate splice of a welded
// side whose beam is spliced by end plates.
#include <algorithm>
#include <cmath>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_internal.h"
#include "fastener/fastener.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/texts.h"
#include "platform/ruvogrft.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_palette.h"
#include "sketch/sketch_primitives.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Half_Pi = 1.5707963267948966;
constexpr double Root_2 = 1.4142135623730951;

void _Dim(double x1, double y1, double x2, double y2, int code) {
    Draw_Dimension(x1, y1, x2, y2, 0.1, code);
}

double _Measure(double own, const double *table, const Fastener *f) {
    if (own > 0.001)
        return own;
    if (f->size_index < 0 || f->size_index >= BOLT_SIZE_COUNT)
        return 0.0;
    return table[f->size_index];
}

void _Weld(double x1, double y1, double x2, double y2, double mx, double my, double a, int code,
           double r) {
    if (!(std::fabs(x2 - x1) > 0.0) || !(std::fabs(y2 - y1) > 0.0))
        return;
    Draw_Sketch_Rectangle(x1, y1, x2, y2, 2, Joint_Drawing_Style[2].fill_pattern, 1, 2);
    Draw_Fillet_Weld_Section(mx, my, a, code, r, -1, 1, 0);
}

} // namespace

// The splice's end plate face on with its four bolts, the beam profile and its welds.
void _Draw_End_Plate_Splice_View(const Drawing_Geometry *geo, int s, double used) {
    FILE *stream = geo->stream;
    const Beam_Side_Data *S = &geo->g->side[s];
    const Beam_Member_Data *m = &S->member;
    if (!stream || !geo->F21 || S->connection_type != CONNECTION_WELDED || !m->end_plate_splice)
        return;
    Init_Sketch_Palette();
    Fill_Joint_Drawing_Style();
    OLI_restoreYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, (float)used, 0);
    const Profile_Record *P = &m->profile;
    double h = P->h, t_w = P->t_w, b_1 = P->b_fo, t_1 = P->t_fo, b_2 = P->b_fu, t_2 = P->t_fu;
    double b_p = m->splice_plate.b, h_p = m->splice_plate.l;
    double e = m->splice_e_2, e_1 = m->splice_e_o, p = m->splice_p;
    double b_c = geo->g->column.profile.b_fo;
    double W = std::max(b_2, b_c), H = h + 0.25 * b_c;
    if (W < 1.0 || H < 1.0)
        return;
    double f =
        geo->scale_given ? 1.0 / geo->r : Choose_Drawing_Scale(W, H, 3.333333333333333, 9.0, 1);
    if (!(f > 0.0))
        return;
    double r = 1.0 / f;
    Open_Graphic_Block(stream, -0.4 * r, H + 1.6 * r, W + 1.6 * r, -0.4 * r, f, f, 0.0, nullptr);
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
    FILE *block = Plot_Writer.block;
    Print_To_Optional_File(block, " 8 %d\n", 6);
    Print_To_Optional_File(block, " 7 %d\n", 9);
    Print_To_Optional_File(block, " 4 %d\n", 1);
    Print_To_Optional_File(block, " 38 %d %s %d\n", 0, " ", 0);
    Set_Dimension_Style(8);
    Set_Sketch_Colour(0);
    double x_c = W / 2, x_p = x_c - b_p / 2;
    double y_1 = h_p + 0.6 * r;
    _Dim(x_p + e, y_1, x_p, y_1, 2);
    _Dim(x_p + b_p - e, y_1, x_p + e, y_1, 0);
    _Dim(x_p + b_p, y_1, x_p + b_p - e, y_1, -2);
    _Dim(x_p + b_p, y_1 + 0.6 * r, x_p, y_1 + 0.6 * r, 0);
    double x_1 = W + 0.6 * r;
    _Dim(x_1, 0, x_1, e_1, -2);
    _Dim(x_1, e_1, x_1, e_1 + p, 0);
    _Dim(x_1, e_1 + p, x_1, h_p, 2);
    _Dim(x_1 + 0.6 * r, 0, x_1 + 0.6 * r, h_p, -2);
    double x[4] = {x_c - b_p / 2, x_c + b_p / 2, x_c + b_p / 2, x_c - b_p / 2};
    double y[4] = {0, 0, h_p, h_p};
    Set_Sketch_Colour(Joint_Drawing_Style[3].slot);
    Set_Fill_Pattern(Joint_Drawing_Style[3].fill_pattern);
    Draw_Filled_Polygon(4, x, y);
    for (int i = 0; i < 4; i++)
        Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], 0, 1);
    const Fastener *fa = &S->fastener;
    const Bolt_Size_Tables &t = Bolt_Size_Table;
    double r_d = fa->washers == 2 ? _Measure(fa->d, t.d, fa) / 2 : 0.0;
    double r_e = _Measure(fa->d_e, t.d_e, fa) / 2, r_w = _Measure(fa->d_p, t.d_p, fa) / 2;
    for (double bx : {x_c + e - b_p / 2, x_c + b_p / 2 - e})
        for (double by : {e_1, e_1 + p})
            Draw_Bolt_Symbol(bx, by, r_d, r_e, r_w, Joint_Drawing_Style[2].slot,
                             Joint_Drawing_Style[2].fill_pattern, 0, 1);
    double a_b = m->inclined ? m->alpha_b * 0.017453292519943295 : 0.0;
    double r_1 = P->rolled ? P->r : Root_2 * P->a_o, r_2 = P->rolled ? P->r : Root_2 * P->a_u;
    double w_1 = S->top_weld.l_w >= 0.001 ? S->top_weld.l_w : std::min(b_1, b_c);
    double w_2 = S->bottom_weld.l_w >= 0.001 ? S->bottom_weld.l_w : std::min(b_2, b_c);
    double a_1 = S->top_weld.a, a_w = S->web_weld.a, a_2 = S->bottom_weld.a;
    double c_minus = std::cos((Half_Pi - a_b) / 2), c_plus = std::cos((a_b + Half_Pi) / 2);
    if (a_1 > 0.1 && _Divisor_Ok(c_minus)) {
        double l_1 = a_1 / c_minus, e_1c = S->e_1_column;
        if (e_1c > 0.1 && e_1c + 0.001 < l_1)
            _Weld(x_c - w_1 / 2, -l_1, x_c + w_1 / 2, 0, x_c, -l_1, a_1, 0, r);
        if (t_1 > 0) {
            double xl = x_c - w_1 / 2, xr = x_c - t_w / 2 - r_1;
            if (xr > xl)
                _Weld(xl, t_1, xr, t_1 + l_1, (xl + xr) / 2, t_1 + l_1, a_1, 2, r);
            xl = x_c + t_w / 2 + r_1;
            xr = x_c + w_1 / 2;
            if (xr > xl)
                _Weld(xl, t_1, xr, t_1 + l_1, (xl + xr) / 2, t_1 + l_1, a_1, 3, r);
        }
    }
    if (a_2 > 0.1 && _Divisor_Ok(c_plus) && _Divisor_Ok(c_minus)) {
        double l_2 = a_2 / c_plus, l_2i = a_2 / c_minus;
        _Weld(x_c - w_2 / 2, h, x_c + w_2 / 2, h + l_2, x_c, h + l_2, a_2, 3, r);
        if (t_2 > 0) {
            double yi = h - t_2 - l_2i;
            double xl = x_c - w_2 / 2, xr = x_c - t_w / 2 - r_2;
            if (xr > xl)
                _Weld(xl, yi, xr, h - t_2, (xl + xr) / 2, yi, a_2, 1, r);
            xl = x_c + t_w / 2 + r_2;
            xr = x_c + w_2 / 2;
            if (xr > xl)
                _Weld(xl, yi, xr, h - t_2, (xl + xr) / 2, yi, a_2, 0, r);
        }
    }
    if (a_w > 0.001) {
        double l_w = Root_2 * a_w;
        double L_w = S->web_weld.l_w >= 0.001 ? S->web_weld.l_w : h - t_1 - t_2 - r_1 - r_2;
        double y_w = t_1 + (h - t_1 - t_2 + r_1 - r_2) / 2;
        _Weld(x_c - t_w / 2 - l_w, y_w - L_w / 2, x_c - t_w / 2, y_w + L_w / 2, x_c - t_w / 2 - l_w,
              y_w, a_w, 1, r);
        _Weld(x_c + t_w / 2, y_w - L_w / 2, x_c + t_w / 2 + l_w, y_w + L_w / 2, x_c + t_w / 2 + l_w,
              y_w, a_w, 0, r);
    }
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    request.x0 = x_c;
    request.scale = r;
    request.fill_slot = Joint_Drawing_Style[6].slot;
    request.outline_pen = 2;
    request.outline_slot = 0;
    request.profile = P;
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
    Print_To_Optional_File(block, " 7 %d\n", 9);
    Set_Sketch_Colour(0);
    Print_Aligned_Text(x_c, -0.2 * r, 4, 4, "Stirnblechsto\xe1");
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer.block, " -1\n");
    OLI_setMarginsCM(stream, 1, 0, 0);
    OLI_setYPositionCM(stream, 4, 0);
    OLI_setYPositionCM(stream, 1, -0.5f);
}

void _Draw_Views_After_Elevation(Drawing_Geometry *geo, int s) {
    if (!geo->stream || geo->selection == JOINT_SIDE_BOTH)
        return;
    int sides = geo->sides;
    bool runs = s == 0 ? sides == JOINT_SIDE_RIGHT ||
                             (sides == JOINT_SIDE_BOTH && geo->selection == JOINT_SIDE_RIGHT)
                       : sides == JOINT_SIDE_LEFT ||
                             (sides == JOINT_SIDE_BOTH && geo->selection == JOINT_SIDE_LEFT);
    if (!runs || geo->detail < 1)
        return;
    double r_g = geo->scale_given ? geo->r : 0.0;
    int code = geo->detail == 1 ? 6 : 14;
    if ((geo->kind == JOINT_KIND_FRAME_CORNER || geo->kind == JOINT_KIND_CORNER_HEAD) &&
        geo->sub == 2)
        code = 18;
    else if (geo->F23)
        code = 22;
    OLI_storeYPosition(geo->stream, 1); // the views of the pass start from here
    double used =
        Draw_Sketch_Joint_Details(Joint_Drawing_Style[3].slot, Joint_Drawing_Style[3].fill_pattern,
                                  geo->g, 0.0, 0.0, r_g, s, nullptr, geo->stream, code, 0);
    _Draw_End_Plate_Splice_View(geo, s, std::max(used, 0.0));
}
