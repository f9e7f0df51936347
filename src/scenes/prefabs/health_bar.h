#pragma once
// The endless rider's health image at the top of the screen: a retained-UI picture
// whose playerHealthBar shows the hits taken since the last knock-down.
#include "platform/core/engine.h"

class playerHealthBar;

namespace kr::scenes {

Ref<playerHealthBar> buildHealthBar(World& world, const Ref<GameObject>& rider);

}  // namespace kr::scenes
