#pragma once
// The race HUD's retained-interface screens, each a centred card in the look of the
// endless ones (prefabs/result_card.h): "RacePausePanel" (Resume, Restart, Home,
// Options), "RaceOverPanel" (Retry, Home), "RaceLapClearPanel" (Next round, Replay, Home)
// and "RaceFinalWinPanel" (Replay, Home). Hidden until the HUD shows them; their buttons
// call the race HUD on "graphics": `styleGui` on the light bike, `graphicsStyle` on the heavy one.
#include "platform/core/engine.h"

class PausePanel;
class OverPanel;
class CompletePanel;

namespace kr::scenes {

inline constexpr const char* kRaceResumeButton = "RaceResumeButton";
inline constexpr const char* kRaceRestartButton = "RaceRestartButton";
inline constexpr const char* kRaceHomeButton = "RaceHomeButton";
inline constexpr const char* kRaceOptionsButton = "RaceOptionsButton";
inline constexpr const char* kRaceRetryButton = "RaceRetryButton";
inline constexpr const char* kRaceOverHomeButton = "RaceOverHomeButton";
inline constexpr const char* kRaceNextButton = "RaceNextButton";
inline constexpr const char* kRaceReplayButton = "RaceReplayButton";
inline constexpr const char* kRaceWinHomeButton = "RaceWinHomeButton";
inline constexpr const char* kRaceFinalReplayButton = "RaceFinalReplayButton";
inline constexpr const char* kRaceFinalHomeButton = "RaceFinalHomeButton";

struct RacePanels {
    Ref<PausePanel> pause;
    Ref<OverPanel> over;
    Ref<CompletePanel> lapClear;
    Ref<CompletePanel> finalWin;
};

inline constexpr const char* kLightRaceHud = "styleGui";
inline constexpr const char* kHeavyRaceHud = "graphicsStyle";

// `hudClass`: the HUD component the buttons call.
RacePanels buildRacePanels(World& world, const char* hudClass = kLightRaceHud);

}  // namespace kr::scenes
