#pragma once
// Wiring of the light endless rider: which part of the bike and of the scene each of its
// references names, and which clip and sound names it plays.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"

class endlessmodeControl;

namespace kr::scenes {

// What the rider refers to outside its own bike.
struct EndlessRiderScene {
    Ref<GameObject> camera;                   // "Main Camera": the view and the chase camera
    Ref<GameObject> leftTarget, rightTarget;  // rival anchor points
    Ref<GameObject> scorePop;                 // floating-text template
    Ref<GameObject> explosionEffect, bluedamageCar, greydamageCar, blackdamageCar;  // gun templates
    Ref<GameObject> damageCar, margaladamageCar;                                    // the heavy rider's further wrecks
    Ref<GameObject> skipPanel;
};

void wire(endlessmodeControl& ctl, const PlayerBikeRig& bike, const EndlessRiderScene& scene);

}  // namespace kr::scenes
