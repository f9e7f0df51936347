/*
 * Registers the heavy-bike counterpart, whose restart flag is separate from animate's.
 */
#include "world/animateHeavy.h"

KR_REGISTER_CLASS(animateHeavy) {
    KR_FIELDS(startAnimation);
}
