/*
 * Watches an endless run frame by frame and fills in its RunRecord. begin() clears the counters,
 * sample() gathers play time, blows and the cause of death, and finish() joins these with totals
 * the game keeps itself, such as score and stunts. Only cash is measured from a starting value;
 * the other game totals are taken as they stand, so finish() has to run before the game resets
 * them.
 */
#include "app/bot/run_tally.h"

#include "app/bot/bot.h"

#include <algorithm>
#include <cmath>

#include "displays/handleArrow.h"
#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "endless/endlessAttack.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "platform/store/progress_store.h"
#include "race/attackedByOthers.h"
#include "state/object_names.h"
#include "state/run_kinds.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr::app::bot {

void RunTally::begin(const std::string& scene) {
    scene_ = scene;
    cashAtStart_ = store().getInt(keys::kCash);
    playFrames_ = 0;
    blows_ = 0;
    deathSeen_ = false;
    deathsByHits_ = deathsByCrash_ = 0;
    rivals_.clear();
    samples_ = 0;
}

void RunTally::sample() {
    ++samples_;
    if (handleArrow::start && endlessmodeGraphics::gameMode == runstate::kIdle) ++playFrames_;
    // Each rival's hit receiver counts the blows that shook it; the third knocks it down
    // and starts the count again.
    auto watch = [&](GameObject& rider, int count, bool crashed) {
        // A rival joins the map when first met, with a count of 0, so blows it already carries are
        // added at that moment.
        auto [it, fresh] = rivals_.try_emplace(rider.handleId().key());
        Rival& r = it->second;
        if (fresh) r.object = &rider;
        if (count > r.count) blows_ += count - r.count;
        // The knock-down restarts the count and so hides its own blow: counts of 1, 2, then 0 with
        // crashed set add one blow each, three in all.
        if (crashed && !r.crashed) ++blows_;
        r.count = count;
        r.crashed = crashed;
    };
    const World& w = engine_.world();
    w.forEachOfType<endlessAttack>([&](endlessAttack& h) {
        // A receiver whose object lacks the matching rider component is passed over, as there is
        // no crashed flag to read.
        if (auto* o = h.gameObject().getComponent<Opponentendless>()) watch(h.gameObject(), h.count, o->crashed);
    });
    w.forEachOfType<attackedByOthers>([&](attackedByOthers& h) {
        if (auto* o = h.gameObject().getComponent<controls>()) watch(h.gameObject(), h.count, o->crashed);
    });
    // Every 600 samples, 10 seconds at 60 frames a second, entries whose rider is gone are
    // dropped, so the map does not grow through a long run.
    if (samples_ % 600 == 0) std::erase_if(rivals_, [](const auto& kv) { return !kv.second.object; });
    const endless::Seat seat = endless::seat();
    // isdead can stay set for many frames; deathSeen_ lets only the first of them count and fixes
    // the cause at that moment.
    if (seat.isdead && !deathSeen_) {
        deathSeen_ = true;
        if (diedInACrash())
            ++deathsByCrash_;
        else
            ++deathsByHits_;
    }
}

// A hurdle crash throws the rider off as a rag doll; twelve blows take it down on the bike.
bool RunTally::diedInACrash() const {
    // The heavy bike is judged by blows alone: 11 taken means a crash, 12 means death by hits. A
    // missing rider counts as a crash.
    if (endless::sceneFamily() == endless::Family::Heavy) {
        const endless::Seat seat = endless::seat(endless::Family::Heavy, riderObject(engine_));
        return !seat.rider || seat.rider->attackCount < kBlowsThatKill;
    }
    GameObject* bike = riderObject(engine_);
    const endlessmodeControl* c = bike ? bike->getComponent<endlessmodeControl>() : nullptr;
    // With no bike or controller to ask, the death goes down as one by hits.
    return c && c->isragdollOn;
}

RunRecord RunTally::finish(int run, const std::string& end, long frames, double wallSeconds) const {
    RunRecord r;
    r.run = run;
    r.scene = scene_;
    const endless::Seat seat = endless::seat();
    if (scene_ == scenes::kKnockout || scene_ == scenes::kHeavybikeGameNew)
        r.mode = "knockout";
    else
        r.mode = store().getInt(keys::kLevels) == runkind::kTime ? "time" : "endless";
    r.end = end;
    r.seconds = secondsPlayed();
    r.score = seat.score;
    // Never negative, and rounded to the nearest metre: 12.5 becomes 13.
    r.distance = static_cast<int>(std::lround(std::max(0.0f, seat.distance)));
    r.cashGained = store().getInt(keys::kCash) - cashAtStart_;
    r.blowsLanded = blows_;
    r.knockDownsGiven = seat.crashCount;
    r.knockDownsTaken = seat.counter;
    r.deathsByHits = deathsByHits_;
    r.deathsByCrash = deathsByCrash_;
    r.checkpoints = trackEndless::checkPoints;
    r.stuntsScored = seat.stunts;
    r.carsShot = seat.carHitCount;
    r.frames = frames;
    r.simFps = wallSeconds > 0 ? static_cast<double>(frames) / wallSeconds : 0;
    return r;
}

}  // namespace kr::app::bot
