#include "jointcheck/side_checks.h"

int Run_Side_Checks(Joint_Record *, int, Load_Case_Result *, int, const char *, FILE *, int, int) {
    return 0;
}
