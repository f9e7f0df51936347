#include "platform/ui/ui_text.h"

namespace kr {

KR_REGISTER_CLASS(UiText) {
    c.field("text", &UiText::text);
    c.field("fontSize", &UiText::fontSize);
    c.field("bold", &UiText::bold);
    c.field("wordWrap", &UiText::wordWrap);
    c.field("alignment", &UiText::alignment);
    c.field("raycastTarget", &UiText::raycastTarget);
}

}  // namespace kr
