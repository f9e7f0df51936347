/*
 * Keeps the player's race position current by counting the rival bikes that are further along z.
 * frameStep tells the heavy bike from the light one by its object's name, takes the HUD's total at
 * game over, and recounts until the lap is done. The knockout round that limits which rivals count
 * is read once, in start.
 */
#include "displays/Common.h"

#include "displays/graphicsStyle.h"
#include "displays/styleGui.h"
#include "platform/core/log.h"
#include "platform/store/progress_store.h"
#include "race/race_seat.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(Common) {
    KR_FIELDS(instance, lap, Midlap, TimeLaps, OppLap, brake, scriptname, position, bike1, bike2, bike3, bike4, bike5,
              playerBike, level);
}

// In round 3, with the player at z 100 and rivals at 120, 90, 110, 130 and 140, only the first
// three count and two are ahead, so the result is 3. A rival level with the player does not count
// as ahead.
int Common::recount(int round, float playerZ, const std::array<std::optional<float>, 5>& rivalZ) {
    bool outside = round < 1 || round > 5;
    int pos = 1;
    for (int k = 0; k < 5; ++k) {
        // bike(k+1) rides in rounds 1 .. 5-k.
        bool considered = k == 0 || outside || round <= 5 - k;
        if (considered && rivalZ[k] && *rivalZ[k] > playerZ) ++pos;
    }
    return pos;
}

void Common::start() { level = kr::store().getInt(kr::keys::kKnockOutLevel); }

void Common::frameStep() {
    const std::string& me = gameObject().name();
    bool heavy = me == kr::names::kPlayer;
    if (!heavy && me != kr::names::kPlayerBike) return;

    const std::string& hudState = heavy ? graphicsStyle::gameMode : styleGui::gameMode;
    if (hudState == kr::runstate::kGameOver) {
        kr::GameObject* graphics = kr::find(kr::names::kGraphics);
        // A missing display leaves the position as it is.
        if (graphics) {
            if (heavy) {
                if (const auto* hud = graphics->getComponent<graphicsStyle>()) position = hud->totalOpp;
            } else if (const auto* hud = graphics->getComponent<styleGui>()) {
                position = hud->totalOpp;
            }
        }
    }
    const kr::race::Seat s = kr::race::seat(heavy ? kr::race::Family::Heavy : kr::race::Family::Light, &gameObject());
    // The heavy count stops as the winning finish starts, the light one at the finish.
    const bool lapDone = heavy ? s.finishing() : s.rider && s.rider->lapcompleted;
    // A light seat without a rider leaves lapDone false, so counting goes on.
    if (!lapDone) recount();
}

void Common::recount() {
    if (!playerBike) {
        kr::log::warnOnce("Common.noPlayerBike." + gameObject().name(),
                          "Common on '" + gameObject().name() + "': no playerBike; the position is kept");
        return;
    }
    // A missing bike becomes nullopt rather than z 0, which would count as ahead of a player at
    // negative z.
    auto z = [](const kr::Ref<kr::GameObject>& b) -> std::optional<float> {
        if (!b) return std::nullopt;
        return b->transform().position().z;
    };
    position = recount(level, playerBike->transform().position().z, {z(bike1), z(bike2), z(bike3), z(bike4), z(bike5)});
}
