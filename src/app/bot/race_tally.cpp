/*
 * Boils a race down to one RunRecord by comparing each frame with the one before. begin() stores
 * the starting cash, score and position and lists the rivals, sample() adds up what changed since
 * its last call, and finish() subtracts the starting values. The last seen counts and crash flags
 * live in rivals_ and the members beside it, so a knock-down lasting many frames counts once.
 * sample() has to follow every frame: a crash that starts and ends between two calls is not
 * counted.
 */
#include "app/bot/race_tally.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/bot/race_view.h"
#include "displays/Common.h"
#include "platform/store/progress_store.h"
#include "scenes/prefabs/race_layout.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/store_keys.h"

namespace kr::app::bot {

// A lost round and a death share the game-over state, and only the rider's isdead flag at the time
// of the call tells them apart.
std::string RaceTally::endFrom(const std::string& gameMode) {
    if (gameMode == runstate::kLevelComplete) return "won";
    if (gameMode == runstate::kGameOver) return race::seat().isdead ? "death" : "lost";
    return "";
}

void RaceTally::begin(const std::string& scene) {
    scene_ = scene;
    round_ = scenes::race::roundFrom(store().getInt(keys::kKnockOutLevel));
    cashAtStart_ = store().getInt(keys::kCash);
    scoreAtStart_ = race::seat().score;
    GameObject* bike = raceview::bike(engine_);
    startZ_ = lastZ_ = bike ? bike->transform().position().z : 0.0f;
    playFrames_ = 0;
    blows_ = knockDowns_ = knockedDown_ = place_ = 0;
    crashSeen_ = deathSeen_ = false;
    rivals_.clear();
    for (GameObject* r : findAllWithTag(tags::kOpponent))
        if (raceview::rivalDown(*r)) rivals_[r->handleId().key()] = {r, 0, false};
}

void RaceTally::sample() {
    GameObject* bike = raceview::bike(engine_);
    const race::Seat seat = race::seat(bike);
    if (!bike || !seat.rider) return;
    if (raceview::gameMode() == runstate::kIdle && seat.startGame) ++playFrames_;
    lastZ_ = bike->transform().position().z;
    if (seat.down() && !crashSeen_) ++knockedDown_;
    crashSeen_ = seat.down();
    deathSeen_ = deathSeen_ || seat.isdead;
    if (seat.rider->lapcompleted && place_ == 0)
        if (const auto* c = bike->getComponent<Common>()) place_ = c->position;
    // The heavy rivals share one count: its growth is seen by every rival but landed once.
    const bool sharedCount = raceview::heavy();
    // When the shared count goes from 1 to 2, the first rival reached adds one blow and the others
    // only store 2 for the next frame.
    bool grewSeen = false;
    for (auto& [key, r] : rivals_) {
        if (!r.object) continue;
        const std::optional<bool> down = raceview::rivalDown(*r.object);
        if (!down) continue;
        const int count = raceview::rivalHits(*r.object);
        // A count that grew is blows landed; the knock-down resets it as the rival goes down.
        if (count > r.count && !(sharedCount && grewSeen)) {
            blows_ += count - r.count;
            grewSeen = true;
        }
        // The blow that fells a rival is hidden by the reset, so it is added here: counts of 1, 2,
        // then 0 with the rival down make three blows and one knock-down.
        if (*down && !r.crashed) {
            ++knockDowns_;
            ++blows_;
        }
        r.count = count;
        r.crashed = *down;
    }
}

// Score and cash are read now, not at the last sample, so call this before another race changes
// them.
RunRecord RaceTally::finish(int run, const std::string& end, long frames, double wallSeconds) const {
    RunRecord r;
    r.run = run;
    r.scene = scene_;
    r.mode = "race";
    r.round = round_;
    r.place = place_;
    r.end = end;
    r.seconds = secondsPlayed();
    r.score = race::seat().score - scoreAtStart_;
    r.distance = static_cast<int>(std::lround(std::max(0.0f, lastZ_ - startZ_)));
    r.cashGained = store().getInt(keys::kCash) - cashAtStart_;
    r.blowsLanded = blows_;
    r.knockDownsGiven = knockDowns_;
    r.knockDownsTaken = knockedDown_;
    r.deathsByCrash = deathSeen_ ? 1 : 0;
    // Knocked down, the rider sits out its clip while the field rides away: a round lost
    // after that was lost to the rivals' blows.
    r.deathsByHits = end == "lost" && knockedDown_ > 0 ? 1 : 0;
    r.frames = frames;
    r.simFps = wallSeconds > 0 ? static_cast<double>(frames) / wallSeconds : 0;
    return r;
}

}  // namespace kr::app::bot
