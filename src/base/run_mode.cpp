// Run mode of the program.
#include "base/run_mode.h"

int Refresh_Mode = 0;
