#include "frontend/ReplayButtons.h"

#include "frontend/LanguageManager.h"
#include "platform/core/log.h"
#include "platform/ui/ui_text.h"
#include "state/replay_desk.h"

KR_REGISTER_CLASS(ReplayButtons) {
    KR_FIELDS(note, noteText);
    KR_ACTIONS(WatchReplay, SaveReplay);
}

namespace {

void askDesk(ReplayButtons& b, kr::ReplayDesk::Ask what) {
    if (kr::ReplayDesk* desk = kr::replayDesk()) {
        desk->ask(what);
        return;
    }
    // A film's own cards, or an engine made without the game's desk.
    b.noteText = LanguageManager::mLanguage == Language::Chinese ? "这里没有回放" : "No replay here";
    if (b.note) b.note->text = b.noteText;
}

}  // namespace

void ReplayButtons::WatchReplay() { askDesk(*this, kr::ReplayDesk::Ask::Watch); }

void ReplayButtons::SaveReplay() { askDesk(*this, kr::ReplayDesk::Ask::Save); }

void ReplayButtons::frameStep() {
    kr::ReplayDesk* desk = kr::replayDesk();
    if (!desk || desk->answers() == answersSeen_) return;
    answersSeen_ = desk->answers();
    noteText = desk->note();
    if (note) note->text = noteText;
}
