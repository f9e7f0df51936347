#pragma once
// Texts the knockout's environment choice shows beside each race level.
namespace kr::racenotes {

// "scene" (the desert) has no steering: the bike keeps its lane, and blows, the brake and
// the boost-free pace are the whole fight.
inline constexpr const char* kDesertNoSteering =
    "Desert: no steering here - keep your lane, brake to drop back, strike when a rival is half a length ahead.";

}  // namespace kr::racenotes
