#include "race/tallguyControls.h"

KR_REGISTER_CLASS(tallguyControls) {
    c.field("audioSource", &tallguyControls::audioSource);
    c.field("playAnimationOnce", &tallguyControls::playAnimationOnce);
    c.field("hitOnce", &tallguyControls::hitOnce);
    c.field("cash", &tallguyControls::cash);
    c.field("high", &tallguyControls::high);
    c.field("score", &tallguyControls::score);
    c.field("speed", &tallguyControls::speed);
    c.field("scoreOnce", &tallguyControls::scoreOnce);
    c.field("distance", &tallguyControls::distance);
    c.field("attackCount", &tallguyControls::attackCount);
    c.field("isReversing", &tallguyControls::isReversing);
    c.field("lapCompletebool", &tallguyControls::lapCompletebool);
    c.field("rivalOnLeft", &tallguyControls::rivalOnLeft);
    c.field("rivalOnRight", &tallguyControls::rivalOnRight);
    c.field("isdead", &tallguyControls::isdead);
    c.field("startGame", &tallguyControls::startGame);
    c.field("boostbool", &tallguyControls::boostbool);
}
