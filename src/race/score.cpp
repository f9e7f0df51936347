#include "race/score.h"

KR_REGISTER_CLASS(score) {
    KR_FIELDS(opponentCrashedonce);
}
