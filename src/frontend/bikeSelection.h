#pragma once
// The garage: bike and rider skins, then the mode and level selection.
#include "platform/core/engine.h"

class bikeSelection : public kr::Component {
    KR_COMPONENT(bikeSelection)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int bikeCount = 1;  // selected bike model, 1 to 10
    static inline bool GameMode = false;  // the mode-selection page is showing
    // The garage's own audio source.
    static inline kr::Ref<kr::GameObject> audioSource;
};
