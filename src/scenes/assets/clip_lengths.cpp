#include "scenes/assets/clip_lengths.h"

namespace kr::scenes::clips {

const std::vector<ClipDef>& lightRiderClips() {
    static const std::vector<ClipDef> table = {
        {kStartBike, 2.5f, false},                         // kick-start and rev while the countdown runs
        {kIdle, 2.0f, true},         {kRace, 1.0f, true},  // one lean-and-tuck cycle of riding
        {kOneWheeling, 2.2f, false},                       // a wheelie long enough to read, short enough to chain
        {kDeath, 2.6f, false},                             // fall and slide; "GameOver" follows after it
        {kSurvive, 3.0f, false},                           // down on the road and getting up; the fall time is longer
        {kPunch, 1.6f, false},      // played at speed 2: the swing lands in 0.8 s, within punchOn's 1 s
        {kBoostAnim, 1.2f, true},   // tucked in behind the bars
        {kAttack, 1.6f, false},     // the kick, also at speed 2, within attackOn's 0.9165 s
        {kUnstable, 0.9f, false},   // a short wobble, so the next blow can wobble again
        {kStunt1, 4.5f, false},     // the lap-clear stunt: "LevelComplete" comes 2.5 s in
        {kDriveLeft, 1.4f, false},  // a showcase lean and back: slow enough to read as a weave
        {kDriveRight, 1.4f, false},
    };
    return table;
}

const std::vector<ClipDef>& tallRiderClips() {
    static const std::vector<ClipDef> table = {
        {kStartBike, 2.5f, false},  // the start-up the shared riding test waits out, as on the light bike
        {kIdle, 2.0f, true},
        {kRace, 1.0f, true},
        {kKick, 1.6f, false},   // played at speed 2: the boot lands in 0.3 s, within attackOn's 1 s
        {kPunch, 1.6f, false},  // at speed 2 as well, within punchOn's 1 s
        {kDeath, 2.6f, false},
        {kSurvive, 5.0f, false},  // the whole fall time: long enough that a 100-point skip is worth it
        {kTallBoostAnim, 1.2f, true},
        {kOneWheeling, 2.2f, false},  // the stunt cycle: 2.2 + 4.5 + 3.0 + 2.6 s, each "+50"
        {kStunt1, 4.5f, false},
        {kStunt2, 3.0f, false},  // also the lap-clear stunt: "LevelComplete" comes 2 s in
        {kStunt3, 2.6f, false},
        {kDriveLeft, 1.4f, false},  // the garage showcase's leans
        {kDriveRight, 1.4f, false},
        {kUnstable, 0.9f, false},  // the wobble of the shared hit counting
    };
    return table;
}

namespace {
float lengthIn(const std::vector<ClipDef>& table, const std::string& clip) {
    for (const auto& c : table)
        if (c.name == clip) return c.length;
    return 0;
}
}  // namespace

float lengthOf(const std::string& clip) { return lengthIn(lightRiderClips(), clip); }
float tallLengthOf(const std::string& clip) { return lengthIn(tallRiderClips(), clip); }

}  // namespace kr::scenes::clips
