#pragma once
// The player's race position (1 = leading), on the player's bike of the race levels. The
// race HUDs show it and the rider controllers use it to decide the knockout at the finish.
#include <array>
#include <optional>
#include <string>

#include "platform/core/engine.h"

class Common : public kr::Component {
    KR_COMPONENT(Common)
public:
    static inline kr::Ref<Common> instance;  // kept for the scene; nothing reads it
    int lap = 0, Midlap = 0, TimeLaps = 0, OppLap = 3;
    bool brake = true;
    std::string scriptname;                                     // kept for the scene; nothing reads it
    int position = 0;                                           // 1 + rivals ahead
    kr::Ref<kr::GameObject> bike1, bike2, bike3, bike4, bike5;  // rival bikes
    kr::Ref<kr::GameObject> playerBike;
    int level = 0;  // knockout round, from "KnockOutLevel"

    void start() override;
    void frameStep() override;

    // 1 plus each considered rival strictly ahead in z. Round r keeps the rivals of the
    // rounds still to come: bike1 always, bike2 up to round 4, ..., bike5 only in round 1
    // (a round outside 1-5, such as a fresh store's 0, considers all five). A rival with
    // no bike is skipped.
    static int recount(int level, float playerZ, const std::array<std::optional<float>, 5>& rivalZ);

private:
    void recount();
};
