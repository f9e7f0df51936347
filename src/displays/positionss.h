#pragma once
// The light-bike race levels' twin of positioningText: a position number over a bike,
// frozen once the player's lap is complete.
#include "platform/core/engine.h"

class positionss : public kr::Component {
    KR_COMPONENT(positionss)
public:
    kr::Ref<kr::GameObject> positionNo;
    int position = 0;
    kr::Ref<kr::GameObject> bike1, bike2, bike3, bike4, playerBike;
    kr::Ref<kr::GameObject> itself;
    kr::Quat qLeft;

    void start() override;
    void frameStep() override;
};
