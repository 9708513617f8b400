// sin, cos and tan of the angles of a joint's geometry, which are zero for a beam that is
// neither inclined nor haunched: at +0 and -0 the values the library returns (sin and tan keep
// the zero's sign, cos is 1) without the call and its change of rounding mode; any other
// argument, a NaN too, goes to the library.
#pragma once
#include <cmath>

inline double Sin_Of_Angle(double x) {
    return x == 0.0 ? x : std::sin(x);
}

inline double Cos_Of_Angle(double x) {
    return x == 0.0 ? 1.0 : std::cos(x);
}

inline double Tan_Of_Angle(double x) {
    return x == 0.0 ? x : std::tan(x);
}
