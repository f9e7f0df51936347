#pragma once
// The heavy bike of the endless scenes "heavybikeGame" and "heavybikeGameNew" with its
// tall rider, as endlessTallguyControl, the tilt steering and the track streamer expect it:
//
//   "HeavyRoot"        carried forward by translate along its own -x and steered along its
//                      own y, so it is turned (270, 0, 90): own -x is the road ahead
//                      (world +z), own y points to the left (world -x)
//     "Player"         tag "Player", local angles (lean, 0, 90): camFollow reads the 90 as
//                      the bike's heading, limitation leans it about the road's axis
//       rigid body (frozen; moved by translation), bike collider, endlessTallguyControl,
//       limitation, trackEndless; children "biker-v3", "bike_crb", the punch and kick
//       probes (tag "PlayerAttack", each with a score), pistol, foot, muzzle, aim, camera
//       anchors, nitro flames, shadow, engine sound, rag doll.
// The children are turned upright (x right, y up, z ahead), so their meshes and the
// offsets below read as on any upright model.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"

namespace kr::scenes {

inline constexpr Vec3 kHeavyRootAngles{270, 0, 90};
// limitation's upright lean, so the first lean step does not snap.
inline constexpr float kHeavyRestLean = -1.773186f;
inline constexpr Vec3 kHeavyBodyAngles{kHeavyRestLean, 0, 90};

// The rotation from the upright frame into the frame of "Player" (its lean left out).
Quat heavyBodyFrame();

// The heavy bike and its rider as the garage stand and the rig share them: "bike_crb"
// and "biker-v3" (with the limbs the clips pose) under `parent`, turned upright by `upright`.
struct HeavyModel {
    Ref<GameObject> bike, rider;  // "bike_crb", "biker-v3"
};
HeavyModel buildHeavyModel(World& world, GameObject* parent, Quat upright);

// The rig alone, with no component that moves or rides it: the endless bike below and
// the race bike (heavy_race_bike.h) add their own.
PlayerBikeRig buildHeavyRig(World& world);

// Adds endlessTallguyControl, limitation and trackEndless to the body, a score to each
// probe and translate to the root (unwired: see scenes/wiring).
PlayerBikeRig buildHeavyBike(World& world);

}  // namespace kr::scenes
