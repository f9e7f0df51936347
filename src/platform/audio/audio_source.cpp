/*
 * Keeps the playback state of one emitter and turns it into voices for an output. play and
 * playOneShot take a new voice id, store what is playing and enlist the source with the audio
 * module. collectVoices reads that state into a list, markSubmitted clears the first-frame flags,
 * and advance moves the playheads. Collecting has to come before marking, or a new voice would go
 * out without started set, and before advancing, or its first moments would be skipped.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace kr {

KR_REGISTER_CLASS(AudioSource) {
    KR_FIELDS(volume, pitch, loop, playOnAwake, mute, spatial, minDistance, maxDistance);
    KR_ACTIONS(play, pause, unPause, stop);
}

namespace {
float clampPitch(float p) { return std::clamp(p, 0.0f, 3.0f); }
}  // namespace

// A copy (template spawning) takes the settings, not what the original is playing.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      mute(o.mute),
      spatial(o.spatial),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance) {}

// The module holds checked handles, so a source that goes without onDestroy (engine
// tear-down) leaves only a null handle behind.
AudioSource::~AudioSource() = default;

const std::string& AudioSource::clipName() const {
    static const std::string kNone;
    return clip ? clip->name() : kNone;
}

// Decides whether a sound may start now; what names the refused request in the log. The warning
// comes once per source, so a caller that retries every frame does not flood the log.
bool AudioSource::usable(const char* what) {
    if (!isActiveAndEnabled()) {
        if (!reportedInactive_) {
            reportedInactive_ = true;
            log::warn(std::string("audio source on \"") + gameObject().name() + "\": " + what +
                      " ignored while it is disabled or its object inactive");
        }
        return false;
    }
    return true;
}

void AudioSource::enlist() {
    // Lets play and playOneShot call this freely: the module is given the source once until delist
    // clears the flag.
    if (enlisted_) return;
    audio().add(*this);
    enlisted_ = true;
}

void AudioSource::delist() {
    if (!enlisted_) return;
    enlisted_ = false;
    if (Audio* a = findAudio()) a->remove(*this);
}

void AudioSource::play() {
    if (!clip) {
        if (!reportedNoClip_) {
            reportedNoClip_ = true;
            log::warn("audio source on \"" + gameObject().name() + "\" has no clip to play");
        }
        return;
    }
    if (!usable("play")) return;
    playing_ = true;
    paused_ = false;
    playhead_ = 0.0f;
    current_ = clip;
    // A new id makes a restart a new voice: the output misses the old id in the next list, drops
    // that sound and starts again at 0. Under the old id it could ignore the rewound playhead.
    voiceId_ = Audio::nextVoiceId();
    fresh_ = true;
    enlist();
    audio().record(clip->name(), &gameObject(), PlayKind::Play);
}

void AudioSource::pause() {
    if (playing_) paused_ = true;
    for (auto& o : oneShots_) o.paused = true;
}

void AudioSource::unPause() {
    paused_ = false;
    for (auto& o : oneShots_) o.paused = false;
}

void AudioSource::stop() {
    playing_ = false;
    current_.reset();
    paused_ = false;
    playhead_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::playOneShot(AudioClipPtr c, float volumeScale) {
    if (!c) {
        log::warn("audio source on \"" + gameObject().name() + "\": one-shot without a clip ignored");
        return;
    }
    if (!usable("one-shot")) return;
    oneShots_.push_back({Audio::nextVoiceId(), c, std::max(0.0f, volumeScale), 0.0f, false, true});
    enlist();
    audio().record(c->name(), &gameObject(), PlayKind::OneShot);
}

void AudioSource::setTime(float seconds) {
    float len = clip ? clip->length() : 0.0f;
    playhead_ = std::clamp(seconds, 0.0f, len);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
    delist();
}

void AudioSource::onDestroy() {
    stop();
    delist();
}

float AudioSource::gainFor(float scale, float listenerVolume) const {
    if (mute) return 0.0f;
    // Only volume is clamped here, so a one-shot scale above 1 can lift a quiet source: volume
    // 0.5, scale 1.5 and listener volume 1 give 0.75.
    return std::clamp(volume, 0.0f, 1.0f) * scale * listenerVolume;
}

Voice AudioSource::baseVoice(float listenerVolume) const {
    Voice v;
    v.sourceKey = handleId().key();
    v.pitch = clampPitch(pitch);
    v.spatial = spatial;
    v.position = transform().position();
    v.minDistance = minDistance;
    v.maxDistance = maxDistance;
    v.gain = gainFor(1.0f, listenerVolume);
    return v;
}

void AudioSource::collectVoices(std::vector<Voice>& out, float listenerVolume, bool allPaused) const {
    // Swapping the clip silences the old one at once, though playing_ stays set until advance sees
    // the change. Paused voices are still listed, since an output drops what is missing.
    bool own = playing_ && current_ && current_ == clip;
    if (!own && oneShots_.empty()) return;
    Voice base = baseVoice(listenerVolume);
    if (own) {
        Voice v = base;
        v.id = voiceId_;
        v.kind = VoiceKind::Source;
        v.clip = clip;
        v.loop = loop;
        v.paused = paused_ || allPaused;
        v.playhead = playhead_;
        v.started = fresh_;
        out.push_back(std::move(v));
    }
    for (auto& o : oneShots_) {
        Voice v = base;
        v.id = o.id;
        v.kind = VoiceKind::OneShot;
        v.clip = o.clip;
        v.gain = gainFor(o.scale, listenerVolume);
        v.loop = false;
        v.paused = o.paused || allPaused;
        v.playhead = o.playhead;
        v.started = o.fresh;
        out.push_back(std::move(v));
    }
}

void AudioSource::markSubmitted() {
    fresh_ = false;
    for (auto& o : oneShots_) o.fresh = false;
}

void AudioSource::advance(float realDt) {
    float step = realDt * clampPitch(pitch);
    if (playing_ && !paused_) {
        if (!current_ || current_ != clip) {
            // A new clip (or none) set while playing ends the old one; play starts the new.
            playing_ = false;
            playhead_ = 0.0f;
            current_.reset();
        } else {
            float len = current_->length();
            playhead_ += step;
            if (playhead_ >= len) {
                // An empty clip has length 0, and fmod by 0 gives NaN, so it ends here even when
                // looping.
                if (loop && len > 0) {
                    // Keeps the overshoot so that the loop stays in time. A 0.02 s clip at pitch 3
                    // steps 0.05 s from 0 and lands at 0.01, which subtracting the length once
                    // would not reach.
                    playhead_ = std::fmod(playhead_, len);
                } else {
                    playing_ = false;
                    playhead_ = 0.0f;
                    current_.reset();
                }
            }
        }
    }
    for (auto& o : oneShots_)
        if (!o.paused) o.playhead += step;
    // An empty one-shot goes on the first pass, even when paused, because 0 >= 0 holds.
    std::erase_if(oneShots_, [](const OneShot& o) { return o.playhead >= o.clip->length(); });
}

}  // namespace kr
