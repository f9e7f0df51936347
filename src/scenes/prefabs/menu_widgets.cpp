/*
 * Turns fractions, texts and action names into retained-UI objects for the menu pages. A button is
 * an element with an optional label and a click list, all on one object, so callers can fetch its
 * rectangle, image or text from the button itself.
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
    // An empty texture name leaves the element without an image component, as plain text holders
    // need.
    if (!texture.empty()) r->gameObject().addComponent<UiImage>()->texture = texture;
    return r;
}

UiText* label(GameObject& go, const std::string& english, const std::string& chinese, int size, Color color) {
    auto* t = go.addComponent<UiText>();
    t->text = english;
    // Sizes are given for 1280 x 720 and follow the screen the scene is built for, so the
    // texts keep inside their boxes on smaller windows too.
    const Screen& sc = engine().screen();
    // The tighter axis decides: at 1600 x 720 the factors are 1.25 and 1, so size 30 stays 30. At
    // 640 x 360 size 28 becomes 14, while 16 would give 8 and is raised to 10.
    const float scale = std::min(float(sc.width()) / 1280.0f, float(sc.height()) / 720.0f);
    t->fontSize = std::max(10, static_cast<int>(std::lround(float(size) * scale)));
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
    if (!english.empty()) label(r->gameObject(), english, chinese, size);
    auto* b = r->gameObject().addComponent<UiButton>();
    b->onClick = std::move(onClick);
    return b;
}

}  // namespace kr::scenes::menu
