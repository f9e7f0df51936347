#include "race/booster.h"

KR_REGISTER_CLASS(booster) {
    KR_FIELDS(gameStatus);
}
