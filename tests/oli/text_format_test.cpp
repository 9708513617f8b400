#include "oli/text_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Both writers on the same format and arguments: text and return value must agree.
#define EXPECT_SAME(...)                                                                           \
    do {                                                                                           \
        char fast[512], reference[512];                                                            \
        int fast_length = Format_List_Text(fast, sizeof fast, __VA_ARGS__);                        \
        int reference_length = snprintf(reference, sizeof reference, __VA_ARGS__);                 \
        EXPECT_EQ(std::string(fast), std::string(reference)) << #__VA_ARGS__;                      \
        EXPECT_EQ(fast_length, reference_length) << #__VA_ARGS__;                                  \
    } while (0)

// The list's numbers must stay byte for byte what snprintf wrote: the goldens and the users'
// archived lists hold them. Every precision the list uses, on random values, on values of the
// decimal grid and exactly half-way between two of its steps (the rounding decides there).
TEST(Text_Format, Fixed_Numbers_Match_The_C_Library) {
    const char *formats[] = {"%.0f", "%.1f", "%.2lf", "%.3f", "%.4lf", "%.6f", "%f",
                             "%8.2f", "%-8.1f|", "%+.2f", "% .3f", "%08.2f", "%-+9.1f|",
                             "%.9f", "%.13f", "%.19f", "%.20f"};
    const double special[] = {0.0,
                              -0.0,
                              0.5,
                              1.5,
                              2.5,
                              -2.5,
                              0.125, // exact ties at the second and third decimal
                              0.375,
                              -0.625,
                              1.005, // just below the tie in binary
                              2.675,
                              0.045,
                              -0.0049,
                              999.995,
                              1e15,
                              -1e22,
                              123456789.125,
                              99999999999999.98, // either side of the largest value by integers
                              100000000000000.0,
                              0.00015,
                              -0.00005,
                              4503599627370495.5,
                              1.7976931348623157e308,
                              4.9406564584124654e-324,
                              1.0 / 3.0};
    for (const char *format : formats)
        for (double value : special) {
            char fast[1024], reference[1024];
            Format_List_Text(fast, sizeof fast, format, value);
            snprintf(reference, sizeof reference, format, value);
            ASSERT_EQ(std::string(fast), std::string(reference)) << format << " " << value;
        }
    std::mt19937_64 gen(48);
    std::uniform_real_distribution<double> small(-100.0, 100.0), large(-5e7, 5e7);
    std::uniform_int_distribution<int> pick(0, 16), decimals(0, 19);
    for (int i = 0; i < 100000; i++) {
        const char *format = formats[pick(gen)];
        const int d = decimals(gen);
        const double scale = std::pow(10.0, d);
        const double a = i % 2 ? small(gen) : large(gen);
        const double on_grid = std::round(a * scale) / scale;
        const double half_way = (std::round(a * scale * 2.0) + 1.0) / (scale * 2.0);
        for (double value : {a, on_grid, half_way, -half_way}) {
            char fast[128], reference[128];
            Format_List_Text(fast, sizeof fast, format, value);
            snprintf(reference, sizeof reference, format, value);
            ASSERT_EQ(std::string(fast), std::string(reference)) << format << " " << value;
            Format_List_Text(fast, sizeof fast, "%.*f", d, value);
            snprintf(reference, sizeof reference, "%.*f", d, value);
            ASSERT_EQ(std::string(fast), std::string(reference)) << d << " " << value;
        }
    }
}

TEST(Text_Format, General_And_Exponent_Forms_Match_The_C_Library) {
    const char *formats[] = {"%g", "%.6g", "%.3g", "%.0g", "%.10g", "%12.4g|", "%G",
                             "%e", "%.2e", "%-12.3E|", "%+.1e"};
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 12), pick(0, 10);
    for (int i = 0; i < 50000; i++) {
        const double value = mantissa(gen) * std::pow(10.0, exponent(gen));
        const char *format = formats[pick(gen)];
        char fast[128], reference[128];
        Format_List_Text(fast, sizeof fast, format, value);
        snprintf(reference, sizeof reference, format, value);
        ASSERT_EQ(std::string(fast), std::string(reference)) << format << " " << value;
    }
    for (double value : {0.0, -0.0, 0.0001, 0.00001, 100000.0, 1000000.0, 2.5, 0.15, 1e-300})
        for (const char *format : formats)
            EXPECT_SAME(format, value);
}

// The exponent of %g and %e is that of the rounded value, and a tie goes to the even digit:
// values where the rounding carries into a new decade, exact binary ties at the last digit,
// the fixed/exponent boundaries of %g (exponents -4 and P), and the ends of the range.
TEST(Text_Format, General_And_Exponent_Forms_At_Carries_Ties_And_Range_Ends) {
    const char *formats[] = {"%g", "%.6g", "%.1g", "%.2g", "%.0g", "%.17g", "%.15g",
                             "%e", "%.0e", "%.1e", "%.16e", "%G", "%10.3g|", "%-+12.2e|"};
    const double values[] = {999999.5,      999998.5,       9999995.0,      1234565.0,
                             1234575.0,     0.125,          0.375,          -0.625,
                             2.5,           3.5,            9.5,            0.95,
                             0.0001,        0.000099999995, 0.00009999995,  9.9999996e-5,
                             99999.95,      100000.0,       999999.0,       1e17,
                             1.5e19,        1e20,           1.8446744073709552e19,
                             1e22,          123456789012345678.0,           1e300,
                             1.7976931348623157e308,        2.2250738585072014e-308,
                             4.9406564584124654e-324,       1e-20,          0.3,
                             0.1,           23.0,           0.254,          -0.19,
                             1.0 / 3.0,     2.0 / 3.0};
    for (const char *format : formats)
        for (double value : values) {
            char fast[128], reference[128];
            Format_List_Text(fast, sizeof fast, format, value);
            snprintf(reference, sizeof reference, format, value);
            ASSERT_EQ(std::string(fast), std::string(reference)) << format << " " << value;
        }
    // Binary fractions end in a 5 at their last decimal: a tie at every precision one shorter.
    // Integers of one digit more than the precision ending in 5 are ties too.
    std::mt19937_64 gen(851);
    std::uniform_int_distribution<long long> numerator(1, 1ll << 40), integer(1, 1ll << 52);
    std::uniform_int_distribution<int> shift(1, 30), precision(0, 17);
    std::uniform_int_distribution<unsigned long long> bits;
    for (int i = 0; i < 60000; i++) {
        const int p = precision(gen);
        double value;
        if (i % 3 == 0)
            value = std::ldexp((double)numerator(gen), -shift(gen));
        else if (i % 3 == 1)
            value = (double)(integer(gen) / 10 * 10 + 5);
        else
            do // any finite double
                value = std::bit_cast<double>(bits(gen));
            while (!std::isfinite(value));
        for (const char *format : {"%.*g", "%.*e", "%.*f", "%.*G"}) {
            if (format[3] == 'f' && std::fabs(value) > 1e30)
                continue;
            char fast[512], reference[512];
            Format_List_Text(fast, sizeof fast, format, p, value);
            snprintf(reference, sizeof reference, format, p, value);
            ASSERT_EQ(std::string(fast), std::string(reference)) << format << " " << p << " "
                                                                 << value;
        }
    }
}

// printf rounds in the current rounding mode; the exact integer rounding is that of the mode
// to nearest only, so another mode must not take it.
TEST(Text_Format, Other_Rounding_Modes_Round_As_The_C_Library) {
    const int modes[] = {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    for (int mode : modes) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (double value : {0.125, -0.125, 2.675, 1.005, 97.625, -48.935, 1234565.0, 0.3,
                             1.0 / 3.0, -2.0 / 3.0})
            for (const char *format : {"%.2f", "%.1f", "%.0f", "%8.3lf", "%.6f", "%.6g", "%.2g",
                                       "%.3e", "%g"}) {
                char fast[64], reference[64];
                Format_List_Text(fast, sizeof fast, format, value);
                snprintf(reference, sizeof reference, format, value);
                EXPECT_EQ(std::string(fast), std::string(reference))
                    << mode << " " << format << " " << value;
            }
    }
    std::fesetround(FE_TONEAREST);
}

// The lengths of the layout records are kept by their bits: a kept text must be the one of
// exactly that value (also where two values share a place), and only in the mode to nearest.
TEST(Text_Format, Kept_Lengths_Are_Those_Of_Their_Own_Value) {
    std::vector<double> values = {0.3, 23, 13, 7, 10, 1.5, 32, 0.1, 0.0, -0.0, 0.254, -0.19,
                                  1234565.0, 1e-5, 0.0001, 999999.5,
                                  std::numeric_limits<double>::infinity(), std::nan("")};
    std::mt19937_64 gen(52);
    std::uniform_real_distribution<double> length(-50.0, 50.0);
    for (int i = 0; i < 3000; i++)
        values.push_back(i % 3 ? length(gen) : std::round(length(gen) * 10.0) / 10.0);
    for (int round = 0; round < 3; round++)
        for (double value : values) {
            char kept[32], reference[32];
            int kept_length = Format_List_Length_Text(kept, sizeof kept, value);
            int reference_length = snprintf(reference, sizeof reference, "%.6g", value);
            ASSERT_EQ(std::string(kept), std::string(reference)) << value;
            ASSERT_EQ(kept_length, reference_length) << value;
        }
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    for (double value : {1.0 / 3.0, -2.0 / 3.0, 0.1, 1234565.0}) {
        char kept[32], reference[32];
        Format_List_Length_Text(kept, sizeof kept, value);
        snprintf(reference, sizeof reference, "%.6g", value);
        EXPECT_EQ(std::string(kept), std::string(reference)) << value;
    }
    std::fesetround(FE_TONEAREST);
    char small[4];
    EXPECT_EQ(Format_List_Length_Text(small, sizeof small, 0.254), 5);
    EXPECT_STREQ(small, "0.2");
}

TEST(Text_Format, Values_That_Are_Not_Finite) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    for (double value : {inf, -inf, nan, -nan}) {
        EXPECT_SAME("%.2f|%8.1lf|%-8g|%E|%08.3f", value, value, value, value, value);
        EXPECT_SAME("%+.2f % f", value, value);
    }
}

TEST(Text_Format, Integers_Characters_And_Texts) {
    const long long values[] = {0, 1, -1, 42, -42, 123456, INT_MAX, INT_MIN};
    for (long long v : values) {
        const int i = (int)v;
        EXPECT_SAME("%d|%5d|%-5d|%05d|%+d|% d|%.3d|%.0d|%8.3d|%-+6d|%i", i, i, i, i, i, i, i, i, i,
                    i, i);
        EXPECT_SAME("%u|%x|%X|%08x|%#x", (unsigned)i, (unsigned)i, (unsigned)i, (unsigned)i,
                    (unsigned)i);
        EXPECT_SAME("%ld|%lld|%zu|%zd|%hd|%hhd|%hu|%lx", (long)v, v, (size_t)v, (ptrdiff_t)v,
                    (short)i, (signed char)i, (unsigned short)i, (unsigned long)v);
    }
    EXPECT_SAME("%lld %llu", LLONG_MIN, ULLONG_MAX);
    EXPECT_SAME("%c|%3c|%-3c|%%|", 'A', 'b', 'c');
    EXPECT_SAME("%s|%8s|%-8s|%.2s|%*s|%-*s|%.*s", "Text", "ab", "ab", "Text", 6, "x", 6, "y", 3,
                "abcdef");
    EXPECT_SAME("%*d|%*d|%.*f|%-*.*f|", -6, 5, 4, -3, -1, 2.5, 9, 2, 1.125);
    // Code page 850 bytes and the list's mark-up pass through unchanged.
    EXPECT_SAME(" \xE1\x84 %s \xCE" "b%.2f\xCE" "r \xA8", "\x81" "ber", 12.345);
    // Directives this writer does not take go to the C library whole.
    EXPECT_SAME("%p %s %.2f", (void *)nullptr, "x", 1.25);
    EXPECT_SAME("%#o %a %Lf", 8u, 1.0, (long double)2.5);
}

TEST(Text_Format, Truncates_And_Counts_Like_Snprintf) {
    char text[8];
    memset(text, 'z', sizeof text);
    EXPECT_EQ(Format_List_Text(text, sizeof text, "%s %.2f", "abcdef", 3.14159), 11);
    EXPECT_STREQ(text, "abcdef ");
    EXPECT_EQ(Format_List_Text(text, 1, "%d", 123), 3);
    EXPECT_STREQ(text, "");
    text[0] = 'q';
    EXPECT_EQ(Format_List_Text(text, 0, "%d", 123), 3);
    EXPECT_EQ(text[0], 'q');
    EXPECT_EQ(Format_List_Text(nullptr, 0, "%8.3f", 2.0), 8);
}

} // namespace
