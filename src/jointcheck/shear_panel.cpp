#include "jointcheck/shear_panel.h"

int Check_Elastic_Shear_Panel(const Joint_Record *, int, Load_Case_Result *, FILE *, int) {
    return 0;
}
