// Bolt figures in window pixels: a bolt seen from the side through a plate package (along a
// horizontal, vertical or inclined axis) with shank, washers, head, nut and bolt end, and a
// bolt seen end-on. Every size is already in pixels; the figures only place and shape the parts.
#pragma once

// Nut or head seen from the side: eight corners 2*(d/2) wide from the base point over the
// zones h0 (chamfer), h1 (full width), h2 (chamfer). Orientation 0 or 2 points right, any
// other up.
void Draw_Pixel_Nut_Side(int x, int y, int h1, int h2, int h0, int d, int orientation, int fill,
                         int thickness, int line);
// The same figure turned about its base point so that angle 0 points right.
void Draw_Pixel_Chamfered_Block(int x, int y, int h1, int h2, int h0, int d, double angle, int fill,
                                int thickness, int line);
// Shank end beyond the nut, width wide, running h (signed) from the point and capped; upright
// (down for positive h), or for orientation 0 or 2 turned a quarter clockwise.
void Draw_Pixel_Bolt_End(int x, int y, int width, int h, int orientation, int fill, int thickness,
                         int line);

// A bolt through plates whose outer faces lie at (x1, y1) and (x2, y2): orientation 0 head on
// the right face, 1 head on the upper face, 2 head on the left face, 3 head on the lower face;
// any other orientation draws nothing. r half the shank, e half the head and nut width, k
// head height, m nut height, w1 and w2 washer thicknesses under head and nut, wh half the
// washer width.
void Draw_Pixel_Bolt_Elevation(int x1, int y1, int x2, int y2, int r, int e, int k, int m, int w1,
                               int w2, int wh, int orientation, int fill, int thickness, int line);
// The same bolt along an axis turned by angle (radians, counter-clockwise on the screen): the
// head-side face at (x, y), the nut-side face L pixels further along the unturned -x.
void Draw_Pixel_Bolt_Inclined(int x, int y, int L, int r, int e, int k, int m, int w1, int w2,
                              int wh, double angle, int fill, int thickness, int line);
// A bolt seen along its axis: washer circle, hexagon and the dashed hole circle; a negative
// hole colour draws washer and hexagon grey.
void Draw_Pixel_Bolt_End_View(int x, int y, int hole_radius, int hexagon_radius, int washer_radius,
                              int fill, int hole_colour);
// Hexagon with its first corner straight below the centre; nothing for radius <= 0.
void Draw_Pixel_Hexagon(int x, int y, int radius, int fill, int thickness, int line);
// 16-corner circle, corners every 22.5 degrees from straight below; nothing for radius <= 0.
void Draw_Pixel_Circle16(int x, int y, int radius, int fill, int thickness, int line);
