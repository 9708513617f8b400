// Value checks of the number fields.
#include "frame/dialog_helpers.h"

#include <cmath>

// Range checks that leave a value already in range untouched; a NaN fails each comparison and also
// stays.
void Clamp_Non_Negative(int, double *number) {
    if (number && *number < 0.0)
        *number = 0.0;
}

void Clamp_At_Least_One(int, double *number) {
    if (number && *number < 1.0)
        *number = 1.0;
}

void Clamp_To_Unit_Range(int, double *number) {
    if (!number)
        return;
    if (*number < 0.0)
        *number = 0.0;
    else if (*number > 1.0)
        *number = 1.0;
}

// Keeps the magnitude, unlike Clamp_Non_Negative: -2.5 becomes 2.5, not 0.
void Take_Absolute_Value(int, double *number) {
    if (number && *number < 0.0)
        *number = std::fabs(*number);
}
