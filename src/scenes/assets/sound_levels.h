#pragma once
// How loud each of the game's sounds is, in one table: the peak every synthesised clip is
// scaled to when it is registered. Sources play at volume 1, so the table is the mix: the
// player's own blows and crashes on top, the cues and pick-ups under them, the engine
// loop and the music as a bed beneath everything.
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

// Registers `clip` scaled to its row's peak, unless its name is registered already (a
// test's own clip, say). A clip the table lacks is registered as it is, with a warning.
void registerLevelled(Audio& audio, const AudioClipPtr& clip);

}  // namespace kr::scenes::sounds
