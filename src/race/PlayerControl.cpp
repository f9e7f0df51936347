#include "race/PlayerControl.h"

KR_REGISTER_CLASS(PlayerControl) {
    c.field("cash", &PlayerControl::cash);
    c.field("distance", &PlayerControl::distance);
    c.field("scoreOnce", &PlayerControl::scoreOnce);
    c.field("soundOnce", &PlayerControl::soundOnce);
    c.field("attackedOpponent", &PlayerControl::attackedOpponent);
    c.field("audioSource", &PlayerControl::audioSource);
    c.field("rivalOnLeft", &PlayerControl::rivalOnLeft);
    c.field("rivalOnRight", &PlayerControl::rivalOnRight);
    c.field("dir", &PlayerControl::dir);
    c.field("playerPosition", &PlayerControl::playerPosition);
    c.field("high", &PlayerControl::high);
    c.field("score", &PlayerControl::score);
    c.field("startGame", &PlayerControl::startGame);
    c.field("isReversing", &PlayerControl::isReversing);
    c.field("isdead", &PlayerControl::isdead);
}
