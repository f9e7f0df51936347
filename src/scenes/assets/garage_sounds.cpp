#include "scenes/assets/garage_sounds.h"

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "scenes/assets/sound_levels.h"

namespace kr::scenes::sounds {

void registerGarageSounds(Audio& audio) {
    using namespace synth;
    if (!audio.hasClip(kGarageMusic)) {
        // An eight-note arpeggio in A minor, quiet under the clicks; it loops seamlessly.
        const float notes[8] = {220, 261.6f, 329.6f, 440, 392, 329.6f, 261.6f, 246.9f};
        std::vector<AudioClipPtr> parts;
        for (int i = 0; i < 8; ++i) {
            std::string name = std::to_string(i);  // built in place: GCC 12 warns falsely on "n" + s
            name.insert(name.begin(), 'n');
            parts.push_back(tone(name, notes[i], 0.4f, 0.18f, Wave::Triangle));
        }
        registerLevelled(audio, concat(kGarageMusic, parts));
    }
    if (!audio.hasClip(kGarageClick))
        registerLevelled(audio, chirp(kGarageClick, 1400, 900, 0.05f, 0.4f, Wave::Square));
}

}  // namespace kr::scenes::sounds
