/*
 * Removes the cover at start when the stored value unlocks it; a missing value reads as 0 and
 * keeps it.
 */
#include "frontend/UnlockMode.h"

#include "platform/store/progress_store.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(UnlockMode) { KR_ACTIONS(Hide); }

void UnlockMode::start() {
    if (unlocked(kr::store().getInt(kr::keys::kEndlessModeUnLock, 0))) Hide();
}

void UnlockMode::Hide() { gameObject().setActive(false); }
