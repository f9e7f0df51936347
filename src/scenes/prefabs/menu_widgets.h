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
}  // namespace kr

namespace kr::scenes::menu {

// A root (null parent) or child element at `fractions` of its parent; with a picture when
// `texture` is not empty.
UiRect* element(World& w, const std::string& name, GameObject* parent, const Rect& fractions,
                const std::string& texture = "");
// A font size given for 1280 x 720, for the screen the scene is built for.
int screenFontSize(int size);
// About how wide `text` is in the game's bold font at `fontSize` pixels (UTF-8; Chinese
// characters are a square each). Generous, so a text it says fits does fit.
float estimatedTextWidth(const std::string& text, int fontSize);
// `size` (already for this screen), or smaller, so that the wider of the two languages
// keeps a margin inside a box `boxWidth` pixels wide.
int fittedFontSize(int size, float boxWidth, const std::string& english, const std::string& chinese);
// A text on `go` in both languages (not a pointer target).
UiText* label(GameObject& go, const std::string& english, const std::string& chinese, int size,
              Color color = Color::white());
// A button with its picture and label; `onClick` as the retained UI reads it.
UiButton* button(World& w, const std::string& name, GameObject* parent, const Rect& fractions,
                 const std::string& texture, const std::string& english, const std::string& chinese, int size,
                 std::vector<std::string> onClick);

}  // namespace kr::scenes::menu
