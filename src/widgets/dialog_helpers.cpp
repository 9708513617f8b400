// Value checks of the number fields.
#include "widgets/dialog_helpers.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/small_services.h"
#include "platform/ruvowin.h"
#include "widgets/message.h"
#include "widgets/view_internal.h"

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

namespace {

// A hint on one field in a box titled with the field's name, the line as the router writes a
// hint ("HINWEIS: <text>."): a box without a title would leave the user guessing which of the
// page's fields it speaks of once it covers them.
void _Field_Hint(const char *name, const char *text) {
    if (!Are_Messages_Enabled())
        return;
    char line[sizeof "HINWEIS: ." + MESSAGE_TEXT_LENGTH];
    snprintf(line, sizeof line, "HINWEIS: %s.", text);
    Init_Message();
    Set_Message_Title(name ? name : "");
    Fill_Message(line);
    Draw_Message();
}

// A number and its unit, as Readable_Number writes the number.
void _Number_With_Unit(char *text, int size, double value, int decimals, const char *unit) {
    char number[80];
    Readable_Number(number, sizeof number, value, decimals);
    snprintf(text, (size_t)size, "%s%s%s", number, unit && *unit ? " " : "", unit ? unit : "");
}

// A typed text the field's edit refused: what it was, and the value the field keeps.
void _Report_Refused_Text(const char *name, const char *unit, const char *typed, double kept,
                          int decimals) {
    char value[120], text[MESSAGE_TEXT_LENGTH + 1];
    _Number_With_Unit(value, sizeof value, kept, decimals, unit);
    if (*typed)
        snprintf(text, sizeof text, "\"%s\" ist keine Zahl; %s beh\x84lt den Wert %s", typed,
                 name ? name : "", value);
    else
        snprintf(text, sizeof text, "Das Feld ist leer; %s beh\x84lt den Wert %s", name ? name : "",
                 value);
    _Field_Hint(name, text);
}

} // namespace

int Hold_Typed_Value(double *number, double minimum, double maximum, const char *name,
                     const char *unit, int decimals, const char *refused) {
    if (!number)
        return 0;
    if (refused) {
        Hold_In_Range(number, minimum, maximum);
        _Report_Refused_Text(name, unit, refused, *number, decimals);
        return 1;
    }
    const bool above = *number > maximum;
    const bool below = !above && !(*number >= minimum);
    Hold_In_Range(number, minimum, maximum);
    if (above || below)
        Report_Field_Limit(name, unit, above ? maximum : minimum, decimals, above);
    return above || below;
}

void Report_Field_Limit(const char *name, const char *unit, double limit, int decimals, int above) {
    char number[120], text[MESSAGE_TEXT_LENGTH + 1];
    _Number_With_Unit(number, sizeof number, limit, decimals < 0 ? 0 : decimals, unit);
    snprintf(text, sizeof text, "%s darf den Wert %s nicht %s", name ? name : "", number,
             above ? "überschreiten" : "unterschreiten");
    _Field_Hint(name, text);
}

void Readable_Number(char *text, int size, double value, int decimals) {
    if (!text || size < 1)
        return;
    char printed[400];
    if (!std::isfinite(value)) {
        snprintf(text, (size_t)size, "%g", value);
        return;
    }
    // The first count of decimals that reads back as the value.
    int d = decimals < 0 ? 0 : decimals;
    for (; d < 6; d++) {
        snprintf(printed, sizeof printed, "%.*f", d, value);
        if (std::fabs(strtod(printed, nullptr) - value) <= 1e-9 * std::fmax(1.0, std::fabs(value)))
            break;
    }
    snprintf(printed, sizeof printed, "%.*f", d, value);
    const char *digits = printed + (printed[0] == '-');
    const char *point = strchr(digits, '.');
    const int whole = point ? (int)(point - digits) : (int)strlen(digits);
    std::string grouped(printed, (size_t)(digits - printed));
    for (int i = 0; i < whole; i++) {
        // Four digits read at a glance; from five on, the thousands are set apart.
        if (i > 0 && whole > 4 && (whole - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    grouped += digits + whole;
    snprintf(text, (size_t)size, "%s", grouped.c_str());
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
    const int needed = snprintf(printed, sizeof printed, "%.*g", digits, value);
    snprintf(format, (size_t)size, "%%%d.%dg", needed > width ? needed : width, digits);
}

void Fit_Number_Field_To_Value(const double *number, int width, int decimals, int room) {
    if (!number)
        return;
    for (int slot = 0; slot < VIEW_AREA_SLOTS; slot++) {
        Scrollable_View_Area *area = _View_Area_Slot(slot);
        for (View_Item *item = area ? area->first : nullptr; item; item = item->next) {
            if (item->kind != KIND_NUMBER || item->number != number)
                continue;
            char format[32];
            Whole_Value_Format(format, sizeof format, width, decimals, *number, room);
            Mem_Free(__FILE__, __LINE__, "view item", item->text);
            item->text = (char *)Require_Block(Mem_Strdup(__FILE__, __LINE__, "view item", format));
            // The characters the field draws, as when it was made with this format.
            char printed[400];
            item->aux = snprintf(printed, sizeof printed, format, 0.0);
            snprintf(printed, sizeof printed, format, *number);
            const int right = item->x + Get_Text_Pixel_Width_In_Font(printed, item->font) + 10;
            if (right > area->content_width)
                area->content_width = right;
        }
    }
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
