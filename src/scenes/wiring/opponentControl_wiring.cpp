#include "scenes/wiring/opponentControl_wiring.h"

#include "race/attacked.h"
#include "race/opponentControl.h"
#include "race/opponentTranslate.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes {

void wire(opponentControl& rival, const HeavyRaceRivalRig& rig, const HeavyRaceBikeRig& player) {
    rival.player = player.bike.bike;
    rival.opponent = rig.rival;  // the rival object is its own rider-and-bike body
    rival.eventPoint = rig.eventPoint;
    rival.thisParent = rig.root;
    rival.playerParent = player.bike.root;
    rival.punch = clips::kPunch;
    rival.attack = clips::kAttack;
    rival.stunt = clips::kOneWheeling;
    rival.race = clips::kRace;
    rival.idle = clips::kIdle;
}

void wire(attacked& receiver, const HeavyRaceRivalRig& rig, const HeavyRaceBikeRig& player) {
    receiver.itself = rig.rival;
    receiver.Player = player.bike.bike;
    receiver.survive = clips::kSurvive;
    receiver.race = clips::kRace;
    receiver.crashSound = "surviveSound";
}

// 1200 a second on 400 kg: 3 m/s a second, as the rider's drive; against the wind
// (kHeavyRivalWind) round 1's field settles near 70 m/s, a little under the rider's cruise
// (80), and each later round's bonus (opponentTranslate) lifts it towards 100 m/s, which
// only knock-downs and the boost beat.
void wire(opponentTranslate& push, const HeavyRaceRivalRig& rig) {
    push.childplayer = rig.rival;
    push.translatespeed = 1200;
}

}  // namespace kr::scenes
