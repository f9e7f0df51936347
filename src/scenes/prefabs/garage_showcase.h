#pragma once
// The showcase behind the garage: the stand rides on a flatbed down an endless road, a
// rider racing alongside, oncoming riders on each new stretch and houses passing by. The
// road lays a piece ahead at each marker and a background at each "Trigger3" it passes
// (bikeselectionTrack).
#include "platform/core/engine.h"
#include "scenes/prefabs/garage_stand.h"

namespace kr::scenes {

struct GarageShowcaseRig {
    Ref<GameObject> rider;   // carries the stand, the camera and the trigger volume (menuBike2)
    Ref<GameObject> road;    // the trigger volume with bikeselectionTrack
    Ref<GameObject> escort;  // the rider racing alongside
};

// Moves the stand and `camera` onto the riding rig; the room's walls stay behind.
GarageShowcaseRig buildGarageShowcase(World& w, const GarageStandRig& stand, GameObject& camera);

}  // namespace kr::scenes
