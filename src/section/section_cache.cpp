// The member check's stored section key.
#include "section/section_cache.h"

#include <cstring>

// Holds one process-wide section key and a counter of its changes; invalidating overwrites only
// the key's first entry and keeps its data, whereas a reset frees the data before zeroing the
// record.
static DWQB_Section_Key stored_key = {SECTION_KEY_UNKNOWN, {}, 0, 0, nullptr};
static unsigned generation = 0;

DWQB_Section_Key *Get_Stored_Section_Key(void) {
    return &stored_key;
}

void Invalidate_Section_Cache(void) {
    stored_key.first = SECTION_KEY_UNKNOWN;
    generation++;
}

unsigned Section_Cache_Generation(void) {
    return generation;
}

void Reset_Section_Cache(void) {
    Free_DWQB_Section_Key(&stored_key);
    memset(&stored_key, 0, sizeof stored_key);
    stored_key.first = SECTION_KEY_UNKNOWN;
    generation++;
}
