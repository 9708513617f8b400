// Fast path of the record writer: the format is checked before any argument is taken, so a
// format it does not know is handed whole to vfprintf.
#include "oli/record_format.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstring>

namespace {

// Plain directives only: %d, %lf, %f, %s, %%.
bool _Simple_Format(const char *f) {
    for (; *f; f++) {
        if (*f != '%')
            continue;
        f++;
        if (*f == 'l')
            f++;
        if (*f == 'f' || *f == 's' || *f == '%' || (*f == 'd' && f[-1] == '%'))
            continue;
        return false;
    }
    return true;
}

struct Record_Buffer {
    FILE *stream = nullptr;
    char text[512];
    size_t used = 0;
    int total = 0;
    void Flush() {
        if (used)
            fwrite(text, 1, used, stream);
        total += (int)used;
        used = 0;
    }
    void Put(const char *s, size_t n) {
        while (n > 0) {
            if (used == sizeof text)
                Flush();
            size_t k = std::min(n, sizeof text - used);
            memcpy(text + used, s, k);
            used += k;
            s += k;
            n -= k;
        }
    }
};

} // namespace

int Print_Graphic_Record(FILE *stream, const char *format, ...) {
    if (!stream)
        return 0;
    va_list args;
    va_start(args, format);
    if (!_Simple_Format(format)) {
        int written = vfprintf(stream, format, args);
        va_end(args);
        return written;
    }
    Record_Buffer out;
    out.stream = stream;
    char number[400];
    for (const char *f = format; *f; f++) {
        if (*f != '%') {
            const char *end = strchr(f, '%');
            size_t n = end ? (size_t)(end - f) : strlen(f);
            out.Put(f, n);
            f += n - 1;
            continue;
        }
        f++;
        if (*f == 'l')
            f++;
        if (*f == '%') {
            out.Put("%", 1);
        } else if (*f == 's') {
            const char *s = va_arg(args, const char *);
            out.Put(s ? s : "(null)", strlen(s ? s : "(null)"));
        } else if (*f == 'd') {
            auto res = std::to_chars(number, number + sizeof number, va_arg(args, int));
            out.Put(number, (size_t)(res.ptr - number));
        } else {
            auto res = std::to_chars(number, number + sizeof number, va_arg(args, double),
                                     std::chars_format::fixed, 6);
            if (res.ec == std::errc())
                out.Put(number, (size_t)(res.ptr - number));
        }
    }
    va_end(args);
    out.Flush();
    return out.total;
}
