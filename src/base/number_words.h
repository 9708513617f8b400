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
