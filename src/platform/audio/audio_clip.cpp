/*
 * Builds audio clips whose samples are finite and within -1..1 and whose rate is positive,
 * whatever the caller passes in.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace kr {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 22050), samples_(std::move(samples)) {
    // Tested for finiteness first, because clamp would let NaN through.
    for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

AudioClipPtr makeAudioClip(std::string name, int sampleRate, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

}  // namespace kr
