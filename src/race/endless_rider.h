#pragma once
// The endless rider of the loaded level as the pickups and the health bar see it: the
// light rider (endlessmodeControl) in "endlessMode" and "knockout", the heavy one
// (endlessTallguyControl) in "heavybikeGame" and "heavybikeGameNew". A view for the
// statement that made it; every read is false (or 0) without a rider.
#include "platform/core/engine.h"

class endlessmodeControl;
class endlessTallguyControl;

namespace kr {

class EndlessRider {
public:
    // The rider component on `go` that the loaded level uses; none in other levels.
    static EndlessRider on(GameObject* go);

    explicit operator bool() const { return light_ || heavy_; }
    bool lapcompleted() const;
    int newCount() const;
    bool skipClicked() const;
    bool isdead() const;  // class-wide in both riders
    void setBoost();      // boostbool := true
    void setPickup();     // isPickup := true

private:
    endlessmodeControl* light_ = nullptr;
    endlessTallguyControl* heavy_ = nullptr;
};

}  // namespace kr
