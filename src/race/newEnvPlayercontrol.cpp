#include "race/newEnvPlayercontrol.h"

KR_REGISTER_CLASS(newEnvPlayercontrol) {
    c.field("audioSource", &newEnvPlayercontrol::audioSource);
    c.field("playAnimationOnce", &newEnvPlayercontrol::playAnimationOnce);
    c.field("hitOnce", &newEnvPlayercontrol::hitOnce);
    c.field("cash", &newEnvPlayercontrol::cash);
    c.field("high", &newEnvPlayercontrol::high);
    c.field("score", &newEnvPlayercontrol::score);
    c.field("speed", &newEnvPlayercontrol::speed);
    c.field("scoreOnce", &newEnvPlayercontrol::scoreOnce);
    c.field("distance", &newEnvPlayercontrol::distance);
    c.field("attackCount", &newEnvPlayercontrol::attackCount);
    c.field("isReversing", &newEnvPlayercontrol::isReversing);
    c.field("lapCompletebool", &newEnvPlayercontrol::lapCompletebool);
    c.field("rivalOnLeft", &newEnvPlayercontrol::rivalOnLeft);
    c.field("rivalOnRight", &newEnvPlayercontrol::rivalOnRight);
    c.field("isdead", &newEnvPlayercontrol::isdead);
    c.field("startGame", &newEnvPlayercontrol::startGame);
    c.field("boostbool", &newEnvPlayercontrol::boostbool);
}
