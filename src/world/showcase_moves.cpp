/*
 * Stateless helpers for the showcase carriers: both mirror calls share one flip, and the once-only
 * flag for sounds stays with the caller.
 */
#include "world/showcase_moves.h"

#include "frontend/MainMenuScript.h"

namespace kr::showcase {

namespace {
constexpr float kMirrorScale = 1.5f;
}

void spinWheels(const Ref<GameObject>& front, const Ref<GameObject>& rear, float degrees) {
    for (const Ref<GameObject>& w : {front, rear})
        if (w) w->transform().rotate(Vec3::forward(), degrees, Space::Self);
}

float flippedScaleX(float x, bool towardMirrored) {
    if (towardMirrored) return x >= kMirrorScale ? -x : x;
    return x <= -kMirrorScale ? -x : x;
}

namespace {
bool flip(Transform& t, bool towardMirrored) {
    Vec3 s = t.localScale();
    const float x = flippedScaleX(s.x, towardMirrored);
    // Exact comparison works because the rule returns x or -x: 2 flips to -2, while 1.2 flips
    // neither way.
    if (x == s.x) return false;
    s.x = x;
    t.setLocalScale(s);
    return true;
}
}  // namespace

bool mirrorIfPlain(Transform& t) { return flip(t, true); }
bool unmirrorIfMirrored(Transform& t) { return flip(t, false); }

void soundOnce(const RiderRig& rig, bool& playOnce, const std::string& sound) {
    // Under the overlay the flag stays set, so a later call can still play the sound.
    if (!playOnce || MainMenuScript::helpbool) return;
    rig.playOneShot(sound);
    playOnce = false;
}

}  // namespace kr::showcase
