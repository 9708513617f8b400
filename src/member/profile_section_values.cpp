// Section values of a profile on the thin-walled model: stand-in until the model is
// built. The derivation keeps, for every value this computation would give, what the
// record holds: the catalogue's values for a catalogue profile, 0 for a parametrised one.
#include "member/profile_section_values.h"

#include "profile/profile_record.h"

static int Plastic_Moduli_Flag = 0;

void Set_Plastic_Moduli_Flag(int on) {
    Plastic_Moduli_Flag = on;
}

int Get_Plastic_Moduli_Flag(void) {
    return Plastic_Moduli_Flag;
}

void Reset_Profile_Section_Values(void) {
    Plastic_Moduli_Flag = 0;
}

int Update_Profile_Section_Values(Profile_Record *rec, void *, void *, void *, void *, void *,
                                  FILE *) {
    if (!rec)
        return 1;
    if (rec->kind == PROFILE_KIND_INERT)
        return 0;
    return 1;
}
