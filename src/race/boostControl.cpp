#include "race/boostControl.h"

KR_REGISTER_CLASS(boostControl) {
    c.field("runBoost", &boostControl::runBoost);
    c.field("booster", &boostControl::booster);
}
