#include "displays/RunSummary.h"

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "frontend/LanguageManager.h"
#include "platform/ui/ui_text.h"
#include "state/object_names.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(RunSummary) {
    KR_FIELDS(kind);
}

std::string RunSummary::summary(Kind kind, int score, int distance, int cashEarned, int cash, bool chinese) {
    std::string s = (chinese ? "得分  " : "Score  ") + std::to_string(score);
    s += (chinese ? "\n距离  " : "\nDistance  ") + std::to_string(distance) + " m";
    if (kind == Kind::Over) {
        s += (chinese ? "\n获得金币  +" : "\nCash earned  +") + std::to_string(cashEarned);
        s += (chinese ? "\n金币总数  " : "\nCash  ") + std::to_string(cash);
    }
    return s;
}

void RunSummary::frameStep() {
    auto* text = gameObject().getComponent<kr::UiText>();
    if (!text) return;
    using namespace kr::scenes;
    const bool heavy = activeIs(kHeavybikeGame) || activeIs(kHeavybikeGameNew);
    int score = heavy ? endlessTallguyControl::score : endlessmodeControl::score;
    float distance = heavy ? endlessTallguyControl::distance : endlessmodeControl::distance;
    int cash = heavy ? endlessTallguyControl::cash : endlessmodeControl::cash;
    int earned = 0;
    if (kr::GameObject* g = kr::find(kr::names::kGraphics)) {
        if (auto* hud = g->getComponent<endlessmodeGraphics>()) {
            earned = hud->temp;
            // A time run's own figure is the way left to the next gate: the card shows the ride.
            if (hud->levels == 1) distance = hud->ridden;
        }
    }
    text->text = summary(kind, score, static_cast<int>(distance), earned, cash,
                         LanguageManager::mLanguage == Language::Chinese);
}
