// The trigonometric values of the angles that stay for a run (a section's or a plate's
// inclination), which every combination asks for again. A call site keeps its last two
// angles (a side's angle changes its sign with the side's mirroring), compared by their
// bits, and the values the function gave for them.
#pragma once
#include <bit>
#include <cstdint>

template <class Value> class Last_Angle_Value {
  public:
    template <class Function> Value Of(double angle, Function f) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(angle);
        for (int i = 0; i < used_; i++)
            if (bits_[i] == bits)
                return value_[i];
        // The older of the two gives way.
        const int at = used_ < KEPT ? used_++ : older_;
        older_ = at == 0 ? 1 : 0;
        value_[at] = f(angle);
        bits_[at] = bits;
        return value_[at];
    }

  private:
    static constexpr int KEPT = 2;
    std::uint64_t bits_[KEPT] = {};
    Value value_[KEPT] = {};
    int used_ = 0, older_ = 0;
};
