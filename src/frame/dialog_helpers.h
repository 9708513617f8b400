// Small building blocks of the program's sheets and pages. For now: the value checks that
// number fields run after an edit (passed as the field's change callback); each corrects
// the edited double in place and ignores the int argument and a null pointer.
#pragma once

// A value below 0 becomes 0.
void Clamp_Non_Negative(int value, double *number);
// A value below 1 becomes 1.
void Clamp_At_Least_One(int value, double *number);
// A value below 0 becomes 0, above 1 becomes 1.
void Clamp_To_Unit_Range(int value, double *number);
// A negative value becomes its absolute value.
void Take_Absolute_Value(int value, double *number);
