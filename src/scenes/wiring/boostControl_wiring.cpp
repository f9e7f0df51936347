#include "scenes/wiring/boostControl_wiring.h"

#include "race/boostControl.h"

namespace kr::scenes {

void wire(boostControl& meter) { wireBoostPictures(meter); }  // the race starts with no charge

}  // namespace kr::scenes
