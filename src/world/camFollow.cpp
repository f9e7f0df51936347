#include "world/camFollow.h"

KR_REGISTER_CLASS(camFollow) {
    KR_FIELDS(follow, reverse, Switch, afterboost);
    KR_FIELDS(target, player, smooth, distance, haight, Angle, yVelocity, backAngle, lapclear, lineOfSightMask);
}
