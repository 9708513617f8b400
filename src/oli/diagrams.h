// Force diagrams and value charts. A force diagram draws the course of an
// internal force along a member into the open graphic block: member line,
// ordinates scaled from a table of values, the filled area, value labels and
// circled signs at the extremes. The value chart draws chart axes with
// arrow heads, titles, ticks and an optional grid in a block of its own; the
// quick graph writes a whole block with the axes and a polyline.
#pragma once
#include <cstdio>

// A force diagram; owns its two arrays (tracked allocations).
struct Force_Diagram {
    char name[12];      // copied with the record; not drawn
    int pattern;        // fill pattern of the area; negative: no pattern record
    double x1, y1;      // start of the member (model)
    double x2, y2;      // end of the member
    int reference_line; // non-zero: a dashed line 0.1 cm beside the member
    int spare;          // copied with the record; not read
    int count;          // number of values
    double *positions;  // distance of each value from the start (model units)
    double *values;     // the ordinates
    double scale;       // model length per unit of value
    double text_offset; // distance of the labels beyond the ordinate ends (cm)
    int decimals;       // decimals of the labels
    int downward;       // non-zero: positive values to the member's right side
};

// The frame of a value chart.
struct Chart_Frame {
    double width, height;              // size of the chart (cm)
    double top, right, bottom, left;   // margins (cm)
    double x_min, x_max, y_min, y_max; // value ranges
    int x_mode;                        // 1: x grows to the right, else to the left
    int y_mode;                        // 0: y grows upwards, else downwards
    double x_step, y_step;             // tick spacing; 0 or less: no ticks
    int grid;                          // non-zero: dotted grid lines at the ticks
    char x_title[100];                 // at the end of the x axis
    char y_title[100];                 // at the end of the y axis
};

// Force diagram record.
void Init_Force_Diagram(Force_Diagram *diagram, int count);
void Copy_Force_Diagram(Force_Diagram *destination, const Force_Diagram *source);
void Free_Force_Diagram(Force_Diagram *diagram);
void Draw_Force_Diagram(const Force_Diagram *diagram);

// Value charts. Draw_Chart_Frame returns 1 for an empty value range (nothing
// drawn; the chart switch is then off until the next good frame), else 0.
Chart_Frame *Init_Chart_Frame(Chart_Frame *frame);
int Draw_Chart_Frame(FILE *stream, const Chart_Frame *frame);
void Close_Chart_Block(void);
void Draw_Quick_Graph(FILE *stream, int n, const double *xs, const double *ys, int x_mode,
                      int y_mode, double width, double height);

// Test support: the chart switch as at program start.
void Reset_Diagrams(void);
