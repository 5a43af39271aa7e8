#pragma once

#include <limits>

namespace core {

// Adds to a stored counter without overflowing: at the limit of an int it stays there.
inline int SaturatingAdd(int value, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace core
