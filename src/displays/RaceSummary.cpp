#include "displays/RaceSummary.h"

#include "displays/styleGui.h"
#include "frontend/LanguageManager.h"
#include "platform/ui/ui_text.h"
#include "race/race_seat.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(RaceSummary) {
    KR_FIELDS(kind);
}

std::string RaceSummary::summary(Kind kind, int score, const std::string& position, int round, bool chinese) {
    std::string s = (chinese ? "得分  " : "Score  ") + std::to_string(score);
    if (!position.empty()) s += (chinese ? "\n名次  " : "\nPosition  ") + position;
    if (kind == Kind::LapClear) s += (chinese ? "\n第 " : "\nRound ") + std::to_string(round) + (chinese ? " / 5 轮" : " / 5");
    if (kind == Kind::FinalWin) s += chinese ? "\n冠军奖励  +1000" : "\nChampion bonus  +1000";
    return s;
}

void RaceSummary::frameStep() {
    auto* text = gameObject().getComponent<kr::UiText>();
    if (!text) return;
    kr::GameObject* g = kr::find(kr::names::kGraphics);
    const styleGui* hud = g ? g->getComponent<styleGui>() : nullptr;
    text->text = summary(kind, kr::race::seat(kr::race::Family::Light).score, hud ? hud->positionText() : std::string(), hud ? hud->klevel : 1,
                         LanguageManager::mLanguage == Language::Chinese);
}
