/*
 * Registers some of TextMesh's fields and counts its lines from the newlines.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>

namespace kr {

KR_REGISTER_CLASS(TextMesh) { KR_FIELDS(text, characterSize, fontSize, lineSpacing, bold); }

int TextMesh::lineCount() const {
    if (text.empty()) return 0;
    // "a\n" counts as 2.
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace kr
