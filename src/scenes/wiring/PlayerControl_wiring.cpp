#include "scenes/wiring/PlayerControl_wiring.h"

#include "race/PlayerControl.h"
#include "race/controlsofPlayer.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/endless_textures.h"
#include "scenes/assets/race_sounds.h"
#include "scenes/assets/race_textures.h"
#include "scenes/wiring/race_button_styles.h"

namespace kr::scenes {

void wire(PlayerControl& ctl, const RaceBikeRig& bike) {
    // The bike object is the rider's body as well: animation player, rigid body, colliders.
    ctl.player = bike.bike;
    ctl.smoke = bike.smoke;
    ctl.smokePosition = bike.smokePosition;
    ctl.raycastpunch = bike.punchProbe;
    ctl.raycastkick = bike.kickProbe;
    ctl.raceSound = bike.engineSound;
    ctl.shiftParticle = bike.flameLeft;
    ctl.shiftParticle2 = bike.flameRight;
    ctl.wrongwayTexture = textures::kWrongWay;

    // The light rider's clips: punch and kick 1.6 s (the blow, then the re-arm), stunt
    // ("oneWheeling") 2.2 s, wobble 0.9 s, knock-down ("survive") 3 s, victory 4.5 s.
    ctl.idle = clips::kIdle;
    ctl.race = clips::kRace;
    ctl.reverse = clips::kRace;  // backing up: the riding pose, looking back is the camera's
    ctl.brake = clips::kIdle;
    ctl.oneWheeling = clips::kOneWheeling;
    ctl.death = clips::kDeath;
    ctl.survive = clips::kSurvive;
    ctl.punch = clips::kPunch;
    ctl.attack = clips::kAttack;
    ctl.unstable = clips::kUnstable;
    ctl.stunt1 = clips::kStunt1;
    ctl.boostAnimation = clips::kBoostAnim;

    // The endless bank's names, plus the race's brake and fanfare.
    ctl.brakeSound = sounds::kBrake;
    ctl.lapClearSound = sounds::kLapFanfare;
    ctl.surviveSound = "surviveSound";
    ctl.deathSound = "deathSound";
    ctl.punchSound = "punchSound";
    ctl.kickSound = "kickSound";

    wireRaceButtonStyles(ctl);
    ctl.brakestyle = buttonStyle("brake", textures::kButtonBrake);  // the light races draw their brake
}

void wire(controlsofPlayer& companion, const RaceBikeRig& bike) {
    companion.deathSound = "deathSound";
    companion.death = clips::kDeath;
    companion.race = clips::kRace;
    companion.wheelFL = bike.wheelFront;
    companion.wheelRL = bike.wheelRear;
    companion.raceobj = bike.engineSound;
    // No wheel colliders: the bike glides on its body, so the rear brake has nothing to hold.
}

}  // namespace kr::scenes
