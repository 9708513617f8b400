// Cover plate in plan: one flange cover plate of a cover-plate splice seen from above, with the
// inner plates' edges under it, the two beam ends dashed and both bolt groups end-on. The joint
// preview stacks the plans of the top and bottom flange sets below its other views.
#pragma once

struct Splice_Plate_Set;

// Draws the plate centred on x_c (the middle between the beam ends) with its upper long edge at
// *y; *y becomes its lower edge. s: pixels per mm; gap: the joint gap between the beam ends, mm.
// A set without plate, or a scale below 0.001, draws nothing and leaves *y.
void Draw_Cover_Plate_Plan(int x_c, int *y, const Splice_Plate_Set *set, double s, double gap);

// Test support: the plate's corner arrays as at program start.
void Reset_Cover_Plate_Plan(void);
