/*
 * Holds the joint library's variant setting and restores its start value 1.
 */
#include "joint/joint_library_mode.h"

int Joint_Library_Mode = 1;

void Reset_Joint_Library_Mode(void) {
    Joint_Library_Mode = 1;
}
