#pragma once
// Chooses the display language once per run, from the device language, and relabels the
// retained-interface texts and pictures of every scene loaded afterwards. One manager
// lives for the whole run: the game makes it before the first scene (create), and a
// manager that a scene brings later removes itself.
#include <string>

#include "frontend/Language.h"
#include "platform/core/engine.h"

class LanguageManager : public kr::Component {
    KR_COMPONENT(LanguageManager)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline Language mLanguage = Language::English;  // display language for the whole run
    static inline bool isLoad = false;                     // a manager already lives; later ones remove themselves

    static constexpr const char* kObjectName = "LanguageManager";

    // Chinese for any Chinese device language ("zh", "zh_CN.UTF-8", "zh-Hant", ...).
    static Language languageFor(const std::string& deviceLanguage);
    static const char* name(Language l);
    // The run's manager on its own object, kept across loads.
    static LanguageManager& create(kr::Engine& e);
    // Relabels every language component of the scene: pictures, then texts, then 3D texts.
    static void relabelScene(Language language);

    void awake() override;
};
