// Force arrows: a straight shaft, a triangular head whose tip touches the
// point of action and a short label beyond the tail, each written as one group
// of the open graphic block. The two force arrows mark the forces of the
// explanatory sketches; the general family draws arrows of any direction, with
// three head styles (0 open, 1 outlined, 2 filled), and moment arcs.
#pragma once

// Force arrows along the model y or x axis; L is the signed length.
void Draw_Vertical_Force_Arrow(double x, double y, double length, const char *label);
void Draw_Horizontal_Force_Arrow(double x, double y, double length, const char *label);

// The general family (angles in radians, counter-clockwise).
void Draw_Arrow(double x, double y, double angle, double length, double head_length,
                double head_width, int style);
void Draw_Labelled_Arrow(double x, double y, double angle, double length, double head_length,
                         double head_width, int style, double text_height, const char *label);
void Draw_Arrow_Between_Points(double x1, double y1, double x2, double y2, double head_length,
                               double head_width, int style);
void Draw_Moment_Arc(double x, double y, double r, double a1, double a2, double head_length,
                     double head_width, int style, double text_height, const char *label);
