#include "displays/MissionSet.h"

KR_REGISTER_CLASS(MissionSet) {
    c.field("gameMode", &MissionSet::gameMode);
    c.field("cash", &MissionSet::cash);
    c.field("cashTarget", &MissionSet::cashTarget);
    c.field("MAX_HEALTH", &MissionSet::MAX_HEALTH);
    c.field("MAX_HEALTH1", &MissionSet::MAX_HEALTH1);
    c.field("MAX_HEALTH2", &MissionSet::MAX_HEALTH2);
    c.field("MAX_HEALTH3", &MissionSet::MAX_HEALTH3);
    c.field("MAX_HEALTH4", &MissionSet::MAX_HEALTH4);
    c.field("MAX_HEALTH5", &MissionSet::MAX_HEALTH5);
    c.field("MAX_HEALTH6", &MissionSet::MAX_HEALTH6);
}
