// Small geometric helpers of a joint side: half flange thickness at an end-plate projection,
// haunch height and angle, the default breadth of a stiffener beside the web, the straight
// web depth between the corner fillets or welds, and the height of an inclined section.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

struct Side_Result;

double Calc_Half_Flange_Thickness(double t, double projection);
// text: null, or room for the formula line (at least 160 bytes).
double Calc_Haunch_Height(double L_v, double alpha_b, double alpha_v, char *text);
double Calc_Haunch_Angle(double L_v, double alpha_b, double h_v);
double Calc_Clear_Web_Offset(const Profile_Record *profile);
double Calc_Straight_Web_Depth(const Profile_Record *profile, double a, double t);
double Calc_Inclined_Section_Height(const Beam_Side_Data *side);

// Lever arm between the flange centres z = h - t_o - t_u (half flange thicknesses at the
// projections p_o above and p_u below). a: tension flange centre to centroid, b: centroid to
// the lower flange centre; either may be null. Reports at detail level 2 or more.
double Calc_Inner_Lever_Arm(const Profile_Record *profile, double p_o, double p_u, double *a,
                            double *b, FILE *list, int detail);
// End-plate side: mean distance of the tension bolt rows from the lower flange centre, weighted
// by their bolts per standard row; rows from the side result when given, else from the geometry.
double Calc_Row_Weighted_Distance(const Joint_Geometry *g, int side, const Side_Result *result);
// End-plate side: pitch between bolt rows i and i + 1 (from 0) as the connection has it, the
// rows counted from the top edge of the model (from the other edge when mirrored); 0 beyond
// the side's rows. A load case that drops rows from its lever arms sets their pitches to 0 in
// its side result; a plate edge or a spacing is read here.
double Get_Row_Pitch_As_Built(const Beam_Side_Data *side, int mirrored, int i);
// Height of the side at the joint: (v + h_b)/cos a_b - (t_f,v/2)/cos a_v + L_v (tan a_v - tan a_b)
// for an inclined beam or a haunch on one side of the beam, else h_b. Read as a depth below
// the beam's top edge (v: what lies above that edge), it is where the haunch flange's centre
// line meets the connection face; the preview's haunched corners draw it so.
double Calc_Side_Height_At_Joint(const Beam_Side_Data *side, double v);
// Centroid depth at the joint; flag 0 adds the shift of a haunch on one side of the beam.
double Get_Joint_Side_Length(const Beam_Side_Data *side, int flag);
// Depth of the side's member at the column axis below its top edge, with the haunch: the
// centroid depth, the haunch's shift and tan((a_b + a_v)/2)·(c + t_p), c the distance from the
// connection face to the column axis, t_p the end plate (0 for other connections).
double Calc_Side_Depth_At_Column_Axis(const Beam_Side_Data *side, double t_p, double c);
// Two beam sides: vertical offset between the reference points of the sides; 0 with one side.
double Calc_Inclined_Joint_Offset(const Joint_Geometry *g);
