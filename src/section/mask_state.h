// State of a cross-section mask before an integration: the validity bits of its state
// word and the update that recomputes what is stale (node local coordinates, strain
// limits, prepared laws, warping scan), the strain-plane forms and their conversions,
// the per-group settings and the engine's process-wide settings.
#pragma once

#include "section/mask.h"

// Process-wide settings.
enum { MASK_MODE_WARPING = 0x10000 };
unsigned Get_Mask_Mode(void);
unsigned Set_Mask_Mode(unsigned word);
// Factors (N, My, Mz, B) applied to every resultant while set; null resets.
void Set_Resultant_Factors(const double *factors);
// out (filled) when factors are set, else null; with a null out the stored factors.
const double *Get_Resultant_Factors(double *out);
int Multiply_Resultants(double *values, const double *factors);
int Apply_Resultant_Factors(double *values);
// While not 1, the lines' own initial strain planes count with eps0 and kappa scaled.
extern double Initial_Strain_Factor;
// Back to a fresh process: mode 0, no resultant factors, Initial_Strain_Factor 1,
// no search state. Test fixtures call it.
void Reset_Mask_Settings(void);

// Update and validity.
int Update_Mask(Cross_Section_Mask *mask, unsigned clear_bits);
int Invalidate_Mask(Cross_Section_Mask *mask, unsigned bits);

// Local system; with bit 1 of flags the inverse is stored.
int Set_Mask_Local_System(Cross_Section_Mask *mask, double y0, double z0, double phi, int flags);
int Set_Mask_Local_System_From(Cross_Section_Mask *mask, const Mask_Local_System *system,
                               int flags);
int Copy_Local_System(const Mask_Local_System *source, Mask_Local_System *target, int flags);

// Law options and preparation.
int Set_Mask_Law_Options(Cross_Section_Mask *mask, const Law_Options *options);
int Get_Mask_Law_Options(const Cross_Section_Mask *mask, Law_Options *out);
int Set_Mask_Hull_Mode(Cross_Section_Mask *mask, int on);
int Build_Mask_Laws(Cross_Section_Mask *mask);
// mode 1: every line loses its compression part, mode 2 its tension part.
int Build_Mask_Laws_Cut(Cross_Section_Mask *mask, int mode);

// Warping planes.
int Set_Group_Warping_Plane(Mask_Group *group, const Group_Warping_Plane *plane);
int Is_Warping_Plane_Active(const Group_Warping_Plane *plane);
double Get_Warping_Strain_At(const Group_Warping_Plane *plane, double y, double z);
int Has_Mask_Warping(const Cross_Section_Mask *mask);

// Group weight and material parameters.
Group_Weight *Get_Group_Weight(Group_Weight *out, const Mask_Group *group);
Group_Weight *Exchange_Group_Weight(Group_Weight *out, Mask_Group *group,
                                    const Group_Weight *weight);
Stress_Strain_Parameters *Get_Group_Material_Parameters(Stress_Strain_Parameters *out,
                                                        const Mask_Group *group);
Stress_Strain_Parameters *
Exchange_Group_Material_Parameters(Stress_Strain_Parameters *out, Mask_Group *group,
                                   const Stress_Strain_Parameters *parameters);

// Plane conversions: 1, or 0 for a null argument.
int Strain_Plane_To_Polar(const Strain_Plane *plane, Polar_Strain_Plane *out);
int Polar_To_Strain_Plane(const Polar_Strain_Plane *polar, Strain_Plane *out);
int Scaled_Strain_Plane_To_Polar(const Strain_Plane *plane, double s, Polar_Strain_Plane *out);
int Add_Polar_Strain_Planes(const Polar_Strain_Plane *a, const Polar_Strain_Plane *b,
                            Polar_Strain_Plane *out);
int Strain_Plane_To_Local(const Strain_Plane *plane, double y0, double z0, double phi,
                          Strain_Plane *out);
