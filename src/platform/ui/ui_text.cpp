/*
 * Registers UiText and its text, layout and raycastTarget fields; color is not listed.
 */
#include "platform/ui/ui_text.h"

namespace kr {

KR_REGISTER_CLASS(UiText) {
    KR_FIELDS(text, fontSize, bold, wordWrap, alignment, raycastTarget);
}

}  // namespace kr
