#include "scenes/wiring/MotorAnimation_wiring.h"

#include "race/controlsofPlayer.h"
#include "scenes/prefabs/race_bike.h"
#include "scenes/prefabs/race_layout.h"
#include "world/MotorAnimation.h"

namespace kr::scenes {

void wire(MotorAnimation& look, const RaceBikeRig& bike) {
    look.player = bike.bike;
    look.playerRoot = bike.bike;
    look.eventPoint = bike.eventPoint;
    look.backHit = bike.backHit;
    look.bikeScript = bike.bike->getComponent<controlsofPlayer>();
    // Rivals' bodies, not the tails sticking out behind them (the rider's and the rivals'), the riders' own blow probes
    // or the finish volume across the road.
    look.rayMask = kDefaultRaycastLayers & ~(1u << kRaceProbeLayer) & ~(1u << race::kTailLayer) &
                   ~(1u << race::kRivalTailLayer) & ~(1u << race::kFinishLayer);
}

}  // namespace kr::scenes
