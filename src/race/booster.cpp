#include "race/booster.h"

KR_REGISTER_CLASS(booster) {
    c.field("gameStatus", &booster::gameStatus);
}
