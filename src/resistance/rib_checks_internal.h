// Internal operations of the rib and head-plate checks, shared with their tests.
#pragma once

// 1 when a triangular rib whose stiffener check ended with result and utilisation U acts:
// the check ran (result 0) and U stays within the rounding tolerance of 1.001.
int _Rib_Check_Acts(int result, double U);

// Values the rib checks have taken from a run's memory since the process started (tests).
unsigned _Rib_Memory_Hits(void);
