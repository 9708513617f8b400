// The member check's memory of the section it built last: the stored section
// key, compared by the check-section builder before it rebuilds a section, and
// its invalidation by everything that changes the engine's section.
#pragma once
#include "section/dwqb_model.h"

// First int32 of the stored key while no section is known.
enum { SECTION_KEY_UNKNOWN = 99999 };

// The stored key of the last build.
DWQB_Section_Key *Get_Stored_Section_Key(void);
// Marks the stored key as unknown, so that the next build recomputes.
void Invalidate_Section_Cache(void);
// Counts the changes of the stored key (each invalidation and reset; a build of another
// section invalidates first): while the number stays, the engine holds the section it held.
unsigned Section_Cache_Generation(void);
// Back to the state of a fresh process (key unknown, its data freed); tests call it.
void Reset_Section_Cache(void);
