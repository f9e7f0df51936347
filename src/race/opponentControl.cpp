#include "race/opponentControl.h"

KR_REGISTER_CLASS(opponentControl) {
    c.field("dir", &opponentControl::dir);
}
