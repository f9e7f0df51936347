/*
 * Stores keyed joint poses per track and evaluates them at a clip time. Keys are clamped and
 * sorted as they are added, so the sampling methods only clamp the time and hand a track to one
 * shared interpolation, which relies on that order. Before the first key and after the last, that
 * key's pose holds.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/mathf.h"

namespace kr {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0 ? length : 0.0f), wrapMode_(wrap) {}

AnimationClip& AnimationClip::key(const std::string& joint, float time, Vec3 rotationDegrees, Vec3 offset) {
    time = std::isfinite(time) ? mathf::clamp(time, 0.0f, length_) : 0.0f;
    auto& keys = tracks_[joint];
    PoseKey k{time, {rotationDegrees, offset}};
    // upper_bound places a key after those of equal time: adding 0.5 to keys at 0, 0.5 and 1
    // inserts at index 2.
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const PoseKey& e) { return t < e.time; });
    keys.insert(at, k);
    return *this;
}

namespace {
JointPose interpolate(const std::vector<PoseKey>& keys, float t) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().pose;
    if (t >= keys.back().time) return keys.back().pose;
    // The returns above leave a finite t strictly between the first and last key, so hi - 1 and hi
    // both exist. Keys at 0 and 2 with t = 0.5 give f = 0.25.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const PoseKey& e) { return v < e.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float f = span > 0 ? (t - lo->time) / span : 1.0f;
    const JointPose &a = lo->pose, &b = hi->pose;
    return {{mathf::lerpAngle(a.rotation.x, b.rotation.x, f), mathf::lerpAngle(a.rotation.y, b.rotation.y, f),
             mathf::lerpAngle(a.rotation.z, b.rotation.z, f)},
            mathf::lerp(a.offset, b.offset, f)};
}
}  // namespace

JointPose AnimationClip::sampleJoint(const std::string& joint, float t) const {
    auto it = tracks_.find(joint);
    if (it == tracks_.end()) return {};
    return interpolate(it->second, mathf::clamp(t, 0.0f, length_));
}

JointPose AnimationClip::sampleTrack(const std::vector<PoseKey>& keys, float t) const {
    return interpolate(keys, mathf::clamp(t, 0.0f, length_));
}

void AnimationClip::sample(float t, Pose& out) const {
    t = mathf::clamp(t, 0.0f, length_);
    // Joints already in out that this clip has no track for keep their pose.
    for (auto& [joint, keys] : tracks_) out[joint] = interpolate(keys, t);
}

std::shared_ptr<AnimationClip> makeClip(const std::string& name, float length, WrapMode wrap) {
    return std::make_shared<AnimationClip>(name, length, wrap);
}

}  // namespace kr
