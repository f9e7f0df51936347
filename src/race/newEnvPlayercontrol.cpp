/*
 * Gives this tall rider its own drive, engine note and wheel spin on top of the shared TallRider
 * controller. driveStep and wheelStep belong to the frame step and engineStep to the physics step.
 * They share the class-wide race flags: the drive stops on a crash, death or finish, while the
 * engine note stops only with the finish.
 */
#include "race/newEnvPlayercontrol.h"

#include "displays/styleGui.h"
#include "platform/audio/audio_source.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "world/camFollow.h"
#include "world/translate.h"

KR_REGISTER_CLASS(newEnvPlayercontrol) {
    KR_FIELDS(audioSource, playAnimationOnce, hitOnce, cash, high, score, speed, scoreOnce, distance, attackCount,
              isReversing, lapCompletebool, rivalOnLeft, rivalOnRight, isdead, startGame, boostbool);
    KR_FIELDS(smoke, smokePosition, lapClearSound, flyover, reverseforce, stuntCount, lapcompleted, player, raceSound,
              race, idle, reverse, kick, punch, death, survive, oneWheeling, unstable, boostAnimation, stunt1,
              vertMovement, audioplayOnce, attackOnce, leftPunchbool, leftAttackbool, stuntbool, flyoverStart,
              stuntOnce, brakeSound, surviveSound, deathSound, cameraScripton, isStunting, wrongway, shiftParticle,
              shiftParticle2, raycastpunch, raycastkick, wrongwayTexture, isAttacking, crash, oneWheel, flyoverStarted,
              playOnce, unstability, frontWheel1, wheelFL, wheelRL, steer_max, motor_max, brake_max);
    KR_CALLS(soundOn, wrongwayOn, punchOn, attackOn, stuntOn, levelclear, unstablebike, crashOn, flyoverOn);
}

// Takes the plain speed, not the 1.5 figure driveStep works with: at 100 the pitch is 1.25, though
// the figure there is 150.
float newEnvPlayercontrol::enginePitch(float v) {
    if (v < 60) return 1.0f;
    if (v < 120) return 1.25f;
    return 1.5f;
}

// The tilt steering's drive of the tall rider (`translate`) on its own body, each frame
// step: pushed up to a speed figure of 120, held to 125, held back above unless boosting,
// at `speed`; backed up while reversing.
void newEnvPlayercontrol::driveStep() {
    if (!startGame || isdead || crash || lapCompletebool) return;
    kr::Rigidbody* rb = playerBody();
    if (!rb) return;
    // The figure is 1.5 times the plain speed, so the limit of 120 is reached at 80. Scaling each
    // impulse by dt keeps the total push per second independent of the frame rate.
    const float dt = kr::time::deltaTime(), figure = rb->velocity().magnitude() * 1.5f;
    if (!isReversing) {
        const int d = translate::driveDirection(figure, boostbool);
        if (d != 0) rb->addForce(kr::Vec3(0, 0, static_cast<float>(d)) * dt * speed, kr::ForceMode::Impulse);
    } else if (!camFollow::reverse || figure < 20) {
        // While camFollow::reverse is set, the push ends at a figure of 20, a plain speed of about
        // 13.3.
        rb->addForce(kr::Vec3(0, 0, -1) * 1800.0f * dt, kr::ForceMode::Impulse);
    }
}

void newEnvPlayercontrol::engineStep() {
    if (!startGame || lapCompletebool || !audioSource || !raceSound) return;
    auto* src = raceSound->getComponent<kr::AudioSource>();
    const auto* rb = gameObject().getComponent<kr::Rigidbody>();
    if (!src || !rb) return;
    src->pitch = enginePitch(rb->velocity().magnitude());
    // A silent engine needs 50 physics steps to reach full volume.
    src->volume = kr::mathf::moveTowards(src->volume, 1.0f, 0.02f);
}

void newEnvPlayercontrol::wheelStep() {
    const float dt = kr::time::deltaTime();
    // At 60 rpm the mesh turns 600 degrees a second, faster than the collider's true 360. A
    // missing mesh or collider skips just that wheel.
    auto spin = [dt](const kr::Ref<kr::GameObject>& mesh, const kr::Ref<kr::GameObject>& wheel) {
        if (!mesh || !wheel) return;
        if (const auto* w = wheel->getComponent<kr::WheelCollider>())
            mesh->transform().rotate(kr::Vec3(0, 0, 1), w->rpm() * 10.0f * dt, kr::Space::Self);
    };
    spin(wheelFL, frontWheel1);
    spin(wheelRL, rearWheel1);
}
