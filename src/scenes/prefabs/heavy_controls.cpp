#include "scenes/prefabs/heavy_controls.h"

#include "scenes/prefabs/endless_panels.h"
#include "world/translate.h"
#include "world/turn.h"

namespace kr::scenes {

// The hold buttons steer whichever steering the bike carries, on the bike or on its root.
GamePanel* buildHeavyControls(World& w, const PlayerBikeRig& bike) {
    ::turn* steering = bike.bike ? bike.bike->getComponent<::turn>() : nullptr;
    ::translate* sideways = bike.bike ? bike.bike->getComponent<::translate>() : nullptr;
    if (!sideways && bike.root) sideways = bike.root->getComponent<::translate>();
    return buildSteeringPanel(w, steering, sideways);
}

}  // namespace kr::scenes
