// Fast path of the list's text formatting. A format with a directive this writer does not know
// goes whole to vsnprintf, with the arguments from their start again; a value that is not
// finite goes alone to snprintf with its directive rebuilt. Everything else follows the
// C standard's rules for the directive: the sign, then zeros (flag '0') or the blanks of the
// width before or after (flag '-'); an integer's precision is its least number of digits.
#include "oli/text_format.h"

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

// The list's usual numbers ("%.2lf" of a force) without the general algorithm: with at most
// four decimals the value times 10^decimals is exact in the 64-bit mantissa of long double
// (10^4 = 2^4 * 625 adds 10 bits to the double's 53), so rounding it to an integer in the
// current mode (to nearest, ties to even) rounds the exact binary value as printf does.
// Writes sign and digits into number (the sign only for a negative value, also -0.0) and
// returns the length, or 0 when the value is out of this range.
size_t _Fixed_By_Integer(char *number, double value, int decimals) {
    static_assert(std::numeric_limits<long double>::digits >= 64);
    if (decimals > 4 || !(std::fabs(value) < 1e14))
        return 0;
    static const long double scale[5] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};
    const long double scaled = std::nearbyintl(std::fabs((long double)value) * scale[decimals]);
    const unsigned long long units = (unsigned long long)scaled;
    char digits[32];
    size_t n = (size_t)(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
    char *p = number;
    if (std::signbit(value))
        *p++ = '-';
    // At least one digit before the point: 5 at two decimals is 0.05.
    const size_t whole = n > (size_t)decimals ? n - (size_t)decimals : 0;
    if (whole == 0)
        *p++ = '0';
    else {
        memcpy(p, digits, whole);
        p += whole;
    }
    if (decimals > 0) {
        *p++ = '.';
        for (size_t i = n; i < (size_t)decimals; i++)
            *p++ = '0';
        memcpy(p, digits + whole, n - whole);
        p += n - whole;
    }
    return (size_t)(p - number);
}

void _Put_Double(Text_Out *out, const Directive &d, double value) {
    if (!std::isfinite(value)) {
        _Put_Double_By_Library(out, d, value);
        return;
    }
    const int precision = d.precision < 0 ? 6 : d.precision;
    if (d.conversion == 'f' || d.conversion == 'F') {
        char number[48];
        size_t n = _Fixed_By_Integer(number, value, precision);
        if (n > 0) {
            const char *body = number;
            const char *sign = d.plus ? "+" : d.space ? " " : "";
            if (*body == '-') {
                sign = "-";
                body++;
                n--;
            }
            _Put_Field(out, d, d.zero, sign, strlen(sign), 0, body, n);
            return;
        }
    }
    std::chars_format form = std::chars_format::fixed;
    if (d.conversion == 'e' || d.conversion == 'E')
        form = std::chars_format::scientific;
    else if (d.conversion == 'g' || d.conversion == 'G')
        form = std::chars_format::general;
    char number[400];
    auto result = std::to_chars(number, number + sizeof number, value, form, precision);
    if (result.ec != std::errc()) {
        _Put_Double_By_Library(out, d, value);
        return;
    }
    const char *body = number;
    size_t n = (size_t)(result.ptr - number);
    if (d.conversion == 'E' || d.conversion == 'G')
        for (size_t i = 0; i < n; i++)
            if (number[i] == 'e')
                number[i] = 'E';
    const char *sign = d.plus ? "+" : d.space ? " " : "";
    if (*body == '-') {
        sign = "-";
        body++;
        n--;
    }
    _Put_Field(out, d, d.zero, sign, strlen(sign), 0, body, n);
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
            const char *end = strchr(f, '%');
            size_t n = end ? (size_t)(end - f) : strlen(f);
            out.Put(f, n);
            f += n - 1;
            continue;
        }
        f++;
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
