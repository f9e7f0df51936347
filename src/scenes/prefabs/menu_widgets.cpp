/*
 * Makes menu objects from short calls: element() creates the object with its rect and optional
 * picture, label() puts text on it, and button() combines the two and adds the click actions.
 * Picture, text and button share one object, so callers can fetch any of them from it. Font sizes
 * are scaled once, when a label is built. The width estimates are plain arithmetic and need no
 * loaded font.
 */
#include "scenes/prefabs/menu_widgets.h"

#include <algorithm>
#include <cmath>

#include "frontend/LanguageTextComponent.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace kr::scenes::menu {

UiRect* element(World& w, const std::string& name, GameObject* parent, const Rect& fractions,
                const std::string& texture) {
    UiRect* r = w.create(name, parent)->addComponent<UiRect>();
    r->setRelative(fractions);
    if (!texture.empty()) r->gameObject().addComponent<UiImage>()->texture = texture;
    return r;
}

int screenFontSize(int size) {
    // Sizes are given for 1280 x 720 and follow the screen the scene is built for, so the
    // texts keep inside their boxes on smaller windows too.
    const Screen& sc = engine().screen();
    // The tighter side decides: 1920 x 1080 gives 1.5, so size 30 becomes 45, while 640 x 720
    // gives 0.5 and size 30 becomes 15. Nothing goes below 10.
    const float scale = std::min(float(sc.width()) / 1280.0f, float(sc.height()) / 720.0f);
    return std::max(10, static_cast<int>(std::lround(float(size) * scale)));
}

float estimatedTextWidth(const std::string& text, int fontSize) {
    // Advances of the bold sans face in ems, a little over the widest of each kind.
    float ems = 0, line = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes the character takes, so a Chinese character of three
        // bytes counts once.
        const size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c == '\n') {
            ems = std::max(ems, line);
            line = 0;
        } else if (bytes >= 3) {
            line += 1.0f;  // CJK and other wide characters
        } else if (c == ' ') {
            line += 0.35f;
        } else if (c >= 'A' && c <= 'Z') {
            line += 0.8f;
        } else {
            line += 0.7f;
        }
        i += bytes;
    }
    // The last line has no newline to close it, so it is compared here. "Quit" is 0.8 + 3 * 0.7 =
    // 2.9 ems, or 92.8 pixels at size 32.
    return std::max(ems, line) * float(fontSize);
}

// Steps down a pixel at a time until both texts fit in 80% of the box. "Quit" at 32 in a box of
// 100 has 80 pixels of room and ends at 27 (78.3 wide). At 10 it stops, fitting or not. Don't pass
// the result to label(), which would scale it for the screen a second time.
int fittedFontSize(int size, float boxWidth, const std::string& english, const std::string& chinese) {
    const float room = 0.8f * boxWidth;
    int s = size;
    while (s > 10 && std::max(estimatedTextWidth(english, s), estimatedTextWidth(chinese, s)) > room) --s;
    return s;
}

UiText* label(GameObject& go, const std::string& english, const std::string& chinese, int size, Color color) {
    auto* t = go.addComponent<UiText>();
    t->text = english;
    t->fontSize = screenFontSize(size);
    t->bold = true;
    t->color = color;
    t->raycastTarget = false;
    auto* l = go.addComponent<LanguageTextComponent>();
    l->EnglishText = english;
    l->ChineseText = chinese;
    return t;
}

UiButton* button(World& w, const std::string& name, GameObject* parent, const Rect& fractions,
                 const std::string& texture, const std::string& english, const std::string& chinese, int size,
                 std::vector<std::string> onClick) {
    UiRect* r = element(w, name, parent, fractions, texture);
    // The English text alone decides whether there is a label.
    if (!english.empty()) label(r->gameObject(), english, chinese, size);
    auto* b = r->gameObject().addComponent<UiButton>();
    b->onClick = std::move(onClick);
    return b;
}

}  // namespace kr::scenes::menu
