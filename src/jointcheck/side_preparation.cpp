#include "jointcheck/side_preparation.h"

int Prepare_Side_Load_Cases(Joint_Record *) { return 0; }
