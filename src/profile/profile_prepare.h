// Profile derivation: tests the dimensions of a profile's type, corrects what it can,
// sets the fields the type does not use, computes the section values and prepares the
// steel for the governing plate thickness.
#pragma once
#include <cstdio>

#include "profile/profile_record.h"

// Derive: 0 when the record is usable, 1 on an error. Notices and errors go into out
// (may be null), errors also into a message box when show is set; prefix (null for
// none) is put in front of each message. A missing record, kind 2 and type 0 give 0.
int Prepare_Profile(Profile_Record *rec, FILE *out, int show, const char *prefix);
