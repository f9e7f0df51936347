#pragma once
// Wiring of the hit scorer on one of the light rider's probes (endless or race bike).
#include "platform/core/engine.h"
#include "scenes/prefabs/player_bike.h"
#include "scenes/prefabs/race_bike.h"

class scoreOnAttack;

namespace kr::scenes {

void wire(scoreOnAttack& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop);
// The race bike's: the race pays without a pop-up.
void wire(scoreOnAttack& s, const RaceBikeRig& bike);

// Both riders' hit scorers (scoreOnAttack, the heavy rider's score) tell a punch from a
// kick by the clip playing and pay with the same sounds and pop-up.
template <class Scorer>
void wireHitScorer(Scorer& s, const PlayerBikeRig& bike, const Ref<GameObject>& scorePop, const char* kickClip,
                   const char* punchClip) {
    s.player = bike.bike;  // the controller, the clips and the audio source are all on the bike
    s.kick = kickClip;
    s.punch = punchClip;
    s.kicksound = "kickSound";
    s.punchsound = "punchSound";
    s.scorePop = scorePop;
}

}  // namespace kr::scenes
