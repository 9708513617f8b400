// The component method for one joint side and one load case: the driver that sets up,
// computes and reports one basic component into the side's result block, the quantities
// several components share (beta_j, sigma_com,Ed, beam class, V_Ed, stiffener test), and the
// choice of components a joint type offers.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"

// Computes and reports basic component n (1..12, 15, 19, 20) of side 0 or 1 into the
// side's block of result. list null: nothing written, the same values stored. Returns 0
// when computed, not applicable or left out with a note; non-zero on a failed check,
// computation or data error.
int Calc_Basic_Components(int n, const Joint_Record *joint, int side, Load_Case_Result *result,
                          FILE *list, int level, int sketch);

// Shared side quantities of component n, stored into the side's block (beta_j,
// sigma_com_Ed_column, sigma_com_Ed_beam, beam_section_class, V_Ed_interaction,
// stiffeners_effective, beam_web_plate_flag) and reported when list is given.
void Prepare_Shared_Side_Quantities(int n, const Joint_Record *joint, int side,
                                    Load_Case_Result *result, FILE *list, int level);
double Calc_Transformation_Parameter(const Joint_Record *joint, int side,
                                     const Load_Case_Result *result, FILE *list, int level);

// 1 when calculation mode 1 chose no component that applies to the side; else 0.
int Select_Basic_Components(const Joint_Record *joint, int side, FILE *list, int level);

// One-line notes of the driver; nothing without a stream. Return the print count.
int Print_Component_Needed_Note(FILE *list, int n);
int Print_Component_Not_Required_Note(FILE *list);

// Memory of the component records' defaults, which no joint value or force enters: on, each is
// made once and reused until the memory is switched again (on or off, it starts empty). For one
// run of the joint checks, in which the catalogue, the partial factors and the materials stay.
// Off at start and after Reset_Component_Defaults_Memory.
void Set_Component_Defaults_Memory(int on);
void Reset_Component_Defaults_Memory(void);

// Draws the explanatory sketch of basic component gk from its filled record, of the
// component's record type (Gk 1 Column_Web_Panel_Shear_Record, 2 Column_Web_Compression_Record,
// 3 Column_Web_Tension_Record, 4 Column_Flange_Bending_Record, 5 End_Plate_Bending_Record,
// 6 Flange_Cleat_Bending_Record, 7 Beam_Flange_Web_Compression_Record, 8
// Beam_Web_Tension_Record, 9 Plate_Tension_Compression_Record, 10 Bolts_Tension_Record, 11
// Bolts_Shear_Record, 12 Plate_Bearing_Record, 15 Thermal_Layer_Record, 19
// Weld_Component_Record, 20 Haunched_Beam_Record), into the list; welded_splice_side: Gk 19 on
// a splice side whose connection is welded.
typedef void (*Component_Sketch_Drawer)(int gk, const void *record, int welded_splice_side,
                                        FILE *list);
// The sketches and their frame lie above the component method: the program registers the
// drawer at start-up (Draw_Component_Sketch of drawing/component_sketch.h). Without one, or
// with null, Calc_Basic_Components draws no sketch.
void Set_Component_Sketch_Drawer(Component_Sketch_Drawer drawer);

// Clears the given beta_j and the values that close a side block.
void Clear_Joint_Side_Extension(Beam_Side_Data *side);
