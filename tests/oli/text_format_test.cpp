#include "oli/text_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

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
                             "%8.2f", "%-8.1f|", "%+.2f", "% .3f", "%08.2f", "%-+9.1f|"};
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
    std::uniform_int_distribution<int> pick(0, 12), decimals(0, 6);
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
