/*
 * Steps its object toward the target while moveforward is set. The scan of the left column comes
 * last in frameStep, so a fallen rival found there starts the pull at the next frame step.
 */
#include "endless/playerCrashMove.h"

#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(playerCrashMove) {
    KR_FIELDS(skip, playerCrashed);
    KR_FIELDS(player, target, moveforward);  // the bike arrays are scene wiring, not named fields
}

// The object's name decides which component is asked; another name or a missing component counts
// as not down.
bool playerCrashMove::isDownRider(const kr::GameObject& bike) {
    if (bike.name() == kr::names::kOpponentFatguy) {
        const auto* c = bike.getComponent<controls>();
        return c && c->crashed;
    }
    if (bike.name() == kr::names::kOpponentTallguys) {
        const auto* o = bike.getComponent<Opponentendless>();
        return o && o->crashed;
    }
    return false;
}

void playerCrashMove::frameStep() {
    if (moveforward && target) {
        if (auto* rb = gameObject().getComponent<kr::Rigidbody>()) {
            // Clears leftover motion so that physics does not add to the fixed steps.
            rb->setVelocity({});
            rb->setAngularVelocity({});
        }
        const kr::Vec3 to = target->transform().position();
        transform().setPosition(kr::mathf::moveTowards(transform().position(), to, kStep));
        // From 2.5 away the distance goes 1.5, 0.5, 0, and the flag drops on arrival.
        if (transform().position() == to) moveforward = false;
    }
    if (!player) return;
    const float pz = player->transform().position().z;
    for (const auto& bike : leftBike) {
        if (!bike) continue;
        // Negative means behind: a bike at z 80 with the player at 100 gives -20 and still counts.
        const float d = bike->transform().position().z - pz;
        if (d >= kBehind && d <= kAhead && isDownRider(*bike)) moveforward = true;
    }
}
