#pragma once
// A bike with its rider for the menu showcases: the carrier (turned to face its parent's
// +z, scaled, with the rider clips on its animation player and an audio source for the
// moves' one-shots), the rider and bike meshes as the clips' joints, spinning wheels, and
// two shadows: the whole bike's and the rear tyre's (for the wheelie moves).
#include <string>

#include "platform/core/engine.h"
#include "platform/resources/color.h"

namespace kr::scenes {

struct ShowcaseBikeRig {
    Ref<GameObject> carrier;  // animation player, audio source; the menus' components go here
    Ref<GameObject> rider;    // "biker_fat-01"
    Ref<GameObject> wheelFront, wheelRear;
    Ref<GameObject> mainShadow, tyreShadow;  // the tyre's is hidden at first
};

ShowcaseBikeRig buildShowcaseBike(World& w, GameObject* parent, const std::string& name, Vec3 at, float scale,
                                  Color paint);

}  // namespace kr::scenes
