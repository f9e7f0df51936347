#pragma once
// The light bike of the endless scenes with its rider rig, as the endless rider
// controller, the steering and the track streamer expect it:
//
//   "PlayerRoot"                              carried forward along its own +z (the road)
//     "Fatguy-on-harley_animated-FBX 1"       tag "Player"; turned 177.5 about y, so that
//        |                                    the steering's own -x points along world +x
//        |                                    and the road edges 0.3 / 5.5 keep it on the road
//        rigid body (frozen; moved by translation), bike collider, endlessmodeControl,
//        turn, trackEndless; children "biker_fat-01", "bike_body", the punch and kick
//        probes (tag "PlayerAttack"), pistols, muzzle, aim, camera anchors, nitro flames,
//        shadow, engine sound, rag doll.
#include "platform/core/engine.h"

class endlessmodeControl;

namespace kr::scenes {

// Layers of the rig: the probes never touch the bike they ride on.
constexpr int kPlayerLayer = 8;
constexpr int kPlayerAttackLayer = 9;

struct PlayerBike {
    GameObject* root = nullptr;  // "PlayerRoot"
    GameObject* bike = nullptr;  // "Fatguy-on-harley_animated-FBX 1"
    endlessmodeControl* control = nullptr;
};

// `camera` is the scene's "Main Camera"; `hud` templates (score pop-up, effects) are
// wired by the caller.
PlayerBike buildPlayerBike(World& world, GameObject* camera);

}  // namespace kr::scenes
