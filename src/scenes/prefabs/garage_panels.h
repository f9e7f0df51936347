#pragma once
// Retained-UI pages of the garage (every text with its English and Chinese):
//   "skinPage": the rider and bike arrows around the stand, the switch between the light
//     and the heavy bike, the button to the mode page and the way home;
//   "modePage": Time, Endless (under its lock cover "unlockMode" until a rewarded video
//     unlocks it), Objective, Knockout (under "knockoutLock" until a time run is
//     finished) and Back;
//   "knockoutPage": the two roads of a knockout ("Desert", "City"), each with one line on how
//     it rides for the bike on the stand, and Back (also Esc / pad B);
//   "unlockPanel" (UnlockPanel): the rewarded-video offer for the endless mode;
//   "objectivePage": the six level buttons, levels 2 to 6 under a lock while closed, and Back;
//   "briefing": the chosen mission's targets while its scene loads.
// Buttons call the public actions of the bikeSelection on the object `garage`.
#include <array>
#include <string>

#include "platform/core/engine.h"

namespace kr {
class UiButton;
}

namespace kr::scenes {

// Names of the buttons (also their key-binding names).
inline constexpr const char* kRiderNextButton = "RiderNextButton";
inline constexpr const char* kRiderBackButton = "RiderBackButton";
inline constexpr const char* kBikeNextButton = "BikeNextButton";
inline constexpr const char* kBikeBackButton = "BikeBackButton";
inline constexpr const char* kGarageGoButton = "GarageGoButton";
inline constexpr const char* kGarageHomeButton = "GarageHomeButton";
inline constexpr const char* kBikeClassButton = "BikeClassButton";
inline constexpr const char* kTimeModeButton = "TimeModeButton";
inline constexpr const char* kEndlessModeButton = "EndlessModeButton";
inline constexpr const char* kEndlessLockButton = "unlockMode";
inline constexpr const char* kObjectiveModeButton = "ObjectiveModeButton";
inline constexpr const char* kKnockoutButton = "KnockoutButton";
inline constexpr const char* kModeBackButton = "ModeBackButton";
inline constexpr const char* kKnockoutDesertButton = "KnockoutDesertButton";
inline constexpr const char* kKnockoutCityButton = "KnockoutCityButton";
inline constexpr const char* kKnockoutBackButton = "KnockoutBackButton";
inline constexpr const char* kUnlockVideoButton = "UnlockVideoButton";
inline constexpr const char* kUnlockCloseButton = "UnlockCloseButton";
inline constexpr const char* kObjectiveBackButton = "ObjectiveBackButton";
// "Level1Button" .. "Level6Button".
std::string levelButtonName(int level);

struct GaragePagesRig {
    Ref<GameObject> skinPage, modePage, objectivePage, briefing;
    Ref<GameObject> unlockPanel, unlockCover, knockoutLock, knockoutPage;
    std::array<std::array<Ref<GameObject>, 2>, 2> roadNotes;  // [class: light, heavy][road: desert, city]
    Ref<UiButton> objectiveButton, knockoutButton;            // the mode page's ways into its two sub-pages
    Ref<GameObject> toHeavyLabel, toLightLabel;               // the class switch's caption for each bike shown
    std::array<Ref<GameObject>, 6> levelLocks;                // [0] stays empty: level 1 is always open
    std::array<Ref<GameObject>, 6> briefings;
};

GaragePagesRig buildGaragePages(World& world, const std::string& garage);

}  // namespace kr::scenes
