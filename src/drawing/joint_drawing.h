// Joint drawing: the scaled elevation of the whole joint (column, beam ends, end plates with
// welds, layer, backing plates, bolts and the connection label) written as one graphic block
// into the output list and, for the printed result, into the position's sketch file. The
// figures after the elevation come with later work; their calls stand in joint_drawing.cpp.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

struct Side_Result;

// One role of the drawing: fill pattern and palette slot.
struct Joint_Drawing_Style_Pair {
    int fill_pattern;
    int slot;
};
enum { JOINT_DRAWING_STYLE_SIZE = 7 };
// Brown layer, grey weld marks, green bolts, violet-grey splice plates, light-grey plates,
// blue flanges, light-blue bodies; filled by Fill_Joint_Drawing_Style.
extern Joint_Drawing_Style_Pair Joint_Drawing_Style[JOINT_DRAWING_STYLE_SIZE];

// Initialises the sketch palette and fills Joint_Drawing_Style from it.
void Fill_Joint_Drawing_Style(void);

// The sketch file of the position ("<component id><position %04d>.SPF"); the frame hands it
// over at start-up. Empty or null: no sketch file is written.
void Set_Joint_Sketch_File_Name(const char *name);
const char *Get_Joint_Sketch_File_Name(void);

// Draws the joint. side_selection 0 right, 1 left, 2 both (for a two-sided joint); second
// must be null (no caller hands a record; a record passed is not read); scale the wanted
// 1:n (0.001 or less: chosen to fit); load_kind the load table's kind or -1; detail the
// print control's result detail; sketch_file non-zero: also write the elevation into the
// sketch file. Returns r, the model mm per sheet cm (10 n), 0.0 when nothing was drawn, or
// the profile sketch's result when a profile cannot be drawn as a joint. The joint is not
// changed.
double Draw_Joint_Sketch(const Joint_Record *joint, int side_selection, const Side_Result *second,
                         double scale, int load_kind, FILE *stream, int detail, int sketch_file);

// The same for the list's first drawings, drawn at the wanted scale where the page takes the
// drawing and the views under it at that scale, and the drawing's labels read there as well as
// at the scale it would be drawn at without one (none crossed by more lines of other figures,
// covering another or out of its space and the text width); elsewhere at the nearest scale of
// the usual series (1:1, 1:2, 1:2.5, 1:5, 1:10 ...) where both hold, the scale line then
// naming both and why ("Maßstab 1:20.0 (gewählt 1:5.0, passt nicht auf die Seite)", "Maßstab
// 1:20.0 (gewählt 1:100.0, zu klein für die Beschriftung)"). Decided before anything is
// written; the sketch file and the views follow it. Returns r of the scale drawn.
double Draw_Fitted_Joint_Sketch(const Joint_Record *joint, int side_selection, double scale,
                                int load_kind, FILE *stream, int detail, int sketch_file);

// Test support: style and sketch file name as at program start.
void Reset_Joint_Drawing(void);
