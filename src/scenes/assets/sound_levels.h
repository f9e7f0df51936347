#pragma once
// How loud each of the game's sounds is, in one table: the peak every synthesised clip is
// scaled to when it is registered. Sources play at volume 1, so the table is the mix: the
// player's own blows and crashes on top, the cues and pick-ups under them, the engine
// loop and the music as a bed beneath everything. The loudest sound peaks at 0.65, not at
// full scale: a blow lands over the engine, a rival's swing and a grunt at once, and the
// sum must not clip.
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace kr {
class Audio;
}

namespace kr::scenes::sounds {

struct SoundLevel {
    const char* name;
    float peak;  // 0..1, the clip's loudest sample
};

std::span<const SoundLevel> levels();
// The table's peak for `name`; negative when the table has no row for it.
float levelOf(const std::string& name);

// Sources away from the player (rivals, traffic) are heard from where they are: at full
// level within this many metres of the listener, fading beyond, so the rider's
// neighbours are heard and a column far up the road is not. The chase camera (the
// listener) rides about 6 m behind the rider.
inline constexpr float kHeardFullWithin = 8.0f;

// Registers `clip` scaled to its row's peak, unless its name is registered already (a
// test's own clip, say). A clip the table lacks is registered as it is, with a warning.
void registerLevelled(Audio& audio, const AudioClipPtr& clip);

}  // namespace kr::scenes::sounds
