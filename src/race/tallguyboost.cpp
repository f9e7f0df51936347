/*
 * Registers tallguyboost with its two class-wide flags, without any behaviour.
 */
#include "race/tallguyboost.h"

KR_REGISTER_CLASS(tallguyboost) {
    KR_FIELDS(runBoost, booster);
}
