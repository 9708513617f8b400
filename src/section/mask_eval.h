// Evaluations of a reinforced-concrete-like section on the cross-section mask: the stress
// and tangent of a law at one strain, the steel factor that reaches a required safety
// factor, the five evaluation modes with their report and the command entry over a current
// mask, and a builder of a test mask (concrete polygon with point reinforcement).
#pragma once

#include "section/mask.h"
#include "section/mask_limit.h"

// Stress of a line at a strain on a private copy of its law (default law options): 1, or 0
// when the law cannot be prepared. Stress and tangent of a prepared law times the factor.
int Calc_Line_Stress(const Stress_Strain_Line *line, double strain, double *stress);
int Calc_Law_Stress_Tangent(const Material_Law *law, double factor, double strain, double *stress,
                            double *tangent);

// Required safety factor: x when x > 0, else from the steel strain of the plane.
int Get_Strain_Dependent_Safety_Factor(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                                       double x, double *gamma, Strain_Extremes *extremes);
enum {
    REINFORCEMENT_FOUND = 0,
    REINFORCEMENT_LOWER_END = 1,
    REINFORCEMENT_NOT_REACHED = 2,
    REINFORCEMENT_SEARCH_FAILED = 0x1000,
};
struct Reinforcement_Factor_Result {
    Mask_Limit_Result limit;
    double factor;
    int outcome;
};
// range = {x_lo, x_hi, b, gamma_req}. 1 when the outcome is 0.
int Find_Mask_Reinforcement_Factor(Cross_Section_Mask *mask, const double *forces,
                                   const double *range, const Mask_Search_Options *options,
                                   Reinforcement_Factor_Result *result);

// Report of the modes (535 doubles).
enum {
    MASK_REPORT_SIZE = 535,
    MASK_REPORT_POINTS = 256,
    MASK_REPORT_STRESS = 22,
    MASK_REPORT_STRAIN = 278,
};
int Eval_Mask_Strains(Cross_Section_Mask *mask, const double *input, int options, double *report);
int Eval_Mask_Forces(Cross_Section_Mask *mask, double *forces, double *report);
int Eval_Mask_Limit_State(Cross_Section_Mask *mask, double *forces, double *report);
int Eval_Mask_Reinforcement_Estimate(Cross_Section_Mask *mask, const double *forces,
                                     const double *design, const double *reference, double *report);
int Eval_Mask_Reinforcement(Cross_Section_Mask *mask, const double *forces, const double *design,
                            double *report);
int Eval_Mask_Lever_Arm(Cross_Section_Mask *mask, const double *input, int options, double *report);
int Fill_Mask_Point_Values(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                           double *report);
int Find_Mask_Extreme_Fibres(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                             double *report);

// Concrete polygon (n > 2 nodes) with m bars; null lines: "B25" and "BSt 500 SA".
Cross_Section_Mask *Build_Concrete_Test_Mask(int number, int n, const double *y, const double *z,
                                             int m, const double *y_s, const double *z_s,
                                             const double *a_s, const Stress_Strain_Line *concrete,
                                             const Stress_Strain_Line *steel);
Stress_Strain_Line *Find_Named_Mask_Material(const char *name);

// Command entry over the current mask (not owned). Run_Mask_Command: 1 when the command ran,
// 0 with the report cleared when it failed, is unknown or no mask is current.
int Set_Current_Mask(Cross_Section_Mask *mask, int convention, int replace);
int Release_Current_Mask(void);
int Run_Mask_Command(int command, const double *input, double *report);
// Back to a fresh process: no current mask. Test fixtures call it.
void Reset_Mask_Command(void);
