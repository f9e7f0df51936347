#pragma once
// Pictures of the objective-mode badges: one plate per objective and the ten progress
// segments drawn over a plate, each lighting one more cell of the bar along its foot.
namespace kr {
class Resources;
}

namespace kr::scenes::textures {

// In the order score, car hits, knock-downs, cars passed, stunts, boosts, distance.
inline constexpr const char* kMissionBadges[7] = {"missionCash",  "missionCarHit", "missionKnockDown", "missionCarPass",
                                                  "missionStunt", "missionBoost",  "missionDistance"};
inline constexpr const char* kMissionSteps[10] = {"missionStep1", "missionStep2", "missionStep3", "missionStep4",
                                                  "missionStep5", "missionStep6", "missionStep7", "missionStep8",
                                                  "missionStep9", "missionStep10"};

void registerMissionTextures(Resources& r);

}  // namespace kr::scenes::textures
