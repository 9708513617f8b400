// Inside the print-control sheet: its page state and the checks of its fields.
#pragma once

struct Number_Field_Edit;
struct Output_Options;

// The sheet's state between its events: the remarks button's flag, the choice of the
// detailed load combination (0 none, 1 governing, 2 numbered) and its number, the counted
// remark lines and where the user left the sheet.
struct Output_Sheet_State {
    int remarks_requested;
    int combination_choice;
    double combination_number;
    int remark_lines;
    int centre_x, centre_y;
};
extern Output_Sheet_State Output_Sheet;

// Number-field check of the tolerance: 0 to 10 per cent.
void _Tolerance_Field_Changed(const Number_Field_Edit *edit);

// The record's combination_detail into the page state and back.
void _Take_Combination_Detail(const Output_Options *options);
void _Store_Combination_Detail(Output_Options *options);

// Builds the sheet's page into the view area.
void _Build_Output_Options_Page(int slot, Output_Options *options);
