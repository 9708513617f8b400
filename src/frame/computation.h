// Computation of a position: writes the frame of the output list (heading, literature,
// the connection's parameters, the column, the load combinations and the user's
// remarks) and keeps the results of the computation in the record.
#pragma once
#include <cstdio>

#include "frame/position.h"

// Compute. The list is the open output list, or null to compute without one.
void Calc_Typified_Connection(Typified_Connection *record, FILE *list);

// Test support: the computation's joint record as in a fresh process.
void Reset_Computation(void);
