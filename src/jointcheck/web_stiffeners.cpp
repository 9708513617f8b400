#include "jointcheck/web_stiffeners.h"

int Check_Web_Stiffeners(const Joint_Record *, int, Load_Case_Result *, int, FILE *, int) {
    return 0;
}
