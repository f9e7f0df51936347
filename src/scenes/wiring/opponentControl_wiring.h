#pragma once
// Wiring of a heavy race rival: its controller, its hit receiver and its forward push.
#include "scenes/prefabs/heavy_race_bike.h"
#include "scenes/prefabs/heavy_race_rival.h"

class opponentControl;
class attacked;
class opponentTranslate;

namespace kr::scenes {

void wire(opponentControl& rival, const HeavyRaceRivalRig& rig, const HeavyRaceBikeRig& player);
void wire(attacked& receiver, const HeavyRaceRivalRig& rig, const HeavyRaceBikeRig& player);
void wire(opponentTranslate& push, const HeavyRaceRivalRig& rig);

}  // namespace kr::scenes
