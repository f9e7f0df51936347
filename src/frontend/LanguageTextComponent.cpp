#include "frontend/LanguageTextComponent.h"

#include "frontend/LanguageManager.h"
#include "platform/core/log.h"

KR_REGISTER_CLASS(LanguageTextComponent) {
    KR_FIELDS(mText, ChineseText, EnglishText);
}

std::string LanguageTextComponent::lineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    for (char& c : text)
        if (c == '*') c = '\n';
    return text;
}

void LanguageTextComponent::onEnable() {
    for (size_t i = 0; i < TextArr.size() && i < TextArr2.size(); ++i)
        if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
    ChangLanguage(LanguageManager::mLanguage);
}

void LanguageTextComponent::ChangLanguage(Language language) {
    if (!mText) mText = gameObject().getComponent<kr::UiText>();
    if (!mText) {
        kr::log::warnOnce("LanguageTextComponent on \"" + gameObject().name + "\" has no text element");
        return;
    }
    mText->text = lineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}
