#include "scenes/wiring/scoreOnAttack_wiring.h"

#include "race/scoreOnAttack.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes {

void wire(scoreOnAttack& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop) {
    wireHitScorer(s, bike, scorePop, clips::kAttack, clips::kPunch);
}

}  // namespace kr::scenes
