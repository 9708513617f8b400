// Numbers of the programs of the family, as the environment reports the running one
// (CurOb_Application_Number). The shared library words a few texts by the program
// in which it runs.
#pragma once

// This program: typified moment end-plate connections (its product codes, oli/list_library).
constexpr int Typified_Connection_Application_Number = 14;

// The program for end plates with a thermal separation layer.
constexpr int Thermal_Layer_Application_Number = 15;

// The frame-corner program and the two cover-plate splice programs.
constexpr int Frame_Corner_Application_Number = 16;
constexpr int Cover_Plate_Application_Number = 17;
constexpr int Cover_Plate_Single_Application_Number = 18;

// The connection program of the joint library (single connections and general joints).
constexpr int Connection_Program_Application_Number = 19;

// Steel programs with fixed EN 1993 table rows: a member check (rows 0, 1, 4, 5) and two
// programs showing only the persistent and accidental factors (rows 0, 4).
constexpr int Steel_Member_Application_Number = 27;
constexpr int Steel_Column_Base_Application_Number = 28;
constexpr int Steel_Purlin_Application_Number = 29;

// The profile dialog: programs whose type list has 18 entries (the two welded box types), two
// that show the channel and tee types in black, one that shows the angle types in black, and
// the box-girder program with separate top and bottom overhangs.
constexpr int Box_Girder_Application_Number = 20;
constexpr int Profile_Types_18_Application_Numbers[4] = {Box_Girder_Application_Number, 21, 22, 23};
constexpr int Channel_Profile_Application_Numbers[2] = {24, 25};
constexpr int Angle_Profile_Application_Number = 26;

// Timber programs: four joint programs show only the EN 1995 chapter table; the member
// program shows groups 0 to 6 and the torsion factor, the roof program groups 0 to 6.
constexpr int Timber_Joint_Application_Numbers[4] = {30, 31, 32, 33};
constexpr int Timber_Member_Application_Number = 34;
constexpr int Timber_Roof_Application_Number = 35;

// Masonry programs that show the accidental and seismic factors of EN 1996.
constexpr int Masonry_Application_Numbers[2] = {40, 41};

// Concrete programs with a plain EN 1992 mask: two building programs, two bridge programs
// (the building rows off) and two that check buildings and bridges.
constexpr int Concrete_Beam_Application_Number = 50;
constexpr int Concrete_Column_Application_Number = 51;
constexpr int Concrete_Bridge_Application_Number = 52;
constexpr int Concrete_Bridge_Pier_Application_Number = 53;
constexpr int Concrete_Frame_Application_Number = 54;
constexpr int Concrete_Slab_Application_Number = 55;
