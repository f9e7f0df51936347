#pragma once
// Looks of immediate-GUI controls. A style names its background textures (resource
// names, see platform/resources) for the normal and the pressed state, and its text.
// Styles and skins are plain values: components keep them as fields, scenes fill them.
#include <string>
#include <vector>

#include "platform/gui/draw_list.h"
#include "platform/resources/color.h"

namespace kr {

struct GuiStyleState {
    std::string background;  // texture name; empty: no texture
    Color textColor = Color::white();
};

struct GuiStyle {
    std::string name;
    GuiStyleState normal;
    GuiStyleState pressed;  // while a button is held down on it; an empty background falls back to normal
    int fontSize = 0;       // 0: the renderer's default size
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;

    GuiStyle() = default;
    explicit GuiStyle(std::string n) : name(std::move(n)) {}
    // The background shown in a state (pressed falls back to normal when it has none).
    const GuiStyleState& state(bool isPressed) const {
        return isPressed && !pressed.background.empty() ? pressed : normal;
    }
};

// A set of styles: the three built-in ones and custom styles, found by index or name.
struct GuiSkin {
    std::string name;
    GuiStyle box{"box"};
    GuiStyle button{"button"};
    GuiStyle label{"label"};
    std::vector<GuiStyle> customStyles;

    // "box", "button", "label" or a custom style's name; null when none has the name.
    const GuiStyle* findStyle(const std::string& styleName) const;
    // Custom style by index; null (and the caller decides) when out of range.
    const GuiStyle* custom(size_t index) const { return index < customStyles.size() ? &customStyles[index] : nullptr; }

    // The look used when a component sets no skin: centred white text on buttons and
    // boxes, upper-left labels, no textures.
    static const GuiSkin& defaultSkin();
};

}  // namespace kr
