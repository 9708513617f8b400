// Graphic and plot records carry thousands of "%lf" numbers per drawing, and the C library's
// exact float formatting is most of a drawing's time. Print_Graphic_Record writes the same
// bytes as fprintf for formats of plain %d, %lf, %f, %s and %%, with the numbers formatted
// exactly in integers (below 10^12) or by std::to_chars (the same correct rounding); any other
// format goes to vfprintf unchanged.
#pragma once
#include <cstdio>

// Like fprintf; a null stream writes nothing and returns 0.
int Print_Graphic_Record(FILE *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
