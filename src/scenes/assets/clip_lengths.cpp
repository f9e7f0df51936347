#include "scenes/assets/clip_lengths.h"

namespace kr::scenes::clips {

const std::vector<ClipDef>& lightRiderClips() {
    static const std::vector<ClipDef> table = {
        {kStartBike, 2.5f, false},   // kick-start and rev while the countdown runs
        {kIdle, 2.0f, true},
        {kRace, 1.0f, true},         // one lean-and-tuck cycle of riding
        {kOneWheeling, 2.2f, false}, // a wheelie long enough to read, short enough to chain
        {kDeath, 2.6f, false},       // fall and slide; "GameOver" follows after it
        {kSurvive, 3.0f, false},     // down on the road and getting up; the fall time is longer
        {kPunch, 1.6f, false},       // played at speed 2: the swing lands in 0.8 s, within punchOn's 1 s
        {kBoostAnim, 1.2f, true},    // tucked in behind the bars
        {kAttack, 1.6f, false},      // the kick, also at speed 2, within attackOn's 0.9165 s
        {kUnstable, 0.9f, false},    // a short wobble, so the next blow can wobble again
        {kStunt1, 4.5f, false},      // the lap-clear stunt: "LevelComplete" comes 2.5 s in
        {kDriveLeft, 1.4f, false},   // a showcase lean and back: slow enough to read as a weave
        {kDriveRight, 1.4f, false},
    };
    return table;
}

float lengthOf(const std::string& clip) {
    for (const auto& c : lightRiderClips())
        if (c.name == clip) return c.length;
    return 0;
}

}  // namespace kr::scenes::clips
