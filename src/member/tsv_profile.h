// Partial-internal-forces check of a profile in the member check: the plate model of a
// catalogue profile or a parametrised shape kept in the member check's record, and the
// method of the section engine (section/tsv.h) run on it.
#pragma once
#include "section/tsv.h"

struct Section_Selection;
struct TSV_Check_Record;
// Plate model of the profile into the record and its shape factors: 3 with a model, 2 when
// the method does not apply or the look-up fails. Options: 1 orientation, 2 equivalent
// plates.
int Calc_TSV_Resistance(int tag, const Section_Selection *selection, TSV_Check_Record *check,
                        const char *text, int options);
int Check_TSV_Resistance(int tag, const Section_Selection *selection, TSV_Check_Record *check,
                         const char *text);
int Check_TSV_Resistance_With_Options(int tag, const Section_Selection *selection,
                                      TSV_Check_Record *check, const char *text, int options);
// The method on the record's model with the engine's current section values, which must
// belong to the same profile.
int Calc_TSV_I_Section(const TSV_Forces *forces, const TSV_Material *material,
                       const Section_Selection *selection, TSV_Check_Record *check,
                       const char *text, TSV_Result *result);
int Is_TSV_Applicable(const Section_Selection *selection, const TSV_Check_Record *check,
                      const char *text, int options);
int Is_TSV_Applicable_Plain(const Section_Selection *selection, const TSV_Check_Record *check,
                            const char *text);
