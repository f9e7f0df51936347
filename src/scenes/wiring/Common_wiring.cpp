/*
 * Gives a Common the player's bike and its rivals, in list order.
 */
#include "scenes/wiring/Common_wiring.h"

#include "displays/Common.h"

namespace kr::scenes {

void wire(Common& position, const Ref<GameObject>& playerBike, const std::vector<Ref<GameObject>>& rivals) {
    position.playerBike = playerBike;
    Ref<GameObject>* slots[5] = {&position.bike1, &position.bike2, &position.bike3, &position.bike4, &position.bike5};
    // Fewer than five rivals leave the later slots untouched; a sixth is ignored.
    for (size_t i = 0; i < rivals.size() && i < 5; ++i) *slots[i] = rivals[i];
}

}  // namespace kr::scenes
