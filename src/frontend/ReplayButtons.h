#pragma once
// The result cards' "Watch replay" and "Save replay": each hands its ask to the game's
// replay desk, and the card's note line shows the desk's answer (the film's verdict, the
// file written, or why there is none).
#include <string>

#include "platform/core/engine.h"

namespace kr {
class UiText;
}

class ReplayButtons : public kr::Component {
    KR_COMPONENT(ReplayButtons)
public:
    kr::Ref<kr::UiText> note;  // the card's note line
    std::string noteText;      // what it shows (read by scenario files)

    // ---- public actions (retained-interface buttons) ----
    void WatchReplay();
    void SaveReplay();

    void frameStep() override;

private:
    int answersSeen_ = 0;
};
