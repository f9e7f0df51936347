#pragma once
// Sound synthesis for content code: every sound of the game is generated, never loaded.
// All helpers are deterministic (noise takes a seed) and fade in and out over a few
// milliseconds so clips start and end without clicks; loopable sounds (engineHum) hold a
// whole number of cycles so they loop seamlessly.
#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"

namespace kr::synth {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Saw, Triangle };

// A steady note.
AudioClipPtr tone(const std::string& name, float hz, float seconds, float amplitude = 0.5f, Wave wave = Wave::Sine,
                  int sampleRate = kSampleRate);
// White noise with an exponential decay (seconds to fall to 1/e; <= 0: no decay) and a
// one-pole low-pass (0..1, 0 = none, towards 1 = duller): hits, crashes, bursts.
AudioClipPtr noiseBurst(const std::string& name, float seconds, float amplitude = 0.6f, float decay = 0.08f,
                        float lowpass = 0.0f, uint64_t seed = 1, int sampleRate = kSampleRate);
// A motor drone at a base frequency with harmonics and a slow wobble; made to loop
// (the length is rounded to whole cycles of the base and of the wobble).
AudioClipPtr engineHum(const std::string& name, float baseHz = 55.0f, float seconds = 1.0f, float amplitude = 0.4f,
                       int sampleRate = kSampleRate);
// A sweep from one frequency to another (pick-ups, countdown beeps, whooshes).
AudioClipPtr chirp(const std::string& name, float fromHz, float toHz, float seconds, float amplitude = 0.5f,
                   Wave wave = Wave::Sine, int sampleRate = kSampleRate);
AudioClipPtr silence(const std::string& name, float seconds, int sampleRate = kSampleRate);
// Sample-wise sum, as long as the longest; a sum that would pass full scale is scaled
// down as a whole instead of clamped (a clamped sum distorts). Rates must match (the first
// wins, others are skipped with a log line). Null inputs are skipped.
AudioClipPtr mix(const std::string& name, const std::vector<AudioClipPtr>& clips);
// One after another; rates as for mix.
AudioClipPtr concat(const std::string& name, const std::vector<AudioClipPtr>& clips);

// Levels of a clip (0 for null or empty).
float peakOf(const AudioClipPtr& clip);
float rmsOf(const AudioClipPtr& clip);
// The same sound, same name, scaled so that its peak is `peak` (0..1). A silent clip
// stays silent.
AudioClipPtr scaledToPeak(const AudioClipPtr& clip, float peak);

}  // namespace kr::synth
