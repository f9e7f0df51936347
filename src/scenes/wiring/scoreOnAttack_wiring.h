#pragma once
// Wiring of the hit scorer on one of the light rider's probes (endless or race bike).
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"
#include "scenes/prefabs/race_bike.h"

class scoreOnAttack;

namespace kr::scenes {

void wire(scoreOnAttack& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop);
// The race bike's: the race pays without a pop-up.
void wire(scoreOnAttack& s, const RaceBikeRig& bike);

}  // namespace kr::scenes
