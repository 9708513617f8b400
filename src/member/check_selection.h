// Member-check section of a profile: the section selection the member check hands over and
// the small records the section checks read of it. The builder itself is in
// member/check_section_build.h.
#pragma once
#include <cstdint>
#include <cstdio>

struct TSV_Check_Record;

// Fields of the member check's section selection read by the section checks.
struct Section_Selection {
    int32_t grade_id;    // material grade id; its low 16 bits are used
    int32_t source_code; // > 0 catalogue profile: what Lookup_Profile_Values returned
    int32_t type;        // parametric type 1..14; 99 no section; < 0 given by values
};

// What the section checks read of the member check's section: for now its catalogue flag
// and shape code.
struct Check_Section_Descriptor {
    int32_t catalogue; // > 0 catalogue profile
    int32_t shape;     // parametric shape code; 99 a section given by its values
};
// The profile name behind a leading 32-bit field.
struct Check_Name_Record {
    int32_t lead;
    char name[40];
};
