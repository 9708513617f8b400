/*
 * Runs four functions that correct a double in place through table cases below, on and above their
 * limits, then through a null pointer and infinite values. The int argument varies between the
 * tests, and no expectation depends on it.
 */
#include "frame/dialog_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ValueChecks, CorrectOnlyWhatIsOutOfRange) {
    typedef void (*Check)(int, double *);
    struct Case {
        Check check;
        double in, out;
    } cases[] = {
        {Clamp_Non_Negative, -0.5, 0.0},    {Clamp_Non_Negative, 0.0, 0.0},
        {Clamp_Non_Negative, 235.0, 235.0}, {Clamp_At_Least_One, 0.0, 1.0},
        {Clamp_At_Least_One, -3.0, 1.0},    {Clamp_At_Least_One, 1.0, 1.0},
        {Clamp_At_Least_One, 7.0, 7.0},     {Clamp_To_Unit_Range, -0.1, 0.0},
        {Clamp_To_Unit_Range, 0.85, 0.85},  {Clamp_To_Unit_Range, 1.2, 1.0},
        {Take_Absolute_Value, -12.5, 12.5}, {Take_Absolute_Value, 12.5, 12.5},
        {Take_Absolute_Value, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        double value = c.in;
        c.check(3, &value);
        // Compares exactly, without a tolerance: a value already in range, such as 0.85, must come
        // back unchanged.
        EXPECT_EQ(value, c.out) << c.in;
    }
}

TEST(ValueChecks, NullPointerAndInfinityAreSafe) {
    // Nothing is expected after these calls; the loop passes when each one returns despite the
    // null pointer.
    for (auto check :
         {Clamp_Non_Negative, Clamp_At_Least_One, Clamp_To_Unit_Range, Take_Absolute_Value})
        check(0, nullptr);
    double value = -std::numeric_limits<double>::infinity();
    Take_Absolute_Value(0, &value);
    EXPECT_TRUE(std::isinf(value) && value > 0);
    value = std::numeric_limits<double>::infinity();
    Clamp_To_Unit_Range(0, &value);
    EXPECT_EQ(value, 1.0);
}

} // namespace
