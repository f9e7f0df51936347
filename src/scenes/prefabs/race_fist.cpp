#include "scenes/prefabs/race_fist.h"

#include "platform/physics/collider.h"
#include "race/opponentControls.h"

KR_REGISTER_CLASS(raceRivalFist) { KR_FIELDS(fist); }

void raceRivalFist::frameStep() {
    const auto* rival = gameObject().getComponent<opponentControls>();
    auto* box = fist ? fist->getComponent<kr::Collider>() : nullptr;
    if (!rival || !box) return;
    bool armed = rival->isAttacking && !rival->crashed;
    if (box->enabled() != armed) box->setEnabled(armed);
}
