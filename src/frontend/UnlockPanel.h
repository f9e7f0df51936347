#pragma once
// The panel that offers the endless mode for a rewarded video ("Unlock"). Watched to the
// end, the unlock is stored at once, the panel and the lock cover go and the player is
// congratulated; closed early, an alert says the whole video is needed and nothing else
// changes.
#include "platform/core/engine.h"

class UnlockPanel : public kr::Component {
    KR_COMPONENT(UnlockPanel)
public:
    kr::Ref<kr::GameObject> unlockMode;  // the lock cover over the endless-mode button

    // ---- public actions (retained-interface buttons) ----
    void ShowPanel();    // AdCom, shown
    void HidePanel();    // AdLevelChoose, hidden
    void UnlockLevel();  // the rewarded video "Unlock"

    // The video's answer. The unlock is stored even when the panel or the cover has gone
    // meanwhile (a scene change): the player watched for it.
    static void unlockVideoFinished(kr::Ref<UnlockPanel> panel, kr::Ref<kr::GameObject> cover, bool watched);
};
