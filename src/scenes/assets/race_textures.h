#pragma once
// Procedural pictures of the light-bike race levels beyond those they share with the
// endless scenes (countdown, attack buttons): the wrong-way sign, the crash-skip button and
// the boost meter's levels.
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

void registerRaceTextures(Resources& resources);

}  // namespace kr::scenes::textures
