#include "jointcheck/partial_forces.h"

int Check_Partial_Forces(const Joint_Record *, int, Load_Case_Result *, FILE *, int) {
    return 0;
}
