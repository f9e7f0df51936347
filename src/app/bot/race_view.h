#pragma once
// What the race bot and its tally read off a knockout race, whichever bike rides it: the
// light bike's races ("scene", "sceneNewEnv") or the heavy bike's ("heavyBike",
// "heavyBikeEnvoirment"). The rider's values come through its seat (race/race_seat.h); the
// rest differs by class and is read here once.
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "race/race_seat.h"

namespace kr::app::bot::raceview {

bool heavy();                      // the heavy bike rides the loaded race
const std::string& gameMode();     // the race HUD's state
GameObject* bike(Engine& engine);  // the player's bike (its rider controller's object)
race::Seat seat(Engine& engine);   // the rider on it
// A rival's knock-down, or none for an object that is no race rival.
std::optional<bool> rivalDown(const GameObject& rival);
// The hits a rival has taken towards its knock-down (the heavy rivals share one count).
int rivalHits(const GameObject& rival);
// Charges on the bike's boost meter; 0 without one.
int boostCharges(const GameObject& bike);
// The rival controller's class, for a recorded race's checks ("Class.crashed").
const char* rivalClass();

}  // namespace kr::app::bot::raceview
