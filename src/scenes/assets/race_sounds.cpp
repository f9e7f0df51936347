/*
 * Synthesises a brake squeal, a falling chirp mixed with noise, and a finish fanfare, each only
 * while its name is still free, so calling again is harmless.
 */
#include "scenes/assets/race_sounds.h"

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "scenes/assets/sound_levels.h"

namespace kr::scenes::sounds {

void registerRaceSounds(Audio& audio) {
    using namespace synth;
    if (!audio.hasClip(kBrake))
        registerLevelled(audio, mix(kBrake, {chirp("squeal", 1400, 900, 0.6f, 0.25f, Wave::Square),
                                             noiseBurst("skid", 0.6f, 0.4f, 0.1f, 0.5f, 19)}));
    // The tones play end to end, 0.95 s in all.
    if (!audio.hasClip(kLapFanfare))
        registerLevelled(audio, concat(kLapFanfare, {tone("f1", 523, 0.15f), tone("f2", 659, 0.15f),
                                                     tone("f3", 784, 0.15f), tone("f4", 1047, 0.5f)}));
}

}  // namespace kr::scenes::sounds
