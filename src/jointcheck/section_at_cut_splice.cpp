#include "jointcheck/section_at_cut_splice.h"

int Check_Section_At_Cut(const Joint_Record *, int, Load_Case_Result *, FILE *, int) { return 1; }
