#include "world/camFollow.h"

KR_REGISTER_CLASS(camFollow) {
    c.field("follow", &camFollow::follow);
    c.field("reverse", &camFollow::reverse);
    c.field("Switch", &camFollow::Switch);
    c.field("afterboost", &camFollow::afterboost);
}
