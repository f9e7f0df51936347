#include "race/playerHealthPick.h"

KR_REGISTER_CLASS(playerHealthPick) {
    KR_FIELDS(gameStatus);
}
