/*
 * Copies each submitted frame over the previous one, so no history builds up.
 */
#include "platform/backend/null/null_audio_output.h"

namespace kr {

void NullAudioOutput::submit(const ListenerState& listener, const std::vector<Voice>& voices) {
    listener_ = listener;
    voices_ = voices;
    ++submits_;
}

}  // namespace kr
