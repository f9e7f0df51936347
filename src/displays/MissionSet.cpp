#include "displays/MissionSet.h"

KR_REGISTER_CLASS(MissionSet) {
    KR_FIELDS(gameMode, cash, cashTarget, MAX_HEALTH, MAX_HEALTH1, MAX_HEALTH2, MAX_HEALTH3, MAX_HEALTH4,
              MAX_HEALTH5, MAX_HEALTH6);
}
