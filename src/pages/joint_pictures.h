// Profile pictures and the joint preview of the joint pages: the common scale of the column
// and beam pictures, the painter items that draw them, and the preview painter that stores,
// draws and reloads the joint on every repaint.
#pragma once

struct Joint_Geometry;

// The common scale (pixels per mm, in Joint_Pages.picture_scale) for a box of the given
// size; kept when no present profile gives extents.
double Calc_Profile_Picture_Scale(const Joint_Geometry *geometry, int width, int height);

// Computes the common scale for width x height and adds a painter of size x size at (x, y)
// drawing the side's beam profile.
void Add_Beam_Profile_Picture(int area, int x, int y, int size, Joint_Geometry *geometry, int width,
                              int height, int side);
// Preview mode 1, side selection = the beam arrangement, and the preview painter over the
// rectangle.
void Add_Joint_Preview_Painter(int area, int x0, int y0, int x1, int y1, Joint_Geometry *geometry);

// Painters: data is a Beam_Side_Data, a Column_Data and a Joint_Geometry.
void Paint_Beam_Profile(int x0, int y0, int x1, int y1, const void *side);
void Paint_Column_Profile(int x0, int y0, int x1, int y1, const void *column);
void Paint_Joint_Preview(int x0, int y0, int x1, int y1, const void *geometry);
