#include "endless/Opponentendless.h"

KR_REGISTER_CLASS(Opponentendless) {
    KR_FIELDS(playerCrashed, start, player, opponent, crashed, lapclear, punch, idle, attack, stunt, race,
              startBike, attackOnce, punchOnce, isAttacking, unstability, leftFoot, rightFoot, wheelFL, wheelRL,
              left, right, attackairSound, kickSound, attackgrunt, xposition);
}
