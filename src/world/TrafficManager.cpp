#include "world/TrafficManager.h"

KR_REGISTER_CLASS(TrafficManager) {
    c.field("gameStatus", &TrafficManager::gameStatus);
}
