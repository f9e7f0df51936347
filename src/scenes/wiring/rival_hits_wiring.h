#pragma once
// Wiring of the rivals' hit receivers (`attackedByOthers` on the fat rider,
// `endlessAttack` on the tall one): clips, health card, the columns' anchors.
#include "platform/core/engine.h"
#include "scenes/prefabs/rival_bike.h"

class attackedByOthers;
class endlessAttack;

namespace kr::scenes {

struct RivalAnchors {
    Ref<GameObject> leftTarget, rightTarget;
};

void wire(attackedByOthers& hits, const RivalBikeRig& rig, const RivalAnchors& anchors);
void wire(endlessAttack& hits, const RivalBikeRig& rig, const RivalAnchors& anchors, const Ref<GameObject>& playerBike);

}  // namespace kr::scenes
