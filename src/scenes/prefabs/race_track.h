#pragma once
// The race road as the track builder (trackInstantiation) lays it: the fixed stretch from
// the grid to its first piece, the three piece templates it copies per round, and the
// markers it places: the finish "lapComplete", the final-lap marker at the end of the laid
// road and the snow entrance past the finish.
#include <array>

#include "platform/core/engine.h"

namespace kr::scenes {

namespace race {
struct RaceLook;
}

struct RaceTrackRig {
    Ref<GameObject> firstTrack, secondTrack;  // the fixed stretch, up to the first piece
    std::array<Ref<GameObject>, 3> pieces;    // templates: the builder's Track[0..2]
    Ref<GameObject> finish;                   // "lapComplete": its z is the line, its trigger spans the road
    Ref<GameObject> finalLap, snowEnterance;
};

RaceTrackRig buildRaceTrack(World& world, const race::RaceLook& look);

}  // namespace kr::scenes
