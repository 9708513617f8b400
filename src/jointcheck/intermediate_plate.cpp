#include "jointcheck/intermediate_plate.h"

int Check_Local_Loads(const Joint_Record *, Load_Case_Result *, Load_Case_Result *, FILE *, int) {
    return 0;
}
