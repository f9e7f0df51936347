#pragma once
// A rival bike of the endless road's columns, of either kind:
//
//   "fatguyRoot" / "tallguyRoot"          the mover's object (fatguyTranslate along own +z;
//      |                                  endlessTranslate along own -x: the tall root is
//      |                                  turned 90 degrees so its left points down the road)
//      "opponentFatguy" / "opponentTallguys"   the rider, the root's first child: scaled 1.5
//         |    (its x scale flips to mirror the model toward the player), kinematic body,
//         |    animation player, audio source, the rider and hit receiver components
//         "biker_fat-01" + "bike_body" (fat) or "biker-v3" + "bike_crb" (tall): the meshes
//         "opponent" (fat only): body collider, tag "Opponent" (the tall rider's is its own)
//         "Fatguy strike" / "Tallguys strike": striking collider, tag "attack", swung by
//              the blow clips
//         "leftFoot", "rightFoot", "wheelFL", "wheelRL", "oppHealth" (the health card)
//
// Every child of the rider is scaled back by 1 / 1.5, so sizes read in metres.
#include "platform/core/engine.h"

namespace kr::scenes {

enum class RivalKind { Fat, Tall };

struct RivalBikeRig {
    RivalKind kind = RivalKind::Fat;
    Ref<GameObject> root;                 // carries the mover
    Ref<GameObject> rider;                // "opponentFatguy" / "opponentTallguys"
    Ref<GameObject> riderMesh, bikeMesh;  // the two blinking meshes
    Ref<GameObject> body;                 // the collider the player's blows touch
    Ref<GameObject> strike;               // the rider's striking collider
    Ref<GameObject> leftFoot, rightFoot, wheelFL, wheelRL;
    Ref<GameObject> health;  // "oppHealth"
};

// The rider model's scale: the rule that mirrors it toward the player tests |x| >= 1.5.
constexpr float kRivalScale = 1.5f;

// Adds the mover, the rider and hit receiver components and the striking collider's
// pose follower (unwired: see scenes/wiring). `at` is the rider's world position.
RivalBikeRig buildRivalBike(World& world, RivalKind kind, Vec3 at);

// The two columns of three: index 1 rides level with the rider, 2 waits behind to come
// up when 1 goes down, 0 rides ahead in reserve. Both kinds ride in each column.
struct RivalColumns {
    RivalBikeRig left[3], right[3];
};

// The starting lanes, where the columns' riders mark themselves right or left.
constexpr float kRightLane = 7.462253f;
constexpr float kLeftLane = -1.648953f;
// Column offsets along the road from the rider's start, by index. Level bikes are half
// a metre off the rider's z either side, so their sideways rays (at their own z) cross
// the player's bike body (2.2 long); the one coming up waits 30 m back, out of reach
// and out of the chase camera's view. The reserve rides ahead by what a boost gains (the
// boost-end marker's lead less the rider's reach into it, 150 m): a boost turns the
// columns so the reserve becomes the level bike, and it is level with the rider as the
// boost ends, instead of 90 m behind with no rival left in reach.
constexpr float kBoostGain = 150.0f;
constexpr float kColumnZ[3] = {kBoostGain + 0.5f, 0.5f, -30.0f};

RivalColumns buildRivalColumns(World& world, Vec3 riderStart);

}  // namespace kr::scenes
