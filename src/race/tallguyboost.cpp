#include "race/tallguyboost.h"

KR_REGISTER_CLASS(tallguyboost) {
    c.field("runBoost", &tallguyboost::runBoost);
    c.field("booster", &tallguyboost::booster);
}
