// Forces at the cuts of one joint side for one load combination: the internal forces of the
// load table turned into EN 1993-1-8 signs, moved from the node to the connection planes,
// mapped from the left side onto the right-hand model and completed by equilibrium.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// Forces N, moments Nmm, EN 1993-1-8 signs (N positive in compression, M with tension at top).
struct Cut_Forces {
    double N_d, M_d, V_d;    // this side's beam, perpendicular to its connection plane
    double N_d2, M_d2, V_d2; // the opposite beam
    double N_c, M_c, V_c;    // lower column cut
    double N_c2, M_c2, V_c2; // upper column cut
    double N_vd, M_vd, V_vd; // haunch cut, or end-plate splice in the beam
    double M_b, M_b2;        // beam moments at the cut before the shift to the connection plane
    double alpha_2;          // inclination of the opposite connection plane, radians
};

// The one record the computation fills; callers clear it before and copy it after a call.
extern Cut_Forces Cut_Forces_Result;
void Clear_Cut_Forces(Cut_Forces *forces);
// Back to a fresh process: the record cleared and nothing kept (see Keep_Cut_Forces).
void Reset_Cut_Forces(void);

// Fills Cut_Forces_Result for load case lc and side (0 right, 1 left). Writes its lines only
// with a list: detail 0 the value lines, 1 also angles and headings, 2 the sign definition
// and, with intermediate set, every transformation; sketch adds the distances line.
void Calc_Forces_At_Cut(const Joint_Record *joint, int lc, int side, FILE *list, int detail,
                        int sketch, int intermediate, int variant);

// The forces a silent computation gave for one side and combination, kept for the design
// forces of that side and combination to take instead of computing them again. Keep after the
// call, while the run's memories are on (nothing is kept otherwise); the caller vouches that
// until the take nothing the computation reads changes but the lower column's profile, which the
// key holds with the joint, the combination, the side and the variant. Any computation of forces
// in between ends what was kept, and so does a take, found or not.
void Keep_Cut_Forces(const Joint_Record *joint, int lc, int side, int variant);
// Puts the kept forces into Cut_Forces_Result and returns 1 when they were kept for these
// arguments in this run and the column is as it was; else 0, and the caller computes them.
int Take_Kept_Cut_Forces(const Joint_Record *joint, int lc, int side, int variant);
// Kept forces taken since the start of the process (tests).
unsigned Kept_Cut_Forces_Taken(void);

// Writes the values of f (own beam, second cut, opposite beam, lower and upper column) with
// the design labels, two member ends at most per line; only values above 0.001 appear.
void Write_Cut_Force_Values(FILE *list, const Cut_Forces *f);
