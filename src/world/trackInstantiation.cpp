#include "world/trackInstantiation.h"

KR_REGISTER_CLASS(trackInstantiation) {
    KR_FIELDS(audioSource);
}
