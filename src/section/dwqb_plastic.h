// Plastic values of the thin-walled section through the cross-section mask: the model
// turned into a mask (one area per line with its outline and a fitted warping plane), the
// plastic limit states about four axes, the mask of the strain iteration with a material of
// the caller, and the array of partial-section group records of the lines.
#pragma once
#include "section/tsg_group.h"

struct Cross_Section_Mask;

// One plastic result record (11 doubles): 0-2 reference point y, z (cm) and axis angle;
// 3 limit value (1e6 x load factor of a unit moment, -1 until a search succeeds); 4, 5 a
// point of the plastic neutral axis (cm); 6 its angle; 7, 8 eps0 and kappa of the limit
// plane; 9 1e6 My/h (the plastic modulus in cm^3); 10 1e8 B/h.
enum { DWQB_PLASTIC_RECORD = 11 };
enum { DWQB_PL_LIMIT = 3, DWQB_PL_W = 9 };
// Mode 0 then mode 1, each about y, z, principal axis 1 and principal axis 2.
struct DWQB_Plastic_Values {
    double record[8][DWQB_PLASTIC_RECORD];
};

// 1 when the mask was there and the four searches ran, else 0 (also for a null record).
int Calc_DWQB_Plastic_Values(DWQB_Plastic_Values *values);
// The plastic moduli about y and z (cm^3) of the first search mode alone, as the full set
// gives them in records 0 and 1; 1 when the mask was there, else 0 with both moduli 0.
// A null W_z spares the search about z.
int Calc_DWQB_Plastic_Moduli(double *W_y, double *W_z);
// Two limit states (modes 0 and 1) about the axis through (y, z) (cm) at the angle; h the
// reference stress (kN/m2). Returns 0; a search that fails leaves its limit value -1.
int Calc_Mask_Plastic_Values_At_Angle(Cross_Section_Mask *mask, double *result1, double *result2,
                                      double h, double y, double z, double angle);

// Strain-iteration mask for (strength, modulus in kN/cm2, limit strain c per mille, hardening
// ratio, extension factor); rebuilt only when a parameter changes by more than 1e-8. Null
// while the extended calculation is off or after a failed build.
Cross_Section_Mask *Get_DWQB_Strain_Iteration_Mask(const double *params);
Cross_Section_Mask *Get_Current_Strain_Iteration_Mask(void);
struct Mask_Group;
Mask_Group *Find_Mask_Group_Of_Line(Cross_Section_Mask *mask, int line_id);

// Group array of the strain iteration: a TSG_Group_List header and its items in one block,
// one item per line with the residual shear spread over the lines. The caller frees it.
int Build_DWQB_TSG_Group_Array(TSG_Group_List **array, int minimum_count);
int Sort_DWQB_TSG_Group_Array(TSG_Group_List *array);
void Free_DWQB_TSG_Group_Array(TSG_Group_List *array);
void Free_DWQB_TSG_Group_Record(TSG_Group *item);
int Init_DWQB_TSG_Group_Record(const struct DWQB_Line *line, TSG_Group *item);
