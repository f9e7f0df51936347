#include "scenes/wiring/trackInstantiation_wiring.h"

#include "world/trackInstantiation.h"

namespace kr::scenes {

void wire(trackInstantiation& builder, const RaceTrackRig& track) {
    builder.FirstTrack = track.firstTrack;
    builder.SecondTrack = track.secondTrack;
    for (size_t k = 0; k < track.pieces.size(); ++k) builder.Track[k] = track.pieces[k];
    builder.finalLap = track.finalLap;
    builder.lapComplete = track.finish;
    builder.snowEnterance = track.snowEnterance;
    // A stored round the builder does not know (a fresh store) races round 1: its pieces,
    // to the markers the prefab put at round 1's places.
    builder.tracks = trackInstantiation::layoutFor(1)->pieces;
}

}  // namespace kr::scenes
