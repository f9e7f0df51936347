/*
 * Registers the component and lists its class-wide race values as fields; it defines no methods.
 */
#include "race/newEnvPlayercontrol.h"

KR_REGISTER_CLASS(newEnvPlayercontrol) {
    KR_FIELDS(audioSource, playAnimationOnce, hitOnce, cash, high, score, speed, scoreOnce, distance,
              attackCount, isReversing, lapCompletebool, rivalOnLeft, rivalOnRight, isdead, startGame,
              boostbool);
}
