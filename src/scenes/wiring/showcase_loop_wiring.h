#pragma once
// Wiring of the garage's showcase rider loops: the rider clips on the model's player.
#include "platform/core/engine.h"

class animate;
class animateHeavy;

namespace kr::scenes {

void wire(animate& loop, const Ref<GameObject>& model);
void wire(animateHeavy& loop, const Ref<GameObject>& model);

}  // namespace kr::scenes
