/*
 * Picks the run's language from the device and applies it to pictures and texts after scene loads.
 * awake keeps the first manager alive across scenes and registers the load handler, which calls
 * relabelScene.
 */
#include "frontend/LanguageManager.h"

#include "frontend/LanguageImageComponent.h"
#include "frontend/LanguageTextComponent.h"
#include "frontend/LanguageTextMeshComponent.h"
#include "platform/core/log.h"

KR_REGISTER_CLASS(LanguageManager) { KR_FIELDS(mLanguage, isLoad); }

Language LanguageManager::languageFor(const std::string& deviceLanguage) {
    // A prefix test: "zh" and "zh-CN" give Chinese, while "en" or an empty string gives English.
    return deviceLanguage.rfind("zh", 0) == 0 ? Language::Chinese : Language::English;
}

const char* LanguageManager::name(Language l) { return l == Language::Chinese ? "Chinese" : "English"; }

LanguageManager& LanguageManager::create(kr::Engine& e) {
    return *e.world().create(kObjectName)->addComponent<LanguageManager>();
}

void LanguageManager::relabelScene(Language language) {
    kr::World& w = kr::engine().world();
    // Inactive panels too: they show the right language the moment they open.
    for (auto* c : w.findObjectsOfType<LanguageImageComponent>(true)) c->ChangLanguage(language);
    for (auto* c : w.findObjectsOfType<LanguageTextComponent>(true)) c->ChangLanguage(language);
    for (auto* c : w.findObjectsOfType<LanguageTextMeshComponent>(true)) c->ChangLanguage(language);
}

void LanguageManager::awake() {
    // A manager that wakes with the flag set removes its object before registering a second
    // handler.
    if (isLoad) {
        kr::destroy(&gameObject());
        return;
    }
    isLoad = true;
    kr::engine().world().dontDestroyOnLoad(&gameObject());
    mLanguage = languageFor(kr::engine().device().language);
    // The handler can outlive this component, so it holds a reference it can test instead of a
    // bare pointer.
    kr::Ref<LanguageManager> self(this);
    kr::engine().scenes().onLoaded([self](const std::string&) {
        if (!self) return;
        kr::log::info(std::string(name(mLanguage)) + "=======================");
        relabelScene(mLanguage);
    });
}
