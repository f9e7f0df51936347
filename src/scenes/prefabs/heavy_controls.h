#pragma once
// The on-screen controls of the heavy bike's endless scenes. Its rider reads its own touch
// areas (punch bottom left, kick bottom right, stunt and fire mid-screen at the edges) and
// draws them with the light bike's pictures, names and key hints, registered under the
// light bike's control names so the same keys and pad buttons press them; the panel here
// carries the two steering hold buttons the light bike has. The countdown shows it.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"

class GamePanel;

namespace kr::scenes {

GamePanel* buildHeavyControls(World& world, const PlayerBikeRig& bike);

}  // namespace kr::scenes
