#include "displays/positionss.h"

#include "displays/positioningText.h"

KR_REGISTER_CLASS(positionss) {
    c.field("positionNo", &positionss::positionNo);
    c.field("position", &positionss::position);
    c.field("bike1", &positionss::bike1);
    c.field("bike2", &positionss::bike2);
    c.field("bike3", &positionss::bike3);
    c.field("bike4", &positionss::bike4);
    c.field("playerBike", &positionss::playerBike);
    c.field("itself", &positionss::itself);
}

void positionss::start() {}
void positionss::frameStep() {}
