#pragma once
// The race riders' button looks: the light bike's pictures for the punch, kick, stunt,
// skip and boost areas, on either bike, so a player who changes bikes finds every control
// where its picture says.
#include "scenes/assets/endless_textures.h"
#include "scenes/assets/race_textures.h"
#include "scenes/wiring/button_style.h"

namespace kr::scenes {

template <class Rider>
void wireRaceButtonStyles(Rider& ctl) {
    ctl.punchstyle = buttonStyle("punch", textures::kButtonPunch);
    ctl.kickstyle = buttonStyle("kick", textures::kButtonKick);
    ctl.stuntstyle = buttonStyle("stunt", textures::kButtonStunt);
    ctl.skipstyle = buttonStyle("skip", textures::kButtonSkip);
    ctl.booststyle = buttonStyle("boost", textures::kButtonPlain);
}

}  // namespace kr::scenes
