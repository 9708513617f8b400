// Output options: the print control of a position (which parts the output list holds, how
// detailed the results are, the drawing scale, the tolerance of the final result and the
// user's preliminary remarks) and its text form in the position's input file (version 7).
// The sheet that edits it is environment/output_options_sheet.h; the remarks' print at the
// head of the list is environment/user_remarks.h.
#pragma once
#include <cstdio>

// Switches are 0 or 1. The record owns its remarks.
struct Output_Options {
    int print_graphics; // drawings; the list head reserves 16 cm instead of 6 cm
    int print_additional_info;
    int print_safety_factors;
    int print_input_parameters;
    int print_annex_parameters;
    int print_regulations;
    int print_design_values;
    int print_intermediate_results;
    int print_sketches;
    int result_detail;      // 0 minimal, 1 standard, 2 detailed, 3 tabular, 4 governing combination
    int combination_detail; // with tabular results: 1 governing, 0 none, -n combination n
    int suppress_numbering; // no section numbers in the list
    int extra_switch;       // stored and copied only
    double graphics_scale;  // drawing scale 1 : n
    double result_tolerance; // per cent, 0 to 10
    char *remarks;           // owned text, or null
};

// The version the writer writes; the reader accepts 0 to it.
const int output_options_version = 7;
// The largest drawing scale n of 1 : n and the largest combination number printed in detail
// that the reader takes; the sheet's fields hold their values to them.
const double output_options_graphics_scale_max = 10000.0;
const int output_options_combination_max = 10000;

// Defaults and copy. REQUIRES: the record's remarks are null or owned by it.
void Init_Output_Options(Output_Options *options);
void Copy_Output_Options(const Output_Options *source, Output_Options *target);

// Text form in the input file: 0, or 1 on a failed write or a bad or newer record.
int Write_Output_Options(FILE *file, const Output_Options *options);
int Read_Output_Options(FILE *file, Output_Options *options);
// The same, with why it failed in reason (may be null): the field, its text as written and its
// range; the stream stands on the field's line. remarks_at (may be null) gets where the
// remarks begin in the file (ftell, on the line of their length), -1 when none were read: they
// run over lines, and a damage inside them shows only where they end.
struct Read_Reason;
int Read_Output_Options_Reporting(FILE *file, Output_Options *options, Read_Reason *reason,
                                  long *remarks_at);
