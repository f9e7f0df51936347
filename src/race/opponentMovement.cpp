/*
 * Moves and reorders two columns of rival bikes around the endless rider by writing their
 * positions directly. Each physics step reads the rider's seat, regroups both columns after a
 * crash, replaces fallen middle bikes, and handles a boost last. The class-wide flags carry
 * requests between steps and stay set until the matching move is finished. Array order defines
 * each bike's role, so moving a bike and reordering its column belong together.
 */
#include "race/opponentMovement.h"

#include <cmath>
#include <utility>
#include "endless/endlessAttack.h"
#include "endless/endless_seat.h"
#include "endless/rider_rig.h"

#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "race/attackedByOthers.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(opponentMovement) {
    KR_FIELDS(skip, playerCrashed, oppocrashed, rightoppocrashed);
    KR_FIELDS(start, boost, isbrake, player, leftTarget, rightTarget, playerTarget, shuffle, rightshuffle,
              boostLeftShuffle, boostRightShuffle, leftNitro, rightNitro, lapclear);
}

namespace {
using Column = kr::Ref<kr::GameObject>[3];

void setZ(const kr::Ref<kr::GameObject>& go, float z) {
    if (!go) return;
    kr::Vec3 p = go->transform().position();
    go->transform().setPosition({p.x, p.y, z});
}

// A step never passes the target but lands on it once close enough, which lets the equality test
// in standsOn come true.
void moveToward(const kr::Ref<kr::GameObject>& go, const kr::Ref<kr::GameObject>& target, float step) {
    if (!go || !target) return;
    go->transform().setPosition(
        kr::mathf::moveTowards(go->transform().position(), target->transform().position(), step));
}

bool standsOn(const kr::Ref<kr::GameObject>& go, const kr::Ref<kr::GameObject>& target) {
    return go && target && go->transform().position() == target->transform().position();
}

// ([a], [b], [c]) -> ([order[0]], [order[1]], [order[2]]) of the old indices.
void rotate(Column& col, int a, int b, int c) {
    kr::Ref<kr::GameObject> old[3] = {col[0], col[1], col[2]};
    col[0] = old[a];
    col[1] = old[b];
    col[2] = old[c];
}

// The knock-down flag of a column's middle bike, by its kind of rider.
bool middleIsOut(const kr::Ref<kr::GameObject>& bike) {
    if (!bike) return false;
    if (bike->name() == kr::names::kOpponentFatguy) {
        const auto* a = bike->getComponent<attackedByOthers>();
        return a && a->isCrashed;
    }
    if (bike->name() == kr::names::kOpponentTallguys) {
        const auto* a = bike->getComponent<endlessAttack>();
        return a && a->isHbCrashed;
    }
    return false;
}
}  // namespace

// The flags belong to the class and would otherwise carry over from an earlier instance.
void opponentMovement::awake() { skip = playerCrashed = rightoppocrashed = oppocrashed = false; }

float opponentMovement::riderZ() const { return player ? player->transform().position().z : 0.0f; }

void opponentMovement::fixedStep() {
    const kr::endless::Seat s = kr::endless::seat(player.get());
    start = s.started();
    lapclear = s.finished();
    if (start && playerCrashed) regroup();
    replaceFallen(leftBike, leftTarget, oppocrashed);
    replaceFallen(rightBike, rightTarget, rightoppocrashed);
    afterBoost();
}

// Runs on each step until both next bikes stand on their anchors; a missing bike or anchor counts
// as not arrived.
void opponentMovement::regroup() {
    for (Column* col : {&leftBike, &rightBike})
        for (const auto& bike : *col)
            if (bike)
                if (auto* rb = bike->getComponent<kr::Rigidbody>()) rb->setVelocity({});
    const float step = skip ? kSkipStep : kRegroupStep;
    moveToward(leftBike[2], leftTarget, step);
    moveToward(rightBike[2], rightTarget, step);
    const float z = riderZ();
    for (Column* col : {&leftBike, &rightBike}) {
        setZ((*col)[1], z + kFar);
        setZ((*col)[0], z - kFar);
    }
    if (standsOn(leftBike[2], leftTarget) && standsOn(rightBike[2], rightTarget)) {
        playerCrashed = isbrake = skip = false;
        // Turns [A, B, C] into [B, C, A]: the bike on the anchor becomes the middle one.
        rotate(leftBike, 1, 2, 0);
        rotate(rightBike, 1, 2, 0);
        // Index 0 now holds the old middle bike, placed kFar ahead, so with the rider at z 1000
        // the marker goes to 1152.
        if (playerTarget && leftBike[0]) setZ(playerTarget, leftBike[0]->transform().position().z + 2);
    }
}

void opponentMovement::replaceFallen(Column& column, kr::Ref<kr::GameObject>& target, bool& flag) {
    // Once set, the flag is not polled again until the swap, so the replacement continues even if
    // the fallen bike's own flag clears.
    if (!flag) flag = middleIsOut(column[1]);
    if (!flag) return;
    moveToward(column[2], target, kReplaceStep);
    setZ(column[1], riderZ() - kFar);
    if (column[2] && target &&
        std::abs(column[2]->transform().position().z - target->transform().position().z) <= kReplaceNear) {
        flag = false;
        // The fallen bike becomes the next one up, and the reserve at index 0 is untouched.
        std::swap(column[1], column[2]);
    }
}

void opponentMovement::afterBoost() {
    if (!player) return;
    const kr::endless::Seat s = kr::endless::seat(player.get());
    if (!s.rider || !s.rider->isBoost) return;
    const float z = riderZ();
    setZ(leftBike[2], z + kFar);
    setZ(rightBike[2], z + kFar);
    setZ(playerTarget, z + kBoostMarkerAhead);
    setZ(leftTarget, z);
    setZ(rightTarget, z);
    // Turns [A, B, C] into [C, A, B], so the bike just sent ahead becomes the reserve.
    rotate(leftBike, 2, 0, 1);
    rotate(rightBike, 2, 0, 1);
    // Clearing the flag makes this layout run once per boost.
    s.rider->isBoost = false;
    kr::RiderRig::show(leftNitro, false);
    kr::RiderRig::show(rightNitro, false);
}
