// Numbers as whole words.
#include "base/number_words.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Longest word handed to the library: a double's "%lf" runs to 316 characters.
enum { Library_Word_Max = 400 };

inline bool _Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool Parse_Whole_Word(const char *word, size_t length, long long *value) {
    if (!word || length == 0 || length > Library_Word_Max)
        return false;
    const size_t sign = word[0] == '+' || word[0] == '-' ? 1 : 0;
    if (length == sign)
        return false;
    for (size_t i = sign; i < length; i++)
        if (!_Is_Digit(word[i]))
            return false;
    if (length - sign <= 18) { // 18 digits always fit
        long long magnitude = 0;
        for (size_t i = sign; i < length; i++)
            magnitude = magnitude * 10 + (word[i] - '0');
        *value = word[0] == '-' ? -magnitude : magnitude;
        return true;
    }
    char text[Library_Word_Max + 1];
    memcpy(text, word, length);
    text[length] = '\0';
    *value = strtoll(text, nullptr, 10); // beyond long long: its end, as ERANGE gives it
    return true;
}

// A plain decimal (an optional sign, digits with at most one point among them, at least one
// digit, at most 15 of them) is the integer of its digits divided by the power of ten of its
// fraction: two exact doubles and one correctly rounded division, the value strtod gives
// (Clinger's fast path). Every other form goes to strtod.
bool Parse_Decimal_Word(const char *word, size_t length, double *value) {
    // strtod would pass over white space before the number: no part of a word.
    if (!word || length == 0 || length > Library_Word_Max || !(word[0] > ' ' && word[0] < 0x7F))
        return false;
    const bool negative = word[0] == '-';
    size_t i = word[0] == '+' || negative ? 1 : 0;
    unsigned long long integer = 0;
    // The digits before the point, then those after it.
    const size_t first = i;
    for (; i < length && _Is_Digit(word[i]); i++)
        integer = integer * 10 + (unsigned)(word[i] - '0');
    int digits = (int)(i - first), fraction = -1;
    if (i < length && word[i] == '.') {
        const size_t point = ++i;
        for (; i < length && _Is_Digit(word[i]); i++)
            integer = integer * 10 + (unsigned)(word[i] - '0');
        fraction = (int)(i - point);
        digits += fraction;
    }
    if (i == length && digits > 0 && digits <= Exact_Decimal_Digits) {
        const double magnitude =
            (double)integer / Exact_Powers_Of_Ten[fraction > 0 ? fraction : 0];
        *value = negative ? -magnitude : magnitude;
        return true;
    }
    char text[Library_Word_Max + 1];
    memcpy(text, word, length);
    text[length] = '\0';
    char *end = nullptr;
    const double read = strtod(text, &end);
    if (end != text + length || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}
