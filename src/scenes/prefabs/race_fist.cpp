/*
 * Each frame copies a rival's attack state onto its fist's collider, which is on while the rival
 * is attacking and not crashed.
 */
#include "scenes/prefabs/race_fist.h"

#include <optional>

#include "platform/physics/collider.h"
#include "race/opponentControl.h"
#include "race/opponentControls.h"

KR_REGISTER_CLASS(raceRivalFist) { KR_FIELDS(fist); }

namespace {
// The light races' rivals and the heavy races' ones strike alike.
template <class Rival>
std::optional<bool> armedBy(const kr::GameObject& go) {
    const auto* rival = go.getComponent<Rival>();
    // Empty means the rival is not of this type, unlike false, which means idle or crashed; the
    // caller then tries the other type.
    if (!rival) return std::nullopt;
    return rival->isAttacking && !rival->crashed;
}
}  // namespace

void raceRivalFist::frameStep() {
    auto* box = fist ? fist->getComponent<kr::Collider>() : nullptr;
    if (!box) return;
    std::optional<bool> armed = armedBy<opponentControls>(gameObject());
    if (!armed) armed = armedBy<opponentControl>(gameObject());
    // With neither control type present the collider stays as it is, and an unchanged state is not
    // written again.
    if (armed && box->enabled() != *armed) box->setEnabled(*armed);
}
