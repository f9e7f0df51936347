#pragma once
// Procedural pictures of the light-bike race levels beyond those they share with the
// endless scenes (countdown, attack buttons): the wrong-way sign and the crash-skip button.
namespace kr {
class Resources;
}

namespace kr::scenes::textures {

inline constexpr const char* kWrongWay = "wrongWaySign";
inline constexpr const char* kButtonSkip = "btnSkipCrash";

void registerRaceTextures(Resources& resources);

}  // namespace kr::scenes::textures
