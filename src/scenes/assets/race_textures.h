#pragma once
// Procedural pictures of the light-bike race levels beyond those they share with the
// endless scenes (countdown, attack buttons): the wrong-way sign, the crash-skip button and
// the boost meter's levels, the race HUD's bar and advert strip.
namespace kr {
class Resources;
}

namespace kr::scenes::textures {

inline constexpr const char* kWrongWay = "wrongWaySign";
inline constexpr const char* kButtonSkip = "btnSkipCrash";
// The boost meter's button, one picture per charge level: [0] empty .. [10] full.
inline constexpr const char* kBoostMeter[11] = {"boostMeter0", "boostMeter1", "boostMeter2", "boostMeter3",
                                                "boostMeter4", "boostMeter5", "boostMeter6", "boostMeter7",
                                                "boostMeter8", "boostMeter9", "boostMeter10"};

// The race HUD: the top bar behind score, speed and distance; the advert strip of the
// pause, game-over and round screens; the advert button on it.
inline constexpr const char* kRaceBar = "raceHudBar";
inline constexpr const char* kAdStrip[3] = {"adStripPause", "adStripOver", "adStripLevel"};
inline constexpr const char* kAdButton = "adStripButton";

void registerRaceTextures(Resources& resources);

}  // namespace kr::scenes::textures
