#include "world/tracks.h"

KR_REGISTER_CLASS(tracks) {
    c.field("audioSource", &tracks::audioSource);
}
