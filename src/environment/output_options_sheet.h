// The print-control sheet "Ausdrucksteuerung" on a position's output options
// (oli/output_options.h) and the editing of their preliminary remarks.
#pragma once

struct Output_Options;

// The sheet: edits the record in place; 0.
int Edit_Output_Options(Output_Options *options);
// Runs the remarks editor when the sheet's remarks button was pressed (1, else 0); always
// breaks over-long remark lines and counts them for the sheet.
int Edit_Output_Remarks(Output_Options *options);
// Test support: the sheet's state as at program start.
void Reset_Output_Options_Sheet(void);
