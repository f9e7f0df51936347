#include "world/TrafficManager.h"

KR_REGISTER_CLASS(TrafficManager) {
    KR_FIELDS(gameStatus);
}
