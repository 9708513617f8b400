// Force diagrams and value charts.
#include "oli/diagrams.h"

#include <cmath>
#include <cstring>

#include "base/base_helpers.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/transform.h"
#include "oli/arcs.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/paragraph.h"
#include "oli/texts.h"

// Cleared by a frame with an empty value range, set by the next good one.
static int chart_switch = 1;

// Each array made here is released with Free_Double_Array by the record or function that holds it;
// callers ask for at least one element.
static double *_Zeroed(int count) {
    return (double *)Realloc_Tracked(nullptr, (size_t)count * sizeof(double), 1);
}

// Overwrites the array pointers without freeing them, so a record that already owns arrays must go
// through Free_Force_Diagram first. A count below 1 leaves both pointers null, and such a diagram
// draws nothing.
void Init_Force_Diagram(Force_Diagram *diagram, int count) {
    memset(diagram->name, 0, sizeof diagram->name);
    diagram->pattern = 11;
    diagram->x1 = diagram->y1 = diagram->x2 = diagram->y2 = 0.0;
    diagram->reference_line = 1;
    diagram->spare = 2;
    diagram->count = count;
    diagram->positions = count > 0 ? _Zeroed(count) : nullptr;
    diagram->values = count > 0 ? _Zeroed(count) : nullptr;
    diagram->scale = 1.0;
    diagram->text_offset = 0.3;
    diagram->decimals = 2;
    diagram->downward = 1;
}

// The destination's arrays are resized to the source's count (or freed when
// it is below 1) and filled with copies.
void Copy_Force_Diagram(Force_Diagram *destination, const Force_Diagram *source) {
    // Copying a record onto itself would resize the very arrays that are still to be read.
    if (destination == source)
        return;
    // The destination's own pointers are kept aside because the record assignment replaces them
    // with the source's. Without this its arrays would leak and both records would own the same
    // memory. The destination must therefore be initialised beforehand.
    double *positions = destination->positions;
    double *values = destination->values;
    *destination = *source;
    if (source->count < 1) {
        Free_Double_Array(&positions);
        Free_Double_Array(&values);
    } else {
        size_t size = (size_t)source->count * sizeof(double);
        positions = (double *)Realloc_Tracked(positions, size, 0);
        values = (double *)Realloc_Tracked(values, size, 0);
        memcpy(positions, source->positions, size);
        memcpy(values, source->values, size);
    }
    destination->positions = positions;
    destination->values = values;
}

// The count is left unchanged, so the record must be initialised again before it is drawn.
void Free_Force_Diagram(Force_Diagram *diagram) {
    Free_Double_Array(&diagram->positions);
    Free_Double_Array(&diagram->values);
}

// The diagram is built in the member's frame: base points on the member,
// ordinate ends beside it (to the right for positive values when downward is
// set), label points beyond the ordinate ends. Labels stand at both ends and
// where the slope changes sign; circled signs where the slope changes sign.
void Draw_Force_Diagram(const Force_Diagram *d) {
    const Plot_Writer_State *w = Plot_Writer;
    double length = sqrt((d->x2 - d->x1) * (d->x2 - d->x1) + (d->y2 - d->y1) * (d->y2 - d->y1));
    int n = d->count;
    // Members shorter than 0.1 cm on the sheet are left out; returning before the allocations
    // means there is nothing to free.
    if (length * w->y_scale < 0.1 || n < 1)
        return;
    // dx and dy hold the outline of the area: n ordinate ends, then the member's end and its
    // start. With n = 3 the ordinates take 0 to 2, the end 3 and the start 4.
    double *dx = _Zeroed(n + 2), *dy = _Zeroed(n + 2);
    double *bx = _Zeroed(n), *by = _Zeroed(n);
    double *tx = _Zeroed(n), *ty = _Zeroed(n);
    double dt = d->text_offset / w->y_scale;
    double a = Calc_Line_Angle(d->x1, d->y1, d->x2, d->y2);

    dx[n] = d->x2, dy[n] = d->y2;
    dx[n + 1] = d->x1, dy[n + 1] = d->y1;
    // Turning both ends by the member's angle makes it run along the frame's x axis, so distances
    // along it add to x and ordinates to y.
    Transform_Points_To_Frame(dx + n, dy + n, 2, 0.0, 0.0, a, 1.0);
    double sx = dx[n + 1], sy = dy[n + 1];
    double g = d->downward ? -1.0 : 1.0;
    for (int i = 0; i < n; i++) {
        // Positions beyond the member are pulled back to its end, so a table slightly too long
        // does not overshoot.
        bx[i] = sx + fmin(d->positions[i], length);
        by[i] = sy;
        dx[i] = bx[i];
        // With downward set, scale 0.01 and value 50, the ordinate ends 0.5 below the member line
        // in the frame.
        dy[i] = by[i] + d->scale * g * d->values[i];
        tx[i] = bx[i];
        // The label moves on in the ordinate's own direction for a positive scale; a value of 0 is
        // treated like a negative one.
        ty[i] = d->values[i] > 0.0 ? dy[i] + g * dt : dy[i] - g * dt;
    }
    Transform_Points_From_Frame(dx, dy, n + 2, 0.0, 0.0, a, 1.0);
    Transform_Points_From_Frame(bx, by, n, 0.0, 0.0, a, 1.0);
    Transform_Points_From_Frame(tx, ty, n, 0.0, 0.0, a, 1.0);

    Print_To_Optional_File(w->block, " 38 %d %s %d\n", 0, " ", 0);
    Print_To_Optional_File(w->block, " 4 %d\n", 1);
    if (d->pattern >= 0)
        Set_Fill_Pattern(d->pattern);
    // The area is written before the outline, ordinates and labels, so that these come after the
    // fill.
    if (w->fill_switch)
        Draw_Polygon(n + 2, dx, dy);
    Draw_Polyline(n + 2, dx, dy);

    double prev = 0.0;
    for (int i = 0; i < n; i++) {
        if (i > 0)
            prev = d->values[i] - d->values[i - 1];
        // The last value reuses the slope before it and so cannot count as a turning point; it is
        // labelled for being an end.
        double next = (i + 1 < n) ? d->values[i + 1] - d->values[i] : prev;
        // A level stretch counts as rising: for 0, 5, 5, 2 the turn falls on the second 5. The
        // first value has a preceding slope of 0, so it turns when the next value is smaller.
        int turning = (prev < 0.0 && next >= 0.0) || (prev >= 0.0 && next < 0.0);
        Draw_Line(bx[i], by[i], dx[i], dy[i]);
        if (i == 0 || i == n - 1 || turning)
            Print_Aligned_Text(tx[i], ty[i], 4, 4, "%.*f", d->decimals, d->values[i]);
        if (turning) {
            double mx = (bx[i] + dx[i]) / 2.0, my = (by[i] + dy[i]) / 2.0;
            double diameter = 0.25 / w->y_scale;
            // The area's pattern may still be in force from the fill above, so the circle sets its
            // own.
            Set_Fill_Pattern(0);
            Draw_Filled_Circle(mx, my, diameter);
            Print_To_Optional_File(w->block, " 4 %d\n", 1);
            Draw_Arc(mx, my, diameter, 0, 360);
            Print_Aligned_Text(mx, my, 4, 4, "%c", d->values[i] >= 0.0 ? '+' : '-');
        }
    }

    Print_To_Optional_File(w->block, " 38 %d %s %d\n", 0, " ", 0);
    Print_To_Optional_File(w->block, " 4 %d\n", 3);
    Draw_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->reference_line) {
        double rx[2] = {d->x1, d->x2}, ry[2] = {d->y1, d->y2};
        // In the member's frame a parallel line needs just a shift in y, here 0.1 cm to the right
        // of the member whatever downward says.
        Transform_Points_To_Frame(rx, ry, 2, 0.0, 0.0, a, 1.0);
        ry[0] -= 0.1 / w->y_scale;
        ry[1] -= 0.1 / w->y_scale;
        Transform_Points_From_Frame(rx, ry, 2, 0.0, 0.0, a, 1.0);
        Print_To_Optional_File(w->block, " 4 %d\n", 1);
        // The dashed line type is the last one written here, so whatever is drawn next must set
        // its own.
        Print_To_Optional_File(w->block, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Draw_Line(rx[0], ry[0], rx[1], ry[1]);
    }
    Free_Double_Array(&dx);
    Free_Double_Array(&dy);
    Free_Double_Array(&bx);
    Free_Double_Array(&by);
    Free_Double_Array(&tx);
    Free_Double_Array(&ty);
}

// The defaults leave 4 cm of a 5 cm chart for 100 units, or 0.04 cm per unit. The steps of -1 mean
// no ticks. Returns the frame it was given.
Chart_Frame *Init_Chart_Frame(Chart_Frame *frame) {
    frame->width = frame->height = 5.0;
    frame->top = frame->right = frame->bottom = frame->left = 0.5;
    frame->x_min = 0.0, frame->x_max = 100.0;
    frame->y_min = 0.0, frame->y_max = 100.0;
    frame->x_mode = 1;
    frame->y_mode = 0;
    frame->x_step = frame->y_step = -1.0;
    frame->grid = 0;
    memset(frame->x_title, 0, sizeof frame->x_title);
    memset(frame->y_title, 0, sizeof frame->y_title);
    return frame;
}

// Decimals of the tick labels: 2 below a step of 0.1, 1 below 1, else 0.
static int _Tick_Decimals(double step) {
    // Rounding keeps a step such as 0.0999999 from counting as below 0.1. A step of 0.05 gives two
    // decimals, 0.5 one and 5 none.
    if (Round_To_Decimals(step - 0.1, 2) < 0.0)
        return 2;
    if (Round_To_Decimals(step - 1.0, 1) < 0.0)
        return 1;
    return 0;
}

static void _Solid(void) {
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
}

// One tick of an axis: its label, the tick stroke and the grid line.
struct _Tick {
    double label_x, label_y;
    int vertical, horizontal;
    double x1, y1, x2, y2;     // the stroke
    double gx1, gy1, gx2, gy2; // the grid line
};

static void _Draw_Tick(const _Tick &t, int decimals, double value, int grid) {
    FILE *block = Plot_Writer->block;
    Print_Aligned_Rotated_Text(t.label_x, t.label_y, t.vertical, t.horizontal, "%.*f", decimals,
                               value);
    // Pen and line type are set again for each tick because the grid line of the previous one
    // leaves its own behind.
    Print_To_Optional_File(block, " 4 %d\n", 2);
    _Solid();
    Draw_Line(t.x1, t.y1, t.x2, t.y2);
    if (grid) {
        Print_To_Optional_File(block, " 4 %d\n", 1);
        Print_To_Optional_File(block, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        Draw_Line(t.gx1, t.gy1, t.gx2, t.gy2);
    }
}

// Ticks at -s, -2s, ... above the low end, then s, 2s, ... below the high end.
template <typename Each> static void _Walk_Ticks(double low, double high, double s, Each each) {
    // Multiples of s avoid adding up rounding errors. For -25 to 30 by 10 the ticks are -10, -20,
    // 10 and 20: zero and the ends get none. The step must be above 0, or the loops would not end
    // properly; the callers test it.
    for (int k = 1; - k * s > low; k++)
        each(-k * s);
    for (int k = 1; k * s < high; k++)
        each(k * s);
}

// Opens a block of its own for the chart and draws both axes; the block
// stays open for the caller's curves until Close_Chart_Block.
int Draw_Chart_Frame(FILE *stream, const Chart_Frame *f) {
    chart_switch = 1;
    // The ranges are rounded to three decimals, so one of 0.0004 counts as empty. No block is
    // opened then, and the cleared switch makes Close_Chart_Block and Draw_Quick_Graph do nothing.
    if (Round_To_Decimals(f->x_max - f->x_min, 3) <= 0.0 ||
        Round_To_Decimals(f->y_max - f->y_min, 3) <= 0.0) {
        chart_switch = 0;
        return 1;
    }
    // Centimetres per unit of value, from the space left between the margins.
    double kx = (f->width - f->left - f->right) / (f->x_max - f->x_min);
    double ky = (f->height - f->top - f->bottom) / (f->y_max - f->y_min);
    double wx1, wx2, wy1, wy2;
    // Dividing a margin by the scale turns it into value units: 0.5 / 0.04 = 12.5, so 0 to 100
    // gives a window from -12.5 to 112.5. A mirrored axis swaps the corners, and the left margin
    // then lies beyond x_max.
    if (f->x_mode == 1)
        wx1 = f->x_min - f->left / kx, wx2 = f->x_max + f->right / kx;
    else
        wx1 = f->x_max + f->left / kx, wx2 = f->x_min - f->right / kx;
    if (f->y_mode == 0)
        wy1 = f->y_min - f->bottom / ky, wy2 = f->y_max + f->top / ky;
    else
        wy1 = f->y_max + f->bottom / ky, wy2 = f->y_min - f->top / ky;
    Open_Graphic_Block_Plain(stream, wx1, wy1, wx2, wy2, kx, ky);

    FILE *block = Plot_Writer->block;
    // 0.1 cm expressed in the units of each axis; arrow heads, ticks and label distances are
    // multiples of these, so they keep their sheet size when the two scales differ.
    double ux = 0.1 / kx, uy = 0.1 / ky;
    Print_To_Optional_File(block, " 13 %lf\n", 0.25);
    Print_To_Optional_File(block, " 16 %lf\n", 2.0);
    _Solid();

    // The axis lies at y = 0, not at the lower end of the range.
    Draw_Line(f->x_min, 0, f->x_max, 0);
    if (Plot_Writer->fill_switch) {
        double hx[3] = {f->x_max + 2.0 * ux, f->x_max, f->x_max};
        double hy[3] = {0, -uy, uy};
        Draw_Filled_Triangle(hx, hy);
    }
    Print_Aligned_Rotated_Text(f->x_max + 3.0 * ux, 0, 4, f->x_mode == 3 ? 1 : 3, "%s", f->x_title);
    if (f->x_step > 0.0) {
        int decimals = _Tick_Decimals(f->x_step);
        Print_To_Optional_File(block, " 13 %lf\n", 0.2);
        _Walk_Ticks(f->x_min, f->x_max, f->x_step, [&](double v) {
            _Tick t;
            if (f->y_mode == 0)
                t.label_x = v, t.label_y = -2.0 * uy, t.vertical = v < 0 ? 2 : 0;
            else if (v < 0)
                t.label_x = v, t.label_y = 1.5 * uy, t.vertical = 0;
            else
                t.label_x = v, t.label_y = -1.5 * uy, t.vertical = 2;
            t.horizontal = 4;
            // The stroke reaches 0.1 cm to either side of the axis, while the grid line covers the
            // whole y range.
            t.x1 = v, t.y1 = -uy, t.x2 = v, t.y2 = uy;
            t.gx1 = v, t.gy1 = f->y_min, t.gx2 = v, t.gy2 = f->y_max;
            _Draw_Tick(t, decimals, v, f->grid);
        });
    }

    // The ticks have changed the pen, text height and perhaps the line type, so these are restored
    // before the second axis.
    Print_To_Optional_File(block, " 4 %d\n", 2);
    Print_To_Optional_File(block, " 13 %lf\n", 0.25);
    _Solid();
    Draw_Line(0, f->y_min, 0, f->y_max);
    if (Plot_Writer->fill_switch) {
        double hx[3] = {0, -ux, ux};
        double hy[3] = {f->y_max + 2.0 * uy, f->y_max, f->y_max};
        Draw_Filled_Triangle(hx, hy);
    }
    Print_Aligned_Rotated_Text(0, f->y_max + 2.5 * uy, f->y_mode == 2 ? 0 : 2, 4, "%s", f->y_title);
    if (f->y_step > 0.0) {
        int decimals = _Tick_Decimals(f->y_step);
        Print_To_Optional_File(block, " 13 %lf\n", 0.2);
        _Walk_Ticks(f->y_min, f->y_max, f->y_step, [&](double v) {
            _Tick t;
            // On a mirrored x axis positive x lies to the left, so the changed sign keeps the
            // labels on the left of the axis on the sheet.
            if (f->x_mode == 1)
                t.label_x = -1.5 * ux, t.horizontal = 1;
            else
                t.label_x = 1.5 * ux, t.horizontal = 3;
            t.label_y = v, t.vertical = 4;
            t.x1 = -ux, t.y1 = v, t.x2 = ux, t.y2 = v;
            t.gx1 = f->x_min, t.gy1 = v, t.gx2 = f->x_max, t.gy2 = v;
            _Draw_Tick(t, decimals, v, f->grid);
        });
    }
    return 0;
}

// Writes the end record only if the last frame opened a block; otherwise a stray end would land in
// the stream.
void Close_Chart_Block(void) {
    if (chart_switch)
        Print_To_Optional_File(Plot_Writer->block, " -1\n");
}

// A whole block with the axes through the origin and a polyline through the
// points. REQUIRES: the points' x values, and their y values, are not all 0.
void Draw_Quick_Graph(FILE *stream, int n, const double *xs, const double *ys, int x_mode,
                      int y_mode, double width, double height) {
    if (!chart_switch || n < 1)
        return;
    Plot_Writer_State *s = Plot_Writer;
    // The ranges are widened to include 0 so that both axes fit in the window: values from 5 to 20
    // give 0 to 20.
    double x_low = fmin(xs[Find_Extreme_Index(n, xs, 0)], 0.0);
    double x_high = fmax(xs[Find_Extreme_Index(n, xs, 1)], 0.0);
    double y_low = fmin(ys[Find_Extreme_Index(n, ys, 0)], 0.0);
    double y_high = fmax(ys[Find_Extreme_Index(n, ys, 1)], 0.0);
    // Points all on one axis leave no extent to scale by: the window would be infinite.
    if (!(x_high - x_low > 0.0) || !(y_high - y_low > 0.0))
        return;
    // This block is written by hand without Open_Graphic_Block_Plain, so the state used by the
    // drawing functions is set here first.
    s->block = stream;
    s->dimension_alternation = 0;
    s->x_scale = width / (x_high - x_low);
    s->y_scale = height / (y_high - y_low);
    s->max_scale = fmax(s->x_scale, s->y_scale);
    s->text_angle = 0.0;
    s->rotation = 0.0;
    s->angle_sign = 1.0;

    // The window is value times scale with a margin of 1 on each side: a width of 10 for 0 to 20
    // gives a scale of 0.5 and a window from -1 to 11.
    double wx1 = x_low * s->x_scale - 1.0, wx2 = x_high * s->x_scale + 1.0;
    double wy1 = y_low * s->y_scale - 1.0, wy2 = y_high * s->y_scale + 1.0;
    End_Oli_Paragraph_Before_Block(stream);
    Print_To_Optional_File(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_Optional_File(stream, "%d\n", -1);
    // As in Draw_Chart_Frame, swapped corners reverse the direction of an axis.
    Print_To_Optional_File(stream, "%lf %lf %lf %lf\n", x_mode == 1 ? wx1 : wx2,
                           x_mode == 1 ? wx2 : wx1, y_mode == 0 ? wy1 : wy2,
                           y_mode == 0 ? wy2 : wy1);
    Draw_Line(x_low, 0, x_high, 0);
    Draw_Line(0, y_low, 0, y_high);
    for (int i = 0; i + 1 < n; i++)
        Draw_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Print_To_Optional_File(stream, " -1\n");
}

// Test support: the chart switch as at program start.
void Reset_Diagrams(void) {
    chart_switch = 1;
}
