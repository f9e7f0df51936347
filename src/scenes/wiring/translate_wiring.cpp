#include "scenes/wiring/translate_wiring.h"

#include "world/camFollow.h"
#include "world/translate.h"

namespace kr::scenes {

void wire(translate& t, const PlayerBikeRig& bike) {
    t.player = bike.root;
    t.childplayer = bike.bike;
}

void wire(camFollow& cam, const PlayerBikeRig& bike) {
    cam.target = bike.bike;
    cam.player = bike.bike;
    cam.distance = 6.5f;  // a little further back than the cruiser's camera: the heavy bike is longer
}

}  // namespace kr::scenes
