// Process-wide switches of the section computation.
#include "section/dwqb_switches.h"

int DWQB_Full_Values_Switch = 0;
int DWQB_Flag0_Values_Switch = 0;

void Reset_DWQB_Switches(void) {
    DWQB_Full_Values_Switch = 0;
    DWQB_Flag0_Values_Switch = 0;
}
