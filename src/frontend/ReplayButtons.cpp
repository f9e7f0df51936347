#include "frontend/ReplayButtons.h"

#include "platform/core/log.h"
#include "platform/ui/ui_text.h"
#include "state/replay_desk.h"

KR_REGISTER_CLASS(ReplayButtons) {
    KR_FIELDS(note, noteText);
    KR_ACTIONS(WatchReplay, SaveReplay);
}

namespace {

void askDesk(kr::ReplayDesk::Ask what) {
    if (kr::ReplayDesk* desk = kr::replayDesk()) {
        desk->ask(what);
        return;
    }
    // A film's own cards (the film ends on the press that started it), or an engine made
    // without the game's desk: nothing to film here.
    kr::log::warnOnce("replay-no-desk", "replay: this game keeps no replays");
}

}  // namespace

void ReplayButtons::WatchReplay() { askDesk(kr::ReplayDesk::Ask::Watch); }

void ReplayButtons::SaveReplay() { askDesk(kr::ReplayDesk::Ask::Save); }

void ReplayButtons::frameStep() {
    kr::ReplayDesk* desk = kr::replayDesk();
    if (!desk || desk->answers() == answersSeen_) return;
    answersSeen_ = desk->answers();
    noteText = desk->note();
    if (note) note->text = noteText;
}
