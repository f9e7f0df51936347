#pragma once
// Wiring of the hit scorer on one of the light rider's probes.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"

class scoreOnAttack;

namespace kr::scenes {

void wire(scoreOnAttack& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop);

}  // namespace kr::scenes
