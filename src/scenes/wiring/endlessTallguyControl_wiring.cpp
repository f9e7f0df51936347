#include "scenes/wiring/endlessTallguyControl_wiring.h"

#include "endless/endlessTallguyControl.h"

namespace kr::scenes {

void wire(endlessTallguyControl& ctl, const PlayerBikeRig& bike, const EndlessRiderScene& scene) {
    ctl.player = bike.bike;
    ctl.maincam = scene.camera;
    ctl.foot = bike.foot;
}

}  // namespace kr::scenes
