/*
 * Answers the bot's questions about a race from whichever bike's classes are loaded. Questions
 * about the scene as a whole go by its family, while those about one object go by the component it
 * carries, the light bike's being tried first.
 */
#include "app/bot/race_view.h"

#include "displays/graphicsStyle.h"
#include "displays/styleGui.h"
#include "race/attacked.h"
#include "race/attackedScript.h"
#include "race/boostControl.h"
#include "race/opponentControl.h"
#include "race/opponentControls.h"
#include "race/tallguyboost.h"
#include "state/object_names.h"

namespace kr::app::bot::raceview {

bool heavy() { return race::sceneFamily() == race::Family::Heavy; }

const std::string& gameMode() { return heavy() ? graphicsStyle::gameMode : styleGui::gameMode; }

GameObject* bike(Engine& engine) { return engine.world().find(heavy() ? names::kPlayer : names::kPlayerBike); }

race::Seat seat(Engine& engine) { return race::seat(bike(engine)); }

// Empty differs from false: the tally lists as rivals only the objects that give an answer, even
// if they are still upright.
std::optional<bool> rivalDown(const GameObject& rival) {
    if (const auto* light = rival.getComponent<opponentControls>()) return light->crashed;
    if (const auto* tall = rival.getComponent<opponentControl>()) return tall->crashed;
    return std::nullopt;
}

int rivalHits(const GameObject& rival) {
    if (const auto* light = rival.getComponent<attackedScript>()) return light->count;
    // The component only shows that this is a heavy rival; the count is static, so every such
    // rival returns the same number.
    if (rival.getComponent<attacked>()) return attacked::count;
    return 0;
}

int boostCharges(const GameObject& bike) {
    if (const auto* light = bike.getComponent<boostControl>()) return light->level();
    if (const auto* tall = bike.getComponent<tallguyboost>()) return tall->level();
    return 0;
}

const char* rivalClass() { return heavy() ? "opponentControl" : "opponentControls"; }

}  // namespace kr::app::bot::raceview
