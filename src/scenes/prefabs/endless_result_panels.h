#pragma once
// The endless HUD's retained-interface screens: "PausePanel" (Resume, Restart, Home),
// "OverPanel" (Restart, Home) and "CompletePanel" (Restart, Home), each a centred card
// with a title, the run's figures and buttons a finger hits easily. Hidden until the HUD
// shows them; their buttons call the HUD on "graphics".
#include "platform/core/engine.h"

class PausePanel;
class OverPanel;
class CompletePanel;

namespace kr::scenes {

inline constexpr const char* kResumeButton = "ResumeButton";
inline constexpr const char* kRestartButton = "RestartButton";
inline constexpr const char* kHomeButton = "HomeButton";

struct ResultPanels {
    Ref<PausePanel> pause;
    Ref<OverPanel> over;
    Ref<CompletePanel> complete;
};

ResultPanels buildResultPanels(World& world);

}  // namespace kr::scenes
