#pragma once
// Pictures of the garage's pages: the padlock over a locked button, the mode buttons'
// face, and the loading overlay and bar. Names already registered are left alone.
namespace kr {
class Resources;
}

namespace kr::scenes::textures {

inline constexpr const char* kGarageLock = "garageLock";
inline constexpr const char* kGarageButton = "garageButton";
inline constexpr const char* kLevelButton = "garageLevel";
inline constexpr const char* kLoadShade = "garageLoadShade";
inline constexpr const char* kProgressEmpty = "garageProgressEmpty";
inline constexpr const char* kProgressFull = "garageProgressFull";

void registerGarageTextures(Resources& resources);

}  // namespace kr::scenes::textures
