#include "world/GamePanel.h"

#include "frontend/AdShow.h"

#include "world/translate.h"
#include "world/turn.h"

KR_REGISTER_CLASS(GamePanel) {
    KR_FIELDS(turn, translate);
    KR_ACTIONS(ShowPanel, HidePanel, MoveLeft, MoveRight, MoveStop);
}

void GamePanel::ShowPanel() {
    AdShow::AdCom();
    gameObject().setActive(true);
}

void GamePanel::HidePanel() { gameObject().setActive(false); }

// The steering object is turned so that its own -x points along world +x: an own-axis
// step of +0.5 in x carries the bike toward world -x, the left of the road.
void GamePanel::MoveLeft() {
    if (turn) {
        turn->dir = {0.5f, 0, 0};
        turn->steer = -0.5f;
    }
    if (translate) {
        translate->dir = {0.5f, 0, 0};
        translate->hold = -1;
    }
}

void GamePanel::MoveRight() {
    if (turn) {
        turn->dir = {-0.5f, 0, 0};
        turn->steer = 0.5f;
    }
    if (translate) {
        translate->dir = {-0.5f, 0, 0};
        translate->hold = 1;
    }
}

void GamePanel::MoveStop() {
    if (turn) {
        turn->dir = {};
        turn->steer = 0;
    }
    if (translate) {
        translate->dir = {};
        translate->hold = 0;
    }
}
