#pragma once
// What the immediate GUI's repaint pass and the retained UI hand to the renderer (and
// to the scenario runner's dumps): flat entries in the order they are to be drawn, the
// first entry at the back. All rectangles are GUI pixels, origin top-left, y downwards,
// already offset by groups and parents.
#include <string>
#include <vector>

#include "platform/gui/rect.h"
#include "platform/render/text_anchor.h"
#include "platform/resources/color.h"

namespace kr {

enum class DrawKind { Box, Button, Label, Texture };
const char* toString(DrawKind k);

// Where text sits inside its rectangle.
const char* toString(TextAnchor a);

// How a texture fills a rectangle whose shape differs from the texture's.
enum class ScaleMode {
    StretchToFill,  // the whole texture over the whole rectangle
    ScaleAndCrop,   // covers the rectangle, keeps the aspect; the overflow is cut (see `uv`)
    ScaleToFit,     // fits inside the rectangle, keeps the aspect; `rect` is shrunk and centred
};

struct DrawEntry {
    DrawKind kind = DrawKind::Box;
    Rect rect;            // final rectangle
    Rect clip;            // draw only inside this (the enclosing groups / the screen)
    Rect uv{0, 0, 1, 1};  // part of the texture to show, fractions, origin top-left
    std::string texture;  // resource name; empty: nothing textured (the renderer's plain look)
    std::string text;
    int fontSize = 0;  // pixels; 0: the renderer's default size
    bool bold = false;
    bool wordWrap = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::white();      // tint of the background / texture
    Color textColor = Color::white();  // already multiplied by the tint
    bool pressed = false;              // a button drawn in its pressed look
    int depth = 0;                     // immediate GUI depth (lower is in front); 0 for retained UI
    std::string object;                // retained UI: the element's object name; GUI: the calling component's object
};

using DrawList = std::vector<DrawEntry>;

}  // namespace kr
