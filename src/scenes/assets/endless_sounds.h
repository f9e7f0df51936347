#pragma once
// The synthesised sounds of the light-bike endless scenes, registered with the audio
// model under the names the scenes give their components. A name already registered
// (a test's own clip, say) is left as it is.
namespace kr {
class Audio;
}

namespace kr::scenes::sounds {

inline constexpr const char* kStartUp = "bikeStartUp";    // the rider's own source: kick-start and rev
inline constexpr const char* kEngineLoop = "engineLoop";  // "raceSound"

void registerEndlessSounds(Audio& audio);

}  // namespace kr::scenes::sounds
