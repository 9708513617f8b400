// Calculation model of the joint checks: the two process-wide copies of the caller's joint
// record that every step computes on, the work record of the load combination being computed,
// the summaries array hanging on a copy (one Load_Case_Summary per load combination), and the
// hand-back of the results to the caller.
#pragma once
#include "joint/joint_options.h"
#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// The calculation copy and the second model of a frame corner; reused by every run.
extern Joint_Record Joint_Check_Copy;
extern Joint_Record Joint_Check_Copy_Second;
// The full results of the load combination being computed (or printed in detail).
extern Load_Case_Result Joint_Check_Work;

// Copies source into target (Init_Joint first), then replaces target's results array by a
// zero-filled one of target's load count (raised to 1) and resets its result fields.
// Returns the new array. A failed allocation ends the program.
Load_Case_Summary *Copy_Joint_Record_For_Checks(const Joint_Record *source, Joint_Record *target);

// Frees record's results arrays, raises a load count below 1 to 1, allocates a zero-filled
// summaries array (and, for a beam splice, the splice areas beside it) and resets the result
// fields as the copy does. Returns the summaries.
Load_Case_Summary *Renew_Load_Case_Results(Joint_Record *record);
// governing_case -1; the flags, counts, U_gov and the stiffness minima 0.
void Reset_Joint_Result_Fields(Joint_Record *record);
// Frees record's results arrays (null-safe) and sets the pointers to null.
void Free_Load_Case_Results(Joint_Record *record);
// The two splice areas of load case lc beside the summaries, or null (not a beam splice).
Splice_Result *Splice_Results_Of(const Joint_Record *record, int lc);

// Copies the governing values into caller and hands copy's results arrays over to it: the
// caller's own arrays are freed, the copy's pointers set to null (each array is held once). A
// copy without a summaries array leaves the caller's. REQUIRES: caller's load count is the copy's.
void Hand_Back_Joint_Results(Joint_Record *copy, Joint_Record *caller);

// Role names of the option words the joint checks read.
void Set_Joint_Component_Method(Joint_Record *joint, int on);
int Joint_Elastic_Tension_Zone(const Joint_Record *joint); // tension rows from the elastic zone
// Offset of the right beam's system line below the left one's in a cover-plate splice (mm).
double Get_Splice_Offset(const Joint_Geometry *g);

// Frees the results arrays and load tables of the two copies and clears the work record: a
// fresh-process state.
void Reset_Calc_Model(void);
