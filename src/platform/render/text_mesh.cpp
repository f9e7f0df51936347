#include "platform/render/text_mesh.h"

#include <algorithm>

namespace kr {

KR_REGISTER_CLASS(TextMesh) {
    c.field("text", &TextMesh::text);
    c.field("characterSize", &TextMesh::characterSize);
    c.field("fontSize", &TextMesh::fontSize);
    c.field("lineSpacing", &TextMesh::lineSpacing);
    c.field("bold", &TextMesh::bold);
}

int TextMesh::lineCount() const {
    if (text.empty()) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace kr
