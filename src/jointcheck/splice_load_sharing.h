// Load sharing of a cover-plate splice: the beam's N, M and V distributed on the upper
// flange, the web and the lower flange by the stiffnesses of the plates or of the profile.
#pragma once
#include "jointcheck/splice_internal.h"
