/*
 * Wires the tall rival's two scripts from one rig: the rider gets its wheels, feet, clips and
 * sound names, and the mover gets that same rider object. Both are given the same player bike.
 */
#include "scenes/wiring/Opponentendless_wiring.h"

#include "endless/Opponentendless.h"
#include "endless/endlessTranslate.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes {

void wire(Opponentendless& o, const RivalBikeRig& rig, const Ref<GameObject>& playerBike) {
    o.player = playerBike;
    o.opponent = rig.rider;  // the rider object carries its own animation and audio
    o.wheelFL = rig.wheelFL;
    o.wheelRL = rig.wheelRL;
    o.leftFoot = rig.leftFoot;
    o.rightFoot = rig.rightFoot;
    o.punch = clips::kPunch;
    o.idle = clips::kIdle;
    o.attack = clips::kAttack;
    o.stunt = clips::kOneWheeling;
    o.race = clips::kRace;
    o.startBike = clips::kStartBike;
    o.attackairSound = "attackairSound";
    // Field and sound name differ here: this takes "kickAttack", as the fat rival's Kickattack
    // does, not the player's "kickSound".
    o.kickSound = "kickAttack";
    o.attackgrunt = "hitgrunt";
}

void wire(endlessTranslate& m, const RivalBikeRig& rig, const Ref<GameObject>& playerBike) {
    m.childplayer = rig.rider;
    m.player = playerBike;
}

}  // namespace kr::scenes
