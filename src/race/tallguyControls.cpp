#include "race/tallguyControls.h"

KR_REGISTER_CLASS(tallguyControls) {
    KR_FIELDS(audioSource, playAnimationOnce, hitOnce, cash, high, score, speed, scoreOnce, distance,
              attackCount, isReversing, lapCompletebool, rivalOnLeft, rivalOnRight, isdead, startGame,
              boostbool);
}
