// Dimension lines: a line between two measured points running a little past
// them, extension lines and end marks (45-degree ticks or filled dots) at the
// ends, and the measured length as text beside the line with a small raised
// digit. Each dimension is one balanced group of the open graphic block.
#pragma once

// Modes of the measuring members: where a text goes that does not fit.
// -2 / +2: beyond the first / second point when the length is smaller than
// the text needs, else centred; -1 / +1: always beyond that point; any other
// value (0): centred, staggered from the line when too short.

// The core: draws the given texts; 2.0 or 3.2 when the text was staggered,
// else 0. placement is -1, 0 or +1.
double Draw_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char *text,
                           const char *raised, double min_length, int placement);

// Measuring members.
double Draw_Dimension(double x1, double y1, double x2, double y2, double h, int mode);
double Draw_Offset_Dimension(double x1, double y1, double x2, double y2, double offset, double h,
                             int mode);
double Draw_Unit_Dimension(double x1, double y1, double x2, double y2, double h, double unit,
                           int mode);
double _Draw_Unit_Dimension(double x1, double y1, double x2, double y2, double h, double unit,
                            int mode);
double Draw_Metre_Dimension(double x1, double y1, double x2, double y2, double h);
void Draw_Metre_Dimension_Chain(int n, const double *xs, const double *ys, double lx1, double ly1,
                                double lx2, double ly2, double h);
