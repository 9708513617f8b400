// Internal operations of the computation of a position, open to its tests.
#pragma once
#include <cstdio>

#include "frame/position.h"
#include "joint/joint_record.h"

// The frame of the list: heading, literature, notes, parameters, remarks. computed: the
// connection as the joint computes with it (Get_Computed_Connection), null when nothing is
// computed (the stored values are printed then).
void _Print_List_Frame(FILE *list, Typified_Connection *record,
                       const Catalogue_Entry *computed = nullptr);
// The joint checks' results into the record: the final resistances and stiffness (kNm, kN,
// MNm/rad) when the joint verified no load cases, else the governing values and one result
// per combination; the failure flag in both cases.
void _Take_Joint_Results(Typified_Connection *record, const Joint_Record *joint);
// "Endergebnis" of a resistances-only computation.
void _Write_Final_Result(FILE *list, const Typified_Connection *record);
// The computation's joint record as the last call left it.
const Joint_Record *_Get_Computation_Joint(void);
