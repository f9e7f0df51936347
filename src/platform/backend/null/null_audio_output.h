#pragma once
// The silent output: renders nothing, remembers the last frame's voices and counts the
// frames it was handed (headless runs and tests).
#include "platform/backend/backend_only.h"

#include "platform/audio/audio_output.h"

namespace kr {

class NullAudioOutput : public AudioOutput {
public:
    std::string name() const override { return "null"; }
    bool silent() const override { return true; }
    void submit(const ListenerState& listener, const std::vector<Voice>& voices) override;

    const ListenerState& lastListener() const { return listener_; }
    const std::vector<Voice>& lastVoices() const { return voices_; }
    int64_t submits() const { return submits_; }

private:
    ListenerState listener_;
    std::vector<Voice> voices_;
    int64_t submits_ = 0;
};

}  // namespace kr
