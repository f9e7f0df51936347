#pragma once
// A picture of a retained-UI element, drawn over its UiRect.
#include <string>

#include "platform/core/engine.h"
#include "platform/resources/color.h"

namespace kr {

class UiImage : public Component {
    KR_COMPONENT(UiImage)
public:
    std::string texture;  // resource name; empty: a plain rectangle of `color`
    Color color = Color::white();
    bool raycastTarget = true;  // takes pointer hits (and hides what lies behind it)
};

}  // namespace kr
