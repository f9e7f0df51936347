/*
 * Computes sound clips sample by sample and combines or rescales existing ones. The generators
 * settle the sample rate, fill a buffer from an oscillator or random noise, shape its level and
 * pass it to makeAudioClip; all but the looping hum and plain silence also fade their edges. The
 * combining functions take their rate from the first non-null clip and leave out clips that
 * differ, since nothing here resamples. Source clips are shared and read-only, so changes are made
 * on copies.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/math/vec.h"

namespace kr::synth {
namespace {

constexpr float kTwoPi = 2.0f * kPi;
constexpr float kFadeSeconds = 0.005f;

// Zero, negative and NaN lengths give 0, which leads to an empty clip; 0.1 s at 22050 Hz gives
// 2205.
int sampleCount(float seconds, int rate) {
    if (!(seconds > 0)) return 0;
    return static_cast<int>(std::lround(static_cast<double>(seconds) * rate));
}

// One cycle of a wave at phase 0..1.
// The fraction of a phase, bit for bit what std::fmod(x, 1.0) gives, at a fraction of its
// cost (the menu's music alone takes a few hundred thousand of these at start-up): for
// x >= 0 the difference to its floor is exact.
double fraction(double x) { return x >= 0 ? x - std::floor(x) : std::fmod(x, 1.0); }

float wave(Wave w, float phase) {
    // Wraps negative phases as well (-0.25 becomes 0.75), and brings back to 0 a double just under
    // 1 that rounded up to 1.0f when narrowed.
    phase -= std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Triangle:
            // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back the same
            // way.
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    }
    return 0.0f;
}

// Short linear fade at both ends so a clip starts and stops without a click.
void fadeEdges(std::vector<float>& s, int rate) {
    int n = static_cast<int>(s.size());
    // About 110 samples at 22050 Hz. The n / 2 limit keeps the two fades from overlapping, and for
    // 0 or 1 samples it makes fade 0, so the loop and its division are never reached. Four samples
    // get the gains 0, 0.5, 0.5, 0.
    int fade = std::min(n / 2, std::max(1, static_cast<int>(kFadeSeconds * rate)));
    for (int i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(fade);
        s[i] *= g;
        s[n - 1 - i] *= g;
    }
}

int commonRate(const std::vector<AudioClipPtr>& clips) {
    for (auto& c : clips)
        if (c) return c->sampleRate();
    return kSampleRate;
}

}  // namespace

AudioClipPtr tone(const std::string& name, float hz, float seconds, float amplitude, Wave w, int sampleRate) {
    if (sampleRate <= 0) sampleRate = kSampleRate;
    std::vector<float> s(sampleCount(seconds, sampleRate));
    double step = static_cast<double>(hz) / sampleRate;
    // The phase is worked out from the index rather than summed, so rounding errors don't build
    // up, and its whole cycles are removed in double before narrowing, which keeps the pitch
    // accurate late in a long clip.
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * wave(w, static_cast<float>(fraction(i * step)));
    fadeEdges(s, sampleRate);
    return makeAudioClip(name, sampleRate, std::move(s));
}

AudioClipPtr noiseBurst(const std::string& name, float seconds, float amplitude, float decay, float lowpass,
                        uint64_t seed, int sampleRate) {
    if (sampleRate <= 0) sampleRate = kSampleRate;
    Random rnd(seed);
    std::vector<float> s(sampleCount(seconds, sampleRate));
    // At 1 the filter below would ignore its input and stay at 0, so the smoothing stops at 0.99;
    // 0 passes the noise unfiltered.
    float a = std::clamp(lowpass, 0.0f, 0.99f);
    float y = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float x = rnd.range(-1.0f, 1.0f);
        y = a * y + (1.0f - a) * x;
        float t = static_cast<float>(i) / sampleRate;
        // The level falls to about 37% after `decay` seconds; zero or less holds it steady.
        float env = decay > 0 ? std::exp(-t / decay) : 1.0f;
        s[i] = amplitude * env * y;
    }
    // A heavy low-pass loses level; bring the peak back to the asked amplitude.
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // For example, a peak of 0.1 with amplitude 0.5 scales everything by 5. Unfiltered noise keeps
    // its own level, and a nearly silent buffer is skipped to avoid dividing by almost nothing.
    if (peak > 1e-6f && a > 0)
        for (float& v : s) v *= amplitude / peak;
    fadeEdges(s, sampleRate);
    return makeAudioClip(name, sampleRate, std::move(s));
}

AudioClipPtr engineHum(const std::string& name, float baseHz, float seconds, float amplitude, int sampleRate) {
    if (sampleRate <= 0) sampleRate = kSampleRate;
    if (!(baseHz > 0)) baseHz = 55.0f;
    // Whole cycles of the base and of a wobble that repeats every `seconds`, so the end
    // meets the start.
    float cycles = std::max(1.0f, std::round(baseHz * std::max(seconds, 0.05f)));
    double len = cycles / baseHz;
    int n = std::max(1, static_cast<int>(std::lround(len * sampleRate)));
    double hz = cycles * sampleRate / n;  // exact fit to whole samples
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) {
        double ph = fraction(i * hz / sampleRate);
        double wob = static_cast<double>(i) / n;  // one wobble over the loop
        // The partials run at 1, 2 and 3 times the base, so each also completes whole cycles over
        // the loop. Their weights add up to 1 and the wobble gain stays within 0.7..1, so the
        // result never exceeds the amplitude.
        float v = 0.55f * wave(Wave::Saw, static_cast<float>(ph)) +
                  0.30f * wave(Wave::Sine, static_cast<float>(fraction(2 * ph))) +
                  0.15f * wave(Wave::Square, static_cast<float>(fraction(3 * ph)));
        float g = 0.85f + 0.15f * std::sin(kTwoPi * static_cast<float>(wob));
        s[i] = amplitude * g * v;
    }
    // No edge fade here: it would be heard as a dip each time the loop comes round.
    return makeAudioClip(name, sampleRate, std::move(s));
}

AudioClipPtr chirp(const std::string& name, float fromHz, float toHz, float seconds, float amplitude, Wave w,
                   int sampleRate) {
    if (sampleRate <= 0) sampleRate = kSampleRate;
    std::vector<float> s(sampleCount(seconds, sampleRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Dividing by size - 1 makes the last sample's frequency exactly toHz; a single sample
        // would divide by zero, so it uses fromHz.
        double t = s.size() > 1 ? static_cast<double>(i) / (s.size() - 1) : 0.0;
        double hz = fromHz + (toHz - fromHz) * t;
        s[i] = amplitude * wave(w, static_cast<float>(phase));
        // The phase is accumulated because the frequency changes with every sample; multiplying
        // the index by the current frequency, as tone does with a fixed one, would bend the sweep.
        phase = fraction(phase + hz / sampleRate);
    }
    fadeEdges(s, sampleRate);
    return makeAudioClip(name, sampleRate, std::move(s));
}

AudioClipPtr silence(const std::string& name, float seconds, int sampleRate) {
    if (sampleRate <= 0) sampleRate = kSampleRate;
    return makeAudioClip(name, sampleRate, std::vector<float>(sampleCount(seconds, sampleRate), 0.0f));
}

// Clips all start together and the result is as long as the longest one used. With no usable clip
// it is empty, not null.
AudioClipPtr mix(const std::string& name, const std::vector<AudioClipPtr>& clips) {
    int rate = commonRate(clips);
    std::vector<float> out;
    for (auto& c : clips) {
        if (!c) continue;
        if (c->sampleRate() != rate) {
            log::warn("sound \"" + name + "\": \"" + c->name() + "\" has another sample rate; left out of the mix");
            continue;
        }
        if (out.size() < c->sampleCount()) out.resize(c->sampleCount(), 0.0f);
        for (size_t i = 0; i < c->sampleCount(); ++i) out[i] += c->samples()[i];
    }
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    // Only turns the sum down: a peak of 1.5 divides every sample by 1.5, which keeps the balance
    // between clips, where the clamp in AudioClip would flatten the loud parts.
    if (peak > 1.0f)
        for (float& v : out) v /= peak;
    return makeAudioClip(name, rate, std::move(out));
}

// Joins the clips end to end in list order, with no gap or cross-fade.
AudioClipPtr concat(const std::string& name, const std::vector<AudioClipPtr>& clips) {
    int rate = commonRate(clips);
    std::vector<float> out;
    for (auto& c : clips) {
        if (!c) continue;
        if (c->sampleRate() != rate) {
            log::warn("sound \"" + name + "\": \"" + c->name() + "\" has another sample rate; left out");
            continue;
        }
        out.insert(out.end(), c->samples().begin(), c->samples().end());
    }
    return makeAudioClip(name, rate, std::move(out));
}

float peakOf(const AudioClipPtr& clip) {
    float p = 0;
    if (clip)
        for (float v : clip->samples()) p = std::max(p, std::fabs(v));
    return p;
}

float rmsOf(const AudioClipPtr& clip) {
    if (!clip || clip->sampleCount() == 0) return 0.0f;
    double sum = 0;
    for (float v : clip->samples()) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(clip->sampleCount())));
}

// Works in both directions: a clip peaking at 0.8 and asked for 0.4 is halved, one at 0.2 is
// doubled. The target is limited to 1 so the samples stay in range.
AudioClipPtr scaledToPeak(const AudioClipPtr& clip, float peak) {
    if (!clip) return nullptr;
    float now = peakOf(clip);
    // A silent or empty clip has no level to scale from, so the same shared clip is returned
    // instead of a copy.
    if (now <= 0.0f) return clip;
    float k = std::clamp(peak, 0.0f, 1.0f) / now;
    std::vector<float> s = clip->samples();
    for (float& v : s) v *= k;
    return makeAudioClip(clip->name(), clip->sampleRate(), std::move(s));
}

}  // namespace kr::synth
