/*
 * Points an image element at the Chinese or English texture name, looking the element up on its
 * own object when the reference is null.
 */
#include "frontend/LanguageImageComponent.h"

#include "platform/core/log.h"

KR_REGISTER_CLASS(LanguageImageComponent) { KR_FIELDS(mImage, ChineseSprite, EnglishSprite); }

void LanguageImageComponent::ChangLanguage(Language language) {
    if (!mImage) mImage = gameObject().getComponent<kr::UiImage>();
    if (!mImage) {
        kr::log::warnOnce("LanguageImageComponent on \"" + gameObject().name() + "\" has no image element");
        return;
    }
    mImage->texture = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}
