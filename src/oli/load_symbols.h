// Load symbols: distributed loads drawn as rows of arrows. The line loads
// stand on a line of the block's model coordinates with a framed value label;
// the member loads take their points in a frame whose y axis runs the other
// way (as screen coordinates) and draw arrows along, across or in a global
// direction of the member with the outline of the load.
#pragma once

// Line loads: g, q1 and q2 are arrow lengths (model units), th the text
// height (cm).
void Draw_Uniform_Line_Load(double x1, double y1, double x2, double y2, double g, double th,
                            const char *label);
void Draw_Trapezoidal_Line_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                                double th, const char *label);

// Member loads (y reversed): qa and qb are the values (drawing lengths) at the
// member's start and end, with one arrow per 200 units of length.
void Draw_Axial_Member_Load(double x1, double y1, double x2, double y2, double qa, double qb);
void Draw_Horizontal_Member_Load(double x1, double y1, double x2, double y2, double qa, double qb);
void Draw_Vertical_Member_Load(double x1, double y1, double x2, double y2, double qa, double qb);
void Draw_Normal_Member_Load(double x1, double y1, double x2, double y2, double qa, double qb);
