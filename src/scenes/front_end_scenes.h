#pragma once
// Builders of the front-end scenes: the start-up splash, "mainMenu3" and the garage
// "bikeSelectLevel 2".
namespace kr {
class Engine;
}

namespace kr::scenes {

void buildStartup(Engine& engine);
void buildMainMenu(Engine& engine);
void buildGarage(Engine& engine);

}  // namespace kr::scenes
