// Ordinate diagrams: how a value varies along a vertical line, drawn upright
// in a rectangle of the open graphic block. Stations run up the sheet, each
// ordinate is plotted sideways and the area to the base line is filled; a
// value axis with ticks runs across the top, the axis label stands turned by
// 90 degrees beside the base axis and a caption may stand below.
#pragma once

// The rectangle (x1, y1)-(x2, y2) (lower left, upper right); n points (2 to
// 100); e the text height (cm, also used as a model length). 1 when drawn, 0
// when refused (nothing written). Both may set the first and last entry of
// the caller's ordinates to 0 when all ordinates are equal.
int Draw_Ordinate_Diagram(double x1, double y1, double x2, double y2, const double *stations,
                          double *ordinates, int n, const char *axis_label, const char *caption,
                          double e);
int Draw_Equidistant_Ordinate_Diagram(double x1, double y1, double x2, double y2, double s0,
                                      double s1, double *ordinates, int n, const char *axis_label,
                                      const char *caption, double e);
