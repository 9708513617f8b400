// Flange check of a cover-plate splice for one beam and load case: the net-section stresses
// of the beam, the shares of the flange force on the plates, the beam flange, the plates in
// tension or compression and the flange bolts in shear and bearing.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// Most bolts of one flange (both halves); of one flange half: SPLICE_FLANGE_HALF_MAX_BOLTS.
enum { SPLICE_FLANGE_MAX_BOLTS = 100 };

// Elastic stresses of a beam's (side: 0 left, 1 right) net section under N and M: result[0]
// web ends, [1] upper flange, [2] lower flange (N/mm2, tension positive), written in all
// cases. use_web_plates: 1 the section of the two web plates. Returns 0, or 1 when the
// stresses cannot be determined.
int Calc_Splice_Net_Section(const Joint_Geometry *geometry, int side, double result[3], double N,
                            double M, int use_web_plates, FILE *list, int detail, int notes);

// Checks the upper (flange 1) or lower (flange 3) flange of a beam (0 left, 1 right) with the
// stresses of Calc_Splice_Net_Section; raises the flange's utilisations in the beam's splice
// area. Returns 1 when an input check or a component failed, else 0.
int Calc_Splice_Flange_Forces(const Joint_Geometry *geometry, const double stresses[3],
                              Load_Case_Result *result, double gamma_M0, double gamma_M2,
                              double gamma_M3, int beam, int flange, FILE *list, int detail,
                              int sketches, int input_note, int point_section);

// Empties the flange bolt tables (fresh-process state).
void Reset_Splice_Flange_Tables(void);
