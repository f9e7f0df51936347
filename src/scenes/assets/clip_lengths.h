#pragma once
// The rider's animation clips: names and lengths at speed 1. The lengths are content
// that times the game (stunt, wobble, death and lap-clear calls are scheduled after
// them), so they live in this one table.
#include <string>
#include <vector>

namespace kr::scenes::clips {

inline constexpr const char* kStartBike = "startBike";
inline constexpr const char* kIdle = "idle";
inline constexpr const char* kRace = "race";
inline constexpr const char* kOneWheeling = "oneWheeling";
inline constexpr const char* kDeath = "death";
inline constexpr const char* kSurvive = "survive";
inline constexpr const char* kPunch = "punch";
inline constexpr const char* kBoostAnim = "boost1";
inline constexpr const char* kAttack = "attack";
inline constexpr const char* kUnstable = "unstable";
inline constexpr const char* kStunt1 = "stunt1";
// The tall rider's own clips (its kick, its boost pose and two more stunts).
inline constexpr const char* kKick = "kick";
inline constexpr const char* kTallBoostAnim = "boostanim";
inline constexpr const char* kStunt2 = "stunt2";
inline constexpr const char* kStunt3 = "stunt3";
inline constexpr const char* kDriveLeft = "driveLeft";  // the showcase loops' leans
inline constexpr const char* kDriveRight = "driveRight";

struct ClipDef {
    std::string name;
    float length;  // seconds at speed 1
    bool loop;
};

// Every clip of the light rider, with the reason for its length.
const std::vector<ClipDef>& lightRiderClips();
float lengthOf(const std::string& clip);  // 0 for a name not in the table
// Every clip of the heavy bike's tall rider.
const std::vector<ClipDef>& tallRiderClips();
float tallLengthOf(const std::string& clip);  // 0 for a name not in the table

}  // namespace kr::scenes::clips
