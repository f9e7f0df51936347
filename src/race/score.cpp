#include "race/score.h"

KR_REGISTER_CLASS(score) {
    c.field("opponentCrashedonce", &score::opponentCrashedonce);
}
