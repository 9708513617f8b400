#include "jointcheck/joint_checks.h"

void Run_Joint_Checks(Joint_Record *, FILE *) {}
