// Web splice of a cover-plate splice: the beam web and the web plates under the web forces,
// and the web bolts in shear and bearing. Called by the splice check with the beam's state.
#pragma once
#include "jointcheck/splice_internal.h"

// Empties the web-bolt tables (fresh-process state).
void Reset_Splice_Web_Tables(void);
