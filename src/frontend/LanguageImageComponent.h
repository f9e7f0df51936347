#pragma once
// A retained-interface picture in both languages (pictures that carry words).
#include <string>

#include "frontend/Language.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_image.h"

class LanguageImageComponent : public kr::Component {
    KR_COMPONENT(LanguageImageComponent)
public:
    kr::Ref<kr::UiImage> mImage;  // null: the image element on this object
    std::string ChineseSprite;    // texture names
    std::string EnglishSprite;

    void ChangLanguage(Language language);
};
