#pragma once
// Wiring of the tall rider's hit scorer on the heavy bike's probes.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"

class score;

namespace kr::scenes {

void wire(score& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop);

}  // namespace kr::scenes
