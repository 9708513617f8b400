// Temporary: console routing until the message router lands.
#include <cstdarg>
#include <cstdio>

#include "widgets/message.h"

__attribute__((weak)) void Route_Message(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vprintf(format, ap);
    va_end(ap);
    putchar('\n');
}
