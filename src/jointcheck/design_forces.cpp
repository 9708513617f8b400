#include "jointcheck/design_forces.h"

int Calc_Design_Forces(Joint_Record *, Load_Case_Result *, int, int, FILE *, int, int, int, int) {
    return 0;
}
