// Line, rectangle and polygon primitives.
//
// A block point is the model point turned by the block rotation and
// multiplied by the scales; a plot point is the turned point without the
// scales, its y mirrored in y axis mode 2. The extents are widened by the
// model coordinates before turning. Arrays are turned in local copies, so the
// caller's points stay exactly as they were.
#include "oli/lines.h"

#include <cmath>
#include <vector>

#include "base/base_helpers.h"
#include "base/transform.h"
#include "oli/graphic_block.h"
#include "oli/graphic_private.h"
#include "oli/record_format.h"

// " 1  %lf %lf %lf %lf\n" of two turned points.
void Write_Line_Record(double x1, double y1, double x2, double y2) {
    const Plot_Writer_State *s = Plot_Writer;
    const double bx1 = x1 * s->x_scale, by1 = y1 * s->y_scale;
    const double bx2 = x2 * s->x_scale, by2 = y2 * s->y_scale;
    if (Graphic_Value_Sink *sink = Graphic_Values_Of(s->block);
        sink && Graphic_Value_Line_Start(sink)) {
        double words[5] = {1};
        Graphic_Numbers_As_Read(bx1, by1, words + 1);
        Graphic_Numbers_As_Read(bx2, by2, words + 3);
        Put_Graphic_Value_Record_Line(sink, words, 5);
        return;
    }
    Graphic_Record_Text block(s->block);
    block.Text(" 1  ").Number(bx1).Text(" ").Number(by1).Text(" ");
    block.Number(bx2).Text(" ").Number(by2).Text("\n");
    block.Write();
}

void Write_Point_List_Record(int n, const double *xy) {
    FILE *stream = Plot_Writer->block;
    if (Graphic_Record_Values values{stream}) {
        values.Integer(18).Integer(n);
        if (n > 0)
            values.Numbers(xy, 2 * size_t(n));
        values.End();
        return;
    }
    Graphic_Record_Text record(stream);
    record.Text(" 18 ").Integer(n);
    for (int i = 0; i < 2 * n; i += 2)
        record.Text(" ").Number(xy[i]).Text(" ").Number(xy[i + 1]);
    record.Text("\n");
    record.Write();
}

void Draw_Line(double x1, double y1, double x2, double y2) {
    Plot_Writer_State *s = Plot_Writer;
    Widen_Drawing_Extents(x1, y1);
    Widen_Drawing_Extents(x2, y2);
    double x[2] = {x1, x2};
    double y[2] = {y1, y2};
    Turn_Model_Point_Pair(x, y);
    Write_Line_Record(x[0], y[0], x[1], y[1]);
    if (!s->plot)
        return;
    // "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n" and "-point @%d %lf %lf\n", one write.
    int point = s->plot_point_counter;
    Graphic_Record_Text plot(s->plot, Graphic_Record_Text::Text_Only());
    plot.Text("-line @").Integer(s->plot_entity_counter).Text(" ( @").Integer(point).Text(" ");
    plot.Number(x[0]).Text(" ").Number(Plot_Y(y[0])).Text(" ) #").Integer(point + 1).Text(" ");
    plot.Integer(s->plot_pen).Text(" ").Integer(s->plot_linetype).Text(" 1 0.0\n");
    plot.Text("-point @").Integer(point + 1).Text(" ").Number(x[1]).Text(" ");
    plot.Number(Plot_Y(y[1])).Text("\n");
    plot.Write();
    s->plot_entity_counter += 1;
    s->plot_point_counter += 2;
}

// n >= 2: the closed outline (the last line runs from the first point to the
// last); n <= -2: the open line through -n points; else nothing.
void Draw_Polyline(int n, const double *x, const double *y) {
    if (n >= 2) {
        for (int i = 0; i + 1 < n; i++)
            Draw_Line(x[i], y[i], x[i + 1], y[i + 1]);
        Draw_Line(x[0], y[0], x[n - 1], y[n - 1]);
    } else if (n <= -2) {
        for (int i = 0; i + 1 < -n; i++)
            Draw_Line(x[i], y[i], x[i + 1], y[i + 1]);
    }
}

void Draw_Rectangle_Outline(double x1, double y1, double x2, double y2) {
    Draw_Line(x1, y1, x1, y2);
    Draw_Line(x1, y2, x2, y2);
    Draw_Line(x2, y2, x2, y1);
    Draw_Line(x2, y1, x1, y1);
}

static void _Swap(double *a, double *b) {
    double t = *a;
    *a = *b;
    *b = t;
}

// Turned corners ordered to the axis modes: x1 <= x2 in x mode 1, x1 >= x2 in
// x mode 3; y1 <= y2 in y mode 0, y1 >= y2 in y mode 2.
static void _Turn_And_Order(double *x1, double *y1, double *x2, double *y2) {
    double x[2] = {*x1, *x2};
    double y[2] = {*y1, *y2};
    Turn_Model_Point_Pair(x, y);
    if ((Plot_Writer->x_axis_mode == 1) == (x[0] > x[1]))
        _Swap(&x[0], &x[1]);
    if ((Plot_Writer->y_axis_mode == 0) == (y[0] > y[1]))
        _Swap(&y[0], &y[1]);
    *x1 = x[0];
    *x2 = x[1];
    *y1 = y[0];
    *y2 = y[1];
}

// Record 24 names the corner (x1, y2) first, then (x2, y1).
static void _Write_Rectangle_Record(double x1, double y1, double x2, double y2) {
    Plot_Writer_State *s = Plot_Writer;
    const double bx1 = x1 * s->x_scale, by2 = y2 * s->y_scale;
    const double bx2 = x2 * s->x_scale, by1 = y1 * s->y_scale;
    if (Graphic_Record_Values values{s->block}) {
        values.Integer(24).Number(bx1).Number(by2).Number(bx2).Number(by1).End();
        return;
    }
    Print_Graphic_Record(s->block, " 24  %lf %lf %lf %lf\n", bx1, by2, bx2, by1);
}

// The four plot elements of a rectangle from (x1, y1) round to (x2, y1); the
// closing element of an outer rectangle is written with four decimals.
static void _Write_Rectangle_Loop(double x1, double y1, double x2, double y2, int outer) {
    Plot_Writer_State *s = Plot_Writer;
    int first = s->plot_point_counter;
    Write_Plot_Element(x1, y1, first + 1, 0, -1.0);
    Write_Plot_Element(x1, y2, first + 2, 0, -1.0);
    Write_Plot_Element(x2, y2, first + 3, 0, -1.0);
    if (outer) {
        Print_Graphic_Record(s->plot, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n",
                             s->plot_entity_counter, s->plot_point_counter, x2, y1, first,
                             s->plot_pen);
        s->plot_entity_counter++;
        s->plot_point_counter++;
    } else {
        Write_Plot_Element(x2, y1, first, 0, -1.0);
    }
}

void Draw_Rectangle(double x1, double y1, double x2, double y2) {
    Plot_Writer_State *s = Plot_Writer;
    Widen_Drawing_Extents(x1, y1);
    Widen_Drawing_Extents(x2, y2);
    _Turn_And_Order(&x1, &y1, &x2, &y2);
    _Write_Rectangle_Record(x1, y1, x2, y2);
    if (!s->plot || s->plot_filling < 0)
        return;
    Print_Graphic_Record(s->plot, "-area / 0 %d\n %d", s->plot_filling, 4);
    _Write_Rectangle_Loop(x1, Plot_Y(y1), x2, Plot_Y(y2), 1);
}

void Draw_Centred_Rectangle_Outline(double x, double y, double width, double height) {
    Draw_Rectangle_Outline(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

void Draw_Centred_Rectangle(double x, double y, double width, double height) {
    Draw_Rectangle(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

// The outer rectangle as Draw_Rectangle, fill pattern 0, and the inner one
// (ordered upwards in both axes) when it lies strictly inside the outer one
// as ordered for its record. The fill pattern stays 0 afterwards.
void Draw_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double inner_x1,
                              double inner_y1, double inner_x2, double inner_y2) {
    Plot_Writer_State *s = Plot_Writer;
    Widen_Drawing_Extents(x1, y1);
    Widen_Drawing_Extents(x2, y2);
    _Turn_And_Order(&x1, &y1, &x2, &y2);
    _Write_Rectangle_Record(x1, y1, x2, y2);
    Set_Fill_Pattern(0);

    double ix[2] = {inner_x1, inner_x2};
    double iy[2] = {inner_y1, inner_y2};
    Turn_Model_Point_Pair(ix, iy);
    if (ix[0] > ix[1])
        _Swap(&ix[0], &ix[1]);
    if (iy[0] > iy[1])
        _Swap(&iy[0], &iy[1]);
    int hole = ix[0] > x1 && ix[1] < x2 && iy[0] > y1 && iy[1] < y2;
    if (hole)
        _Write_Rectangle_Record(ix[0], iy[0], ix[1], iy[1]);

    if (!s->plot || s->plot_filling < 0)
        return;
    Print_Graphic_Record(s->plot, "-area / %d %d\n %d", hole, s->plot_filling, 4);
    _Write_Rectangle_Loop(x1, Plot_Y(y1), x2, Plot_Y(y2), 1);
    if (hole) {
        Print_Graphic_Record(s->plot, " %d", 4);
        _Write_Rectangle_Loop(ix[0], Plot_Y(iy[0]), ix[1], Plot_Y(iy[1]), 0);
    }
}

void Draw_Filled_Polygon(int n, const double *x, const double *y) {
    if (!Plot_Writer->fill_switch)
        return;
    Draw_Polygon(n, x, y);
}

// Turned copy of n points; the extents are widened by their least and
// greatest model coordinates.
static void _Turned_Copy(int n, const double *x, const double *y, std::vector<double> &tx,
                         std::vector<double> &ty, int widen) {
    tx.assign(x, x + n);
    ty.assign(y, y + n);
    if (widen) {
        double x_min = x[0], x_max = x[0], y_min = y[0], y_max = y[0];
        for (int i = 1; i < n; i++) {
            x_min = fmin(x_min, x[i]);
            x_max = fmax(x_max, x[i]);
            y_min = fmin(y_min, y[i]);
            y_max = fmax(y_max, y[i]);
        }
        Widen_Drawing_Extents(x_min, y_min);
        Widen_Drawing_Extents(x_max, y_max);
    }
    Turn_Model_Points(tx.data(), ty.data(), n);
}

static void _Write_Polygon_Record(int n, const std::vector<double> &tx,
                                  const std::vector<double> &ty) {
    Plot_Writer_State *s = Plot_Writer;
    if (Graphic_Record_Values values{s->block}) {
        values.Integer(18).Integer(n);
        for (int i = 0; i < n; i++)
            values.Number(tx[i] * s->x_scale).Number(ty[i] * s->y_scale);
        values.End();
        return;
    }
    Graphic_Record_Text record(s->block);
    record.Text(" 18 ").Integer(n);
    for (int i = 0; i < n; i++)
        record.Text(" ").Number(tx[i] * s->x_scale).Text(" ").Number(ty[i] * s->y_scale);
    record.Text(" \n");
    record.Write();
}

static void _Write_Plot_Points_Loop(int n, const std::vector<double> &tx,
                                    const std::vector<double> &ty, int ending) {
    std::vector<double> py(ty);
    for (double &v : py)
        v = Plot_Y(v);
    Write_Plot_Loop(n, tx.data(), py.data(), ending);
}

void Draw_Polygon(int n, const double *x, const double *y) {
    if (n < 1)
        return;
    Plot_Writer_State *s = Plot_Writer;
    std::vector<double> tx, ty;
    _Turned_Copy(n, x, y, tx, ty, 1);
    _Write_Polygon_Record(n, tx, ty);
    if (!s->plot || s->plot_filling < 0)
        return;
    Print_Graphic_Record(s->plot, "-area / 0 %d\n %d", s->plot_filling, n);
    _Write_Plot_Points_Loop(n, tx, ty, 1);
}

// Drawn whatever the fill switch says.
void Draw_Filled_Triangle(const double x[3], const double y[3]) {
    Draw_Polygon(3, x, y);
}

// The outer polygon, fill pattern 0, then every hole (hole_sizes gives the
// corner count of each, their corners follow each other in the hole arrays)
// and every circle (centre and area) as a 32-corner polygon. The plot gets
// one area with all of them as holes.
void Draw_Filled_Polygon_With_Holes(int n, const double *x, const double *y, int hole_count,
                                    const int *hole_sizes, const double *hole_x,
                                    const double *hole_y, int circle_count, const double *circle_x,
                                    const double *circle_y, const double *circle_areas) {
    if (n < 1)
        return;
    Plot_Writer_State *s = Plot_Writer;
    std::vector<double> tx, ty;
    _Turned_Copy(n, x, y, tx, ty, 1);
    _Write_Polygon_Record(n, tx, ty);
    Set_Fill_Pattern(0);

    std::vector<std::vector<double>> holes_x, holes_y;
    int offset = 0;
    for (int h = 0; h < hole_count; h++) {
        int m = hole_sizes[h];
        std::vector<double> hx, hy;
        if (m > 0) {
            _Turned_Copy(m, hole_x + offset, hole_y + offset, hx, hy, 0);
            _Write_Polygon_Record(m, hx, hy);
            offset += m;
        }
        holes_x.push_back(hx);
        holes_y.push_back(hy);
    }

    std::vector<double> cx(circle_x, circle_x + (circle_count > 0 ? circle_count : 0));
    std::vector<double> cy(circle_y, circle_y + (circle_count > 0 ? circle_count : 0));
    std::vector<double> radius;
    if (circle_count > 0)
        Turn_Model_Points(cx.data(), cy.data(), circle_count);
    for (int c = 0; c < circle_count; c++) {
        double r = sqrt(circle_areas[c] / M_PI);
        radius.push_back(r);
        double corners[64];
        for (int k = 0; k < 32; k++) {
            double t = k * (M_PI / 16.0);
            corners[2 * k] = (cx[c] + r * cos(t)) * s->x_scale;
            corners[2 * k + 1] = (cy[c] + r * sin(t)) * s->y_scale;
        }
        Write_Point_List_Record(32, corners);
    }

    if (!s->plot || s->plot_filling < 0)
        return;
    int holes = (hole_count > 0 ? hole_count : 0) + (circle_count > 0 ? circle_count : 0);
    Print_Graphic_Record(s->plot, "-area / %d %d\n %d", holes, s->plot_filling, n);
    _Write_Plot_Points_Loop(n, tx, ty, 0);
    for (int h = 0; h < hole_count; h++) {
        int m = (int)holes_x[h].size();
        Print_Graphic_Record(s->plot, " %d", m);
        _Write_Plot_Points_Loop(m, holes_x[h], holes_y[h], 0);
    }
    for (int c = 0; c < circle_count; c++) {
        Print_Graphic_Record(s->plot, " %d", 2);
        Write_Plot_Circle_Loop(cx[c], Plot_Y(cy[c]), radius[c]);
    }
}

// The four corners of a band of the given width along the segment, found in
// the frame of the segment's direction.
void Draw_Band(double x1, double y1, double x2, double y2, double width, int outline) {
    double angle = Calc_Direction_Angle(x1, y1, x2, y2);
    double bx[4] = {x1, x2, x2, x1};
    double by[4] = {y1, y2, y2, y1};
    Transform_Points_To_Frame(bx, by, 4, 0.0, 0.0, angle, 1.0);
    by[0] -= width / 2.0;
    by[1] -= width / 2.0;
    by[2] += width / 2.0;
    by[3] += width / 2.0;
    Transform_Points_From_Frame(bx, by, 4, 0.0, 0.0, angle, 1.0);
    if (Plot_Writer->fill_switch)
        Draw_Polygon(4, bx, by);
    if (outline)
        Draw_Polyline(4, bx, by);
}

void Set_Dimension_Style(int bits) {
    Plot_Writer->dimension_style = bits;
}
