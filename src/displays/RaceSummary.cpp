/*
 * Rebuilds a race card's text on each frame step, keeping nothing between frames but the card's
 * kind. Position, round, rider count and rider come from whichever of two HUD components the
 * graphics object carries, and the score from that rider's seat. The static functions work on
 * plain values alone: one words the figures, the other picks the standing whose line closes a
 * result card.
 */
#include "displays/RaceSummary.h"

#include "displays/graphicsStyle.h"
#include "displays/styleGui.h"
#include "frontend/LanguageManager.h"
#include "platform/ui/ui_text.h"
#include "race/race_seat.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(RaceSummary) { KR_FIELDS(kind); }

// A won round 3 with score 1200 and no position gives "Score  1200", then "Round 3 / 5".
std::string RaceSummary::summary(Kind kind, int score, const std::string& position, int round, bool chinese) {
    std::string s = (chinese ? "得分  " : "Score  ") + std::to_string(score);
    if (!position.empty()) s += (chinese ? "\n名次  " : "\nPosition  ") + position;
    if (kind == Kind::LapClear)
        s += (chinese ? "\n第 " : "\nRound ") + std::to_string(round) + (chinese ? " / 5 轮" : " / 5");
    if (kind == Kind::FinalWin) s += chinese ? "\n冠军奖励  +1000" : "\nChampion bonus  +1000";
    return s;
}

std::optional<kr::racehud::Standing> RaceSummary::standing(Kind kind, bool finished) {
    using S = kr::racehud::Standing;
    switch (kind) {
        case Kind::Pause:
            return std::nullopt;
        case Kind::Over:
            return finished ? S::LastOut : S::CrashedOut;
        case Kind::LapClear:
            return S::Through;
        case Kind::FinalWin:
            return S::Champion;
    }
    return std::nullopt;
}

namespace {
// What the card reads off whichever race HUD the scene carries.
struct HudFigures {
    std::string position;
    int round = 1;
    int riders = 0;
    kr::GameObject* rider = nullptr;
};
// Fits either HUD because both offer the same members; on false `out` is untouched, so the next
// type can be tried or the defaults kept.
template <class Hud>
bool readHud(const kr::GameObject* g, HudFigures& out) {
    const Hud* hud = g ? g->getComponent<Hud>() : nullptr;
    if (!hud) return false;
    out = {hud->positionText(), hud->klevel, hud->totalOpp, Hud::rider()};
    return true;
}
}  // namespace

void RaceSummary::frameStep() {
    auto* text = gameObject().getComponent<kr::UiText>();
    if (!text) return;
    const kr::GameObject* g = kr::find(kr::names::kGraphics);
    HudFigures hud;
    if (!readHud<styleGui>(g, hud)) readHud<graphicsStyle>(g, hud);
    const bool chinese = LanguageManager::mLanguage == Language::Chinese;
    const kr::race::Seat seat = kr::race::seat(hud.rider);
    std::string why;
    // Without a rider the race counts as unfinished, so a game over then reads as a crash.
    if (auto s = standing(kind, seat.rider && seat.rider->lapcompleted))
        why = kr::racehud::standingLine(*s, hud.round, kr::racehud::placeOf(hud.rider), hud.riders, chinese);
    const std::string figures = summary(kind, seat.score, hud.position, hud.round, chinese);
    text->text = why.empty() ? figures : figures + "\n\n" + why;
}
