#pragma once
// Wiring of the heavy bike's steering: translate on the root drives and steers the body,
// camFollow on the camera follows it.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"

class camFollow;
class translate;

namespace kr::scenes {

void wire(translate& t, const PlayerBikeRig& bike);
void wire(camFollow& cam, const PlayerBikeRig& bike);

}  // namespace kr::scenes
