#pragma once
// Facts about the device the game runs on that the game reads: its language (a code like
// "en" or "zh"; the desktop takes it from --language or the environment).
#include <string>

namespace kr {

struct Device {
    std::string language = "en";
};

}  // namespace kr
