/*
 * Keeps a rival rider's race clip going and lets it strike at the player. The fixed step copies
 * the player's seat state into fields, and the frame step tests those copies, so they are as old
 * as the last fixed step. While isAttacking is set the race clip is held back; punchOn or attackOn
 * clears it and re-arms its own blow.
 */
#include "endless/controls.h"

#include "displays/handleArrow.h"
#include "endless/endless_seat.h"
#include "endless/rival_look.h"
#include "platform/physics/rigidbody.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(controls) {
    KR_FIELDS(dir);
    KR_FIELDS(start, wheelFL, wheelRL, speed, player, opponent, crashed, unstability, punch, idle, attack, stunt, race,
              startBike, localRotation, target, attackOnce, punchOnce, skip, boost, isAttacking, count, leftFoot,
              rightFoot, attackairSound, Kickattack, Punchattack, attackgrunt, lapclear, xposition, playerCrashed, left,
              right);
    KR_CALLS(punchOn, attackOn);
}

namespace en = kr::endless;

namespace {
constexpr float kRightLane = 7.462253f;
constexpr float kLeftLane = -1.648953f;
}  // namespace

void controls::awake() {
    crashed = isAttacking = unstability = lapclear = false;
    attackOnce = punchOnce = true;
    count = 0;
    speed = 5.0f;
    dir = kr::Vec3::forward();
    localRotation = transform().localEulerAngles();
    // The player is whoever carries the tag; in every endless scene that is the bike.
    if (kr::GameObject* p = kr::findWithTag(kr::tags::kPlayer)) player = p;
    en::setUpRivalClips(opponent.get(), punch, attack, stunt, race, startBike);
    en::showFeet(leftFoot, rightFoot, false);
    xposition = transform().position().x;
    // Exact float match: the x must equal a lane constant to the bit, and any other value sets
    // neither flag.
    if (xposition == kRightLane)
        right = true;
    else if (xposition == kLeftLane)
        left = true;
}

void controls::fixedStep() {
    const en::Seat s = en::seat(player.get());
    start = s.started();
    playerCrashed = s.down();
    skip = s.rider && s.rider->skipClicked;
    lapclear = s.finished();
    // The seat copies above must come first, since this test reads start and lapclear from the
    // same step.
    if (start && !crashed && !isAttacking && !unstability && !lapclear &&
        !en::clipPlaying(gameObject(), en::kDeathClip) && !en::clipPlaying(gameObject(), en::kStartBikeClip)) {
        en::showFeet(leftFoot, rightFoot, true);
        en::playClip(opponent.get(), race);
    }
    // Repeated on every fixed step while crashed, so speed gained from physics in between is
    // dropped again.
    if (crashed) {
        if (auto* rb = gameObject().getComponent<kr::Rigidbody>()) rb->setVelocity({});
    }
}

void controls::frameStep() {
    // Returning here leaves isAttacking as it is; only the two calls below end a blow.
    if (playerCrashed || lapclear) return;
    const bool mayPlay = !en::clipPlaying(gameObject(), en::kDeathClip);
    en::lookAndStrike(
        *this, opponent.get(), en::kFatReach,
        {isAttacking, punchOnce, attackOnce, punch, attack, attackairSound, Punchattack, Kickattack, mayPlay});
}

void controls::punchOn() {
    punchOnce = true;
    isAttacking = false;
}

void controls::attackOn() {
    attackOnce = true;
    isAttacking = false;
}
