// Until the member check builds its section from the profile text, the model the engine
// holds is the profile's: recompute it and report its status.
#include "member/check_section_builder.h"
#include "section/dwqb_results.h"

int Build_Check_Section(const char *, const Section_Selection *, const char *, TSV_Check_Record *,
                        int, FILE *, FILE *) {
    return Recalc_DWQB_Section();
}
