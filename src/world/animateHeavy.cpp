#include "world/animateHeavy.h"

KR_REGISTER_CLASS(animateHeavy) {
    c.field("startAnimation", &animateHeavy::startAnimation);
}
