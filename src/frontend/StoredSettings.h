#pragma once
// Applies the player's stored settings (volume, language, display) when its scene wakes,
// so a scene entered straight from the command line honours them as the menus do.
#include "platform/core/engine.h"

class StoredSettings : public kr::Component {
    KR_COMPONENT(StoredSettings)
public:
    void awake() override;
};
