// Section values of a profile computed on the thin-walled section model, and the switch
// that makes that computation also give the plastic moduli. Until the model is built
// here the computation leaves the record as it is and reports that it computed nothing.
#pragma once
#include <cstdio>

struct Profile_Record;

// Switch of the plastic moduli: process-wide, 0 at start.
void Set_Plastic_Moduli_Flag(int on);
int Get_Plastic_Moduli_Flag(void);

// Section values of a profile of kind 0 or 1 from the thin-walled model; 0 for kind 2.
// The five model arguments are passed as null by the profile derivation. Non-zero when
// the values were not computed (the record is then unchanged).
int Update_Profile_Section_Values(Profile_Record *rec, void *model1, void *model2, void *model3,
                                  void *model4, void *model5, FILE *out);

// Back to a fresh process: the switch off. Test fixtures call it.
void Reset_Profile_Section_Values(void);
