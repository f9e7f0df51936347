#pragma once
// The pictures of the tall rider's punch, kick and stunt areas in the heavy-bike races: the
// rider reads the touches on its areas and draws none of them, so the level shows them,
// with their key hints, where the rider's areas are (a pressed area grows, so does its
// picture) while the race is ridden. Sits on the rider beside tallguyControls.
#include "platform/core/engine.h"

class tallguyButtons : public kr::Component {
    KR_COMPONENT(tallguyButtons)
public:
    void onGui() override;
};
