// Cross-sections of a bolted cover-plate splice beside the elevation: the left beam's section
// (only when the two halves differ) and the right beam's, with their cover plates, packing
// plates where the flange faces step, the web plates, the profile and the bolts.
#include <algorithm>
#include <cmath>

#include "base/base_helpers.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "fastener/fastener.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "profile/profile_record.h"
#include "profile/profile_sketch.h"
#include "sketch/sketch_symbols.h"

namespace {

// The set-up both sections share, and the values of the section being drawn.
struct Cut {
    const Drawing_Geometry *geo;
    // Centre line x, the bolt chain's x_c, p and t_w_other change with each section and are filled
    // by the caller; the other values come from _Set_Up. y grows downwards, so y_L lies above the
    // figure and y_w and y_2 below it.
    double x, y_T, y_L, d_s, a_d, o_1, y_w, y_2, x_c, r;
    // Upper flange: thickness and width of the outer (t_ao, b_ao) and inner plates (t_io, b_io),
    // then the face steps at both. A negative step puts a packing into the left section, a
    // positive one into the right, so one step never packs both beams.
    double t_ao, b_ao, t_io, b_io, s_o, s_io;
    // Lower flange, same order and same sign rule as the upper one.
    double t_au, b_au, t_iu, b_iu, s_u, s_iu;
    // Web plates: thickness, height and face step. One plate's values serve for both faces of the
    // web.
    double t_s, h_s, s_w;
    const Profile_Record *p; // the drawn beam's profile
    double t_w_other;        // the other beam's web (the left section's web bolts)
    bool labels;             // size labels wanted by the joint
};

// Without an open sketch the plot state is left alone. The sections use layer 2 with pen 0 for
// dimensions and layer 0 with pen 2 for the figure, so each block of dimensions has to switch back
// afterwards.
void _Layer(const Drawing_Geometry *geo, int layer, int pen) {
    if (!geo->sketch_open)
        return;
    Set_Plot_Layer(layer);
    Set_Plot_Pen(pen);
}

// In the vertical chains beside the flanges the packing links pass code 0, while the plates at the
// ends pass 2 or -2.
void _Dim(double x1, double y1, double x2, double y2, int code) {
    Draw_Dimension(x1, y1, x2, y2, 0.1, code);
}

void _Plate(double x1, double y1, double x2, double y2) {
    const Joint_Drawing_Style_Pair *pair = &Joint_Drawing_Style[3];
    Draw_Sketch_Rectangle(x1, y1, x2, y2, pair->slot, pair->fill_pattern, 1, 0);
}

// Callers give the corners in either vertical order: the left section's lower inner packing runs
// upwards from the flange, so its second y is the smaller one.
void _Packing(double x1, double y1, double x2, double y2) {
    const Joint_Drawing_Style_Pair *pair = &Joint_Drawing_Style[4];
    Draw_Sketch_Rectangle(x1, y1, x2, y2, pair->slot, pair->fill_pattern, 1, 2);
}

// Plate values of a position, 0 where the plate is absent.
void _Read_Set(const Splice_Plate_Set *set, double *t_o, double *b_o, double *t_i, double *b_i,
               double *s_o, double *s_i) {
    // The flag alone is not enough, a plate without thickness counts as absent. Its step then
    // reads 0 as well, so no packing can appear without its plate.
    bool outer = set->has_outer_plate && set->outer_plate.t > 0.0;
    // Inner plates count only together with an outer one, which is why the sections may nest the
    // inner plate's drawing inside the test for the outer plate.
    bool inner = outer && set->has_inner_plates && set->inner_plate.t > 0.0;
    *t_o = outer ? set->outer_plate.t : 0.0;
    *b_o = outer ? set->outer_plate.b : 0.0;
    *t_i = inner ? set->inner_plate.t : 0.0;
    *b_i = inner ? set->inner_plate.b : 0.0;
    *s_o = outer ? set->face_offset_outer : 0.0;
    *s_i = inner ? set->face_offset_inner : 0.0;
}

// Fills what does not depend on the beam. x, x_c, p and t_w_other stay unset here and must be
// given before a section is drawn.
void _Set_Up(const Drawing_Geometry *geo, Cut *c) {
    const Joint_Geometry *g = geo->g;
    double r = geo->r;
    c->geo = geo;
    c->r = r;
    c->y_T = geo->side[0].e_top;
    c->y_L = -0.6 * r;
    c->d_s = 0.6 * r;
    c->a_d = 1.2 * c->d_s;
    c->o_1 = 0.5 * c->d_s;
    c->y_w = geo->H + 0.6 * r;
    _Read_Set(&g->splice[0], &c->t_ao, &c->b_ao, &c->t_io, &c->b_io, &c->s_o, &c->s_io);
    _Read_Set(&g->splice[2], &c->t_au, &c->b_au, &c->t_iu, &c->b_iu, &c->s_u, &c->s_iu);
    const Splice_Plate_Set *web = &g->splice[1];
    bool w = web->has_outer_plate && web->outer_plate.t > 0.0;
    c->t_s = w ? web->outer_plate.t : 0.0;
    c->h_s = w ? web->outer_plate.b : 0.0;
    c->s_w = w ? web->face_offset_outer : 0.0;
    // With web plates their thickness chain takes the line y_w, and the lower flange's width moves
    // one step d_s further down. With r = 10 and H = 400 that is 406 for the web and 412 for the
    // flange; without web plates the width itself stands at 406.
    c->y_2 = c->t_s > 0.001 ? c->y_w + c->d_s : c->y_w;
    c->labels = !geo->joint->uniform_fastener;
}

// The size label of a bolt group, unless the joint gives one fastener for all bolts or the
// bolt has no standard size.
bool _Labelled(const Cut *c, const Splice_Bolt_Group *group) {
    return c->labels && group->fastener.non_standard == 0;
}

// row_count only decides whether there are bolts at all; the drawing loops run over bolts_per_row.
bool _Has_Bolts(const Splice_Bolt_Group *group) {
    return group->row_count > 0 && group->bolts_per_row > 0;
}

// The bolts of a flange half seen side-on, from the plate edges inwards; y_a on the head side.
void _Flange_Bolts(const Cut *c, const Splice_Bolt_Group *group, double b, double y_a, double y_b) {
    Splice_Bolt_Measures m = _Splice_Bolt_Measures(group);
    const Joint_Drawing_Style_Pair *pair = &Joint_Drawing_Style[2];
    for (int i = 0; i < group->bolts_per_row; i++)
        for (double sg : {1.0, -1.0}) {
            // bolts_per_row counts one half of the flange, and sg mirrors it to the other. With b
            // = 200, e2 = 40, p2 = 30 and two bolts the offsets are 60 and 30, so four bolts stand
            // at +60, -60, +30 and -30 from the centre line.
            double x = c->x + sg * (b / 2 - group->e2 - i * group->p2);
            // Diameters go in as halves. The washer under the head is optional and passed as 0
            // when missing; the one at the nut is always passed.
            Draw_Bolt_Side_View(x, y_a, x, y_b, m.d / 2, m.d_e / 2, m.t_k, m.t_m,
                                m.washer_under_head ? m.t_w : 0.0, m.t_w, m.d_w / 2, 1, pair->slot,
                                pair->fill_pattern, 1);
        }
}

// Heads lie on top of the outer plate at y_T, and y_b is the far face of the whole packet, where
// the nut sits.
void _Upper_Bolts(const Cut *c, const Splice_Bolt_Group *group, double y_b) {
    if (!(c->t_ao > 0.001 || c->t_io > 0.001) || !_Has_Bolts(group))
        return;
    if (_Labelled(c, group)) {
        Splice_Bolt_Measures m = _Splice_Bolt_Measures(group);
        double head = m.t_k + (m.washer_under_head ? m.t_w : 0.0);
        // The size stands above the outermost bolt of the left half, clear of the head and its
        // washer: with a head of 13 and a washer of 4 it is 17 above the plate.
        Print_Aligned_Text(c->x - (c->b_ao / 2 - group->e2), c->y_T - head, 2, 4, "%s",
                           Get_Bolt_Size_Text(group->fastener.size_index));
    }
    _Flange_Bolts(c, group, c->b_ao, c->y_T, y_b);
}

// Y: the lower flange's face, in whole millimetres.
void _Lower_Bolts(const Cut *c, const Splice_Bolt_Group *group, double y_a, double y_b) {
    if (!(c->t_au > 0.001 || c->t_iu > 0.001) || !_Has_Bolts(group))
        return;
    if (_Labelled(c, group)) {
        Splice_Bolt_Measures m = _Splice_Bolt_Measures(group);
        // Heads are inside the profile here and nuts below, so the text has to clear the washer
        // and 1.2 times the nut: with 4 and 15 it stands 22 below the plate.
        Print_Aligned_Text(c->x - (c->b_au / 2 - group->e2), y_b + m.t_w + 1.2 * m.t_m, 0, 4, "%s",
                           Get_Bolt_Size_Text(group->fastener.size_index));
    }
    _Flange_Bolts(c, group, c->b_au, y_a, y_b);
}

// Web bolts seen side-on, from x_a (head side) to x_b; x_left the bolts' left end.
void _Web_Bolts(const Cut *c, const Splice_Bolt_Group *group, double x_a, double x_b, double x_left,
                double y_0) {
    // Web bolts need web plates: without them h_s is 0 and the callers' start height would have no
    // plate edge to refer to.
    if (!(c->t_s > 0.001) || !_Has_Bolts(group))
        return;
    Splice_Bolt_Measures m = _Splice_Bolt_Measures(group);
    if (_Labelled(c, group)) {
        double head = m.t_k + (m.washer_under_head ? m.t_w : 0.0);
        Print_Aligned_Text(x_left - head - 0.2 * c->r, y_0, 4, 1, "%s",
                           Get_Bolt_Size_Text(group->fastener.size_index));
    }
    const Joint_Drawing_Style_Pair *pair = &Joint_Drawing_Style[2];
    for (int k = 0; k < group->bolts_per_row; k++) {
        // y_0 is the top bolt; the others follow downwards at the pitch p2.
        double y = y_0 + k * group->p2;
        Draw_Bolt_Side_View(x_a, y, x_b, y, m.d / 2, m.d_e / 2, m.t_k, m.t_m,
                            m.washer_under_head ? m.t_w : 0.0, m.t_w, m.d_w / 2, 2, pair->slot,
                            pair->fill_pattern, 1);
    }
}

void _Profile(const Cut *c, double y) {
    double x = c->x;
    // For this group the sketch's origin moves to the web's left face, the same x - t_w / 2 from
    // which the web plates are set out. With x = 500 and t_w = 10 it is 495.
    if (Is_Profile_Type_In_Group(1, c->p->type))
        x -= c->p->t_w / 2;
    Profile_Record copy = *c->p; // the joint record stays as it is
    Profile_Sketch_Request request;
    // Clearing comes first, since only some of the request's fields are set below.
    Clear_Profile_Sketch_Request(&request);
    request.x0 = x;
    request.y0 = y;
    request.scale = c->r;
    request.fill_slot = Joint_Drawing_Style[5].slot;
    request.outline_pen = 2;
    request.outline_slot = 0;
    // Points at the local copy, so the request must not outlive this call.
    request.profile = &copy;
    Draw_Sketch_Profile(&request, nullptr, 0, 0, 0);
}

// Leaves layer 0, pen 2 and colour 0 behind, the state in which the figure is drawn next.
void _Label(const Cut *c, const char *text) {
    Set_Sketch_Colour(0);
    _Layer(c->geo, 0, 2);
    Set_Sketch_Colour(6);
    Print_Aligned_Text(c->x, c->y_L, 2, 4, "%s", text);
    Set_Sketch_Colour(0);
}

// The left beam's section: packings where a step is below -0.1 mm, the side's own bolt groups.
void _Left_Section(const Cut *c) {
    const Drawing_Geometry *geo = c->geo;
    const Joint_Geometry *g = geo->g;
    const Profile_Record *p = c->p;
    double x = c->x, y_T = c->y_T;
    double h = p->h, t_w = p->t_w, b_1 = p->b_fo, t_1 = p->t_fo, b_2 = p->b_fu, t_2 = p->t_fu;
    // Thickness the packings add on this beam's side, never negative: a step of -4 gives 4, a step
    // of +3 gives 0 because that packing belongs to the right beam.
    double up_o = std::fmax(-c->s_o, 0.0), up_i = std::fmax(-c->s_io, 0.0);
    // A hex escape takes every hex digit that follows. It ends at 84 only because g is none; a
    // letter from a to f in that place would be swallowed.
    _Label(c, "Tr\x84ger links");
    double y_1 = y_T + c->t_ao;
    if (c->t_ao > 0.001) {
        if (c->s_o < -0.1)
            _Packing(x - c->b_ao / 2, y_1, x + c->b_ao / 2, y_1 - c->s_o);
        _Plate(x - c->b_ao / 2, y_T, x + c->b_ao / 2, y_1);
        if (c->t_io > 0.001) {
            // Inner face of the upper flange, below plate, packing and flange. With y_T = 0, t_ao
            // = 20, a step of -4 and t_1 = 15 it lies at 39.
            double y = y_1 + up_o + t_1;
            // The inner plates are flush with the outer plate's edges, one on each side of the
            // web, not with the flange's edges.
            double x_l = x - c->b_ao / 2, x_r = x + c->b_ao / 2;
            if (c->s_io < -0.1) {
                _Packing(x_l, y, x_l + c->b_io, y - c->s_io);
                _Packing(x_r - c->b_io, y, x_r, y - c->s_io);
                // The step is negative here, so subtracting it moves down past the packing.
                y -= c->s_io;
            }
            _Plate(x_l, y, x_l + c->b_io, y + c->t_io);
            _Plate(x_r - c->b_io, y, x_r, y + c->t_io);
        }
    }
    // Thickness chains stand to the right of the wider flange, so that one x serves for the upper
    // and the lower chain.
    double x_d = x + std::fmax(b_1, b_2) / 2 + c->a_d;
    _Layer(geo, 2, 0);
    if (c->t_ao > 0.001) {
        _Dim(x_d, y_T, x_d, y_1, -2);
        double end = y_1;
        if (c->s_o < -0.1) {
            _Dim(x_d, y_1, x_d, y_1 - c->s_o, 0);
            end = y_1 - c->s_o;
        }
        if (c->t_io > 0.001) {
            // The chain jumps over the flange: its thickness is added but gets no link.
            double e = end + t_1;
            if (c->s_io < -0.1) {
                _Dim(x_d, e, x_d, e - c->s_io, 0);
                e -= c->s_io;
            }
            _Dim(x_d, e, x_d, e + c->t_io, 2);
        }
    }
    _Dim(x + b_1 / 2, y_T - c->o_1, x - b_1 / 2, y_T - c->o_1, -2);
    _Layer(geo, 0, 2);

    // Outer face of the lower flange. With y_T = 0, h = 300, t_ao = 20 and a packing of 4 it is
    // 324. Without an upper plate this beam starts at y_T itself, unlike the right one, which then
    // moves by d_2.
    double base = y_T + h + (c->t_ao > 0.1 ? c->t_ao + up_o : 0.0);
    if (c->t_au > 0.001) {
        double y_3 = base;
        if (c->s_u < -0.1) {
            _Packing(x - c->b_au / 2, y_3, x + c->b_au / 2, y_3 - c->s_u);
            y_3 -= c->s_u;
        }
        _Plate(x - c->b_au / 2, y_3, x + c->b_au / 2, y_3 + c->t_au);
        if (c->t_iu > 0.001) {
            // Starts again from base, not from y_3: the outer packing lies below the flange and
            // does not shift the inner plates, which go upwards from the flange's inner face.
            double y_4 = base - t_2;
            double x_l = x - c->b_au / 2, x_r = x + c->b_au / 2;
            if (c->s_iu < -0.1) {
                _Packing(x_l, y_4, x_l + c->b_iu, y_4 + c->s_iu);
                _Packing(x_r - c->b_iu, y_4, x_r, y_4 + c->s_iu);
                y_4 += c->s_iu;
            }
            _Plate(x_l, y_4 - c->t_iu, x_l + c->b_iu, y_4);
            _Plate(x_r - c->b_iu, y_4 - c->t_iu, x_r, y_4);
        }
    }
    _Layer(geo, 2, 0);
    if (c->t_au > 0.001) {
        // Lowest face of the packet. The chain starts with the outer plate there and then works
        // upwards through packing, flange and inner plate.
        double y_6 = base + std::fmax(-c->s_u, 0.0) + c->t_au;
        _Dim(x_d, y_6 - c->t_au, x_d, y_6, 2);
        double end = y_6 - c->t_au;
        if (c->s_u < -0.1) {
            _Dim(x_d, end, x_d, end + c->s_u, 0);
            end += c->s_u;
        }
        if (c->t_iu > 0.001) {
            double e = end - t_2;
            if (c->s_iu < -0.1) {
                _Dim(x_d, e, x_d, e + c->s_iu, 0);
                e += c->s_iu;
            }
            _Dim(x_d, e, x_d, e - c->t_iu, -2);
        }
    }
    _Dim(x + b_2 / 2, c->y_2, x - b_2 / 2, c->y_2, -2);
    _Layer(geo, 0, 2);

    // Must match the lift in _Right_Section, because the same web plates pass through both
    // sections and z_W counts from the right beam's top. With t_ao = 20 a step of +5 gives 25 and
    // a step of -5 gives 20, although the left profile then starts at 25.
    double lift = c->t_ao > 0.001 ? c->t_ao + std::fmax(c->s_o, 0.0) : geo->d_2;
    if (c->t_s > 0.001) {
        double y_5 = y_T + geo->z_W + lift;
        // f is half the width built up so far, from the centre line to the face where the next
        // layer starts; a packing widens it before the plates are placed.
        double f = t_w / 2;
        if (c->s_w < -0.1) {
            _Packing(x - f + c->s_w, y_5 - c->h_s / 2, x - f, y_5 + c->h_s / 2);
            _Packing(x + f, y_5 - c->h_s / 2, x + f - c->s_w, y_5 + c->h_s / 2);
            f -= c->s_w;
        }
        _Plate(x - f - c->t_s, y_5 - c->h_s / 2, x - f, y_5 + c->h_s / 2);
        _Plate(x + f, y_5 - c->h_s / 2, x + f + c->t_s, y_5 + c->h_s / 2);
        _Layer(geo, 2, 0);
        // Only the right-hand plate and packing are dimensioned; those on the left face are equal.
        double x_w = x + t_w / 2;
        if (c->s_w < -0.1) {
            _Dim(x_w - c->s_w, c->y_w, x_w, c->y_w, 2);
            x_w -= c->s_w;
        }
        _Dim(x_w + c->t_s, c->y_w, x_w, c->y_w, -2);
        _Layer(geo, 0, 2);
    }

    _Profile(c, c->t_ao > 0.001 ? y_T + c->t_ao + up_o : y_T);
    // Paired with the same record carrying 9 after the bolts; the bolt output has to stay between
    // the two.
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 10);

    // Far face of the inner plates, or of the flange when there are none, since t_io and up_i are
    // then 0. Example: 20 + 12 + 4 + 0 + 15 puts the nut side 51 below y_T.
    _Upper_Bolts(c, &g->splice[0].left_bolts, y_T + c->t_ao + c->t_io + up_o + up_i + t_1);
    // The lower bolts count from whole millimetres, while the plates use base with its fraction.
    // The fraction is dropped again after the plate is added: 300.7 becomes 300, plus 24.5 gives
    // 324.
    double Y = std::trunc(y_T + h);
    if (c->t_ao > 0.1)
        Y = std::trunc(Y + c->t_ao + up_o);
    _Lower_Bolts(c, &g->splice[2].left_bolts, Y - t_2 - std::fmax(-c->s_iu, 0.0) - c->t_iu,
                 Y + std::fmax(-c->s_u, 0.0) + c->t_au);
    const Splice_Bolt_Group *wb = &g->splice[1].left_bolts;
    double out = c->s_w < 0.0 ? -c->s_w : 0.0;
    double x_a = x - c->t_w_other / 2 - c->t_s - out, x_b = x + c->t_w_other / 2 + c->t_s + out;
    // The first bolt lies e2 below the web plate's upper edge, which is half of h_s above the
    // plate's middle y_5.
    _Web_Bolts(c, wb, x_a, x_b, x_a, y_T + geo->z_W - c->h_s / 2 + wb->e2 + lift);
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
}

// The right beam's section: packings where a step is above 0.001 mm, the right bolt groups;
// without an upper outer plate the level step d_2 places it.
void _Right_Section(const Cut *c) {
    const Drawing_Geometry *geo = c->geo;
    const Joint_Geometry *g = geo->g;
    const Profile_Record *p = c->p;
    double x = c->x, y_T = c->y_T;
    double h = p->h, t_w = p->t_w, b_1 = p->b_fo, t_1 = p->t_fo, b_2 = p->b_fu, t_2 = p->t_fu;
    // Counterpart of up_o and up_i: only positive steps pack this beam, so a step of +3 gives 3
    // and one of -4 gives 0.
    double dn_o = std::fmax(c->s_o, 0.0), dn_i = std::fmax(c->s_io, 0.0);
    Set_Sketch_Colour(0);
    _Layer(geo, 0, 2);
    // In a symmetric joint this one section stands for both beams and carries no heading.
    if (!geo->symmetric)
        _Label(c, "Tr\x84ger rechts");
    double y_1 = y_T + c->t_ao;
    if (c->t_ao > 0.001) {
        if (c->s_o > 0.001)
            _Packing(x - c->b_ao / 2, y_1, x + c->b_ao / 2, y_1 + c->s_o);
        _Plate(x - c->b_ao / 2, y_T, x + c->b_ao / 2, y_1);
        if (c->t_io > 0.001) {
            double y = y_1 + dn_o + t_1;
            double x_l = x - c->b_ao / 2, x_r = x + c->b_ao / 2;
            if (c->s_io > 0.001) {
                _Packing(x_l, y, x_l + c->b_io, y + c->s_io);
                _Packing(x_r - c->b_io, y, x_r, y + c->s_io);
                y += c->s_io;
            }
            _Plate(x_l, y, x_l + c->b_io, y + c->t_io);
            _Plate(x_r - c->b_io, y, x_r, y + c->t_io);
        }
    }
    double x_d = x + std::fmax(b_1, b_2) / 2 + c->a_d;
    _Layer(geo, 2, 0);
    if (c->t_ao > 0.001) {
        _Dim(x_d, y_T, x_d, y_1, -2);
        double end = y_1;
        // A packing up to 0.1 mm is drawn, not dimensioned; the chain does not step over it.
        if (c->s_o > 0.1) {
            _Dim(x_d, y_1, x_d, y_1 + c->s_o, 0);
            end = y_1 + c->s_o;
        }
        if (c->t_io > 0.001) {
            double e = end + t_1;
            if (c->s_io > 0.1) {
                _Dim(x_d, e, x_d, e + c->s_io, 0);
                e += c->s_io;
            }
            _Dim(x_d, e, x_d, e + c->t_io, 2);
        }
    }
    if (!geo->symmetric)
        _Dim(x + b_1 / 2, y_T - c->o_1, x - b_1 / 2, y_T - c->o_1, -2);
    _Layer(geo, 0, 2);

    // Distance of this beam's top below y_T: the plate and its packing, or the level step d_2 when
    // no upper plate sets the height.
    double lift_f = c->t_ao > 0.1 ? c->t_ao + dn_o : geo->d_2;
    double base = y_T + h + lift_f;
    if (c->t_au > 0.001) {
        double y_3 = base;
        if (c->s_u > 0.001) {
            _Packing(x - c->b_au / 2, y_3, x + c->b_au / 2, y_3 + c->s_u);
            y_3 += c->s_u;
        }
        _Plate(x - c->b_au / 2, y_3, x + c->b_au / 2, y_3 + c->t_au);
        if (c->t_iu > 0.001) {
            // As in the left section the inner plates are measured from base, here with the
            // packing's thickness taken off upwards because the step is positive.
            double y_4 = base - t_2;
            double x_l = x - c->b_au / 2, x_r = x + c->b_au / 2;
            if (c->s_iu > 0.001) {
                _Packing(x_l, y_4 - c->s_iu, x_l + c->b_iu, y_4);
                _Packing(x_r - c->b_iu, y_4 - c->s_iu, x_r, y_4);
                y_4 -= c->s_iu;
            }
            _Plate(x_l, y_4 - c->t_iu, x_l + c->b_iu, y_4);
            _Plate(x_r - c->b_iu, y_4 - c->t_iu, x_r, y_4);
        }
    }
    _Layer(geo, 2, 0);
    if (c->t_au > 0.001) {
        double y_6 = base + std::fmax(c->s_u, 0.0) + c->t_au;
        _Dim(x_d, y_6 - c->t_au, x_d, y_6, 2);
        double end = y_6 - c->t_au;
        if (c->s_u > 0.1) {
            _Dim(x_d, end, x_d, end - c->s_u, 0);
            end -= c->s_u;
        }
        if (c->t_iu > 0.001) {
            double e = end - t_2;
            if (c->s_iu > 0.1) {
                _Dim(x_d, e, x_d, e - c->s_iu, 0);
                e -= c->s_iu;
            }
            _Dim(x_d, e, x_d, e - c->t_iu, -2);
        }
    }
    _Dim(x + b_2 / 2, c->y_2, x - b_2 / 2, c->y_2, -2);
    _Layer(geo, 0, 2);

    double lift = c->t_ao > 0.001 ? c->t_ao + dn_o : geo->d_2;
    const Splice_Bolt_Group *wb = &g->splice[1].right_bolts;
    if (c->t_s > 0.001) {
        double y_5 = y_T + geo->z_W + lift;
        double f = t_w / 2;
        if (c->s_w > 0.001) {
            _Packing(x - f - c->s_w, y_5 - c->h_s / 2, x - f, y_5 + c->h_s / 2);
            _Packing(x + f, y_5 - c->h_s / 2, x + f + c->s_w, y_5 + c->h_s / 2);
            f += c->s_w;
        }
        _Plate(x - f - c->t_s, y_5 - c->h_s / 2, x - f, y_5 + c->h_s / 2);
        _Plate(x + f, y_5 - c->h_s / 2, x + f + c->t_s, y_5 + c->h_s / 2);
        _Layer(geo, 2, 0);
        double x_w = x + t_w / 2;
        if (c->s_w > 0.1) {
            _Dim(x_w + c->s_w, c->y_w, x_w, c->y_w, 2);
            x_w += c->s_w;
        } else if (p->type == 1) {
            // Shares the line y_w with the packing link, so the web's own thickness is given only
            // when no packing is dimensioned.
            _Dim(x_w, c->y_w, x_w - t_w, c->y_w, 2);
        }
        _Dim(x_w + c->t_s, c->y_w, x_w, c->y_w, -2);
        // Chain over the web bolts: edge e2, one link less than there are bolts, then the other
        // edge e22. Three bolts with e2 = 40, p2 = 70 and e22 = 40 give 40, 70, 70, 40, in all
        // 220.
        if (geo->chain_W && _Has_Bolts(wb)) {
            double y = y_T + (h - c->h_s) / 2;
            _Dim(c->x_c, y, c->x_c, y + wb->e2, -2);
            y += wb->e2;
            for (int k = 1; k < wb->bolts_per_row; k++) {
                _Dim(c->x_c, y, c->x_c, y + wb->p2, 0);
                y += wb->p2;
            }
            _Dim(c->x_c, y, c->x_c, y + wb->e22, -2);
        }
        _Layer(geo, 0, 2);
    }

    _Profile(c, c->t_ao > 0.001 ? y_T + c->t_ao + dn_o : y_T + geo->d_2);

    _Upper_Bolts(c, &g->splice[0].right_bolts, y_T + dn_o + c->t_ao + t_1 + dn_i + c->t_io);
    // Truncated twice like the left section's value: y_T + h = 300.7 gives 300, and with a lift of
    // 25.5 the result is 325.
    double Y = std::trunc(std::trunc(y_T + h) + lift_f);
    _Lower_Bolts(c, &g->splice[2].right_bolts, Y - t_2 - std::fmax(c->s_iu, 0.0) - c->t_iu,
                 Y + std::fmax(c->s_u, 0.0) + c->t_au);
    double f = t_w / 2 + std::fmax(c->s_w, 0.0) + c->t_s;
    // The heads are on the right here, opposite to the left section, so the end for the label is x
    // - f and not the head side.
    _Web_Bolts(c, wb, x + f, x - f, x - f, y_T + geo->z_W - c->h_s / 2 + wb->e2 + lift);
}

} // namespace

void _Draw_Splice_Sections(Drawing_Geometry *geo, Side_Refs *ref) {
    // Both sections come from the call for side 0, so a call for the other side adds nothing. The
    // negated comparison also turns away a width that is not a number.
    if (!geo->cover_splice || ref->s != 0 || !(geo->b_A > 0.0))
        return;
    const Joint_Geometry *g = geo->g;
    const Drawing_Side *d0 = &geo->side[0];
    Cut c;
    _Set_Up(geo, &c);
    // The rooms of the extents: the left section's width, the side's reserve, the right
    // section's width; each section stands in the middle of its room.
    const Profile_Record *p1 = &g->side[1].member.profile;
    // Room for the right section: the wider flange or the web with both plates and steps,
    // whichever is larger. Flanges of 200 against 2 * (10 + 3) + 8 = 34 give 200.
    double v =
        std::max({p1->b_fo, p1->b_fu,
                  2 * (g->splice[1].outer_plate.t + g->splice[1].face_offset_outer) + d0->t_wj});
    // The left section gets what remains. With b_A = 500, v = 200 and R_s = 60 it is 240 wide, its
    // centre is 120 from x_A, and the shift of 120 + 60 + 100 puts the right centre at 400, just
    // half of v before the end.
    double b_left = geo->symmetric ? geo->b_A : geo->b_A - v - d0->R_s;
    double b_right = geo->symmetric ? geo->b_A : v;
    double x_L = geo->x_A + b_left / 2;
    double shift = geo->symmetric ? 0.0 : b_left / 2 + d0->R_s + b_right / 2;
    if (!geo->symmetric) {
        c.x = x_L;
        c.x_c = x_L + b_left / 2 + 3 * c.d_s;
        c.p = &g->side[0].member.profile;
        c.t_w_other = g->side[1].member.profile.t_w;
        _Left_Section(&c);
    }
    // The same Cut is used again, so every value that belongs to one beam has to be replaced
    // before the second section.
    c.x = x_L + shift;
    c.x_c = c.x + b_right / 2 + 3 * c.d_s;
    c.p = &g->side[1].member.profile;
    c.t_w_other = g->side[0].member.profile.t_w;
    _Right_Section(&c);
    Set_Sketch_Colour(0);
}
