#pragma once
// The run's figures on a result panel (pause, game over, level complete): score and
// distance, and at game over the cash the run banked. Written every frame while the panel
// shows, in the run's language, into the UiText on the same object.
#include "platform/core/engine.h"

class RunSummary : public kr::Component {
    KR_COMPONENT(RunSummary)
public:
    enum class Kind { Pause = 0, Over = 1, Complete = 2 };
    Kind kind = Kind::Pause;

    void onEnable() override;  // the card's first frame already shows the figures
    void frameStep() override;

    // The panel's lines for these figures ("\n" between lines). `missionProgress`, when
    // not empty, stands in for the score line at game over: a mission's card tells how far
    // each of its objectives got (MissionSet::progressLines).
    static std::string summary(Kind kind, int score, int distance, int cashEarned, int cash, bool chinese,
                               const std::string& missionProgress = "");
    // The largest font size up to `size` at which `lines` lines fit a box `height` high.
    static int fontForLines(int size, int lines, float height);

private:
    void refresh();
    std::string missionProgress(bool chinese) const;
    int baseFontSize_ = 0;  // the size the card was built with
};
