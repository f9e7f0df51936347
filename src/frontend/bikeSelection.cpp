#include "frontend/bikeSelection.h"

KR_REGISTER_CLASS(bikeSelection) {
    c.field("bikeCount", &bikeSelection::bikeCount);
    c.field("GameMode", &bikeSelection::GameMode);
    c.field("audioSource", &bikeSelection::audioSource);
}
