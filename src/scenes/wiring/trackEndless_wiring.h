#pragma once
// Wiring of the endless track streamer on the light bike.
#include "platform/core/engine.h"
#include "scenes/prefabs/endless_road.h"
#include "scenes/prefabs/player_bike.h"

class trackEndless;

namespace kr::scenes {

void wire(trackEndless& track, const PlayerBikeRig& bike, const EndlessRoad& road, const Ref<GameObject>& scorePop);

}  // namespace kr::scenes
