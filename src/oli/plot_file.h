// Plot file (also the ".SPF" sketch file): a text file that the plot viewer and
// plan editor read, with a head, tables of colours, pens, line types, fonts,
// fillings, coordinate systems and layers, and an entity section. While its
// stream is open every drawing primitive also writes its entities there.
#pragma once
#include <cstdio>

// Head writer of Open_Plot_File_With_Head: called with the stream, the head
// argument, the origin offsets -x min and -y min (model units) and the
// drawing's width and height (unit factor times the model extents).
typedef void (*Plot_Head_Writer)(FILE *stream, void *argument, double x_offset, double y_offset,
                                 double width, double height);

// Open and close. The caller opens the stream ("w") and passes it;
// Close_Plot_File closes it, End_Plot_File leaves that to the caller (a safe save closes
// its own stream). The title is a printf format: pass a ready title
// as ("%s", title) so that a percent sign in it reaches the head unchanged.
int Open_Plot_File(FILE *stream, double x1, double y1, double x2, double y2, double unit_factor,
                   double rotation, const char *title_format, ...)
    __attribute__((format(printf, 8, 9)));
int Open_Plot_File_Grey(FILE *stream, double x1, double y1, double x2, double y2,
                        double unit_factor, double rotation, const char *title_format, ...)
    __attribute__((format(printf, 8, 9)));
int Open_Plot_File_With_Head(FILE *stream, double x1, double y1, double x2, double y2,
                             double unit_factor, double rotation, void *head_argument,
                             Plot_Head_Writer head_writer);
int Close_Plot_File(void);
int End_Plot_File(void);

// Current pen, filling, line type, layer and font (values are clamped).
void Set_Plot_Pen(int pen);
void Set_Plot_Filling(int filling);
void Set_Plot_Linetype(int linetype);
void Set_Plot_Layer(int layer);
void Set_Plot_Font(int font);

// Comparison functions for qsort: -1, 0 or 1.
int Compare_Double_Descending(const void *a, const void *b);
int Compare_Double_Ascending(const void *a, const void *b);
int Compare_Second_Descending(const void *a, const void *b);
int Compare_Second_Ascending(const void *a, const void *b);
