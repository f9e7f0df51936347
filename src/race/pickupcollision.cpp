/*
 * Marks the endless rider who touches the pickup by setting isPickup, and destroys the object once
 * the shared rule calls it spent; the touch itself does not remove it.
 */
#include "race/pickupcollision.h"

#include "endless/endless_seat.h"
#include "platform/physics/collider.h"
#include "race/pickup_rules.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(pickupcollision) { KR_FIELDS(player, collectsound, playonce); }

void pickupcollision::start() {
    player = kr::findWithTag(kr::tags::kPlayer);
    playonce = true;
}

void pickupcollision::frameStep() {
    if (kr::pickups::spent(gameObject(), player.get())) kr::destroy(&gameObject());
}

void pickupcollision::onTriggerEnter(kr::Collider& other) {
    kr::GameObject& go = other.gameObject();
    if (go.tag() != kr::tags::kPlayer) return;
    kr::pickups::collectSound(collectsound, go);
    // Falls back to the object that touched when start() found no tagged player.
    kr::endless::Seat s = kr::endless::seat(player ? player.get() : &go);
    if (s.rider) s.rider->isPickup = true;
}
