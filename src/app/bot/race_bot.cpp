#include "app/bot/race_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/bot/race_view.h"
#include "displays/handleArrow.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_result_panels.h"
#include "state/control_names.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "state/store_keys.h"
#include "world/turn.h"

namespace kr::app::bot {

namespace {

constexpr int kTapFrames = 3;        // a finger on a blow or stunt button
constexpr int kBrakeFrames = 6;      // a short dab: the rider drops back half a length
constexpr float kHuntRange = 40.0f;  // rivals nearer than this along the road are ridden up to
constexpr float kWreckWidth = 1.6f;
constexpr float kBusyWithin = 6.0f;  // a rival this near along the road has the rider's eyes
constexpr float kSteerGain = 0.35f;  // tilt per metre off the line
constexpr float kMaxTilt = 0.6f;
constexpr int kBlowEvery = 100;  // frames: a blow's clip (1.6 s) before its latch opens

// The light desert race does not steer; the city race and both heavy races do.
bool steers() { return raceview::heavy() || scenes::activeIs(scenes::kSceneNewEnv); }
// Where the rider may be steered to: the light bike's steering edges, or the heavy race's
// lanes (its steering has no edge of its own).
float leftEdge() { return raceview::heavy() ? scenes::race::kLanes[0] - 0.8f : turn::kRaceLeft; }
float rightEdge() { return raceview::heavy() ? scenes::race::kLanes[4] + 0.8f : turn::kRaceRight; }

}  // namespace

RaceBot::RaceBot(Engine& engine, uint64_t seed, RaceBotStyle style)
    : engine_(engine), random_(seed ^ 0x51ed270b2f4a9c35ull), style_(style) {}

bool RaceBot::riding() {
    const race::Seat s = race::seat();
    return handleArrow::start && s.startGame && !s.isdead && gameMode() == runstate::kIdle;
}

const std::string& RaceBot::gameMode() { return raceview::gameMode(); }

void RaceBot::press(const std::string& control) {
    input(engine_).pressControl(control);
    if (script_ && !input(engine_).keysFor(control).empty()) script_->press(frame_, control);
}

void RaceBot::release(const std::string& control) {
    input(engine_).releaseControl(control);
    if (script_ && !input(engine_).keysFor(control).empty()) script_->release(frame_, control);
}

void RaceBot::setTilt(float x) {
    if (x == tilt_) return;
    tilt_ = x;
    input(engine_).setAcceleration({x, 0, 0});
    if (script_) script_->tilt(frame_, x);
}

void RaceBot::tap(const std::string& control, int holdFrames) {
    if (!input(engine_).controlRect(control)) return;
    press(control);
    taps_.push_back({control, frame_ + holdFrames});
}

void RaceBot::releaseTaps() {
    for (auto it = taps_.begin(); it != taps_.end();) {
        if (it->releaseAt > frame_) {
            ++it;
            continue;
        }
        release(it->control);
        it = taps_.erase(it);
    }
}

void RaceBot::letGo() {
    for (const Tap& t : taps_) release(t.control);
    taps_.clear();
    if (boosting_) release(scenes::kBoostButton);
    boosting_ = false;
    setTilt(0);
}

void RaceBot::steer(float targetX, float x) {
    if (!steers()) return;
    targetX = std::clamp(targetX, leftEdge() + 0.1f, rightEdge() - 0.1f);
    // In steps of a tenth, as a thumb tilts: a recorded race then changes tilt seldom.
    const float tilt = std::round(std::clamp((targetX - x) * kSteerGain, -kMaxTilt, kMaxTilt) * 10.0f) / 10.0f;
    setTilt(std::fabs(targetX - x) < 0.15f ? 0.0f : tilt);
}

void RaceBot::act() {
    ++frame_;
    releaseTaps();
    const std::string& mode = gameMode();
    std::string card;
    if (mode == runstate::kGameOver)
        card = scenes::kRaceRetryButton;
    else if (mode == runstate::kLevelComplete)
        card = store().getInt(keys::kKnockOutLevel) >= 5 ? scenes::kRaceFinalReplayButton : scenes::kRaceNextButton;
    else if (mode == runstate::kPause)
        card = restart_ ? scenes::kRaceRestartButton : scenes::kRaceResumeButton;
    if (!card.empty()) {
        letGo();
        cardFrame(card);
        return;
    }
    cardSeen_.clear();
    if (riding())
        rideFrame();
    else
        letGo();
}

void RaceBot::cardFrame(const std::string& button) {
    if (button != cardSeen_) {
        cardSeen_ = button;
        cardSeenAt_ = frame_;
        cardDelay_ = random_.range(style_.reactionMin, style_.reactionMax + 1);
    }
    if (frame_ - cardSeenAt_ < cardDelay_ || !input(engine_).controlRect(button)) return;
    const bool answers = button != scenes::kRaceResumeButton;
    if (answers && !restart_) return;  // the session is over: the card stays up
    cardSeen_.clear();
    tap(button, kTapFrames);
    if (answers) {
        restart_ = false;
        ++counts_.restarts;
        wreckSeen_.clear();  // the next race lays its wrecks afresh
    }
}

// A recorded race checks each knock-down where the bot saw it.
void RaceBot::noteKnockDowns() {
    for (GameObject* r : findAllWithTag(tags::kOpponent)) {
        const std::optional<bool> down = raceview::rivalDown(*r);
        if (!down) continue;
        auto seen = std::find(downSeen_.begin(), downSeen_.end(), r->name());
        if (*down && seen == downSeen_.end()) {
            downSeen_.push_back(r->name());
            script_->check(frame_, "{\"until\": {\"value\": {\"object:" + r->name() + "/" + raceview::rivalClass() +
                                       ".crashed\": true}}, \"max_frames\": 1}");
        } else if (!*down && seen != downSeen_.end()) {
            downSeen_.erase(seen);
        }
    }
}

void RaceBot::rideFrame() {
    GameObject* bike = raceview::bike(engine_);
    const race::Seat seat = race::seat(bike);
    if (!bike || !seat.rider || seat.down() || seat.finishing()) {
        letGo();
        return;
    }
    const Vec3 at = bike->transform().position();
    if (script_) noteKnockDowns();

    // ---- the rival to hunt: the nearest one up, ahead rather than behind ----
    GameObject* prey = nullptr;
    float best = std::numeric_limits<float>::max();
    auto up = [](const GameObject& r) { return raceview::rivalDown(r) == std::optional<bool>(false); };
    for (GameObject* r : findAllWithTag(tags::kOpponent)) {
        if (!up(*r)) continue;
        const float dz = r->transform().position().z - at.z;
        if (dz < -6.0f || dz > kHuntRange) continue;
        const float cost = std::fabs(dz - 1.2f) + 0.5f * std::fabs(r->transform().position().x - at.x);
        if (cost < best) {
            best = cost;
            prey = r;
        }
    }

    const bool busy = prey && std::fabs(prey->transform().position().z - at.z) < kBusyWithin;

    // ---- steering: around a wreck ahead, else beside the prey ----
    float wreckX = 0;
    bool wreck = false;
    float nearest = style_.wreckLook;
    World& world = engine_.world();
    for (int n = 0;; ++n) {
        GameObject* w = world.find("wreck" + std::to_string(n));
        if (!w) break;
        const Vec3 p = w->transform().position();
        if (p.z - at.z < -2.0f || p.z - at.z > nearest) continue;
        if (std::fabs(p.x - at.x) > kWreckWidth + 0.8f) continue;
        // Looked for once, when it first comes near the rider's line: now and then a
        // rider busy with a rival close by misses one.
        if (!wreckSeen_.count(n))
            wreckSeen_[n] = random_.value() < (busy ? style_.wreckSeenWhileFighting : style_.wreckSeen);
        if (!wreckSeen_[n]) continue;
        nearest = p.z - at.z;
        wreckX = p.x;
        wreck = true;
    }
    if (wreck) {
        const float left = wreckX - kWreckWidth - 0.4f, right = wreckX + kWreckWidth + 0.4f;
        const bool leftOk = left > leftEdge() + 0.1f;
        steer(leftOk && (std::fabs(left - at.x) < std::fabs(right - at.x) || right > rightEdge() - 0.1f) ? left : right,
              at.x);
    } else if (prey) {
        const float px = prey->transform().position().x;
        float side = at.x < px ? -1.0f : 1.0f;
        if (px + side * style_.laneOffset < leftEdge() || px + side * style_.laneOffset > rightEdge()) side = -side;
        steer(px + side * style_.laneOffset, at.x);
    } else {
        steer(at.x, at.x);
    }

    // ---- blows: a rival half a length ahead within the probes' reach ----
    Input& in = input(engine_);
    bool inReach = false, beside = false;
    for (GameObject* r : findAllWithTag(tags::kOpponent)) {
        if (!up(*r)) continue;
        const Vec3 p = r->transform().position();
        const float dz = p.z - at.z, dx = std::fabs(p.x - at.x);
        if (dx > style_.reachSide) continue;
        if (dz >= style_.reachAheadMin && dz <= style_.reachAheadMax) inReach = true;
        if (dz > -1.1f && dz < style_.reachAheadMin) beside = true;
    }
    if (inReach) {
        if (frame_ >= nextPunch_) {
            tap(scenes::kPunchButton, kTapFrames);
            ++counts_.strikes;
            nextPunch_ = frame_ + kBlowEvery + random_.range(0, 12);
        }
        if (frame_ >= nextKick_ && frame_ + 20 < nextPunch_) {
            tap(scenes::kKickButton, kTapFrames);
            ++counts_.strikes;
            nextKick_ = frame_ + kBlowEvery + random_.range(0, 12);
        }
    } else if (beside && frame_ >= nextBrake_) {
        // Level with a rival its own rays see the rider and it strikes: drop back a little.
        tap(scenes::kBrakeButton, kBrakeFrames);
        nextBrake_ = frame_ + 45;
    }

    // ---- boost after a rival getting away, stunts when nobody is near ----
    const bool alone = !prey || std::fabs(prey->transform().position().z - at.z) > 15.0f;
    // The meter fills only while the button is left alone (held on an empty meter it never
    // would), so charges are saved for a rival pulling away ahead, or spent when it is full.
    const int charges = in.controlRect(scenes::kBoostButton) ? raceview::boostCharges(*bike) : 0;
    const float preyAhead = prey ? prey->transform().position().z - at.z : 0.0f;
    const bool boostUp = charges > 0 && ((preyAhead > 3.0f && !inReach) || (!prey && charges >= 10));
    if (boostUp && !boosting_) {
        press(scenes::kBoostButton);
        boosting_ = true;
    } else if (!boostUp && boosting_) {
        release(scenes::kBoostButton);
        boosting_ = false;
    }
    if (alone && !boosting_ && frame_ >= nextStunt_ && random_.value() < 0.02f) {
        tap(scenes::kStuntButton, kTapFrames);
        ++counts_.stunts;
        nextStunt_ = frame_ + random_.range(240, 480);
    }
}

}  // namespace kr::app::bot
