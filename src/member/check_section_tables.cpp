// The member check's tables of its current check section.
#include "member/check_section_tables.h"

#include <cstddef>
#include <cstring>

Check_Section_Tables Check_Tables;

int Clear_Check_Section_Tables(void) {
    Check_Section_Tables *t = &Check_Tables;
    t->section_kind = t->n_parts = t->n_stations = t->n_points = 0;
    // Every field from the reference angle to the end of the record.
    size_t from = offsetof(Check_Section_Tables, ref_alpha);
    memset((char *)t + from, 0, sizeof *t - from);
    t->cos_alpha = 1;
    return 0;
}

void Reset_Check_Section_Tables(void) {
    memset(&Check_Tables, 0, sizeof Check_Tables);
}
