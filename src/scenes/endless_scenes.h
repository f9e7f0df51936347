#pragma once
// Builders of the light-bike endless scenes: "endlessMode" (endless and time runs) and
// "knockout" (objective runs, the same road with the mission checker).
namespace kr {
class Engine;
}

namespace kr::scenes {

void buildEndlessMode(Engine& engine);
void buildKnockout(Engine& engine);

}  // namespace kr::scenes
