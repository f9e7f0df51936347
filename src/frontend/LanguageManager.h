#pragma once
// Chooses the display language once per run and relabels each loaded scene.
#include "frontend/Language.h"
#include "platform/core/engine.h"

class LanguageManager : public kr::Component {
    KR_COMPONENT(LanguageManager)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline Language mLanguage = Language::English;  // display language for the whole run
    static inline bool isLoad = false;  // a manager already lives; later ones remove themselves
};
