#include "world/trackInstantiation.h"

KR_REGISTER_CLASS(trackInstantiation) {
    c.field("audioSource", &trackInstantiation::audioSource);
}
