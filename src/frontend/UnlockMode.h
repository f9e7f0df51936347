#pragma once
// The lock cover over the endless-mode button: it stays until the endless mode has been
// unlocked by a rewarded video ("EndlessModeUnLock" = 1).
#include "platform/core/engine.h"

class UnlockMode : public kr::Component {
    KR_COMPONENT(UnlockMode)
public:
    // Only exactly 1 unlocks: a damaged or foreign value keeps the lock.
    static bool unlocked(int storedValue) { return storedValue == 1; }

    void start() override;
    // ---- public action ----
    void Hide();  // the cover goes
};
