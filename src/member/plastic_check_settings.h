// Whether the plastic checks of the section engine, by strain iteration (section/plo.h) and
// by partial internal forces of line sections (section/line_tsv.h), apply to the member
// check's section, and their settings stored in the member check's records.
#pragma once
#include <cstdint>

struct Check_Section_Descriptor;
struct Check_Name_Record;
struct PLO_Check_Record;
struct Line_TSV_Check_Record;

int Is_PLO_Applicable(const Check_Section_Descriptor *section, int on,
                      const Check_Name_Record *name);
struct PLO_Settings_Source {
    int32_t flags;
    double tolerance, eps_limit, hardening, target;
};
// 4 with the settings stored, 2 when the check does not apply.
int Init_PLO_Check_Settings(const PLO_Settings_Source *source,
                            const Check_Section_Descriptor *section, PLO_Check_Record *check,
                            const Check_Name_Record *name);
int Is_Line_TSV_Applicable(const Check_Section_Descriptor *section, int on,
                           const Check_Name_Record *name);
// 5 with the settings stored, 2 when the check does not apply.
int Init_Line_TSV_Check_Settings(const PLO_Settings_Source *source,
                                 const Check_Section_Descriptor *section,
                                 Line_TSV_Check_Record *check, const Check_Name_Record *name);
