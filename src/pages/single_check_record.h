// Single-check record of the joint library: one bolted (riveted, pinned) connection, one weld
// connection and two equivalent T-stubs (tension, compression) under one set of partial
// factors and one common material, with their switches and print options; its text form,
// the linking of the sub-records to it and the combined report of the switched-on checks.
#pragma once
#include <cstdio>

#include "component/tstub.h"
#include "component/tstub_compression.h"
#include "fastener/bolted_connection.h"
#include "fastener/weld_connection.h"
#include "material/partial_factors.h"
#include "material/steel_material.h"
#include "oli/output_options.h"

enum { SINGLE_CHECK_RECORD_VERSION = 0 };

struct Single_Check_Record {
    Partial_Factors factors;
    int material_given; // 1: the plates of the connections take the common material
    Steel_Material material;
    int kept;  // stored and read only
    int loads; // 1: the parts are checked under their design loads
    int bolted_on;
    Bolted_Connection bolted;
    int weld_on;
    Weld_Connection weld;
    int tstub_on;
    Tstub tstub;
    int compression_on;
    Tstub_Compression compression;
    double U_max; // set by Run_Single_Checks; -1.0 when a check could not be computed
    Output_Options options;
};

// Record operations. Init and Read expect a record whose remarks are null or owned.
int Init_Single_Check_Record(Single_Check_Record *r);
void Free_Single_Check_Record(Single_Check_Record *r);
int Write_Single_Check_Record(FILE *file, const Single_Check_Record *r);
// A negative version gives the new record of a first run (loads on, example values).
int Read_Single_Check_Record(FILE *file, Single_Check_Record *r);

// Links of the sub-records to the record (factors, material and loads flags).
void Link_Connection_Sheet_Data(Single_Check_Record *r);
void Link_Weld_Connection_Subrecord(Single_Check_Record *r);

// Computes every switched-on check; with a list also writes the report. Returns the last
// computed check's result (1 failed or not computable), 0 when no check is switched on.
int Run_Single_Checks(Single_Check_Record *r, FILE *list);

// The result part: maximum, one line per check that could not be computed (failed[0..3] in
// the order bolted, weld, T-stub, compression) and the verdict.
void Write_Single_Check_Result(const Single_Check_Record *r, FILE *list, const int failed[4]);

// The factor mask of Print_Partial_Factors for a bolted connection.
unsigned Bolted_Connection_Factor_Mask(const Bolted_Connection *c);
