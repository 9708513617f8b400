// The view of one splice position and the row of those views under a cover-plate splice.
#include "drawing/splice_plate_view.h"

#include <algorithm>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "fastener/fastener.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/graphic_value.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "platform/ruvogrft.h"
#include "sketch/sketch_symbols.h"

namespace {

// Draws splice positions to scale, each in a block of its own, and sets up to three of them in a
// row. Bolt measures come from the fastener, or from the size table where it has none. The row
// first settles which positions appear, their common box and one scale; from these it derives the
// frames, and the reach of each frame becomes the left margin of the next view. The single view
// computes its frame with the same function, so layout and drawing agree. Coordinates are model
// mm; factors times r are sheet cm.
double _Measure(double own, const double *table, const Fastener *f) {
    if (own > 0.001)
        return own;
    if (f->size_index < 0 || f->size_index >= BOLT_SIZE_COUNT)
        return 0.0;
    return table[f->size_index];
}

void _Dim(double x1, double y1, double x2, double y2, int mode) {
    Draw_Dimension(x1, y1, x2, y2, 0.1, mode);
}

// A vertical chain on x from y: e2, (n - 1) x p2, then either e22 (web or inner strip) or w2,
// (n - 1) x p2 and e2 again (flange); the last dimension takes last_mode.
void _Vertical_Chain(double x, double y, const Splice_Bolt_Group *G, bool flange, double w2,
                     int last_mode) {
    // With n = 3, e2 = 50, p2 = 70 and w2 = 100 a flange chain from 0 has its marks at 50, 120,
    // 190, 290, 360, 430 and 480.
    int n = G->bolts_per_row;
    _Dim(x, y, x, y + G->e2, -2);
    y += G->e2;
    for (int i = 0; i < n - 1; i++, y += G->p2)
        _Dim(x, y, x, y + G->p2, 0);
    if (!flange) {
        _Dim(x, y, x, y + G->e22, last_mode);
        return;
    }
    _Dim(x, y, x, y + w2, 0);
    y += w2;
    for (int i = 0; i < n - 1; i++, y += G->p2)
        _Dim(x, y, x, y + G->p2, 0);
    _Dim(x, y, x, y + G->e2, last_mode);
}

// The symbol gets half of each diameter. A size index outside the table yields 0 for a measure the
// fastener does not carry itself.
void _Bolt(const Splice_Bolt_Group *G, double x, double y) {
    const Fastener *f = &G->fastener;
    const Bolt_Size_Tables &t = Bolt_Size_Table;
    Draw_Bolt_Symbol(x, y, _Measure(f->d, t.d, f) / 2, _Measure(f->d_e, t.d_e, f) / 2,
                     _Measure(f->d_p, t.d_p, f) / 2, Joint_Drawing_Style[2].slot,
                     Joint_Drawing_Style[2].fill_pattern, Sketch_Black, 1);
}

// The bolts of both groups over a strip whose base is y0; mirrored: also the bolts measured
// from the strip's far edge y0 + b. Groups without rows or bolts draw none.
void _Bolts(const Splice_Plate_Set *set, double m, double l, double y0, double b, bool near,
            bool far) {
    for (int k = 0; k < 2; k++) {
        const Splice_Bolt_Group *G = k == 0 ? &set->left_bolts : &set->right_bolts;
        if (G->row_count <= 0 || G->bolts_per_row <= 0)
            continue;
        for (int j = 0; j < G->row_count; j++) {
            // Rows count inwards from the outer plate's two ends: with m = 300, l = 500, e1 = 40
            // and p1 = 70 the left group lies at 90 and 160, the right one at 510 and 440.
            double x = k == 0 ? m - l / 2 + G->e1 + j * G->p1 : m + l / 2 - G->e1 - j * G->p1;
            for (int i = 0; i < G->bolts_per_row; i++) {
                if (near)
                    _Bolt(G, x, y0 + G->e2 + i * G->p2);
                // Mirrored at the far edge: b = 480, e2 = 50 and p2 = 70 give 430, 360 and 290,
                // the upper marks of the flange chain.
                if (far)
                    _Bolt(G, x, y0 + b - G->e2 - i * G->p2);
            }
        }
    }
}

void _Gap_Lines(double m, double gap, double y0, double y1) {
    if (gap <= 0.001)
        return;
    FILE *block = Plot_Writer->block;
    Print_To_Optional_File(block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Draw_Sketch_Line(m - gap / 2, y0, m - gap / 2, y1, 2, 1);
    Draw_Sketch_Line(m + gap / 2, y0, m + gap / 2, y1, 2, 1);
    // Ends the pattern set above, which would otherwise carry over to the lines drawn next.
    Print_To_Optional_File(block, " 38 %d %s %d\n", 0, " ", 0);
}

void _Plate(double x0, double x1, double y0, double y1, int fill, int pattern, int outline) {
    double x[4] = {x0, x1, x1, x0}, y[4] = {y0, y0, y1, y1};
    // The fill comes before the edges, so that they stay visible on top of it. The fill colour is
    // set here, so callers choose their colour again before drawing dimensions.
    Set_Sketch_Colour(fill);
    Set_Fill_Pattern(pattern);
    Draw_Filled_Polygon(4, x, y);
    for (int i = 0; i < 4; i++)
        Draw_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], outline, 2);
}

} // namespace

// Whether a flange's view draws the strip of its inner plates above the outer plate.
static bool _Inner_Strip(const Splice_Plate_Set *set, int position, int flags) {
    // The strip takes its overall width from the outer plate, so it needs both kinds of plate.
    return (flags & SPLICE_VIEW_INNER_STRIP) && position != 1 && set->has_outer_plate &&
           set->has_inner_plates;
}

// With r = 20, W = 500, H = 300 and a strip, the frame runs from -20 to 520 and from -20 to 328,
// which is 27 by 17.4 cm on the sheet. The left offset stays 0 here; the row fills it in.
View_Frame Flange_Web_Detail_Frame(const Splice_Plate_Set *set, double r, double W, double H,
                                   int position, int flags) {
    View_Frame frame;
    frame.x1 = -r;
    frame.y1 = H + r + (_Inner_Strip(set, position, flags) ? 0.4 * r : 0.0);
    frame.x2 = W + r;
    frame.y2 = -r;
    frame.k = 1.0 / r;
    frame.r = r;
    frame.left = 0.0;
    frame.gap = 0.0;
    return frame;
}

void Draw_Sketch_Flange_Web_Detail(int fill_slot, int fill_pattern, const Splice_Plate_Set *set,
                                   double r, double W, double H, double gap, int position,
                                   FILE *stream, int flags) {
    // A vanishing r is refused because the frame divides by it.
    if (!stream || !set || r < 0.001 || (!set->has_outer_plate && !set->has_inner_plates))
        return;
    const Splice_Bolt_Group *L = &set->left_bolts, *R = &set->right_bolts;
    // Equal groups need only the total width on the left, since the chain on the right then holds
    // for both.
    bool equal = Compare_Splice_Bolt_Group(L, R) == 1;
    Init_Sketch_Palette();
    Fill_Joint_Drawing_Style();
    int pattern = fill_slot != 0 ? fill_pattern : 0;
    int outline = fill_slot != 0 ? 0 : 2;
    bool web = position == 1;
    bool inner_strip = _Inner_Strip(set, position, flags);
    const View_Frame frame = Flange_Web_Detail_Frame(set, r, W, H, position, flags);
    Open_Graphic_Block(stream, frame.x1, frame.y1, frame.x2, frame.y2, frame.k, frame.k, 0.0,
                       nullptr);
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
    _Begin_Block_Records();
    // Plates are centred on the box's width but start at its base, so a plate smaller than the
    // shared box leaves its free space above.
    double m = W / 2, l = set->outer_plate.l, b = set->outer_plate.b;
    Set_Sketch_Colour(6);
    Print_Aligned_Text(m, -r, 0, 4, "%s", position == 0 ? "Obergurt" : web ? "Steg" : "Untergurt");
    Set_Sketch_Colour(0);
    // Dimensions of the outer plate.
    _Dim(m + l / 2, -0.4 * r, m - l / 2, -0.4 * r, 2);
    // Multiplying by r keeps these distances the same on the sheet at every scale.
    double xL = m - l / 2 - 0.4 * r, yT = b + 0.6 * r, xR = m + l / 2 + 0.8 * r;
    if (equal)
        _Dim(xL, 0, xL, b, 2);
    else
        _Vertical_Chain(xL, 0, L, !web, set->w2, 2);
    double x = m - l / 2;
    _Dim(x + L->e1, yT, x, yT, 2);
    x += L->e1;
    for (int j = 0; j < L->row_count - 1; j++, x += L->p1)
        _Dim(x + L->p1, yT, x, yT, 0);
    // With a real gap the top chain ends at the left group's e11. Otherwise it runs on over w1 and
    // the right group to the far end: e1 = 40, p1 = 70, two rows each and w1 = 100 add up to 320.
    if (gap > 0.1) {
        _Dim(x + L->e11, yT, x, yT, -2);
    } else {
        _Dim(x + set->w1, yT, x, yT, 0);
        x += set->w1;
        for (int j = 0; j < R->row_count - 1; j++, x += R->p1)
            _Dim(x + R->p1, yT, x, yT, 0);
        _Dim(x + R->e1, yT, x, yT, -2);
    }
    _Vertical_Chain(xR, 0, R, !web, set->w2, 2);
    // Without the outer plate the view keeps the title and the dimensions.
    bool plates = (flags & SPLICE_VIEW_PLATES) && set->has_outer_plate;
    if (plates) {
        _Plate(m - l / 2, m + l / 2, 0, b, fill_slot, pattern, outline);
        _Gap_Lines(m, gap, 0, b);
        _Bolts(set, m, l, 0, b, true, !web);
    }
    if (inner_strip && (plates || !(flags & SPLICE_VIEW_PLATES))) {
        // Above the outer plate the strip keeps a distance of r, 1 cm on the sheet: b = 300 and r
        // = 20 put it at 320. Drawn alone it starts at 0.
        double g = plates ? b + r : 0.0;
        double li = set->inner_plate.l, bi = set->inner_plate.b;
        // The two inner plates line up with the outer plate's edges: b = 300 and bi = 120 cover 0
        // to 120 and 180 to 300 above g, and the 60 between them gets its own dimension.
        _Plate(m - li / 2, m + li / 2, g, g + bi, fill_slot, pattern, 0);
        _Gap_Lines(m, gap, g, g + bi);
        // The outer plate's l and b are passed on purpose, so that these bolts stand in line with
        // those of the plate view. Near and far bolts are drawn separately, each after the plate
        // they belong to, or its fill would cover them.
        _Bolts(set, m, l, g, b, true, false);
        Set_Sketch_Colour(0);
        _Vertical_Chain(m + li / 2 + 0.8 * r, g, R, false, 0, 2);
        double xl = m - li / 2 - 0.4 * r;
        _Dim(xl, g + bi, xl, g + b - bi, 2);
        // The unequal case ends in mode 0 where the single dimension has -2; the chain on the
        // right describes the right group in both cases.
        if (equal) {
            _Dim(xl, g, xl, g + bi, -2);
        } else {
            _Vertical_Chain(xl, g, L, false, 0, 0);
        }
        _Plate(m - li / 2, m + li / 2, g + b - bi, g + b, fill_slot, pattern, 0);
        _Gap_Lines(m, gap, g + b - bi, g + b);
        _Bolts(set, m, l, g, b, false, true);
    }
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
}

namespace {

// The row's views (upper flange, lower flange, web unless its bolts are chained), their
// positions and flags in the order drawn, the box all of them share (model mm) and their
// scale at r_g (0: one of their own; none found: 0).
struct Position_Row {
    int count;
    int position[3], flags[3];
    double W, H, k;
};

Position_Row _Position_Row(const Drawing_Geometry *geo, double r_g) {
    Position_Row row{};
    // All three positions count for the box, even a web that gets no view. A flange with inner
    // plates counts its width twice, to make room for the strip: 300 becomes 600.
    for (int k = 0; k < 3; k++) {
        const Splice_Plate_Set *set = &geo->g->splice[k];
        if (!set->has_outer_plate)
            continue;
        row.W = std::max(row.W, set->outer_plate.l);
        double h = set->outer_plate.b * (k != 1 && set->has_inner_plates ? 2 : 1);
        row.H = std::max(row.H, h);
    }
    // Flanges come first and the web last; the drawing loop relies on this when it moves the list
    // position. Flags 6 are plates plus inner strip, 2 plates alone.
    for (int k : {0, 2})
        if (geo->g->splice[k].has_outer_plate) {
            row.position[row.count] = k;
            row.flags[row.count++] = 6;
        }
    if (geo->g->splice[1].has_outer_plate && !geo->chain_W) {
        row.position[row.count] = 1;
        row.flags[row.count++] = 2;
    }
    row.k = r_g > 0.0 ? 1.0 / r_g : Choose_Drawing_Scale(row.W, row.H, 3.333333333333333, 8.0, 1);
    return row;
}

} // namespace

// Fills only the first count entries of frames and returns that count; the rest stay untouched.
// The first view starts at used, each later one at the reach of its predecessor.
int _Splice_Position_Frames(const Drawing_Geometry *geo, int s, double r_g, double used,
                            View_Frame frames[3]) {
    if (geo->side[s].cs != CONNECTION_COVER_PLATES)
        return 0;
    const Position_Row row = _Position_Row(geo, r_g);
    const double k = row.k;
    // Also catches NaN, and keeps 1 / k below finite.
    if (!(k > 0.0))
        return 0;
    for (int i = 0; i < row.count; i++) {
        const Splice_Plate_Set *set = &geo->g->splice[row.position[i]];
        frames[i] =
            Flange_Web_Detail_Frame(set, 1.0 / k, row.W, row.H, row.position[i], row.flags[i]);
        frames[i].left = i == 0 ? used : View_Frame_Reach(frames[i - 1]);
    }
    return row.count;
}

void _Draw_Splice_Position_Views(Drawing_Geometry *geo, int s, double used) {
    FILE *stream = geo->stream;
    if (!stream || geo->side[s].cs != CONNECTION_COVER_PLATES)
        return;
    Set_List_Y_Position_CM(stream, 4, 0);
    Set_List_Y_Position_CM(stream, 1, -0.5f);
    const double r_g = geo->scale_given ? geo->r : 0.0;
    // Built from the same r_g as the frames, so index i means the same position in both.
    const Position_Row row = _Position_Row(geo, r_g);
    View_Frame frames[3];
    const int count = _Splice_Position_Frames(geo, s, r_g, used, frames);
    if (row.k > 0.0) {
        const Joint_Drawing_Style_Pair &p = Joint_Drawing_Style[3];
        // Every view starts from this stored height; without it the next view would follow below
        // instead of beside.
        Store_List_Y_Position(stream, 1);
        Set_List_Margins_CM(stream, 1, (float)used, 0);
        for (int i = 0; i < count; i++) {
            const int position = row.position[i];
            Draw_Sketch_Flange_Web_Detail(p.slot, p.fill_pattern, &geo->g->splice[position],
                                          frames[i].r, row.W, row.H, geo->delta_s, position, stream,
                                          row.flags[i]);
            used = View_Frame_Reach(frames[i]);
            // Each flange's view sends the next one beside it.
            if (position != 1) {
                // The web is last in the row, so after it the list is left to go on from its own
                // block.
                Restore_List_Y_Position(stream, 1);
                Set_List_Margins_CM(stream, 1, (float)used, 0);
            }
        }
    }
    // Undoes the margin shift, also when no view was drawn, so that later output starts at the
    // left again.
    Set_List_Margins_CM(stream, 1, 0, 0);
    Set_List_Y_Position_CM(stream, 4, 0);
    Set_List_Y_Position_CM(stream, 1, -0.5f);
}
