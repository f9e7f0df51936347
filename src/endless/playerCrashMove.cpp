#include "endless/playerCrashMove.h"

KR_REGISTER_CLASS(playerCrashMove) {
    c.field("skip", &playerCrashMove::skip);
    c.field("playerCrashed", &playerCrashMove::playerCrashed);
}
