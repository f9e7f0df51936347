/*
 * On contact, slows game time, spawns the debris template at the obstacle's pose and pushes its
 * rigid bodies away from the contact point. Removal is requested from the frame step, so it does
 * not depend on a contact.
 */
#include "world/DestroyIntoPieces.h"

#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"

KR_REGISTER_CLASS(DestroyIntoPieces) { KR_FIELDS(debrisPrefab, force, radius, isHit, player, isdestroy); }

void DestroyIntoPieces::frameStep() { kr::destroy(&gameObject(), kLife); }

void DestroyIntoPieces::onContactBegin(const kr::Collision& c) {
    kr::time::setTimeScale(kSlowMotion);
    if (debrisPrefab) {
        kr::GameObject* pieces = kr::instantiate(*debrisPrefab, transform().position(), transform().rotation());
        kr::Vec3 at = c.contacts.empty() ? transform().position() : c.contacts.front().point;
        // With force 1000 and a 0.02 s step the strength is 20.
        const float strength = force * kr::time::deltaTime();
        for (kr::Rigidbody* rb : pieces->getComponentsInChildren<kr::Rigidbody>(true))
            rb->addExplosionForce(strength, at, radius);
    } else {
        kr::log::warnOnce("DestroyIntoPieces.noDebris." + gameObject().name(),
                          "DestroyIntoPieces on '" + gameObject().name() + "': no debris template");
    }
    isHit = true;
}
