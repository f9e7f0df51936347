#pragma once
// The audio model's voices played through OpenAL Soft: one device source per live voice
// (kept by the voice's id), one buffer per clip. The model already folds the listener
// volume into every gain; this output only adds the focus mute.
//
// The scene is left-handed (z forward) and OpenAL right-handed (-z forward): positions
// and directions flip z on the way in.
#include "platform/backend/backend_only.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace kr::backend {

class OpenAlOutput : public AudioOutput {
public:
    // Voices beyond this many play silently in the model only (a device has limited sources).
    static constexpr size_t kMaxSources = 64;

    // Opens the default device; on failure available() is false and one line says so.
    OpenAlOutput();
    // A loopback device: no sound card, the mix is pulled with renderLoopback (stereo
    // floats, interleaved). Bit-identical on every machine, so tests can listen to it.
    struct Loopback {
        int sampleRate = 44100;
    };
    explicit OpenAlOutput(Loopback loopback);
    ~OpenAlOutput() override;

    std::string name() const override { return "openal"; }
    bool available() const override { return context_ != nullptr; }
    void submit(const ListenerState& listener, const std::vector<Voice>& voices) override;

    // Window focus lost: silence and hold every source until released.
    void setHeld(bool held);
    bool held() const { return held_; }
    const std::string& deviceName() const { return deviceName_; }
    // Loopback only: the next `frames` sample frames of the mix (empty otherwise).
    std::vector<float> renderLoopback(int frames);
    size_t liveSources() const { return sources_.size(); }
    size_t buffers() const { return buffers_.size(); }

private:
    struct Source {
        unsigned id = 0;
        bool paused = false;
        int seen = 0;  // the last submit that had its voice
    };
    bool makeContext(void* device, const int* attributes);
    unsigned bufferFor(const AudioClipPtr& clip);
    void dropUnusedBuffers();

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::string deviceName_;
    std::map<uint64_t, Source> sources_;
    std::map<const AudioClip*, std::pair<AudioClipPtr, unsigned>> buffers_;
    bool held_ = false;
    bool loopback_ = false;
    int submits_ = 0;
};

}  // namespace kr::backend
