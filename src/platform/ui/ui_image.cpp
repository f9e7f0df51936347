/*
 * Registers the picture component, listing its texture and raycastTarget but not color.
 */
#include "platform/ui/ui_image.h"

namespace kr {

KR_REGISTER_CLASS(UiImage) { KR_FIELDS(texture, raycastTarget); }

}  // namespace kr
