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
// The heavy bike's chase camera on `camera`: a camera seeing `farClip` far and camFollow on
// `bike`, standing where following puts it from the first frame on, so the countdown shows
// the same view.
void placeFollowCamera(GameObject& camera, const PlayerBikeRig& bike, float farClip);

}  // namespace kr::scenes
