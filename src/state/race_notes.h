#pragma once
// Texts the knockout's entry shows: beside each race level, and while a class cannot race yet.
namespace kr::racenotes {

// "scene" (the desert) has no steering: the bike keeps its lane, and blows, the brake and
// the boost-free pace are the whole fight.
inline constexpr const char* kDesertNoSteering =
    "Desert: no steering here - keep your lane, brake to drop back, strike when a rival is half a length ahead.";

// The heavy bike's knockout scenes ("heavyBike", "heavyBikeEnvoirment") are still empty: until
// they are built, the garage keeps a heavy-bike player out of them with a word on screen
// instead of loading a black scene with no way back.
inline constexpr bool kHeavyRacesOpen = false;
inline constexpr const char* kHeavyRacesSoonEnglish =
    "Heavy-bike knockout races are coming soon: switch to the light bike to race.";
inline constexpr const char* kHeavyRacesSoonChinese = "重型摩托淘汰赛即将开放：请换成轻型摩托参赛。";

}  // namespace kr::racenotes
