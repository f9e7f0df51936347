#pragma once
// What the endless rivals' hit receivers (`endlessAttack`, `attackedByOthers`) share:
// the health mark on the rider, the knock-down's sound and anchors, and the run's counters.
#include <string>

#include "platform/core/engine.h"

namespace kr::endless {

struct HealthMarks {
    const std::string& full;
    const std::string& one;
    const std::string& two;
    const std::string& three;
};

// Counted hits 1, 2, 3 show marks one to three; other counts leave the mark alone.
void showHealth(const Ref<GameObject>& oppHealth, int count, const HealthMarks& marks);
void showFullHealth(const Ref<GameObject>& oppHealth, const HealthMarks& marks);
// Unless the sound is switched off in the store, `sound` once on the rider's own source.
void playCrashSound(GameObject& rider, const std::string& sound);
// The column anchors come level with the player (their x and y kept).
void bringAnchorsLevel(const Ref<GameObject>& left, const Ref<GameObject>& right, const Ref<GameObject>& player);
// A blow landed on a rival: only the objective runs ("knockout", "heavybikeGameNew") count them.
void addPlayerAttack();
// A rival knocked down, on the scene's rider family.
void addKnockDown();

}  // namespace kr::endless
