/*
 * Stateless helpers: health marks become textures on the mark object, a sound goes through a
 * RiderRig made for that one call, and the counters are raised on what `seat()` returns.
 */
#include "endless/rival_hits.h"

#include "endless/endless_seat.h"
#include "endless/rider_rig.h"
#include "platform/store/progress_store.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr::endless {

void showHealth(const Ref<GameObject>& oppHealth, int count, const HealthMarks& marks) {
    if (!oppHealth) return;
    if (count == 1)
        RiderRig::applyTexture(*oppHealth, marks.one);
    else if (count == 2)
        RiderRig::applyTexture(*oppHealth, marks.two);
    else if (count == 3)
        RiderRig::applyTexture(*oppHealth, marks.three);
}

void showFullHealth(const Ref<GameObject>& oppHealth, const HealthMarks& marks) {
    if (oppHealth) RiderRig::applyTexture(*oppHealth, marks.full);
}

void playCrashSound(GameObject& rider, const std::string& sound) {
    if (store().getInt(keys::kSoundOff) != 0) return;
    RiderRig(rider, &rider).playOneShot(sound);
}

void bringAnchorsLevel(const Ref<GameObject>& left, const Ref<GameObject>& right, const Ref<GameObject>& player) {
    if (!player) return;
    // Both anchors take this one z: with the player at z 120, an anchor at (3, 0, 90) goes to (3,
    // 0, 120).
    const float z = player->transform().position().z;
    for (const auto& a : {left, right}) {
        if (!a) continue;
        Vec3 p = a->transform().position();
        a->transform().setPosition({p.x, p.y, z});
    }
}

void addPlayerAttack() {
    if (scenes::activeIs(scenes::kKnockout) || scenes::activeIs(scenes::kHeavybikeGameNew))
        seat().Playerattackcount += 1;
}

// Counts each call, with no scene test and no memory of who fell, so call it once per knock-down.
void addKnockDown() { seat().crashCount += 1; }

}  // namespace kr::endless
