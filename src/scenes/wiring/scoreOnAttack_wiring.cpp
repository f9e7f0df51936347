/*
 * Fills a hit scorer from either bike rig; both overloads use kAttack as the kick clip, and only
 * the PlayerBikeRig one sets scorePop.
 */
#include "scenes/wiring/scoreOnAttack_wiring.h"

#include "race/scoreOnAttack.h"
#include "scenes/assets/clip_lengths.h"

namespace kr::scenes {

void wire(scoreOnAttack& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop) {
    wireHitScorer(s, bike, scorePop, clips::kAttack, clips::kPunch);
}

void wire(scoreOnAttack& s, const RaceBikeRig& bike) {
    s.player = bike.bike;
    s.kick = clips::kAttack;
    s.punch = clips::kPunch;
    s.kicksound = "kickSound";
    s.punchsound = "punchSound";
}

}  // namespace kr::scenes
