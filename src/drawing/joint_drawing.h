// Joint drawing: the scaled elevation of the whole joint (column, beam ends, end plates with
// welds, layer, backing plates, bolts and the connection label) written as one graphic block
// into the output list and, for the printed result, into the position's sketch file. The
// figures after the elevation come with later work; their calls stand in joint_drawing.cpp.
#pragma once
#include <cstdio>
#include <vector>

#include "joint/joint_record.h"
#include "oli/graphic_value.h"
#include "platform/drawing_labels.h"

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
// drawing and the views under it at that scale, and up to the threshold of its labels (see
// Joint_Drawing_Scale_Threshold); too large for the page, at the first scale of the usual
// series (1:1, 1:2, 1:2.5, 1:5, 1:10 ...) beyond it that the page takes; too coarse for its
// labels, at the threshold; the scale line then naming both and why ("Maßstab 1:20.0 (gewählt
// 1:5.0, passt nicht auf die Seite)", "Maßstab 1:25.0 (gewählt 1:100.0, zu klein für die
// Beschriftung)"). Drawn so where its labels were read not to read there, the line says that
// too ("Maßstab 1:14.0 (Beschriftung gedrängt, lesbar bei 1:15.0)"). Decided before anything
// is written; the sketch file and the views follow it. Returns r of the scale drawn.
double Draw_Fitted_Joint_Sketch(const Joint_Record *joint, int side_selection, double scale,
                                int load_kind, FILE *stream, int detail, int sketch_file);

// The threshold of the joint's drawing on the list (side_selection, load_kind and detail as
// Draw_Fitted_Joint_Sketch takes them): the coarsest scale 1:n it is drawn at as asked for,
// every coarser one asked for drawn there ("zu klein für die Beschriftung"); 0 where the joint
// is not drawn as one. base, where given: the scale its labels are read down from (the
// program's own to the next whole scale, where the page takes it): where no coarser scale of
// the usual ones reads, the threshold is the coarsest whole scale from the base down that the
// page takes and the labels read at, else the base.
double Joint_Drawing_Scale_Threshold(const Joint_Record *joint, int side_selection,
                                     int load_kind, int detail, double *base = nullptr);
// Whether the joint's drawing at 1:n fits the page and its labels read there, every one of its
// blocks (the elevation and the views under it): 1 yes, 0 no, -1 where it is not drawn as a
// joint. counts, where given: what was counted, in words (for a sweep's report). placed, where
// given: each block's labels as the reading placed them (its space and their boxes, in the
// block's frame: its window's top left corner at the origin), for a comparison with the
// drawing as the page paints it; empty where it does not fit the page.
int Joint_Drawing_Reads_At(const Joint_Record *joint, int side_selection, double n,
                           int load_kind, int detail, char *counts, size_t size,
                           std::vector<oli_layout::Painted_Drawing> *placed = nullptr);

// The blocks of a joint drawing as a list holds them (its elevation, then the views drawn
// under it, each with the margins set before it and where the list sets it), read as the
// drawing reads itself when it decides its scale; its scale line is no label of it. 1 where
// every block reads, 0 where one does not. placed, where given: each block's labels as placed
// (see Joint_Drawing_Reads_At). For a comparison with the drawing as the page paints it.
int Read_Joint_Drawing_Blocks(const std::vector<Graphic_Block_Value> &blocks,
                              std::vector<oli_layout::Painted_Drawing> *placed = nullptr);

// Test support: style and sketch file name as at program start.
void Reset_Joint_Drawing(void);
