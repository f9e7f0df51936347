#pragma once
// Wiring of the passing scorer on a traffic template: the floating "+50".
#include "platform/core/engine.h"

class hideit;

namespace kr::scenes {

void wire(hideit& scorer, const Ref<GameObject>& scorePop);

}  // namespace kr::scenes
