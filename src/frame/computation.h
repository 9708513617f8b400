// Computation of a position: writes the frame of the output list (heading, literature,
// the connection's parameters, the column, the load combinations and the user's
// remarks) and keeps the results of the computation in the record.
#pragma once
#include <cstdio>

#include "frame/position.h"
#include "joint/joint_record.h"

// Compute. The list is the open output list, or null to compute without one.
void Calc_Typified_Connection(Typified_Connection *record, FILE *list);

// The joint whose drawing heads the connection's list, as a computation draws it: the
// checks' calculation copy of the joint the connection maps onto, its loads as checked
// (nothing computed, nothing written). Null where it maps onto no joint. Valid until the
// next computation or call.
const Joint_Record *Get_Drawn_Joint(Typified_Connection *record);

// The words with which a list's final result and the results page say that nothing is
// verified because no connection was computed; the record's not_computed_reason says why.
const char *Get_Not_Computed_Verdict(void);

// Test support: the computation's joint record as in a fresh process.
void Reset_Computation(void);
