#pragma once
// What the boost and health pickups share: when a pickup on the road has had its day.
#include "platform/core/engine.h"

namespace kr::pickups {

inline constexpr float kBehind = -5.0f;  // a pickup this far behind the player goes

// The pickup is 5 or more behind the player, or, in "heavybikeGameNew" and "knockout",
// the endless rider has finished the level.
bool spent(const GameObject& self, GameObject* player);

// Plays `sound` at the player (an unknown or empty name plays nothing).
void collectSound(const std::string& sound, GameObject& player);

}  // namespace kr::pickups
