#include "world/MotorCamera.h"

KR_REGISTER_CLASS(MotorCamera) {
    c.field("reverse", &MotorCamera::reverse);
    c.field("Switch", &MotorCamera::Switch);
    c.field("afterboost", &MotorCamera::afterboost);
    c.field("followPlayer", &MotorCamera::followPlayer);
}
