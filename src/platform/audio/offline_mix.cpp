/*
 * Turns each submitted voice list into one frame of samples, appended to a growing buffer, while
 * tallying loudness per clip name. Positions come from the voices' own playheads on each call, so
 * what carries over between calls is the fraction of a sample owed, the voice ids already counted
 * and the running totals. The measuring and WAV methods read what submit has gathered so far.
 */
#include "platform/audio/offline_mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace kr {

// Reduces to ref / d: with min 1 and max 500, a distance of 4 gives 0.25, anything nearer than 1
// gives 1, and beyond 500 the gain stays at 0.002. The 0.01 floor avoids dividing by zero, and the
// inner max keeps the clamp bounds in order when maxDistance is below minDistance.
float distanceGain(float distance, float minDistance, float maxDistance) {
    float ref = std::max(0.01f, minDistance);
    float d = std::clamp(distance, ref, std::max(ref, maxDistance));
    return ref / (ref + (d - ref));
}

float OfflineMix::ClipStats::rms() const {
    return samples > 0 ? static_cast<float>(std::sqrt(sumSquares / samples)) : 0.0f;
}

OfflineMix::OfflineMix(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 22050) {}

void OfflineMix::submit(const ListenerState& listener, const std::vector<Voice>& voices) {
    // At 22050 Hz a frame is 367.5 samples, so frames alternate between 367 and 368 and the buffer
    // doesn't drift from game time.
    owed_ += static_cast<double>(rate_) * Clock::kFrameSeconds;
    const long n = static_cast<long>(owed_);
    owed_ -= static_cast<double>(n);
    std::vector<float> frame(static_cast<size_t>(n), 0.0f);
    std::map<std::string, std::vector<float>> shares;

    for (const Voice& v : voices) {
        // The negated test also drops a NaN gain. An empty clip must go too, or size() - 1 below
        // would wrap around.
        if (!v.clip || v.paused || listener.paused || !(v.gain > 0.0f) || v.clip->sampleCount() == 0) continue;
        ++audibleVoiceFrames_;
        float gain = v.gain;
        if (v.spatial) gain *= distanceGain(distance(v.position, listener.position), v.minDistance, v.maxDistance);
        const auto& src = v.clip->samples();
        const double clipRate = v.clip->sampleRate();
        const double len = static_cast<double>(src.size()) / clipRate;
        std::vector<float>& share = shares[v.clip->name()];
        share.resize(static_cast<size_t>(n), 0.0f);
        bool sounded = false;
        for (long k = 0; k < n; ++k) {
            double t = v.playhead + static_cast<double>(k) / rate_ * v.pitch;
            if (t >= len) {
                if (!v.loop) break;
                t = std::fmod(t, len);
            }
            // Rounding in t * clipRate can land on src.size() even though t < len, hence the cap
            // at the last index.
            size_t i = std::min(src.size() - 1, static_cast<size_t>(t * clipRate));
            float s = gain * src[i];
            frame[static_cast<size_t>(k)] += s;
            share[static_cast<size_t>(k)] += s;
            sounded = sounded || s != 0.0f;
        }
        // A voice still silent isn't entered in heard_, so it is counted in the first frame where
        // it sounds.
        if (sounded && heard_.emplace(v.id, true).second) ++stats_[v.clip->name()].voices;
    }
    // A clip's share is the sum of its voices: a sound replayed every frame stacks up.
    for (auto& [name, share] : shares) {
        ClipStats& st = stats_[name];
        for (float s : share) {
            // Zeros are left out so that silence doesn't dilute the clip's RMS; OfflineMix::rms
            // does average over silence.
            if (s == 0.0f) continue;
            ++st.samples;
            st.peak = std::max(st.peak, std::fabs(s));
            st.sumSquares += static_cast<double>(s) * s;
        }
    }
    for (float& s : frame) {
        if (std::fabs(s) > 1.0f) ++clipped_;
        s = std::clamp(s, -1.0f, 1.0f);
    }
    mix_.insert(mix_.end(), frame.begin(), frame.end());
}

float OfflineMix::peak() const {
    float p = 0;
    for (float s : mix_) p = std::max(p, std::fabs(s));
    return p;
}

float OfflineMix::rms() const {
    if (mix_.empty()) return 0.0f;
    double sum = 0;
    for (float s : mix_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(mix_.size())));
}

OfflineMix::ClipStats OfflineMix::clip(const std::string& name) const {
    auto it = stats_.find(name);
    return it == stats_.end() ? ClipStats{} : it->second;
}

// Voice ids are forgotten too, so a voice still playing counts again in the new stats.
void OfflineMix::clear() {
    mix_.clear();
    stats_.clear();
    heard_.clear();
    clipped_ = 0;
    audibleVoiceFrames_ = 0;
    owed_ = 0;
}

namespace {
void put16(std::ofstream& f, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    f.write(b, 2);
}
void put32(std::ofstream& f, uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
    f.write(b, 4);
}
}  // namespace

bool OfflineMix::writeWav(const std::string& path) const {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        log::error("cannot write the mix to \"" + path + "\"");
        return false;
    }
    const uint32_t data = static_cast<uint32_t>(mix_.size() * 2);
    f.write("RIFF", 4);
    // 36 is the bytes after this field and before the samples: 4 for WAVE, 24 for the fmt chunk, 8
    // for the data header.
    put32(f, 36 + data);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, static_cast<uint32_t>(rate_));
    put32(f, static_cast<uint32_t>(rate_) * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, data);
    // The mix is already within -1..1, so the result fits 16 bits: -1 becomes -32767, stored as
    // 0x8001.
    for (float s : mix_) put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0f))));
    if (!f) {
        log::error("writing the mix to \"" + path + "\" failed");
        return false;
    }
    return true;
}

}  // namespace kr
