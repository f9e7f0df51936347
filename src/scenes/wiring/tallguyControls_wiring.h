#pragma once
// Wiring of the tall rider on the heavy race bike: its controller and its companion.
#include "scenes/prefabs/heavy_race_bike.h"

class tallguyControls;
class collision;

namespace kr::scenes {

void wire(tallguyControls& ctl, const HeavyRaceBikeRig& bike);
void wire(collision& companion, const HeavyRaceBikeRig& bike);

}  // namespace kr::scenes
