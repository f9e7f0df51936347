#include "frontend/bikeSelection.h"

KR_REGISTER_CLASS(bikeSelection) {
    KR_FIELDS(bikeCount, GameMode, audioSource);
}
