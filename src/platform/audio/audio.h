#pragma once
// The audio model (module `Audio`, reached with kr::audio()). It runs headless: it keeps
// every source's playheads, ends sounds at their clips' ends, applies the global listener
// volume, and once a frame (frame end) hands the list of live voices to an AudioOutput
// (null by default; the desktop installs the OpenAL one).
//
// Listener volume (0..1) scales every voice; pause screens set it to 0. setPaused(true)
// (focus lost) holds every playhead until setPaused(false); it is explicit, never tied
// to the time scale.
//
// Tests read what played from the event log: one entry per play, one-shot and sound at
// a point, with the frame it happened in. Nothing in the game reads it, so it keeps only
// the last kDefaultEventCapacity entries unless a test asks for a longer memory.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace kr {

class AudioSource;

enum class PlayKind { Play, OneShot, AtPoint };

struct PlayEvent {
    std::string clip;    // clip name
    std::string object;  // the source's object name; "" for a sound at a point
    PlayKind kind = PlayKind::Play;
    int64_t frame = 0;  // Clock::frameCount() when it was asked for
};

const char* playKindName(PlayKind k);

class Audio : public EngineModule {
public:
    Audio();
    ~Audio() override;

    // ---- the listener ----
    float volume() const { return volume_; }
    void setVolume(float v);  // clamped into 0..1
    bool paused() const { return paused_; }
    void setPaused(bool p);
    // The player's master volume (0..1, the options screen): scales what every voice is
    // heard at on top of the listener volume that the game's screens switch.
    float masterVolume() const { return master_; }
    void setMasterVolume(float v);  // clamped into 0..1
    // The player's sound switch: while the rule answers true, every voice reaches the
    // output at gain 0, whatever the screens do with the listener volume. Sounds keep
    // playing in the model, so music carries on where it is when sound comes back. Asked
    // whenever voices are gathered (every frame end); an empty rule never mutes.
    void setMuteRule(std::function<bool()> rule) { muteRule_ = std::move(rule); }
    bool muted() const { return muteRule_ && muteRule_(); }
    // What every voice's gain is scaled by now: listener x master, 0 when muted.
    float gainScale() const { return muted() ? 0.0f : volume_ * master_; }

    // A one-off sound heard from `position` that ends by itself at the clip's end. Null
    // clips are logged and ignored. It does not outlive the scene it was made in. It is
    // heard at full level within kAtPointFullWithin metres of the listener and fades
    // beyond: a chase camera rides about that far behind what it follows.
    void playClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1.0f);
    static constexpr float kAtPointFullWithin = 8.0f;

    // ---- clips by name (content registers the game's sounds) ----
    void registerClip(AudioClipPtr clip);  // under clip->name()
    void registerClip(const std::string& name, AudioClipPtr clip);
    // Null for an unknown name, logged once per name.
    AudioClipPtr clip(const std::string& name) const;
    bool hasClip(const std::string& name) const { return clips_.count(name) != 0; }

    // ---- the device ----
    // Null restores the silent output.
    void setOutput(std::unique_ptr<AudioOutput> out);
    AudioOutput& output() { return *output_; }
    // Whether anyone hears this engine (default yes). Unheard (a headless bot run), every
    // sound still plays, advances and ends exactly as heard, but frame ends gather no
    // voices and hand the output nothing.
    void setHeard(bool heard) { heard_ = heard; }
    bool heard() const { return heard_; }

    // ---- what is playing ----
    // Every live voice now, in the order an output receives them.
    std::vector<Voice> activeVoices() const;
    // The list the output got at the last frame end.
    const std::vector<Voice>& lastSubmitted() const { return submitted_; }
    int atPointCount() const { return static_cast<int>(atPoint_.size()); }

    // The entries kept, oldest first.
    const std::deque<PlayEvent>& events() const;
    void clearEvents();
    // The log is a ring: an entry beyond the capacity pushes out the oldest, and this
    // counts those pushed out since the log was cleared.
    size_t droppedEvents() const { return dropped_; }
    static constexpr size_t kDefaultEventCapacity = 256;
    size_t eventCapacity() const { return capacity_; }
    // How many entries to keep (at least 1); a smaller capacity drops the oldest now.
    void setEventCapacity(size_t entries);
    // How many times `clip` was played (any kind) among the entries kept.
    int playCount(const std::string& clip) const;

    // ---- engine hooks ----
    void frameEnd() override;
    void sceneUnloading() override;

    // ---- used by AudioSource ----
    void add(AudioSource& s);
    void remove(AudioSource& s);
    // `object` null for a sound at a point.
    void record(const std::string& clip, GameObject* object, PlayKind kind);
    static uint64_t nextVoiceId();

private:
    struct AtPoint {
        uint64_t id;
        AudioClipPtr clip;
        Vec3 position;
        float volume;
        float playhead;
        bool started;
    };
    ListenerState listener() const;
    void collect(std::vector<Voice>& out) const;
    void advance(float dt);

    float volume_ = 1.0f;
    float master_ = 1.0f;
    bool paused_ = false;
    std::function<bool()> muteRule_;
    std::vector<Ref<AudioSource>> sources_;  // in registration order
    std::vector<AtPoint> atPoint_;
    std::map<std::string, AudioClipPtr> clips_;
    mutable std::set<std::string> reportedMissing_;
    std::unique_ptr<AudioOutput> output_;
    bool heard_ = true;
    std::vector<Voice> submitted_;
    mutable std::deque<PlayEvent> events_;
    // Entries of this frame whose object may still be renamed: a spawned copy plays on
    // wake before it gets its "(Clone)" name. Resolved when read and at the frame's end.
    // Keyed by the entry's number since the last clear (dropped_ + its place in the
    // ring), so the ring may turn meanwhile.
    mutable std::vector<std::pair<size_t, Ref<GameObject>>> unnamed_;
    void resolveNames() const;
    void dropOldest(size_t n);
    size_t dropped_ = 0;
    size_t capacity_ = kDefaultEventCapacity;
};

// The engine's Audio; installed (silent) on first use if the engine has none. Install it
// at set-up (installMediaModules) so it is never added while modules are iterating.
Audio& audio();
Audio& audio(Engine& e);
// Null when the engine has none.
Audio* findAudio();

}  // namespace kr
