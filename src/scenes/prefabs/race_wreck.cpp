#include "scenes/prefabs/race_wreck.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "race/collision.h"
#include "race/controlsofPlayer.h"
#include "state/rumble.h"

KR_REGISTER_CLASS(raceWreck) {}

void raceWreck::onTriggerEnter(kr::Collider& other) {
    // The rider's colliders belong to its body; its probes have bodies of their own and
    // carry no companion, so a punch into a wreck is harmless.
    kr::Rigidbody* rb = other.attachedRigidbody();
    kr::GameObject& owner = rb ? rb->gameObject() : other.gameObject();
    if (auto* rider = owner.getComponent<controlsofPlayer>(); rider && !rider->crashedBike) {
        rider->crashedBike = true;
        kr::rumble::crash();
    }
    // The tall rider of the heavy races dies by its companion's rule for hazards.
    if (auto* tall = owner.getComponent<collision>()) tall->hitHazard();
}
