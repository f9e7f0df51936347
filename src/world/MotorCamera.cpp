#include "world/MotorCamera.h"

KR_REGISTER_CLASS(MotorCamera) {
    KR_FIELDS(reverse, Switch, afterboost, followPlayer);
}
