#include "jointcheck/splice_check.h"

int Check_Splice_Plates(const Joint_Record *, int, Load_Case_Result *, FILE *, int) { return 1; }
