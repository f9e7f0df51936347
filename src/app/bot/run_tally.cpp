#include "app/bot/run_tally.h"

#include <algorithm>
#include <cmath>

#include "displays/handleArrow.h"
#include "endless/Opponentendless.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "platform/store/progress_store.h"
#include "state/object_names.h"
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
    // A counted blow sets the rival wobbling; it cannot be shaken again until it steadies.
    for (Opponentendless* o : engine_.world().findObjectsOfType<Opponentendless>()) {
        auto [it, fresh] = rivals_.try_emplace(o->gameObject().handleId().key());
        if (fresh) it->second.object = &o->gameObject();
        if (o->unstability && !it->second.shaken) ++blows_;
        it->second.shaken = o->unstability;
    }
    if (samples_ % 600 == 0) std::erase_if(rivals_, [](const auto& kv) { return !kv.second.object; });
    if (endlessmodeControl::isdead && !deathSeen_) {
        deathSeen_ = true;
        GameObject* bike = engine_.world().find(names::kPlayerBike);
        const endlessmodeControl* c = bike ? bike->getComponent<endlessmodeControl>() : nullptr;
        // A hurdle crash throws the rider off as a rag doll; twelve blows take it down on the bike.
        if (c && c->isragdollOn) ++deathsByCrash_;
        else ++deathsByHits_;
    }
}

RunRecord RunTally::finish(int run, const std::string& end, long frames, double wallSeconds) const {
    RunRecord r;
    r.run = run;
    r.scene = scene_;
    if (scene_ == scenes::kKnockout) r.mode = "knockout";
    else r.mode = store().getInt(keys::kLevels) == 1 ? "time" : "endless";
    r.end = end;
    r.seconds = secondsPlayed();
    r.score = endlessmodeControl::score;
    r.distance = static_cast<int>(std::lround(std::max(0.0f, endlessmodeControl::distance)));
    r.cashGained = store().getInt(keys::kCash) - cashAtStart_;
    r.blowsLanded = blows_;
    r.knockDownsGiven = endlessmodeControl::crashCount;
    r.knockDownsTaken = endlessmodeControl::counter;
    r.deathsByHits = deathsByHits_;
    r.deathsByCrash = deathsByCrash_;
    r.checkpoints = trackEndless::checkPoints;
    r.frames = frames;
    r.simFps = wallSeconds > 0 ? static_cast<double>(frames) / wallSeconds : 0;
    return r;
}

}  // namespace kr::app::bot
