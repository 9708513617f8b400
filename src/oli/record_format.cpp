// Fast path of the record writer: each directive is checked before its argument is taken, and
// nothing is written before the whole format is known to be plain, so a format it does not know
// is handed whole to vfprintf.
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

// The six decimals of units (below 10^6) by pairs.
inline void _Six_Decimals(char *p, unsigned decimals) {
    static const char pairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                                "31323334353637383940414243444546474849505152535455565758596061"
                                "62636465666768697071727374757677787980818283848586878889909192"
                                "93949596979899";
    const unsigned high = decimals / 10000, rest = decimals % 10000;
    memcpy(p, pairs + 2 * high, 2);
    memcpy(p + 2, pairs + 2 * (rest / 100), 2);
    memcpy(p + 4, pairs + 2 * (rest % 100), 2);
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
    _Six_Decimals(p, (unsigned)(units % 1000000));
    p += 6;
    return (size_t)(p - number);
}

// The record is formed in this buffer and written in one piece when it ends or the buffer is
// full. The format is checked as it is walked; before the first bytes leave for the stream,
// the rest of it is checked too, so that a format the fast path does not know is still handed
// whole to vfprintf.
struct Record_Buffer {
    FILE *stream = nullptr;
    char text[512];
    size_t used = 0;
    int total = 0;
    bool checked = false; // the whole format is known to be plain
    // False when the format from rest on is not plain (nothing has been written then).
    bool Flush(const char *rest) {
        if (!checked) {
            if (!_Simple_Format(rest))
                return false;
            checked = true;
        }
        if (used)
            fwrite(text, 1, used, stream);
        total += (int)used;
        used = 0;
        return true;
    }
    // Room for n bytes (at most the buffer's size) at text + used; false as for Flush.
    bool Room(size_t n, const char *rest) {
        return sizeof text - used >= n || Flush(rest);
    }
    bool Put(const char *s, size_t n, const char *rest) {
        while (n > 0) {
            if (used == sizeof text && !Flush(rest))
                return false;
            size_t k = std::min(n, sizeof text - used);
            memcpy(text + used, s, k);
            used += k;
            s += k;
            n -= k;
        }
        return true;
    }
};

} // namespace

int Print_Graphic_Record(FILE *stream, const char *format, ...) {
    if (!stream)
        return 0;
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    Record_Buffer out;
    out.stream = stream;
    char number[400];
    bool plain = true;
    for (const char *f = format; *f; f++) {
        if (*f != '%') {
            // The text up to the next directive, byte by byte: the runs are a few bytes.
            do {
                if (out.used == sizeof out.text && !out.Flush(f)) {
                    plain = false;
                    break;
                }
                out.text[out.used++] = *f++;
            } while (*f && *f != '%');
            if (!plain)
                break;
            f--;
            continue;
        }
        // The directive, checked before its argument is taken: %d, %lf, %f, %s, %%.
        const char *d = f + 1;
        if (*d == 'l')
            d++;
        const char kind = *d;
        if (!(kind == 'f' || kind == 's' || kind == '%' || (kind == 'd' && d == f + 1))) {
            plain = false;
            break;
        }
        f = d;
        const char *rest = d + 1;
        if (kind == '%') {
            plain = out.Put("%", 1, rest);
        } else if (kind == 's') {
            const char *s = va_arg(args, const char *);
            plain = out.Put(s ? s : "(null)", strlen(s ? s : "(null)"), rest);
        } else if (kind == 'd') {
            const int value = va_arg(args, int);
            if ((plain = out.Room(16, rest))) {
                char *at = out.text + out.used;
                out.used += (size_t)(std::to_chars(at, at + 16, value).ptr - at);
            }
        } else {
            const double value = va_arg(args, double);
            if (!(plain = out.Room(48, rest)))
                break;
            if (size_t n = _Fixed_Six(out.text + out.used, value)) {
                out.used += n;
                continue;
            }
            auto res =
                std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 6);
            if (res.ec == std::errc())
                plain = out.Put(number, (size_t)(res.ptr - number), rest);
        }
        if (!plain)
            break;
    }
    va_end(args);
    if (!plain) {
        // Nothing written yet: the C library formats the whole record.
        const int written = vfprintf(stream, format, again);
        va_end(again);
        return written;
    }
    va_end(again);
    out.checked = true; // walked to its end
    out.Flush(nullptr);
    return out.total;
}
