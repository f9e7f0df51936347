#include "app/bot/bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "displays/MissionSet.h"
#include "displays/handleArrow.h"
#include "endless/endless_rider_core.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/ads/rewarded_video_overlay.h"
#include "platform/input/input.h"
#include "race/boostercollision.h"
#include "race/pickupcollision.h"
#include "race/race_seat.h"
#include "scenes/prefabs/endless_panels.h"
#include "scenes/prefabs/replay_row.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "world/turn.h"

namespace kr::app::bot {

namespace {

// The result panels' buttons (their control names are the buttons' names).
constexpr const char* kOverRestart = "OverRestartButton";
constexpr const char* kPauseRestart = "RestartButton";
constexpr const char* kPauseResume = "ResumeButton";
constexpr const char* kCompleteRestart = "CompleteRestartButton";
constexpr const char* kSkipPanel = "skipPanel";
constexpr const char* kOverPanel = "OverPanel";
constexpr const char* kCompletePanel = "CompletePanel";

constexpr int kTapFrames = 2;          // a finger stays on a button this long
constexpr int kPauseFinger = 7;        // the finger that touches the HUD's pause button
constexpr float kSteerSlack = 0.25f;   // close enough sideways: hands off the buttons
constexpr float kCarWidth = 1.7f;      // sideways distance at which a car is in the way
constexpr float kCarClearance = 2.3f;  // where the rider passes a car
constexpr float kLookAhead = 48.0f;    // how far down the road the rider watches for cars
constexpr float kChaseRange = 30.0f;   // a rival nearer than this along the road is chased
constexpr float kEdgeMargin = 0.05f;   // stays this far inside the road's edges
constexpr float kGunNear = 20.0f, kGunFar = 50.0f;
constexpr float kPickupWatch = 120.0f;     // a pickup nearer than this along the road is ridden for
constexpr float kBoostPace = 2.4f / 0.9f;  // a boost's pace over the plain one (playerTranslate)
constexpr float kLineGroupDepth = 15.0f;   // cars this close behind the nearest are passed together
constexpr float kPlainPace = 0.9f;         // metres a frame along the road
constexpr float kSteerPace = 0.15f;        // metres a frame sideways on the buttons, with a margin for the lean
constexpr float kHeavyTilt = 0.8f;         // the heavy bike's sideways pace, about the light bike's on its buttons

}  // namespace

GameObject* riderObject(Engine& engine) {
    const bool heavy = endless::sceneFamily() == endless::Family::Heavy || race::sceneFamily() == race::Family::Heavy;
    return engine.world().find(heavy ? names::kPlayer : names::kPlayerBike);
}

BotStyle missionStyle(BotStyle style, int mission) {
    if (mission < 1 || mission > MissionSet::kMissions) return style;  // no badges up: ridden as it comes
    const auto targets = MissionSet::targetsFor(mission);
    if (targets[MissionSet::kCarHits] > 0) {
        style.gunChance = 1.0f;
        // A wreck slows time to half until the gun view lets go, so the steering is away
        // for three seconds of riding: the line must be clear as far as they carry the bike.
        style.gunWatch = 170.0f;
        // The gun view holds the steering for a moment and a half; the next car is taken
        // as soon as the rider has its hands back and its line is clear.
        style.gunPauseMin = 110;
        style.gunPauseMax = 170;
    }
    // Twelve blows end a life and every third knocks the rider down: a mission is ridden
    // for long, so the rider mends whenever a cross would take blows off the count.
    style.seekHealth = true;
    // Every car is watched, and one just off the line is given the width a pass needs, so
    // a weaving car is never steered into.
    style.dodgeChance = 1.0f;
    style.carBand = kCarClearance;
    style.planLine = true;
    // A rider mid-blow takes no counted hit: the next blow comes as the last one ends, at
    // any rival within the reach of the rivals' own sideways look.
    style.strikePauseMin = 61;
    style.strikePauseMax = 64;
    style.guarded = true;
    style.leanToTheEdge = true;
    style.strikeReach = 2.8f;
    style.strikeAlong = 2.0f;
    style.seekBoosts = targets[MissionSet::kBoosts] > 0;
    style.watchFarOnBoost = true;
    style.shunUnwantedBoosts = true;
    if (targets[MissionSet::kStunts] > 0) {
        style.stuntPauseMin = 90;
        style.stuntPauseMax = 200;
    }
    return style;
}

float clearestLine(const std::vector<CarAhead>& cars, float x, float lo, float hi, float band, float sidewaysPerMetre) {
    // Only the nearest cars set the line: the ones further on are steered for once these
    // are passed, when there is road enough left to reach them.
    float nearest = std::numeric_limits<float>::max();
    for (const CarAhead& c : cars) nearest = std::min(nearest, std::max(c.dz, 0.0f));
    // Where the rider is when it draws level with each car, steering straight for `line`.
    auto margin = [&](float line) {
        float m = std::numeric_limits<float>::max();
        for (const CarAhead& c : cars) {
            if (c.dz > nearest + kLineGroupDepth) continue;
            const float reach = sidewaysPerMetre * std::max(c.dz, 0.0f);
            const float at = x + std::clamp(line - x, -reach, reach);
            m = std::min(m, std::fabs(c.x - at));
        }
        return m;
    };
    constexpr float kStep = 0.1f;
    float best = std::clamp(x, lo, hi), bestMargin = margin(best);
    bool bestOk = bestMargin >= band;
    for (float line = lo; line <= hi + kStep / 2; line += kStep) {
        const float m = margin(line);
        const bool ok = m >= band;
        const bool nearer = std::fabs(line - x) < std::fabs(best - x);
        if ((ok && (!bestOk || nearer)) || (!ok && !bestOk && m > bestMargin)) {
            best = line;
            bestMargin = m;
            bestOk = ok;
        }
    }
    return best;
}

Bot::Bot(Engine& engine, uint64_t seed, BotStyle style)
    : engine_(engine), random_(seed ^ 0x9e3779b97f4a7c15ull), style_(style), riding_(style) {}

bool Bot::missionBadgeFull(int objective) const {
    const MissionSet* m = engine_.world().findObjectOfType<MissionSet>();
    if (!m) return false;
    const float target = MissionSet::targetsFor(m->mission)[static_cast<size_t>(objective)];
    return target > 0 && m->reading()[static_cast<size_t>(objective)] >= target;
}

int Bot::hitsTaken() const {
    const endless::Seat seat = endless::seat(endless::sceneFamily(), riderObject(engine_));
    return seat.rider ? seat.rider->attackCount : -1;
}

std::optional<float> Bot::pickupAhead(const Seen& s) const {
    const int hits = hitsTaken();
    const bool hurt = riding_.seekHealth && hits > 0 && endless::countAfterPickup(hits) < hits;
    std::optional<float> best;
    float bestDz = kPickupWatch;
    auto consider = [&](const GameObject& p) {
        const Vec3 at = p.transform().position();
        const float dz = at.z - s.rider.z;
        if (dz > 0 && dz < bestDz) {
            bestDz = dz;
            best = at.x;
        }
    };
    if (hurt)
        for (pickupcollision* p : engine_.world().findObjectsOfType<pickupcollision>()) consider(p->gameObject());
    if (riding_.seekBoosts && !missionBadgeFull(MissionSet::kBoosts))
        for (boostercollision* p : engine_.world().findObjectsOfType<boostercollision>()) consider(p->gameObject());
    return best;
}

void Bot::readMission() {
    const MissionSet* m = engine_.world().findObjectOfType<MissionSet>();
    const int mission = m ? m->mission : 0;
    if (mission == missionSeen_) return;
    missionSeen_ = mission;
    riding_ = missionStyle(style_, mission);
}

Bot::~Bot() = default;

bool Bot::visible(const std::string& control) const { return input(engine_).controlRect(control) != nullptr; }

bool Bot::tap(const std::string& control) {
    // The heavy rider's controls show only while they can act.
    if (heavy_ && !visible(control)) return false;
    input(engine_).pressControl(control);
    taps_.push_back({control, 0, frame_ + kTapFrames});
    return true;
}

void Bot::touchAt(float guiX, float guiY) {
    Input& in = input(engine_);
    in.pressFinger(kPauseFinger, {guiX, static_cast<float>(engine_.screen().height()) - guiY});
    taps_.push_back({"", kPauseFinger, frame_ + kTapFrames});
}

void Bot::releaseTaps() {
    Input& in = input(engine_);
    for (auto it = taps_.begin(); it != taps_.end();) {
        if (it->releaseAt > frame_) {
            ++it;
            continue;
        }
        if (it->control.empty())
            in.releaseFinger(it->finger);
        else
            in.releaseControl(it->control);
        it = taps_.erase(it);
    }
}

void Bot::restartAfterResult() {
    const std::string& mode = endlessmodeGraphics::gameMode;
    if (mode == runstate::kGameOver || mode == runstate::kLevelComplete) restart_ = true;
}

void Bot::letGo() {
    hold(0);
    Input& in = input(engine_);
    for (const Tap& t : taps_) {
        if (t.control.empty())
            in.releaseFinger(t.finger);
        else
            in.releaseControl(t.control);
    }
    taps_.clear();
}

void Bot::hold(int direction) {
    if (direction == held_) return;
    Input& in = input(engine_);
    if (heavy_) {
        // The heavy bike steers by tilt alone: the phone tipped toward the side to go.
        held_ = direction;
        in.setAcceleration({kHeavyTilt * static_cast<float>(direction), 0, 0});
        return;
    }
    if (held_ < 0) in.releaseControl(scenes::kMoveLeftButton);
    if (held_ > 0) in.releaseControl(scenes::kMoveRightButton);
    held_ = direction;
    if (held_ < 0) in.pressControl(scenes::kMoveLeftButton);
    if (held_ > 0) in.pressControl(scenes::kMoveRightButton);
}

// The right button carries the bike toward world +x, the left toward -x.
void Bot::steerTo(float targetX, float x) {
    // Beyond an edge (a rival waiting in its starting lane off the road): leaned all the
    // way over, where the steering stops, not a hand's breadth short of the edge.
    if (riding_.leanToTheEdge && (targetX < turn::kEndlessLeft || targetX > turn::kEndlessRight)) {
        hold(targetX < turn::kEndlessLeft ? -1 : 1);
        return;
    }
    targetX = std::clamp(targetX, turn::kEndlessLeft + kEdgeMargin, turn::kEndlessRight - kEdgeMargin);
    if (std::fabs(targetX - x) <= kSteerSlack)
        hold(0);
    else
        hold(targetX > x ? 1 : -1);
}

bool Bot::reactNow() { return panelSeenAt_ >= 0 && frame_ - panelSeenAt_ >= panelDelay_; }

void Bot::act() {
    ++frame_;
    releaseTaps();

    Seen s;
    const std::string& mode = endlessmodeGraphics::gameMode;
    const endless::Family family = endless::sceneFamily();
    heavy_ = family == endless::Family::Heavy;
    GameObject* bike = riderObject(engine_);
    const endless::Seat seat = endless::seat(family, bike);
    if (bike) s.rider = bike->transform().position();
    s.riding =
        seat.rider && handleArrow::start && seat.riding() && !seat.rider->lapcompleted && mode == runstate::kIdle;
    // The heavy rider's skip is its own button, offered while it lies on the road.
    const bool heavySkip = heavy_ && seat.rider && seat.rider->crash && visible(scenes::kSkipButton);

    // Which panel (if any) asks for an answer; a person takes a moment to read it.
    std::string panel;
    if (mode == runstate::kGameOver)
        panel = kOverRestart;
    else if (mode == runstate::kLevelComplete)
        panel = kCompleteRestart;
    else if (mode == runstate::kPause)
        panel = restart_ ? kPauseRestart : kPauseResume;
    else if (engine_.world().find(kSkipPanel) && !engine_.world().findObjectOfType<RewardedVideoOverlay>())
        panel = scenes::kSkipButton;
    else if (heavySkip)
        panel = scenes::kSkipButton;
    else if (restart_ && s.riding)
        panel = "pause";
    if (panel != panelSeen_) {
        panelSeen_ = panel;
        panelSeenAt_ = panel.empty() ? -1 : frame_;
        panelDelay_ = random_.range(style_.reactionMin, style_.reactionMax + 1);
    }
    if (!panel.empty()) {
        panelFrame();
        if (panel != "pause") {
            hold(0);
            return;
        }
    }
    if (s.riding) {
        readMission();
        rideFrame(s);
    } else {
        hold(0);
    }
}

void Bot::panelFrame() {
    if (!reactNow()) return;
    const std::string which = panelSeen_;
    // Answered: should the panel stay up (a tap that missed), it is read again.
    panelSeen_.clear();
    panelSeenAt_ = -1;
    if (which == "pause") {
        GameObject* g = engine_.world().find(names::kGraphics);
        const endlessmodeGraphics* hud = g ? g->getComponent<endlessmodeGraphics>() : nullptr;
        if (hud)
            touchAt(hud->pausePosBtn.x + hud->pausePosBtn.width / 2, hud->pausePosBtn.y + hud->pausePosBtn.height / 2);
        return;
    }
    if (!visible(which)) return;
    const bool result = which == kOverRestart || which == kCompleteRestart;
    const bool restarts = result || which == kPauseRestart;
    if (result && style_.watchReplays && !watchedThisPanel_) {
        // The film plays (headless: through at once) and the panel is read again after it.
        const std::string watch =
            std::string(which == kOverRestart ? kOverPanel : kCompletePanel) + scenes::kWatchReplaySuffix;
        if (visible(watch)) {
            tap(watch);
            watchedThisPanel_ = true;
            ++counts_.replaysWatched;
            return;
        }
    }
    if (restarts && !restart_) return;  // the session is over: the panel stays up
    tap(which);
    if (restarts) {
        restart_ = false;
        watchedThisPanel_ = false;
        ++counts_.restarts;
    }
    if (which == scenes::kSkipButton) ++counts_.skipsTaken;
}

void Bot::rideFrame(const Seen& s) {
    const float x = s.rider.x, z = s.rider.z;
    const endless::Seat seat = endless::seat(endless::sceneFamily(), riderObject(engine_));
    const bool boosting = seat.rider && seat.rider->boostbool;
    const float lookAhead = kLookAhead * (boosting && riding_.watchFarOnBoost ? kBoostPace : 1.0f);
    if (frame_ % 300 == 0) std::erase_if(plans_, [](const auto& kv) { return !kv.second.car; });

    // ---- cars: steer around the nearest one in the way, now and then shoot one ahead ----
    float threatX = 0, threatDz = std::numeric_limits<float>::max();
    bool threat = false, clearAhead = true;
    // The gun fires at the nearest car ahead, so that is the only one worth a shot; the
    // shot is taken when no other car is in the rider's line, as the gun's view takes the
    // steering away for a moment.
    GameObject* nearest = nullptr;
    float nearestD = std::numeric_limits<float>::max();
    int inLine = 0;
    std::vector<CarAhead> inTheWay;  // every car and unwanted canister to be passed soon
    // A mission's car-hit badge full: the cars left are passed, which another badge may count.
    const bool carsWanted = !missionBadgeFull(MissionSet::kCarHits);
    for (GameObject* car : findAllWithTag(tags::kHurdle)) {
        Vec3 p = car->transform().position();
        float dz = p.z - z, dx = p.x - x;
        if (dz < -3.0f || dz > std::max(riding_.gunWatch, lookAhead)) continue;
        auto [it, fresh] = plans_.try_emplace(car->handleId().key());
        if (fresh) {
            it->second.car = car;
            it->second.dodge = random_.value() < riding_.dodgeChance;
            it->second.shoot = random_.value() < riding_.gunChance;
        }
        if (dz < lookAhead) clearAhead = false;
        if (std::fabs(dx) < kCarWidth + 0.5f) ++inLine;
        if (dz > 0 && dx * dx + dz * dz < nearestD) {
            nearestD = dx * dx + dz * dz;
            nearest = car;
        }
        if (dz < lookAhead && it->second.dodge) inTheWay.push_back({p.x, dz});
        if (dz < lookAhead && std::fabs(dx) < riding_.carBand && it->second.dodge && dz < threatDz) {
            threat = true;
            threatDz = dz;
            threatX = p.x;
        }
    }
    // A boost carries the rider away from the rivals beside it for seconds: on a mission,
    // a canister it does not need is passed like a car.
    if (riding_.shunUnwantedBoosts && !(riding_.seekBoosts && !missionBadgeFull(MissionSet::kBoosts))) {
        for (boostercollision* b : engine_.world().findObjectsOfType<boostercollision>()) {
            const Vec3 p = b->transform().position();
            const float dz = p.z - z;
            if (dz > 0 && dz < lookAhead) inTheWay.push_back({p.x, dz});
            if (dz > 0 && dz < lookAhead && std::fabs(p.x - x) < riding_.carBand && dz < threatDz) {
                threat = true;
                threatDz = dz;
                threatX = p.x;
            }
        }
    }
    GameObject* shootAt = nullptr;
    if (nearest) {
        const Vec3 p = nearest->transform().position();
        const float dz = p.z - z, dx = p.x - x;
        const bool inRange = dz > kGunNear && dz < kGunFar && std::fabs(dx) < 4.0f;
        const bool othersInLine = inLine > (std::fabs(dx) < kCarWidth + 0.5f ? 1 : 0);
        if (inRange && !othersInLine && plans_[nearest->handleId().key()].shoot) shootAt = nearest;
    }
    if (shootAt && carsWanted && frame_ >= nextGun_) {
        if (tap(scenes::kGunButton)) ++counts_.shots;
        nextGun_ = frame_ + riding_.gunPauseMin + random_.range(0, riding_.gunPauseMax - riding_.gunPauseMin);
        plans_[shootAt->handleId().key()].shoot = false;
    }

    // ---- rivals: keep to the one chosen while it rides near, else pick the nearest ----
    GameObject* rival = rival_.get();
    if (rival && (!rival->activeInHierarchy() || std::fabs(rival->transform().position().z - z) > kChaseRange))
        rival = nullptr;
    if (!rival) {
        float best = kChaseRange;
        for (GameObject* r : findAllWithTag(tags::kOpponent)) {
            Vec3 p = r->transform().position();
            float cost = std::fabs(p.z - z) + std::fabs(p.x - x);
            if (std::fabs(p.z - z) < kChaseRange && cost < best) {
                best = cost;
                rival = r;
            }
        }
        rival_ = rival;
    }
    const float rivalDz = rival ? std::fabs(rival->transform().position().z - z) : kChaseRange;
    bool alongside =
        rival && std::fabs(rival->transform().position().x - x) < riding_.strikeReach && rivalDz < riding_.strikeAlong;
    // A rider mid-blow takes no counted hit, so a guarded rider swings at whichever rival
    // could reach it.
    if (riding_.guarded)
        for (GameObject* r : findAllWithTag(tags::kOpponent)) {
            const Vec3 p = r->transform().position();
            if (std::fabs(p.x - x) < riding_.strikeReach && std::fabs(p.z - z) < riding_.strikeAlong) alongside = true;
        }

    const float lo = turn::kEndlessLeft + kEdgeMargin, hi = turn::kEndlessRight - kEdgeMargin;
    if (threat && riding_.planLine) {
        // Around all of them at once: the nearest line clear of every car, not only the first.
        const float pace = boosting ? kBoostPace * kPlainPace : kPlainPace;
        const float target = clearestLine(inTheWay, x, lo, hi, riding_.carBand, kSteerPace / pace);
        if (held_ == 0 && std::fabs(target - x) > kSteerSlack) ++counts_.dodges;
        steerTo(target, x);
    } else if (threat) {
        float left = threatX - kCarClearance, right = threatX + kCarClearance;
        bool leftOk = left >= lo, rightOk = right <= hi;
        float target = (leftOk && (!rightOk || std::fabs(left - x) <= std::fabs(right - x))) ? left : right;
        if (!leftOk && !rightOk) target = threatX < (lo + hi) / 2 ? hi : lo;
        if (held_ == 0 && std::fabs(target - x) > kSteerSlack) ++counts_.dodges;
        steerTo(target, x);
    } else if (const std::optional<float> pickup = pickupAhead(s)) {
        steerTo(*pickup, x);
    } else if (rival) {
        Vec3 r = rival->transform().position();
        // Up alongside: a bike's width off its line, on the rider's side (the steering
        // stops at the road's edge, where a rival riding beyond it is still in reach).
        float side = x < r.x ? -1.0f : 1.0f;
        steerTo(r.x + side * 1.2f, x);
    } else {
        hold(0);
    }

    if (alongside && frame_ >= nextStrike_) {
        if (tap(random_.value() < 0.6f ? scenes::kPunchButton : scenes::kKickButton)) ++counts_.strikes;
        nextStrike_ =
            frame_ + riding_.strikePauseMin + random_.range(0, riding_.strikePauseMax - riding_.strikePauseMin);
    } else if (!alongside && clearAhead && held_ == 0 && frame_ >= nextStunt_) {
        if (tap(scenes::kStuntButton)) ++counts_.stunts;
        nextStunt_ = frame_ + random_.range(riding_.stuntPauseMin, riding_.stuntPauseMax);
    }
}

}  // namespace kr::app::bot
