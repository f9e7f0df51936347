#include "scenes/wiring/scoreOnAttack_wiring.h"

#include "race/scoreOnAttack.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes {

void wire(scoreOnAttack& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop) {
    s.player = bike.bike;  // the controller, the clips and the audio source are all on the bike
    s.kick = clips::kAttack;
    s.punch = clips::kPunch;
    s.kicksound = "kickSound";
    s.punchsound = "punchSound";
    s.scorePop = scorePop;
}

void wire(scoreOnAttack& s, const RaceBikeRig& bike) {
    s.player = bike.bike;
    s.kick = clips::kAttack;
    s.punch = clips::kPunch;
    s.kicksound = "kickSound";
    s.punchsound = "punchSound";
}

}  // namespace kr::scenes
