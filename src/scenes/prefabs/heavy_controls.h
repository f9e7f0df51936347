#pragma once
// The on-screen controls of the heavy bike's endless scenes. Its rider reads its own touch
// areas (punch bottom left, kick bottom right, stunt and fire mid-screen at the edges) and
// draws them with the light bike's pictures, names and key hints, registered under the
// light bike's control names so the same keys and pad buttons press them; the panel here
// carries the two steering hold buttons the light bike has (the keys and pad steer through
// them), along the bottom edge between the punch and kick areas. The countdown shows it.
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"

class GamePanel;

namespace kr::scenes {

GamePanel* buildHeavyControls(World& world, const PlayerBikeRig& bike);
// Where the hold buttons stand: their inner edges as fractions of the screen width (the gun's
// ammo count lies between), their gap to those edges and height off the bottom, in UI units.
inline constexpr float kHeavyHoldInner[2] = {0.35f, 0.65f};
inline constexpr float kHeavyHoldGap = 12, kHeavyHoldMargin = 36;

}  // namespace kr::scenes
