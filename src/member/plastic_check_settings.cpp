// The plastic checks apply while the engine gives full values or follows the outline path,
// and not to flat and round bars.
#include "member/plastic_check_settings.h"

#include "member/check_selection.h"
#include "model/check_records.h"
#include "profile/profile_table.h"
#include "section/dwqb_model.h"
#include "section/dwqb_switches.h"

// Decides whether the two plastic checks apply to a section and, where they do, stores their
// settings and profile key in the check record. Each Init function clears its settings before it
// asks whether the section qualifies, so a section that is turned down keeps zeros and not the
// values of the section before it. The line-section check follows the same rule as the strain
// iteration. The gate opens through either the global switch or the outline-path flag, and it is
// read anew at each call.
static bool Engine_On(void) {
    return DWQB_Full_Values_Switch || (DWQB_Definition.flags & DWQB_DEF_OUTLINE_PATH);
}

int Is_PLO_Applicable(const Check_Section_Descriptor *section, int on,
                      const Check_Name_Record *name) {
    if (!Engine_On() || !section || !name || !on)
        return 0;
    if (section->shape == 99)
        return 1;
    // A catalogue section is judged by the family found from its name; its shape number counts
    // only when it is 99, tested above.
    if (section->catalogue > 0) {
        const int family = Get_Profile_Family(name->name);
        return family != 11 && family != 12;
    }
    return section->shape != 11 && section->shape != 12;
}

int Init_PLO_Check_Settings(const PLO_Settings_Source *source,
                            const Check_Section_Descriptor *section, PLO_Check_Record *check,
                            const Check_Name_Record *name) {
    if (!Engine_On() || !section || !check || !name)
        return 2;
    PLO_Check_Settings *block = Get_PLO_Profile_Dims(nullptr, check);
    *block = PLO_Check_Settings{};
    if (!Is_PLO_Applicable(section, 1, name))
        return 2;
    block->on = 1.0f;
    block->second = 1.0f;
    block->tolerance = source ? (float)source->tolerance : 0.001f;
    block->eps_limit = source ? (float)source->eps_limit : 150.0f;
    block->hardening = source ? (float)source->hardening : 0.001f;
    block->target = source ? (float)source->target : 1.0f;
    // Only the low 20 bits of the source flags survive, so 0x1000000 cannot collide with them.
    Set_PLO_Profile_Key(nullptr, check, ((source ? source->flags : 0) & 0xFFFFF) | 0x1000000);
    return 4;
}

int Is_Line_TSV_Applicable(const Check_Section_Descriptor *section, int on,
                           const Check_Name_Record *name) {
    return Is_PLO_Applicable(section, on, name);
}

int Init_Line_TSV_Check_Settings(const PLO_Settings_Source *source,
                                 const Check_Section_Descriptor *section,
                                 Line_TSV_Check_Record *check, const Check_Name_Record *name) {
    if (!Engine_On() || !section || !check || !name)
        return 2;
    float *block = Get_Line_TSV_Profile_Dims(nullptr, check);
    block[0] = block[1] = 0.0f;
    if (!Is_Line_TSV_Applicable(section, 1, name))
        return 2;
    block[0] = block[1] = 1.0f;
    Set_Line_TSV_Profile_Key(nullptr, check, ((source ? source->flags : 0) & 0xFFFFF) | 0x1000000);
    return 5;
}
