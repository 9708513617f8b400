// Run mode of the program: whether it recomputes a stored position without a
// window (the refresh mode). Set once from the command line; readers that would
// ask the user show no message box or sheet while it is set.
#pragma once

extern int Refresh_Mode;

// Test support: not in refresh mode, as at program start.
void Reset_Run_Mode(void);
