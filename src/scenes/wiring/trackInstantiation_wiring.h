#pragma once
// Wiring of the race road's track builder: its piece templates, the fixed stretch and the
// three markers it places per round.
#include "scenes/prefabs/race_track.h"

class trackInstantiation;

namespace kr::scenes {

void wire(trackInstantiation& builder, const RaceTrackRig& track);

}  // namespace kr::scenes
