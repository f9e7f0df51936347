#include "scenes/prefabs/race_probe.h"

#include "platform/physics/rigidbody.h"

KR_REGISTER_CLASS(raceProbe) {
    KR_FIELDS(restPosition);
}

void raceProbe::fixedStep() {
    if (!gameObject().getComponent<kr::Rigidbody>()) return;  // disarmed: the bike's own collider
    transform().setLocalPosition(restPosition);
    transform().setLocalRotation(kr::Quat::identity());
}
