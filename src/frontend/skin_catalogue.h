#pragma once
// The paint schemes the garage offers, by stored skin number. Number n (1-based) selects
// the texture named in the n-th entry; any other number selects nothing, and the part
// keeps the texture it has.
#include <array>
#include <string>

namespace kr::skins {

inline constexpr std::array<const char*, 5> kLightBike = {"bike_t1", "bike_t2", "bike_t3", "bike_t4", "bike_t5"};
inline constexpr std::array<const char*, 5> kHeavyBike = {"crb97-t2", "crb97-t1", "hcbr-3", "hcbr-4", "hcbr-5"};
// The two riders share their textures; only numbers 6 and 7 are swapped between them.
inline constexpr std::array<const char*, 9> kLightRider = {"biker_t03", "biker_t05", "biker_t02",
                                                           "biker_t06", "biker_t07", "biker_t09",
                                                           "biker_t08", "biker_t04", "biker_t01"};
inline constexpr std::array<const char*, 9> kHeavyRider = {"biker_t03", "biker_t05", "biker_t02",
                                                           "biker_t06", "biker_t07", "biker_t08",
                                                           "biker_t09", "biker_t04", "biker_t01"};

// "" for a number outside the table (0 included: a key never written).
template <size_t N>
std::string pick(const std::array<const char*, N>& table, int number) {
    return number >= 1 && number <= static_cast<int>(N) ? table[static_cast<size_t>(number - 1)] : "";
}

}  // namespace kr::skins
