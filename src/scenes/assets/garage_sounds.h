#pragma once
// The garage's synthesised sounds: a calm looping tune and the button click. A name
// already registered is left as it is.
namespace kr {
class Audio;
}

namespace kr::scenes::sounds {

inline constexpr const char* kGarageMusic = "garageMusic";
inline constexpr const char* kGarageClick = "garageClick";

void registerGarageSounds(Audio& audio);

}  // namespace kr::scenes::sounds
