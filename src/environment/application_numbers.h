// Numbers of the programs of the family, as the environment reports the running one
// (CurOb_Application_Number). The shared library words a few texts by the program
// in which it runs.
#pragma once

// The program for end plates with a thermal separation layer.
constexpr int Thermal_Layer_Application_Number = 15;
