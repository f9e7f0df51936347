/*
 * Gives the boost meter its eleven level pictures and its button style.
 */
#include "scenes/wiring/boostControl_wiring.h"

#include "race/boostControl.h"
#include "scenes/assets/race_textures.h"

namespace kr::scenes {

void wire(boostControl& meter) {
    // The order matters, because slot i takes kBoostMeter[i]: boostempty gets picture 0, boost1
    // picture 1 and boost10 picture 10.
    std::string* levels[11] = {&meter.boostempty, &meter.boost1, &meter.boost2, &meter.boost3,
                               &meter.boost4,     &meter.boost5, &meter.boost6, &meter.boost7,
                               &meter.boost8,     &meter.boost9, &meter.boost10};
    for (int i = 0; i <= 10; ++i) *levels[i] = textures::kBoostMeter[i];
    meter.booststyle.name = "boost";
    meter.booststyle.normal.background = textures::kBoostMeter[0];  // the race starts with no charge
}

}  // namespace kr::scenes
