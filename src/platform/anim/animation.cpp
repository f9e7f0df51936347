#include "platform/anim/animation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"

namespace kr {

namespace {
// Frame times summed in float fall a hair short of a whole number of frames; without
// this a 1 s clip at 60 frames a second would end one frame late, after the timed call
// that gameplay schedules for its end.
constexpr float kEndTolerance = 1e-4f;
}  // namespace

KR_REGISTER_CLASS(Animation) {
    KR_FIELDS(playAutomatically);
    c.field("clip", &Animation::defaultClip);
}

// ---- state ----

float AnimationState::length() const { return clip ? clip->length() : 0.0f; }

float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0 ? time / len : 0.0f;
}

void AnimationState::setNormalizedTime(float t) {
    if (std::isfinite(t)) time = t * length();
}

// ---- clips ----

Animation::Animation(const Animation& o)
    : Component(o), playAutomatically(o.playAutomatically), defaultClip(o.defaultClip), states_(o.states_),
      pose_(o.pose_) {}

void Animation::addClip(ClipPtr clip) {
    if (!clip) {
        log::error(objectNameOf(this) + ": null animation clip ignored");
        return;
    }
    std::string name = clip->name();
    addClip(std::move(clip), name);
}

void Animation::addClip(ClipPtr clip, const std::string& name) {
    if (!clip) {
        log::error(objectNameOf(this) + ": null animation clip \"" + name + "\" ignored");
        return;
    }
    if (AnimationState* s = findState(name)) {
        s->clip = clip;
        s->wrapMode = clip->wrapMode();
        return;
    }
    AnimationState s;
    s.name = name;
    s.wrapMode = clip->wrapMode();
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
}

ClipPtr Animation::clip(const std::string& name) const {
    const AnimationState* s = findState(name);
    return s ? s->clip : nullptr;
}

AnimationState* Animation::findState(const std::string& name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationState* Animation::findState(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationState* Animation::require(const std::string& name) const {
    auto* s = const_cast<Animation*>(this)->findState(name);
    if (!s && reported_.insert(name).second)
        log::warn(objectNameOf(this) + ": no animation clip named \"" + name + "\"");
    return s;
}

AnimationState* Animation::state(const std::string& name) { return findState(name); }

AnimationState& Animation::operator[](const std::string& name) {
    if (AnimationState* s = require(name)) return *s;
    scratch_ = AnimationState{};
    scratch_.name = name;
    return scratch_;
}

// ---- playback ----

void Animation::startState(AnimationState& s) {
    if (s.enabled) return;
    s.enabled = true;
    // Played backwards from a standstill, a clip starts at its end.
    s.time = s.speed < 0 ? s.length() : 0.0f;
}

void Animation::stopState(AnimationState& s) {
    s.enabled = false;
    s.time = 0;
    s.fadeTarget = -1;
}

bool Animation::play(const std::string& name) {
    AnimationState* target = require(name);
    if (!target) return false;
    for (auto& s : states_)
        if (&s != target) stopState(s);
    startState(*target);
    target->weight = 1;
    target->fadeTarget = -1;
    return true;
}

bool Animation::crossFade(const std::string& name, float fadeLength) {
    if (!(fadeLength > 0) || !std::isfinite(fadeLength)) return play(name);
    AnimationState* target = require(name);
    if (!target) return false;
    if (!target->enabled) {
        startState(*target);
        target->weight = 0;
    }
    for (auto& s : states_) {
        if (!s.enabled) continue;
        float goal = &s == target ? 1.0f : 0.0f;
        s.fadeTarget = goal;
        s.fadeRate = 1.0f / fadeLength;
    }
    return true;
}

void Animation::rewind(const std::string& name) {
    if (AnimationState* s = require(name)) s->time = s->speed < 0 ? s->length() : 0.0f;
}

void Animation::rewind() {
    for (auto& s : states_) s.time = s.speed < 0 ? s.length() : 0.0f;
}

void Animation::stop(const std::string& name) {
    if (AnimationState* s = require(name)) stopState(*s);
}

void Animation::stop() {
    for (auto& s : states_) stopState(s);
}

bool Animation::isPlaying(const std::string& name) const {
    const AnimationState* s = findState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

float Animation::clipLength(const std::string& name) const {
    const AnimationState* s = require(name);
    return s ? s->length() : 0.0f;
}

void Animation::advance(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    for (auto& s : states_) {
        if (!s.enabled) continue;
        float speed = std::isfinite(s.speed) ? s.speed : 0.0f;
        float len = s.length();
        s.time += dt * speed;
        switch (s.wrapMode) {
            case WrapMode::Once:
                if ((speed > 0 && s.time >= len - kEndTolerance) || (speed < 0 && s.time <= kEndTolerance)) stopState(s);
                break;
            case WrapMode::Loop:
                s.time = len > 0 ? mathf::repeat(s.time, len) : 0.0f;
                if (s.time >= len) s.time = 0;  // repeat() may land on the end itself
                break;
            case WrapMode::ClampForever:
                if (s.time < 0) s.time = 0;
                break;
        }
        if (s.enabled && s.fadeTarget >= 0) {
            s.weight = mathf::moveTowards(s.weight, s.fadeTarget, s.fadeRate * dt);
            if (s.weight == s.fadeTarget) {
                s.fadeTarget = -1;
                if (s.weight <= 0) stopState(s);
            }
        }
    }
    pose_ = sample();
}

Pose Animation::sample() const {
    // Higher layers take their share of the weight first; what they leave goes down.
    std::map<int, std::vector<const AnimationState*>, std::greater<int>> byLayer;
    for (auto& s : states_)
        if (s.enabled && s.clip && s.weight > 0) byLayer[s.layer].push_back(&s);

    struct Acc {
        JointPose pose;
        float weight = 0;
    };
    std::map<std::string, Acc> acc;
    float remaining = 1.0f;
    for (auto& [layer, list] : byLayer) {
        if (remaining <= 0) break;
        float sum = 0;
        for (auto* s : list) sum += s->weight;
        float take = std::min(sum, 1.0f) * remaining;
        for (auto* s : list) {
            float w = take * s->weight / sum;
            float t = s->wrapMode == WrapMode::ClampForever ? std::min(s->time, s->length()) : s->time;
            for (auto& [joint, keys] : s->clip->tracks()) {
                JointPose p = s->clip->sampleJoint(joint, t);
                Acc& a = acc[joint];
                float total = a.weight + w;
                float f = total > 0 ? w / total : 1.0f;
                a.pose.rotation = {mathf::lerpAngle(a.pose.rotation.x, p.rotation.x, f),
                                   mathf::lerpAngle(a.pose.rotation.y, p.rotation.y, f),
                                   mathf::lerpAngle(a.pose.rotation.z, p.rotation.z, f)};
                a.pose.offset = mathf::lerp(a.pose.offset, p.offset, f);
                a.weight = total;
            }
        }
        remaining -= take;
    }
    Pose out;
    for (auto& [joint, a] : acc) out[joint] = a.pose;
    return out;
}

// ---- hooks ----

void Animation::onEnable() {
    if (playAutomatically && !defaultClip.empty() && !isPlaying()) play(defaultClip);
}

void Animation::lateFrameStep() { advance(time::deltaTime()); }

}  // namespace kr
