#pragma once
// An output that renders what the audio model submits into a mono buffer, with no
// device: a headless run can be listened to afterwards (writeWav) and measured (peak and
// RMS of the whole mix and of each clip's share of it). It renders a frame's worth of
// samples (1/60 s) per submit, as a device would play between two frames.
//
// It mixes as the desktop output does: the voice's gain (listener and master volume
// already folded in), pitch as playback rate, looping, paused voices silent, and spatial
// voices attenuated by inverse distance, clamped between their min and max distance
// (OpenAL's default model). Samples are read at the nearest index (no interpolation):
// good enough to measure levels.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace kr {

class OfflineMix : public AudioOutput {
public:
    explicit OfflineMix(int sampleRate = 22050);

    std::string name() const override { return "offline"; }
    void submit(const ListenerState& listener, const std::vector<Voice>& voices) override;

    // What one clip contributed to the mix (gain applied), over the samples it sounded in.
    struct ClipStats {
        int voices = 0;     // distinct voices of this clip that made any sound
        long samples = 0;   // output samples it sounded in (non-zero contribution)
        float peak = 0.0f;  // largest |contribution|
        double sumSquares = 0;
        float rms() const;  // over `samples`
    };

    int sampleRate() const { return rate_; }
    const std::vector<float>& samples() const { return mix_; }  // clamped into -1..1
    float peak() const;
    float rms() const;
    // Samples where the sum went past full scale before clamping.
    long clippedSamples() const { return clipped_; }
    const std::map<std::string, ClipStats>& clips() const { return stats_; }
    // Zero stats for a clip that never sounded.
    ClipStats clip(const std::string& name) const;
    // Voices handed over with a non-zero gain and not paused, whatever their samples.
    long audibleVoiceFrames() const { return audibleVoiceFrames_; }
    void clear();

    // 16-bit mono PCM. False (logged) when the file cannot be written.
    bool writeWav(const std::string& path) const;

private:
    int rate_;
    double owed_ = 0;  // fractional samples carried to the next frame
    std::vector<float> mix_;
    std::map<std::string, ClipStats> stats_;
    std::map<uint64_t, bool> heard_;  // voice ids already counted in ClipStats::voices
    long clipped_ = 0;
    long audibleVoiceFrames_ = 0;
};

// Inverse-distance gain, clamped, as OpenAL's AL_INVERSE_DISTANCE_CLAMPED with roll-off 1.
float distanceGain(float distance, float minDistance, float maxDistance);

}  // namespace kr
