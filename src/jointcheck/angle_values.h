// The trigonometric values of the angles that stay for a run (a section's or a plate's
// inclination), which every combination asks for again. A call site keeps its last angle,
// compared by its bits, and the value the function gave for it.
#pragma once
#include <bit>
#include <cstdint>

template <class Value> class Last_Angle_Value {
  public:
    template <class Function> Value Of(double angle, Function f) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(angle);
        if (!known_ || bits != bits_) {
            value_ = f(angle);
            bits_ = bits;
            known_ = true;
        }
        return value_;
    }

  private:
    std::uint64_t bits_ = 0;
    Value value_{};
    bool known_ = false;
};
