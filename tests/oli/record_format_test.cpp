#include "oli/record_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace {

std::string Fast(double a, double b) {
    return test_files::Written([&](FILE *f) { Print_Graphic_Record(f, " 1  %lf %f\n", a, b); });
}

// The same record put together piece by piece.
std::string Built(double a, double b) {
    return test_files::Written([&](FILE *f) {
        Graphic_Record_Text record(f);
        record.Text(" 1  ").Number(a).Text(" ").Number(b).Text("\n");
        record.Write();
    });
}

std::string Reference(double a, double b) {
    char text[1024];
    snprintf(text, sizeof text, " 1  %lf %f\n", a, b);
    return text;
}

// The records must stay byte for byte what fprintf wrote before: the goldens and the viewers
// read them.
TEST(Record_Format, Numbers_Match_The_C_Library) {
    const double cases[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.0078125, // exact tie at the sixth decimal: rounds to even
                            0.0234375,
                            -0.0078125,
                            0.0000005,
                            0.0000015,
                            2.5e-7,
                            123456.7890125,
                            1e15,
                            -1e22,
                            1.7976931348623157e308,
                            4.9406564584124654e-324,
                            11.004785,
                            1.0 / 3.0,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::nan("")};
    for (double a : cases) {
        EXPECT_EQ(Fast(a, -a), Reference(a, -a)) << a;
        EXPECT_EQ(Built(a, -a), Reference(a, -a)) << a;
    }
    std::mt19937_64 gen(27);
    std::uniform_real_distribution<double> small(-50.0, 50.0), large(-2e6, 2e6);
    for (int i = 0; i < 20000; i++) {
        double a = small(gen), b = large(gen);
        ASSERT_EQ(Fast(a, b), Reference(a, b));
        // Values on the millionth grid and half-way between: the rounding decides.
        double q = std::round(a * 1e6) / 1e6, h = (std::round(a * 2e6) + 1) / 2e6;
        ASSERT_EQ(Fast(q, h), Reference(q, h));
        ASSERT_EQ(Built(a, b), Reference(a, b));
        ASSERT_EQ(Built(q, h), Reference(q, h));
    }
}

// Numbers below 10^12 are formatted in integers, larger ones by the general algorithm: both
// sides of that border, every binary exponent from the subnormals up, and the neighbours of
// values whose seventh decimal is a 5 or that carry into the next whole number.
TEST(Record_Format, Numbers_At_Every_Magnitude_Match_The_C_Library) {
    const double borders[] = {999999999999.99988,      1e12,      999999999999.9999995,
                              999999.9999995,          9.9999995, 0.9999995,
                              0.0000004999999999,      0.0000005, 0.0000005000000001,
                              2.2250738585072014e-308, 5e-324,    4503599627370495.5,
                              549755813887.99999};
    for (double a : borders)
        for (double v : {a, std::nextafter(a, 0.0), std::nextafter(a, 1e300)}) {
            EXPECT_EQ(Fast(v, -v), Reference(v, -v)) << v;
            EXPECT_EQ(Built(v, -v), Reference(v, -v)) << v;
        }
    std::mt19937_64 gen(48);
    std::uniform_real_distribution<double> fraction(0.5, 1.0);
    for (int exponent = -1074; exponent <= 60; exponent++)
        for (int i = 0; i < 40; i++) {
            const double v = std::ldexp(fraction(gen), exponent);
            ASSERT_EQ(Fast(v, -v), Reference(v, -v)) << v;
            ASSERT_EQ(Built(v, -v), Reference(v, -v)) << v;
        }
    // A dyadic value with a 5 in the seventh decimal is an exact tie: to even, both ways.
    for (int n = 1; n < 4000; n += 2) {
        const double tie = std::ldexp((double)n, -7) + 1000.0; // n/128: 0.0078125 steps
        ASSERT_EQ(Fast(tie, -tie), Reference(tie, -tie)) << tie;
        ASSERT_EQ(Built(tie, -tie), Reference(tie, -tie)) << tie;
    }
}

TEST(Record_Format, Integers_Texts_And_Other_Formats) {
    auto fast = test_files::Written([](FILE *f) {
        EXPECT_EQ(Print_Graphic_Record(f, " 38 %d %s %d\n", -2147483647 - 1, "0.1 0.1", 0), 26);
        Print_Graphic_Record(f, "-line @%d ( @%d %lf %lf ) #%d 100%%\n", 7, 8, 1.5, -2.25, 9);
        // Widths and precisions go to the C library.
        Print_Graphic_Record(f, " 0 %.4f %5d %ld|\n", 1.23456, 42, 7L);
        Print_Graphic_Record(f, "%s", std::string(2000, 'x').c_str()); // longer than the buffer
        Print_Graphic_Record(f, "no directives\n");
    });
    std::string expected = " 38 -2147483648 0.1 0.1 0\n"
                           "-line @7 ( @8 1.500000 -2.250000 ) #9 100%\n"
                           " 0 1.2346    42 7|\n" +
                           std::string(2000, 'x') + "no directives\n";
    EXPECT_EQ(fast, expected);
    EXPECT_EQ(Print_Graphic_Record(nullptr, " 1 %lf\n", 1.0), 0);
}

// A record longer than the writer's buffer leaves in pieces; a directive for the C library
// behind the first piece must still get the whole record formatted by it, once.
TEST(Record_Format, Records_Longer_Than_The_Buffer) {
    const std::string text(600, 'y'), literal(700, 'z');
    const std::string long_format = literal + " %lf %.2f|\n";
    std::string numbers_format;
    for (int i = 0; i < 40; i++)
        numbers_format += " %lf";
    numbers_format += " %d\n";
#define NUMBERS(v) v, -v, 2 * v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v
    const double v = 123456.7890125;
    char reference[4096];
    std::string expected;
    snprintf(reference, sizeof reference, "%s %5d|%s\n", text.c_str(), 42, "x");
    expected += reference;
    snprintf(reference, sizeof reference, long_format.c_str(), 1.5, 2.25);
    expected += reference;
    snprintf(reference, sizeof reference, numbers_format.c_str(), NUMBERS(v), NUMBERS(v), 7);
    expected += reference;
    snprintf(reference, sizeof reference, "%s%%%s %d\n", text.c_str(), text.c_str(), -3);
    expected += reference;
    int counts[4] = {};
    const std::string fast = test_files::Written([&](FILE *f) {
        counts[0] = Print_Graphic_Record(f, "%s %5d|%s\n", text.c_str(), 42, "x");
        counts[1] = Print_Graphic_Record(f, long_format.c_str(), 1.5, 2.25);
        counts[2] = Print_Graphic_Record(f, numbers_format.c_str(), NUMBERS(v), NUMBERS(v), 7);
        counts[3] = Print_Graphic_Record(f, "%s%%%s %d\n", text.c_str(), text.c_str(), -3);
    });
#undef NUMBERS
    EXPECT_EQ(fast, expected);
    EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], (int)expected.size());
    EXPECT_EQ(counts[0], 600 + 9); // "%s %5d|%s\n": 600 + " " + "   42" + "|x\n"
}


// Every six-decimal ending, below and above 2^-17 (where the rounding changes from 128-bit to
// 64-bit words) and with whole parts of one, two and many digits: w + n / 10^6 lies so close
// to its millionth that the ending is n.
TEST(Record_Format, Every_Ending_Of_Six_Decimals) {
    char text[GRAPHIC_NUMBER_ROOM], reference[400];
    for (const double whole : {0.0, 7.0, 42.0, 123456789.0}) {
        const int step = whole == 0.0 || whole == 42.0 ? 1 : 7;
        for (int n = 0; n < 1000000; n += step) {
            const double v = whole + n / 1e6;
            const size_t length = Format_Graphic_Number(text, v);
            snprintf(reference, sizeof reference, "%lf", v);
            ASSERT_EQ(std::string(text, length), reference) << v;
        }
    }
    for (const double v : {std::ldexp(1.0, -17), std::nextafter(std::ldexp(1.0, -17), 0.0),
                           std::ldexp(1.5, -17), 3.0517578125e-05, 4.99999e-7, 5.0000001e-7}) {
        const size_t length = Format_Graphic_Number(text, -v);
        snprintf(reference, sizeof reference, "%lf", -v);
        EXPECT_EQ(std::string(text, length), reference) << v;
    }
}

// A record longer than the builder's buffer leaves in pieces, in order, between records of
// the format writer; a null stream gets nothing.
TEST(Record_Format, Built_Records_Keep_Their_Order_And_Length) {
    const std::string text(1500, 'q');
    std::string expected = "before 1\n";
    char reference[64];
    for (int i = 0; i < 120; i++) {
        snprintf(reference, sizeof reference, " %lf %d", -98765432109.876543 + i, -i);
        expected += reference;
    }
    expected += text + "|\nafter 2.500000\n";
    const std::string written = test_files::Written([&](FILE *f) {
        Print_Graphic_Record(f, "before %d\n", 1);
        Graphic_Record_Text record(f);
        for (int i = 0; i < 120; i++)
            record.Text(" ").Number(-98765432109.876543 + i).Text(" ").Integer(-i);
        record.Text(text.data(), text.size()).Text("|\n");
        record.Write();
        Print_Graphic_Record(f, "after %lf\n", 2.5);
    });
    EXPECT_EQ(written, expected);
    Graphic_Record_Text nothing(nullptr);
    nothing.Text("x").Number(1.0).Integer(2).Write();
}

// The bytes go into the stream's buffer only where the C library keeps room for them; a
// line-buffered or unbuffered stream and one last read from get them through fwrite, each in
// the place fprintf would have put them.
TEST(Record_Format, Streams_Of_Every_Buffering_Get_The_Same_Bytes) {
    test_files::Temp_Directory dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::string expected = "head\n 1  1.000000 -2.000000 0.500000 4.000000\n tail 7\n";
    const int modes[] = {_IOFBF, _IOLBF, _IONBF};
    for (const int mode : modes) {
        const std::string name = dir.File("buffering");
        FILE *f = fopen(name.c_str(), "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(setvbuf(f, nullptr, mode, 64), 0);
        fputs("head\n", f);
        Graphic_Record_Text record(f);
        record.Text(" 1  ").Number(1.0).Text(" ").Number(-2.0).Text(" ");
        record.Number(0.5).Text(" ").Number(4.0).Text("\n");
        record.Write();
        fprintf(f, " tail %d\n", 7);
        fclose(f);
        EXPECT_EQ(test_files::Read_File(name), expected) << mode;
    }
    // Read up to the middle, then written: the record replaces what follows.
    const std::string name = dir.File("read_then_write");
    test_files::Write_File(name, "0123456789abcdef");
    FILE *f = fopen(name.c_str(), "r+");
    ASSERT_NE(f, nullptr);
    char start[5] = {};
    ASSERT_EQ(fread(start, 1, 4, f), 4u);
    fseek(f, 0, SEEK_CUR);
    Write_Graphic_Bytes(f, "WXYZ", 4);
    fclose(f);
    EXPECT_EQ(test_files::Read_File(name), "0123WXYZ89abcdef");
}


// Whole numbers of every length and sign, as "%d" writes them, in records of both writers.
TEST(Record_Format, Integers_Of_Every_Length) {
    std::vector<int> values = {0, -1, 9, -9, 10, 99, 100, -100, 999, 1000, 9999, 10000, -10000,
                               99999, 123456789, 2147483647, -2147483647 - 1};
    for (int v = -1200; v <= 12000; v += 7)
        values.push_back(v);
    char text[16], reference[32];
    for (const int v : values) {
        snprintf(reference, sizeof reference, "%d", v);
        ASSERT_EQ(std::string(text, Format_Graphic_Integer(text, v)), reference) << v;
        const std::string built = test_files::Written([&](FILE *f) {
            Graphic_Record_Text record(f);
            record.Text("@").Integer(v).Text("\n");
            record.Write();
            Print_Graphic_Record(f, "#%d\n", v);
        });
        ASSERT_EQ(built, "@" + std::string(reference) + "\n#" + reference + "\n");
    }
}

// A number a drawing keeps as a value is the number a reader of the list gets back: "%lf" of
// it read by strtod, to the bit (the sign of a zero too), also where its millionths end in a
// half (ties to even on the exact binary value), where the product by 10^6 lies a rounding off
// a half, beyond 2^53 millionths, and where the value is not finite.
TEST(Record_Format, Numbers_As_Read_Are_The_Printed_Numbers_Read_Back) {
    auto printed_and_read = [](double v) {
        char text[400];
        snprintf(text, sizeof text, "%lf", v);
        return strtod(text, nullptr);
    };
    auto bits = [](double v) {
        unsigned long long b;
        memcpy(&b, &v, sizeof b);
        return b;
    };
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e-7,
                                  -1e-7,
                                  4e-7,
                                  -4e-7,
                                  5e-7,
                                  -5e-7,
                                  0.0000015,
                                  0.0000025,
                                  -0.0000025,
                                  0.1,
                                  -0.3,
                                  1.0000005,
                                  -1.0000005,
                                  2.5,
                                  12.3456785,
                                  1234.5678905,
                                  -98765.4321095,
                                  0.9999995,
                                  9.9999995,
                                  999999.9999995,
                                  4503599627.3704955, // 10^6 times it near 2^52
                                  9007199254.740993,  // 10^6 times it beyond 2^53
                                  -9007199254.740993,
                                  123456789012.3456,
                                  999999999999.9999,
                                  1e12,
                                  -1e12,
                                  1e15 + 0.5,
                                  1e300,
                                  -1e300,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    // Exact ties in the seventh decimal (n/128) and their neighbours.
    for (int n = 1; n < 400; n += 2)
        for (double v : {std::ldexp((double)n, -7), std::ldexp((double)n, -7) + 1000.0})
            for (double w : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)})
                values.push_back(w);
    std::mt19937_64 gen(96);
    std::uniform_real_distribution<double> fraction(0.5, 1.0);
    for (int exponent = -30; exponent <= 45; exponent++)
        for (int i = 0; i < 200; i++) {
            const double v = std::ldexp(fraction(gen), exponent);
            values.push_back(v);
            values.push_back(-v);
        }
    for (const double v : values)
        ASSERT_EQ(bits(Graphic_Number_As_Read(v)), bits(printed_and_read(v))) << v;
    EXPECT_TRUE(std::isnan(Graphic_Number_As_Read(std::nan(""))));
    // Two at a time, each beside its neighbours: one near a half, large or not finite beside
    // a plain one.
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        double read[2];
        Graphic_Numbers_As_Read(values[i], values[i + 1], read);
        ASSERT_EQ(bits(read[0]), bits(printed_and_read(values[i]))) << values[i];
        ASSERT_EQ(bits(read[1]), bits(printed_and_read(values[i + 1]))) << values[i + 1];
    }
    double read[2];
    Graphic_Numbers_As_Read(1.5, std::nan(""), read);
    EXPECT_EQ(read[0], 1.5);
    EXPECT_TRUE(std::isnan(read[1]));
}

} // namespace
