#include "endless/controls.h"

KR_REGISTER_CLASS(controls) {
    KR_FIELDS(dir);
    KR_FIELDS(start, wheelFL, wheelRL, speed, player, opponent, crashed, unstability, punch, idle, attack, stunt,
              race, startBike, localRotation, target, attackOnce, punchOnce, skip, boost, isAttacking, count,
              leftFoot, rightFoot, attackairSound, Kickattack, Punchattack, attackgrunt, lapclear, xposition,
              playerCrashed, left, right);
}
