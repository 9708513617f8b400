// Shared parts of the single-connection pages: the height of the preview drawn last, the
// maximum-utilisation line and the change function of the joint coefficient.
#pragma once

// Pixel height of the preview a single-connection page drew last; 0 when nothing was drawn.
extern int Single_Check_Preview_Height;

// "maximale Ausnutzung" at label_x, "U      =" at symbol_x with "max" in the small font at
// max_x, and U_max read-only in "%6.3f" at value_x; "XXXXXX" when it does not fit.
void Add_Max_Utilisation_Line(int slot, int label_x, int symbol_x, int max_x, int value_x, int y,
                              double *U_max);

// The red two lines of a preview whose input the check rejects ("Fehler in den Eingabedaten",
// "siehe Druckliste" 30 px into the box); the preview height becomes 60.
void Draw_Preview_Input_Error(int x1, int y1);

// beta_j below 0.01 becomes 2/3.
void Clamp_Joint_Coefficient(int value, double *number);

// Preview height 0, as at program start.
void Reset_Single_Check_Pages(void);
