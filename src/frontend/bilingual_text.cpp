/*
 * Puts both strings on the label's LanguageTextComponent, if it has one, then sets the visible
 * text in the current language. A label without that component still gets its text, and a null
 * label is ignored.
 */
#include "frontend/bilingual_text.h"

#include "frontend/LanguageManager.h"
#include "frontend/LanguageTextComponent.h"
#include "platform/core/game_object.h"

namespace kr::frontend {

void showText(const Ref<UiText>& label, const std::string& english, const std::string& chinese) {
    UiText* t = label.get();
    if (!t) return;
    if (auto* l = t->gameObject().getComponent<LanguageTextComponent>()) {
        l->EnglishText = english;
        l->ChineseText = chinese;
    }
    t->text = LanguageTextComponent::lineBreaks(LanguageManager::mLanguage == Language::Chinese ? chinese : english);
}

}  // namespace kr::frontend
