// Plate and partial-factor pages of the joint library: the dimension rows of a plate with
// its optional material rows, the label width they use, and the block of partial safety
// factors a check needs, switched between the national annex's values and the user's own.
#pragma once

struct Steel_Plate;
struct Partial_Factors;

// Option flags of the plate rows; the material flags of the steel-grade page pass through.
enum { PLATE_PAGE_MATERIAL = 0x01, PLATE_PAGE_L = 0x10, PLATE_PAGE_B = 0x20, PLATE_PAGE_T = 0x40 };

// Label modes: 0 words (110 px), 1 short words (80 px), 2 symbols only (30 px).
extern int Plate_Label_Mode;
extern int Plate_Label_Width;
// Any other mode counts as 0. Returns the width.
int Set_Plate_Label_Mode(int mode);

// Adds the requested rows from (x, *y); stores the next free y through y and returns it.
int Edit_Plate_Page(Steel_Plate *plate, int slot, int x, int *y, int step, int gap, int spare,
                    int editable, int colour, int flags, const char *subscript);

// Factor flags choose the rows (0: all but gamma_M5). Label style 0 short and narrow, above 0
// long with leaders, below 0 short and wide. Stores the next free y and returns the pointer.
int *Edit_Partial_Factors_Page(Partial_Factors *factors, int slot, int x, int *y, int step,
                               int spare_1, int spare_2, int editable, unsigned flags, int style);

// Mode 0, as at program start.
void Reset_Plate_Pages(void);
