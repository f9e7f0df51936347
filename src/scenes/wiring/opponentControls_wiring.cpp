#include "scenes/wiring/opponentControls_wiring.h"

#include "displays/Common.h"
#include "race/attackedScript.h"
#include "race/opponentControls.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes {

void wire(opponentControls& rival, const RaceRivalRig& rig, const RaceBikeRig& player, bool releasedAtOnce) {
    rival.player = player.bike;
    rival.opponent = rig.rival;  // the rival object is its own rider-and-bike body
    rival.wheelFL = rig.wheelFront;
    rival.wheelRL = rig.wheelRear;
    // With the body's 50 kg and drag 1 this holds about 86 m/s (speed figure 128), a
    // little above the rider's band: a rival rides up to the rider, paces it through the
    // window while they fight, then pulls ahead; only knocked-down rivals stay behind.
    // Each later round adds its bonus.
    rival.translatespeed = 4200;
    rival.ischecked = releasedAtOnce;
    // Punch and kick 1.6 s: one blow each, then the latch opens again.
    rival.punch = clips::kPunch;
    rival.attack = clips::kAttack;
    rival.stunt = clips::kOneWheeling;
    rival.race = clips::kRace;
    rival.idle = clips::kIdle;
}

void wire(attackedScript& receiver, const RaceRivalRig& rig, const RaceBikeRig& player) {
    receiver.itself = rig.rival;
    receiver.Player = player.bike;
    receiver.survive = clips::kSurvive;  // down for 3 s: about 240 m lost at racing speed
    receiver.race = clips::kRace;
    receiver.crashSound = "surviveSound";
}

void wire(Common& position, const RaceBikeRig& player, const std::vector<RaceRivalRig>& rivals) {
    position.playerBike = player.bike;
    Ref<GameObject>* slots[5] = {&position.bike1, &position.bike2, &position.bike3, &position.bike4, &position.bike5};
    for (size_t i = 0; i < rivals.size() && i < 5; ++i) *slots[i] = rivals[i].rival;
}

}  // namespace kr::scenes
