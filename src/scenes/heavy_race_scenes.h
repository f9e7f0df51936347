#pragma once
// Builders of the heavy-bike knockout races: "heavyBike" (the desert) and
// "heavyBikeEnvoirment" (the city, with the tall rider's boost meter). The race level of
// race_scenes.h with the heavy rider kit: the tall rider on the heavy bike, rivals on the
// heavy bike's frame, flyover ramps, the chase camera camFollow and the HUD graphicsStyle.
namespace kr {
class Engine;
}

namespace kr::scenes {

void buildHeavyBike(Engine& engine);
void buildHeavyBikeEnvoirment(Engine& engine);

}  // namespace kr::scenes
