// The component sketch in its box: placement, extents, frame, view, note.
#include "drawing/component_sketch.h"

#include "drawing/sketch_frame.h"
#include "oli/paragraph.h"
#include "sketch/component_sketches.h"

namespace {

// R is deduced from both function pointers, so an extents and a draw function for different record
// types do not compile together. The cast from void is unchecked, though: the record must really
// be the R that belongs to n, or its fields are misread.
template <class R>
void _Sketch_In_Frame(int n, const void *record, int welded_splice_side, FILE *list,
                      void (*extents)(const R *, double *, double *, double *),
                      void (*draw)(const R *, FILE *, double, double, double, double, double,
                                   int)) {
    const R *r = static_cast<const R *>(record);
    Sketch_Placement placement;
    // A nonzero return ends the sketch before the list is touched, so its open paragraph stays
    // open.
    if (Get_Sketch_Placement(n, welded_splice_side, &placement))
        return;
    Close_Oli_Paragraph(list);
    double w1 = 0.0, w2 = 0.0, h = 0.0;
    extents(r, &w1, &w2, &h);
    // Must come between measuring and scaling: it may change w1 and w2, and both the scale and the
    // x origin below are worked out from the changed widths.
    Apply_Sketch_Placement(&placement, &w1, &w2);
    const double s = Begin_Sketch_At_Scale(w1, w2, h, placement.mr, placement.mt, placement.mx,
                                           placement.mb, 0.0, list);
    // Without an open frame only the figure is left out; the closing call below still runs,
    // pairing with the begin call.
    if (Sketch_Frame_Is_Open())
        draw(r, list, s, Get_Sketch_Placement_X0(&placement, w1, w2, s), 0.0, 0.6, 0.6,
             placement.kind);
    End_Sketch_With_Note(list);
}

} // namespace

void Draw_Component_Sketch(int gk, const void *record, int welded_splice_side, FILE *list) {
    if (!record || !list)
        return;
    const int w = welded_splice_side;
    // Each case pairs the extents and draw functions of one number, and a new sketch needs both
    // here. Numbers in the gaps, such as 13 or 16, reach the default and leave the list unchanged.
    switch (gk) {
    case 1:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk1, Draw_Sketch_Gk1);
        break;
    case 2:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk2, Draw_Sketch_Gk2);
        break;
    case 3:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk3, Draw_Sketch_Gk3);
        break;
    case 4:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk4, Draw_Sketch_Gk4);
        break;
    case 5:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk5, Draw_Sketch_Gk5);
        break;
    case 6:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk6, Draw_Sketch_Gk6);
        break;
    case 7:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk7, Draw_Sketch_Gk7);
        break;
    case 8:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk8, Draw_Sketch_Gk8);
        break;
    case 9:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk9, Draw_Sketch_Gk9);
        break;
    case 10:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk10, Draw_Sketch_Gk10);
        break;
    case 11:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk11, Draw_Sketch_Gk11);
        break;
    case 12:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk12, Draw_Sketch_Gk12);
        break;
    case 15:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk15, Draw_Sketch_Gk15);
        break;
    case 19:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk19, Draw_Sketch_Gk19);
        break;
    case 20:
        _Sketch_In_Frame(gk, record, w, list, Calc_Sketch_Extents_Gk20, Draw_Sketch_Gk20);
        break;
    default:
        break;
    }
}
