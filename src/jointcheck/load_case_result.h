// Result of the joint checks for one load combination, as far as the joint model reads it:
// the governing utilisation. The joint checks own an array of them, one per combination.
#pragma once

struct Load_Case_Result {
    double governing_utilisation; // largest utilisation of the combination; 0 not computed
};
