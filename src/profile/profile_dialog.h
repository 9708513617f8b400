// Profile dialog: the input rows of one Profile_Record on a view area (a catalogue profile
// picked in the profile manager or by name, or a parametrised profile of one of the allowed
// types with its dimensions, radii or welds), its steel grade, and the notice that names the
// allowed types when a choice does not fit them.
#pragma once

struct Profile_Record;

enum { PROFILE_DIALOG_SLOTS = 10, PROFILE_DIALOG_TYPES_MAX = 18, PROFILE_NOTICE_SIZE = 200 };

// Set when the type notice was shown; the dialog clears it where a check must report again.
extern int Profile_Notice_Flag;
// The manager-request flag of an instance (the button sets it; the next build runs the
// manager); null outside 0..9.
int *Profile_Manager_Request(int instance);

// types: allowed profile types ended by a negative entry (at most 18 read; 0 allows all).
// options: bit 0 the steel-grade part, bits 1 and 2 passed to it. An instance outside 0..9
// adds nothing. Stores the next free y through y.
void Edit_Profile_Dialog(Profile_Record *profile, int area, int x, int *y, int line_step,
                         int choice_step, int steel_arg, int editable, const int *types,
                         int options, int instance, int full_fields, int name_width, int compact,
                         const char *title);
// 1 when the dialog's form without full_fields would change the parametrised profile: it
// shows one flange (plate, weld) for both and copies it to the other, which here differs.
int Profile_Needs_Full_Fields(const Profile_Record *profile);

// The message box naming the allowed types (kind 1 catalogue, 0 parametrised); sets the
// notice flag.
void Show_Profile_Type_Notice(int n, const int *types, int kind, const char *title);

// Slots uninitialised, notice flag 0, as at program start.
void Reset_Profile_Dialog(void);
