#pragma once
// The showcase behind the main menu: at dusk on an endless road, the camera rides along
// with two riders punching, kicking and pulling stunts side by side ("bike1", "bike2"),
// a heavy rider with a gun further up ("bike3"), a racer ahead ("bike4"), and oncoming
// riders on each new stretch. The road lays its pieces ahead as the camera passes its
// markers (menutrack).
#include "platform/core/engine.h"

namespace kr::scenes {

struct MenuShowcaseRig {
    Ref<GameObject> rider;  // carries the camera and the road's trigger volume (menuBike2)
    Ref<GameObject> road;   // the trigger volume with menutrack
    Ref<GameObject> bike1, bike2, bike3, bike4;
};

// `camera`: the menu's camera, moved onto the riding rig.
MenuShowcaseRig buildMenuShowcase(World& w, GameObject& camera);

}  // namespace kr::scenes
