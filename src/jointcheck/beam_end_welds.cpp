#include "jointcheck/beam_end_welds.h"

int Check_Beam_End_Welds(const Joint_Record *, int, Load_Case_Result *, const char *, FILE *, int,
                         int) {
    return 0;
}
