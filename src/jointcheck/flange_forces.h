// Flange forces of a joint side with the lever arm of its joint type, and the resistance of
// one basic component in one zone that a flange force is checked against (row and group
// sums after EN 1993-1-8 6.2.7.2(8)).
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// N'_b,t and N'_b,c in N; 0 with a null side result. Print level >= 1 writes the formula.
double Calc_Tension_Flange_Force(const Joint_Geometry *g, int side, const Side_Result *r,
                                 FILE *list, int level);
double Calc_Compression_Flange_Force(const Joint_Geometry *g, int side, const Side_Result *r,
                                     FILE *list, int level);

// F_Rd in N of component (1..20) in zone (0..2); 0 when it has no value there. print enables
// the group lines of component 5; the result line needs only the list.
double Select_Governing_Flange_Resistance(int component, int zone, const Joint_Geometry *g,
                                          int side, const Side_Result *r, FILE *list, int print);
