#pragma once
// Wiring of the knockout field's rival remover: the race rivals as bike1..bike5.
#include <vector>

#include "scenes/prefabs/race_rival.h"

class ObjectController;

namespace kr::scenes {

// bike1..bike5 in the order given (missing ones stay empty).
void wire(ObjectController& field, const std::vector<RaceRivalRig>& rivals);

}  // namespace kr::scenes
