/*
 * Runs the engine sound, the rival probes and the death of the tall rider from the physics step. A
 * hurdle contact, or a direct call to hitHazard, only raises crashedBike; the next physics step
 * sees it and enters deathSequence. That plays the death clip once and schedules rigidbodyOff,
 * which switches the game mode to game over. The rest of the game learns of the death through the
 * class-wide tallguyControls::isdead, which also stops the probes.
 */
#include "race/collision.h"

#include "displays/graphicsStyle.h"
#include "endless/rider_rig.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "race/tallguyControls.h"
#include "state/object_names.h"
#include "state/rumble.h"
#include "state/run_states.h"

KR_REGISTER_CLASS(collision) {
    KR_FIELDS(player, playerRoot, eventPoint, backHit, raceobj, myPosition, deathSound, death, race, groundHit,
              crashedBike, playedOnce);
    KR_CALLS(rigidbodyOff);
}

namespace {
using Rig = kr::RiderRig;
}  // namespace

float collision::enginePitch(float v) {
    if (v < 60) return 1.0f;
    if (v < 120) return 1.25f;
    return 1.5f;
}

// The step leads back towards the middle of the road: x = 1 moves by 2 to 3, and x = 3 moves by -2
// to 1. Outside -2.681872 to 7.2 the result is 0 and the caller leaves the rider where it is.
float collision::sidestep(float x) {
    if (x >= -2.681872f && x < 2.019657f) return 2.0f;
    if (x >= 2.019657f && x < 7.2f) return -2.0f;
    return 0.0f;
}

void collision::start() {
    if (player) {
        myPosition = player->transform().localPosition();
        myRotation = player->transform().localRotation();
    }
    playedOnce = true;
}

void collision::fixedStep() {
    engineSound();
    probesAhead();
    if (crashedBike) deathSequence();
}

void collision::engineSound() {
    if (!tallguyControls::audioSource || !raceobj) return;
    auto* src = raceobj->getComponent<kr::AudioSource>();
    if (!src) return;
    auto* own = gameObject().getComponentInParent<kr::Rigidbody>();
    src->pitch = enginePitch(own ? own->velocity().magnitude() : 0.0f);
    if (auto* mine = gameObject().getComponent<kr::AudioSource>())
        src->volume = kr::mathf::moveTowards(mine->volume, 1.0f, 0.02f);
}

void collision::probesAhead() {
    const auto* rider = gameObject().getComponent<tallguyControls>();
    if (tallguyControls::isdead || (rider && rider->crash)) return;
    if (!tallguyControls::startGame || tallguyControls::lapCompletebool) return;
    if (!eventPoint) {
        kr::log::warnOnce("collision.noEventPoint", "collision: the tall rider has no eventPoint; no probes ahead");
        return;
    }
    if (!kr::findPhysics()) return;
    kr::Transform& ep = eventPoint->transform();
    kr::Vec3 d = groundHit ? ep.forward() : ep.transformDirection({0, -0.25f, 1});
    auto* own = gameObject().getComponentInParent<kr::Rigidbody>();
    kr::Vec3 v = own ? own->velocity() : kr::Vec3{};

    kr::RaycastHit hit;
    // The speed test uses 1.5 times the velocity's length, so 14 gives 21 and steps aside, while
    // 13 gives 19.5 and does not.
    if (kr::physics().raycast(ep.position(), d, hit, kNearProbe) &&
        hit.collider->gameObject().tag() == kr::tags::kOpponent && 1.5f * v.magnitude() >= 20) {
        kr::Vec3 p = transform().position();
        float dx = sidestep(p.x);
        if (dx != 0) transform().setPosition({p.x + dx, p.y, p.z});
    }
    // The threshold equals the amount taken off, so a forward speed of 12 falls to 2 and the next
    // step no longer brakes.
    if (kr::physics().raycast(ep.position(), d, hit, kBrakeProbe) &&
        hit.collider->gameObject().tag() == kr::tags::kOpponent && v.z >= 10) {
        kr::Rigidbody* body = player ? player->getComponentInParent<kr::Rigidbody>() : nullptr;
        if (body) body->setVelocity(body->velocity() - kr::Vec3(0, 0, 10));
    }
}

void collision::deathSequence() {
    tallguyControls::isdead = true;
    auto* rider = gameObject().getComponent<tallguyControls>();
    if (rider) {
        Rig::show(rider->shiftParticle, false);
        Rig::show(rider->shiftParticle2, false);
    }
    // Everything above repeats on each physics step while crashedBike is set; the latch keeps the
    // clip, the sound and the timed call to a single run.
    if (!playedOnce) return;
    Rig r(gameObject(), &gameObject());
    r.playClip(death);
    if (rider) Rig::show(rider->raceSound, false);
    r.playOneShot(deathSound);
    invoke("rigidbodyOff", r.clipLength(death));
    playedOnce = false;
}

void collision::onContactBegin(const kr::Collision& c) {
    if (!c.gameObject || c.gameObject->tag() != kr::tags::kHurdle) return;
    hitHazard();
}

void collision::hitHazard() {
    if (!tallguyControls::startGame || tallguyControls::lapCompletebool || tallguyControls::isdead) return;
    // isdead follows only in the next physics step, so a second contact before then still gets
    // here; testing crashedBike keeps the rumble to one.
    if (!crashedBike) kr::rumble::crash();
    crashedBike = true;
}

void collision::rigidbodyOff() { graphicsStyle::gameMode = kr::runstate::kGameOver; }
