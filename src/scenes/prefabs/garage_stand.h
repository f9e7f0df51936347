#pragma once
// The garage's showcase stand: a lit turntable with the light bike and its rider
// ("harleyBike": children "bike_body" and "biker_fat-01", the meshes of the endless
// bike) and the heavy model ("heavyBike": "bike_crb" and "biker-v3"), hidden while the
// light model is selected. Painted white under the skins, so a skin shows its true colours.
#include "platform/core/engine.h"

namespace kr::scenes {

struct GarageStandRig {
    Ref<GameObject> stand;                  // the turntable
    Ref<GameObject> room;                   // floor and back wall
    Ref<GameObject> harleyBike, heavyBike;  // the showcase models of bikes 1 and 2
    Ref<GameObject> bikeBody, rider;        // "bike_body", "biker_fat-01"
    Ref<GameObject> heavyBody, heavyRider;  // "bike_crb", "biker-v3"
};

GarageStandRig buildGarageStand(World& world);

}  // namespace kr::scenes
