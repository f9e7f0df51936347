#pragma once
// Building blocks of the menu pages: elements laid out in fractions of their parent,
// labels in both languages and buttons bound to actions.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/gui/rect.h"
#include "platform/resources/color.h"

namespace kr {
class UiRect;
class UiText;
class UiButton;
}

namespace kr::scenes::menu {

// A root (null parent) or child element at `fractions` of its parent; with a picture when
// `texture` is not empty.
UiRect* element(World& w, const std::string& name, GameObject* parent, const Rect& fractions,
                const std::string& texture = "");
// A text on `go` in both languages (not a pointer target).
UiText* label(GameObject& go, const std::string& english, const std::string& chinese, int size,
              Color color = Color::white());
// A button with its picture and label; `onClick` as the retained UI reads it.
UiButton* button(World& w, const std::string& name, GameObject* parent, const Rect& fractions,
                 const std::string& texture, const std::string& english, const std::string& chinese, int size,
                 std::vector<std::string> onClick);

}  // namespace kr::scenes::menu
