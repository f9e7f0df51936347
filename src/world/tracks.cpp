#include "world/tracks.h"

KR_REGISTER_CLASS(tracks) {
    KR_FIELDS(audioSource);
}
