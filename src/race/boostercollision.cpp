#include "race/boostercollision.h"

KR_REGISTER_CLASS(boostercollision) {
    KR_FIELDS(boostCount);
}
