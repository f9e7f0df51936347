#include "race/attacked.h"

KR_REGISTER_CLASS(attacked) {
    c.field("count", &attacked::count);
}
