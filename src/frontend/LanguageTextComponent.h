#pragma once
// A retained-interface text in both languages. `ChineseText` and `EnglishText` are set in
// the scene; "\n" (backslash, n) and "*" in them are line breaks. Some older scene texts
// hold a single Chinese word where a longer label was meant: those six words are put
// right when the component is enabled (exact matches only).
#include <string>
#include <vector>

#include "frontend/Language.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_text.h"

class LanguageTextComponent : public kr::Component {
    KR_COMPONENT(LanguageTextComponent)
public:
    kr::Ref<kr::UiText> mText;  // null: the text element on this object
    std::string ChineseText;
    std::string EnglishText;
    std::vector<std::string> TextArr{"对", "不", "加载", "戏", "附件", "范围"};
    std::vector<std::string> TextArr2{"确定", "取消", "加载中", "开始", "配件", "开始射击"};

    // "\n" as two characters, then "*", become line breaks.
    static std::string lineBreaks(std::string text);

    void onEnable() override;
    void ChangLanguage(Language language);
};
