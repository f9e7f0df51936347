#pragma once
// Text drawn in the world (score pop-ups, race position numbers), facing along its
// object's forward axis like a quad; the renderer lays it out from its glyph atlas.
//
// Size: one line is characterSize x fontSize / 10 world units tall at scale 1 (so the
// defaults give a 1-unit line); the object's scale applies on top. '\n' breaks lines.
#include <string>

#include "platform/core/component.h"
#include "platform/render/text_anchor.h"
#include "platform/resources/color.h"

namespace kr {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component {
    KR_COMPONENT(TextMesh)
public:
    std::string text;
    float characterSize = 1.0f;
    int fontSize = 10;
    float lineSpacing = 1.0f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;     // where the object's origin sits on the block
    TextAlignment alignment = TextAlignment::Center;  // of lines within the block
    bool bold = false;

    float lineHeight() const { return characterSize * static_cast<float>(fontSize) / 10.0f; }
    int lineCount() const;
};

}  // namespace kr
