/*
 * Gives each bike's number component its own bike, the object that shows the figure, and the other
 * bikes to compare with. One template serves both number classes, so they must share these field
 * names.
 */
#include "scenes/wiring/positionss_wiring.h"

#include "displays/positioningText.h"
#include "displays/positionss.h"
#include "scenes/prefabs/race_position_number.h"

namespace kr::scenes {
namespace {

template <class Number>
void wireNumbers(const std::vector<Ref<GameObject>>& bikes, const Ref<GameObject>& playerBike, const char* path) {
    for (const Ref<GameObject>& own : bikes) {
        auto* p = own->getComponent<Number>();
        Transform* number = own->transform().find(path);
        // A bike without the component or the figure gets no number, but the others' numbers still
        // compare with it.
        if (!p || !number) continue;
        p->itself = own;
        p->positionNo = &number->gameObject();
        // The player's bike in its own slot where it is another bike; the rest in order.
        Ref<GameObject>* slots[5] = {&p->bike1, &p->bike2, &p->bike3, &p->bike4, &p->playerBike};
        size_t next = 0;
        if (own != playerBike) p->playerBike = playerBike;
        // With six bikes, a rival's number holds the player in playerBike and the four other
        // rivals in bike1..bike4; the player's own number holds five rivals, the last of them in
        // playerBike.
        const size_t free = own != playerBike ? 4 : 5;
        for (const Ref<GameObject>& other : bikes)
            if (other != own && other != playerBike && next < free) *slots[next++] = other;
    }
}

}  // namespace

void wirePositionNumbers(const std::vector<Ref<GameObject>>& bikes, const Ref<GameObject>& playerBike) {
    wireNumbers<positionss>(bikes, playerBike, kPositionNumber);
}

void wirePositioningTexts(const std::vector<Ref<GameObject>>& bikes, const Ref<GameObject>& playerBike) {
    wireNumbers<positioningText>(bikes, playerBike, kHeavyPositionNumber);
}

}  // namespace kr::scenes
