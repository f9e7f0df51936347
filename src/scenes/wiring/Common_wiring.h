#pragma once
// Wiring of the player's race position: the player's bike and the five rivals as bike1..bike5.
#include <vector>

#include "platform/core/engine.h"

class Common;

namespace kr::scenes {

// bike1..bike5 in the order given (missing ones stay empty).
void wire(Common& position, const Ref<GameObject>& playerBike, const std::vector<Ref<GameObject>>& rivals);

}  // namespace kr::scenes
