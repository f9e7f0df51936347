/*
 * Gives names to the GUI enums, looks up a skin's styles by name and builds the one shared default
 * skin.
 */
#include "platform/gui/gui_style.h"

namespace kr {

const char* toString(DrawKind k) {
    switch (k) {
        case DrawKind::Box:
            return "box";
        case DrawKind::Button:
            return "button";
        case DrawKind::Label:
            return "label";
        case DrawKind::Texture:
            return "texture";
    }
    return "?";
}

const char* toString(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
            return "upper left";
        case TextAnchor::UpperCenter:
            return "upper center";
        case TextAnchor::UpperRight:
            return "upper right";
        case TextAnchor::MiddleLeft:
            return "middle left";
        case TextAnchor::MiddleCenter:
            return "middle center";
        case TextAnchor::MiddleRight:
            return "middle right";
        case TextAnchor::LowerLeft:
            return "lower left";
        case TextAnchor::LowerCenter:
            return "lower center";
        case TextAnchor::LowerRight:
            return "lower right";
    }
    return "?";
}

// Built-in names are tested first, so a custom style called "box" is not reachable by name. The
// pointer refers into this skin and holds only while the skin lives and customStyles is not
// resized.
const GuiStyle* GuiSkin::findStyle(const std::string& styleName) const {
    if (styleName == "box") return &box;
    if (styleName == "button") return &button;
    if (styleName == "label") return &label;
    // Of two custom styles with the same name, the first is found.
    for (const GuiStyle& s : customStyles)
        if (s.name == styleName) return &s;
    return nullptr;
}

const GuiSkin& GuiSkin::defaultSkin() {
    // Built once, on the first call, and kept for the rest of the program, so callers may hold a
    // pointer to it.
    static const GuiSkin skin = [] {
        GuiSkin s;
        s.name = "default";
        s.box.alignment = TextAnchor::UpperCenter;
        s.button.alignment = TextAnchor::MiddleCenter;
        s.label.alignment = TextAnchor::UpperLeft;
        s.label.wordWrap = true;
        return s;
    }();
    return skin;
}

}  // namespace kr
