#include "race/playerHealthPick.h"

KR_REGISTER_CLASS(playerHealthPick) {
    c.field("gameStatus", &playerHealthPick::gameStatus);
}
