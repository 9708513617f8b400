// Curved drawing primitives: arcs as chains of lines on a fixed grid of
// angles, filled sectors, filled circles and rings as polygons, and obrounds.
// Sizes are diameters, angles of arcs and sectors degrees. While a plot file
// is open, arcs become grouped plot lines and circles and rings plot areas
// bounded by half circles.
#pragma once

// Arcs (start angle and sweep in degrees).
void Draw_Arc(double cx, double cy, double diameter, double start, double sweep);
void Write_Arc_Records(double cx, double cy, double diameter, double start, double sweep);
void Draw_Filled_Sector(double cx, double cy, double diameter, double start, double sweep);

// Circles and rings.
void Draw_Filled_Circle(double cx, double cy, double diameter);
void Draw_Filled_Circle_Uniform(double cx, double cy, double diameter);
void Draw_Filled_Ring(double cx, double cy, double diameter1, double diameter2);

// Obrounds: rectangles with semicircular ends, centred on (x, y).
void Draw_Obround_Outline(double x, double y, double width, double height);
void Draw_Filled_Obround(double x, double y, double width, double height);
