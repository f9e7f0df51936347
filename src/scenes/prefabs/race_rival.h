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

// Adds opponentControls, attackedScript and raceRivalFist (unwired: see scenes/wiring).
// `fistReach`: how far to each side the rival's blows land (race_parts::kFistReach unless
// the scene says otherwise).
RaceRivalRig buildRaceRival(World& world, const std::string& name, Vec3 at, Color paint, float fistReach);

}  // namespace kr::scenes
