#include "race/opponentControls.h"

KR_REGISTER_CLASS(opponentControls) {
    c.field("dir", &opponentControls::dir);
}
