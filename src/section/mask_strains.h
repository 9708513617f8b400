// Strain extremes and utilisation of a strain plane on the cross-section mask, and the
// ultimate strain states: the one-parameter family (t from 0, uniform compression, to 33,
// uniform tension) of planes on the strain limit for each direction.
#pragma once

#include "section/mask.h"
#include "section/mask_integrate.h"

// {theta, min type 1, max type 1, min type 2, max type 2, and the u of each}.
struct Strain_Extremes {
    double v[9];
};
// {most negative ratio, largest positive ratio, utilisation (= the second)}.
struct Strain_Utilisation {
    double negative, positive, utilisation;
};
struct Ultimate_Strain_State {
    double angle; // direction of the strain gradient (rad)
    double t;     // 0 .. 33
};

int Calc_Mask_Strain_Extremes(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                              Strain_Extremes *out);
int Calc_Mask_Strain_Utilisation(Cross_Section_Mask *mask, const Polar_Strain_Plane *plane,
                                 Strain_Utilisation *out);

int Calc_Ultimate_State_Plane(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                              Polar_Strain_Plane *out);
int Calc_Ultimate_State_Resultants(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                                   double steel_factor, Mask_Resultants *out);
int Calc_Ultimate_State_Extremes(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                                 Strain_Extremes *out);
// fibres = {angle, e1, e2}: strain e1 at fibre A, e2 at fibre B. flags 2: fibre A of the
// type-2 material; 0x10: fibre B of the type-1 material.
int Calc_Plane_From_Fibre_Strains(Cross_Section_Mask *mask, const double *fibres, int flags,
                                  Polar_Strain_Plane *out);
// out = {0, dt/d eps0, dt/d kappa, 0}; h <= 0 means 1e-4.
int Calc_Ultimate_State_Sensitivity(Cross_Section_Mask *mask, const Ultimate_Strain_State *state,
                                    double h, double *out);
