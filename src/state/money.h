#pragma once
// Money adds up over many runs and the race score starts from the stored cash, so a sum
// can reach the end of the int range: it stops there instead of wrapping to a negative
// amount on the player's card (and signed overflow is undefined behaviour anyway).
#include <algorithm>
#include <cstdint>
#include <limits>

namespace kr::money {

// total + delta, held at the int range.
constexpr int add(int total, std::int64_t delta) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + delta;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// total - amount, held at the int range.
constexpr int subtract(int total, int amount) { return add(total, -static_cast<std::int64_t>(amount)); }

}  // namespace kr::money
