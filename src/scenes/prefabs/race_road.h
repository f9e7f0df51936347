#pragma once
// The finite race road: the surface (its look chosen by the level), the road-side rails
// the rivals bounce off, the wrecks on the lanes and the finish "lapComplete".
#include <vector>

#include "platform/core/engine.h"

namespace kr::scenes {

namespace race {
struct RaceLook;
}

struct RaceRoad {
    Ref<GameObject> surface;
    Ref<GameObject> railLeft, railRight;
    Ref<GameObject> finish;  // "lapComplete": its z is the line, its trigger spans the road
    std::vector<Ref<GameObject>> wrecks;
};

// `clearStartLane`: wrecks only in the outer lanes (a level without steering).
RaceRoad buildRaceRoad(World& world, const race::RaceLook& look, bool clearStartLane);

}  // namespace kr::scenes
