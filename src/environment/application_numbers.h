// Numbers of the programs of the family, as the environment reports the running one
// (CurOb_Application_Number). The shared library words a few texts by the program
// in which it runs.
#pragma once

// The program for end plates with a thermal separation layer.
constexpr int Thermal_Layer_Application_Number = 15;

// The frame-corner program and the two cover-plate splice programs.
constexpr int Frame_Corner_Application_Number = 16;
constexpr int Cover_Plate_Application_Number = 17;
constexpr int Cover_Plate_Single_Application_Number = 18;

// The connection program of the joint library (single connections and general joints).
constexpr int Connection_Program_Application_Number = 19;
