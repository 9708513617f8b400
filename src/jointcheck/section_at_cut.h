// Cross-section resistance of the members at the cut of one joint side for one load case:
// lower and upper column, the beam at the connection and the plain beam at a haunch's end,
// each through the member-section check, stored in the side's block and folded into U.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// side 0 right, 1 left. Returns 0 when every loaded section could be verified, else 1 (the
// side's U and the load case's U_max then -1.0). A detail level above 2 acts as 2.
// The cover-plate splice's form takes a Splice_Beam (section_at_cut_splice.h).
int Check_Section_At_Cut(Joint_Record *joint, int side, Load_Case_Result *result, FILE *list,
                         int detail);

// While it lives, the member check keeps the set-up of the section it checked last for the next
// combination of the run (under the run's result-memory switch: on the refresh road, for one
// run of the joint checks); off again at its end, so that no other check finds it.
class Section_Setup_Window {
  public:
    Section_Setup_Window();
    ~Section_Setup_Window();
    Section_Setup_Window(const Section_Setup_Window &) = delete;
    Section_Setup_Window &operator=(const Section_Setup_Window &) = delete;
};
