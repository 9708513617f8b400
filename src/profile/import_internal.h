// Private links between the import modules: the geometry caches forget a section that
// the list frees or refills. Not for use outside src/profile/.
#pragma once

struct Imported_Section;

// Drops every geometry cache that names the section.
void _Drop_Import_Geometry(const Imported_Section *section);
