#include "race/PlayerControl.h"

KR_REGISTER_CLASS(PlayerControl) {
    KR_FIELDS(cash, distance, scoreOnce, soundOnce, attackedOpponent, audioSource, rivalOnLeft, rivalOnRight,
              dir, playerPosition, high, score, startGame, isReversing, isdead);
}
