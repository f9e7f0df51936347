#pragma once
// Wiring of the knockout field's rival remover: the race rivals as bike1..bike5.
#include <vector>

#include "platform/core/engine.h"

class ObjectController;

namespace kr::scenes {

// bike1..bike5 in the order given (missing ones stay empty).
void wire(ObjectController& field, const std::vector<Ref<GameObject>>& rivals);

}  // namespace kr::scenes
