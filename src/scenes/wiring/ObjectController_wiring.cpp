/*
 * Copies a list of rivals into the field's five separately named slots.
 */
#include "scenes/wiring/ObjectController_wiring.h"

#include "world/ObjectController.h"

namespace kr::scenes {

void wire(ObjectController& field, const std::vector<Ref<GameObject>>& rivals) {
    Ref<GameObject>* slots[5] = {&field.bike1, &field.bike2, &field.bike3, &field.bike4, &field.bike5};
    // Three rivals fill bike1 to bike3; a sixth would be ignored.
    for (size_t i = 0; i < rivals.size() && i < 5; ++i) *slots[i] = rivals[i];
}

}  // namespace kr::scenes
