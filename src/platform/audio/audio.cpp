/*
 * Keeps track of the sounds in play and hands them to the output as a list of voices. Sources are
 * held by Ref in sources_, while sounds at a point live wholly in atPoint_. frameEnd drives it: it
 * submits the voices first, then clears their just-started marks, then moves the playheads on.
 * Beside this, record keeps a log of plays, cut to capacity_, whose object names are settled at
 * the frame's end or on an earlier read.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/backend/null/null_audio_output.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace kr {

const char* playKindName(PlayKind k) {
    switch (k) {
        case PlayKind::Play:
            return "play";
        case PlayKind::OneShot:
            return "oneshot";
        case PlayKind::AtPoint:
            return "atpoint";
    }
    return "?";
}

Audio::Audio() : output_(std::make_unique<NullAudioOutput>()) {}
Audio::~Audio() = default;

uint64_t Audio::nextVoiceId() {
    // Static, so the numbers are shared by all Audio objects and two of them do not hand out the
    // same id.
    static std::atomic<uint64_t> next{1};
    return next++;
}

// A value that is not finite becomes silence here, but full volume in setMasterVolume.
void Audio::setVolume(float v) { volume_ = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }
void Audio::setMasterVolume(float v) { master_ = std::clamp(std::isfinite(v) ? v : 1.0f, 0.0f, 1.0f); }

void Audio::setPaused(bool p) { paused_ = p; }

void Audio::playClipAtPoint(AudioClipPtr clip, Vec3 position, float volume) {
    if (!clip) {
        log::warn("sound at a point without a clip ignored");
        return;
    }
    // The clip is copied, not moved, because its name is still needed for the record below.
    atPoint_.push_back({nextVoiceId(), clip, position, std::clamp(volume, 0.0f, 1.0f), 0.0f, true});
    record(clip->name(), nullptr, PlayKind::AtPoint);
}

void Audio::registerClip(AudioClipPtr clip) {
    if (!clip) {
        log::error("null sound registered; ignored");
        return;
    }
    registerClip(clip->name(), clip);
}

void Audio::registerClip(const std::string& name, AudioClipPtr clip) {
    if (name.empty() || !clip) {
        log::error("sound registered without a name or a clip; ignored");
        return;
    }
    // Sounds at a point already playing hold their own pointer and finish with the old clip.
    clips_[name] = std::move(clip);
    reportedMissing_.erase(name);
}

AudioClipPtr Audio::clip(const std::string& name) const {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (reportedMissing_.insert(name).second) log::warn("no sound named \"" + name + "\"");
    return nullptr;
}

void Audio::setOutput(std::unique_ptr<AudioOutput> out) {
    // A null output is replaced by the silent one, so frameEnd can submit without a check.
    output_ = out ? std::move(out) : std::make_unique<NullAudioOutput>();
}

// Without a current engine or an object tagged MainCamera, position and rotation keep their
// defaults.
ListenerState Audio::listener() const {
    ListenerState l;
    l.volume = gainScale();
    l.paused = paused_;
    if (Engine::hasCurrent()) {
        if (GameObject* cam = engine().world().findWithTag("MainCamera")) {
            l.position = cam->transform().position();
            l.rotation = cam->transform().rotation();
        }
    }
    return l;
}

// Voices are listed while paused too, with their paused mark set, so the output still knows of
// them.
void Audio::collect(std::vector<Voice>& out) const {
    const float scale = gainScale();
    for (auto& r : sources_)
        if (AudioSource* s = r.get()) s->collectVoices(out, scale, paused_);
    for (auto& a : atPoint_) {
        Voice v;
        v.id = a.id;
        v.kind = VoiceKind::AtPoint;
        v.clip = a.clip;
        v.gain = a.volume * scale;
        v.spatial = true;
        v.position = a.position;
        v.minDistance = kAtPointFullWithin;
        v.paused = paused_;
        v.playhead = a.playhead;
        v.started = a.started;
        out.push_back(std::move(v));
    }
}

std::vector<Voice> Audio::activeVoices() const {
    std::vector<Voice> out;
    collect(out);
    return out;
}

// Counts only the plays still in the log, not those dropped for capacity.
int Audio::playCount(const std::string& clip) const {
    resolveNames();
    return static_cast<int>(
        std::count_if(events_.begin(), events_.end(), [&](const PlayEvent& e) { return e.clip == clip; }));
}

void Audio::advance(float dt) {
    if (paused_) return;
    for (auto& r : sources_)
        if (AudioSource* s = r.get()) s->advance(dt);
    for (auto& a : atPoint_) a.playhead += dt;
    // Since frameEnd submits before it advances, even a sound shorter than one frame is submitted
    // once when heard_ is set.
    std::erase_if(atPoint_, [](const AtPoint& a) { return a.playhead >= a.clip->length(); });
}

void Audio::frameEnd() {
    resolveNames();
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    submitted_.clear();
    // With heard_ off nothing is submitted, yet marks and playheads move on the same, so sounds
    // end at the same time.
    if (heard_) {
        collect(submitted_);
        output_->submit(listener(), submitted_);
    }
    for (auto& r : sources_)
        if (AudioSource* s = r.get()) s->markSubmitted();
    for (auto& a : atPoint_) a.started = false;
    // Sound runs on real time: it carries on while the game is paused by time scale.
    advance(Engine::hasCurrent() ? engine().clock().unscaledDeltaTime() : static_cast<float>(Clock::kFrameSeconds));
}

void Audio::sceneUnloading() { atPoint_.clear(); }

void Audio::add(AudioSource& s) {
    // A source listed twice would be collected and advanced twice a frame.
    for (auto& r : sources_)
        if (r.get() == &s) return;
    sources_.push_back(Ref<AudioSource>(s));
}

void Audio::remove(AudioSource& s) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return r.get() == &s || !r; });
}

void Audio::record(const std::string& clip, GameObject* object, PlayKind kind) {
    if (events_.size() >= capacity_) dropOldest(events_.size() - capacity_ + 1);
    int64_t frame = Engine::hasCurrent() ? engine().clock().frameCount() : 0;
    events_.push_back({clip, object ? object->name() : std::string(), kind, frame});
    // Numbered by its place among all plays since the last clear: with 10 dropped and 5 kept, the
    // newest is 14, found at index 14 - 10 = 4. Dropping old entries leaves that number valid.
    if (object) unnamed_.push_back({dropped_ + events_.size() - 1, Ref<GameObject>(object)});
}

void Audio::dropOldest(size_t n) {
    n = std::min(n, events_.size());
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n));
    dropped_ += n;
    // Not resolved here: an object that played this frame may still be renamed before the
    // frame ends. Its entry keeps its number, so it is named when read or at the frame's end.
    std::erase_if(unnamed_, [this](const auto& u) { return u.first < dropped_; });
}

void Audio::setEventCapacity(size_t entries) {
    capacity_ = std::max<size_t>(1, entries);
    if (events_.size() > capacity_) dropOldest(events_.size() - capacity_);
}

// An object already gone keeps the name stored when it played. Clearing the list settles the
// names, so a rename after a read in the same frame is not seen.
void Audio::resolveNames() const {
    for (auto& [n, go] : unnamed_)
        if (GameObject* g = go.get(); g && n >= dropped_ && n - dropped_ < events_.size())
            events_[n - dropped_].object = g->name();
    unnamed_.clear();
}

const std::deque<PlayEvent>& Audio::events() const {
    resolveNames();
    return events_;
}

// Numbering restarts at 0, so a leftover unnamed_ entry would put its name on the wrong play.
void Audio::clearEvents() {
    events_.clear();
    unnamed_.clear();
    dropped_ = 0;
}

// Creates the module on first use; findAudio only looks and may return null.
Audio& audio(Engine& e) {
    if (Audio* a = e.findModule<Audio>()) return *a;
    return e.addModule(std::make_unique<Audio>());
}

Audio& audio() { return audio(engine()); }

Audio* findAudio() { return Engine::hasCurrent() ? engine().findModule<Audio>() : nullptr; }

}  // namespace kr
