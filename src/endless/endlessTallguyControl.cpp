#include "endless/endlessTallguyControl.h"

KR_REGISTER_CLASS(endlessTallguyControl) {
    c.field("audioSource", &endlessTallguyControl::audioSource);
    c.field("playAnimationOnce", &endlessTallguyControl::playAnimationOnce);
    c.field("hitOnce", &endlessTallguyControl::hitOnce);
    c.field("stuntcounter", &endlessTallguyControl::stuntcounter);
    c.field("Playerattackcount", &endlessTallguyControl::Playerattackcount);
    c.field("crashCount", &endlessTallguyControl::crashCount);
    c.field("carHitCount", &endlessTallguyControl::carHitCount);
    c.field("cash", &endlessTallguyControl::cash);
    c.field("high", &endlessTallguyControl::high);
    c.field("score", &endlessTallguyControl::score);
    c.field("newscore", &endlessTallguyControl::newscore);
    c.field("speed", &endlessTallguyControl::speed);
    c.field("triggerDistance", &endlessTallguyControl::triggerDistance);
    c.field("scoreOnce", &endlessTallguyControl::scoreOnce);
    c.field("distance", &endlessTallguyControl::distance);
    c.field("attackCount", &endlessTallguyControl::attackCount);
    c.field("rivalOnLeft", &endlessTallguyControl::rivalOnLeft);
    c.field("rivalOnRight", &endlessTallguyControl::rivalOnRight);
    c.field("isdead", &endlessTallguyControl::isdead);
    c.field("startGame", &endlessTallguyControl::startGame);
    c.field("counter", &endlessTallguyControl::counter);
    c.field("isFire", &endlessTallguyControl::isFire);
    c.field("camOn", &endlessTallguyControl::camOn);
    c.field("moveBackwords", &endlessTallguyControl::moveBackwords);
}
