// The list's texts carry numbers by the thousand ("%.2lf", "%6.1f", "%.6g", "%d"), and the C
// library's exact float formatting was most of a full-form list's time. Format_List_Text gives
// the same bytes and the same return value as snprintf, with the numbers rounded exactly by
// integer arithmetic (std::to_chars beyond its range), for the conversions d i u x X c s f F e
// E g G and %%, the flags '-', '+', ' ' and '0', width and precision (digits or '*') and the
// lengths hh h l ll z. A format with anything else is handed whole to vsnprintf.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>

// Like vsnprintf and snprintf: writes at most size - 1 bytes and a terminator (nothing when size
// is 0) and returns the length the whole text has, or -1 on a bad format.
int Format_List_Text_V(char *text, size_t size, const char *format, va_list args);
int Format_List_Text(char *text, size_t size, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// Like fprintf: the text formatted so and written as one block; its length, or -1.
int Print_List_Text(FILE *list, const char *format, ...) __attribute__((format(printf, 2, 3)));
// "%.6g" of a length of the list's layout records, the same bytes and return value as
// snprintf; the lengths formatted last are kept (they repeat in every format record).
int Format_List_Length_Text(char *text, size_t size, double cm);
