/*
 * Copies clip names, rig objects and showcase sounds into the four showcase components. The two
 * move loops share one template, so both classes must keep the same field names, and a clip
 * changed there changes for both.
 */
#include "scenes/wiring/showcase_moves_wiring.h"

#include "frontend/bike2.h"
#include "frontend/menuAnimate.h"
#include "frontend/menuBike2.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/showcase_assets.h"
#include "scenes/prefabs/showcase_bike.h"
#include "world/heavyBikeNew.h"

namespace kr::scenes {
namespace {

template <class Loop>
void moves(Loop& c, const ShowcaseBikeRig& bike) {
    c.punch = clips::kPunch;
    c.kick = clips::kAttack;
    c.stunt1 = clips::kStunt1;
    c.onewheeling = clips::kOneWheeling;
    c.player = bike.carrier;
    c.wheelFL = bike.wheelFront;
    c.wheelRL = bike.wheelRear;
    c.kickSound = showcase::kKickSound;
    c.punchSound = showcase::kPunchSound;
    c.yahooSound = showcase::kYahooSound;
}

}  // namespace

void wire(menuAnimate& loop, const ShowcaseBikeRig& bike) {
    moves(loop, bike);
    loop.mainshadow = bike.mainShadow;
    loop.tyreShadow = bike.tyreShadow;
}

void wire(heavyBikeNew& loop, const ShowcaseBikeRig& bike) { moves(loop, bike); }

// Five fields share three clips: race and racing both get kRace, stunt and stunt3 both get
// kOneWheeling. No rig is needed, since only clip names are set.
void wire(bike2& racer) {
    racer.race = clips::kRace;
    racer.stunt = clips::kOneWheeling;
    racer.racing = clips::kRace;
    racer.stunt2 = clips::kStunt1;
    racer.stunt3 = clips::kOneWheeling;
}

void wire(menuBike2& ride, const ShowcaseBikeRig& racer) {
    ride.childplayer = racer.carrier;
    ride.race = clips::kRace;
    ride.wheelFL = racer.wheelFront;
    ride.wheelRL = racer.wheelRear;
}

}  // namespace kr::scenes
