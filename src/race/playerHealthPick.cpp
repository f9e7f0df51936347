/*
 * Drops health pickups ahead of the endless rider on a timer. The frame step compares the level
 * time with the time of the last spawn and stops when gameStatus is off or the level is finished.
 */
#include "race/playerHealthPick.h"

#include "endless/endless_seat.h"
#include "race/pickup_spawn.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(playerHealthPick) {
    KR_FIELDS(gameStatus, LevelStartTime, mainCamera, Player, yAxis, LastNotedTime, range, lapclear);
}

void playerHealthPick::start() {
    LevelStartTime = LastNotedTime = range = 0;
    gameStatus = true;
}

// Unlike the boosts, health keeps coming while the rider is down: that is when it helps.
void playerHealthPick::frameStep() {
    if (!gameStatus) return;
    LevelStartTime = static_cast<float>(kr::time::timeSinceLevelLoad());
    if (kr::scenes::activeIsEndless()) range = 5;
    lapclear = kr::endless::seat(Player.get()).finished();
    // With LastNotedTime at 0 and range 5, the first spawn comes at 5 s.
    if (lapclear || LevelStartTime - LastNotedTime < range || !Player) return;
    kr::pickups::spawn(Pickup, xAxisLanes, yAxis, Player->transform().position().z + kAhead, "playerHealthPick");
    LastNotedTime = static_cast<float>(kr::time::timeSinceLevelLoad());
}
