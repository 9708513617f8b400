// The active national annex of a position: the section "ACTIV_NADNAME" at the end
// of the position's input file (and of the transfer file) names the set; reading
// it makes that set active again. Older files carry the set's parameters under
// "ACTIV_NAD_EC2" instead, matched against the old list of sets. Also the
// selection of the active set by name with its fallback to "Deutschland".
#pragma once
#include <cstdio>

// The section of the position's input file.
int Write_Active_NAD_Name(FILE *file);
int Save_Active_NAD_Name(FILE *file, int unused = 0);
int Read_Active_NAD_Name(FILE *file);
// The same for a position's input file; section_written: the file's version always ends
// with the section, so that a file without it has lost it. A lost section, an empty name
// and a name without its «» activate "Deutschland" and say so (material/nad_fallback).
int Read_Position_NAD_Name(FILE *file, int section_written);

// The older section.
int Read_Old_EC2_NAD(FILE *file);
const char *Get_Old_EC2_NAD_Name(void);

// Makes the named set active; "Deutschland" when it does not exist.
int Select_Active_NAD(const char *name);
