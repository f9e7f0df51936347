#pragma once
// Wiring of the race boost meters: their level pictures and their button look.
#include <string>

#include "scenes/assets/race_textures.h"

class boostControl;

namespace kr::scenes {

void wire(boostControl& meter);

// Both meters (boostControl, tallguyboost) show the same pictures and start empty.
template <class Meter>
void wireBoostPictures(Meter& meter) {
    std::string* levels[11] = {&meter.boostempty, &meter.boost1, &meter.boost2, &meter.boost3,
                               &meter.boost4,     &meter.boost5, &meter.boost6, &meter.boost7,
                               &meter.boost8,     &meter.boost9, &meter.boost10};
    for (int i = 0; i <= 10; ++i) *levels[i] = textures::kBoostMeter[i];
    meter.booststyle.name = "boost";
    meter.booststyle.normal.background = textures::kBoostMeter[0];
}

}  // namespace kr::scenes
