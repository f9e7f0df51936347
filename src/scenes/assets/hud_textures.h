#pragma once
// Pictures of the endless HUD: the knock-down marks, the icons behind the clock,
// distance, score and checkpoint labels, the pause button and the result panels.
namespace kr {
class Resources;
}

namespace kr::scenes::textures {

inline constexpr const char* kMark = "hudMark";            // a knock-down still to give
inline constexpr const char* kMarkEmpty = "hudMarkEmpty";  // a slot already used
inline constexpr const char* kTimeIcon = "hudTime";
inline constexpr const char* kDistanceIcon = "hudDistance";
inline constexpr const char* kCashIcon = "hudCash";
inline constexpr const char* kCheckpointIcon = "hudCheckpoint";
inline constexpr const char* kPauseButton = "hudPause";
inline constexpr const char* kResultPanel = "resultPanelBg";
inline constexpr const char* kResultButton = "resultButton";
// The rider's health since its last knock-down: 0 hits (full) to 3 hits or dead (empty).
inline constexpr const char* kHealth[4] = {"hudHealth0", "hudHealth1", "hudHealth2", "hudHealth3"};

void registerHudTextures(Resources& r);

}  // namespace kr::scenes::textures
