/*
 * Connects the heavy race rider's controller and its companion to one rig. Both get the same bike
 * object, engine sound object, death clip and death sound, so a change to one of these belongs in
 * both functions. The companion also takes the rig's root, event point and back point, which the
 * controller is not given.
 */
#include "scenes/wiring/tallguyControls_wiring.h"

#include "race/collision.h"
#include "race/tallguyControls.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/race_sounds.h"
#include "scenes/assets/race_textures.h"
#include "scenes/wiring/race_button_styles.h"

namespace kr::scenes {

void wire(tallguyControls& ctl, const HeavyRaceBikeRig& rig) {
    const PlayerBikeRig& bike = rig.bike;
    ctl.player = bike.bike;  // the body is the rider as well: animation player, rigid body, colliders
    ctl.raycastpunch = bike.punchProbe;
    ctl.raycastkick = bike.kickProbe;
    ctl.raceSound = bike.engineSound;
    ctl.shiftParticle = bike.leftNitro;
    ctl.shiftParticle2 = bike.rightNitro;
    ctl.wrongwayTexture = textures::kWrongWay;

    ctl.idle = clips::kIdle;
    ctl.race = clips::kRace;
    ctl.reverse = clips::kRace;  // backing up: the riding pose, looking back is the camera's
    // The hit scorer on the heavy bike's probes is wired with the same kKick and tells a kick by
    // the clip playing, so the two must stay equal.
    ctl.kick = clips::kKick;
    ctl.punch = clips::kPunch;
    ctl.death = clips::kDeath;
    ctl.survive = clips::kSurvive;
    ctl.oneWheeling = clips::kOneWheeling;
    ctl.unstable = clips::kUnstable;
    ctl.boostAnimation = clips::kTallBoostAnim;
    ctl.stunt1 = clips::kStunt1;
    ctl.stunt2 = clips::kStunt2;
    ctl.stunt3 = clips::kStunt3;

    ctl.brakeSound = sounds::kBrake;
    ctl.lapClearSound = sounds::kLapFanfare;
    ctl.surviveSound = "surviveSound";
    ctl.deathSound = "deathSound";

    wireRaceButtonStyles(ctl);
}

void wire(collision& companion, const HeavyRaceBikeRig& rig) {
    companion.player = rig.bike.bike;
    companion.playerRoot = rig.bike.root;
    companion.eventPoint = rig.eventPoint;
    companion.backHit = rig.backPoint;
    companion.raceobj = rig.bike.engineSound;
    companion.deathSound = "deathSound";
    companion.death = clips::kDeath;
    companion.race = clips::kRace;
}

}  // namespace kr::scenes
