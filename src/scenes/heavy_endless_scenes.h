#pragma once
// Builders of the heavy-bike endless scenes: "heavybikeGame" (endless and time runs) and
// "heavybikeGameNew" (objective runs).
namespace kr {
class Engine;
}

namespace kr::scenes {

void buildHeavybikeGame(Engine& engine);
void buildHeavybikeGameNew(Engine& engine);

}  // namespace kr::scenes
