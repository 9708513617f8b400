// Fast path of the list's text formatting. A format with a directive this writer does not know
// goes whole to vsnprintf, with the arguments from their start again; a value that is not
// finite, or any number this writer cannot round exactly in the current rounding mode, goes
// alone to snprintf with its directive rebuilt. Everything else follows the
// C standard's rules for the directive: the sign, then zeros (flag '0') or the blanks of the
// width before or after (flag '-'); an integer's precision is its least number of digits.
#include "oli/text_format.h"

#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

enum Length { LENGTH_NONE, LENGTH_HH, LENGTH_H, LENGTH_L, LENGTH_LL, LENGTH_Z };

struct Directive {
    bool left = false, plus = false, space = false, zero = false;
    bool width_star = false, precision_star = false;
    int width = 0;
    int precision = -1; // -1: none given
    Length length = LENGTH_NONE;
    char conversion = 0;
};

// Reads the directive after a '%' from *f (left on its conversion); false for one this writer
// does not take.
bool _Parse_Directive(const char *&f, Directive *d) {
    for (;; f++) {
        if (*f == '-')
            d->left = true;
        else if (*f == '+')
            d->plus = true;
        else if (*f == ' ')
            d->space = true;
        else if (*f == '0')
            d->zero = true;
        else
            break;
    }
    if (*f == '*') {
        d->width_star = true;
        f++;
    } else {
        for (; *f >= '0' && *f <= '9'; f++) {
            if (d->width > 100000)
                return false;
            d->width = d->width * 10 + (*f - '0');
        }
    }
    if (*f == '.') {
        f++;
        d->precision = 0;
        if (*f == '*') {
            d->precision_star = true;
            f++;
        } else {
            for (; *f >= '0' && *f <= '9'; f++) {
                if (d->precision > 100000)
                    return false;
                d->precision = d->precision * 10 + (*f - '0');
            }
        }
    }
    if (f[0] == 'h' && f[1] == 'h') {
        d->length = LENGTH_HH;
        f += 2;
    } else if (f[0] == 'l' && f[1] == 'l') {
        d->length = LENGTH_LL;
        f += 2;
    } else if (*f == 'h') {
        d->length = LENGTH_H;
        f++;
    } else if (*f == 'l') {
        d->length = LENGTH_L;
        f++;
    } else if (*f == 'z') {
        d->length = LENGTH_Z;
        f++;
    }
    d->conversion = *f;
    switch (*f) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
        return true;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        // "%lf" is "%f"; no other length goes with a double here.
        return d->length == LENGTH_NONE || d->length == LENGTH_L;
    case 'c':
    case 's':
        return d->length == LENGTH_NONE && !d->zero;
    case '%':
        return true;
    default:
        return false;
    }
}

// The text as snprintf fills its buffer: everything counted, what fits kept.
struct Text_Out {
    char *text;
    size_t capacity; // bytes that may hold characters (size - 1)
    size_t count = 0;
    void Put(const char *s, size_t n) {
        if (count < capacity) {
            size_t k = capacity - count < n ? capacity - count : n;
            if (k == 1)
                text[count] = *s;
            else if (k)
                memcpy(text + count, s, k);
        }
        count += n;
    }
    void Repeat(char c, size_t n) {
        if (count < capacity) {
            size_t k = capacity - count < n ? capacity - count : n;
            for (size_t i = 0; i < k; i++) // pads are a few blanks
                text[count + i] = c;
        }
        count += n;
    }
};

// The sign, the zeros and the body within the width: blanks before (or after, flag '-'), or
// zeros after the sign when zero_pads.
void _Put_Field(Text_Out *out, const Directive &d, bool zero_pads, const char *sign,
                size_t sign_length, size_t zeros, const char *body, size_t body_length) {
    size_t length = sign_length + zeros + body_length;
    size_t pad = (size_t)d.width > length ? (size_t)d.width - length : 0;
    if (pad == 0 && sign_length == 0 && zeros == 0) {
        out->Put(body, body_length);
        return;
    }
    if (d.left)
        zero_pads = false;
    if (!d.left && !zero_pads)
        out->Repeat(' ', pad);
    out->Put(sign, sign_length);
    if (zero_pads)
        out->Repeat('0', pad);
    out->Repeat('0', zeros);
    out->Put(body, body_length);
    if (d.left)
        out->Repeat(' ', pad);
}

void _Put_Integer(Text_Out *out, const Directive &d, bool negative, unsigned long long magnitude) {
    char digits[32];
    const int base = d.conversion == 'x' || d.conversion == 'X' ? 16 : 10;
    size_t n = 0;
    if (!(d.precision == 0 && magnitude == 0)) {
        n = (size_t)(std::to_chars(digits, digits + sizeof digits, magnitude, base).ptr - digits);
        if (d.conversion == 'X')
            for (size_t i = 0; i < n; i++)
                if (digits[i] >= 'a')
                    digits[i] = (char)(digits[i] - 'a' + 'A');
    }
    const bool is_signed = d.conversion == 'd' || d.conversion == 'i';
    const char *sign = negative                  ? "-"
                       : is_signed && d.plus     ? "+"
                       : is_signed && d.space    ? " "
                                                 : "";
    size_t zeros = d.precision > 0 && (size_t)d.precision > n ? (size_t)d.precision - n : 0;
    _Put_Field(out, d, d.zero && d.precision < 0, sign, strlen(sign), zeros, digits, n);
}

// A value that is not finite, or a number too long for the buffer: the C library writes it.
void _Put_Double_By_Library(Text_Out *out, const Directive &d, double value) {
    std::string format = "%";
    if (d.left)
        format += '-';
    if (d.plus)
        format += '+';
    if (d.space)
        format += ' ';
    if (d.zero)
        format += '0';
    format += std::to_string(d.width);
    if (d.precision >= 0) {
        format += '.';
        format += std::to_string(d.precision);
    }
    format += d.conversion;
    int n = snprintf(nullptr, 0, format.c_str(), value);
    if (n <= 0)
        return;
    std::string text((size_t)n + 1, '\0');
    snprintf(text.data(), text.size(), format.c_str(), value);
    out->Put(text.data(), (size_t)n);
}

// Whether the rounding mode is to nearest, read as the C library's printf reads it (on x86 the
// x87 control word, as its fegetround does, without the call).
bool _Rounding_To_Nearest(void) {
#if defined(__x86_64__) || defined(__i386__)
    unsigned short control;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    return (control & 0xc00) == 0;
#else
    return std::fegetround() == FE_TONEAREST;
#endif
}

// Powers of ten that fit 64 bits.
const unsigned long long power_of_ten[20] = {1ull,
                                             10ull,
                                             100ull,
                                             1000ull,
                                             10000ull,
                                             100000ull,
                                             1000000ull,
                                             10000000ull,
                                             100000000ull,
                                             1000000000ull,
                                             10000000000ull,
                                             100000000000ull,
                                             1000000000000ull,
                                             10000000000000ull,
                                             100000000000000ull,
                                             1000000000000000ull,
                                             10000000000000000ull,
                                             100000000000000000ull,
                                             1000000000000000000ull,
                                             10000000000000000000ull};

/*
 * The decimal rounding of printf without its general algorithm. A double is m * 2^e exactly
 * (m below 2^53), so m * 10^j * 2^e, j at most 19, is a quotient of two integers below 2^128:
 * rounding that quotient to an integer, ties to the even one, is what printf does with the
 * exact binary value in the rounding mode to nearest. Any other mode keeps the older ways.
 */
struct Binary_Value {
    unsigned long long m; // below 2^53; 0 for zero
    int e;
};

Binary_Value _Binary(double value) {
    const unsigned long long bits = std::bit_cast<unsigned long long>(value);
    const int biased = (int)((bits >> 52) & 0x7ff);
    const unsigned long long fraction = bits & ((1ull << 52) - 1);
    if (biased == 0)
        return {fraction, -1074};
    return {fraction | (1ull << 52), biased - 1075};
}

// The integer nearest to |value| * 10^j (ties to even) for j in -19..19; false when the
// integer reaches 2^64 or the quotient would not fit 128 bits.
bool _Scaled_Round(Binary_Value v, int j, unsigned long long *result) {
    using u128 = unsigned __int128;
    if (j < -19 || j > 19)
        return false;
    if (v.m == 0) {
        *result = 0;
        return true;
    }
    u128 quotient;
    if (j >= 0) {
        u128 numerator = (u128)v.m * power_of_ten[j]; // below 2^117
        if (v.e >= 0) {
            if (v.e > 10)
                return false;
            quotient = numerator << v.e;
        } else {
            const int s = -v.e;
            if (s >= 128) {
                *result = 0; // below a half
                return true;
            }
            quotient = numerator >> s;
            const u128 rest = numerator - (quotient << s);
            const u128 half = (u128)1 << (s - 1);
            if (rest > half || (rest == half && (quotient & 1)))
                quotient++;
        }
    } else {
        u128 numerator = v.m, denominator = power_of_ten[-j];
        if (v.e > 60 || v.e < -60)
            return false;
        if (v.e >= 0)
            numerator <<= v.e; // below 2^113
        else
            denominator <<= -v.e; // below 2^124
        quotient = numerator / denominator;
        const u128 twice_rest = 2 * (numerator - quotient * denominator);
        if (twice_rest > denominator || (twice_rest == denominator && (quotient & 1)))
            quotient++;
    }
    if (quotient >> 64)
        return false;
    *result = (unsigned long long)quotient;
    return true;
}

// |value| * 10^decimals rounded to an integer as printf rounds, decimals at most 19; false when
// out of this path's range.
bool _Fixed_Units(double value, int decimals, unsigned long long *units) {
    if (decimals > 19)
        return false;
    if (_Rounding_To_Nearest())
        return _Scaled_Round(_Binary(value), decimals, units);
    // Another rounding mode: with at most four decimals the value times 10^decimals is exact
    // in the 64-bit mantissa of long double (10^4 = 2^4 * 625 adds 10 bits to the double's
    // 53), so rounding it to an integer in the current mode rounds as printf does. The signed
    // value is rounded: upwards is towards zero for a negative one.
    static_assert(std::numeric_limits<long double>::digits >= 64);
    if (decimals > 4 || !(std::fabs(value) < 1e14))
        return false;
    static const long double scale[5] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};
    *units = (unsigned long long)std::fabs(std::nearbyintl((long double)value * scale[decimals]));
    return true;
}

// The digits of units as a fixed number with the given decimals (at least one digit before
// the point), written backwards to end; their start.
char *_Fixed_Body(char *end, unsigned long long units, int decimals) {
    char *p = end;
    for (int i = 0; i < decimals; i++) {
        *--p = (char)('0' + units % 10);
        units /= 10;
    }
    if (decimals > 0)
        *--p = '.';
    do {
        *--p = (char)('0' + units % 10);
        units /= 10;
    } while (units);
    return p;
}

// A nonzero value rounded to `digits` (1..17) significant digits: units in
// [10^(digits-1), 10^digits) and the decimal exponent of its first digit; false when out of
// this path's range.
bool _Significant(double value, int digits, unsigned long long *units, int *exponent) {
    const Binary_Value v = _Binary(value);
    const int binary_exponent = v.e + 63 - __builtin_clzll(v.m); // floor(log2 |value|)
    // floor(binary_exponent * log10(2)) or one below; the tries correct it.
    int k = (binary_exponent * 78913) >> 18;
    for (int tries = 0; tries < 4; tries++) {
        unsigned long long n;
        if (!_Scaled_Round(v, digits - 1 - k, &n))
            return false;
        if (n >= power_of_ten[digits])
            k++;
        else if (n < power_of_ten[digits - 1])
            k--;
        else {
            *units = n;
            *exponent = k;
            return true;
        }
    }
    return false;
}

// "e+05", "e-300": at least two digits.
size_t _Place_Exponent(char *p, int exponent, char letter) {
    char *start = p;
    *p++ = letter;
    *p++ = exponent < 0 ? '-' : '+';
    unsigned magnitude = (unsigned)(exponent < 0 ? -exponent : exponent);
    if (magnitude < 10)
        *p++ = '0';
    p = std::to_chars(p, p + 8, magnitude).ptr;
    return (size_t)(p - start);
}

/*
 * "%e" and "%g" of a finite value by the exact rounding above: sign and body into number
 * (room for 48); 0 when out of range. %e: one digit, the point and `precision` digits, the
 * exponent. %g with P significant digits (precision, 1 for 0, 6 when none) and the exponent X
 * of %e: fixed with P-1-X decimals when P > X >= -4, else %e with P-1; trailing zeros and a
 * bare point dropped in both.
 */
size_t _Exponent_Or_General(char *number, double value, int precision, bool general,
                            char letter) {
    const int digits = general ? (precision == 0 ? 1 : precision) : precision + 1;
    if (digits > 17 || !_Rounding_To_Nearest())
        return 0;
    unsigned long long units = 0;
    int exponent = 0;
    if (value != 0.0 && !_Significant(value, digits, &units, &exponent))
        return 0;
    char text[24];
    if (units == 0)
        memset(text, '0', (size_t)digits);
    else
        std::to_chars(text, text + sizeof text, units);
    char *p = number;
    if (std::signbit(value))
        *p++ = '-';
    if (!general) {
        *p++ = text[0];
        if (digits > 1) {
            *p++ = '.';
            memcpy(p, text + 1, (size_t)digits - 1);
            p += digits - 1;
        }
        p += _Place_Exponent(p, exponent, letter);
        return (size_t)(p - number);
    }
    int kept = digits; // significant digits left after the trailing zeros
    while (kept > 1 && text[kept - 1] == '0')
        kept--;
    if (digits > exponent && exponent >= -4) {
        if (exponent >= 0) {
            memcpy(p, text, (size_t)exponent + 1);
            p += exponent + 1;
            if (kept > exponent + 1) {
                *p++ = '.';
                memcpy(p, text + exponent + 1, (size_t)(kept - exponent - 1));
                p += kept - exponent - 1;
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -exponent - 1; i++)
                *p++ = '0';
            memcpy(p, text, (size_t)kept);
            p += kept;
        }
        return (size_t)(p - number);
    }
    *p++ = text[0];
    if (kept > 1) {
        *p++ = '.';
        memcpy(p, text + 1, (size_t)kept - 1);
        p += kept - 1;
    }
    p += _Place_Exponent(p, exponent, letter);
    return (size_t)(p - number);
}

// The sign of a number: '-' for a negative one (also -0.0), else the flag's.
struct Sign {
    const char *text;
    size_t length;
};

Sign _Sign(const Directive &d, bool negative) {
    if (negative)
        return {"-", 1};
    if (d.plus)
        return {"+", 1};
    if (d.space)
        return {" ", 1};
    return {"", 0};
}

void _Put_Number(Text_Out *out, const Directive &d, const char *number, size_t n) {
    const bool negative = *number == '-';
    const Sign sign = _Sign(d, negative);
    if (negative) {
        number++;
        n--;
    }
    _Put_Field(out, d, d.zero, sign.text, sign.length, 0, number, n);
}

void _Put_Double(Text_Out *out, const Directive &d, double value) {
    if (!std::isfinite(value)) {
        _Put_Double_By_Library(out, d, value);
        return;
    }
    const int precision = d.precision < 0 ? 6 : d.precision;
    char number[48];
    size_t n = 0;
    if (d.conversion == 'f' || d.conversion == 'F') {
        unsigned long long units;
        if (_Fixed_Units(value, precision, &units)) {
            char *end = number + sizeof number;
            const char *body = _Fixed_Body(end, units, precision);
            const Sign sign = _Sign(d, std::signbit(value));
            _Put_Field(out, d, d.zero, sign.text, sign.length, 0, body, (size_t)(end - body));
            return;
        }
    } else if (d.conversion == 'e' || d.conversion == 'E') {
        n = _Exponent_Or_General(number, value, precision, false, d.conversion == 'E' ? 'E' : 'e');
    } else {
        n = _Exponent_Or_General(number, value, precision, true, d.conversion == 'G' ? 'E' : 'e');
    }
    if (n > 0) {
        _Put_Number(out, d, number, n);
        return;
    }
    // std::to_chars rounds to nearest whatever the mode: another mode is the C library's.
    if (!_Rounding_To_Nearest()) {
        _Put_Double_By_Library(out, d, value);
        return;
    }
    std::chars_format form = std::chars_format::fixed;
    if (d.conversion == 'e' || d.conversion == 'E')
        form = std::chars_format::scientific;
    else if (d.conversion == 'g' || d.conversion == 'G')
        form = std::chars_format::general;
    char longer[400];
    auto result = std::to_chars(longer, longer + sizeof longer, value, form, precision);
    if (result.ec != std::errc()) {
        _Put_Double_By_Library(out, d, value);
        return;
    }
    n = (size_t)(result.ptr - longer);
    if (d.conversion == 'E' || d.conversion == 'G')
        for (size_t i = 0; i < n; i++)
            if (longer[i] == 'e')
                longer[i] = 'E';
    _Put_Number(out, d, longer, n);
}

} // namespace

int Format_List_Text_V(char *text, size_t size, const char *format, va_list args) {
    va_list from_start;
    va_copy(from_start, args);
    Text_Out out;
    out.text = text;
    out.capacity = size ? size - 1 : 0;
    for (const char *f = format; *f; f++) {
        if (*f != '%') {
            const char *end = strchrnul(f, '%');
            out.Put(f, (size_t)(end - f));
            f = end - 1;
            continue;
        }
        f++;
        // The list's most frequent directives, plain: no flags, width or precision.
        if (*f == 's') {
            const char *s = va_arg(args, const char *);
            if (!s)
                s = "(null)";
            out.Put(s, strlen(s));
            continue;
        }
        if (*f == 'd') {
            char digits[16];
            const int value = va_arg(args, int);
            const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
            out.Put(digits, (size_t)(end - digits));
            continue;
        }
        if (f[0] == '.' && f[1] >= '0' && f[1] <= '9' &&
            (f[2] == 'f' || (f[2] == 'l' && f[3] == 'f'))) { // "%.2f", "%.3lf"
            Directive d;
            d.precision = f[1] - '0';
            d.conversion = 'f';
            f += f[2] == 'f' ? 2 : 3;
            _Put_Double(&out, d, va_arg(args, double));
            continue;
        }
        Directive d;
        if (!_Parse_Directive(f, &d)) {
            int length = vsnprintf(text, size, format, from_start);
            va_end(from_start);
            return length;
        }
        if (d.width_star) {
            int width = va_arg(args, int);
            if (width < 0) {
                d.left = true;
                width = width == -2147483647 - 1 ? 2147483647 : -width;
            }
            d.width = width;
        }
        if (d.precision_star) {
            int precision = va_arg(args, int);
            d.precision = precision < 0 ? -1 : precision;
        }
        switch (d.conversion) {
        case '%':
            out.Put("%", 1);
            break;
        case 'c': {
            char c = (char)va_arg(args, int);
            _Put_Field(&out, d, false, "", 0, 0, &c, 1);
            break;
        }
        case 's': {
            const char *s = va_arg(args, const char *);
            if (!s)
                s = "(null)";
            size_t n = d.precision >= 0 ? strnlen(s, (size_t)d.precision) : strlen(s);
            _Put_Field(&out, d, false, "", 0, 0, s, n);
            break;
        }
        case 'd':
        case 'i': {
            long long value;
            switch (d.length) {
            case LENGTH_HH:
                value = (signed char)va_arg(args, int);
                break;
            case LENGTH_H:
                value = (short)va_arg(args, int);
                break;
            case LENGTH_L:
                value = va_arg(args, long);
                break;
            case LENGTH_LL:
                value = va_arg(args, long long);
                break;
            case LENGTH_Z:
                value = (long long)va_arg(args, ptrdiff_t);
                break;
            default:
                value = va_arg(args, int);
            }
            unsigned long long magnitude =
                value < 0 ? 0ull - (unsigned long long)value : (unsigned long long)value;
            _Put_Integer(&out, d, value < 0, magnitude);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            unsigned long long value;
            switch (d.length) {
            case LENGTH_HH:
                value = (unsigned char)va_arg(args, unsigned);
                break;
            case LENGTH_H:
                value = (unsigned short)va_arg(args, unsigned);
                break;
            case LENGTH_L:
                value = va_arg(args, unsigned long);
                break;
            case LENGTH_LL:
                value = va_arg(args, unsigned long long);
                break;
            case LENGTH_Z:
                value = va_arg(args, size_t);
                break;
            default:
                value = va_arg(args, unsigned);
            }
            _Put_Integer(&out, d, false, value);
            break;
        }
        default:
            _Put_Double(&out, d, va_arg(args, double));
        }
    }
    va_end(from_start);
    if (size)
        text[out.count < out.capacity ? out.count : out.capacity] = '\0';
    return out.count > 2147483647u ? -1 : (int)out.count;
}

int Format_List_Text(char *text, size_t size, const char *format, ...) {
    va_list args;
    va_start(args, format);
    int length = Format_List_Text_V(text, size, format, args);
    va_end(args);
    return length;
}

/*
 * The layout records of a list carry the same few lengths (tab stops, spaces, indents) in
 * every one of their hundreds of thousands of format lines: the last ones formatted are kept,
 * by their bits, for the rounding mode to nearest only (the text depends on nothing else).
 * One memory per thread.
 */
int Format_List_Length_Text(char *text, size_t size, double cm) {
    struct Kept {
        unsigned long long bits;
        unsigned char length; // 0: empty
        char text[23];
    };
    static thread_local Kept kept[32];
    const unsigned long long bits = std::bit_cast<unsigned long long>(cm);
    Kept &k = kept[(bits ^ (bits >> 29) ^ (bits >> 47)) & 31];
    const bool nearest = _Rounding_To_Nearest();
    if (!(nearest && k.length > 0 && k.bits == bits)) {
        char formatted[64];
        const int length = Format_List_Text(formatted, sizeof formatted, "%.6g", cm);
        if (!nearest || length <= 0 || length >= (int)sizeof k.text)
            return Format_List_Text(text, size, "%.6g", cm);
        k.bits = bits;
        k.length = (unsigned char)length;
        memcpy(k.text, formatted, (size_t)length);
    }
    if (size > 0) {
        const size_t n = k.length < size - 1 ? k.length : size - 1;
        memcpy(text, k.text, n);
        text[n] = '\0';
    }
    return k.length;
}

int Print_List_Text(FILE *list, const char *format, ...) {
    char line[512];
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    int length = Format_List_Text_V(line, sizeof line, format, args);
    va_end(args);
    const char *text = line;
    std::string longer;
    if (length >= (int)sizeof line) {
        longer.resize((size_t)length + 1);
        Format_List_Text_V(longer.data(), longer.size(), format, again);
        text = longer.data();
    }
    va_end(again);
    if (length < 0)
        return -1;
    return fwrite(text, 1, (size_t)length, list) == (size_t)length ? length : -1;
}
