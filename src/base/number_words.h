// Numbers written as words of text already in memory: a whole word is one number or none.
// The readers that split their text into words themselves (the connection catalogue, the
// line check of the national-annex sets) convert each word here, at a fraction of what
// strtod costs for the plain decimals that nearly every word is.
#pragma once
#include <cstddef>

// A whole number: an optional sign and decimal digits, nothing else. A number beyond
// long long reads as LLONG_MIN or LLONG_MAX, as strtoll gives it. false for any other word.
bool Parse_Whole_Word(const char *word, size_t length, long long *value);

// A decimal number: the whole word is what strtod takes, and finite; the value is strtod's.
// false for any other word (a letter after the number, "nan", "inf", 1e999, an empty word).
bool Parse_Decimal_Word(const char *word, size_t length, double *value);

// Digits whose integer is below 2^53, and so an exact double, whatever they are; the powers
// of ten up to them, exact doubles too. Such a number of digits over a power of ten is one
// correctly rounded division: the value strtod gives (Clinger's fast path).
enum { Exact_Decimal_Digits = 15 };
inline constexpr double Exact_Powers_Of_Ten[Exact_Decimal_Digits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The writers' decimal form only (an optional "-", digits, a point, digits; 15 digits or
// fewer), in place for a reader of many words: the value Parse_Decimal_Word gives, false for
// any other word.
inline bool Parse_Plain_Decimal(const char *word, size_t length, double *value) {
    const char *p = word, *end = word + length;
    const bool negative = p < end && *p == '-';
    p += negative;
    const char *first = p;
    unsigned long long integer = 0;
    while (p < end && (unsigned)(*p - '0') <= 9)
        integer = integer * 10 + (unsigned)(*p++ - '0');
    if (p == first || p == end || *p != '.')
        return false;
    const char *point = ++p;
    while (p < end && (unsigned)(*p - '0') <= 9)
        integer = integer * 10 + (unsigned)(*p++ - '0');
    const long fraction = p - point;
    if (p != end || fraction == 0 || (point - 1 - first) + fraction > Exact_Decimal_Digits)
        return false;
    const double magnitude = (double)integer / Exact_Powers_Of_Ten[fraction];
    *value = negative ? -magnitude : magnitude;
    return true;
}
