// What every basic component of the joint shares: the component numbers and names
// ("Gk" in the output list) and the two failure lines of the equivalent T-stub; the range
// test of small dimensions and the running positions of bolt rows, which the joint's data
// check uses too, lie in joint/component_rules.h.
#pragma once
#include <cstdio>

#include "joint/component_rules.h"

// Name of component number: the short form when short_form is non-zero. The text lives
// in one static buffer that the next call overwrites.
const char *Get_Component_Name(int number, int short_form);

// The failure lines of the equivalent T-stub; nothing without a list.
void Report_Tstub_Length_Failure(FILE *list);
void Report_Tstub_Resistance_Failure(FILE *list);

// The factor line ending every input print, e.g. names {"M0", "M2"}.
void Print_Component_Factors(FILE *list, int count, const char *const *names, const double *values,
                             int standard_factors);
