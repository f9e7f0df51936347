#include "displays/RunSummary.h"

#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "frontend/LanguageManager.h"
#include "platform/ui/ui_text.h"
#include "state/object_names.h"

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
    const kr::endless::Seat run = kr::endless::seat();
    int earned = 0;
    if (kr::GameObject* g = kr::find(kr::names::kGraphics))
        if (auto* hud = g->getComponent<endlessmodeGraphics>()) earned = hud->temp;
    text->text = summary(kind, run.score, static_cast<int>(run.distance), earned, run.cash,
                         LanguageManager::mLanguage == Language::Chinese);
}
