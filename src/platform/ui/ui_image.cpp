#include "platform/ui/ui_image.h"

namespace kr {

KR_REGISTER_CLASS(UiImage) {
    c.field("texture", &UiImage::texture);
    c.field("raycastTarget", &UiImage::raycastTarget);
}

}  // namespace kr
