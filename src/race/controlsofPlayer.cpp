/*
 * Turns the bike's speed into engine sound and wheel spin while the race runs, and carries out the
 * rider's death. Both parts sit in the physics step: the first is gated by PlayerControl's race
 * flags, the second by crashedBike alone. The death part sets the class-wide
 * PlayerControl::isdead, which closes the gate of the first part from the next step on. A timed
 * call then switches the game mode.
 */
#include "race/controlsofPlayer.h"

#include "displays/styleGui.h"
#include "endless/rider_rig.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "race/PlayerControl.h"
#include "state/run_states.h"

namespace {
using Rig = kr::RiderRig;
}

KR_REGISTER_CLASS(controlsofPlayer) {
    KR_FIELDS(deathSound, rearWheel1, frontWheel1, death, race, groundHit, wheelFL, wheelRL, crashedBike, steer_max,
              motor_max, brake_max, steer, forward, back, motor, brake, reverse, speed, raceobj, playedOnce);
    KR_CALLS(rigidbodyOff);
}

controlsofPlayer::Engine controlsofPlayer::engineFor(float v) {
    // Each band includes its lower bound: 60 already gives pitch 1.25 and 120 gives 1.5, so a
    // speed of 90 spins the wheels 1500 degrees per second.
    if (v < 60) return {1.0f, 1000};
    if (v < 120) return {1.25f, 1500};
    return {1.5f, 2000};
}

void controlsofPlayer::start() {
    Rig rig(gameObject(), &gameObject());
    rig.setUpClips({{&death, 1, 1}, {&race, 2, 1}});
    playedOnce = true;
}

void controlsofPlayer::fixedStep() {
    const auto* rider = gameObject().getComponent<PlayerControl>();
    const float dt = kr::time::deltaTime();
    if (rider && !rider->crash && PlayerControl::startGame && !PlayerControl::isdead && !rider->lapCompletebool) {
        const kr::Input* in = kr::engine().findModule<kr::Input>();
        steer = in ? in->acceleration().x : 0.0f;
        if (rearWheel1)
            if (auto* w = rearWheel1->getComponent<kr::WheelCollider>()) w->brakeTorque = brake * brake_max;
        if (PlayerControl::audioSource) {
            auto* rb = gameObject().getComponent<kr::Rigidbody>();
            Engine e = engineFor(rb ? rb->velocity().magnitude() : 0.0f);
            if (auto* src = raceobj ? raceobj->getComponent<kr::AudioSource>() : nullptr) {
                src->pitch = e.pitch;
                const auto* own = gameObject().getComponent<kr::AudioSource>();
                // Moves at most 0.02 towards full volume, starting from this object's own source
                // if it has one: 0.5 there gives 0.52 here.
                src->volume = kr::mathf::moveTowards(own ? own->volume : src->volume, 1.0f, 0.02f);
            }
            for (const auto& w : {wheelFL, wheelRL})
                if (w) w->transform().rotate(kr::Vec3{0, 0, 1}, e.spin * dt);
        }
    }
    if (crashedBike) {
        PlayerControl::isdead = true;
        if (rider) {
            Rig::show(rider->shiftParticle, false);
            Rig::show(rider->shiftParticle2, false);
        }
        // While crashedBike stays set this block is reached on every step; without the latch the
        // clip and the sound would restart each time.
        if (playedOnce) {
            Rig rig(gameObject(), &gameObject());
            rig.playClip(death);
            if (rider) Rig::show(rider->raceSound, false);
            rig.playOneShot(deathSound);
            // Waiting for the length of the death clip lets it play out before the game-over mode
            // is set.
            invoke("rigidbodyOff", rig.clipLength(death));
            playedOnce = false;
        }
    }
}

void controlsofPlayer::rigidbodyOff() { styleGui::gameMode = kr::runstate::kGameOver; }
