/*
 * Registers tallguyControls and its fields by name with the component system, and holds no
 * behaviour of its own.
 */
#include "race/tallguyControls.h"

KR_REGISTER_CLASS(tallguyControls) {
    // These are the static members, one value shared by the whole class.
    KR_FIELDS(audioSource, playAnimationOnce, hitOnce, cash, high, score, speed, scoreOnce, distance,
              attackCount, isReversing, lapCompletebool, rivalOnLeft, rivalOnRight, isdead, startGame,
              boostbool);
    // These belong to each component separately, so a new per-object field goes in this list.
    KR_FIELDS(smoke, smokePosition, lapClearSound, flyover, reverseforce, stuntCount, lapcompleted, player,
              raceSound, race, idle, reverse, kick, punch, death, survive, oneWheeling, unstable, boostAnimation,
              stunt2, stunt3, stunt1, vertMovement, audioplayOnce, attackOnce, leftPunchbool, leftAttackbool,
              stuntbool, flyoverStart, stuntOnce, punchOnce, brakeSound, surviveSound, deathSound, cameraScripton,
              isStunting, wrongway, shiftParticle, shiftParticle2, raycastpunch, raycastkick, wrongwayTexture,
              skipTexture, isAttacking, crash, oneWheel, flyoverStarted, playOnce, unstability);
}
