#include "jointcheck/section_at_cut.h"

int Check_Section_At_Cut(Joint_Record *, int, Load_Case_Result *, FILE *, int) { return 0; }
