// A process-wide copy of the material factors of the active EN 1992 block in the
// design-situation order of the family's concrete design code, and the design
// compressive strength of concrete from it.
#pragma once

#include "material/concrete_grades.h"
#include "material/nad_en1992.h"

// Situation index: 0 persistent and transient, 1 accidental, 2 earthquake,
// 3 fatigue, 4 accidental again.
struct EC2_Material_Factor_Cache {
    int variant;
    double gamma_c[5];
    double gamma_s[5];
    double gamma_c_sls, gamma_s_sls;
    double alpha_cc;
    double alpha_lct;
};

// Refreshing from the active set.
EC2_Parameters *Cache_EC2_Material_Factors(void);
// Refreshes the concrete factor cache from the active national annex; the
// block it was filled from.
EC2_Parameters *Refresh_EC2_Factor_Cache(void);
const EC2_Material_Factor_Cache *Get_EC2_Material_Factor_Cache(void);

// Cached values (no refresh; 0 for an index outside 0 to 4).
double Get_Cached_Gamma_C(int index);
double Get_Cached_Gamma_S(int index);

// f x alpha_cc / gamma_c[index] after a refresh, in the unit of f.
double Calc_Design_Concrete_Strength(double f, int index);

// Reinforcing steel named after its ductility class: 0 "B500A", 1 "B500B"; any
// other class leaves the record untouched.
void Init_Ductility_Class_Steel(Reinforcing_Steel *record, int ductility_class);
