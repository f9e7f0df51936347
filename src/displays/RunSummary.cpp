/*
 * Gathers the figures of an endless run into one text and sizes the font to suit it. Enabling the
 * panel and each frame step go through the same refresh, which reads the run's seat, then the HUD
 * for cash earned and ridden distance, then the mission component at game over. Without a HUD the
 * earned cash stays 0 and the seat's distance is used.
 */
#include "displays/RunSummary.h"

#include <algorithm>

#include "displays/MissionSet.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "frontend/LanguageManager.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(RunSummary) { KR_FIELDS(kind); }

std::string RunSummary::summary(Kind kind, int score, int distance, int cashEarned, int cash, bool chinese,
                                const std::string& missionProgress) {
    // A mission without objectives yields empty progress, so its game-over card falls back to the
    // score line.
    std::string s = kind == Kind::Over && !missionProgress.empty()
                        ? missionProgress
                        : (chinese ? "得分  " : "Score  ") + std::to_string(score);
    s += (chinese ? "\n距离  " : "\nDistance  ") + std::to_string(distance) + " m";
    if (kind == Kind::Over) {
        s += (chinese ? "\n获得金币  +" : "\nCash earned  +") + std::to_string(cashEarned);
        s += (chinese ? "\n金币总数  " : "\nCash  ") + std::to_string(cash);
    }
    return s;
}

void RunSummary::onEnable() { refresh(); }

void RunSummary::frameStep() { refresh(); }

void RunSummary::refresh() {
    auto* text = gameObject().getComponent<kr::UiText>();
    if (!text) return;
    const kr::endless::Seat run = kr::endless::seat();
    int earned = 0;
    float distance = run.distance;
    if (kr::GameObject* g = kr::find(kr::names::kGraphics)) {
        if (auto* hud = g->getComponent<endlessmodeGraphics>()) {
            earned = hud->temp;
            // A time run's own figure is the way left to the next gate: the card shows the ride.
            if (hud->levels == 1) distance = hud->ridden;
        }
    }
    const bool chinese = LanguageManager::mLanguage == Language::Chinese;
    text->text =
        summary(kind, run.score, static_cast<int>(distance), earned, run.cash, chinese, missionProgress(chinese));
    // The built size is taken once, before the first change; reading it again later would pick up
    // an already shrunk size, and the text could not grow back.
    if (baseFontSize_ == 0) baseFontSize_ = text->fontSize;
    const int lines = 1 + static_cast<int>(std::count(text->text.begin(), text->text.end(), '\n'));
    if (const auto* r = gameObject().getComponent<kr::UiRect>())
        text->fontSize = fontForLines(baseFontSize_, lines, r->rect().height);
}

// Allows 1.25 times the font size per line: a box 100 high with 5 lines fits 16, so a size of 24
// becomes 16. The floor of 10 wins over fitting, and max(1, lines) avoids dividing by zero.
int RunSummary::fontForLines(int size, int lines, float height) {
    const int fits = static_cast<int>(height / (1.25f * static_cast<float>(std::max(1, lines))));
    return std::max(10, std::min(size, fits));
}

// In a mission run, how far each objective got; empty elsewhere.
std::string RunSummary::missionProgress(bool chinese) const {
    if (kind != Kind::Over) return {};
    const MissionSet* missions = kr::engine().world().findObjectOfType<MissionSet>();
    return missions ? MissionSet::progressLines(missions->mission, missions->reading(), chinese) : std::string();
}
