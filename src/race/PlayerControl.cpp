#include "race/PlayerControl.h"

KR_REGISTER_CLASS(PlayerControl) {
    KR_FIELDS(cash, distance, scoreOnce, soundOnce, attackedOpponent, audioSource, rivalOnLeft, rivalOnRight,
              dir, playerPosition, high, score, startGame, isReversing, isdead);
    KR_FIELDS(smoke, smokePosition, attackCount, lapcompleted, raycastpunch, raycastkick, lapCompletebool,
              leftstuntOnce, wrongwayTexture, boostbool, cameraScripton, wrongway, leftAttackbool, leftAttackOnce,
              leftPunchOnce, leftPunchbool, stuntbool, count, brakeSound, surviveSound, lapClearSound,
              deathSound, punchSound, kickSound, raceSound, shiftParticle, shiftParticle2, idle, race, reverse,
              brake, oneWheeling, death, survive, punch, player, attack, unstable, stunt1, boostAnimation, crash,
              reverseforce, oneWheel, isAttacking, isStunting, playOnce, audioplayOnce, flyover, flyoverStart,
              vertMovement, steer, vel, tunnel, flyoverStarted, unstability);
}
