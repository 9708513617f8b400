// Stress-strain lines of the cross-section mask: the record, the named concrete and
// reinforcing-steel lines, the bilinear steel builder, the limit strains of a line and
// the preparation of its piecewise law under the mask's law options.
#pragma once

#include "section/mask.h"

// The largest single-precision value: the open end of a law.
#define MASK_OPEN_STRAIN 3.4028234663852886e38

// Create, copy, delete.
Stress_Strain_Line *New_Stress_Strain_Line(int number, unsigned type_word, const char *name,
                                           const Stress_Strain_Parameters *parameters);
void Delete_Stress_Strain_Line(Stress_Strain_Line *line);
int Set_Stress_Strain_Parameters(Cross_Section_Mask *mask, Stress_Strain_Line *line,
                                 const Stress_Strain_Parameters *parameters);
int Copy_Stress_Strain_Line(Stress_Strain_Line *target, const Stress_Strain_Line *source);
int Set_Stress_Strain_Link(Stress_Strain_Line *line, Stress_Strain_Line *linked, double factor);
// A new line with every field of the source (header and law included); null when
// memory is exhausted.
Stress_Strain_Line *Duplicate_Stress_Strain_Line(const Stress_Strain_Line *line);

// The 25 named lines ("B25", "C30/37", "BSt 500 S", ...); exact name, first match.
Stress_Strain_Line *Find_Named_Stress_Strain_Line(const char *name);

// Bilinear steel: E and strength in N/mm2, limit strain in mm/m (150 when <= 0),
// hardening slope in the unit of E. 0 for a null record.
int Make_Bilinear_Steel_Parameters(double E, double strength, double limit_strain, double hardening,
                                   Stress_Strain_Parameters *out);

// 1 compression-only, 2 two-sided, 0 for a null argument; lower = -|epsu|, upper
// = |epsu| or MASK_OPEN_STRAIN.
int Get_Material_Strain_Range(const Stress_Strain_Line *line, double *lower, double *upper);

// Prepares the law (null options: {0, 0}); 0 for a null line.
int Build_Material_Law(Stress_Strain_Line *line, const Law_Options *options);

// Stress (kN/m2) and tangent modulus of a prepared law at a strain (mm/m): the first
// segment whose upper bound is >= eps applies. 0 (stress and tangent 0) above every
// bound or in an empty segment.
int Evaluate_Material_Law(const Material_Law *law, double eps, double *stress, double *tangent);
