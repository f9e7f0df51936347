#include "endless/playerCrashMove.h"

KR_REGISTER_CLASS(playerCrashMove) {
    KR_FIELDS(skip, playerCrashed);
}
