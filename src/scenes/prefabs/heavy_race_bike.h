#pragma once
// The heavy bike of the race levels "heavyBike" and "heavyBikeEnvoirment": the heavy
// rig of heavy_bike.h (its root turned so that translate's own-axis steps run across the
// road, "Player" its body with the tall rider) on the race road, as tallguyControls, its
// companion collision, the side probes and the race position expect it:
//
//   "HeavyRoot"    translate (drives the body along the road, steers the root across it)
//     "Player"     rigid body (gravity, but held at ride height outside the ramps), bike
//       |          collider, tall rider clips; tallguyControls, collision, attackingRival,
//       |          limitation, Common, tallguyButtons
//       "backPoint"              the tail's collider: contacts there are no hits
//       "eventPoint"             origin of collision's probes ahead
//       "raycastpunch", "raycastkick", "raceSound", "shiftParticle"/"shiftParticle2" (the
//       nitro flames), and the rest of the rig (its pistol put away: no gun in a race).
//
// The root rides high over the road and the body hangs below it: the ramp's end puts the
// body back at the local height kHeavyRaceRideZ, which is then the road.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"

namespace kr::scenes {

inline constexpr float kHeavyRaceRideZ = -3.115486f;  // the body's local height on the road

struct HeavyRaceBikeRig {
    PlayerBikeRig bike;  // root, body ("Player"), rider, probes, flames, engine sound
    Ref<GameObject> backPoint, eventPoint;
};

// The root's world height: the body at kHeavyRaceRideZ below it rides on the road.
float heavyRaceRootHeight();

// `at`: the body's place on the road (x across, z along). Adds the components above
// (unwired: see scenes/wiring).
HeavyRaceBikeRig buildHeavyRaceBike(World& world, Vec3 at);

}  // namespace kr::scenes
