#include "race/scoreOnAttack.h"

KR_REGISTER_CLASS(scoreOnAttack) {
    c.field("opponentCrashedonce", &scoreOnAttack::opponentCrashedonce);
}
