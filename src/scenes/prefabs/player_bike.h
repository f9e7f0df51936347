#pragma once
// The light bike of the endless scenes with its rider rig, as the endless rider
// controller, the steering and the track streamer expect it:
//
//   "PlayerRoot"                              carried forward along its own +z (the road)
//                                             by playerTranslate
//     "Fatguy-on-harley_animated-FBX 1"       tag "Player"; turned 177.5 about y, so that
//        |                                    the steering's own -x points along world +x
//        |                                    and the road edges 0.3 / 5.5 keep it on the road
//        rigid body (frozen; moved by translation), bike collider, endlessmodeControl,
//        turn, trackEndless; children "biker_fat-01", "bike_body", the punch and kick
//        probes (tag "PlayerAttack", each with a scoreOnAttack), pistols, muzzle, aim, camera anchors, nitro flames,
//        shadow, engine sound, rag doll.
// The prefab builds the objects, their meshes, bodies, colliders, clips and sounds, and
// adds the components that live on them; it returns the rig, and the wiring of each
// component from the rig sits beside that component's other wiring (scenes/wiring/).
#include "platform/core/engine.h"

namespace kr::scenes {

// Layers of the rig: the probes never touch the bike they ride on.
constexpr int kPlayerLayer = 8;
constexpr int kPlayerAttackLayer = 9;

// Every part of the light bike that a component refers to.
struct PlayerBikeRig {
    Ref<GameObject> root;                               // "PlayerRoot"
    Ref<GameObject> bike;                               // "Fatguy-on-harley_animated-FBX 1": the rider's body as well
    Ref<GameObject> rider, bikeBody;                    // "biker_fat-01", "bike_body"
    Ref<GameObject> punchProbe, kickProbe;              // tag "PlayerAttack", colliders off
    Ref<GameObject> pistol, pistol2, muzzle, aim;       // gun models, "bullet_point", "target_rotation"
    Ref<GameObject> camTarget, camTarget2, backTarget;  // camera anchors
    Ref<GameObject> leftNitro, rightNitro, shadow;
    Ref<GameObject> engineSound;  // "raceSound": its loop is the engine
    Ref<GameObject> ragdoll;      // hidden; its root carries the doll's body
    Ref<GameObject> foot;         // the heavy rider's foot shown while riding; none on the light bike
};

// Adds endlessmodeControl, turn and trackEndless to the bike, scoreOnAttack to the
// probes and playerTranslate to the root (unwired: see scenes/wiring).
PlayerBikeRig buildPlayerBike(World& world);

}  // namespace kr::scenes
