#pragma once
// A sound emitter on an object: one clip of its own (play, pause, stop, loop) plus any
// number of one-shots layered on top, all at the source's volume and pitch.
//
// Time: playheads advance with real frame time (1/60 s a frame) times the pitch, so
// sound carries on while game time is stopped; pause screens silence through the
// listener volume, and focus loss pauses everything (Audio::setPaused). A source that
// is not looping stops at its clip's end; a one-shot ends at its clip's end.
//
// Lifetime: disabling the source, deactivating its object or destroying it stops every
// sound it plays. Enabling it (also activating its object, and the first wake-up) plays
// the clip when playOnAwake is set.
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/core/component.h"

namespace kr {

class AudioSource : public Component {
    KR_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    // For builders: the clip and whether it starts when the source wakes.
    explicit AudioSource(AudioClipPtr c, bool playOnAwake_ = true) : clip(std::move(c)), playOnAwake(playOnAwake_) {}
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    AudioClipPtr clip;
    float volume = 1.0f;  // 0..1 (clamped on use)
    float pitch = 1.0f;   // 0..3 (clamped on use); 0 holds the playhead
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;     // keeps playing, silently
    bool spatial = false;  // heard from the object's position, else flat
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // Plays the clip from its start (also when it is playing or paused). Without a clip
    // it logs once and does nothing.
    void play();
    // Holds the clip and the one-shots playing now where they are; play restarts,
    // unPause resumes. One-shots started while paused still sound.
    void pause();
    void unPause();
    // Stops the clip (rewinding it) and every one-shot.
    void stop();
    // Layers `c` once at volume x volumeScale; does not touch the source's own clip.
    void playOneShot(AudioClipPtr c, float volumeScale = 1.0f);

    // The own clip is playing (paused reads false, as does a finished clip).
    // Setting another clip while playing ends the playing one (at the frame's end).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the own clip; setting it seeks (clamped into the clip).
    float time() const { return playhead_; }
    void setTime(float seconds);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    const std::string& clipName() const;  // "" without a clip

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- driven by the Audio module ----
    // Appends this source's live voices (own clip first, then one-shots in start order).
    void collectVoices(std::vector<Voice>& out, float listenerVolume, bool allPaused) const;
    void markSubmitted();
    // Moves the playheads on by realDt x pitch; ends what reached its clip's end.
    void advance(float realDt);

private:
    struct OneShot {
        uint64_t id;
        AudioClipPtr clip;
        float scale;
        float playhead;
        bool paused;
        bool fresh;
    };
    bool usable(const char* what);
    void enlist();
    void delist();
    float gainFor(float scale, float listenerVolume) const;
    Voice baseVoice(float listenerVolume) const;

    bool playing_ = false;
    bool paused_ = false;
    bool fresh_ = false;  // the current voice has not been submitted yet
    float playhead_ = 0.0f;
    AudioClipPtr current_;  // what play started; a different `clip` ends it
    uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
    bool enlisted_ = false;
    bool reportedNoClip_ = false;
    bool reportedInactive_ = false;
};

}  // namespace kr
