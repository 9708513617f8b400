// Small geometric helpers of a joint side: half flange thickness at an end-plate projection,
// haunch height and angle, the default breadth of a stiffener beside the web, the straight
// web depth between the corner fillets or welds, and the height of an inclined section.
#pragma once
#include "joint/joint_record.h"

double Calc_Half_Flange_Thickness(double t, double projection);
// text: null, or room for the formula line (at least 160 bytes).
double Calc_Haunch_Height(double L_v, double alpha_b, double alpha_v, char *text);
double Calc_Haunch_Angle(double L_v, double alpha_b, double h_v);
double Calc_Clear_Web_Offset(const Profile_Record *profile);
double Calc_Straight_Web_Depth(const Profile_Record *profile, double a, double t);
double Calc_Inclined_Section_Height(const Beam_Side_Data *side);
