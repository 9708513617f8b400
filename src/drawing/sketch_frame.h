// Sketch frame: opens the graphic block of one explanatory sketch at a scale that fits a
// box of 16 cm by 5 cm (or at the caller's scale when it fits, then labelled), and closes
// it with the note that only the essential dimensions are to scale. Calls come in pairs:
// Begin, the caller's drawing in model mm with the origin at the lower left, End.
#pragma once
#include <cstdio>

// Widths w1 + w2 (one of them 0) and height h in mm; side band (twice on the right), top,
// right and bottom bands in cm; scale the wanted 1:n (0: automatic). Returns the model mm
// per sheet cm drawn at, or the given scale when the drawing is empty: then no block is
// opened, the graphic stream is cleared so that nothing drawn lands in the list, and the
// following End writes nothing.
double Begin_Sketch_At_Scale(double w1, double w2, double h, double side_band, double top_band,
                             double right_band, double bottom_band, double scale, FILE *stream);
// Ends the block Begin opened; writes the note beside a sketch narrower than 10 cm.
void End_Sketch_With_Note(FILE *stream);

// 1 while the block of the last Begin is open (callers skip their drawing otherwise).
int Sketch_Frame_Is_Open(void);
// Size in cm of the last sketch begun.
void Get_Sketch_Frame_Size(double *width, double *height);

// Test support: the state as at program start.
void Reset_Sketch_Frame(void);
