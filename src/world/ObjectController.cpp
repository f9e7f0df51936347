/*
 * Reads the stored round once at start and switches off the bikes that round has no place for.
 */
#include "world/ObjectController.h"

#include <algorithm>

#include "platform/store/progress_store.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(ObjectController) { KR_FIELDS(bike1, bike2, bike3, bike4, bike5, level); }

// Clamping makes a stored 0 count as round 1, giving 5 rivals.
int ObjectController::rivalsInRound(int round) { return 6 - std::clamp(round, 1, 5); }

void ObjectController::start() {
    level = kr::store().getInt(kr::keys::kKnockOutLevel);
    const kr::Ref<kr::GameObject>* bikes[5] = {&bike1, &bike2, &bike3, &bike4, &bike5};
    const int keep = rivalsInRound(level);
    // Round 3 keeps 3, so bike4 and bike5 go; empty slots are skipped.
    for (int i = keep; i < 5; ++i)
        if (*bikes[i]) (*bikes[i])->setActive(false);
}
