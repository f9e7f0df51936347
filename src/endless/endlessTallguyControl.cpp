#include "endless/endlessTallguyControl.h"

KR_REGISTER_CLASS(endlessTallguyControl) {
    KR_FIELDS(audioSource, playAnimationOnce, hitOnce, stuntcounter, Playerattackcount, crashCount,
              carHitCount, cash, high, score, newscore, speed, triggerDistance, scoreOnce, distance,
              attackCount, rivalOnLeft, rivalOnRight, isdead, startGame, counter, isFire, camOn,
              moveBackwords);
}
