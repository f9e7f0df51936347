#pragma once
// The race's figures on a race card (pause, game over, round won, final win): the score
// (the run's cash balance), the race position and, on a won round, the round. Written
// every frame while the card shows, in the run's language, into the UiText on the same
// object; the race HUD `styleGui` on "graphics" gives the position and round. A result
// card ends with the line that says why its result stands.
#include <optional>
#include <string>

#include "displays/race_hud.h"
#include "platform/core/engine.h"

class RaceSummary : public kr::Component {
    KR_COMPONENT(RaceSummary)
public:
    enum class Kind { Pause = 0, Over = 1, LapClear = 2, FinalWin = 3 };
    Kind kind = Kind::Pause;

    void frameStep() override;

    // The card's lines ("\n" between them). `position` empty: no position line.
    static std::string summary(Kind kind, int score, const std::string& position, int round, bool chinese);
    // The standing a card tells; none on the pause card. `finished`: the rider reached the
    // line (a game over without it is a crash).
    static std::optional<kr::racehud::Standing> standing(Kind kind, bool finished);
};
