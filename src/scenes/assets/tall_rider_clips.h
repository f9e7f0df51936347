#pragma once
// The tall rider's clips on the heavy bike, as key poses of its rig. The poses are made
// like the light rider's (rider_clips.h) and turned into the heavy rig's frames: its
// models face ahead along their own +z, and the rider and bike hang from a body whose
// own axes are not upright (heavy_bike.h), so their offsets are turned into that frame.
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/math/vec.h"
#include "scenes/assets/rider_clips.h"

namespace kr {
class Animation;
}

namespace kr::scenes::clips {

inline constexpr Joints kTallRider{kr::names::kBikerV3, kr::names::kBikeCrb, kJointRightArm,
                                   kJointLeftArm,       kJointRightLeg,      nullptr};

// Every clip of tallRiderClips(), in its order. `toBody` turns an upright offset (x right,
// y up, z ahead) into the frame of the object the rider and bike models hang from.
std::vector<ClipPtr> makeTallRiderClips(Quat toBody);
// Adds them to `player` (built once for the heavy rig's one body frame and shared).
void addTallRiderClips(Animation& player, Quat toBody);
// The same clips for a model standing upright in its parent (the garage's turntable).
void addUprightTallRiderClips(Animation& player);

}  // namespace kr::scenes::clips
