#include "scenes/wiring/endlessTallguyControl_wiring.h"

#include "endless/endlessTallguyControl.h"
#include "platform/resources/resources.h"
#include "scenes/assets/endless_textures.h"
#include "scenes/assets/race_textures.h"
#include "scenes/wiring/button_style.h"
#include "scenes/wiring/endless_rider_parts.h"

namespace kr::scenes {

void wire(endlessTallguyControl& ctl, const PlayerBikeRig& bike, const EndlessRiderScene& scene) {
    wireEndlessRiderParts(ctl, bike, scene);
    ctl.foot = bike.foot;
    ctl.damageCar = scene.damageCar;
    ctl.margaladamageCar = scene.margaladamageCar;
    ctl.boostanim = clips::kTallBoostAnim;  // its own boost pose; "boost1" is the light rider's
    ctl.kick = heavyclips::kKick;
    ctl.stunt2 = heavyclips::kStunt2;
    ctl.stunt3 = heavyclips::kStunt3;
    ctl.lapClearSound = "lapclear";  // the endless bank's finish chime

    // The light bike's pictures for the same actions, so a player who changes bikes finds
    // every control where its picture says.
    textures::registerRaceTextures(resources());  // the skip button's picture
    ctl.punchstyle = buttonStyle("punch", textures::kButtonPunch);
    ctl.kickstyle = buttonStyle("kick", textures::kButtonKick);
    ctl.firestyle = buttonStyle("fire", textures::kButtonGun);
    ctl.stuntstyle = buttonStyle("stunt", textures::kButtonStunt);
    ctl.skipstyle = buttonStyle("skip", textures::kButtonSkip);
}

}  // namespace kr::scenes
