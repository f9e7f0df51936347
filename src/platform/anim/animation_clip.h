#pragma once
// An animation clip: a named, timed pose track of a simple rig. Clips are content (the
// scenes build them, with their lengths in one table); players share them read-only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace kr {

enum class WrapMode {
    Once,          // stops at its end (the player reports it not playing)
    Loop,          // time wraps into 0..length
    ClampForever,  // holds the last pose and keeps playing
};

// One joint's pose relative to its rest pose: Euler degrees (z, x, y order, as
// everywhere) and a local offset in metres.
struct JointPose {
    Vec3 rotation;
    Vec3 offset;
};

// Joint name -> pose; what the renderer applies to the rig's child objects.
using Pose = std::map<std::string, JointPose>;

struct PoseKey {
    float time = 0;  // seconds at speed 1, 0..length
    JointPose pose;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once);

    const std::string& name() const { return name_; }
    // Length at speed 1; never negative.
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }

    // Keys may be added in any order; they are kept sorted by time. Times are clamped
    // into 0..length.
    AnimationClip& key(const std::string& joint, float time, Vec3 rotationDegrees, Vec3 offset = {});
    const std::map<std::string, std::vector<PoseKey>>& tracks() const { return tracks_; }

    // The pose at clip time t (already wrapped by the player); t is clamped to 0..length.
    // Angles interpolate the short way round.
    void sample(float t, Pose& out) const;
    JointPose sampleJoint(const std::string& joint, float t) const;  // rest pose if unkeyed
    // The same for one of this clip's own tracks, without looking its joint up again.
    JointPose sampleTrack(const std::vector<PoseKey>& keys, float t) const;

private:
    std::string name_;
    float length_;
    WrapMode wrapMode_;
    std::map<std::string, std::vector<PoseKey>> tracks_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Shorthand for content code.
std::shared_ptr<AnimationClip> makeClip(const std::string& name, float length, WrapMode wrap = WrapMode::Once);

}  // namespace kr
