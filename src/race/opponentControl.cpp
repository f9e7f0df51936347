#include "race/opponentControl.h"

KR_REGISTER_CLASS(opponentControl) {
    KR_FIELDS(dir);
}
