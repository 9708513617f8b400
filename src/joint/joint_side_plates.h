// Plates that stiffen a joint side: the plate at the tension and at the compression flange
// level (stiffeners, tension plate of a welded corner, head plate), the computed length of a
// supplementary web plate between them, and the inclination of a column head between two
// beams of different height.
#pragma once
#include "joint/joint_record.h"

// count 0: no plate. d1 cut-out, d2 flange weld, d3 web weld. Null count or plate: nothing.
void Get_Joint_Side_Plate_A(const Joint_Geometry *g, int side, int mirrored, int *count, double *d1,
                            double *d2, double *d3, Steel_Plate *plate);
void Get_Joint_Side_Plate_B(const Joint_Geometry *g, int side, int mirrored, int *count, double *d1,
                            double *d2, double *d3, Steel_Plate *plate);
// The web plate of the column (beam_side 0) or of the beam side with its defaults; unused_1
// and unused_2 are not touched. Null count or plate: nothing.
void Get_Joint_Side_Plate_D(const Joint_Geometry *g, int side, int mirrored, int *count,
                            double *unused_1, double *unused_2, Steel_Plate *plate, int beam_side);
// kind 0: the column web plate, 1: the web plate of the side named by the side configuration.
// Reads the column length at the joint (C15), the beam's web-plate reference length (M32) and
// the column's second-level flag (C14) as the data check left them.
double Get_Joint_Side_Plate_C(const Joint_Geometry *g, int mirrored, int kind);
// Radians; only a T-joint of variant 1 with two sides and flag 0 has one.
double Calc_Joint_Inclination_Angle(const Joint_Geometry *g, int flag);
