#pragma once
// The menu showcase's own picture and sounds: the shade that keeps the main menu's title
// readable over the moving road, and the riders' move sounds.
namespace kr {
class Audio;
class Resources;
}  // namespace kr

namespace kr::scenes::showcase {

inline constexpr const char* kMenuShade = "menuShade";
// The showcase riders' swings and cheer: softer than a run's landed blows, since they
// play under the menus' music, over and over.
inline constexpr const char* kPunchSound = "showcasePunch";
inline constexpr const char* kKickSound = "showcaseKick";
inline constexpr const char* kYahooSound = "yahooSound";

void registerShowcaseTextures(Resources& r);
void registerShowcaseSounds(Audio& a);

}  // namespace kr::scenes::showcase
