/*
 * Follows the objectives of one mission during a ride, shows them as badges and records the clear
 * once all are met. awake zeroes the counters and reads the mission number; after that each
 * frameStep copies the live counters in, converts the distance and tests the targets. complete
 * places the gate and writes the mission's store key. The flag `once` links these steps: it is
 * true until completion, then stops further checks and turns on the gate note in onGui. Targets,
 * badge places and badge steps come from constant tables through static functions.
 */
#include "displays/MissionSet.h"

#include <cmath>
#include <cstdio>

#include "displays/hideit.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "frontend/LanguageManager.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/store/progress_store.h"
#include "race/boostercollision.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(MissionSet) {
    KR_FIELDS(gameMode, cash, cashTarget, MAX_HEALTH, MAX_HEALTH1, MAX_HEALTH2, MAX_HEALTH3, MAX_HEALTH4, MAX_HEALTH5,
              MAX_HEALTH6, carhited, crashcount, carCount, stunt, boostCount, attackcount, totalCash, distance, start,
              iscrash, mission, carhitTarget, crashTarget, carOtarget, StuntTartget, BStarget, distTarget, distance1,
              disTtext, once, lapComplete, snowEnterance, player, cashBar, carHitBar, bikeCrashBar, carCrossBar,
              stuntBar, boostBar, distBar, text1, text2, text3, text4, text5, text6, text7, text8, text9, text10,
              labels, mylabel);
}

namespace {

using Steps = std::array<float, MissionSet::kSteps>;
constexpr int kNone = MissionSet::kObjectives;

// Targets per mission: score, car hits, knock-downs, cars passed, stunts, boosts, km.
constexpr float kTargets[MissionSet::kMissions][MissionSet::kObjectives] = {
    {2000, 10, 0, 0, 0, 0, 0},    {4000, 15, 10, 0, 0, 0, 0},    {7000, 20, 15, 10, 0, 0, 0},
    {10000, 30, 25, 15, 5, 0, 0}, {15000, 40, 30, 20, 10, 5, 0}, {20000, 50, 40, 30, 15, 10, 10},
};

// The store key each mission's clear writes: the next mission opens on it.
constexpr const char* kClearKeys[MissionSet::kMissions] = {
    kr::keys::kLevelaClear, kr::keys::kLevelbClear, kr::keys::kLevelcClear,
    kr::keys::kLeveldClear, kr::keys::kLeveleClear, kr::keys::kEndlessunlock,
};

// Badge x positions across the top, as a fraction of W, in Objective order; mission 2's
// knock-downs take the place that cars passed hold from mission 3 on.
constexpr float kBadgeX[MissionSet::kObjectives] = {0, 0.925f, 0.8475f, 0.08f, 0.16f, 0.7725f, 0.24f};
constexpr float kMission2KnockDownX = 0.08f;

// Steps of each badge that the tables give outright.
struct BadgeSteps {
    int mission;
    int objective;
    Steps values;
};
// Each value is a threshold the measure must exceed to light one more image. The last one lies
// below the objective's target, so a met objective shows all ten. Repeated values light images in
// pairs: with 0, 0, 1, 1, 2, 2 and so on, the first stunt lights two and the fifth completes the
// badge.
const BadgeSteps kTable[] = {
    {1, MissionSet::kCash, {100, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1950}},
    {1, MissionSet::kCarHits, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {2, MissionSet::kCash, {400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 3950}},
    {2, MissionSet::kCarHits, {2, 4, 5, 7, 9, 10, 11, 12, 13, 14}},
    {2, MissionSet::kKnockDowns, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {3, MissionSet::kCash, {700, 1500, 2100, 2800, 3500, 4200, 4900, 5600, 6300, 6950}},
    {3, MissionSet::kCarHits, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
    {3, MissionSet::kKnockDowns, {1, 3, 5, 6, 8, 9, 11, 12, 13, 14}},
    {3, MissionSet::kCarsPassed, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {4, MissionSet::kCash, {999, 1999, 2999, 3999, 4999, 5999, 6999, 7999, 8999, 9949}},
    {4, MissionSet::kCarsPassed, {1, 3, 4, 6, 7, 9, 10, 11, 13, 14}},
    {4, MissionSet::kStunts, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
    {5, MissionSet::kCash, {1499, 2999, 4499, 5999, 7499, 8999, 10499, 11999, 13499, 14949}},
    {5, MissionSet::kCarsPassed, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
    {5, MissionSet::kStunts, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {5, MissionSet::kBoosts, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
    {6, MissionSet::kCash, {1999, 3999, 5999, 7999, 9999, 11999, 13999, 15999, 17999, 19999}},
    {6, MissionSet::kCarsPassed, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29}},
    {6, MissionSet::kStunts, {1, 2, 4, 6, 8, 9, 10, 11, 13, 14}},
    {6, MissionSet::kBoosts, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
};

// The car-hit and knock-down badges of missions 4..6 and the distance badge of mission 6
// step evenly up to their own targets, so that every badge is full exactly when its
// objective is met: value K = K/10 of the target less one (less a hair on the distance
// measure, km x 5, which is fractional).
Steps scaled(float target, float unit) {
    // For target 30 and unit 1 this gives 2, 5, 8 up to 29. Halves round away from zero, so target
    // 25 starts at 3 - 1 = 2 and ends at 24.
    Steps s{};
    for (int k = 0; k < MissionSet::kSteps; ++k) s[k] = std::round(target * static_cast<float>(k + 1) / 10) - unit;
    return s;
}

// Guards the tables, which are indexed by mission - 1.
bool valid(int mission) { return mission >= 1 && mission <= MissionSet::kMissions; }

// Caption of a badge: what it counts (its reading is drawn under the name).
const char* kCaption[2][MissionSet::kObjectives] = {
    {"Score", "Car hits", "Knock-downs", "Cars passed", "Stunts", "Boosts", "km"},
    {"分数", "撞毁车辆", "击倒", "超车", "特技", "加速", "公里"},
};
const char* kGateNote[2] = {"Mission complete! Ride through the gate", "任务完成！冲过终点门"};

}  // namespace

// A target of 0 means the objective is not part of the mission; an invalid mission gets zeros
// throughout.
std::array<float, MissionSet::kObjectives> MissionSet::targetsFor(int m) {
    std::array<float, kObjectives> t{};
    if (!valid(m)) return t;
    for (int o = 0; o < kObjectives; ++o) t[o] = kTargets[m - 1][o];
    return t;
}

// The validity test is needed because an invalid mission has only zero targets, which the loop
// would skip and report as met. Reaching a target exactly is enough: mission 1 is met at score
// 2000 with 10 car hits.
bool MissionSet::met(int m, const Reading& r) {
    if (!valid(m)) return false;
    const auto t = targetsFor(m);
    for (int o = 0; o < kObjectives; ++o)
        if (t[o] > 0 && r[o] < t[o]) return false;
    return true;
}

// Returns -1 for "no badge", since 0 is a real place, the score badge's. Callers therefore test
// for a negative value.
float MissionSet::badgeX(int m, Objective o) {
    if (!valid(m) || kTargets[m - 1][o] <= 0) return -1;
    if (m == 2 && o == kKnockDowns) return kMission2KnockDownX;
    return kBadgeX[o];
}

// Rows in kTable win; other objectives with a target get evenly scaled steps. Distance is scaled
// by 5 to match disTtext, so a change to that factor must be made in frameStep too.
std::array<float, MissionSet::kSteps> MissionSet::steps(int m, Objective o) {
    for (const BadgeSteps& b : kTable)
        if (b.mission == m && b.objective == o) return b.values;
    if (!valid(m) || kTargets[m - 1][o] <= 0) return {};
    if (o == kDistance) return scaled(kTargets[m - 1][o] * 5, 0.001f);
    return scaled(kTargets[m - 1][o], 1);
}

// The badgeX test has to come first: an objective without a target has all-zero steps, and a
// positive measure would light all ten images. In mission 1, three car hits exceed the steps 0, 1
// and 2, so three images show.
int MissionSet::imagesShown(int m, Objective o, float measure) {
    if (badgeX(m, o) < 0) return 0;
    const Steps s = steps(m, o);
    int n = 0;
    for (float v : s)
        if (measure > v) ++n;
    return n;
}

// Only z follows the rider; x and height are fixed. A heavy bike gets its gate 40 units ahead, a
// light one 20.
kr::Vec3 MissionSet::gateAt(float z, bool heavy) {
    return heavy ? kr::Vec3{2.458419f, -0.85f, z + 40} : kr::Vec3{2.458419f, -0.83f, z + 20};
}

kr::Vec3 MissionSet::snowAt(float z) { return {24.14043f, 15.27667f, z + 70}; }

// Expects the distance in kilometres, not the times-five badge measure. Objectives without a
// target are left out, and line breaks go only between entries. Mission 1 at score 500 with 3 hits
// gives "Score  500 / 2000" and, on the next line, "Cars hit  3 / 10".
std::string MissionSet::progressLines(int mission, const Reading& r, bool chinese) {
    static const char* const kNames[kObjectives][2] = {
        {"Score", "得分"},  {"Cars hit", "击中车辆"}, {"Knock-downs", "击倒对手"}, {"Cars passed", "超越车辆"},
        {"Stunts", "特技"}, {"Boosts", "加速"},       {"Distance", "距离"},
    };
    const auto targets = targetsFor(mission);
    std::string out;
    for (int o = 0; o < kObjectives; ++o) {
        if (targets[o] <= 0) continue;
        if (!out.empty()) out += "\n";
        out += std::string(kNames[o][chinese ? 1 : 0]) + "  ";
        if (o == kDistance) {
            char km[48];
            std::snprintf(km, sizeof km, "%.2f / %g km", static_cast<double>(r[o]), static_cast<double>(targets[o]));
            out += km;
        } else {
            out += std::to_string(static_cast<long long>(r[o])) + " / " +
                   std::to_string(static_cast<long long>(targets[o]));
        }
    }
    return out;
}

// The order must match the Objective indices used by kTargets, or counters would be compared with
// the wrong targets. The distance is in kilometres only after frameStep has divided it.
MissionSet::Reading MissionSet::reading() const {
    return {static_cast<float>(cash),
            static_cast<float>(carhited),
            static_cast<float>(crashcount),
            static_cast<float>(carCount),
            static_cast<float>(stunt),
            static_cast<float>(boostCount),
            distance};
}

// ---- hooks ----

// Awake, not start: the field `start` takes the start hook's name; awake runs in the
// same load before any step.
void MissionSet::awake() {
    kr::time::setTimeScale(1);
    gameMode = kr::runstate::kIdle;
    cash = carhited = crashcount = carCount = stunt = boostCount = attackcount = totalCash = 0;
    distance = 0;
    distance1 = disTtext = 0;
    start = iscrash = false;
    once = true;
    // Read once per load, so a later change of the stored number does not affect this run.
    mission = kr::store().getInt(kr::keys::kMission);
    if (!valid(mission))
        kr::log::warnOnce("MissionSet.mission", "MissionSet: \"Mission\" is " + std::to_string(mission) +
                                                    ", not 1..6: this run has no objectives");
    setTargets();
}

// These fields only mirror the table. met and onGui take their targets from targetsFor, so
// changing a field here does not change what the mission demands, and frameStep overwrites it on
// its next pass.
void MissionSet::setTargets() {
    const auto t = targetsFor(mission);
    cashTarget = static_cast<int>(t[kCash]);
    carhitTarget = static_cast<int>(t[kCarHits]);
    crashTarget = static_cast<int>(t[kKnockDowns]);
    carOtarget = static_cast<int>(t[kCarsPassed]);
    StuntTartget = static_cast<int>(t[kStunts]);
    BStarget = static_cast<int>(t[kBoosts]);
    distTarget = t[kDistance];
}

// In other scenes this returns early and the counters keep their earlier values.
void MissionSet::copyRun() {
    // Missions are the objective runs' alone.
    if (!kr::scenes::activeIs(kr::scenes::kKnockout) && !kr::scenes::activeIs(kr::scenes::kHeavybikeGameNew)) return;
    const kr::endless::Seat s = kr::endless::seat(player.get());
    cash = s.score;
    carhited = s.carHitCount;
    crashcount = s.crashCount;
    stunt = s.stunts;
    attackcount = s.Playerattackcount;
    totalCash = s.cash;
    distance = s.distance;
    start = s.startGame;
    iscrash = s.down();
    // These last three come from class-wide fields of other classes, not from the rider's seat.
    carCount = hideit::carCount;
    boostCount = boostercollision::boostCount;
    gameMode = endlessmodeGraphics::gameMode;
}

void MissionSet::frameStep() {
    copyRun();
    if (start) {
        // The division is done in place and relies on copyRun having just refreshed the distance;
        // without a fresh copy it would shrink every frame. A raw 4234 becomes 4.234 km, distance1
        // 4.23 and disTtext 21.15.
        distance /= 1000;
        distance1 = std::nearbyint(static_cast<double>(distance) * 100) / 100;  // halves to even
        disTtext = distance1 * 5;
    }
    setTargets();
    if (once && met(mission, reading())) complete();
}

// Without a player it returns before `once` is cleared, so nothing is stored and the next frame
// tries again. The gate and the snow are each optional.
void MissionSet::complete() {
    if (!player) {
        kr::log::warnOnce("MissionSet.player", "MissionSet: no rider set; the mission cannot place its gate");
        return;
    }
    const float z = player->transform().position().z;
    const bool heavy = kr::endless::seat().heavy();
    if (lapComplete) lapComplete->transform().setPosition(gateAt(z, heavy));
    if (snowEnterance) snowEnterance->transform().setPosition(snowAt(z));
    // Cleared so that later frames neither move the gate along with the rider nor write the store
    // again.
    once = false;
    kr::ProgressStore& st = kr::store();
    // The index is in range because met rejects invalid missions. The clear is recorded as soon as
    // the objectives are met, before the rider gets to the gate.
    st.setString(kClearKeys[mission - 1], "True");
    st.flush();
}

// Badges show only after the run has started, while the rider is up and the mode is idle. The mode
// is read straight from endlessmodeGraphics, not from the copy in gameMode.
void MissionSet::onGui() {
    if (endlessmodeGraphics::gameMode != kr::runstate::kIdle || !start || iscrash || !valid(mission)) return;
    kr::Gui& g = kr::gui();
    g.setDepth(-1);
    const float W = static_cast<float>(kr::engine().screen().width());
    const int lang = LanguageManager::mLanguage == Language::Chinese ? 1 : 0;
    const std::string* bars[kObjectives] = {&cashBar,  &carHitBar, &bikeCrashBar, &carCrossBar,
                                            &stuntBar, &boostBar,  &distBar};
    const std::string* imgs[kSteps] = {&text1, &text2, &text3, &text4, &text5, &text6, &text7, &text8, &text9, &text10};
    const Reading r = reading();
    const auto t = targetsFor(mission);
    kr::GuiStyle caption;
    // The chosen size is also kept in the field `labels`; at a width of 1280 it is 12.16, rounded
    // to 12.
    caption.fontSize = labels = static_cast<int>(std::lround(0.0095f * W));
    caption.bold = true;
    caption.alignment = kr::TextAnchor::MiddleCenter;
    for (int o = 0; o < kObjectives; ++o) {
        const auto obj = static_cast<Objective>(o);
        const float x = badgeX(mission, obj);
        if (x < 0) continue;
        // Both sides scale with the screen width, so a badge stays square at any aspect ratio.
        const kr::Rect rect{x * W, 0, 0.07f * W, 0.07f * W};
        g.drawTexture(rect, *bars[o]);
        // The distance badge compares kilometres times 5 with its steps: in mission 6, 4.2 km
        // measures 21, which passes 4.999, 9.999, 14.999 and 19.999 and lights four images. The
        // text below shows plain kilometres.
        const float measure = obj == kDistance ? static_cast<float>(disTtext) : r[o];
        const int shown = imagesShown(mission, obj, measure);
        for (int k = 0; k < shown; ++k) g.drawTexture(rect, *imgs[k]);
        // Name along the plate's top strip, reading just above the bar: below the badges
        // the HUD's pause button stands under the score badge.
        char line[64];
        if (obj == kDistance)
            std::snprintf(line, sizeof line, "%.2f/%.0f", distance1, t[o]);
        else
            std::snprintf(line, sizeof line, "%d/%d", static_cast<int>(r[o]), static_cast<int>(t[o]));
        g.label({x * W, 0.0025f * W, 0.07f * W, 0.014f * W}, kCaption[lang][o], caption);
        g.label({x * W, 0.0445f * W, 0.07f * W, 0.014f * W}, line, caption);
    }
    // `once` is false only after complete has run, so the note appears together with the placed
    // gate. It shares the early return above and disappears when the rider is down.
    if (!once) {
        kr::GuiStyle note;
        note.fontSize = mylabel = static_cast<int>(std::lround(0.025f * W));
        note.bold = true;
        note.alignment = kr::TextAnchor::MiddleCenter;
        const float H = static_cast<float>(kr::engine().screen().height());
        g.label({0.25f * W, 0.18f * H, 0.5f * W, 0.08f * H}, kGateNote[lang], note);
    }
}
