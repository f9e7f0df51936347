#include "race/opponentMovement.h"

KR_REGISTER_CLASS(opponentMovement) {
    c.field("skip", &opponentMovement::skip);
    c.field("playerCrashed", &opponentMovement::playerCrashed);
    c.field("oppocrashed", &opponentMovement::oppocrashed);
    c.field("rightoppocrashed", &opponentMovement::rightoppocrashed);
}
