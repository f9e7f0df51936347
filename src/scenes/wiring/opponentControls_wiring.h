#pragma once
// Wiring of a race rival's controller, its hit receiver and the race position's bikes.
#include <vector>

#include "scenes/prefabs/race_bike.h"
#include "scenes/prefabs/race_rival.h"

class opponentControls;
class attackedScript;
class Common;

namespace kr::scenes {

// A rival's forward push a second (opponentControls::translatespeed) unless its scene
// says otherwise: with the body's 100 kg and drag 1 about 82 m/s.
inline constexpr float kRivalPush = 8200;

void wire(opponentControls& rival, const RaceRivalRig& rig, const RaceBikeRig& player, bool releasedAtOnce);
void wire(attackedScript& receiver, const RaceRivalRig& rig, const RaceBikeRig& player);
// bike1..bike5 in the order given (missing ones stay empty).
void wire(Common& position, const RaceBikeRig& player, const std::vector<RaceRivalRig>& rivals);

}  // namespace kr::scenes
