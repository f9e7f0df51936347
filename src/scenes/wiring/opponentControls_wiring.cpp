#include "scenes/wiring/opponentControls_wiring.h"

#include "displays/Common.h"
#include "race/attackedScript.h"
#include "race/opponentControls.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/wiring/Common_wiring.h"

namespace kr::scenes {

void wire(opponentControls& rival, const RaceRivalRig& rig, const RaceBikeRig& player, bool releasedAtOnce) {
    rival.player = player.bike;
    rival.opponent = rig.rival;  // the rival object is its own rider-and-bike body
    rival.wheelFL = rig.wheelFront;
    rival.wheelRL = rig.wheelRear;
    // With the body's 100 kg and drag 1 this holds about 82 m/s (speed figure 123), just
    // above the rider's cruise (80): a rider who only rides is passed and finishes last,
    // while a rival knocked down (3 s still, then a climb back) cannot make up the 300 m
    // it lost before the line. Later rounds add their bonus: 84 m/s in round 2 .. 87 in 5.
    rival.translatespeed = kRivalPush;
    rival.ischecked = releasedAtOnce;
    // Not the rider's armed probes (a rival would take them for the rider), nor the rivals'
    // own tails (they would hide a fallen rival's body from the look ahead).
    rival.sightLayers = kDefaultRaycastLayers & ~(1u << kRaceProbeLayer) & ~(1u << race::kRivalTailLayer);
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
    std::vector<Ref<GameObject>> bikes;
    for (const RaceRivalRig& r : rivals) bikes.push_back(r.rival);
    wire(position, player.bike, bikes);
}

}  // namespace kr::scenes
