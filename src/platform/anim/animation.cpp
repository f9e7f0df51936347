/*
 * Plays named clips on a rig and blends the ones in play into one pose of joint rotations and
 * offsets. Calls such as play and crossFade only change the times, weights and flags in states_;
 * advance then moves the playing states on and gathers what a pose is blended from into inputs_.
 * If those inputs differ from the last ones the pose is marked stale, and currentPose blends it on
 * the next read. A change made between two advances therefore reaches currentPose after the
 * second, while sample reads the states as they stand.
 */
#include "platform/anim/animation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// Not clamped: a ClampForever state 3 s into a 2 s clip gives 1.5.
float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0 ? time / len : 0.0f;
}

// A time that is not finite is dropped and the old one stays. Values outside 0..1 are stored as
// they are; the next advance wraps or ends the state by its wrap mode.
void AnimationState::setNormalizedTime(float t) {
    if (std::isfinite(t)) time = t * length();
}

// ---- clips ----

Animation::Animation(const Animation& o)
    : Component(o),
      playAutomatically(o.playAutomatically),
      defaultClip(o.defaultClip),
      states_(o.states_),
      inputs_(o.inputs_),
      pose_(o.pose_),
      poseStale_(o.poseStale_) {}

void Animation::addClip(ClipPtr clip) {
    if (!clip) {
        log::error(objectNameOf(this) + ": null animation clip ignored");
        return;
    }
    // A copy of the name, taken while clip still points at something; the next line moves it away.
    std::string name = clip->name();
    addClip(std::move(clip), name);
}

void Animation::addClip(ClipPtr clip, const std::string& name) {
    if (!clip) {
        log::error(objectNameOf(this) + ": null animation clip \"" + name + "\" ignored");
        return;
    }
    if (AnimationState* s = findState(name)) {
        // Only the clip and its wrap mode change, so a state that is playing goes on in the new
        // clip from its old time and weight.
        s->clip = clip;
        s->wrapMode = clip->wrapMode();
        return;
    }
    AnimationState s;
    s.name = name;
    s.wrapMode = clip->wrapMode();
    s.clip = std::move(clip);
    // Growing the vector may move the states, so a pointer or reference from state() or operator[]
    // must not be kept across the adding of a new name.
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

// insert() reports true only for a name not yet in reported_, which keeps a lookup repeated each
// frame from filling the log.
AnimationState* Animation::require(const std::string& name) const {
    auto* s = const_cast<Animation*>(this)->findState(name);
    if (!s && reported_.insert(name).second)
        log::warn(objectNameOf(this) + ": no animation clip named \"" + name + "\"");
    return s;
}

AnimationState* Animation::state(const std::string& name) { return findState(name); }

AnimationState& Animation::operator[](const std::string& name) {
    if (AnimationState* s = require(name)) return *s;
    // One scratch state serves all unknown names: each such lookup resets it, and what was written
    // through an earlier reference is lost.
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

// The weight is left alone, since play and crossFade set it on the next start. Clearing fadeTarget
// keeps an old fade from pulling at that later playback.
void Animation::stopState(AnimationState& s) {
    s.enabled = false;
    s.time = 0;
    s.fadeTarget = -1;
}

bool Animation::play(const std::string& name) {
    // Looked up before anything is stopped, so an unknown name leaves the current playback as it
    // was.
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
    // The negated test also catches NaN. An infinite length would give a rate of 0 and a fade that
    // never ends, so it too becomes a plain play.
    if (!(fadeLength > 0) || !std::isfinite(fadeLength)) return play(name);
    AnimationState* target = require(name);
    if (!target) return false;
    // A target that is still fading out keeps its time and present weight and turns back from
    // there, without a jump in the pose.
    if (!target->enabled) {
        startState(*target);
        target->weight = 0;
    }
    for (auto& s : states_) {
        if (!s.enabled) continue;
        float goal = &s == target ? 1.0f : 0.0f;
        s.fadeTarget = goal;
        // The rate is for a full 0 to 1 change: over 0.5 s it is 2 per second, so a state starting
        // from weight 0.5 arrives after 0.25 s.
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

// Asking about an unknown name is a plain false, with no log line, unlike the calls that go
// through require.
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
    // A bad or zero dt does not return early: states changed by play, stop or a direct write must
    // still be gathered below for the pose to follow.
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    for (auto& s : states_) {
        if (!s.enabled) continue;
        float speed = std::isfinite(s.speed) ? s.speed : 0.0f;
        float len = s.length();
        s.time += dt * speed;
        switch (s.wrapMode) {
            // A state with speed 0 never ends here. One without a clip has length 0 and, at a
            // positive speed, stops on its first advance.
            case WrapMode::Once:
                if ((speed > 0 && s.time >= len - kEndTolerance) || (speed < 0 && s.time <= kEndTolerance))
                    stopState(s);
                break;
            case WrapMode::Loop:
                s.time = len > 0 ? mathf::repeat(s.time, len) : 0.0f;
                if (s.time >= len) s.time = 0;  // repeat() may land on the end itself
                break;
            // Only the lower end is held; time may run past the length, and gatherInputs holds the
            // pose at the end.
            case WrapMode::ClampForever:
                if (s.time < 0) s.time = 0;
                break;
        }
        // Checked again because a Once clip may just have been stopped above. Fades run on dt
        // alone, whatever the state's speed.
        if (s.enabled && s.fadeTarget >= 0) {
            s.weight = mathf::moveTowards(s.weight, s.fadeTarget, s.fadeRate * dt);
            // The exact comparison relies on moveTowards landing on the target itself. A fade to 0
            // then stops the state; a fade to 1 just ends.
            if (s.weight == s.fadeTarget) {
                s.fadeTarget = -1;
                if (s.weight <= 0) stopState(s);
            }
        }
    }
    // The same inputs blend to the same pose: only new ones call for a blend.
    gatherInputs(nextInputs_);
    bool same = nextInputs_.size() == inputs_.size();
    for (size_t i = 0; same && i < inputs_.size(); ++i) same = nextInputs_[i].sameAs(inputs_[i]);
    // poseStale_ is left as it is: a pose still waiting from an earlier advance goes on waiting.
    if (same) return;
    // Swapped rather than copied, so both vectors keep their memory for the next frames.
    inputs_.swap(nextInputs_);
    poseStale_ = true;
}

bool Animation::BlendInput::sameAs(const BlendInput& o) const {
    // Bit for bit: equal floats of different bits (0 and -0) are not worth the doubt.
    return clip == o.clip && layer == o.layer && std::bit_cast<uint32_t>(time) == std::bit_cast<uint32_t>(o.time) &&
           std::bit_cast<uint32_t>(weight) == std::bit_cast<uint32_t>(o.weight);
}

void Animation::gatherInputs(std::vector<BlendInput>& out) const {
    out.clear();
    for (auto& s : states_) {
        // Written as !(weight > 0) so that a NaN weight is left out too; forEachWeighted divides
        // by the sum of these weights.
        if (!s.enabled || !s.clip || !(s.weight > 0)) continue;
        float t = s.wrapMode == WrapMode::ClampForever ? std::min(s.time, s.length()) : s.time;
        // Higher layers first, a layer's states in the order they were added.
        auto at = std::upper_bound(out.begin(), out.end(), s.layer,
                                   [](int layer, const BlendInput& b) { return layer > b.layer; });
        // States added with layers 0, 2, 1, 2 come out as 2, 2, 1, 0. forEachWeighted needs equal
        // layers side by side like this.
        out.insert(at, BlendInput{s.clip, t, s.weight, s.layer});
    }
}

const Pose& Animation::currentPose() const {
    if (poseStale_) {
        blend(inputs_, sums_, pose_);
        poseStale_ = false;
    }
    return pose_;
}

// Works in local buffers, so neither the cached pose nor its stale mark is touched.
Pose Animation::sample() const {
    std::vector<BlendInput> in;
    gatherInputs(in);
    std::vector<JointSum> sums;
    Pose out;
    blend(in, sums, out);
    return out;
}

template <class F>
void Animation::forEachWeighted(const std::vector<BlendInput>& in, F&& fn) {
    // Higher layers take their share of the weight first; what they leave goes down.
    float remaining = 1.0f;
    for (size_t first = 0; first < in.size();) {
        size_t last = first;
        while (last < in.size() && in[last].layer == in[first].layer) ++last;
        if (remaining <= 0) break;
        float sum = 0;
        for (size_t i = first; i < last; ++i) sum += in[i].weight;
        // With a top layer of weight 0.25 above two states of weight 1, the top takes 0.25 and the
        // others share the remaining 0.75, 0.375 each.
        float take = std::min(sum, 1.0f) * remaining;
        for (size_t i = first; i < last; ++i) fn(in[i], take * in[i].weight / sum);
        remaining -= take;
        first = last;
    }
}

void Animation::addTo(JointSum& a, const JointPose& p, float w) {
    float total = a.weight + w;
    float f = total > 0 ? w / total : 1.0f;
    a.pose.rotation = {mathf::lerpAngle(a.pose.rotation.x, p.rotation.x, f),
                       mathf::lerpAngle(a.pose.rotation.y, p.rotation.y, f),
                       mathf::lerpAngle(a.pose.rotation.z, p.rotation.z, f)};
    a.pose.offset = mathf::lerp(a.pose.offset, p.offset, f);
    a.weight = total;
}

bool Animation::jointPose(const std::string& joint, JointPose& out) const {
    if (!poseStale_) {
        auto it = pose_.find(joint);
        if (it == pose_.end()) return false;
        out = it->second;
        return true;
    }
    // A joint's sum takes only its own keys: alone, it comes out as the whole blend has it.
    JointSum a{&joint, {}, 0};
    bool keyed = false;
    // Walks the same inputs in the same order as blend; another order could round differently and
    // break the match with currentPose.
    forEachWeighted(inputs_, [&](const BlendInput& s, float w) {
        auto track = s.clip->tracks().find(joint);
        if (track == s.clip->tracks().end()) return;
        addTo(a, s.clip->sampleTrack(track->second, s.time), w);
        keyed = true;
    });
    if (keyed) out = a.pose;
    return keyed;
}

void Animation::blend(const std::vector<BlendInput>& in, std::vector<JointSum>& sums, Pose& out) {
    // The sums point at joint names inside the clips. The inputs keep those clips alive during the
    // call, and old sums are cleared here before they can be read.
    sums.clear();
    forEachWeighted(in, [&sums](const BlendInput& s, float w) {
        // The first clip's joints are all new (a clip keys each joint once).
        const bool first = sums.empty();
        for (auto& [joint, keys] : s.clip->tracks()) {
            JointPose p = s.clip->sampleTrack(keys, s.time);
            auto it = first ? sums.end() : std::find_if(sums.begin(), sums.end(), [&j = joint](const JointSum& a) {
                return a.joint == &j || *a.joint == j;
            });
            if (it == sums.end()) it = sums.insert(sums.end(), JointSum{&joint, {}, 0});
            addTo(*it, p, w);
        }
    });
    // One clip's joints come in name order already.
    auto byName = [](const JointSum& a, const JointSum& b) { return *a.joint < *b.joint; };
    // Name order is the order of the Pose map, which both the pairwise comparison and the hinted
    // inserts at the end below depend on.
    if (!std::is_sorted(sums.begin(), sums.end(), byName)) std::sort(sums.begin(), sums.end(), byName);
    // Written over in place when the joints are the last blend's: no allocation most frames.
    bool sameJoints = out.size() == sums.size();
    if (sameJoints) {
        auto it = out.begin();
        for (size_t i = 0; sameJoints && i < sums.size(); ++i, ++it) sameJoints = it->first == *sums[i].joint;
    }
    if (sameJoints) {
        auto it = out.begin();
        for (const JointSum& a : sums) (it++)->second = a.pose;
        return;
    }
    out.clear();
    for (const JointSum& a : sums) out.emplace_hint(out.end(), *a.joint, a.pose);
}

// ---- hooks ----

void Animation::onEnable() {
    // A player enabled again while a state is still playing carries on with it instead of starting
    // the default clip over.
    if (playAutomatically && !defaultClip.empty() && !isPlaying()) play(defaultClip);
}

void Animation::lateFrameStep() { advance(time::deltaTime()); }

}  // namespace kr
