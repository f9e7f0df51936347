/*
 * Compares the level clock with the time of the last spawn each frame and, once the gap reaches
 * range, has the shared pickup helper place a booster ahead of the rider.
 */
#include "race/booster.h"

#include "endless/endless_seat.h"
#include "race/opponentMovement.h"
#include "race/pickup_spawn.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(booster) {
    KR_FIELDS(gameStatus, LevelStartTime, mainCamera, Player, yAxis, LastNotedTime, range, lapclear);
}

void booster::start() {
    LevelStartTime = LastNotedTime = range = 0;
    gameStatus = true;
}

void booster::frameStep() {
    if (!gameStatus) return;
    LevelStartTime = static_cast<float>(kr::time::timeSinceLevelLoad());
    if (kr::scenes::activeIsEndless()) range = 7;
    lapclear = kr::endless::seat(Player.get()).finished();
    if (lapclear || LevelStartTime - LastNotedTime < range) return;
    if (opponentMovement::skip || opponentMovement::playerCrashed) return;
    if (!Player) return;
    kr::pickups::spawn(boosters, xAxisLanes, yAxis, Player->transform().position().z + kAhead, "booster");
    // The clock restarts only after a spawn, so one withheld during a fall comes as soon as the
    // checks pass.
    LastNotedTime = static_cast<float>(kr::time::timeSinceLevelLoad());
}
