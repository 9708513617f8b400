// Fast path of the record writer: the format is checked before any argument is taken, so a
// format it does not know is handed whole to vfprintf.
#include "oli/record_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// "%f" of a finite value below 10^12 in magnitude, without the general algorithm: the value is
// M * 2^e with an integer M below 2^53 (its binary fields), so the value in millionths is
// M * 5^6 * 2^(e+6), an integer below 2^67 shifted by e+6 bits, exact in 128 bits. Rounded to
// the nearest millionth, ties to even, as printf rounds the exact binary value. Writes sign (for
// every negative value, also -0.0) and digits into number and returns the length, or 0 out of
// range.
size_t _Fixed_Six(char *number, double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e12))
        return 0;
    unsigned long long units = 0;
    if (magnitude > 0) {
        // The fields of the binary64 value: magnitude = mantissa * 2^(biased - 1075).
        unsigned long long bits;
        static_assert(sizeof bits == sizeof magnitude);
        memcpy(&bits, &magnitude, sizeof bits);
        const int biased = (int)(bits >> 52);
        unsigned long long mantissa = bits & ((1ull << 52) - 1);
        if (biased > 0)
            mantissa |= 1ull << 52;
        const unsigned __int128 scaled = (unsigned __int128)mantissa * 15625u; // 5^6
        // Below 2^40 the shift is to the right, by at least 7 bits.
        const int shift = (biased > 0 ? biased : 1) - 1075 + 6;
        if (shift > -120) {
            const int k = -shift;
            const unsigned __int128 one = 1;
            unsigned __int128 quotient = scaled >> k;
            const unsigned __int128 rest = scaled - (quotient << k);
            const unsigned __int128 half = one << (k - 1);
            if (rest > half || (rest == half && (quotient & 1)))
                quotient++;
            units = (unsigned long long)quotient;
        } // else far below half a millionth: 0
    }
    char *p = number;
    if (std::signbit(value))
        *p++ = '-';
    p = std::to_chars(p, p + 24, units / 1000000).ptr;
    *p++ = '.';
    // The six decimals by pairs.
    static const char pairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                                "31323334353637383940414243444546474849505152535455565758596061"
                                "62636465666768697071727374757677787980818283848586878889909192"
                                "93949596979899";
    unsigned decimals = (unsigned)(units % 1000000);
    for (int i = 4; i >= 0; i -= 2) {
        memcpy(p + i, pairs + 2 * (decimals % 100), 2);
        decimals /= 100;
    }
    p += 6;
    return (size_t)(p - number);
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
    // Room for n bytes (at most the buffer's size) written at the pointer given; the caller
    // adds what it wrote to used.
    char *Room(size_t n) {
        if (sizeof text - used < n)
            Flush();
        return text + used;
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
            // The text up to the next directive, byte by byte: the runs are a few bytes.
            do {
                if (out.used == sizeof out.text)
                    out.Flush();
                out.text[out.used++] = *f++;
            } while (*f && *f != '%');
            f--;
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
            char *at = out.Room(16);
            out.used += (size_t)(std::to_chars(at, at + 16, va_arg(args, int)).ptr - at);
        } else {
            const double value = va_arg(args, double);
            if (size_t n = _Fixed_Six(out.Room(48), value)) {
                out.used += n;
                continue;
            }
            auto res =
                std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 6);
            if (res.ec == std::errc())
                out.Put(number, (size_t)(res.ptr - number));
        }
    }
    va_end(args);
    out.Flush();
    return out.total;
}
