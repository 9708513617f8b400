// Pictures on pages: lines, boxes, circles, arcs, polygons, discs and dimension lines given in
// model units and mapped to page pixels through one page frame (origin, angle, scale), and
// underlined and boxed captions. Lines use the page's text colour, filled shapes its fill
// colour at the time they are added.
#pragma once

void Set_Page_Frame(double origin_x, double origin_y, double angle, double scale);
double Get_Page_Frame_Scale(void);
void Map_To_Page(double *x, double *y);
void Map_From_Page(double *x, double *y);
double Page_Frame_Length(double x1, double y1, double x2, double y2);
void Set_Frame_Line_Drawing(int flag);

void Draw_Frame_Line(double x1, double y1, double x2, double y2);
void Draw_Frame_Rectangle(double x1, double y1, double x2, double y2);
void Fill_Frame_Box(double x1, double y1, double x2, double y2);
void Draw_Frame_Circle(double x, double y, double radius);
void Draw_Frame_Arc(double x, double y, double radius, double start, double end);
void Draw_Frame_Polygon(int count, const double *xs, const double *ys);
void Fill_Frame_Disc(double x, double y, double radius);
void Fill_Frame_Polygon(int count, const double *xs, const double *ys);
void Draw_Frame_Dimension(int mode, double x1, double y1, double x2, double y2, double offset);

int Add_Underlined_Text(int x, int y, const char *text, const int *enabled);
int Add_Boxed_Text(int x, int y, const char *text, const int *enabled);
int Add_Boxed_Caption(int x, int y, const char *text, const int *enabled);

// A filled polygon as its painter item keeps it: its own points (page pixels) and colour.
struct Page_Polygon {
    int count, colour;
    int points[1]; // x0, y0, x1, y1, ... (count pairs)
};
// Painter of filled polygons; data is a Page_Polygon.
void Paint_Page_Polygon(int x1, int y1, int x2, int y2, const void *data);

// Test support: the frame as at program start.
void Reset_Page_Frame(void);
