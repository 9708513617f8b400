#include "jointcheck/angle_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Each angle of a sequence gets the function's own value, bit for bit: one of the last two
// angles from the kept value without a call, another (also one that differs only in its
// sign, 0 and -0) afresh, in place of the older of the two.
TEST(LastAngleValue, EveryAngleGetsTheFunctionsOwnValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Step {
        double angle;
        bool called;
    };
    const Step steps[] = {
        {0.3, true},   {0.3, false}, {0.3 + 1e-17, false}, {-0.3, true}, {0.3, false},
        {-0.3, false}, {0.0, true},  {-0.3, false},        {-0.0, true}, {0.0, false},
        {-0.0, false}, {0.0, false}, {0.3 + 6e-17, true},  {nan, true},  {nan, false},
        {-1.2, true},  {0.0, true},  {nan, true},
    };
    Last_Angle_Value<double> kept;
    int calls = 0;
    auto counted_tan = [&](double a) {
        calls++;
        return std::tan(a);
    };
    for (const Step &step : steps) {
        const int before = calls;
        const double value = kept.Of(step.angle, counted_tan);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(std::tan(step.angle)),
                  std::bit_cast<std::uint64_t>(value))
            << step.angle;
        EXPECT_EQ(step.called ? 1 : 0, calls - before) << step.angle;
    }
}

} // namespace
