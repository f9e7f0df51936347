#include "scenes/wiring/score_wiring.h"

#include "race/score.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes {

void wire(score& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop) {
    s.player = bike.bike;  // the controller, the clips and the audio source are all on the body
    s.kick = clips::kKick;
    s.punch = clips::kPunch;
    s.kicksound = "kickSound";
    s.punchsound = "punchSound";
    s.scorePop = scorePop;
}

}  // namespace kr::scenes
