/*
 * Drives a rival rider that turns its wheels, plays its riding clip and strikes at the player.
 * fixedStep copies the player's state from the seat and keeps the riding clip going; frameStep
 * reads those copies to decide whether to look and strike. isAttacking, punchOnce and attackOnce
 * are shared with the strike code, and punchOn and attackOn set them ready again.
 */
#include "endless/Opponentendless.h"

#include "displays/handleArrow.h"
#include "endless/endless_seat.h"
#include "endless/rival_look.h"
#include "platform/physics/rigidbody.h"

KR_REGISTER_CLASS(Opponentendless) {
    KR_FIELDS(playerCrashed, start, player, opponent, crashed, lapclear, punch, idle, attack, stunt, race, startBike,
              attackOnce, punchOnce, isAttacking, unstability, leftFoot, rightFoot, wheelFL, wheelRL, left, right,
              attackairSound, kickSound, attackgrunt, xposition);
    KR_CALLS(punchOn, attackOn);
}

namespace en = kr::endless;

void Opponentendless::awake() {
    crashed = isAttacking = unstability = lapclear = false;
    attackOnce = punchOnce = true;
    en::setUpRivalClips(opponent.get(), punch, attack, stunt, race, startBike);
    en::showFeet(leftFoot, rightFoot, false);
    xposition = transform().position().x;
    // Compares exactly, so a rider placed even slightly off either lane gets neither `left` nor
    // `right`.
    if (xposition == kRightLane)
        right = true;
    else if (xposition == kLeftLane)
        left = true;
}

void Opponentendless::fixedStep() {
    // A crashed rival stops here, so its copies of the player's state no longer change either.
    if (!handleArrow::start || crashed) return;
    const en::Seat s = en::seat(player.get());
    // Nothing in the light scenes sets `start` by the book; the wheels of a riding rival
    // should turn there too, so it follows the scene's rider everywhere.
    start = s.started();
    playerCrashed = s.down();
    lapclear = s.finished();
    if (start && !lapclear && !playerCrashed) {
        // Scaled by the step length to keep the wheel speed independent of the step rate: 20 for a
        // step of 0.02 s.
        const float turnBy = 1000.0f * kr::time::deltaTime();
        for (const auto& w : {wheelFL, wheelRL})
            if (w) w->transform().rotate(kr::Vec3{0, 0, 1}, turnBy);
    }
    // Starting the riding clip during a blow, a wobble or the death clip would cut that clip off.
    if (!crashed && !isAttacking && !unstability && !lapclear && !en::clipPlaying(gameObject(), en::kDeathClip)) {
        en::showFeet(leftFoot, rightFoot, true);
        en::playClip(opponent.get(), race);
    }
}

void Opponentendless::frameStep() {
    if (playerCrashed || lapclear) return;
    const bool mayPlay = !en::clipPlaying(gameObject(), en::kDeathClip) && !crashed;
    en::lookAndStrike(
        *this, opponent.get(), en::kTallReach,
        {isAttacking, punchOnce, attackOnce, punch, attack, attackairSound, kickSound, kickSound, mayPlay});
}

// Ends the blow and readies the next punch; the kick has its own flag, which this leaves alone.
void Opponentendless::punchOn() {
    punchOnce = true;
    isAttacking = false;
}

void Opponentendless::attackOn() {
    attackOnce = true;
    isAttacking = false;
}
