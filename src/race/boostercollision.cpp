/*
 * Contact with the object tagged as the player plays the collect sound, raises boostbool on the
 * seated endless rider and adds one to the class-wide count, while removal is decided separately
 * each frame by the shared pickup rule.
 */
#include "race/boostercollision.h"

#include "endless/endless_seat.h"
#include "platform/physics/collider.h"
#include "race/pickup_rules.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(boostercollision) { KR_FIELDS(boostCount, player, boostercollectsound, playonce); }

void boostercollision::start() {
    xAxisLanes = {6.174322f, 2.718078f, -0.38569f, 4.0f};
    player = kr::findWithTag(kr::tags::kPlayer);
    playonce = true;
}

void boostercollision::frameStep() {
    if (kr::pickups::spent(gameObject(), player.get())) kr::destroy(&gameObject());
}

void boostercollision::onTriggerEnter(kr::Collider& other) {
    kr::GameObject& go = other.gameObject();
    if (go.tag() != kr::tags::kPlayer) return;
    kr::pickups::collectSound(boostercollectsound, go);
    // The rider is the one the level uses on the player object, where it is found.
    kr::endless::Seat s = kr::endless::seat(player ? player.get() : &go);
    // Only the flag needs a seated rider; the count rises without one.
    if (s.rider) s.rider->boostbool = true;
    boostCount += 1;
}
