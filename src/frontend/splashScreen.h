#pragma once
// The start-up scene's black splash: it moves straight on to the main menu.
#include <string>

#include "platform/core/engine.h"

class splashScreen : public kr::Component {
    KR_COMPONENT(splashScreen)
public:
    std::string texture;  // picture, not drawn
    std::string black;    // drawn over the whole screen

    void start() override;
    void onGui() override;
    void mainMenu();
};
