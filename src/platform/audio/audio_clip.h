#pragma once
// A sound: mono float PCM (-1..1) at a sample rate, under a name. Clips are made once
// by content code (synth.h) and shared read-only by sources, voices and the backend.
#include <memory>
#include <string>
#include <vector>

namespace kr {

class AudioClip {
public:
    // A non-positive rate becomes 22050 Hz; samples are clamped into -1..1.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    size_t sampleCount() const { return samples_.size(); }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

AudioClipPtr makeAudioClip(std::string name, int sampleRate, std::vector<float> samples);

}  // namespace kr
