/*
 * Fills the light rider with the references both endless riders share, then adds its skip panel
 * and attack clip.
 */
#include "scenes/wiring/endlessmodeControl_wiring.h"

#include "endless/endlessmodeControl.h"
#include "scenes/wiring/endless_rider_parts.h"

namespace kr::scenes {

void wire(endlessmodeControl& ctl, const PlayerBikeRig& bike, const EndlessRiderScene& scene) {
    wireEndlessRiderParts(ctl, bike, scene);
    ctl.skipPanel = scene.skipPanel;
    ctl.attack = clips::kAttack;
}

}  // namespace kr::scenes
