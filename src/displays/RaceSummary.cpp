#include "displays/RaceSummary.h"

#include "displays/graphicsStyle.h"
#include "displays/styleGui.h"
#include "frontend/LanguageManager.h"
#include "platform/ui/ui_text.h"
#include "race/race_seat.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(RaceSummary) { KR_FIELDS(kind); }

std::string RaceSummary::summary(Kind kind, int score, const std::string& position, int round, bool chinese) {
    std::string s = (chinese ? "得分  " : "Score  ") + std::to_string(score);
    if (!position.empty()) s += (chinese ? "\n名次  " : "\nPosition  ") + position;
    if (kind == Kind::LapClear)
        s += (chinese ? "\n第 " : "\nRound ") + std::to_string(round) + (chinese ? " / 5 轮" : " / 5");
    if (kind == Kind::FinalWin) s += chinese ? "\n冠军奖励  +1000" : "\nChampion bonus  +1000";
    return s;
}

namespace {
// The position and round of whichever race HUD the scene carries.
template <class Hud>
bool readHud(const kr::GameObject* g, std::string& position, int& round) {
    const Hud* hud = g ? g->getComponent<Hud>() : nullptr;
    if (!hud) return false;
    position = hud->positionText();
    round = hud->klevel;
    return true;
}
}  // namespace

void RaceSummary::frameStep() {
    auto* text = gameObject().getComponent<kr::UiText>();
    if (!text) return;
    const kr::GameObject* g = kr::find(kr::names::kGraphics);
    std::string position;
    int round = 1;
    if (!readHud<styleGui>(g, position, round)) readHud<graphicsStyle>(g, position, round);
    text->text =
        summary(kind, kr::race::seat().score, position, round, LanguageManager::mLanguage == Language::Chinese);
}
