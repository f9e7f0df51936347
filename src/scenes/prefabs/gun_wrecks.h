#pragma once
// Templates the endless riders' gun spawns where it wrecks a car: the blast, and the
// wreck each kind of car leaves. The light rider leaves wrecks of the blue, grey and
// black cars; the heavy rider also of the white car (`damageCar`) and of the plain car
// (`margaladamageCar`).
#include "scenes/wiring/endlessmodeControl_wiring.h"

namespace kr::scenes {

void buildGunTemplates(World& world, EndlessRiderScene& scene, bool heavyWrecks);

}  // namespace kr::scenes
