#pragma once
// Texts the knockout's entry shows: beside each race level, and while a class cannot race yet.
#include "state/words.h"

namespace kr::racenotes {

// The two roads a knockout is raced on; each bike class has one race scene on each.
enum class RaceEnv { Desert, City };
inline constexpr RaceEnv kRaceEnvs[] = {RaceEnv::Desert, RaceEnv::City};

using Words = kr::Words;

inline constexpr Words kDesertName{"Desert", "沙漠"};
inline constexpr Words kCityName{"City", "城市"};

// "scene" (the desert) has no steering: the bike keeps its lane, and blows, the brake and
// the boost-free pace are the whole fight.
inline constexpr const char* kDesertNoSteering =
    "Desert: no steering here - keep your lane, brake to drop back, strike when a rival is half a length ahead.";
inline constexpr const char* kDesertNoSteeringChinese =
    "沙漠:这里不能转向 - 守住车道,刹车退后,对手领先半个车身时出击。";

// One line under each road on the knockout page, for the class on the stand.
inline constexpr Words kLightDesertNote{kDesertNoSteering, kDesertNoSteeringChinese};
inline constexpr Words kLightCityNote{"City: steer with the arrows or by tilting, boost when the meter is full.",
                                      "城市:用方向键或倾斜转向,能量条满时加速。"};
inline constexpr Words kHeavyDesertNote{"Desert: steer with the arrows or by tilting, and fly the ramps.",
                                        "沙漠:用方向键或倾斜转向,飞越坡道。"};
inline constexpr Words kHeavyCityNote{
    "City: steer with the arrows or by tilting, fly the ramps, boost when the meter is full.",
    "城市:用方向键或倾斜转向,飞越坡道,能量条满时加速。"};

constexpr Words name(RaceEnv env) { return env == RaceEnv::Desert ? kDesertName : kCityName; }
constexpr Words note(bool heavy, RaceEnv env) {
    if (heavy) return env == RaceEnv::Desert ? kHeavyDesertNote : kHeavyCityNote;
    return env == RaceEnv::Desert ? kLightDesertNote : kLightCityNote;
}

// Whether the heavy bike's knockout scenes ("heavyBike", "heavyBikeEnvoirment") may be
// raced: while shut, the garage keeps a heavy-bike player out of them with a word on screen
// instead of loading them.
inline constexpr bool kHeavyRacesOpen = true;
inline constexpr const char* kHeavyRacesSoonEnglish =
    "Heavy-bike knockout races are coming soon: switch to the light bike to race.";
inline constexpr const char* kHeavyRacesSoonChinese = "重型摩托淘汰赛即将开放：请换成轻型摩托参赛。";

}  // namespace kr::racenotes
