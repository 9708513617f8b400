// End-plate detail view: the plate with its separation layer and bolts, and in a block of
// its own the chains across and along the plate and the row numbers from both ends.
#include "drawing/joint_drawing_details.h"

#include <algorithm>
#include <cmath>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "fastener/fastener.h"
#include "joint/joint_side_geometry.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/graphic_value.h"
#include "oli/lines.h"
#include "oli/paragraph.h"
#include "oli/plot_file.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "platform/ruvogrft.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"
#include "profile/profile_sketch.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr int Max_Rows = 20;

double _Measure(double own, const double *table, const Fastener *f) {
    if (own > 0.001)
        return own;
    if (f->size_index < 0 || f->size_index >= BOLT_SIZE_COUNT)
        return 0.0;
    return table[f->size_index];
}

struct Plate_View {
    const Beam_Side_Data *S;
    double b_p, l_p, t_p, u_o, u_u, e_o, e2, w2, mid;
    int n, per_row;
    double W, H, x_m, y_T;
};

// The side's head-plate form: a frame-corner end plate on the joint's head plate, square to
// the column, without haunch.
double _Head_Plate(const Joint_Geometry *g, const Beam_Side_Data *S) {
    const Beam_Member_Data *m = &S->member;
    bool forms = (g->kind == JOINT_KIND_FRAME_CORNER &&
                  (g->corner_variant == 1 || g->corner_variant == 2)) ||
                 (g->kind == JOINT_KIND_CORNER_HEAD && g->corner_variant == 1);
    if (!forms || S->connection_type != CONNECTION_END_PLATE || m->inclined || m->haunched ||
        !(g->t_pz > 0.1))
        return 0.0;
    return g->t_pz;
}

// The head plate's thickness above the upper flange (t_ko) and below the lower one (t_ku):
// only where the plate ends at a flange, so that the head plate lies against it.
void _Head_Plate_Thicknesses(const Joint_Geometry *g, const Beam_Side_Data *S, double u_o,
                             double u_u, double *t_ko, double *t_ku) {
    const double t_k = _Head_Plate(g, S);
    *t_ko = *t_ku = 0.0;
    if (t_k > 0.0 && (u_o < 0.1 || u_u < 0.1)) {
        *t_ku = t_k;
        *t_ko = g->kind == JOINT_KIND_BEAM_TO_COLUMN ? t_k : 0.0;
    }
}

void _Set_View(const Joint_Geometry *g, int side, Plate_View *v) {
    const Beam_Side_Data *S = &g->side[side];
    v->S = S;
    v->b_p = S->end_plate.b;
    v->l_p = S->end_plate.l;
    v->t_p = S->end_plate.t;
    v->u_o = S->h_p_o;
    v->u_u = S->h_p_u;
    if (S->connection_type == CONNECTION_WELDED) {
        // A welded splice's intermediate plate stands where an end plate would.
        v->b_p = g->intermediate_plate.b;
        v->l_p = g->intermediate_plate.l;
        v->t_p = g->intermediate_plate.t;
        v->u_o = g->h_zw_o;
        v->u_u = g->h_zw_u;
    }
    v->e_o = S->e_o;
    v->e2 = S->e_2;
    v->w2 = S->w_2;
    v->per_row = S->bolts_per_row;
    v->n = std::min(std::max(S->bolt_rows, 0), Max_Rows);
    v->mid = v->b_p - 2 * v->e2 - (v->per_row == 4 ? 2 * v->w2 : 0.0);
    const Profile_Record *p = &S->member.profile;
    // A head plate behind a flush plate lengthens the view as it does the weld views.
    double t_ko, t_ku;
    _Head_Plate_Thicknesses(g, S, v->u_o, v->u_u, &t_ko, &t_ku);
    v->W = std::max({p->b_fo, p->b_fu, v->b_p});
    v->H = std::max(t_ko + p->h + t_ku, v->l_p);
    v->x_m = v->W / 2;
    // Without a head plate above, -ü_o as before: a flush plate's -0 is what the lists print.
    v->y_T = v->u_o > 0 ? 0.0 : t_ko > 0.0 ? t_ko - v->u_o : -v->u_o;
}

// The plate, its layer and its bolts: drawn in both modes.
void _Plate_Parts(const Plate_View *v, int fill_slot, int pattern, int outline, int plot) {
    const Beam_Side_Data *S = v->S;
    double x_m = v->x_m, y_T = v->y_T, b_p = v->b_p, l_p = v->l_p;
    if (plot) {
        Set_Plot_Layer(0);
        Set_Plot_Pen(3);
    }
    double x[4] = {x_m - b_p / 2, x_m + b_p / 2, x_m + b_p / 2, x_m - b_p / 2};
    double y[4] = {y_T, y_T, y_T + l_p, y_T + l_p};
    Set_Sketch_Colour(fill_slot);
    Set_Fill_Pattern(pattern);
    Draw_Filled_Polygon(4, x, y);
    for (int i = 0; i < 4; i++)
        Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], outline, 2);
    if (S->thermal_layer && S->layer_plate.t > 0.1) {
        double b_L = S->layer_plate.b, l_L = S->layer_plate.l, y_L = y_T + S->u_e;
        Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        double lx[4] = {x_m - b_L / 2, x_m + b_L / 2, x_m + b_L / 2, x_m - b_L / 2};
        double ly[4] = {y_L, y_L, y_L + l_L, y_L + l_L};
        for (int i = 0; i < 4; i++)
            Draw_Sketch_Line(lx[i], ly[i], lx[(i + 1) % 4], ly[(i + 1) % 4], 2, 2);
        Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    }
    if (plot) {
        Set_Plot_Layer(1);
        Set_Plot_Pen(1);
    }
    const Fastener *f = &S->fastener;
    const Bolt_Size_Tables &t = Bolt_Size_Table;
    double r_d = _Measure(f->d, t.d, f) / 2, r_e = _Measure(f->d_e, t.d_e, f) / 2;
    double r_w = f->washers == 2 ? _Measure(f->d_p, t.d_p, f) / 2 : 0.0;
    for (double sgn : {-1.0, 1.0}) {
        double y_row = y_T + v->e_o;
        for (int i = 0; i < v->n; i++) {
            int k = S->bolts_in_row[i];
            if (k > 0) {
                double inner = x_m + sgn * v->mid / 2, outer = inner + sgn * v->w2;
                bool both = k == 4;
                if (both || S->bolt_kind[i] != 0)
                    Draw_Bolt_Symbol(inner, y_row, r_d, r_e, r_w, 10, 59, 0, 1);
                if (both || S->bolt_kind[i] == 0)
                    Draw_Bolt_Symbol(both || v->per_row == 4 ? outer : inner, y_row, r_d, r_e, r_w,
                                     10, 59, 0, 1);
            }
            if (i + 1 < v->n)
                y_row += S->p[i];
        }
    }
}

void _Dim(double x1, double y1, double x2, double y2, int code) {
    Draw_Dimension(x1, y1, x2, y2, 0.1, code);
}

// The end-plate view's frame at r_given (below 0.001: at a scale of its own): the chains
// across the plate in two rows above it, those along it in two rows to its right, 0.4 cm
// free after it. False where the view is too small to draw.
bool _End_Plate_Frame(const Plate_View *v, double r_given, View_Frame *frame) {
    if (v->W < 1.0 || v->H < 1.0)
        return false;
    double f, r;
    if (r_given >= 0.001) {
        r = r_given;
        f = 1.0 / r;
    } else {
        f = Choose_Drawing_Scale(v->W, v->H, (double)3.3333335f, 9.0, 1);
        if (!(f > 0.0))
            return false;
        r = 1.0 / f;
    }
    *frame = View_Frame_Around(v->W, v->H, r, f, 1.6, 1.6, 0.4);
    return true;
}

void _End_Plate_View(const Joint_Geometry *g, int side, const Plate_View *v,
                     const View_Frame &frame, int fill_slot, int pattern, int outline, FILE *stream,
                     int plot) {
    const double f = frame.k, r = frame.r;
    OLI_reserveSpaceCM(stream, (float)(v->H * f + 3.0));
    bool B = side == 1 && g->sides == JOINT_SIDE_BOTH;
    Write_Oli_Text(stream, "%sDetails", "");
    Write_Oli_Text(stream, " \xceS(Schnitt %s)", B ? "B - B" : "A - A");
    Write_Oli_Text(stream, "\n");
    Close_Oli_Paragraph(stream);
    Store_List_Y_Position(stream, 1);
    Open_Graphic_Block(stream, frame.x1, frame.y1, frame.x2, frame.y2, f, f, 0.0, nullptr);
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
    FILE *block = Plot_Writer->block;
    _Begin_Block_Records();
    if (plot) {
        Set_Plot_Layer(0);
        Set_Plot_Pen(2);
        Set_Plot_Layer(2);
        Set_Plot_Pen(0);
    }
    double x_m = v->x_m, y_T = v->y_T, b_p = v->b_p, l_p = v->l_p, W = v->W, H = v->H;
    const Beam_Side_Data *S = v->S;
    // Across the plate: e2, [w2,] mid, [w2,] e2, then b_p.
    double y_1 = H + 0.6 * r, x = x_m - b_p / 2;
    double parts[5];
    int codes[5], count = 0;
    parts[count] = v->e2, codes[count++] = 2;
    if (v->per_row == 4)
        parts[count] = v->w2, codes[count++] = 0;
    parts[count] = v->mid, codes[count++] = 0;
    if (v->per_row == 4)
        parts[count] = v->w2, codes[count++] = 0;
    parts[count] = v->e2, codes[count++] = -2;
    for (int i = 0; i < count; i++) {
        _Dim(x + parts[i], y_1, x, y_1, codes[i]);
        x += parts[i];
    }
    _Dim(x_m + b_p / 2, H + 1.2 * r, x_m - b_p / 2, H + 1.2 * r, 0);
    // Along the plate: e_o, the spacings, the rest; then l_p.
    double x_1 = W + 0.6 * r, y = y_T;
    if (v->n >= 1) {
        _Dim(x_1, y + v->e_o, x_1, y, -2);
        y += v->e_o;
        for (int i = 0; i + 1 < v->n; i++) {
            _Dim(x_1, y + S->p[i], x_1, y, 0);
            y += S->p[i];
        }
    }
    _Dim(x_1, y_T + l_p, x_1, y, 2);
    _Dim(W + 1.2 * r, y_T + l_p, W + 1.2 * r, y_T, -2);
    _Plate_Parts(v, fill_slot, pattern, outline, plot);
    Print_To_Optional_File(block, " 7 %d\n", 9);
    if (plot) {
        Set_Plot_Layer(4);
        Set_Plot_Pen(1);
    }
    double y_row = y_T + v->e_o;
    for (int i = 0; i < v->n; i++) {
        Set_Sketch_Colour(6);
        Print_Aligned_Text(x_m - b_p / 2 - 0.15 * r, y_row, 4, 4, "%d", i + 1);
        Set_Sketch_Colour(4);
        Print_Aligned_Text(x_m + b_p / 2 + 0.15 * r, y_row, 4, 4, "%d", v->n - i);
        if (i + 1 < v->n)
            y_row += S->p[i];
    }
    Print_To_Optional_File(block, " 7 %d\n", 10);
    Set_Sketch_Colour(6);
    Print_Aligned_Text(x_m - b_p / 2 - 0.15 * r, y_T - 0.05 * r, 2, 3, "oben Zug");
    Set_Sketch_Colour(4);
    Print_Aligned_Text(x_m + b_p / 2 + 0.15 * r, y_T + l_p + 0.05 * r, 0, 1, "unten Zug");
    Set_Sketch_Colour(0);
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
}

void _Strip(double x1, double y1, double x2, double y2) {
    if (!(std::fabs(x2 - x1) > 0.0) || !(std::fabs(y2 - y1) > 0.0))
        return;
    Draw_Sketch_Rectangle(x1, y1, x2, y2, 2, Joint_Drawing_Style[2].fill_pattern, 1,
                          Joint_Drawing_Style[1].slot);
}

void _Mark(double x, double y, double a, int code, double r) {
    Draw_Fillet_Weld_Section(x, y, a, code, r, -1, 1, 0);
}

// The chain across one flange breadth b against the plate breadth.
void _Breadth_Chain(double x_m, double y, double b, double b_p) {
    if (b + 0.1 < b_p) {
        _Dim(x_m - b / 2, y, x_m - b_p / 2, y, 2);
        _Dim(x_m + b_p / 2, y, x_m + b / 2, y, -2);
        _Dim(x_m + b / 2, y, x_m - b / 2, y, 0);
    } else if (b_p < b - 0.1) {
        _Dim(x_m - b_p / 2, y, x_m - b / 2, y, 2);
        _Dim(x_m + b / 2, y, x_m + b_p / 2, y, -2);
        _Dim(x_m + b_p / 2, y, x_m - b_p / 2, y, 0);
    } else {
        _Dim(x_m + b / 2, y, x_m - b / 2, y, 0);
    }
}

enum Weld_View_Kind { WELD_VIEW_BEAM_END, WELD_VIEW_HAUNCH, WELD_VIEW_COLUMN };

constexpr double Deg = 0.017453292519943295;
constexpr double Half_Pi = 1.5707963267948966;
constexpr double Root_2 = 1.4142135623730951;

// The neck size at a flange: the root radius of a rolled profile, else the throat's leg.
double _Neck(const Profile_Record *p, double a) {
    return p->rolled ? p->r : Root_2 * a;
}

// The welds of one flange: throat, length, the flange's outer face and thickness, the web and
// neck beside it, the face angle, and the plate's projection beyond the face.
struct Flange_Weld {
    double a, L, y_face, t_f, web, neck, ang;
    bool outer_allowed, inner_allowed;
    double room; // the plate's projection beyond the face
};

// Upper flange (sy -1: outer strip at smaller y) or lower flange (sy +1). The face angle ang
// opens the outer weld's leg to a / cos((90° + ang)/2) and the inner one's to
// a / cos((90° - ang)/2): -beta at the upper flange, beta at the lower.
void _Flange_Welds(const Flange_Weld *w, double x_m, double sy, double r) {
    if (!(w->a > 0.1))
        return;
    double co = std::cos((Half_Pi + w->ang) / 2), ci = std::cos((Half_Pi - w->ang) / 2);
    if (w->outer_allowed && _Divisor_Ok(co)) {
        double s_l = w->a / co;
        if (s_l <= w->room + 0.001) {
            double y_out = w->y_face - sy * (-s_l);
            _Strip(x_m - w->L / 2, std::min(w->y_face, y_out), x_m + w->L / 2,
                   std::max(w->y_face, y_out));
            _Mark(x_m, y_out, w->a, sy > 0 ? 2 : 0, r);
        }
    }
    if (w->inner_allowed && _Divisor_Ok(ci) && w->L / 2 > w->web / 2 + w->neck) {
        double s_i = w->a / ci, y_in = w->y_face - sy * w->t_f, y_edge = y_in - sy * s_i;
        double y_lo = std::min(y_in, y_edge), y_hi = std::max(y_in, y_edge);
        double xl = x_m - w->L / 2, xr = x_m - w->web / 2 - w->neck;
        _Strip(xl, y_lo, xr, y_hi);
        if (sy < 0)
            _Mark((xl + xr) / 2, y_edge, w->a, 2, r);
        else
            _Mark(xl, y_edge, w->a, 1, r);
        xl = x_m + w->web / 2 + w->neck;
        xr = x_m + w->L / 2;
        _Strip(xl, y_lo, xr, y_hi);
        if (sy < 0)
            _Mark((xl + xr) / 2, y_edge, w->a, 3, r);
        else
            _Mark(xr, y_edge, w->a, 0, r);
    }
}

void _Draw_Section(const Profile_Record *p, double x, double y, double r, bool mirror) {
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    request.x0 = x;
    request.y0 = y;
    request.scale = r;
    request.fill_slot = Joint_Drawing_Style[6].slot;
    request.outline_pen = 2;
    request.outline_slot = 0;
    request.flip_y = mirror ? 1 : 0;
    request.profile = p;
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
}

// The size of a weld view (model mm): the widest of the section's flanges and the plate, and
// the section with its head plates or the plate, whichever is higher. False when the beam's
// slope leaves no view.
bool _Weld_View_Extent(const Joint_Geometry *g, const Plate_View *v, Weld_View_Kind kind,
                       double *W, double *H) {
    const Beam_Side_Data *S = v->S;
    const Beam_Member_Data *m = &S->member;
    const double cb = std::cos(m->inclined ? m->alpha_b * Deg : 0.0);
    if (!_Divisor_Ok(cb))
        return false;
    Profile_Record column;
    const Profile_Record *sec = m->joint_profile.h > 0.1 ? &m->joint_profile : &m->profile;
    if (kind == WELD_VIEW_COLUMN) {
        column = g->column.profile;
        column.h /= cb;
        sec = &column;
    }
    double t_ko = 0.0, t_ku = 0.0;
    if (kind == WELD_VIEW_BEAM_END)
        _Head_Plate_Thicknesses(g, S, v->u_o, v->u_u, &t_ko, &t_ku);
    *W = std::max({sec->b_fu, sec->b_fo, v->b_p});
    *H = std::max(t_ko + sec->h + t_ku, v->l_p);
    return true;
}

// Whether a side has the details views: an end plate, or the intermediate plate of a welded
// splice.
bool _Has_Details(const Joint_Geometry *g, const Beam_Side_Data *S) {
    const bool welded_splice = S->connection_type == CONNECTION_WELDED &&
                               (g->kind == JOINT_KIND_BEAM_SPLICE ||
                                (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3)) &&
                               g->intermediate_plate.t > 0.1;
    return S->connection_type == CONNECTION_END_PLATE || welded_splice;
}

// The weld views of a side, in the order they stand beside one another: the flag bit that
// asks for each and whether the side has it.
struct Weld_View_Entry {
    int bit;
    Weld_View_Kind kind;
    bool drawn;
};

void _Weld_Views_Of(const Joint_Geometry *g, const Beam_Side_Data *S, Weld_View_Entry views[3]) {
    const Beam_Member_Data *m = &S->member;
    views[0] = {4, WELD_VIEW_BEAM_END, true};
    views[1] = {8, WELD_VIEW_HAUNCH, m->haunched && m->profile.rolled};
    views[2] = {16, WELD_VIEW_COLUMN, g->kind != JOINT_KIND_BEAM_SPLICE};
}

// A weld view's frame at r_given (below 0.001: at a scale of its own), laid out as the
// end-plate view's. False where the beam's slope leaves no view or it is too small.
bool _Weld_Frame(const Joint_Geometry *g, const Plate_View *v, Weld_View_Kind kind, double r_given,
                 View_Frame *frame) {
    double W, H;
    if (!_Weld_View_Extent(g, v, kind, &W, &H) || W < 1.0 || H < 1.0)
        return false;
    double f, r;
    if (r_given >= 0.001) {
        r = r_given;
        f = 1.0 / r;
    } else {
        f = Choose_Drawing_Scale(W, H, (double)3.3333335f, 9.0, 1);
        if (!(f > 0.0))
            return false;
        r = 1.0 / f;
    }
    *frame = View_Frame_Around(W, H, r, f, 1.6, 1.6, 0.4);
    return true;
}

// The weld views: the plate face on with a section standing on it and their fillet welds.
void _Weld_View(const Joint_Geometry *g, const Plate_View *v, Weld_View_Kind kind,
                const View_Frame &frame, int fill_slot, int pattern, int outline, FILE *stream,
                int plot) {
    const Beam_Side_Data *S = v->S;
    const Beam_Member_Data *m = &S->member;
    const Profile_Record *beam = &m->profile;
    double beta = m->inclined ? m->alpha_b * Deg : 0.0;
    double cb = std::cos(beta);
    bool haunch = m->haunched != 0;
    bool haunch2 = haunch && m->double_sided_haunch;
    bool rolled_haunch = haunch && beam->rolled; // the haunch drawn as its own tee
    Profile_Record column;
    const Profile_Record *sec = m->joint_profile.h > 0.1 ? &m->joint_profile : beam;
    const Profile_Record *necks = beam;
    if (kind == WELD_VIEW_COLUMN) {
        column = g->column.profile;
        column.h /= cb;
        column.t_fo /= cb;
        column.t_fu /= cb;
        sec = &column;
        necks = &column;
    } else if (kind == WELD_VIEW_HAUNCH) {
        necks = sec;
    }
    double h = sec->h, t_w = sec->t_w, b_f = sec->b_fo, b_fu = sec->b_fu;
    double t_f = sec->t_fo, t_fu = sec->t_fu;
    double b_p = v->b_p, l_p = v->l_p, u_o = v->u_o, u_u = v->u_u;
    double t_k = kind == WELD_VIEW_BEAM_END ? _Head_Plate(g, S) : 0.0;
    double t_ko = 0.0, t_ku = 0.0;
    if (kind == WELD_VIEW_BEAM_END)
        _Head_Plate_Thicknesses(g, S, u_o, u_u, &t_ko, &t_ku);
    double W, H;
    _Weld_View_Extent(g, v, kind, &W, &H);
    const double f = frame.k, r = frame.r;
    bool library_corner = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3 &&
                          S->connection_type == CONNECTION_WELDED;
    if (library_corner && kind != WELD_VIEW_HAUNCH) {
        OLI_reserveSpaceCM(stream, (float)(H * f + 3.0));
        Write_Oli_Text(stream, "%sDetails\n", "");
        Close_Oli_Paragraph(stream);
        Store_List_Y_Position(stream, 1);
    }
    Open_Graphic_Block(stream, frame.x1, frame.y1, frame.x2, frame.y2, f, f, 0.0, nullptr);
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
    FILE *block = Plot_Writer->block;
    _Begin_Block_Records();
    double x_m = W / 2;
    if (library_corner && kind != WELD_VIEW_HAUNCH)
        Print_Aligned_Text(x_m, -0.4 * r, 0, 4, "%s",
                           kind == WELD_VIEW_COLUMN ? "St\x81tze" : "Tr\x84ger");
    double y0 = u_o > 0 ? u_o : t_ko, yT = u_o > 0 ? 0.0 : y0 - u_o;
    // Across the plate.
    double y_line = H + 0.6 * r;
    bool flanges_differ = std::fabs(b_f - b_fu) > 0.1;
    if (kind == WELD_VIEW_BEAM_END) {
        if (flanges_differ) {
            _Breadth_Chain(x_m, y_line, b_f, b_p);
            y_line += 0.6 * r;
        }
        _Breadth_Chain(x_m, y_line, b_fu, b_p);
    } else if (kind == WELD_VIEW_HAUNCH) {
        if (flanges_differ) {
            _Dim(x_m + b_f / 2, y_line, x_m - b_f / 2, y_line, 0);
            y_line += 0.6 * r;
        }
        _Dim(x_m + b_fu / 2, y_line, x_m - b_fu / 2, y_line, 0);
    } else {
        if (b_p > b_fu + 0.1) {
            _Dim(x_m - b_fu / 2, y_line, x_m - b_p / 2, y_line, 2);
            _Dim(x_m + b_p / 2, y_line, x_m + b_fu / 2, y_line, -2);
        }
        _Dim(x_m + b_fu / 2, y_line, x_m - b_fu / 2, y_line, 0);
        y_line += 0.6 * r;
        if (std::fabs(b_p - b_f) > 0.1 || std::fabs(b_p - b_fu) > 0.1) {
            if (!flanges_differ)
                _Dim(x_m + b_p / 2, y_line, x_m - b_p / 2, y_line, 0);
            else
                _Breadth_Chain(x_m, y_line, b_f, b_p);
        }
    }
    // Along the plate.
    double x_l = W + 0.6 * r;
    if (kind == WELD_VIEW_BEAM_END && rolled_haunch) {
        double h_b = Calc_Inclined_Section_Height(S);
        _Dim(x_l, y0 + h_b, x_l, y0, -2);
        _Dim(x_l, y0 + h, x_l, y0 + h_b, 2);
        x_l += 0.6 * r;
    } else if (kind == WELD_VIEW_BEAM_END && t_k > 0.0) {
        if (t_ko > 0.0)
            _Dim(x_l, y0, x_l, y0 - t_ko, -2);
        if (t_ku > 0.0)
            _Dim(x_l, y0 + h + t_ku, x_l, y0 + h, -2);
        x_l += 0.6 * r;
    } else if (kind == WELD_VIEW_HAUNCH) {
        _Dim(x_l, y0 + t_f, x_l, y0, -2);
        _Dim(x_l, y0 + h - t_fu, x_l, y0 + t_f, 0);
        _Dim(x_l, y0 + h, x_l, y0 + h - t_fu, 2);
        x_l += 0.6 * r;
    }
    if (u_o > 0.1)
        _Dim(x_l, y0, x_l, yT, -2);
    _Dim(x_l, y0 + h, x_l, y0, 0);
    double y_end = y0 + h; // where the projection beyond the lower face starts
    if (kind == WELD_VIEW_COLUMN && haunch) {
        y_end += m->L_v / cb;
        _Dim(x_l, y_end, x_l, y0 + h, 0);
    }
    if (u_u > 0.1)
        _Dim(x_l, yT + l_p, x_l, y_end, 2);
    if (kind == WELD_VIEW_COLUMN)
        _Dim(x_l + 0.6 * r, yT + l_p, x_l + 0.6 * r, yT, 0);
    // Plate and layer.
    double x[4] = {x_m - b_p / 2, x_m + b_p / 2, x_m + b_p / 2, x_m - b_p / 2};
    double y[4] = {yT, yT, yT + l_p, yT + l_p};
    Set_Sketch_Colour(fill_slot);
    Set_Fill_Pattern(pattern);
    Draw_Filled_Polygon(4, x, y);
    for (int i = 0; i < 4; i++)
        Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], outline, 2);
    if (kind != WELD_VIEW_COLUMN && S->thermal_layer && S->layer_plate.t > 0.1) {
        double b_L = S->layer_plate.b, l_L = S->layer_plate.l;
        double y_L = kind == WELD_VIEW_HAUNCH ? yT + S->u_e : yT + (l_p - l_L) / 2;
        Print_To_Optional_File(block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        double lx[4] = {x_m - b_L / 2, x_m + b_L / 2, x_m + b_L / 2, x_m - b_L / 2};
        double ly[4] = {y_L, y_L, y_L + l_L, y_L + l_L};
        for (int i = 0; i < 4; i++)
            Draw_Sketch_Line(lx[i], ly[i], lx[(i + 1) % 4], ly[(i + 1) % 4], 2, 2);
        Print_To_Optional_File(block, " 38 %d %s %d\n", 0, " ", 0);
    }
    // Welds.
    bool end_plate = S->connection_type == CONNECTION_END_PLATE;
    double limit = end_plate ? b_p : g->intermediate_plate.b;
    double c_o = _Neck(necks, necks->a_o), c_u = _Neck(necks, necks->a_u);
    double a_o = S->top_weld.a, a_u = S->bottom_weld.a, a_w = S->web_weld.a;
    double L_o, L_u;
    double b_upper = haunch2 ? m->b_f_v : b_f, b_lower = haunch ? m->b_f_v : b_fu;
    if (kind == WELD_VIEW_COLUMN) {
        b_upper = b_f;
        b_lower = b_fu;
    }
    L_o = S->top_weld.l_w >= 0.001 ? S->top_weld.l_w : std::min(b_upper, limit);
    L_u = S->bottom_weld.l_w >= 0.001 ? S->bottom_weld.l_w : std::min(b_lower, limit);
    double a_v = m->alpha_v * Deg;
    double neck_v = m->rolled_haunch ? m->r_v : Root_2 * m->a_v;
    bool haunch_welds = haunch && kind != WELD_VIEW_COLUMN;
    Flange_Weld up{a_o, L_o, y0, t_f, t_w, c_o, -beta, true, !end_plate || u_o > -t_f, u_o};
    Flange_Weld low{a_u, L_u, y0 + h, t_fu, t_w, c_u, beta, true, !end_plate || u_u > -t_fu, u_u};
    if (haunch_welds) {
        double cv = std::cos(a_v);
        low.web = m->t_w_v;
        low.neck = neck_v;
        low.ang = a_v;
        low.outer_allowed = a_v <= 0.3141592653589793;
        if (haunch2 && _Divisor_Ok(cv)) {
            up.t_f = m->t_f_v / cv;
            up.web = m->t_w_v;
            up.neck = neck_v;
            up.ang = a_v; // the haunch's face turned the other way
            up.outer_allowed = a_v <= 0.3141592653589793;
        }
    }
    if (kind == WELD_VIEW_COLUMN && a_o > 0.1) {
        // The upper welds take the outer leg on both faces; a plate that does not reach past
        // the leg gets strips of the throat's width inside the flange's depth.
        double co = std::cos((Half_Pi - beta) / 2);
        if (_Divisor_Ok(co)) {
            double s_l = a_o / co;
            bool narrow = u_o < s_l - 0.001;
            double s = narrow ? a_o : s_l;
            double y_a = narrow ? y0 : y0 - s, y_b = narrow ? y0 + a_o : y0;
            if (!narrow || u_o > a_o - 0.001) {
                Draw_Sketch_Rectangle(x_m - L_o / 2, y_a, x_m + L_o / 2, y_b, 2,
                                      Joint_Drawing_Style[2].fill_pattern, 1, 0);
                _Mark(x_m + 0.2 * L_o, y_a, a_o, 0, r);
            }
            if (u_o > -t_f && L_o / 2 > t_w / 2 + c_o) {
                double xl = x_m - L_o / 2, xr = x_m - t_w / 2 - c_o;
                _Strip(xl, y0 + t_f, xr, y0 + t_f + s);
                _Mark((xl + xr) / 2, y0 + t_f + s, a_o, 2, r);
                xl = x_m + t_w / 2 + c_o;
                xr = x_m + L_o / 2;
                _Strip(xl, y0 + t_f, xr, y0 + t_f + s);
                _Mark((xl + xr) / 2, y0 + t_f + s, a_o, 3, r);
            }
        }
    } else {
        _Flange_Welds(&up, x_m, -1.0, r);
    }
    _Flange_Welds(&low, x_m, 1.0, r);
    double web_limit = kind == WELD_VIEW_COLUMN ? 0.001 : 0.1;
    if (a_w > web_limit) {
        double h_w = h, t_fu_w = t_fu, c_u_w = c_u;
        if (kind != WELD_VIEW_COLUMN && rolled_haunch) {
            h_w = beam->h / cb; // the beam's own web, above the haunch
            t_fu_w = beam->t_fu / cb;
        }
        double top = y0 + t_f + c_o, bottom = y0 + h_w - t_fu_w - c_u_w;
        if (end_plate && l_p - u_o + 0.1 < h_w)
            bottom = y0 + (l_p - u_o); // the plate ends above the lower flange
        double L_w = S->web_weld.l_w >= 0.001 ? S->web_weld.l_w : bottom - top;
        double y_m = (top + bottom) / 2, s_w = Root_2 * a_w;
        if (L_w > 0.0) {
            _Strip(x_m - t_w / 2 - s_w, y_m - L_w / 2, x_m - t_w / 2, y_m + L_w / 2);
            _Strip(x_m + t_w / 2, y_m - L_w / 2, x_m + t_w / 2 + s_w, y_m + L_w / 2);
            if (kind == WELD_VIEW_BEAM_END && rolled_haunch) {
                _Mark(x_m - t_w / 2 - s_w, y_m, a_w, 2, r);
                _Mark(x_m + t_w / 2 + s_w, y_m, a_w, 3, r);
            } else if (kind == WELD_VIEW_BEAM_END) {
                Draw_Double_Fillet_Weld_Section(x_m + t_w / 2 + s_w, y_m, a_w, 0, r, -1, 1, 0);
            } else {
                _Mark(x_m - t_w / 2 - s_w, y_m, a_w, 1, r);
                _Mark(x_m + t_w / 2 + s_w, y_m, a_w, 0, r);
            }
        }
        if (kind != WELD_VIEW_COLUMN && rolled_haunch) {
            // The haunch's web below the beam's lower flange.
            double h_v = h - h_w;
            double t_wv = m->t_w_v, top_v = y0 + h_w, bottom_v = y0 + h - t_fu - neck_v;
            if (h_v > 0.1 && bottom_v > top_v) {
                _Strip(x_m - t_wv / 2 - s_w, top_v, x_m - t_wv / 2, bottom_v);
                _Strip(x_m + t_wv / 2, top_v, x_m + t_wv / 2 + s_w, bottom_v);
            }
        }
    }
    // Head plate at the flange faces, with its welds.
    if (kind == WELD_VIEW_BEAM_END && t_k > 0.0) {
        const Joint_Drawing_Style_Pair *plate = &Joint_Drawing_Style[4];
        double a_k = a_u > 0.1 ? 2.121320343559643 * a_u : 0.0; // no own weld: a default
        for (int i = 0; i < 2; i++) {
            double t = i == 0 ? t_ko : t_ku;
            if (!(t > 0.0))
                continue;
            double y_a = i == 0 ? y0 - t : y0 + h, y_b = y_a + t;
            Draw_Sketch_Rectangle(x_m - b_p / 2, y_a, x_m + b_p / 2, y_b, plate->slot,
                                  plate->fill_pattern, 2, 0);
            if (a_k > 0.0) {
                double y_w = i == 0 ? y_a : y_b;
                for (double sgn : {-1.0, 1.0})
                    Draw_Sketch_Symbol(x_m + sgn * b_p / 2, y_w, a_k, sgn < 0 ? 1 : 0,
                                       Joint_Drawing_Style[1].slot, 1, 0);
                Draw_Double_Fillet_Weld_Section(x_m + b_p / 2, y_w, a_k / Root_2, 0, r, -1, 1, 0);
            }
        }
    }
    // The section.
    if (kind != WELD_VIEW_COLUMN && rolled_haunch) {
        Profile_Record own = *beam;
        own.h /= cb;
        own.t_fo /= cb;
        own.t_fu /= cb;
        double h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
        _Draw_Section(&own, x_m, haunch2 ? y0 + h_v : y0, r, false);
        double cv = std::cos(a_v);
        if (h_v > 0.1 && _Divisor_Ok(cv)) {
            Profile_Record tee;
            Init_Profile_T100(&tee);
            tee.h = h_v;
            tee.t_w = m->t_w_v;
            tee.b_fo = tee.b_fu = m->b_f_v;
            tee.t_fo = tee.t_fu = m->t_f_v / cv;
            tee.rolled = m->rolled_haunch;
            tee.r = m->r_v;
            tee.a_o = tee.a_u = m->a_v;
            _Draw_Section(&tee, x_m, y0 + h, r, true);
            if (haunch2)
                _Draw_Section(&tee, x_m, y0, r, false);
        }
    } else {
        _Draw_Section(sec, x_m, y0, r, false);
    }
    if (kind == WELD_VIEW_HAUNCH)
        _Dim(x_m + t_w / 2, y0 + 0.75 * h, x_m - t_w / 2, y0 + 0.75 * h, -2);
    if (plot) {
        Set_Plot_Layer(2);
        Set_Plot_Pen(0);
    }
    Set_Sketch_Colour(0);
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
}

} // namespace

View_Frame View_Frame_Around(double W, double H, double r, double k, double right, double top,
                             double gap) {
    View_Frame frame;
    frame.x1 = -0.4 * r;
    frame.y1 = H + top * r;
    frame.x2 = W + right * r;
    frame.y2 = -0.4 * r;
    frame.k = k;
    frame.r = r;
    frame.left = 0.0;
    frame.gap = gap;
    return frame;
}

double View_Frame_Reach(const View_Frame &frame) {
    return frame.left + (frame.x2 - frame.x1) * frame.k + frame.gap;
}

int Joint_Details_Frames(const Joint_Geometry *g, double r, int side, int flags,
                         View_Frame frames[4]) {
    if (!g || (side != 0 && side != 1))
        return 0;
    const Beam_Side_Data *S = &g->side[side];
    if (!_Has_Details(g, S))
        return 0;
    Plate_View v;
    _Set_View(g, side, &v);
    int count = 0;
    double left = 0.0;
    if ((flags & 2) && S->connection_type == CONNECTION_END_PLATE) {
        if (!_End_Plate_Frame(&v, r, &frames[count]))
            return 0;
        left = View_Frame_Reach(frames[count++]);
    }
    // The weld views stand to the right of the views before them; the first too small ends
    // the row.
    Weld_View_Entry views[3];
    _Weld_Views_Of(g, S, views);
    for (const Weld_View_Entry &view : views) {
        if (!(flags & view.bit) || !view.drawn)
            continue;
        if (!_Weld_Frame(g, &v, view.kind, r, &frames[count]))
            break;
        frames[count].left = left;
        left = View_Frame_Reach(frames[count++]);
    }
    return count;
}

double Draw_Sketch_Joint_Details(int fill_slot, int fill_pattern, const Joint_Geometry *g,
                                 double x0, double y0, double r, int side,
                                 const Side_Result *result, FILE *stream, int flags,
                                 int plot_file) {
    (void)result; // the joint drawing never hands one
    if (!g || (side != 0 && side != 1))
        return 0.0;
    const Beam_Side_Data *S = &g->side[side];
    const bool end_plate = S->connection_type == CONNECTION_END_PLATE;
    if (!_Has_Details(g, S))
        return 0.0;
    Init_Sketch_Palette();
    Fill_Joint_Drawing_Style();
    int pattern = fill_slot != 0 ? fill_pattern : 0;
    int outline = fill_slot != 0 ? 0 : 2;
    Plate_View v;
    _Set_View(g, side, &v);
    if (!stream) {
        // Embedded, only the end-plate view is drawn: the joint drawing embeds no weld view
        // (its section draws the welds itself), so the weld views have no embedded form.
        if (!(flags & 2) || !end_plate || r < 0.001)
            return 0.0;
        v.x_m = x0;
        v.y_T = y0 - v.u_o;
        _Plate_Parts(&v, fill_slot, pattern, outline, plot_file);
        return 0.0;
    }
    View_Frame frames[4];
    const int count = Joint_Details_Frames(g, r, side, flags, frames);
    Store_List_Y_Position(stream, 1);
    double width = 0.0;
    int i = 0;
    if ((flags & 2) && end_plate) {
        if (count == 0)
            return 0.0; // too small to draw: the list is left as it was
        _End_Plate_View(g, side, &v, frames[0], fill_slot, pattern, outline, stream, plot_file);
        width = View_Frame_Reach(frames[i++]);
    }
    Weld_View_Entry views[3];
    _Weld_Views_Of(g, S, views);
    for (const Weld_View_Entry &view : views) {
        if (!(flags & view.bit) || !view.drawn)
            continue;
        Restore_List_Y_Position(stream, 1);
        Set_List_Margins_CM(stream, 1, (float)(i < count ? frames[i].left : width), 0);
        if (i == count)
            return width; // too small: the margins stay as the views before left them
        _Weld_View(g, &v, view.kind, frames[i], fill_slot, pattern, outline, stream, plot_file);
        width = View_Frame_Reach(frames[i++]);
    }
    Set_List_Margins_CM(stream, 1, 0, 0);
    Set_List_Y_Position_CM(stream, 4, 0);
    Set_List_Y_Position_CM(stream, 1, -0.5f);
    return width;
}

namespace {

// One flange angle of a side with its bolts, in the measures of both views.
struct Angle_View {
    const Beam_Side_Data *S;
    double sx, sy, t_b, t_fc, t_fill, l_fill;
    double h, t1, b_L, t2, b_a, g_a, e2, e1, e_t, p_t;
    int n_t;
    bool mirror;
    double r_d, r_e, r_w, k, m, t_s, t_s2;
    double H, W1;
};

void _Set_Angle_View(const Joint_Geometry *g, int side, int flags, Angle_View *v) {
    const Beam_Side_Data *S = &g->side[side];
    const Profile_Record *L = &S->cleat_angle, *P = &S->member.profile;
    const Profile_Record *C = &g->column.profile;
    bool lower = (flags & 8) != 0;
    v->S = S;
    v->sx = side == 0 ? 1.0 : -1.0;
    v->sy = lower ? -1.0 : 1.0;
    v->t_b = lower ? P->t_fu : P->t_fo;
    v->mirror = (side == 1) != lower;
    v->t_fc = side == 0 ? C->t_fu : C->t_fo;
    v->t_fill = S->packing ? S->packing_plate.t : 0.0;
    v->l_fill = S->packing ? S->packing_plate.l : 0.0;
    v->h = L->h;
    v->t1 = L->t_w;
    v->b_L = L->b_fo;
    v->t2 = L->t_fo > 0.001 ? L->t_fo : L->t_w; // an equal-leg angle keeps one thickness
    v->b_a = S->b_a;
    v->g_a = S->g_a;
    v->e2 = S->e_2;
    v->e1 = S->e_o;
    v->n_t = std::min(std::max(S->cleat_rows, 0), Max_Rows);
    v->e_t = S->e_t;
    v->p_t = S->p_t;
    const Fastener *f = &S->fastener;
    const Bolt_Size_Tables &t = Bolt_Size_Table;
    v->r_d = _Measure(f->d, t.d, f) / 2;
    v->r_e = _Measure(f->d_e, t.d_e, f) / 2;
    v->r_w = _Measure(f->d_p, t.d_p, f) / 2;
    v->k = _Measure(f->t_k, t.t_k, f);
    v->m = _Measure(f->t_m, t.t_m, f);
    v->t_s = _Measure(f->t_p, t.t_p, f);
    v->t_s2 = f->washers == 2 ? v->t_s : 0.0;
    v->H = v->t_b + v->t_fill + 2 * v->m + v->b_L;
    v->W1 = std::max(v->b_a, v->h + 2 * v->m + v->t_fc + v->t_fill);
}

double _Bolt_Row_Y(const Angle_View *v, double y0) {
    return y0 + v->sy * (v->e1 - v->b_L);
}

// View 1's angle, filler plate and bolts, drawn in both modes.
void _Angle_Side_Parts(const Angle_View *v, double x0, double y0, double r, int fill_slot) {
    double sx = v->sx, sy = v->sy, x_c = x0 - sx * v->t_fc, y_B = _Bolt_Row_Y(v, y0);
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    request.x0 = x0;
    request.y0 = y0;
    request.scale = r;
    request.fill_slot = fill_slot;
    request.outline_pen = 2;
    request.outline_slot = 0;
    request.flip_y = v->mirror ? 1 : 0;
    request.angle = sx > 0 ? 0.0 : 180.0;
    request.profile = &v->S->cleat_angle;
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
    if (v->t_fill > 0.0)
        Draw_Sketch_Rectangle(x_c, y_B - sy * v->l_fill / 2, x_c - sx * v->t_fill,
                              y_B + sy * v->l_fill / 2, 2, 59, 1, 0);
    // The leg-2 bolt ends at the column flange's back face, filler plate or not.
    if (sx > 0)
        Draw_Bolt_Side_View(x0 + sx * v->t2, y_B, x_c, y_B, v->r_d, v->r_e, v->k, v->m, v->t_s2,
                            v->t_s, v->r_w, 0, 10, 59, 1);
    else
        Draw_Bolt_Side_View(x_c, y_B, x0 + sx * v->t2, y_B, v->r_d, v->r_e, v->k, v->m, v->t_s2,
                            v->t_s, v->r_w, 2, 10, 59, 1);
    double y1 = y0 - sy * v->t1, y2 = y0 + sy * v->t_b;
    for (int j = 0; j < v->n_t; j++) {
        double x = x0 + sx * (v->h - v->e_t - j * v->p_t);
        Draw_Bolt_Side_View(x, std::min(y1, y2), x, std::max(y1, y2), v->r_d, v->r_e, v->k, v->m,
                            v->t_s2, v->t_s, v->r_w, 1, 10, 59, 1);
    }
}

// View 2's legs and bolts, drawn in both modes.
void _Angle_End_Parts(const Angle_View *v, double x_m, double y_b, int fill_slot, int pattern) {
    double sx = v->sx, sy = v->sy, b_a = v->b_a;
    for (double depth : {v->b_L, v->t1}) {
        double x[4] = {x_m - sx * b_a / 2, x_m + sx * b_a / 2, x_m + sx * b_a / 2,
                       x_m - sx * b_a / 2};
        double y[4] = {y_b, y_b, y_b - sy * depth, y_b - sy * depth};
        Set_Sketch_Colour(fill_slot);
        Set_Fill_Pattern(pattern);
        Draw_Filled_Polygon(4, x, y);
        for (int i = 0; i < 4; i++)
            Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], 0, 2);
    }
    double y_B = _Bolt_Row_Y(v, y_b);
    for (double sgn : {-1.0, 1.0}) {
        double x = x_m + sgn * sx * (b_a - 2 * v->e2) / 2;
        Draw_Bolt_Symbol(x, y_B, v->r_d, v->r_e, v->r_w, 10, 59, 0, 1);
        if (v->n_t > 0) {
            double y1 = y_b - sy * v->t1, y2 = y_b + sy * v->t_b;
            Draw_Bolt_Side_View(x, std::min(y1, y2), x, std::max(y1, y2), v->r_d, v->r_e, v->k,
                                v->m, v->t_s2, v->t_s, v->r_w, 1, 10, 59, 1);
        }
    }
    Set_Sketch_Colour(0);
}

void _Open_View_Block(FILE *stream, const View_Frame &frame) {
    Open_Graphic_Block(stream, frame.x1, frame.y1, frame.x2, frame.y2, frame.k, frame.k, 0.0,
                       nullptr);
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
    _Begin_Block_Records();
}

void _Close_View_Block() {
    Set_Sketch_Colour(0);
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
}

void _Below_The_Views(FILE *stream) {
    Set_List_Margins_CM(stream, 1, 0, 0);
    Set_List_Y_Position_CM(stream, 4, 0);
    Set_List_Y_Position_CM(stream, 1, -0.5f);
}

void _Angle_Heading(const Joint_Geometry *g, int side, FILE *stream, double height) {
    OLI_reserveSpaceCM(stream, (float)height);
    Write_Oli_Text(stream, "%sDetails", "");
    bool B = side == 1 && g->sides == JOINT_SIDE_BOTH;
    Write_Oli_Text(stream, " \xceS(Schnitt %s)", B ? "B - B" : "A - A");
    Write_Oli_Text(stream, "\n");
    Close_Oli_Paragraph(stream);
}

// An angle view's frame, width by H, at r (below 0.001: at a scale of its own within fit_w by
// fit_h cm), with right cm beside it and top cm above it for its label rows. False where too
// small.
bool _Angle_Frame(double width, double H, double r, double fit_w, double fit_h, double right,
                  double top, View_Frame *frame) {
    if (width < 1.0 || H < 1.0)
        return false;
    double f;
    if (r >= 0.001) {
        f = 1.0 / r;
    } else {
        f = Choose_Drawing_Scale(width, H, fit_w, fit_h, 1);
        if (!(f > 0.0))
            return false;
        r = 1.0 / f;
    }
    *frame = View_Frame_Around(width, H, r, f, right, top, 0.0);
    return true;
}

// View 1's frame: the rows along the leg and the gap above it, the chains along leg 2 in two
// rows to its right.
bool _Angle_Side_Frame(const Angle_View *v, double r, View_Frame *frame) {
    return _Angle_Frame(v->W1, v->H, r, 6.0, 9.0, 1.6, 1.6, frame);
}

// View 2's frame: the chains across the angle in two rows above it, nothing to its right.
bool _Angle_End_Frame(const Angle_View *v, double r, View_Frame *frame) {
    return _Angle_Frame(v->b_a, v->H, r, 7.2, 9.0, 0.4, 1.6, frame);
}

// View 1 in a block of its own: column and beam flange, the angle, chains and row numbers.
void _Angle_Side_View(const Joint_Geometry *g, int side, const Angle_View *v,
                      const View_Frame &frame, int fill_slot, FILE *stream) {
    const double W1 = v->W1, H = v->H, f = frame.k, r = frame.r;
    _Angle_Heading(g, side, stream, H * f + 3.0);
    Store_List_Y_Position(stream, 1);
    _Open_View_Block(stream, frame);
    double sx = v->sx, sy = v->sy;
    double x0 = side == 0 ? 2 * v->m + v->t_fill + v->t_fc : W1 - v->t_fc - v->t_fill - 2 * v->m;
    double y0 = v->b_L, x_c = x0 - sx * v->t_fc;
    // Beam flange (its far end stays open) and column flange.
    Set_Fill_Pattern(34);
    Set_Sketch_Colour(5);
    double x_b = x0 + sx * v->g_a, x_e = side == 0 ? W1 : 0.0, y_f = y0 + sy * v->t_b;
    Draw_Rectangle(x_b, y0, x_e, y_f);
    Draw_Sketch_Line(x_b, y0, x_e, y0, 0, 2);
    Draw_Sketch_Line(x_b, y_f, x_e, y_f, 0, 2);
    Draw_Sketch_Line(x_b, y0, x_b, y_f, 0, 2);
    Set_Sketch_Colour(5);
    Draw_Rectangle(x_c, H, x0, 0.0);
    Draw_Sketch_Line(x_c, H, x_c, 0.0, 0, 2);
    Draw_Sketch_Line(x0, H, x0, 0.0, 0, 2);
    Set_Sketch_Colour(0);
    // Chains: the leg-1 bolt rows from the free end, then the leg and the gap. Each is passed
    // right end first on both sides, so that the texts stand on the same side of the line and
    // a narrow one beside the chain's outer end.
    auto across = [](double x1, double x2, double y, int mode) {
        _Dim(std::max(x1, x2), y, std::min(x1, x2), y, mode);
    };
    double x_A = x0 + sx * v->h, y_l = H + 0.6 * r;
    if (v->n_t > 0) {
        int first = side == 0 ? -2 : 2;
        double x = x_A;
        across(x, x - sx * v->e_t, y_l, first);
        x -= sx * v->e_t;
        for (int j = 1; j < v->n_t; j++) {
            across(x, x - sx * v->p_t, y_l, 0);
            x -= sx * v->p_t;
        }
        across(x, x0, y_l, -first);
        y_l += 0.6 * r;
    }
    across(x_A, x_b, y_l, 0);
    across(x_b, x0, y_l, 2);
    double x_1 = W1 + 0.6 * r, y_far = y0 - sy * v->b_L;
    _Dim(x_1, y_far, x_1, y_far + sy * v->e1, -2);
    _Dim(x_1, y_far + sy * v->e1, x_1, y0, -2);
    _Dim(W1 + 1.2 * r, y_far, W1 + 1.2 * r, y0, -2);
    _Angle_Side_Parts(v, x0, y0, r, fill_slot);
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
    Set_Sketch_Colour(13);
    Print_Aligned_Text(x0 + sx * (2 * v->k + v->t2), _Bolt_Row_Y(v, y0), 4, 1, "%d", 1);
    for (int j = 0; j < v->n_t; j++)
        Print_Aligned_Text(x0 + sx * (v->h - v->e_t - j * v->p_t), y0 - sy * (v->t2 + 2 * v->k),
                           v->mirror ? 2 : 0, 4, "%d", v->n_t + 1 - j);
    _Close_View_Block();
}

// View 2 in a block of its own, to the right of view 1: the beam flange with its web stub
// cut, the angle's legs face on and end on, the bolts.
void _Angle_End_View(const Joint_Geometry *g, int side, const Angle_View *v,
                     const View_Frame &frame, int fill_slot, int pattern, bool first_view,
                     FILE *stream) {
    const double b_a = v->b_a, H = v->H, f = frame.k, r = frame.r;
    if (first_view)
        _Angle_Heading(g, side, stream, H * f + 3.0);
    _Open_View_Block(stream, frame);
    const Profile_Record *P = &v->S->member.profile;
    double x_m = b_a / 2, y_b = v->b_L, b = P->b_fo, b_t = std::min(b, b_a);
    double stub = 2 * v->m + v->t_fill + v->t_b;
    Profile_Record tee;
    Init_Profile_Record(&tee);
    tee.kind = P->kind;
    tee.type = 11;
    tee.h = stub;
    tee.t_w = P->t_w;
    tee.b_fo = tee.b_fu = b_t;
    tee.t_fo = tee.t_fu = P->t_fo;
    tee.rolled = P->rolled;
    tee.r = P->r;
    tee.a_o = P->a_o;
    Prepare_Profile(&tee, nullptr, 0, "");
    Set_Fill_Pattern(34);
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    request.x0 = x_m;
    request.y0 = y_b;
    request.scale = r;
    request.fill_slot = 5;
    request.outline_pen = 2;
    request.outline_slot = 0;
    request.profile = &tee;
    Draw_Sketch_Profile(&request, stream, 0, 0, 0);
    // White cut marks: the web stub's end, and the flange where it runs on beyond the angle.
    Draw_Sketch_Line(x_m - P->t_w / 2, y_b + stub, x_m + P->t_w / 2, y_b + stub, 1, 2);
    if (b_a + 0.001 < b)
        for (double sgn : {-1.0, 1.0})
            Draw_Sketch_Line(x_m + sgn * b_t / 2, y_b, x_m + sgn * b_t / 2, y_b + P->t_fo, 1, 2);
    double y_1 = H + 0.6 * r, e2 = v->e2;
    _Dim(b_a, y_1, b_a - e2, y_1, -2);
    _Dim(b_a - e2, y_1, e2, y_1, 0);
    _Dim(e2, y_1, 0.0, y_1, 2);
    double y_2 = H + 1.2 * r;
    if (!(b_a - 0.001 > b)) {
        _Dim(b_a, y_2, 0.0, y_2, 0);
    } else {
        double o = (b_a - b) / 2;
        _Dim(b_a, y_2, b_a - o, y_2, -2);
        _Dim(b_a - o, y_2, o, y_2, 0);
        _Dim(o, y_2, 0.0, y_2, 2);
    }
    _Angle_End_Parts(v, x_m, y_b, fill_slot, pattern);
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
    Set_Sketch_Colour(13);
    Print_Aligned_Text(x_m, _Bolt_Row_Y(v, y_b), 4, 4, "%d", 1);
    _Close_View_Block();
}

} // namespace

int Section_Detail_Frames(const Joint_Geometry *g, double r, int side, int flags,
                          View_Frame frames[2]) {
    if (!g || (side != 0 && side != 1))
        return 0;
    if (g->side[side].connection_type != CONNECTION_FLANGE_CLEATS)
        return 0;
    Angle_View v;
    _Set_Angle_View(g, side, flags, &v);
    int count = 0;
    if (flags & 2) {
        if (!_Angle_Side_Frame(&v, r, &frames[count]))
            return 0; // too small: neither view
        // View 2 takes view 1's scale.
        r = frames[count++].r;
    }
    // View 2 to the right of view 1.
    if ((flags & 4) && _Angle_End_Frame(&v, r, &frames[count])) {
        frames[count].left = count > 0 ? View_Frame_Reach(frames[0]) : 0.0;
        count++;
    }
    return count;
}

double Draw_Sketch_Section_Detail(int fill_slot, int fill_pattern, const Joint_Geometry *g,
                                  double x0, double y0, double r, int side, FILE *stream,
                                  int flags) {
    if (!g || (side != 0 && side != 1))
        return 0.0;
    if (g->side[side].connection_type != CONNECTION_FLANGE_CLEATS)
        return 0.0;
    Init_Sketch_Palette();
    Fill_Joint_Drawing_Style();
    int pattern = fill_slot != 0 ? fill_pattern : 0;
    Angle_View v;
    _Set_Angle_View(g, side, flags, &v);
    if (!stream) {
        if (r < 0.001)
            return 0.0;
        if (flags & 2)
            _Angle_Side_Parts(&v, x0, y0, r, fill_slot);
        if (flags & 4)
            _Angle_End_Parts(&v, x0, y0, fill_slot, pattern);
        Set_Sketch_Colour(0);
        return 0.0;
    }
    View_Frame frames[2];
    const int count = Section_Detail_Frames(g, r, side, flags, frames);
    double width = 0.0;
    int i = 0;
    if (flags & 2) {
        if (count == 0)
            return 0.0; // too small: neither view, no heading
        _Angle_Side_View(g, side, &v, frames[0], fill_slot, stream);
        width = View_Frame_Reach(frames[i++]);
        if (!(flags & 4)) {
            _Below_The_Views(stream);
            return width;
        }
    }
    if (flags & 4) {
        Restore_List_Y_Position(stream, 1);
        Set_List_Margins_CM(stream, 1, (float)(i < count ? frames[i].left : width), 0);
        if (i < count)
            _Angle_End_View(g, side, &v, frames[i], fill_slot, pattern, i == 0, stream);
        // Also when view 2 was too small to draw: the restored position is view 1's top, and
        // the list goes on below the views.
        _Below_The_Views(stream);
    }
    return width;
}
