#include "scenes/wiring/trackEndless_wiring.h"

#include "endless/trackEndless.h"

namespace kr::scenes {

void wire(trackEndless& track, const PlayerBikeRig& bike, const EndlessRoad& road, const Ref<GameObject>& scorePop) {
    track.TimeFinishLine = road.gate;
    for (size_t i = 0; i < road.pieces.size(); ++i) track.Track[i] = road.pieces[i];
    track.Track[4] = road.tunnel;
    track.player = bike.root;  // the root is what the movers carry down the road
    track.scorePop = scorePop;
    track.lapclear = "lapclear";
    track.timeupSound = "timeupSound";
}

}  // namespace kr::scenes
