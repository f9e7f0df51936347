#include "race/opponentControls.h"

KR_REGISTER_CLASS(opponentControls) {
    KR_FIELDS(dir);
}
