/*
 * Two kinds of hit receiver get the same clips, health pictures and anchors through one shared
 * template, so a change there reaches both. Each wire overload then adds only what its own type
 * needs.
 */
#include "scenes/wiring/rival_hits_wiring.h"

#include "endless/endlessAttack.h"
#include "race/attackedByOthers.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/endless_textures.h"

namespace kr::scenes {

namespace {
// A template because it relies only on member names: a receiver type lacking one of these fields
// fails to compile.
template <class Hits>
void common(Hits& h, const RivalBikeRig& rig, const RivalAnchors& anchors) {
    h.survive = clips::kSurvive;
    h.race = clips::kRace;
    h.unstable = clips::kUnstable;
    h.leftTarget = anchors.leftTarget;
    h.rightTarget = anchors.rightTarget;
    h.itself = rig.rider;
    h.crashSound = "rivalCrash";
    h.oppHealth = rig.health;
    h.healthFull = textures::kHealthFull;
    h.health1 = textures::kHealth1;
    h.health2 = textures::kHealth2;
    h.health3 = textures::kHealth3;
}
}  // namespace

void wire(attackedByOthers& h, const RivalBikeRig& rig, const RivalAnchors& anchors) { common(h, rig, anchors); }

void wire(endlessAttack& h, const RivalBikeRig& rig, const RivalAnchors& anchors, const Ref<GameObject>& playerBike) {
    common(h, rig, anchors);
    // The one reference the other receiver is not given here.
    h.Player = playerBike;
}

}  // namespace kr::scenes
