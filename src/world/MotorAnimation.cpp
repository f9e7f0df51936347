/*
 * Each physics step, casts a ray from the front probe and looks for an object tagged as an
 * opponent. A near hit at speed shifts this object sideways by one lane step, and a hit within the
 * longer reach slows the body of `player`. Both reactions need a race in progress and a probe
 * object, and both use the same ray origin and direction.
 */
#include "world/MotorAnimation.h"

#include <algorithm>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "race/PlayerControl.h"
#include "race/controlsofPlayer.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(MotorAnimation) {
    KR_FIELDS(player, playerRoot, eventPoint, backHit, bikeScript, myPosition, myRotation, timer, fall, stop, inc,
              RestTime);
}

using namespace kr;

namespace {
constexpr float kLeftLaneFrom = -2.681872f, kLaneSplit = 2.019657f, kRightLaneTo = 7.2f;
constexpr float kLaneStep = 2.0f;
constexpr float kTimerDecay = 0.02f;
}  // namespace

float MotorAnimation::sidestepX(float x) {
    // Both ranges are half-open, so the split itself counts as right lane: x = 0 goes to 2, x = 5
    // goes to 3, and 2.019657 goes to 0.019657.
    if (x >= kLeftLaneFrom && x < kLaneSplit) return x + kLaneStep;
    if (x >= kLaneSplit && x < kRightLaneTo) return x - kLaneStep;
    return x;
}

Vec3 MotorAnimation::probeDirection(bool onGround) { return onGround ? Vec3::forward() : Vec3{0, -0.25f, 1}; }

void MotorAnimation::start() {
    if (!player) return;
    myPosition = player->transform().localPosition();
    myRotation = player->transform().localEulerAngles();
}

// The race runs and this rider is neither dead, down nor past the line.
bool MotorAnimation::riding() const {
    const auto* pc = gameObject().getComponent<PlayerControl>();
    return pc && !PlayerControl::isdead && !pc->crash && !pc->lapCompletebool && PlayerControl::startGame;
}

bool MotorAnimation::rivalAhead(Vec3 from, Vec3 dir, float reach) const {
    PhysicsWorld* ph = findPhysics();
    RaycastHit hit;
    return ph && ph->raycast(from, dir, hit, reach, rayMask) && hit.gameObject &&
           hit.gameObject->tag() == tags::kOpponent;
}

void MotorAnimation::fixedStep() {
    // Two decays of 0.02 take 0.04 off per physics step, stopping at 0. This comes before the
    // riding test, so it also runs while the race does not.
    for (int i = 0; i < 2; ++i) timer = std::max(0.0f, timer - kTimerDecay);
    if (!riding() || !eventPoint) return;
    const bool onGround = bikeScript && bikeScript->groundHit;
    const Transform& probe = eventPoint->transform();
    const Vec3 from = probe.position();
    const Vec3 dir = probe.transformDirection(probeDirection(onGround)).normalized();
    auto* body = player ? player->getComponent<Rigidbody>() : nullptr;
    auto* ownBody = gameObject().getComponent<Rigidbody>();

    // The threshold of 20 is met from about 13.4 m/s: 14 gives 21, 13 gives 19.5. Without an own
    // rigid body the figure is 0 and no sidestep happens.
    const float speed = ownBody ? ownBody->velocity().magnitude() * 1.5f : 0.0f;
    if (speed >= kSidestepSpeed && rivalAhead(from, dir, kSidestepReach)) {
        Vec3 p = transform().position();
        const float x = sidestepX(p.x);
        if (x != p.x) transform().setPosition({x, p.y, p.z});
    }
    // Starting only from 10 m/s keeps the brake from reversing the bike: 25 drops to 15, then to
    // 5, where it stops acting.
    if (body && body->velocity().z >= kBrakeFromZ && rivalAhead(from, dir, kBrakeReach))
        body->setVelocity(body->velocity() - Vec3{0, 0, kBrakeStep});
}
