#pragma once
// A 3D text in both languages ("\n" as two characters and "*" are line breaks).
#include <string>

#include "frontend/Language.h"
#include "platform/core/engine.h"
#include "platform/render/text_mesh.h"

class LanguageTextMeshComponent : public kr::Component {
    KR_COMPONENT(LanguageTextMeshComponent)
public:
    kr::Ref<kr::TextMesh> mText;  // null: the 3D text on this object
    std::string ChineseText;
    std::string EnglishText;

    void onEnable() override;
    void ChangLanguage(Language language);
};
