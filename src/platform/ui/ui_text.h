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
    // The screen `fontSize` was chosen for: the screen of the engine current when the text
    // was made (a copy keeps its original's). Drawn on another size (a resize, fullscreen
    // and back) the text scales as its box does, so it keeps inside it.
    int sizedForWidth = currentScreenWidth();
    int sizedForHeight = currentScreenHeight();

    int drawnFontSize(int screenWidth, int screenHeight) const {
        return fontSizeOn(fontSize, sizedForWidth, sizedForHeight, screenWidth, screenHeight);
    }
    // `size` chosen for a sizedW x sizedH screen, on a w x h one: scaled by the smaller of
    // the two ratios (a box of screen fractions keeps the text inside it either way);
    // unchanged when the screen it was chosen for is unknown (0).
    static int fontSizeOn(int size, int sizedW, int sizedH, int w, int h);

private:
    static int currentScreenWidth();
    static int currentScreenHeight();
};

}  // namespace kr
