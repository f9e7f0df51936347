#pragma once
// A rival of the heavy-bike race levels, on the heavy bike's frame (heavy_bike.h), as
// opponentControl, attacked and opponentTranslate expect it:
//
//   "opponent<n> root"   turned as the heavy bike's root and standing on the road's right
//     |                  edge (kHeavyRivalRootX): the rival's local y is its lane counted
//     |                  leftwards from there, as the lane step reads it; opponentTranslate
//     "opponent<n>"      tag "Opponent"; rigid body (held at ride height outside the ramps),
//        |               collider, animation player, audio source; opponentControl,
//        |               attacked, raceRivalFist
//        "biker_fat-01", "bike_body"   the rider and bike models (the blink), turned upright
//        "backPoint", "eventPoint", "fist" (tag "attack", live while a kick plays),
//        "wheelFL", "wheelRL"
#include <string>

#include "platform/core/engine.h"
#include "platform/resources/color.h"

namespace kr::scenes {

// World x of the rivals' roots: a lane step (+2 local y, -2 world x) carries a rival from
// the right lane (6) to the left one (-2) and back at the left edge, inside the rails.
inline constexpr float kHeavyRivalRootX = 9.6f;

// The wind against a rival (raceAirDrag): with the push of the wiring, round 1's field
// tops out near 70 m/s.
inline constexpr float kHeavyRivalWind = 0.043f;

struct HeavyRaceRivalRig {
    Ref<GameObject> root, rival;
    Ref<GameObject> rider, bikeBody, backPoint, eventPoint, fist;
};

// `at`: the rival's place on the road (x across, z along).
HeavyRaceRivalRig buildHeavyRaceRival(World& world, const std::string& name, Vec3 at, Color paint);

}  // namespace kr::scenes
