#include "world/camFollow.h"

KR_REGISTER_CLASS(camFollow) {
    KR_FIELDS(follow, reverse, Switch, afterboost);
}
