/*
 * Registers the rider's fields and timed calls with the engine, and supplies the flag reset and
 * stunt clip choice that belong to this class rather than to the shared template.
 */
#include "race/tallguyControls.h"

#include "displays/graphicsStyle.h"

KR_REGISTER_CLASS(tallguyControls) {
    KR_FIELDS(audioSource, playAnimationOnce, hitOnce, cash, high, score, speed, scoreOnce, distance, attackCount,
              isReversing, lapCompletebool, rivalOnLeft, rivalOnRight, isdead, startGame, boostbool);
    KR_FIELDS(smoke, smokePosition, lapClearSound, flyover, reverseforce, stuntCount, lapcompleted, player, raceSound,
              race, idle, reverse, kick, punch, death, survive, oneWheeling, unstable, boostAnimation, stunt2, stunt3,
              stunt1, vertMovement, audioplayOnce, attackOnce, leftPunchbool, leftAttackbool, stuntbool, flyoverStart,
              stuntOnce, punchOnce, brakeSound, surviveSound, deathSound, cameraScripton, isStunting, wrongway,
              shiftParticle, shiftParticle2, raycastpunch, raycastkick, wrongwayTexture, skipTexture, isAttacking,
              crash, oneWheel, flyoverStarted, playOnce, unstability);
    KR_CALLS(soundOn, wrongwayOn, setter, punchOn, attackOn, stuntOn, levelclear, unstablebike, crashOn, flyoverOn);
}

// Sets all three once-flags together, whichever of them was cleared.
void tallguyControls::setter() { attackOnce = punchOnce = stuntOnce = true; }

// Clips run one behind the count: 1 gives oneWheeling, 2 gives stunt1 and 4 gives stunt3, after
// which nextStunt wraps to 1. The starting 0 also falls to oneWheeling. The result refers to a
// member, so it must not outlive the rider.
const std::string& tallguyControls::stuntClip(int count) const {
    switch (count) {
        case 2:
            return stunt1;
        case 3:
            return stunt2;
        case 4:
            return stunt3;
        default:
            return oneWheeling;
    }
}
