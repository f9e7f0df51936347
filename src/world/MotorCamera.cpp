#include "world/MotorCamera.h"

KR_REGISTER_CLASS(MotorCamera) {
    KR_FIELDS(reverse, Switch, afterboost, followPlayer);
    KR_FIELDS(target, player, smooth, distance, haight, Angle, xVelocity, yVelocity, backAngle, lapclear,
              lineOfSightMask);
}
