#pragma once
// The synthesised sounds of the endless traffic, registered with the audio model under
// the names the traffic templates give their components. A name already registered is
// left as it is.
namespace kr {
class Audio;
}

namespace kr::scenes::sounds {

inline constexpr const char* kCarPass = "carSound";       // a car swept past (hideit)
inline constexpr const char* kCrateBreak = "crateBreak";  // a crate's pieces flying (soundPlay)

void registerTrafficSounds(Audio& audio);

}  // namespace kr::scenes::sounds
