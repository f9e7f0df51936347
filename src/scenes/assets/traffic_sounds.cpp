#include "scenes/assets/traffic_sounds.h"

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "scenes/assets/sound_levels.h"

namespace kr::scenes::sounds {

void registerTrafficSounds(Audio& audio) {
    using namespace synth;
    // The pass plays on every frame step of the passing band, so it is short and soft.
    if (!audio.hasClip(kCarPass)) registerLevelled(audio, chirp(kCarPass, 180, 90, 0.12f, 0.18f, Wave::Saw));
    if (!audio.hasClip(kCrateBreak))
        registerLevelled(audio, mix(kCrateBreak, {noiseBurst("crack", 0.5f, 0.8f, 0.1f, 0.55f, 23),
                                                  chirp("thunk", 160, 60, 0.3f, 0.4f, Wave::Triangle)}));
}

}  // namespace kr::scenes::sounds
