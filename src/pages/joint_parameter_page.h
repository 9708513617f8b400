// Joint-parameter page "Anschlussparameter" of one beam side: frame-corner variant,
// inclination and haunch, head plate, the connection kind with its section (welded, end
// plate, flange cleats, cover-plate splice), welds, bolts and bolt rows, the column web
// panel and, in the wide layout, the live preview of the joint.
#pragma once

struct Joint_Geometry;
struct Splice_Plate_Set;

// side 0 right, 1 left; mode 2 always an end plate, 3 always a cover-plate splice; restricted:
// no flange cleats; narrow: two input columns without preview. Stores the next free y.
void Build_Joint_Parameter_Page(Joint_Geometry *geometry, int side, int area, int x, int *y,
                                int line_step, int small_step, int right, int editable,
                                int restricted, int mode, int extended, int narrow);

// One plate set of a cover-plate splice (index 0 top flange, 1 web, 2 bottom flange).
void Build_Splice_Plate_Block(Splice_Plate_Set *set, int index, int area, int x, int *y,
                              int line_step, int small_step, int right, int enabled,
                              int common_material, int common_fastener, int extended);
// One bolt group of a set (group 0 on the left beam, 1 on the right beam).
void Build_Splice_Bolt_Block(Splice_Plate_Set *set, int index, int group, int area, int x, int *y,
                             int line_step, int small_step, int right, int enabled,
                             int common_fastener, int extended);

// Drop-down tables unbuilt, as at program start.
void Reset_Joint_Parameter_Page(void);
