// Value checks of the number fields.
#include "widgets/dialog_helpers.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/ruvowin.h"
#include "widgets/message.h"
#include "widgets/view_items.h"

void Clamp_Non_Negative(int, double *number) {
    if (number && *number < 0.0)
        *number = 0.0;
}

void Clamp_At_Least_One(int, double *number) {
    if (number && *number < 1.0)
        *number = 1.0;
}

void Clamp_To_Unit_Range(int, double *number) {
    Hold_In_Range(number, 0.0, 1.0);
}

void Hold_In_Range(double *number, double minimum, double maximum) {
    if (!number)
        return;
    if (*number > maximum)
        *number = maximum;
    else if (!(*number >= minimum))
        *number = minimum;
}

int Hold_Typed_Value(double *number, double minimum, double maximum, const char *name,
                     const char *unit, int decimals) {
    if (!number)
        return 0;
    const bool above = *number > maximum;
    const bool below = !above && !(*number >= minimum);
    Hold_In_Range(number, minimum, maximum);
    if (above || below)
        Report_Field_Limit(name, unit, above ? maximum : minimum, decimals, above);
    return above || below;
}

void Report_Field_Limit(const char *name, const char *unit, double limit, int decimals, int above) {
    char number[96];
    snprintf(number, sizeof number, "%.*f%s%s", decimals < 0 ? 0 : decimals, limit,
             unit && *unit ? " " : "", unit ? unit : "");
    Route_Hint_Message(0, "%s darf den Wert %s nicht %s", name ? name : "", number,
                       above ? "überschreiten" : "unterschreiten");
}

void Whole_Value_Format(char *format, int size, int width, int decimals, double value, int room) {
    if (!format || size < 1)
        return;
    char printed[400];
    // With its decimals, or with fewer where the field's room asks for it.
    for (int d = decimals < 0 ? 0 : decimals;; d--) {
        const int needed = snprintf(printed, sizeof printed, "%.*f", d, value);
        if (room <= 0 || needed <= room || !std::isfinite(value)) {
            snprintf(format, (size_t)size, "%%%d.%df", needed > width ? needed : width, d);
            return;
        }
        if (d == 0)
            break;
    }
    // Still too long: its leading digits with an exponent, as many as the room holds.
    int digits = 15;
    while (digits > 1 && snprintf(printed, sizeof printed, "%.*g", digits, value) > room)
        digits--;
    snprintf(format, (size_t)size, "%%%d.%dg", width, digits);
}

void Take_Absolute_Value(int, double *number) {
    if (number && *number < 0.0)
        *number = std::fabs(*number);
}

// ---- Action button ------------------------------------------------------------------------

namespace {

// The flags of the buttons built so far, by number (1-based): the clickable region stores its
// button's number, so that the next build finds the flag it belongs to.
enum { Button_Capacity = 256 };
int *button_flags[Button_Capacity];
int button_count = 0;
int clicked = 0;             // number stored by the last click, 0 none
int *last_created = nullptr; // flag of the button created last

int _Button_Number(int *flag) {
    for (int i = 0; i < button_count; i++)
        if (button_flags[i] == flag)
            return i + 1;
    if (button_count == Button_Capacity) {
        // Full: start over (a pending click on a forgotten button is dropped with it).
        button_count = 0;
        clicked = 0;
    }
    button_flags[button_count++] = flag;
    return button_count;
}

} // namespace

void Add_Action_Button(int area, int x, int y, int *flag, const char *label, int label_as_tooltip) {
    if (!flag)
        return;
    int number = _Button_Number(flag);
    if (clicked != 0 && clicked == number) {
        *flag = 1;
        clicked = 0;
        last_created = nullptr;
    } else {
        last_created = flag;
    }
    Add_Bitmap_to_View_Area(area, "act_but.bmp", x - 20, y - 9, x - 7, y + 4,
                            Nearest_RGB_Color(255, 255, 255));
    int right = x - 7;
    if (label && !label_as_tooltip) {
        Add_Text_to_View_Area(area, x, y, label, 0, BLACK_CI, 0);
        right = x + 6 * (int)std::strlen(label);
    }
    Add_Hot_Spot_to_View_Area(area, x - 20, y - 9, right, y + 4, number, &clicked);
    Set_Last_Hot_Spot_Mode(area, 18);
    if (label)
        Set_Last_Hot_Spot_Tooltip(area, label, 0, BLACK_CI, 0);
}

void Reset_Action_Buttons(void) {
    for (int *&flag : button_flags)
        flag = nullptr;
    button_count = 0;
    clicked = 0;
    last_created = nullptr;
}
