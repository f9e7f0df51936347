#include "state/sound_switch.h"

#include "platform/audio/audio.h"
#include "platform/store/progress_store.h"
#include "state/store_keys.h"

namespace kr::sound {

void installSoundSwitch(Engine& engine) {
    // The rule outlives no engine: the audio model that holds it belongs to this one.
    Engine* e = &engine;
    audio(engine).setMuteRule([e] {
        const ProgressStore* st = e->findModule<ProgressStore>();
        return st && st->getInt(keys::kSoundOff) != 0;
    });
}

}  // namespace kr::sound
