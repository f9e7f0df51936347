#include "displays/Common.h"

#include "platform/core/log.h"

KR_REGISTER_CLASS(Common) {
    c.field("instance", &Common::instance);
    c.field("lap", &Common::lap);
    c.field("Midlap", &Common::Midlap);
    c.field("TimeLaps", &Common::TimeLaps);
    c.field("OppLap", &Common::OppLap);
    c.field("brake", &Common::brake);
    c.field("scriptname", &Common::scriptname);
    c.field("position", &Common::position);
    c.field("bike1", &Common::bike1);
    c.field("bike2", &Common::bike2);
    c.field("bike3", &Common::bike3);
    c.field("bike4", &Common::bike4);
    c.field("bike5", &Common::bike5);
    c.field("playerBike", &Common::playerBike);
    c.field("level", &Common::level);
}

int Common::recount(int round, float playerZ, const std::array<std::optional<float>, 5>& rivalZ) {
    bool outside = round < 1 || round > 5;
    int pos = 1;
    for (int k = 0; k < 5; ++k) {
        // bike(k+1) rides in rounds 1 .. 5-k.
        bool considered = k == 0 || outside || round <= 5 - k;
        if (considered && rivalZ[k] && *rivalZ[k] > playerZ) ++pos;
    }
    return pos;
}

void Common::start() {}
void Common::frameStep() {}
void Common::recount() {}
