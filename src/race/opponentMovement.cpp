#include "race/opponentMovement.h"

KR_REGISTER_CLASS(opponentMovement) {
    KR_FIELDS(skip, playerCrashed, oppocrashed, rightoppocrashed);
}
