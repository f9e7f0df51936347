#include "race/boostControl.h"

KR_REGISTER_CLASS(boostControl) {
    KR_FIELDS(runBoost, booster);
}
