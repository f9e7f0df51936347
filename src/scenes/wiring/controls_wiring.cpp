#include "scenes/wiring/controls_wiring.h"

#include "endless/controls.h"
#include "endless/fatguyTranslate.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes {

// Rivals play the light rider's clips (the table of clip_lengths.h: punch and kick 1.6 s
// at speed 2, the fall 3 s, the wobble 0.9 s); the wheelie serves as their stunt.
void wire(controls& c, const RivalBikeRig& rig) {
    c.opponent = rig.rider;  // the rider object carries its own animation and audio
    c.wheelFL = rig.wheelFL;
    c.wheelRL = rig.wheelRL;
    c.leftFoot = rig.leftFoot;
    c.rightFoot = rig.rightFoot;
    c.punch = clips::kPunch;
    c.idle = clips::kIdle;
    c.attack = clips::kAttack;
    c.stunt = clips::kOneWheeling;
    c.race = clips::kRace;
    c.startBike = clips::kStartBike;
    c.attackairSound = "attackairSound";
    c.Punchattack = "punchAttack";
    c.Kickattack = "kickAttack";
    c.attackgrunt = "hitgrunt";
}

void wire(fatguyTranslate& m, const RivalBikeRig& rig) { m.childplayer = rig.rider; }

}  // namespace kr::scenes
