/*
 * Writes the Chinese or English string into a 3D text whenever the component is enabled, in the
 * run's language, and again on a direct ChangLanguage call.
 */
#include "frontend/LanguageTextMeshComponent.h"

#include "frontend/LanguageManager.h"
#include "frontend/LanguageTextComponent.h"
#include "platform/core/log.h"

KR_REGISTER_CLASS(LanguageTextMeshComponent) { KR_FIELDS(mText, ChineseText, EnglishText); }

void LanguageTextMeshComponent::onEnable() { ChangLanguage(LanguageManager::mLanguage); }

void LanguageTextMeshComponent::ChangLanguage(Language language) {
    // The text found here is kept in mText, so later calls skip the search.
    if (!mText) mText = gameObject().getComponent<kr::TextMesh>();
    if (!mText) {
        kr::log::warnOnce("LanguageTextMeshComponent on \"" + gameObject().name() + "\" has no 3D text");
        return;
    }
    mText->text = LanguageTextComponent::lineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}
