#pragma once
// The scene names and the one way components test which scene they are in. Components
// compare the loaded scene's name with one of the ten literals, by equality or by
// containment ("scene" is contained in "sceneNewEnv", "heavyBike" in
// "heavyBikeEnvoirment", "heavybikeGame" in "heavybikeGameNew"); both kinds of test rely
// on exactly these names, so never rename one. Tests are case-sensitive.
#include <array>
#include <string_view>

namespace kr::scenes {

// Index 0 of the build list. No component ever tests for it, and it contains none of the
// ten literals, so no test of them can match it.
inline constexpr const char* kStartup = "splash";

inline constexpr const char* kMainMenu = "mainMenu3";
inline constexpr const char* kGarage = "bikeSelectLevel 2";
inline constexpr const char* kEndlessMode = "endlessMode";
inline constexpr const char* kHeavybikeGame = "heavybikeGame";
inline constexpr const char* kKnockout = "knockout";
inline constexpr const char* kHeavybikeGameNew = "heavybikeGameNew";
inline constexpr const char* kScene = "scene";
inline constexpr const char* kSceneNewEnv = "sceneNewEnv";
inline constexpr const char* kHeavyBike = "heavyBike";
inline constexpr const char* kHeavyBikeEnvoirment = "heavyBikeEnvoirment";

// The ten named scenes, in build-list order (indices 1 to 10).
inline constexpr std::array<const char*, 10> kNamed = {
    kMainMenu,         kGarage, kEndlessMode, kHeavybikeGame, kKnockout,
    kHeavybikeGameNew, kScene,  kSceneNewEnv, kHeavyBike,     kHeavyBikeEnvoirment,
};

bool isNamedScene(std::string_view name);

// Pure forms. `literal` must be one of the ten names: anything else is a programmer
// error (a misspelt literal would silently never match), and fails a check.
bool nameIs(std::string_view sceneName, std::string_view literal);
bool nameContains(std::string_view sceneName, std::string_view literal);

// The same tests on the active scene of the current engine.
bool activeIs(std::string_view literal);
bool activeContains(std::string_view literal);
// One of the four endless levels: "endlessMode", "knockout", "heavybikeGame", "heavybikeGameNew".
bool activeIsEndless();

}  // namespace kr::scenes
