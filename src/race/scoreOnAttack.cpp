#include "race/scoreOnAttack.h"

KR_REGISTER_CLASS(scoreOnAttack) {
    KR_FIELDS(opponentCrashedonce);
}
