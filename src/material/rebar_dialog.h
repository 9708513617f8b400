// The bar-area dialog: the user adds up the areas of a number of bars of each standard
// diameter from 6 to 28 mm; the rows and the sum are shown in cm².
#pragma once

// The summed area in m² (each row rounded to six decimals), or -1 when the user cancels.
// The counts and the dialog's position are kept for the next call.
double Edit_Bar_Area(void);

// Test support: counts 0 and the dialog in the middle of the screen, as at program start.
void Reset_Bar_Area_Dialog(void);
