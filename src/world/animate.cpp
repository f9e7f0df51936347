/*
 * Registers the component with its restart flag, one value shared by all instances.
 */
#include "world/animate.h"

KR_REGISTER_CLASS(animate) {
    KR_FIELDS(startAnimation);
}
