#pragma once
// The look every run screen shares (the endless and race pause, game-over and result
// screens): a centred card with a title, a block of the run's figures and a row of
// buttons at least a thumb high. The card holds a picture, so keyboard and gamepad focus
// land on its buttons. Every text carries its English and Chinese.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/resources/color.h"

namespace kr {
class UiText;
}

namespace kr::scenes {

struct CardButton {
    const char* name;  // object and control name
    const char* english;
    const char* chinese;
    std::vector<std::string> onClick;
};

struct ResultCardRig {
    GameObject* root = nullptr;     // hidden; shown by the panel component the caller adds
    GameObject* figures = nullptr;  // "<name>Figures": an empty UiText for a figures component
};

ResultCardRig buildResultCard(World& w, const std::string& name, const char* english, const char* chinese,
                              const std::vector<CardButton>& buttons);

// A retained-UI text in the run's language, on `go`.
UiText* bilingualText(GameObject& go, const std::string& english, const std::string& chinese, int size, Color color);

}  // namespace kr::scenes
