#pragma once
// The light rider's clips as key poses of its rig, built from the length table of
// clip_lengths.h. Joint names are the rig's child objects (player_bike.h).
#include <vector>

#include "platform/anim/animation_clip.h"
#include "state/object_names.h"

namespace kr {
class Animation;
}

namespace kr::scenes::clips {

// Rig joints the poses move.
inline constexpr const char* kJointRider = kr::names::kBikerFat;
inline constexpr const char* kJointBike = kr::names::kBikeBody;
inline constexpr const char* kJointRightArm = "rider_arm_R";
inline constexpr const char* kJointLeftArm = "rider_arm_L";
inline constexpr const char* kJointRightLeg = "rider_leg_R";

// One clip per entry of lightRiderClips(), in its order.
std::vector<ClipPtr> makeLightRiderClips();
// Adds every light-rider clip to `player` (nothing plays until the controller asks).
void addLightRiderClips(Animation& player);

}  // namespace kr::scenes::clips
