#include "race/boostercollision.h"

KR_REGISTER_CLASS(boostercollision) {
    c.field("boostCount", &boostercollision::boostCount);
}
