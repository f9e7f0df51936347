#include "race/attacked.h"

KR_REGISTER_CLASS(attacked) {
    KR_FIELDS(count);
}
