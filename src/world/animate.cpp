#include "world/animate.h"

KR_REGISTER_CLASS(animate) {
    c.field("startAnimation", &animate::startAnimation);
}
