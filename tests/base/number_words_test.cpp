// Numbers as whole words: the values strtod and strtoll give, and every word that is not
// one number refused.
#include "base/number_words.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// The length goes along with the pointer, so the word ends where the string does.
bool Decimal(const std::string &word, double *value) {
    return Parse_Decimal_Word(word.data(), word.size(), value);
}

bool Whole(const std::string &word, long long *value) {
    return Parse_Whole_Word(word.data(), word.size(), value);
}

} // namespace

TEST(Number_Word_Parse, Decimal_Forms_Give_The_Value_Of_The_Library) {
    // The last two words are subnormal: a tiny value must still be read, whereas the overflowing
    // "1e999" is refused in Other_Words_Are_No_Decimal.
    const char *const words[] = {"0",       "-0",      "+12",     "1.",       ".5",
                                 "0.1",     "1.35",    "0.277778", "10.780000", "-0.10",
                                 "999999999999999",    "9999999999999999",      "0.30000000000000004",
                                 "1e3",     "2.0E-1",  "0x1p3",   "123456.789012345678",
                                 "1e-320",  "4.9406564584124654e-324"};
    for (const char *word : words) {
        SCOPED_TRACE(word);
        // No word here means -7, so a parser that returned true without storing anything would
        // fail the comparison.
        double value = -7.0;
        ASSERT_TRUE(Decimal(word, &value));
        const double expected = strtod(word, nullptr);
        // Comparing the bytes is stricter than ==, which would accept 0 for "-0".
        EXPECT_EQ(memcmp(&value, &expected, sizeof value), 0) << value << " " << expected;
    }
}

// Plain decimals of random digits and places, as the writers' "%lf" and "%.2f" give them:
// bit for bit strtod's value.
TEST(Number_Word_Parse, Plain_Decimals_Are_Correctly_Rounded) {
    // The fixed seed yields the same words on each run, so a failure can be repeated.
    std::mt19937_64 random(76);
    for (int k = 0; k < 20000; k++) {
        // One to 15 digits, with the point at 0 to digits. For three digits, point 0 gives ".123",
        // while point 3 is never reached by the loop and gives the whole number "123".
        const int digits = 1 + (int)(random() % 15), point = (int)(random() % (digits + 1));
        std::string word = random() % 2 ? "-" : "";
        for (int i = 0; i < digits; i++) {
            if (i == point)
                word += '.';
            word += (char)('0' + random() % 10);
        }
        double value;
        ASSERT_TRUE(Decimal(word, &value)) << word;
        const double expected = strtod(word.c_str(), nullptr);
        ASSERT_EQ(memcmp(&value, &expected, sizeof value), 0) << word;
    }
}

TEST(Number_Word_Parse, Other_Words_Are_No_Decimal) {
    // Several of these would satisfy strtod, which skips the blank in " 5", stops after the 6 in
    // "6x" and knows "nan" and "inf". Here the whole word has to be one finite number.
    const char *const words[] = {"",    "-",   "+",  ".",   "1.2.3", "6x",   "1,5",  "nan",
                                 "inf", "-infinity", "1e999", "1e", " 5", "5 ", "--1", "\xAE"};
    for (const char *word : words) {
        SCOPED_TRACE(word);
        double value = 3.0;
        EXPECT_FALSE(Decimal(word, &value));
        EXPECT_EQ(value, 3.0);
    }
    // A "%lf" of a large double runs to 316 characters; 400 are taken, one more is no number.
    const std::string long_word = "0." + std::string(398, '1');
    // The leading "0." counts towards the limit: 2 + 398 = 400.
    double value;
    EXPECT_TRUE(Decimal(long_word, &value));
    EXPECT_FALSE(Decimal(long_word + "1", &value));
}

TEST(Number_Word_Parse, Whole_Numbers_And_Their_Ends) {
    // Values beyond the range are clamped to the nearest end and still count as read. In the
    // refused rows the 0 is only a filler.
    const struct {
        const char *word;
        bool read;
        long long value;
    } cases[] = {
        {"0", true, 0},
        {"+7", true, 7},
        {"-2147483648", true, -2147483648LL},
        {"999999999999999999", true, 999999999999999999LL},
        {"9223372036854775807", true, LLONG_MAX},
        {"9223372036854775808", true, LLONG_MAX},
        {"-99999999999999999999", true, LLONG_MIN},
        {"", false, 0},
        {"-", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"12a", false, 0},
        {" 1", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        long long value = 5;
        EXPECT_EQ(Whole(c.word, &value), c.read);
        // A refused word must leave the 5 set above.
        EXPECT_EQ(value, c.read ? c.value : 5);
    }
}

// The writers' decimal form taken in place: bit for bit strtod's value; every other word is
// left to Parse_Decimal_Word (false, the value untouched).
TEST(Number_Word_Parse, Plain_Form_In_Place_Or_Left_To_The_Full_Reader) {
    std::mt19937_64 random(78);
    for (int k = 0; k < 20000; k++) {
        // Two to 15 digits, with the point at 1 to digits - 1, so a digit stands on both sides:
        // two digits always give a form like "4.7".
        const int digits = 2 + (int)(random() % 14), point = 1 + (int)(random() % (digits - 1));
        std::string word = random() % 2 ? "-" : "";
        for (int i = 0; i < digits; i++) {
            if (i == point)
                word += '.';
            word += (char)('0' + random() % 10);
        }
        double value;
        ASSERT_TRUE(Parse_Plain_Decimal(word.data(), word.size(), &value)) << word;
        const double expected = strtod(word.c_str(), nullptr);
        ASSERT_EQ(memcmp(&value, &expected, sizeof value), 0) << word;
    }
    // False here does not mean "no number": "12", ".5" and "1e3" are valid decimals outside the
    // plain form. The last word has the right form but 17 digits, more than the 15 tried above.
    const char *const others[] = {"",    "-",   ".",    "1.",  ".5",    "+1.5", "12",
                                  "1e3", "1.5e0", "1.2.3", "1.5 ", "--1.5", "1234567890.1234567"};
    for (const char *word : others) {
        SCOPED_TRACE(word);
        double value = 3.0;
        EXPECT_FALSE(Parse_Plain_Decimal(word, strlen(word), &value));
        EXPECT_EQ(value, 3.0);
    }
}
