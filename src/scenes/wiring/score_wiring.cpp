/*
 * Passes kKick to the shared wireHitScorer as the kick clip, where the light rider's scorer gets
 * kAttack.
 */
#include "scenes/wiring/score_wiring.h"

#include "race/score.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/wiring/scoreOnAttack_wiring.h"

namespace kr::scenes {

void wire(score& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop) {
    wireHitScorer(s, bike, scorePop, clips::kKick, clips::kPunch);
}

}  // namespace kr::scenes
