// The values of a pure function for the last two sets of arguments it was asked for, compared
// by their bits: a run asks for the same material's values at every part of every combination.
// One memory per thread and call site.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

template <int Words> class Kept_Value {
  public:
    // The value for the arguments' words (doubles by their bits, integers as they are).
    template <class Function> double Of(const std::uint64_t (&key)[Words], Function f) {
        for (int i = 0; i < used_; i++)
            if (std::memcmp(key_[i], key, sizeof key) == 0)
                return value_[i];
        // The older of the two gives way.
        const int at = used_ < KEPT ? used_++ : older_;
        older_ = at == 0 ? 1 : 0;
        value_[at] = f();
        std::memcpy(key_[at], key, sizeof key);
        return value_[at];
    }

  private:
    static constexpr int KEPT = 2;
    std::uint64_t key_[KEPT][Words] = {};
    double value_[KEPT] = {};
    int used_ = 0, older_ = 0;
};

inline std::uint64_t Kept_Word(double x) {
    return std::bit_cast<std::uint64_t>(x);
}
