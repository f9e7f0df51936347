/*
 * Wraps whichever rider component fits the active scene and forwards the reads and writes to it.
 * on() fills at most one of the two pointers, so testing light_ first in the reads never hides a
 * heavy rider. With neither set, the setters do nothing.
 */
#include "race/endless_rider.h"

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "state/scene_names.h"

namespace kr {

EndlessRider EndlessRider::on(GameObject* go) {
    EndlessRider r;
    if (!go) return r;
    using namespace scenes;
    if (activeIs(kEndlessMode) || activeIs(kKnockout)) r.light_ = go->getComponent<endlessmodeControl>();
    else if (activeIs(kHeavybikeGame) || activeIs(kHeavybikeGameNew)) r.heavy_ = go->getComponent<endlessTallguyControl>();
    return r;
}

bool EndlessRider::lapcompleted() const { return light_ ? light_->lapcompleted : heavy_ && heavy_->lapcompleted; }
int EndlessRider::newCount() const { return light_ ? light_->newCount : heavy_ ? heavy_->newCount : 0; }
bool EndlessRider::skipClicked() const { return light_ ? light_->skipClicked : heavy_ && heavy_->skipClicked; }
bool EndlessRider::isdead() const {
    // The flag belongs to the class; the pointer only decides which class is asked.
    return light_ ? endlessmodeControl::isdead : heavy_ && endlessTallguyControl::isdead;
}
void EndlessRider::setBoost() {
    if (light_) light_->boostbool = true;
    if (heavy_) heavy_->boostbool = true;
}
void EndlessRider::setPickup() {
    if (light_) light_->isPickup = true;
    if (heavy_) heavy_->isPickup = true;
}

}  // namespace kr
