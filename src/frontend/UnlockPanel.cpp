/*
 * Runs the offer from button to reward: UnlockLevel starts the video and passes on the panel and
 * cover, and unlockVideoFinished stores the unlock before it touches either.
 */
#include "frontend/UnlockPanel.h"

#include "frontend/AdShow.h"
#include "frontend/UnlockMode.h"
#include "platform/core/log.h"
#include "platform/store/progress_store.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(UnlockPanel) {
    KR_FIELDS(unlockMode);
    KR_ACTIONS(ShowPanel, HidePanel, UnlockLevel);
}

void UnlockPanel::ShowPanel() {
    AdShow::AdCom();
    gameObject().setActive(true);
}

void UnlockPanel::HidePanel() {
    AdShow::AdLevelChoose();
    gameObject().setActive(false);
}

void UnlockPanel::UnlockLevel() {
    // References are captured instead of this, because the answer may come after the panel has
    // gone.
    kr::Ref<UnlockPanel> self(this);
    kr::Ref<kr::GameObject> cover = unlockMode;
    AdShow::AdShowVideo("Unlock", [self, cover](bool watched) { unlockVideoFinished(self, cover, watched); });
}

void UnlockPanel::unlockVideoFinished(kr::Ref<UnlockPanel> panel, kr::Ref<kr::GameObject> cover, bool watched) {
    if (!watched) {
        AdShow::AdAlert("观看完整视频才能解锁无尽模式!", "To unlock Endless mode, watch the complete video!");
        return;
    }
    if (kr::ProgressStore* st = kr::engine().findModule<kr::ProgressStore>()) {
        st->setInt(kr::keys::kEndlessModeUnLock, 1);
        // Written out at once, so the unlock does not wait for a later save.
        st->flush();
    } else {
        kr::log::warn("UnlockPanel: no progress store; the endless unlock cannot be kept");
    }
    // Going through HidePanel also makes its level-choice advert call.
    if (panel) panel->HidePanel();
    if (cover) {
        // A cover without an UnlockMode component is simply switched off.
        if (auto* m = cover->getComponent<UnlockMode>())
            m->Hide();
        else
            cover->setActive(false);
    }
    AdShow::AdAlert("恭喜成功解锁无尽模式!", "Congratulations on successfully unlocking Endless Mode!");
}
