// The joint library's variant setting: its calculations, output list and pictures choose
// between variants of their rules and labels by it (0, 1 and above 1 are told apart).
#pragma once

// 1 in this program, never changed at run time; tests may set 0 and 2.
extern int Joint_Library_Mode;

// Test support: back to 1.
void Reset_Joint_Library_Mode(void);
