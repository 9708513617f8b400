// Number formatting for table cells and labels.
#include "platform/platform_internal.h"
#include "platform/ruvowin.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// formatNumber (value, flags, width, unused, decimals, field): field must hold width + 1
// bytes. The value is rounded to the decimals half away from zero and written with a
// decimal point whatever the locale. Flags:
//   16  (0x10)  a value that is whole after rounding is written without decimals
//   256 (0x100) trailing zeros of the decimals are dropped, and the point with them
//   512 (0x200) no padding: the text stands alone instead of right-aligned in the width
// Other bits are accepted and ignored. A text that would not fit the width fills the
// field with width '*' instead of being cut. Negative zero is written as zero.
char *formatNumber(double value, int flags, int width, int unused, int decimals, char *field) {
    Record_Platform_Call("formatNumber", "%.17g, %d, %d, %d, %d", value, flags, width, unused,
                         decimals);
    if (!field)
        return field;
    if (width < 0)
        width = 0;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    char text[400];
    if (!std::isfinite(value)) {
        snprintf(text, sizeof text, "%s", std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf");
    } else {
        double scale = std::pow(10.0, decimals);
        double rounded = std::round(value * scale) / scale;
        if (!std::isfinite(rounded) || std::fabs(value) >= 1e15)
            rounded = value; // too large to scale: the printf rounding is exact enough there
        if (rounded == 0)
            rounded = 0; // no "-0"
        int places = decimals;
        if ((flags & 0x10) && rounded == std::trunc(rounded))
            places = 0;
        snprintf(text, sizeof text, "%.*f", places, rounded);
        // Some locales write a decimal comma; the lists always hold a point.
        for (char *p = text; *p; p++)
            if (*p == ',')
                *p = '.';
        if ((flags & 0x100) && strchr(text, '.')) {
            size_t n = strlen(text);
            while (text[n - 1] == '0')
                text[--n] = 0;
            if (text[n - 1] == '.')
                text[--n] = 0;
        }
        if (strcmp(text, "-0") == 0)
            strcpy(text, "0");
    }
    int length = (int)strlen(text);
    if (length > width) {
        memset(field, '*', (size_t)width);
        field[width] = 0;
    } else if (flags & 0x200) {
        memcpy(field, text, (size_t)length + 1);
    } else {
        memset(field, ' ', (size_t)(width - length));
        memcpy(field + width - length, text, (size_t)length + 1);
    }
    return field;
}
