#pragma once
// A rival of the light-bike race levels:
//
//   "opponent<n>"            tag "Opponent"; turned about 180 like the player's bike; rigid
//     |                      body (no gravity), collider, animation player, audio source;
//     |                      opponentControls, attackedScript, raceRivalFist
//     "biker_fat-01", "bike_body"   meshes (the blink)
//     "backPoint"            the tail's collider
//     "fist"                 tag "attack": live while a punch or kick plays
//     "wheelFL", "wheelRL"
#include <string>

#include "platform/core/engine.h"
#include "platform/resources/color.h"

namespace kr::scenes {

struct RaceRivalRig {
    Ref<GameObject> rival;
    Ref<GameObject> rider, bikeBody, backPoint, fist;
    Ref<GameObject> wheelFront, wheelRear;
};

// How far to each side of its centre a rival's fist reaches. A lane is 2 and the rider's
// body 0.45 half-wide, so 1.4 lands only on a rider who has come closer than a lane, and
// anything past 1.55 also on a rider a lane over.
inline constexpr float kRivalFistReach = 1.4f;

// Adds opponentControls, attackedScript and raceRivalFist (unwired: see scenes/wiring).
RaceRivalRig buildRaceRival(World& world, const std::string& name, Vec3 at, Color paint,
                            float fistReach = kRivalFistReach);

}  // namespace kr::scenes
