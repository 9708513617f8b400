// Column page of the general joint: the column profile with its web plates, stiffeners and
// diagonal stiffeners and its picture, and below it one block per beam with the beam's
// profile, reinforcements, ribs, intermediate stiffeners and picture.
#pragma once

struct Joint_Geometry;

// frame_corner: the frame-corner notes and the diagonal stiffeners; beam_mode is handed to
// the beam blocks (2 leaves out their middle column). Stores the next free y.
void Build_Column_Page(Joint_Geometry *geometry, int area, int x, int *y, int line_step,
                       int small_step, int right, int editable, int frame_corner, int beam_mode,
                       int extended);

// The block of one beam (side 0 right, 1 left); profile_mode 1 right beam, 3 left beam.
void Build_Beam_Page(Joint_Geometry *geometry, int side, int area, int x, int *y, int line_step,
                     int small_step, int right, int editable, int frame_corner, int mode,
                     int extended, int profile_mode);
