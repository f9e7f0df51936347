#pragma once
// Every key of the progress store, and whether it is always read as an int or as a
// string. Use these constants instead of spelling keys at call sites.
#include <array>
#include <string_view>

namespace kr::keys {

enum class KeyKind { Int, String };

inline constexpr const char* kSoundOff = "SoundOff";              // 1 = all sound muted
inline constexpr const char* kCash = "cash";                      // the player's money
inline constexpr const char* kHigh = "high";                      // best score
inline constexpr const char* kScore = "score";                    // score handed to the next scene
inline constexpr const char* kCashDifference = "cashDifference";  // written, never read
inline constexpr const char* kKnockOutLevel = "KnockOutLevel";    // knockout round 1..5 (0 on a fresh store)
inline constexpr const char* kLevels = "levels";                  // the kind of run: state/run_kinds.h
inline constexpr const char* kMission = "Mission";                // objective mission 1..6
inline constexpr const char* kLevelaClear = "LevelaClear";        // "True": objective level 2 open
inline constexpr const char* kLevelbClear = "LevelbClear";        // level 3
inline constexpr const char* kLevelcClear = "LevelcClear";        // level 4
inline constexpr const char* kLeveldClear = "LeveldClear";        // level 5
inline constexpr const char* kLeveleClear = "LeveleClear";        // level 6
inline constexpr const char* kEndlessunlock = "endlessunlock";    // written, never read
inline constexpr const char* kKnockoutunlock =
    "knockoutunlock";  // "True" once a time run is cleared (past its fifth checkpoint); opens Knockout
inline constexpr const char* kEndlessModeUnLock = "EndlessModeUnLock";  // 1 = lock removed
inline constexpr const char* kFirstTime = "FirstTime";                  // "False" after the first garage visit
inline constexpr const char* kHarleybike = "harleybike";                // light bike skin 1..5
inline constexpr const char* kHarleybikerfat = "harleybikerfat";        // light rider skin 1..9
inline constexpr const char* kHeavybike = "heavybike";                  // heavy bike skin 1..5
inline constexpr const char* kHeavybikerslim = "heavybikerslim";        // heavy rider skin 1..9
inline constexpr const char* kBikeMesh = "bikeMesh";                    // texture name of the chosen bike
inline constexpr const char* kBikerMesh = "bikerMesh";                  // texture name of the chosen rider
// The options screen's: the player's choices, kept beside the progress.
inline constexpr const char* kMasterVolume = "MasterVolume";  // percent, 10..100; 0 (never set) is 100
inline constexpr const char* kLanguage = "Language";          // "en" or "zh"; empty: the device's
inline constexpr const char* kFullscreen = "Fullscreen";      // 1 = fullscreen, 0 = a window
inline constexpr const char* kFrameTimes = "FrameTimes";      // 1 = the frame-time overlay shown
inline constexpr const char* kRumbleOff = "RumbleOff";        // 1 = pads do not rumble (never set: they do)

// The only values the unlock flags and "FirstTime" ever hold.
inline constexpr const char* kTrue = "True";
inline constexpr const char* kFalse = "False";

struct KeyInfo {
    const char* name;
    KeyKind kind;
};

inline constexpr std::array<KeyInfo, 28> kAll = {{
    {kSoundOff, KeyKind::Int},
    {kCash, KeyKind::Int},
    {kHigh, KeyKind::Int},
    {kScore, KeyKind::Int},
    {kCashDifference, KeyKind::Int},
    {kKnockOutLevel, KeyKind::Int},
    {kLevels, KeyKind::Int},
    {kMission, KeyKind::Int},
    {kLevelaClear, KeyKind::String},
    {kLevelbClear, KeyKind::String},
    {kLevelcClear, KeyKind::String},
    {kLeveldClear, KeyKind::String},
    {kLeveleClear, KeyKind::String},
    {kEndlessunlock, KeyKind::String},
    {kKnockoutunlock, KeyKind::String},
    {kEndlessModeUnLock, KeyKind::Int},
    {kFirstTime, KeyKind::String},
    {kHarleybike, KeyKind::Int},
    {kHarleybikerfat, KeyKind::Int},
    {kHeavybike, KeyKind::Int},
    {kHeavybikerslim, KeyKind::Int},
    {kBikeMesh, KeyKind::String},
    {kBikerMesh, KeyKind::String},
    {kMasterVolume, KeyKind::Int},
    {kLanguage, KeyKind::String},
    {kFullscreen, KeyKind::Int},
    {kFrameTimes, KeyKind::Int},
    {kRumbleOff, KeyKind::Int},
}};

// Null for a name that is not one of the game's keys.
const KeyInfo* find(std::string_view name);

}  // namespace kr::keys
