#include "frontend/menuBike2.h"

KR_REGISTER_CLASS(menuBike2) {
    c.field("count", &menuBike2::count);
}
