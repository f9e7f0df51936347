/*
 * Rescales a font size from the screen it was chosen for to the one it is drawn on.
 */
#include "platform/ui/ui_text.h"

#include <algorithm>
#include <cmath>

namespace kr {

KR_REGISTER_CLASS(UiText) { KR_FIELDS(text, fontSize, bold, wordWrap, alignment, raycastTarget); }

// Size 20 chosen for 800 x 600 becomes 40 on 1600 x 1200, but stays 20 on 1600 x 600.
int UiText::fontSizeOn(int size, int sizedW, int sizedH, int w, int h) {
    if (sizedW <= 0 || sizedH <= 0 || w <= 0 || h <= 0 || (w == sizedW && h == sizedH)) return size;
    float scale = std::min(float(w) / float(sizedW), float(h) / float(sizedH));
    return std::max(1, static_cast<int>(std::lround(float(size) * scale)));
}

int UiText::currentScreenWidth() { return Engine::hasCurrent() ? Engine::current().screen().width() : 0; }
int UiText::currentScreenHeight() { return Engine::hasCurrent() ? Engine::current().screen().height() : 0; }

}  // namespace kr
