// Fast path of the record writer: each directive is checked before its argument is taken, and
// nothing is written before the whole format is known to be plain, so a format it does not know
// is handed whole to vfprintf.
#include "oli/record_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "oli/graphic_value.h"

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

const char DIGIT_PAIRS[] = "00010203040506070809101112131415161718192021222324252627282930"
                          "31323334353637383940414243444546474849505152535455565758596061"
                          "62636465666768697071727374757677787980818283848586878889909192"
                          "93949596979899";

// The six decimals of units (below 10^6) by pairs: 429497 / 2^32 is 10^-4 closely enough
// that the high word of decimals * 429497 is decimals / 10^4 and each further * 100 of the
// low word brings the next pair up (checked for every value below 10^6).
inline void _Six_Decimals(char *p, unsigned decimals) {
    unsigned long long y = (unsigned long long)decimals * 429497u;
    memcpy(p, DIGIT_PAIRS + 2 * (y >> 32), 2);
    y = (unsigned long long)(unsigned)y * 100u;
    memcpy(p + 2, DIGIT_PAIRS + 2 * (y >> 32), 2);
    y = (unsigned long long)(unsigned)y * 100u;
    memcpy(p + 4, DIGIT_PAIRS + 2 * (y >> 32), 2);
}

// The decimal digits of a whole number; the end.
inline char *_Whole_Digits(char *p, unsigned long long whole) {
    if (whole < 10) {
        *p = (char)('0' + whole);
        return p + 1;
    }
    if (whole < 100) {
        memcpy(p, DIGIT_PAIRS + 2 * whole, 2);
        return p + 2;
    }
    if (whole < 10000) {
        const unsigned high = (unsigned)whole / 100, low = (unsigned)whole % 100;
        if (high < 10)
            *p++ = (char)('0' + high);
        else {
            memcpy(p, DIGIT_PAIRS + 2 * high, 2);
            p += 2;
        }
        memcpy(p, DIGIT_PAIRS + 2 * low, 2);
        return p + 2;
    }
    return std::to_chars(p, p + 24, whole).ptr;
}

// The millionths of a finite value below 10^12 in magnitude as "%f" rounds it, without the
// general algorithm: the value is M * 2^e with an integer M below 2^53 (its binary fields), so
// the value in millionths is M * 5^6 * 2^(e+6), an integer below 2^67 shifted by e+6 bits,
// exact in 128 bits. Rounded to the nearest millionth, ties to even, as printf rounds the exact
// binary value. False out of range.
__attribute__((always_inline)) inline bool _Millionths(double value,
                                                       unsigned long long *millionths) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e12))
        return false;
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
        // Below 10^12 < 2^40 the shift is to the right, by k >= 7 bits.
        const int k = 1075 - 6 - (biased > 0 ? biased : 1);
        if (k < 64) {
            // From 2^-17 on: the quotient (below 2^60) and the rest in 64-bit words.
            const unsigned long long low = (unsigned long long)scaled;
            const unsigned long long high = (unsigned long long)(scaled >> 64);
            unsigned long long quotient = (low >> k) | (high << (64 - k));
            const unsigned long long rest = low & ((1ull << k) - 1);
            const unsigned long long half = 1ull << (k - 1);
            if (rest > half || (rest == half && (quotient & 1)))
                quotient++;
            units = quotient;
        } else if (k < 120) {
            const unsigned __int128 one = 1;
            unsigned __int128 quotient = scaled >> k;
            const unsigned __int128 rest = scaled - (quotient << k);
            const unsigned __int128 half = one << (k - 1);
            if (rest > half || (rest == half && (quotient & 1)))
                quotient++;
            units = (unsigned long long)quotient;
        } // else far below half a millionth: 0
    }
    *millionths = units;
    return true;
}

// "%f" of a finite value below 10^12 in magnitude (see _Millionths). Writes sign (for every
// negative value, also -0.0) and digits into number and returns the length, or 0 out of range.
size_t _Fixed_Six(char *number, double value) {
    unsigned long long units = 0;
    if (!_Millionths(value, &units))
        return 0;
    char *p = number;
    if (std::signbit(value))
        *p++ = '-';
    p = _Whole_Digits(p, units / 1000000);
    *p++ = '.';
    _Six_Decimals(p, (unsigned)(units % 1000000));
    p += 6;
    return (size_t)(p - number);
}

/*
 * A drawing names the same points again and again: each line of an outline or an arc ends
 * where the next one starts, dimension dots come twice where dimensions meet, and the plot
 * repeats the list's points. The texts formatted last are kept by their bits (the text depends
 * on nothing else here); one memory per thread.
 */
struct Kept_Number {
    unsigned long long bits;
    char text[23];
    unsigned char length; // 0: empty
};
static_assert(sizeof(Kept_Number) == 32);

// The slot of a value's text.
inline Kept_Number &_Kept_Slot(unsigned long long bits) {
    static thread_local Kept_Number kept[256];
    return kept[(bits ^ (bits >> 29) ^ (bits >> 47)) & 255];
}

// A text not kept: formatted as _Fixed_Six (and, with room for it, by the general algorithm
// where that gives up) and kept in its slot. Apart from the look-up, which stays a leaf.
__attribute__((noinline)) size_t _Fixed_Six_Anew(char *number, double value, Kept_Number &k,
                                                 bool general) {
    size_t n = _Fixed_Six(number, value);
    if (n > 0 && n <= sizeof k.text) {
        memcpy(&k.bits, &value, sizeof k.bits);
        k.length = (unsigned char)n;
        memcpy(k.text, number, n);
    } else if (n == 0 && general) {
        auto res =
            std::to_chars(number, number + GRAPHIC_NUMBER_ROOM, value, std::chars_format::fixed, 6);
        n = res.ec == std::errc() ? (size_t)(res.ptr - number) : 0;
    }
    return n;
}

// As _Fixed_Six, with 24 bytes free at number; with general, GRAPHIC_NUMBER_ROOM bytes free
// and every value formatted.
inline size_t _Kept_Fixed_Six(char *number, double value, bool general = false) {
    unsigned long long bits;
    memcpy(&bits, &value, sizeof bits);
    Kept_Number &k = _Kept_Slot(bits);
    if (k.bits == bits && k.length > 0) {
        memcpy(number, k.text, sizeof k.text);
        return k.length;
    }
    return _Fixed_Six_Anew(number, value, k, general);
}

} // namespace

void Write_Graphic_Bytes(FILE *stream, const char *bytes, size_t n) {
    if (Graphic_Value_Sink *sink = Graphic_Values_Of(stream)) {
        Put_Graphic_Value_Bytes(sink, bytes, n);
        return;
    }
    Put_Stream_Bytes(stream, bytes, n);
}

size_t Format_Graphic_Number(char *text, double value) {
    return _Kept_Fixed_Six(text, value, true);
}

// The printed millionths N make the decimal N / 10^6, which strtod rounds to the double
// nearest to it; below 2^53 both N and 10^6 are doubles exactly, and their quotient is rounded
// to the same double. Beyond that, and for values that are not finite, the text itself is read.
double Graphic_Number_As_Read_Exactly(double value) {
    unsigned long long units = 0;
    if (_Millionths(value, &units) && units < (1ull << 53)) {
        const double read = (double)units / 1e6;
        return std::signbit(value) ? -read : read;
    }
    char text[GRAPHIC_NUMBER_ROOM];
    const size_t n = Format_Graphic_Number(text, value);
    double read = 0;
    std::from_chars(text, text + n, read);
    return read;
}

Graphic_Record_Text &Graphic_Record_Text::Text(const char *s, size_t n) {
    if (!stream_) {
        if (values_)
            Put_Graphic_Value_Bytes(values_, s, n);
        return *this;
    }
    while (n > 0) {
        if (used_ == sizeof text_)
            Spill();
        const size_t k = std::min(n, sizeof text_ - used_);
        memcpy(text_ + used_, s, k);
        used_ += k;
        s += k;
        n -= k;
    }
    return *this;
}

Graphic_Record_Text &Graphic_Record_Text::Spilled_Number(double value) {
    if (!stream_) {
        if (values_)
            Put_Graphic_Value_Number(values_, value);
        return *this;
    }
    if (sizeof text_ - used_ < GRAPHIC_NUMBER_ROOM)
        Spill();
    used_ += Format_Graphic_Number(text_ + used_, value);
    return *this;
}

size_t Format_Graphic_Integer(char *text, int value) {
    char *p = text;
    unsigned long long magnitude = (unsigned long long)(long long)value;
    if (value < 0) {
        *p++ = '-';
        magnitude = 0ull - magnitude;
    }
    return (size_t)(_Whole_Digits(p, magnitude) - text);
}

Graphic_Record_Text &Graphic_Record_Text::Spilled_Integer(int value) {
    if (!stream_) {
        if (values_)
            Put_Graphic_Value_Integer(values_, value);
        return *this;
    }
    if (sizeof text_ - used_ < 16)
        Spill();
    used_ += Format_Graphic_Integer(text_ + used_, value);
    return *this;
}

namespace {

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
            Put_Stream_Bytes(stream, text, used);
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

int Put_Graphic_Value_Format(Graphic_Value_Sink *sink, const char *format, va_list args) {
    if (Graphic_Value_Line_Start(sink)) {
        va_list words;
        va_copy(words, args);
        const bool handed = Put_Graphic_Value_Format_Words(sink, format, words);
        va_end(words);
        if (handed)
            return 0;
    }
    if (!_Simple_Format(format)) {
        va_list again;
        va_copy(again, args);
        char text[512];
        const int n = vsnprintf(text, sizeof text, format, args);
        if (n >= (int)sizeof text) {
            std::string whole((size_t)n + 1, 0);
            vsnprintf(whole.data(), whole.size(), format, again);
            Put_Graphic_Value_Bytes(sink, whole.data(), (size_t)n);
        } else if (n > 0) {
            Put_Graphic_Value_Bytes(sink, text, (size_t)n);
        }
        va_end(again);
        return n;
    }
    const char *run = format;
    for (const char *f = format; *f; f++) {
        if (*f != '%')
            continue;
        Put_Graphic_Value_Bytes(sink, run, (size_t)(f - run));
        const char *d = f + 1;
        if (*d == 'l')
            d++;
        if (*d == '%') {
            Put_Graphic_Value_Bytes(sink, "%", 1);
        } else if (*d == 's') {
            const char *s = va_arg(args, const char *);
            Put_Graphic_Value_Bytes(sink, s ? s : "(null)", strlen(s ? s : "(null)"));
        } else if (*d == 'd') {
            Put_Graphic_Value_Integer(sink, va_arg(args, int));
        } else {
            Put_Graphic_Value_Number(sink, va_arg(args, double));
        }
        f = d;
        run = d + 1;
    }
    Put_Graphic_Value_Bytes(sink, run, strlen(run));
    return 0;
}

int Print_Graphic_Record(FILE *stream, const char *format, ...) {
    if (!stream)
        return 0;
    va_list args, again;
    va_start(args, format);
    if (Graphic_Value_Sink *sink = Graphic_Values_Of(stream)) {
        const int n = Put_Graphic_Value_Format(sink, format, args);
        va_end(args);
        return n;
    }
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
            if ((plain = out.Room(16, rest)))
                out.used += Format_Graphic_Integer(out.text + out.used, value);
        } else {
            const double value = va_arg(args, double);
            if (!(plain = out.Room(48, rest)))
                break;
            if (size_t n = _Kept_Fixed_Six(out.text + out.used, value)) {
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
