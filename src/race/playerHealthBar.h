#pragma once
// The endless rider's health image: a retained-UI picture (the UiImage on the same
// object) showing how many hits the rider has taken since its last knock-down, skip or
// pickup. Hidden at game over, shown again while riding.
#include <array>
#include <string>

#include "platform/core/engine.h"

class playerHealthBar : public kr::Component {
    KR_COMPONENT(playerHealthBar)
public:
    kr::Ref<kr::GameObject> target;        // the endless rider
    std::array<std::string, 4> healthbar;  // sprites: 0 hits, 1, 2, 3 or dead
    int counter = 0;                       // the rider's newCount
    bool skip = false;                     // the rider's skipClicked, stored only
    bool playerDeath = false;
    std::string gameOver;      // the endless HUD's run state
    std::string myGUITexture;  // not used
    int levelID = 0;           // 0 endlessMode, 1 heavybikeGame, 2 heavybikeGameNew, 3 knockout

    void start() override;
    void frameStep() override;
    void onGui() override;

    // The sprite for a hit count; -1 leaves the sprite as it is (counts above 3).
    static int spriteFor(int counter, bool dead);
};
