// Run mode of the program.
#include "base/run_mode.h"

int Refresh_Mode = 0;

void Reset_Run_Mode(void) {
    Refresh_Mode = 0;
}
