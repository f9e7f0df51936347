#pragma once
// Synthesised sounds the light-bike race levels add to the endless scenes' bank (which
// they use too): the brake squeal and the finish fanfare. Names already registered are
// left as they are.
namespace kr {
class Audio;
}

namespace kr::scenes::sounds {

inline constexpr const char* kBrake = "brakeSound";
inline constexpr const char* kLapFanfare = "lapClearSound";

void registerRaceSounds(Audio& audio);

}  // namespace kr::scenes::sounds
