#pragma once
// Text of a retained-UI element, drawn inside its UiRect (over the element's image).
#include <string>

#include "platform/core/engine.h"
#include "platform/gui/draw_list.h"
#include "platform/resources/color.h"

namespace kr {

class UiText : public Component {
    KR_COMPONENT(UiText)
public:
    std::string text;
    int fontSize = 14;
    bool bold = false;
    bool wordWrap = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color color = Color::black();
    bool raycastTarget = true;  // takes pointer hits (events then go to the nearest handler above)
};

}  // namespace kr
