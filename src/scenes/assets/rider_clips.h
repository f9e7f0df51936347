#pragma once
// The light rider's clips as key poses of its rig, built from the length table of
// clip_lengths.h. Joint names are the rig's child objects (player_bike.h).
#include <vector>

#include "platform/anim/animation_clip.h"
#include "scenes/assets/clip_lengths.h"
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

// The rig joints a set of clips moves; `strike` (a rival's striking collider) may be null.
struct Joints {
    const char* rider;
    const char* bike;
    const char* armR;
    const char* armL;
    const char* legR;
    const char* strike;
};
// The rivals' striking colliders; named for their kind, as the player's controller tells
// a fat rival's blow from a tall one's by the touching object's name.
inline constexpr const char* kJointFatStrike = "Fatguy strike";
inline constexpr const char* kJointTallStrike = "Tallguys strike";
// How far a rival's blow carries its striking collider from the rider model, in the
// model's own metres (the rival models are scaled 1.5, so 1.15 reaches 1.7 m: the
// player's bike beside a rival 1.5 to 2.3 m away).
inline constexpr float kStrikeReach = 1.15f;
inline constexpr Joints kLightRider{kJointRider, kJointBike, kJointRightArm, kJointLeftArm, kJointRightLeg, nullptr};
inline constexpr Joints kFatRival{kJointRider,   kJointBike,     kJointRightArm,
                                  kJointLeftArm, kJointRightLeg, kJointFatStrike};
inline constexpr Joints kTallRival{kr::names::kBikerV3, kr::names::kBikeCrb, kJointRightArm,
                                   kJointLeftArm,       kJointRightLeg,      kJointTallStrike};

// One clip per entry of lightRiderClips(), in its order, moving `joints`.
std::vector<ClipPtr> makeRiderClips(const Joints& joints);
// The same for the clips of `table` (the tall rider's: clip_lengths.h).
std::vector<ClipPtr> makeRiderClips(const std::vector<ClipDef>& table, const Joints& joints);
std::vector<ClipPtr> makeLightRiderClips();
// Adds every light-rider clip to `player` (nothing plays until the controller asks).
void addLightRiderClips(Animation& player);
// The same for a light model hanging turned by `toModel` from the animated body (the heavy
// race rivals' light riders on the heavy bike's frame): the rider's and bike's offsets turn
// with the model. Built for the first frame asked and shared.
void addTurnedLightRiderClips(Animation& player, Quat toModel);
// The same clips for the rival models (their striking collider swings with the blows).
void addFatRivalClips(Animation& player);
void addTallRivalClips(Animation& player);

}  // namespace kr::scenes::clips
