/*
 * Gives the boost meter its pictures through the shared wireBoostPictures.
 */
#include "scenes/wiring/tallguyboost_wiring.h"

#include "race/tallguyboost.h"
#include "scenes/wiring/boostControl_wiring.h"

namespace kr::scenes {

void wire(tallguyboost& meter) { wireBoostPictures(meter); }

}  // namespace kr::scenes
