#pragma once
// The player's light bike of the race levels, as PlayerControl, its companion, the race
// position and the side probes expect it:
//
//   "Fatguy-on-harley_animated-FBX 1"   tag "Player"; turned 177.3 about y (its own -z is
//      |                                the road ahead); the rider's body as well: rigid
//      |                                body (no gravity: it glides at ride height),
//      |                                collider, animation player, own audio source;
//      |                                PlayerControl, controlsofPlayer, Common, attackRivals
//      "biker_fat-01", "bike_body"      rider and bike meshes (skins, blink)
//      "backPoint"                      the tail's box collider: contacts there are no hits
//      "raycastpunch", "raycastkick"    probes tagged "PlayerAttack", colliders off, hit scorers
//      "eventPoint", "backHit"          MotorAnimation's look-ahead probes
//      "smokePosition", "raceSound", "shiftParticle", "shiftParticle2", "wheelFL", "wheelRL"
#include "platform/core/engine.h"

namespace kr::scenes {

struct RaceBikeRig {
    Ref<GameObject> bike;  // "Fatguy-on-harley_animated-FBX 1"
    Ref<GameObject> rider, bikeBody, backPoint;
    Ref<GameObject> punchProbe, kickProbe;
    Ref<GameObject> smoke, smokePosition;   // puff template, where it comes out
    Ref<GameObject> engineSound;            // "raceSound"
    Ref<GameObject> flameLeft, flameRight;  // boost flames
    Ref<GameObject> wheelFront, wheelRear;
    Ref<GameObject> eventPoint, backHit;  // MotorAnimation's front and rear probes
};

// Layers of the rig: the probes never touch the bike they ride on.
constexpr int kRaceRiderLayer = 8;
constexpr int kRaceProbeLayer = 9;

// Adds PlayerControl, controlsofPlayer, Common, attackRivals and MotorAnimation (unwired:
// see scenes/wiring).
RaceBikeRig buildRaceBike(World& world, Vec3 at);

}  // namespace kr::scenes
