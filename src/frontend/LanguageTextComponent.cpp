/*
 * Writes the Chinese or English string into a text element, with its line-break marks turned into
 * real ones. Enabling the component first repairs the Chinese wording, then applies the run's
 * language; a direct ChangLanguage call switches the text later.
 */
#include "frontend/LanguageTextComponent.h"

#include "frontend/LanguageManager.h"
#include "platform/core/log.h"

KR_REGISTER_CLASS(LanguageTextComponent) { KR_FIELDS(mText, ChineseText, EnglishText); }

std::string LanguageTextComponent::lineBreaks(std::string text) {
    // One pass into a new string (an in-place replace trips a false GCC 12 -Wrestrict at -O3).
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash in last place has no partner and is copied as it is. The input a\nb*c comes
        // out as three lines.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i] == '*' ? '\n' : text[i];
        }
    }
    return out;
}

void LanguageTextComponent::onEnable() {
    // No default replacement is itself a key, so enabling again changes nothing more.
    for (size_t i = 0; i < TextArr.size() && i < TextArr2.size(); ++i)
        if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
    ChangLanguage(LanguageManager::mLanguage);
}

void LanguageTextComponent::ChangLanguage(Language language) {
    if (!mText) mText = gameObject().getComponent<kr::UiText>();
    if (!mText) {
        kr::log::warnOnce("LanguageTextComponent on \"" + gameObject().name() + "\" has no text element");
        return;
    }
    mText->text = lineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}
